/*
 * Hosts the report page, whose content comes from the RelaisRapport procedures: placing, Flash
 * analysis, the chapters window, the medical theme, uranology and closing the chapters window. If
 * the Flash, chapters, medical or uranology relay is empty, the step only logs a warning. Touche
 * and OuvreFlash keep one window through a caller-held QPointer and load it only when they create
 * it: Touche loads the chapters window, and OuvreFlash loads the Flash analysis. closeEvent first
 * consults demandeFermeture, which can refuse. On an accepted close, it closes the chapters window
 * at most once.
 */
#include "reports/ui/FenetreRapport.h"

#include "drawing/Documents.h"
#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/BarreDocument.h"
#include "platform/page/ui/Impression.h"
#include "platform/page/ui/VuePage.h"
#include "reports/FenetreRapportRegles.h"
#include "reports/TableauxRapport.h"
#include "shared/Contexte.h"
#include "shared/Journal.h"

#include <QAction>
#include <QCloseEvent>
#include <QStyle>
#include <QToolBar>
#include <memory>

namespace rapports
{

FenetreRapport& FenetreRapport::Touche(QPointer<FenetreRapport>& instance, const Contexte& ctx,
                                       plateforme::Dialogues& dialogues, const RelaisRapport& relais,
                                       QWidget* proprietaire)
{
    // Place runs before charge. The result of charge is ignored here, and a later Touche returns
    // the same window without loading it again.
    if (!instance)
    {
        instance = new FenetreRapport(ctx, dialogues, relais, proprietaire);
        if (relais.Place)
            relais.Place(*instance);
        instance->charge();
    }
    return *instance;
}

FenetreRapport* FenetreRapport::OuvreFlash(QPointer<FenetreRapport>& instance, const Contexte& ctx,
                                           plateforme::Dialogues& dialogues, const RelaisRapport& relais,
                                           QWidget* proprietaire)
{
    if (!instance)
    {
        // The unique_ptr owns the window until loading succeeds. If charge(true) returns false,
        // the window is destroyed on return, and the QPointer set just below becomes null again.
        auto fenetre = std::make_unique<FenetreRapport>(ctx, dialogues, relais, proprietaire);
        instance = fenetre.get();
        if (relais.Place)
            relais.Place(*fenetre);
        if (!fenetre->charge(true))
            return nullptr;
        // Chargée, elle appartient à son propriétaire et se détruit à sa fermeture.
        fenetre.release();
    }
    // Runs for a new window and for an existing one alike; an existing window only comes forward,
    // with no new analysis.
    instance->show();
    instance->raise();
    return instance.data();
}

FenetreRapport::FenetreRapport(const Contexte& ctx, plateforme::Dialogues& dialogues, RelaisRapport relais,
                               QWidget* proprietaire)
    : QWidget(proprietaire, plateforme::kFenetrePossedee), ctx_(ctx), dialogues_(dialogues),
      relais_(std::move(relais))
{
    // Deleting on close nulls the callers' QPointer, so a later Touche or OuvreFlash builds and
    // loads a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Interprétation du thème astral chinois"));
    // Possédée par la fenêtre principale, elle s'ouvre sur la page du thème (qui la place) plutôt
    // qu'agrandie sur tout l'écran, barres d'outils comprises.
    resize(page::Pixels(8445), page::Pixels(6495));

    barre_ = page::BarreDocument(this, [this](const QString& cle) { cliqueOutil(cle); });
    // The address is read from the settings here; cliqueOutil reads it again on each click rather
    // than storing it.
    page::MontreSitePartenaire(barre_, AdresseSitePartenaire(ctx_.reglages));

    vue_ = new page::VuePage(page_, this);
    vue_->setObjectName(QStringLiteral("vuePage"));
    InstalleCellulesRapport(page_, TableauAssistantsEnCours);

    page::BrancheImpression(page_, *this, imprime);
}

FenetreRapport::~FenetreRapport() = default;

bool FenetreRapport::charge(bool flash)
{
    // A set Flash relay's result is returned as is. Without that relay, the result is true, so the
    // window still appears and only a warning is logged.
    if (flash)
    {
        if (relais_.Flash)
            return relais_.Flash(*this);
        qCWarning(journal::rapports, "Fenêtre des rapports : l'analyse Flash n'est pas encore branchée");
        return true;
    }
    if (relais_.MontreChapitres)
        relais_.MontreChapitres(*this);
    else
        qCWarning(journal::rapports,
                  "Fenêtre des rapports : la fenêtre des chapitres n'est pas encore branchée");
    // The chapters path returns true whether or not its relay is set.
    return true;
}

void FenetreRapport::AffThemeMedical(page::ControlePage& planche)
{
    if (relais_.AffThemeMedical)
        relais_.AffThemeMedical(planche);
    else
        qCWarning(journal::rapports, "Fenêtre des rapports : le thème médical n'est pas encore branché");
}

void FenetreRapport::TraiteUranologie(page::ControlePage& planche,
                                      uranologie::ProgressionUranologie progression)
{
    // Without the relay, nothing is written and no dialog appears.
    if (!relais_.TraiteUranologie)
    {
        qCWarning(journal::rapports, "Fenêtre des rapports : l'uranologie n'est pas encore branchée");
        return;
    }
    // L'interprétation continue sans la fin de ce chapitre ; l'utilisateur le sait.
    if (const Resultat<void> ecrite = relais_.TraiteUranologie(planche, std::move(progression)); !ecrite)
        dialogues_.message(QStringLiteral("L'uranologie n'a pas pu être achevée : %1\r"
                                          "L'interprétation continue sans la fin de ce chapitre.")
                               .arg(ecrite.erreur().message),
                           plateforme::Boutons::Ok, QStringLiteral("Uranologie Chinoise"));
}

void FenetreRapport::cliqueOutil(const QString& cle)
{
    if (cle == QStringLiteral("Imprime"))
        page_.Action(page::ActionPage::Impression);
    else if (cle == QStringLiteral("Pelorin"))
        dessin::StartDoc(dialogues_, AdresseSitePartenaire(ctx_.reglages),
                         QStringLiteral("Navigateur Internet"), ouvreUrl);
    else if (cle == QStringLiteral("Quitter"))
        close();
}

void FenetreRapport::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    barre_->setGeometry(0, 0, width(), page::Pixels(kHauteurBarreRapport));
    // TailleVueRapport works in twips from the window size. Its result is converted back to
    // pixels, and the view starts at kGaucheVueRapport, below the toolbar.
    const QSizeF taille = TailleVueRapport(width() * page::kTwipsParPixel, height() * page::kTwipsParPixel);
    vue_->setGeometry(page::Pixels(kGaucheVueRapport), page::Pixels(kHauteurBarreRapport),
                      page::Pixels(taille.width()), page::Pixels(taille.height()));
}

void FenetreRapport::closeEvent(QCloseEvent* evenement)
{
    if (demandeFermeture && !demandeFermeture())
    {
        // A refusal leaves both windows as they are; the chapters window is not closed.
        evenement->ignore();
        return;
    }
    // La fenêtre des chapitres part avec celle des rapports.
    if (!chapitresFermes_ && relais_.FermeChapitres)
        relais_.FermeChapitres();
    // Set even when there is no relay, so FermeChapitres is never called a second time.
    chapitresFermes_ = true;
    QWidget::closeEvent(evenement);
}

} // namespace rapports
