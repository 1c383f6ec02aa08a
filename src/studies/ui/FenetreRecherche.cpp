/*
 * Builds and runs the search dialog. The constructor assembles two input panels and a results
 * panel, and ModeRecherche_ decides which input panel is shown: the four element and parity levels
 * with the Moon phase, or a star with its partner palaces. The window's state (selection or
 * results) is kept only in the Valider button's text, which cliqueValider toggles. To run a
 * search, cliqueValider locks the controls and calls cherche, which sets the mode flags in
 * ctx_.modes, has the main window redraw through lien_, and runs RechercheConfiguration with
 * callbacks that let events through. While enCours_ is set, a close or Escape only raises annule_
 * and fermetureDemandee_, and cliqueValider closes the window once cherche has returned.
 */
#include "studies/ui/FenetreRecherche.h"

#include "chart/calendrier/PagesCalendrier.h"
#include "drawing/Icones.h"
#include "drawing/Images.h"
#include "platform/rtf/LecteurRtf.h"
#include "shared/Contexte.h"
#include "shared/Texte.h"
#include "studies/ListeAstres.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace etudes
{

namespace
{

// kValider also marks the state: etatResultats compares the button text with it, so changing this
// string or setting the button text anywhere else changes which state the window thinks it is in.
const QString kValider = QStringLiteral("Valider Sélection...");
const QString kNouvelle = QStringLiteral("Nouvelle sélection");

const char* const kNiveaux[4] = {"Métaphysique", "Intellectuel", "Affectif", "Corporel"};
// The order of this table fixes the element ranks 1 to 5 that elementNiveau returns and that
// enchaineNiveaux cycles through, so it must stay aligned with the production cycle.
const char* const kElements[5] = {"Bois", "Feu", "Terre", "Métal", "Eau"};
const char* const kParites[3] = {"Parité indif.", "Yang", "Yin"};
// These phases fill combo indexes 1 to 8, with icons lune1 to lune8; index 0 is the "Indifférent"
// entry added in the constructor.
const char* const kPhases[8] = {"4/4 d’Obscurité", "1/4 de Lumière",  "1/2 de Lumière",  "3/4 de Lumière",
                                "4/4 de Lumière",  "1/4 d’Obscurité", "1/2 d’Obscurité", "3/4 d’Obscurité"};

QIcon IconeImage(const QString& cle)
{
    return QIcon(dessin::ChargeImage(cle).source);
}

QLabel* Legende(const QString& texte)
{
    auto* l = new QLabel(texte);
    l->setStyleSheet(QStringLiteral("font-weight: bold; color: #004000"));
    return l;
}

QLabel* Valeur()
{
    auto* l = new QLabel;
    l->setStyleSheet(QStringLiteral("color: #800000"));
    return l;
}

// Le texte riche des groupes, un groupe par ligne.
QString TexteRtf(const QString& rtf)
{
    // Each RTF paragraph becomes one trimmed line made of all its segments' text, and blank
    // paragraphs are dropped; for example "{A \par B \par }" gives "A\nB".
    QStringList lignes;
    for (const rtf::Paragraphe& p : rtf::LisRtf(rtf).paragraphes)
    {
        QString ligne;
        for (const rtf::Segment& s : p.segments)
            ligne += s.texte;
        if (!ligne.trimmed().isEmpty())
            lignes << ligne.trimmed();
    }
    return lignes.join(QLatin1Char('\n'));
}

} // namespace

FenetreRecherche::FenetreRecherche(Contexte& ctx, plateforme::ControlesDonnees& donnees,
                                   plateforme::Dialogues& dialogues, LienRecherche lien, int ModeRecherche,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), ctx_(ctx),
      donnees_(donnees), dialogues_(dialogues), lien_(std::move(lien)), ModeRecherche_(ModeRecherche)
{
    // The dialog is destroyed when it closes, which is why closeEvent and reject refuse to close
    // while a search is still using it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Sélection des éléments de recherche"));

    auto* colonne = new QVBoxLayout(this);
    // With a fixed size constraint, the window follows its layout, so it shrinks or grows when
    // montreEtat hides or shows the results panel.
    colonne->setSizeConstraint(QLayout::SetFixedSize);
    panneauNiveaux = construitNiveaux();
    panneauAstre = construitAstre();
    colonne->addWidget(panneauNiveaux);
    colonne->addWidget(panneauAstre);

    boutonValider = new QPushButton(kValider);
    boutonValider->setMinimumWidth(180);
    connect(boutonValider, &QPushButton::clicked, this, [this] { cliqueValider(); });
    colonne->addWidget(boutonValider, 0, Qt::AlignHCenter);
    resultats_ = construitResultats();
    colonne->addWidget(resultats_);

    // Le chargement : la sélection, sans résultats.
    boutonValider->setEnabled(true);
    boutonSelectionneDate->setEnabled(false);
    montreEtat(false);
    if (ModeRecherche_ == kRechercheAstre)
    {
        panneauNiveaux->hide();
        panneauAstre->show();
        // Signals stay blocked until the end of this block, so filling the combo and setting the
        // index do not reach choisitAstre; it is called explicitly afterwards to describe the
        // first star.
        const QSignalBlocker bloque(choixAstre);
        choixAstre->clear();
        for (int n = 1; n <= TablesAstres::kNombre; ++n)
        {
            const FicheAstre& f = ctx_.astres.reference().fiches(n);
            // The item data holds the star number, which selection and decritAstre read back; the
            // displayed name follows the language option.
            choixAstre->addItem(ctx_.options.Langue ? f.nomChinoisAstre : f.nomFrancaisAstre, f.numAstre);
        }
        choixAstre->setCurrentIndex(-1);
        choixAstre->setCurrentIndex(0);
        choisitAstre();
    }
    else
    {
        choixPhaseLune->clear();
        // Because entry 0 is "Indifférent", selection maps combo index i to phase i + 1: 1 means
        // any phase, and 2 to 9 are the eight phases.
        choixPhaseLune->addItem(IconeImage(QStringLiteral("Indif")), QStringLiteral("Indifférent "));
        for (int e = 1; e <= 8; ++e)
            choixPhaseLune->addItem(IconeImage(QStringLiteral("lune%1").arg(e)),
                                    QString::fromUtf8(kPhases[e - 1]));
        choixPhaseLune->setCurrentIndex(0);
        panneauAstre->hide();
        panneauNiveaux->show();
    }
}

QWidget* FenetreRecherche::construitNiveaux()
{
    auto* panneau = new QWidget;
    auto* grille = new QGridLayout(panneau);
    grille->setContentsMargins(0, 0, 0, 0);
    for (int k = 1; k <= 4; ++k)
    {
        auto* cadre = new QGroupBox;
        auto* ligne = new QHBoxLayout(cadre);
        ligne->setContentsMargins(6, 2, 6, 2);
        // A separate button group per level and per kind keeps each level's element choice and
        // parity choice exclusive on their own, independent of the other rows.
        auto* elements = new QButtonGroup(cadre);
        for (int r = 0; r < 5; ++r)
        {
            auto* option = new QRadioButton(QString::fromUtf8(kElements[r]));
            elements->addButton(option);
            ligne->addWidget(option);
            // Level k, rank r sits at 5k - 5 + r; for example k = 3, r = 2 gives slot 12.
            optionsElement[static_cast<std::size_t>(5 * k - 5 + r)] = option;
        }
        ligne->addSpacing(16);
        auto* parites = new QButtonGroup(cadre);
        for (int p = 0; p < 3; ++p)
        {
            auto* option = new QRadioButton(QString::fromUtf8(kParites[p]));
            parites->addButton(option);
            ligne->addWidget(option);
            optionsParite[static_cast<std::size_t>(3 * k - 3 + p)] = option;
        }
        // Each level starts on Bois with any parity, so elementNiveau and the parity loop in
        // selection always find a checked button.
        optionsElement[static_cast<std::size_t>(5 * k - 5)]->setChecked(true);
        optionsParite[static_cast<std::size_t>(3 * k - 3)]->setChecked(true);
        grille->addWidget(Legende(QString::fromUtf8(kNiveaux[k - 1])), k - 1, 0);
        grille->addWidget(cadre, k - 1, 1);
    }

    auto* raccourcis = new QHBoxLayout;
    auto bouton = [](const QString& texte, const QString& bulle)
    {
        auto* b = new QToolButton;
        b->setText(texte);
        b->setToolTip(bulle);
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoRaise(true);
        b->setStyleSheet(QStringLiteral("font-size: 16pt; color: #004000"));
        return b;
    };
    boutonProduction = bouton(
        QStringLiteral("⟳"),
        QStringLiteral("Positionne les 3 derniers éléments en cycle de production par rapport au 1er"));
    boutonOpposition =
        bouton(QStringLiteral("✕"),
               QStringLiteral("Positionne les 3 derniers éléments en cycle d’opposition au 1er"));
    connect(boutonProduction, &QToolButton::clicked, this, [this] { cliqueProduction(); });
    connect(boutonOpposition, &QToolButton::clicked, this, [this] { cliqueOpposition(); });
    raccourcis->addWidget(boutonProduction);
    raccourcis->addWidget(boutonOpposition);
    raccourcis->addSpacing(24);
    raccourcis->addWidget(Legende(QStringLiteral("Phase lune\u00A0:")));
    choixPhaseLune = new QComboBox;
    choixPhaseLune->setIconSize(QSize(20, 20));
    choixPhaseLune->setMinimumWidth(190);
    raccourcis->addWidget(choixPhaseLune);
    raccourcis->addStretch();
    // The shortcut row sits at grid row 4, under the four level rows 0 to 3, and spans both
    // columns.
    grille->addLayout(raccourcis, 4, 0, 1, 2);
    return panneau;
}

QWidget* FenetreRecherche::construitAstre()
{
    auto* panneau = new QWidget;
    auto* grille = new QGridLayout(panneau);
    grille->setContentsMargins(0, 0, 0, 0);
    grille->addWidget(Legende(QStringLiteral("Sélectionnez l’Astre")), 0, 0, 1, 2);
    choixAstre = new QComboBox;
    choixAstre->setEditable(true);
    // Typed text never adds an item; it only selects a matching star through texteAstreTape.
    choixAstre->setInsertPolicy(QComboBox::NoInsert);
    choixAstre->setMinimumWidth(260);
    connect(choixAstre, &QComboBox::currentIndexChanged, this, [this] { choisitAstre(); });
    connect(choixAstre, &QComboBox::editTextChanged, this, [this](const QString& t) { texteAstreTape(t); });
    grille->addWidget(choixAstre, 1, 0, 1, 2);

    int ligne = 2;
    // Each pointer member is assigned through its address, on grid rows 2 to 5; the groups box
    // then takes row 6 and the palace check boxes row 7.
    for (auto [legende, valeur] :
         {std::pair{"Hiérarchie", &hierarchieAstre}, std::pair{"Nature", &natureAstre},
          std::pair{"Élément", &elementAstre}, std::pair{"Disposition", &dispositionAstre}})
    {
        *valeur = Valeur();
        grille->addWidget(Legende(QString::fromUtf8(legende)), ligne, 0);
        grille->addWidget(*valeur, ligne++, 1);
    }
    grille->addWidget(Legende(QStringLiteral("Groupe")), ligne, 0, Qt::AlignTop);
    groupesAstre = new QTextEdit;
    groupesAstre->setReadOnly(true);
    groupesAstre->setFixedHeight(64);
    grille->addWidget(groupesAstre, ligne++, 1);

    grille->addWidget(Legende(QStringLiteral("Tenir compte du/des")), ligne, 0);
    auto* cases = new QHBoxLayout;
    casesPalais[0] = new QCheckBox(QStringLiteral("Palais opposé"));
    casesPalais[1] = new QCheckBox(QStringLiteral("Palais au trigone"));
    cases->addWidget(casesPalais[0]);
    cases->addWidget(casesPalais[1]);
    grille->addLayout(cases, ligne, 1);
    return panneau;
}

QWidget* FenetreRecherche::construitResultats()
{
    auto* panneau = new QWidget;
    auto* colonne = new QVBoxLayout(panneau);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(Legende(QStringLiteral("Liste des dates en concordance avec la sélection")));
    listeDates = new QListWidget;
    listeDates->setFixedHeight(120);
    connect(listeDates, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { cliqueDate(listeDates->row(i)); });
    connect(listeDates, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { doubleCliqueDate(listeDates->row(i)); });
    colonne->addWidget(listeDates);
    boutonSelectionneDate = new QPushButton(QStringLiteral("Sélectionne date"));
    connect(boutonSelectionneDate, &QPushButton::clicked, this, [this] { cliqueSelectionneDate(); });
    colonne->addWidget(boutonSelectionneDate, 0, Qt::AlignHCenter);
    ligneProgression = new QLabel;
    ligneProgression->setStyleSheet(QStringLiteral("color: #000080"));
    colonne->addWidget(ligneProgression);
    return panneau;
}

bool FenetreRecherche::etatResultats() const
{
    return boutonValider->text() != kValider;
}

void FenetreRecherche::montreEtat(bool resultats)
{
    // The default button moves with the state, so Enter validates in the selection state and
    // selects the date in the results state.
    boutonValider->setText(resultats ? kNouvelle : kValider);
    boutonValider->setIcon(dessin::Icone(resultats ? dessin::CleIcone::Recherche : dessin::CleIcone::Valide));
    resultats_->setVisible(resultats);
    boutonValider->setDefault(!resultats);
    boutonSelectionneDate->setDefault(resultats);
}

void FenetreRecherche::permetCommandes(bool actives)
{
    // Disabling a panel disables all of its child controls. Sélectionne date is only switched off
    // here; cherche re-enables it, and only when a year was kept.
    for (QWidget* w : {panneauNiveaux, panneauAstre, static_cast<QWidget*>(boutonValider),
                       static_cast<QWidget*>(listeDates)})
        w->setEnabled(actives);
    if (!actives)
        boutonSelectionneDate->setEnabled(false);
}

SelectionRecherche FenetreRecherche::selection() const
{
    SelectionRecherche s;
    s.ModeRecherche = ModeRecherche_;
    for (int k = 1; k <= 4; ++k)
    {
        NiveauRecherche& n = s.niveaux[static_cast<std::size_t>(k - 1)];
        n.element = elementNiveau(k);
        for (int p = 0; p < 3; ++p)
            if (optionsParite[static_cast<std::size_t>(3 * k - 3 + p)]->isChecked())
                n.parite = p;
    }
    // An empty combo gives phase 1; this is the case in star mode, where the constructor never
    // fills it. No current item gives count + 1; otherwise the index plus one, so "1/2 de Lumière"
    // at index 3 gives 4.
    const int elements = choixPhaseLune->count();
    s.phase = elements == 0                        ? 1
              : choixPhaseLune->currentIndex() < 0 ? elements + 1
                                                   : choixPhaseLune->currentIndex() + 1;
    // Without a chosen star, the number sent to the search is 0.
    s.NumAstreRecherche = indexAstre_ >= 0 ? choixAstre->itemData(indexAstre_).toInt() : 0;
    s.PalaisOppose = casesPalais[0]->isChecked();
    s.PalaisTrigone = casesPalais[1]->isChecked();
    return s;
}

int FenetreRecherche::elementNiveau(int niveau) const
{
    // Ranks 1 to 5 map to slots 5n - 5 to 5n - 1; if nothing were checked, the first rank is
    // returned.
    for (int r = 1; r <= 5; ++r)
        if (optionsElement[static_cast<std::size_t>(5 * niveau - 6 + r)]->isChecked())
            return r;
    return 1;
}

void FenetreRecherche::choisitElement(int niveau, int rang)
{
    optionsElement[static_cast<std::size_t>(5 * niveau - 6 + rang)]->setChecked(true);
}

void FenetreRecherche::enchaineNiveaux(int pas)
{
    // The levels are chained, so level 3 follows the new value of level 2, not its old one. The
    // formula wraps around: with a step of 1, Eau (rank 5) gives (5 + 1 - 1) % 5 + 1 = 1, that is
    // Bois.
    for (int k = 1; k <= 3; ++k)
        choisitElement(k + 1, (elementNiveau(k) + pas - 1) % 5 + 1);
}

void FenetreRecherche::cliqueProduction()
{
    // L'élément produit : Bois, Feu, Terre, Métal, Eau, Bois.
    enchaineNiveaux(1);
}

void FenetreRecherche::cliqueOpposition()
{
    // Deux pas plus loin, l'élément contrôlé : Bois, Terre, Eau, Feu, Métal, Bois.
    enchaineNiveaux(2);
}

void FenetreRecherche::choisitAstre()
{
    // A negative index, from a cleared combo, leaves the previous star and its description in
    // place.
    const int index = choixAstre->currentIndex();
    if (index < 0)
        return;
    indexAstre_ = index;
    decritAstre(index);
}

void FenetreRecherche::texteAstreTape(const QString& texte)
{
    // Un texte qui ne nomme aucun astre laisse la description, mais plus d'astre choisi.
    const int index = choixAstre->findText(texte, Qt::MatchFixedString);
    if (index < 0)
    {
        indexAstre_ = -1;
        return;
    }
    // Changing the index emits currentIndexChanged, which calls choisitAstre. When the index does
    // not change, no signal comes, so choisitAstre is called here to restore indexAstre_ after
    // partly typed text had set it to -1.
    if (index != choixAstre->currentIndex())
        choixAstre->setCurrentIndex(index);
    else
        choisitAstre();
}

void FenetreRecherche::decritAstre(int index)
{
    const int numAstre = choixAstre->itemData(index).toInt();
    // An item without a valid star number leaves the previous description shown.
    if (numAstre < 1 || numAstre > TablesAstres::kNombre)
        return;
    const FicheAstre& f = ctx_.astres.reference().fiches(numAstre);
    hierarchieAstre->setText(f.Hierarchie);
    natureAstre->setText(LibelleNature(f.Nature));
    elementAstre->setText(f.Element);
    dispositionAstre->setText(f.TYPEDISPO);
    QString groupes;
    // Each group name ends with an RTF paragraph break; TexteRtf then turns the braced text into
    // one name per line.
    for (const int g : GroupesAstre(ctx_.groupes, f, kDernierGroupe))
        groupes += ctx_.groupes.NomsGroupes(g) + QStringLiteral(" \\par ");
    groupesAstre->setPlainText(groupes.isEmpty() ? QString()
                                                 : TexteRtf(QLatin1Char('{') + groupes + QLatin1Char('}')));
}

void FenetreRecherche::cliqueValider()
{
    // Events are let through during a search, so this guard stops a second search from starting on
    // top of the running one.
    if (enCours_)
        return;
    // In the results state the button reads "Nouvelle sélection": it returns to the selection
    // state and empties the list, without searching.
    if (etatResultats())
    {
        montreEtat(false);
        listeDates->clear();
        dialogues_.laissePasserEvenements();
        return;
    }
    if (ModeRecherche_ == kRechercheAstre && indexAstre_ < 0)
    {
        dialogues_.message(QStringLiteral("Choisissez d'abord dans la liste l'astre à rechercher."),
                           plateforme::Boutons::Ok, QStringLiteral("Avertissement"));
        return;
    }
    // The results panel is shown before the search so that the progress line is visible while it
    // runs.
    montreEtat(true);
    listeDates->clear();
    // Rien sur la fenêtre ne relance ni ne dérange la recherche : seule la fermeture l'annule.
    enCours_ = true;
    annule_ = false;
    permetCommandes(false);
    // Lets the new layout and the disabled controls appear before the long search starts.
    dialogues_.laissePasserEvenements();
    cherche();
    // A close refused during the search is carried out here, now that cherche has returned and
    // enCours_ is false.
    if (fermetureDemandee_)
        close();
}

void FenetreRecherche::cherche()
{
    const plateforme::SablierPortee sablier(dialogues_);

    // Le thème de la personne, ses astres mobiles et ses portails, pour la date du panneau, sa
    // décennie recalculée : la recherche en lit la naissance, la décennie et les astres.
    Modes& m = ctx_.modes;
    // These flags must be set before lien_.Redessine, because the main window draws the chart with
    // whatever ctx.modes holds at that moment.
    m.MethodePortails = true;
    m.MethodeAstresMobiles = true;
    m.DecennieFixee = false;
    m.ModeCalendrier = false;
    m.CalendrierMensuel = false;
    m.CalendrierAnnuel = false;
    m.AnalyseStructurelle = false;
    // Without a Redessine callback, the chart counts as not drawn: no search runs and the list
    // stays empty.
    const bool dessine = lien_.Redessine && lien_.Redessine();

    trouvees_ = TrouveesRecherche{};
    // A close requested while the chart was being redrawn skips the search altogether.
    if (dessine && !fermetureDemandee_)
    {
        SuiviRecherche suivi;
        // Each progress report lets events through; this is where a close or Escape is handled and
        // raises annule_, which the Annulee callback then reports to the search.
        suivi.Progression = [this](const QString& texte)
        {
            ligneProgression->setText(texte::Typographie(texte));
            dialogues_.laissePasserEvenements();
        };
        suivi.Annulee = [this] { return annule_; };
        // The search covers ten years, starting from the year that PremiereAnneeRecherche derives
        // from the context.
        const PlageRecherche plage{PremiereAnneeRecherche(ctx_), 10};
        const Resultat<TrouveesRecherche> fait =
            RechercheConfiguration(ctx_, selection(), LieuEtudeDuTheme(donnees_), plage, suivi);
        // On failure, trouvees_ keeps the empty value set above, so the list and the Sélectionne
        // date button stay empty and off.
        if (fait)
            trouvees_ = fait.valeur();
        else
            dialogues_.message(QStringLiteral("La recherche n'a pas pu aller à son terme.\r") +
                                   fait.erreur().message,
                               plateforme::Boutons::Ok, QStringLiteral("Avertissement"));
        // La date d'étude ne change que lorsque l'utilisateur choisit un résultat.
    }

    listeDates->clear();
    // A cancelled search lists nothing, even if it found some dates before it stopped.
    if (dessine && !trouvees_.annulee)
        for (const QString& ligne : LignesResultats(trouvees_))
            listeDates->addItem(texte::Typographie(ligne));
    enCours_ = false;
    permetCommandes(true);
    boutonSelectionneDate->setEnabled(trouvees_.anneeGardee);
    listeDates->setFocus();
}

void FenetreRecherche::cliqueDate(int ligne)
{
    // « Pas de solution... » n'a aucune date derrière lui.
    if (enCours_ || ligne < 0 || ligne >= trouvees_.nombre)
        return;
    // DatesTrouvees is 1-based, so list row 0 is result 1.
    const ValeurDate date = trouvees_.DatesTrouvees(ligne + 1);
    ligneProgression->setText(QStringLiteral("date\u00A0: ") + date.formatJJMMAAAAHHmm());
    if (lien_.ChoisitDateEtude)
        lien_.ChoisitDateEtude(date);
}

void FenetreRecherche::doubleCliqueDate(int ligne)
{
    if (enCours_ || ligne < 0 || ligne >= trouvees_.nombre)
        return;
    // A double click both makes the date the study date and draws its structural analysis page.
    cliqueDate(ligne);
    cliqueSelectionneDate();
}

void FenetreRecherche::cliqueSelectionneDate()
{
    if (enCours_)
        return;
    {
        const plateforme::SablierPortee sablier(dialogues_);
        // The structural analysis page is requested first, so that the following Redessine draws
        // it after the chart.
        theme::DemandePagesCalendrier(ctx_, theme::PageCalendrier::AnalyseStructurelle);
        if (lien_.Redessine)
            lien_.Redessine();
    }
    boutonValider->setEnabled(true);
}

void FenetreRecherche::closeEvent(QCloseEvent* e)
{
    if (enCours_)
    {
        // The close is refused and only flagged; the search sees annule_ at its next progress
        // report, and cliqueValider then closes the window.
        annule_ = true;
        fermetureDemandee_ = true;
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void FenetreRecherche::reject()
{
    // The base reject is not called during a search, so the dialog stays open until cliqueValider
    // closes it after the search returns.
    if (enCours_)
    {
        annule_ = true;
        fermetureDemandee_ = true;
        return;
    }
    QDialog::reject();
}

} // namespace etudes
