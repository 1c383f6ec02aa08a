/*
 * Keeps one document window at a time. Montre builds the window only when the caller's QPointer is
 * empty, then always calls charge, which rewrites page_ for the requested kind, and shows, raises
 * and activates the window. The constructor wires three parts: a toolbar that sends each button's
 * key to cliqueOutil, a page view over page_, and a two-panel status bar. resizeEvent then places
 * these parts by hand. The window deletes itself on close, and that clears the caller's QPointer.
 */
#include "reports/ui/FenetreDocuments.h"

#include "drawing/Documents.h"
#include "platform/dialogs/Dialogues.h"
#include "platform/page/ui/BarreDocument.h"
#include "platform/page/ui/Impression.h"
#include "platform/page/ui/VuePage.h"
#include "reports/Documents.h"
#include "shared/Contexte.h"
#include "shared/Options.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace rapports
{

namespace
{

// Toolbar height in twips; resizeEvent turns it into pixels with page::Pixels.
constexpr double kHauteurBarre = 570;

} // namespace

FenetreDocuments& FenetreDocuments::Montre(QPointer<FenetreDocuments>& instance, GenreDocument genre,
                                           const Contexte& ctx, plateforme::ControlesDonnees& donnees,
                                           plateforme::Dialogues& dialogues, QWidget* proprietaire)
{
    // An existing window is reused, but charge still runs below, so a repeated request replaces
    // the document shown.
    if (!instance)
        instance = new FenetreDocuments(ctx, donnees, dialogues, proprietaire);
    instance->charge(genre);
    instance->show();
    instance->raise();
    instance->activateWindow();
    return *instance;
}

FenetreDocuments::FenetreDocuments(const Contexte& ctx, plateforme::ControlesDonnees& donnees,
                                   plateforme::Dialogues& dialogues, QWidget* proprietaire)
    : QWidget(proprietaire, Qt::Window), ctx_(ctx), donnees_(donnees), dialogues_(dialogues)
{
    // Deleting on close nulls any QPointer to this window, such as Montre's instance, so the next
    // Montre builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Description du signe"));
    resize(page::Pixels(8085), page::Pixels(6300));
    setWindowState(Qt::WindowMaximized);

    barre_ = page::BarreDocument(this, [this](const QString& cle) { cliqueOutil(cle); });

    vue_ = new page::VuePage(page_, this);
    vue_->setObjectName(QStringLiteral("vuePage"));

    statut_ = new QStatusBar(this);
    statut_->setObjectName(QStringLiteral("barreEtat"));
    statut_->setSizeGripEnabled(false);
    // Each panel gets stretch 1, so the two share the status bar width equally.
    for (QLabel*& panneau : panneaux_)
    {
        panneau = new QLabel(statut_);
        statut_->addWidget(panneau, 1);
    }
    panneaux_[0]->setText(QStringLiteral("Progression calculs"));

    page::BrancheImpression(page_, *this, imprime);
}

FenetreDocuments::~FenetreDocuments() = default;

QString FenetreDocuments::textePanneau(int n) const
{
    // Panels are numbered from 1. Any other n, for example 0 or 3, gives an empty string instead
    // of reading outside panneaux_.
    return n >= 1 && n <= 2 ? panneaux_[n - 1]->text() : QString();
}

void FenetreDocuments::charge(GenreDocument genre)
{
    // The scoped object lives until charge returns, on the early return as well as at the end.
    plateforme::SablierPortee sablier(dialogues_);
    switch (genre)
    {
    case GenreDocument::Uranologie:
        // La fenêtre des modules écrit l'uranologie sur la page juste après.
        setWindowTitle(QStringLiteral("Éléments d’Uranologie"));
        break;
    case GenreDocument::ThemeMedical:
        setWindowTitle(QStringLiteral("Thème médical"));
        EcritThemeMedicalComplet(page_, ctx_, donnees_);
        // Une copie manquée est notée au journal, sans plus : le document reste à l'écran.
        static_cast<void>(SauveCopiePdf(page_, ctx_, donnees_, QStringLiteral("ThemeMedical.pdf")));
        break;
    // One writer serves both kinds, and the flag selects the companion. This branch returns early,
    // so both panels stay empty instead of showing the completion text.
    case GenreDocument::Signe:
    case GenreDocument::Compagnon:
        setWindowTitle(QStringLiteral("Description du signe"));
        panneaux_[0]->clear();
        panneaux_[1]->clear();
        EcritDescriptionSigne(page_, ctx_, donnees_, genre == GenreDocument::Compagnon);
        // Une copie manquée est notée au journal, sans plus : le document reste à l'écran.
        static_cast<void>(SauveCopiePdf(page_, ctx_, donnees_, QStringLiteral("Signes.pdf")));
        return;
    }
    // Only Uranologie and ThemeMedical reach this point.
    panneaux_[0]->setText(QStringLiteral("Calculs terminés"));
    panneaux_[1]->clear();
}

void FenetreDocuments::montreSitePartenaire(const QString& adresse)
{
    sitePartenaire_ = adresse;
    page::MontreSitePartenaire(barre_, adresse);
}

void FenetreDocuments::cliqueOutil(const QString& cle)
{
    // Unknown keys do nothing. « Pelorin » uses the address last given to montreSitePartenaire,
    // which is empty if none was given.
    if (cle == QStringLiteral("Imprime"))
        page_.Action(page::ActionPage::Impression);
    else if (cle == QStringLiteral("Pelorin"))
        dessin::StartDoc(dialogues_, sitePartenaire_, QStringLiteral("Navigateur Internet"), ouvreUrl);
    else if (cle == QStringLiteral("Quitter"))
        close();
}

void FenetreDocuments::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    const int hauteurBarre = page::Pixels(kHauteurBarre);
    barre_->setGeometry(0, 0, width(), hauteurBarre);
    // The status bar keeps its preferred height, and the view takes the space between the two
    // bars.
    const int hauteurStatut = statut_->sizeHint().height();
    statut_->setGeometry(0, height() - hauteurStatut, width(), hauteurStatut);
    // Une fenêtre plus petite que sa barre et son état garde une page de 100 twips.
    const int largeur = width() - vue_->x();
    const int hauteur = height() - hauteurBarre - hauteurStatut;
    // Example: with a 38 px toolbar and a 22 px status bar, a window 600 px high gives the view
    // 540 px.
    vue_->setGeometry(0, hauteurBarre, largeur < 0 ? page::Pixels(100) : largeur,
                      hauteur < 0 ? page::Pixels(100) : hauteur);
}

} // namespace rapports
