/*
 * A dialog attached to the report window, where interpretation chapters are ticked and the run is
 * launched. Ticks are loaded from the settings and saved at each click. lance disables the
 * controls and runs Interpretation with callbacks that move the progress bar and poll an abandon
 * flag; it then offers a PDF copy and closes the dialog. MontreChapitres unticks the hexagram
 * chapters, makes closing the report cancel a running interpretation, and shows the dialog only
 * once the report is on screen.
 */
#include "reports/ui/FenetreChapitres.h"

#include "drawing/Documents.h"
#include "drawing/Icones.h"
#include "platform/dialogs/Dialogues.h"
#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/VuePage.h"
#include "reports/FenetreRapportRegles.h"
#include "reports/ui/FenetreRapport.h"
#include "shared/Contexte.h"
#include "shared/Environnement.h"
#include "shared/Texte.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

namespace rapports
{

namespace
{

// Les cases de haut en bas ; les hexagrammes de l'année et de la décennie restent cachés.
struct CaseChapitre
{
    // Index into ChoixChapitres; a negative index is a plain label with no box.
    int index;
    const char* legende;
};
// Listed in display order; each index from 0 to 7 appears exactly once.
constexpr CaseChapitre kCasesVisibles[] = {
    {7, "Uranologie Chinoise"},
    {0, "Introduction"},
    {-1, "Le signe et le compagnon de route"},
    {1, "Hexagramme de la destinée"},
    {4, "Description des 5 éléments"},
    {6, "Analyse Détaillée du thème"},
    {5, "Tableaux des circuits des éléments"},
    {2, "Hexagramme de l’année"},
    {3, "Hexagramme de la décennie"},
};

// Fait une action une fois, quand la fenêtre observée paraît (sa fenêtre native existe alors).
class ApresApparition : public QObject
{
public:
    // Parented to the watched widget, so it is destroyed with that widget if the widget is never
    // shown.
    ApresApparition(QWidget& observee, std::function<void()> action)
        : QObject(&observee), action_(std::move(action))
    {
        observee.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // Only the first Show runs the action. The filter is removed and the action cleared before
        // the call, so a Show raised during the action cannot run it again.
        if (e->type() == QEvent::Show && action_)
        {
            objet->removeEventFilter(this);
            std::exchange(action_, nullptr)();
            // deleteLater, because the object is still inside its own filter call; the event is
            // never consumed.
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

FenetreChapitres::FenetreChapitres(FenetreRapport& rapport, Contexte& ctx, ServicesChapitres services)
    : QWidget(&rapport, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), rapport_(&rapport),
      ctx_(ctx), services_(std::move(services))
{
    setObjectName(QStringLiteral("fenetreChapitres"));
    setWindowTitle(QStringLiteral("Progression de l’analyse"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* titre = new QLabel(QStringLiteral("Sélectionnez les chapitres à éditer"));
    titre->setAlignment(Qt::AlignCenter);
    QFont police(QStringLiteral("Arial"), 12, QFont::Bold);
    titre->setFont(police);
    titre->setStyleSheet(QStringLiteral("color: #3D96D1;"));

    auto* grille = new QGridLayout(this);
    grille->addWidget(titre, 0, 0, 1, 2);
    auto* colonne = new QVBoxLayout;
    for (const CaseChapitre& c : kCasesVisibles)
    {
        if (c.index < 0)
        {
            auto* signe = new QLabel(QStringLiteral("      ") + QString::fromUtf8(c.legende));
            colonne->addWidget(signe);
            continue;
        }
        auto* box = new QCheckBox(QString::fromUtf8(c.legende));
        box->setObjectName(QStringLiteral("caseChapitre%1").arg(c.index));
        // The year and decade hexagram boxes exist but stay hidden; their ticks are still loaded
        // and saved.
        box->setVisible(c.index != 2 && c.index != 3);
        cases_[static_cast<size_t>(c.index)] = box;
        colonne->addWidget(box);
        // clicked fires only on user action, not on setChecked, so loading the ticks below saves
        // nothing.
        connect(box, &QCheckBox::clicked, this, [this, i = c.index] { cliqueChapitre(i); });
    }
    grille->addLayout(colonne, 1, 0, 2, 1);
    abandon_ = new QPushButton(QStringLiteral("Abandon"));
    lancer_ = new QPushButton(dessin::Icone(dessin::CleIcone::Calcule), QStringLiteral("Lancer l’analyse"));
    lancer_->setDefault(true);
    lancer_->setMinimumHeight(48);
    grille->addWidget(abandon_, 1, 1, Qt::AlignTop);
    grille->addWidget(lancer_, 2, 1, Qt::AlignTop);
    progression_ = new QProgressBar;
    progression_->setRange(0, 100);
    progression_->setValue(0);
    grille->addWidget(progression_, 3, 0, 1, 2);
    connect(lancer_, &QPushButton::clicked, this, [this] { lance(); });
    connect(abandon_, &QPushButton::clicked, this, [this] { abandonne(); });

    // Chargement : le réglage lu au démarrage (huit « 1 » sans lui).
    const ChoixChapitres choix = LitChapitres(ctx_.reglages.Chapitres);
    for (int i = 0; i < ChoixChapitres::kCases; ++i)
    {
        caseChapitre(i)->setChecked(choix[i]);
        metEnGras(i);
    }
    setFixedSize(sizeHint().expandedTo(QSize(375, 225)));
}

void FenetreChapitres::metEnGras(int index)
{
    QFont police(QStringLiteral("Arial"), 8);
    police.setBold(caseChapitre(index)->isChecked());
    caseChapitre(index)->setFont(police);
}

// Saves all ticks as text at every click, then warns when the uranology box becomes ticked.
void FenetreChapitres::cliqueChapitre(int index)
{
    metEnGras(index);
    ChoixChapitres choix;
    for (int i = 0; i < ChoixChapitres::kCases; ++i)
        choix[i] = caseChapitre(i)->isChecked();
    ctx_.reglages.Chapitres = TexteChapitres(choix);
    if (services_.sauveConfig)
        services_.sauveConfig();
    if (index == ChoixChapitres::kUranologie && caseChapitre(index)->isChecked())
        services_.dialogues.message(QStringLiteral("Le calcul peut être très long sur un ordinateur peu "
                                                   "puissant.\rL’uranologie est aussi accessible par l’icône "
                                                   "Modules, où elle se calcule à part."),
                                    plateforme::Boutons::Ok, QStringLiteral("Avertissement"));
}

void FenetreChapitres::lance()
{
    // A second launch during a run, or a report window already gone, is ignored.
    if (enCours_ || !rapport_)
        return;
    ChoixChapitres choix;
    for (int i = 0; i < ChoixChapitres::kCases; ++i)
        choix[i] = caseChapitre(i)->isChecked();
    const auto active = [this](bool oui)
    {
        if (rapport_)
            rapport_->barreOutils().setEnabled(oui);
        for (QCheckBox* box : cases_)
            box->setEnabled(oui);
        lancer_->setEnabled(oui);
    };
    active(false);
    enCours_ = true;
    annulee_ = false;
    if (services_.occupe)
        services_.occupe(true);
    services_.dialogues.sablier(true);

    FenetreRapport& rapport = *rapport_;
    SuiviInterpretation suivi;
    suivi.siteCredits = AdresseSitePartenaire(ctx_.reglages);
    suivi.cleImageSigne = services_.cleImageSigne;
    suivi.TableauAssistantsEnCours = &rapport.TableauAssistantsEnCours;
    // Each progress step lets pending events through. This is how a click on Abandon can set
    // annulee_ while the run is going on.
    suivi.progression = [this](int valeur)
    {
        progression_->setValue(valeur);
        services_.dialogues.laissePasserEvenements();
    };
    suivi.annulee = [this] { return annulee_; };
    suivi.themeMedical = [&rapport](page::ControlePage& page) { rapport.AffThemeMedical(page); };
    suivi.uranologie = [&rapport](page::ControlePage& page, uranologie::ProgressionUranologie progression)
    { rapport.TraiteUranologie(page, std::move(progression)); };
    // Runs synchronously; the buttons respond only through the event pumping in the progress
    // callback.
    const FinInterpretation fin = Interpretation(
        rapport.pageDocument(), {ctx_, services_.donnees, services_.reference, services_.etat}, choix, suivi);

    services_.dialogues.sablier(false);
    // The PDF question is asked only when the run ended normally.
    if (fin == FinInterpretation::Terminee &&
        services_.dialogues.message(
            QStringLiteral("Voulez-vous également enregistrer le dossier au format PDF ?"),
            plateforme::Boutons::OuiNon, QStringLiteral("Question")) == plateforme::Reponse::Oui)
    {
        const plateforme::Recordset& personne = services_.donnees.PERSONNE;
        // Une copie manquée est notée au journal, sans plus : l'interprétation reste à l'écran.
        static_cast<void>(dessin::SauvePdfDossier(
            rapport.pageDocument(), ctx_.environnement.RepertoireAppli,
            texte::NettoieTexte(personne.Fields(QStringLiteral("Nom"))) + QLatin1Char(' ') +
                texte::NettoieTexte(personne.Fields(QStringLiteral("Prenom"))),
            QStringLiteral("Interpretation.pdf")));
    }
    rapport.pageDocument().PenWidth = 1;
    active(true);
    enCours_ = false;
    if (services_.occupe)
        services_.occupe(false);
    if (apresInterpretation)
        apresInterpretation(fin);
    // La fenêtre quitte l'écran après chaque interprétation ; abandonnée, le rapport se ferme aussi.
    if (fin == FinInterpretation::Abandonnee && rapport_)
        rapport_->close();
    close();
}

// During a run this only sets the flag that the interpretation reads through suivi.annulee;
// otherwise it closes the report.
void FenetreChapitres::abandonne()
{
    if (enCours_)
    {
        annulee_ = true;
        return;
    }
    if (rapport_)
        rapport_->close();
}

FenetreChapitres* MontreChapitres(FenetreRapport& rapport, Contexte& ctx, ServicesChapitres services)
{
    auto* fenetre = new FenetreChapitres(rapport, ctx, std::move(services));
    // The hexagram chapters start unticked every time the dialog opens. cliqueChapitre saves this,
    // so the settings lose those ticks too.
    for (int i : {ChoixChapitres::kHexagrammeDestin, ChoixChapitres::kHexagrammeAnnee,
                  ChoixChapitres::kHexagrammeDecennie})
        if (fenetre->caseChapitre(i)->isChecked())
        {
            fenetre->caseChapitre(i)->setChecked(false);
            fenetre->cliqueChapitre(i);
        }
    QPointer<FenetreChapitres> garde(fenetre);
    // While an interpretation runs, closing the report is refused and turned into a cancellation.
    // The QPointer covers a dialog already deleted after closing.
    rapport.demandeFermeture = [garde]
    {
        if (garde && garde->enCours())
        {
            garde->annule();
            return false;
        }
        return true;
    };
    // Montrée avant la fenêtre des rapports, elle ne lui appartiendrait pas aux yeux du gestionnaire
    // de fenêtres (qui ne connaît pas encore celle-ci) et passerait dessous : elle attend qu'elle
    // paraisse.
    const auto montre = [fenetre, &rapport]
    {
        plateforme::PlaceFenetre(*fenetre, rapport.vue());
        fenetre->show();
        fenetre->raise();
        fenetre->activateWindow();
    };
    if (rapport.isVisible())
        montre();
    else
        new ApresApparition(rapport, montre);
    return fenetre;
}

} // namespace rapports
