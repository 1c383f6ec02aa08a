#include "main/ui/FenetrePrincipale.h"

#include "calendar/TableArbres.h"
#include "chart/AfficheTheme.h"
#include "chart/GrillePalais.h"
#include "chart/astres/ChargementAstres.h"
#include "chart/palais/VarPalais.h"
#include "drawing/Icones.h"
#include "exchange/ui/CommandesEchangeFenetre.h"
#include "inspector/ui/FenetreCaracteristiques.h"
#include "main/ui/EtiquetteEcourtee.h"
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetrePrincipaleCommun.h"
#include "main/ui/ModeleListePersonnes.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/PanneauDateEtude.h"
#include "persons/BasesDonnees.h"
#include "persons/Configuration.h"
#include "persons/PremiereActivation.h"
#include "platform/dialogs/ui/DialoguesQt.h"
#include "platform/dialogs/ui/TexteSimple.h"
#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/VuePage.h"
#include "reports/ui/FenetreRapport.h"
#include "shared/Environnement.h"
#include "shared/Journal.h"
#include "shared/PersonneCourante.h"
#include "shared/ResultatsPeriodes.h"
#include "studies/ui/FenetreAstres.h"
#include "studies/ui/FenetrePalais.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTimeEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

namespace principal
{

ParametresDemarrage ParametresDemarrage::standard()
{
    ParametresDemarrage p;
    p.dossierCourant = QDir::currentPath();
    p.dossierUtilisateur =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Kelan");
    p.donneesInstallees = QStringLiteral(KELAN_DONNEES_CONSTRUITES);
    p.dossierReglages = plateforme::MagasinReglages::dossierUtilisateur();
    return p;
}

using namespace principal::fenetre;

namespace
{

// Le séparateur de date de la langue de l'utilisateur : le premier signe de son format court
// qui n'est pas une lettre.
QString separateurDateLocal()
{
    for (QChar c : QLocale().dateFormat(QLocale::ShortFormat))
        if (!c.isLetter())
            return QString(c);
    return QStringLiteral("/");
}

} // namespace

FenetrePrincipale::FenetrePrincipale(ParametresDemarrage parametres, plateforme::Dialogues* dialogues,
                                     QWidget* parent)
    : QMainWindow(parent), parametres_(std::move(parametres))
{
    if (dialogues)
        dialogues_ = dialogues;
    else
    {
        dialoguesPropres_ = std::make_unique<plateforme::DialoguesQt>(this);
        dialogues_ = dialoguesPropres_.get();
    }
    magasin_ = std::make_unique<plateforme::MagasinReglages>(parametres_.dossierReglages);
    construitFenetre();
    resize(1280, 860);
    setWindowState(Qt::WindowMaximized);
}

FenetrePrincipale::~FenetrePrincipale()
{
    arrete();
    // Les enfants sont détruits après les membres de la fenêtre : la boîte qui perd le focus à
    // ce moment (un nom ou une date en cours de frappe) ne doit plus rien appeler ici.
    for (QLineEdit* boite : panneauCaracteristiques_->Identif)
    {
        boite->disconnect(this);
        boite->removeEventFilter(this);
    }
    panneauCaracteristiques_->DateNaissance->disconnect(this);
    panneauEtude_->dateEtude->disconnect(this);
}

void FenetrePrincipale::construitFenetre()
{
    // En haut : la barre d'outils principale, puis la bande des options d'affichage.
    barreOutils_ = addToolBar(QStringLiteral("Outils"));
    barreOutils_->setObjectName(QStringLiteral("barreOutils"));
    barreOutils_->setMovable(false);
    barreOutils_->setMinimumHeight(page::Pixels(570));
    // La date d'étude corrigée, dans la barre d'outils : un clic ouvre son panneau.
    zoneDateEtude_ = new QWidget;
    auto* dateEtude = new QVBoxLayout(zoneDateEtude_);
    dateEtude->setContentsMargins(6, 0, 6, 0);
    dateEtude->setSpacing(0);
    titreDateEtude_ = new QLabel(QStringLiteral("Date étude prévisionnelle"));
    dateEtudeCorrigee_ = new QLabel;
    titreDateEtude_->setStyleSheet(QStringLiteral("color: #804000"));
    dateEtudeCorrigee_->setStyleSheet(QStringLiteral("color: #2F89C6"));
    for (QLabel* l : {titreDateEtude_, dateEtudeCorrigee_})
    {
        l->setToolTip(QStringLiteral("Cliquer pour modifier"));
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        dateEtude->addWidget(l);
    }
    construitBarreOutils();
    addToolBarBreak();
    auto* bande = addToolBar(QStringLiteral("Affichage"));
    bande->setMovable(false);
    bandeOptions_ = new QWidget;
    bandeOptions_->setMinimumHeight(page::Pixels(330));
    auto* options = new QHBoxLayout(bandeOptions_);
    options->setContentsMargins(4, 0, 4, 0);
    choixGroupe_ = new QComboBox;
    choixGroupe_->setMinimumWidth(220);
    options->addStretch(1);
    options->addWidget(new QLabel(QStringLiteral("Groupe")));
    options->addWidget(choixGroupe_);
    bande->addWidget(bandeOptions_);
    construitOptionsAffichage();

    auto* centre = new QWidget;
    auto* colonne = new QVBoxLayout(centre);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    // La page du thème, puis l'un des deux panneaux de droite ; celui de la liste s'élargit en
    // tirant le séparateur, celui des caractéristiques garde sa largeur.
    separateur_ = new QSplitter(Qt::Horizontal);
    separateur_->setChildrenCollapsible(false);
    page_.setOrientation(page::ControlePage::kPaysage);
    page_.Refresh();
    vuePage_ = new page::VuePage(page_);
    separateur_->addWidget(vuePage_);
    panneauCaracteristiques_ = new PanneauCaracteristiques;
    panneauCaracteristiques_->setFixedWidth(kLargeurPanneaux);
    panneauCaracteristiques_->layout()->addWidget(construitBarreLaterale());
    bandeauxListeVide_[0] = construitBandeauListeVide();
    static_cast<QVBoxLayout*>(panneauCaracteristiques_->layout())->insertWidget(0, bandeauxListeVide_[0]);
    separateur_->addWidget(panneauCaracteristiques_);
    panneauListe_ = construitPanneauListe();
    panneauListe_->setMinimumWidth(kLargeurPanneaux);
    panneauListe_->hide();
    separateur_->addWidget(panneauListe_);
    separateur_->setStretchFactor(0, 1);
    separateur_->setStretchFactor(1, 0);
    separateur_->setStretchFactor(2, 0);
    separateur_->handle(1)->setEnabled(false);
    connect(separateur_, &QSplitter::splitterMoved, this, [this] { retiensLargeurListe(); });
    colonne->addWidget(separateur_, 1);
    colonne->addWidget(construitBarreBas());
    setCentralWidget(centre);

    // Le panneau d'étude se pose en haut à gauche de la page du thème.
    panneauEtude_ = new PanneauDateEtude(centre);
    panneauEtude_->move(2, 2);
    statut_ = new QLabel;
    statusBar()->addWidget(statut_, 1);
    statut2_ = new QLabel;
    statusBar()->addWidget(statut2_, 1);
    statut3_ = new QLabel;
    statusBar()->addWidget(statut3_, 2);
    // La barre d'état montre le Destin de la personne et les textes de l'inspecteur.
    for (QLabel* panneau : {statut_, statut2_, statut3_})
        plateforme::EnTexteSimple(*panneau);
    // L'inspecteur décrit la page du thème tant que la fenêtre des caractéristiques est montrée.
    new inspecteur::InspecteurPage(
        *vuePage_, page_,
        {contexte_, referenceComposition_, etatComposition_, donnees_.ASTRES, donnees_.HEXAGRAMMES},
        {[this] { return fenetreCaracteristiques_.data(); },
         [this](int panneau, const QString& texte) { panneauStatut(panneau)->setText(texte); }},
        this);
    statusBar()->setFixedHeight(std::max(page::Pixels(240), statusBar()->sizeHint().height()));

    construitMenuListe();
    relieControles();
}

QWidget* FenetrePrincipale::construitBarreBas()
{
    auto* barre = new QWidget;
    barre->setFixedHeight(std::max(page::Pixels(390), 30));
    auto* h = new QHBoxLayout(barre);
    h->setContentsMargins(4, 0, 0, 0);
    h->setSpacing(0);
    legendePersonne_ = new EtiquetteEcourtee;
    legendePersonne_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont gras = legendePersonne_->font();
    gras.setBold(true);
    legendePersonne_->setFont(gras);
    QPalette rouge = legendePersonne_->palette();
    rouge.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    legendePersonne_->setPalette(rouge);
    h->addWidget(legendePersonne_, 1);

    auto bouton = [&](dessin::CleIcone icone, const QString& bulle)
    {
        auto* b = new QToolButton;
        b->setIcon(dessin::Icone(icone));
        b->setToolTip(bulle);
        b->setAutoRaise(true);
        return b;
    };
    boutonCaracteristiques_ =
        bouton(dessin::CleIcone::Caracteristiques,
               QStringLiteral("Caractéristiques détaillées des éléments affichés sur le thème"));
    boutonCommentaires_ =
        bouton(dessin::CleIcone::Commentaires, QStringLiteral("Affiche les commentaires de la personne"));
    boutonPleinePage_ = bouton(dessin::CleIcone::PleinePage, QStringLiteral("Pleine Page"));
    h->addWidget(boutonCaracteristiques_);
    h->addSpacing(2);
    h->addWidget(boutonCommentaires_);
    h->addSpacing(2);
    h->addWidget(boutonPleinePage_);
    h->addSpacing(2);

    auto* zoom = new QVBoxLayout;
    zoom->setSpacing(0);
    legendeZoom_ = new QLabel(QStringLiteral("Zoom"));
    curseurZoom_ = new QSlider(Qt::Horizontal);
    // Les bornes de la vue : la légende ne montre jamais un zoom que la page ne peut pas prendre.
    curseurZoom_->setRange(static_cast<int>(page::VuePage::kZoomMin),
                           static_cast<int>(page::VuePage::kZoomMax));
    curseurZoom_->setTickInterval(50);
    curseurZoom_->setTickPosition(QSlider::NoTicks);
    curseurZoom_->setSingleStep(5);
    curseurZoom_->setPageStep(100);
    curseurZoom_->setFixedWidth(160);
    curseurZoom_->setToolTip(QStringLiteral("Pour changer la valeur du zoom du thème"));
    zoom->addWidget(legendeZoom_);
    zoom->addWidget(curseurZoom_);
    h->addLayout(zoom);

    onglets_ = new QTabBar;
    onglets_->addTab(QStringLiteral("Caractéristiques"));
    onglets_->addTab(QStringLiteral("Liste"));
    onglets_->setShape(QTabBar::RoundedSouth);
    h->addWidget(onglets_);
    return barre;
}

void FenetrePrincipale::relieControles()
{
    PanneauCaracteristiques& p = *panneauCaracteristiques_;
    p.imageSigne->installEventFilter(this);
    p.imageCompagnon->installEventFilter(this);
    connect(p.flecheBas, &QToolButton::clicked, this, [this] { personneSuivante(); });
    connect(p.flecheHaut, &QToolButton::clicked, this, [this] { personnePrecedente(); });
    for (QLineEdit* boite : p.Identif)
    {
        boite->installEventFilter(this);
        boite->setMaxLength(personnes::kLongueurMaxNom);
        // Ce que la boîte refuse (frappe ou collage au-delà du champ) est dit près d'elle.
        connect(boite, &QLineEdit::inputRejected, this,
                [boite]
                {
                    QToolTip::showText(boite->mapToGlobal(QPoint(0, boite->height())),
                                       QStringLiteral("Le nom et le prénom ont au plus %1 signes\u00A0: "
                                                      "la suite du texte n’a pas été prise.")
                                           .arg(personnes::kLongueurMaxNom),
                                       boite);
                });
        connect(boite, &QLineEdit::editingFinished, this,
                [this]
                {
                    ecritChampsLies();
                    InitCarac();
                });
    }
    connect(p.choixSexe[0], &QRadioButton::clicked, this, [this] { changeSexe(); });
    connect(p.choixSexe[1], &QRadioButton::clicked, this, [this] { changeSexe(); });
    connect(p.caseCorrige, &QCheckBox::clicked, this, [this] { PersonneDateClick(); });
    // Une date tapée est corrigée et enregistrée dès qu'on quitte la zone, avant tout
    // changement de personne.
    connect(p.DateNaissance, &ZoneDate::validee, this, [this] { PersonneDateClick(); });
    connect(p.DateNaissance, &ZoneDate::illisible, this, [this](const QString& t) { dateIllisible(t); });
    connect(p.choixPaysNaissance, &QComboBox::activated, this, [this] { changePaysNaissance(); });
    connect(p.choixZone, &QComboBox::activated, this, [this] { changeZone(0); });
    connect(p.boutonChercheVille, &QPushButton::clicked, this, [this] { chercheVilleNaissance(); });
    // Une ville tapée (Tab, Entrée) vaut une ville choisie dans la fenêtre des villes.
    connect(p.Ville, &QLineEdit::editingFinished, this, [this] { villeTapee(); });

    PanneauDateEtude& e = *panneauEtude_;
    connect(e.dateEtude, &ZoneDate::dateTapee, this, [this] { Cal322_Click(); });
    connect(e.dateEtude, &ZoneDate::jourChoisi, this, [this] { Cal322_Click(); });
    connect(e.dateEtude, &ZoneDate::illisible, this, [this](const QString& t) { dateIllisible(t); });
    connect(e.heureEtude, &QTimeEdit::timeChanged, this, [this] { Cal322_Click(); });
    connect(e.boutonMaintenant, &QPushButton::clicked, this, [this] { Maintenant(); });
    connect(e.boutonFermer, &QPushButton::clicked, panneauEtude_, &QWidget::hide);
    connect(e.choixPaysEtude, &QComboBox::activated, this, [this] { changePaysEtude(); });
    connect(e.choixVilleEtude, &QComboBox::currentTextChanged, this, [this] { changeVilleEtude(); });
    connect(e.choixZone, &QComboBox::activated, this, [this] { changeZone(1); });
    connect(p.heureNaissance, &QTimeEdit::timeChanged, this,
            [this]
            {
                heureInconnue_ = false;
                PersonneDateClick();
            });

    // La personne choisie à la souris ou au clavier est montrée.
    connect(listePersonnes_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { cliqueListe(i.row()); });
    connect(listePersonnes_, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& i) { doubleCliqueListe(i.row()); });
    connect(listePersonnes_, &QTreeView::customContextMenuRequested, this,
            [this](const QPoint& point)
            { menuListe_->popup(listePersonnes_->viewport()->mapToGlobal(point)); });
    connect(choixListe_, &QComboBox::activated, this, [this](int index) { choisitListe(index); });

    connect(boutonPleinePage_, &QToolButton::clicked, this, [this] { pleinePage(); });
    connect(boutonCommentaires_, &QToolButton::clicked, this, [this] { afficheCommentaires(); });
    connect(boutonCaracteristiques_, &QToolButton::clicked, this,
            [this]
            {
                if (!fenetreCaracteristiques_)
                {
                    fenetreCaracteristiques_ = new inspecteur::FenetreCaracteristiques(
                        contexte_.reglages, [this] { SauveConfig(); }, [this] { return enTeteTheme_; }, this);
                    if (!fenetreCaracteristiques_->placeRetenue())
                        plateforme::PlaceFenetre(*fenetreCaracteristiques_, *vuePage_);
                }
                fenetreCaracteristiques_->show();
                fenetreCaracteristiques_->raise();
            });
    // Glissée, la glissière ne change que la légende jusqu'au relâchement ; au clavier, à la molette
    // ou d'un clic sur son rail, la page suit aussitôt : la légende dit toujours le zoom de la page.
    connect(curseurZoom_, &QSlider::valueChanged, this,
            [this]
            {
                if (curseurZoom_->isSliderDown())
                    RedimFenetre();
                else
                    cliqueZoom();
            });
    connect(curseurZoom_, &QSlider::sliderReleased, this, [this] { cliqueZoom(); });
    connect(vuePage_, &page::VuePage::zoomChange, this,
            [this](double zoom) { curseurZoom_->setValue(qRound(zoom)); });
    connect(onglets_, &QTabBar::tabBarClicked, this, [this](int index) { choisitOnglet(index + 1); });
}

bool FenetrePrincipale::demarre()
{
    setWindowTitle(QStringLiteral("Kelan - Astrologie chinoise traditionnelle - Version %1.%2.%3")
                       .arg(KELAN_VERSION_MAJEURE)
                       .arg(KELAN_VERSION_MINEURE)
                       .arg(KELAN_VERSION_REVISION));
    contexte_.environnement.SeparateurDate = separateurDateLocal();

    auto repertoire = personnes::TrouveRepertoireAppli(
        parametres_.dossierCourant, parametres_.dossierUtilisateur, parametres_.donneesInstallees);
    if (!repertoire)
    {
        dialogues_->message(repertoire.erreur().message, plateforme::Boutons::Ok,
                            QStringLiteral("ATTENTION"));
        return false;
    }
    auto verrou = personnes::VerrouDossier::prends(*repertoire);
    if (!verrou)
    {
        dialogues_->message(verrou.erreur().message, plateforme::Boutons::Ok, QStringLiteral("ATTENTION"));
        return false;
    }
    verrou_ = std::move(verrou).valeur();
    contexte_.environnement.RepertoireAppli = *repertoire;
    echange::NettoieEchangesInterrompus(parametres_.dossierUtilisateur);

    Options& o = contexte_.options;
    o.HeuresDarinko = false;
    contexte_.cases.HeuresDarinko = false;
    o.MeridienRefHeures = -7;
    o.MeridienRefMinutes = -45;
    o.DecalageHeureCalendrier = 1;
    curseurZoom_->setValue(qRound(vuePage_->Zoom()));
    RedimFenetre();
    contexte_.periodes.HeureChinEtude = 1;
    contexte_.periodes.NumDecennie = 1;
    o.FuseauChine = -8;

    // Sans réglage, le calendrier et l'heure d'étude sont ceux du moment.
    const ValeurDate maintenant = ValeurDate::maintenant();
    contexte_.panneauEtude.DateCalendrier = maintenant.dateSeule();
    contexte_.panneauEtude.Heure = ValeurDate(maintenant.heureSeule());

    // Les places et tailles de fenêtres retenues se bornent aux écrans de ce poste.
    personnes::Ecrans ecrans;
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        ecrans.bureau = ecran->availableVirtualGeometry();
    // Les twips d'un pixel sont ceux dans lesquels les fenêtres écrivent leur place (page::Pixels).
    ecrans.twipsParPixel = page::kTwipsParPixel;
    personnes::ChargeConfig(contexte_, *magasin_, *dialogues_, reactionsCases(), ecrans);
    montreCases();
    // Le calendrier et l'heure d'étude mémorisés ; la date corrigée attend la première
    // activation, qui ouvre le pays d'étude.
    {
        const PanneauEtude& etude = contexte_.panneauEtude;
        panneauEtude_->dateEtude->setDate(etude.DateCalendrier);
        const QSignalBlocker bloque(panneauEtude_->heureEtude);
        const ValeurDate::Parties h = etude.Heure.parties();
        panneauEtude_->heureEtude->setTime(QTime(h.heure, h.minute));
    }
    demarree_ = true;
    return true;
}

bool FenetrePrincipale::premiereActivation()
{
    if (activee_ || !demarree_)
        return activee_;
    // Marquée dès le début : les événements que laisse passer la suite ne la relancent pas.
    activee_ = true;
    plateforme::SablierPortee sablier(*dialogues_);
    // Sans base des personnes utilisable, le programme le dit et se ferme.
    auto arret = [this](const Erreur& erreur)
    {
        qCWarning(journal::principal, "Ouverture des bases : %s", qPrintable(erreur.detail));
        dialogues_->message(erreur.message, plateforme::Boutons::Ok, QStringLiteral("ATTENTION"));
        QTimer::singleShot(0, this, &QWidget::close);
        return false;
    };
    const auto acces = personnes::compact_bdd(contexte_.environnement.RepertoireAppli, *dialogues_);
    if (!acces)
        return arret(acces.erreur());
    lectureSeule_ = *acces == personnes::AccesPersonnes::LectureSeule;
    if (auto ouvert = personnes::Open_Bdd(donnees_, contexte_.environnement.RepertoireAppli, *acces); !ouvert)
        return arret(ouvert.erreur());
    // Une liste des pays qui ne se met pas à jour sert telle qu'elle est.
    if (auto fait = personnes::SynchroniseListePays(donnees_.ListePays, donnees_.listePays,
                                                    contexte_.environnement.RepertoireAppli);
        !fait)
        qCWarning(journal::principal, "Liste des pays : %s", qPrintable(fait.erreur().detail));
    remplitListesPays();
    ouvrePaysEtude();
    litReferencesAuBesoin();
    if (Resultat<TableArbres> arbres = calendrier::ChargeArbres(donnees_.Arbre))
    {
        contexte_.arbres = arbres.valeur();
        // La colonne « Année » de la liste prend le plus long des soixante noms d'années : aucun
        // ne s'y écourte (« CHÈVRE Ất »).
        const QFontMetrics mesure = listePersonnes_->fontMetrics();
        const int marges = 2 * listePersonnes_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 4;
        int largeur = listePersonnes_->header()->sectionSize(1);
        for (const FicheArbre& a : contexte_.arbres.lignes)
            largeur = std::max(largeur, mesure.horizontalAdvance(a.tire.anneeChinoise) + marges);
        listePersonnes_->header()->resizeSection(1, largeur);
    }
    else
        signaleEchec(QStringLiteral("La table des soixante couples ne peut pas être lue."), arbres.erreur());
    theme::InitVarPalais(contexte_.palais, contexte_.options.HeuresDarinko);
    theme::InitGrillePalais(contexte_.theme, 1);
    construitListesPersonnes();
    construitGroupes();
    if (lectureSeule_)
        interditEcritures();
    InitCarac();
    contexte_.personne.NomCourant = champTexte(donnees_.PERSONNE, "Nom");
    contexte_.personne.PrenomCourant = champTexte(donnees_.PERSONNE, "Prenom");
    curseurZoom_->setValue(qRound(vuePage_->Zoom()));
    return true;
}

void FenetrePrincipale::SauveConfig()
{
    personnes::SauveConfig(contexte_, *magasin_);
}

void FenetrePrincipale::interditEcritures()
{
    PanneauCaracteristiques& c = *panneauCaracteristiques_;
    for (QLineEdit* boite : {c.Identif[0], c.Identif[1], c.Ville})
        boite->setReadOnly(true);
    for (QWidget* controle : std::initializer_list<QWidget*>{
             c.choixSexe[0], c.choixSexe[1], c.DateNaissance, c.heureNaissance, c.choixPaysNaissance,
             c.boutonChercheVille, c.caseCorrige, c.choixZone})
        controle->setEnabled(false);
    for (const char* cle : {"Ajoute", "Supprime"})
        if (QToolButton* b = boutonOutils(QString::fromLatin1(cle)))
            b->setEnabled(false);
    for (QAction* action : menuListe_->actions())
        if (action->text() == QLatin1String("Ajoute une personne") || action == SuppPersonne_)
            action->setEnabled(false);
    if (fenetreCommentaires_)
        fenetreCommentaires_->interditEcriture();
    setWindowTitle(windowTitle() + QStringLiteral(" - lecture seule"));
}

plateforme::TailleRetenue FenetrePrincipale::tailleRetenue(const QString& cle)
{
    return {&contexte_.reglages.TaillesFenetres, cle, [this] { SauveConfig(); }};
}

void FenetrePrincipale::signaleEchec(const QString& quoi, const Erreur& erreur)
{
    qCWarning(journal::principal, "%s %s", qPrintable(quoi), qPrintable(erreur.detail));
    dialogues_->message(quoi + QLatin1Char('\r') + erreur.message, plateforme::Boutons::Ok,
                        QStringLiteral("ATTENTION"));
}

void FenetrePrincipale::montre(const calendrier::Avertissement& avertissement)
{
    dialogues_->message(avertissement.message, plateforme::Boutons::Ok, avertissement.titre);
}

void FenetrePrincipale::suitCorrections(const calendrier::SuitesCorrections& corrections)
{
    for (const calendrier::Avertissement& avertissement : corrections.avertissements)
        montre(avertissement);
    if (corrections.reglagesChanges)
        SauveConfig();
}

void FenetrePrincipale::litReferencesAuBesoin()
{
    // Ni la liste ni la fiche montrées au démarrage ne s'en servent : elles se lisent au premier
    // thème, à la première étude ou au premier rapport. La lecture peut venir d'un dessin ou d'un
    // calcul en cours : un échec laisse des tables vides et se dit une fois l'action finie.
    auto signaleApres = [this](const QString& quoi, const Erreur& erreur)
    { QTimer::singleShot(0, this, [this, quoi, erreur] { signaleEchec(quoi, erreur); }); };
    contexte_.astres.litAuBesoin(
        [this, signaleApres](TablesAstres& astres)
        {
            if (auto lu = theme::ChargeReferenceAstres(donnees_.reference, astres.reference()); !lu)
                signaleApres(QStringLiteral("Les astres ne peuvent pas être lus."), lu.erreur());
            theme::ConstruitTablesAstres(astres, contexte_.cases.Affichage[CasesAffichage::Influence]);
        });
    referenceComposition_.litAuBesoin(
        [this, signaleApres](composition::ReferenceComposition& reference)
        {
            if (auto textes = composition::ChargeReferenceComposition(donnees_.reference))
                reference = std::move(textes.valeur());
            else
                signaleApres(QStringLiteral("Les textes des rapports ne peuvent pas être lus."),
                             textes.erreur());
        });
}

void FenetrePrincipale::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!activee_)
        QTimer::singleShot(0, this, [this] { premiereActivation(); });
}

void FenetrePrincipale::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    RedimFenetre();
}

bool FenetrePrincipale::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == iconeSupport_ && e->type() == QEvent::MouseButtonRelease)
        changeSupport();
    if (panneauCaracteristiques_ &&
        (objet == panneauCaracteristiques_->imageSigne ||
         objet == panneauCaracteristiques_->imageCompagnon) &&
        e->type() == QEvent::MouseButtonRelease)
        cliqueSigne(objet == panneauCaracteristiques_->imageCompagnon);
    if ((objet == titreDateEtude_ || objet == dateEtudeCorrigee_) && e->type() == QEvent::MouseButtonRelease)
        afficheDateEtude();
    // Le nom ou le prénom qui prend le focus est tout choisi : aussitôt, pour que la touche qui suit
    // le remplace ; après le clic qui l'a pris, qui y pose le curseur. La fenêtre qui revient au
    // premier plan (après un message, une autre fenêtre) ou un menu qui se ferme le rendent tel
    // qu'il était, sans choisir un texte en cours de frappe.
    if (e->type() == QEvent::FocusIn &&
        (objet == panneauCaracteristiques_->Identif[0] || objet == panneauCaracteristiques_->Identif[1]))
    {
        auto* boite = static_cast<QLineEdit*>(objet);
        switch (static_cast<QFocusEvent*>(e)->reason())
        {
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break;
        case Qt::MouseFocusReason:
            QTimer::singleShot(0, boite, [boite] { boite->selectAll(); });
            break;
        default:
            boite->selectAll();
        }
    }
    return QMainWindow::eventFilter(objet, e);
}

void FenetrePrincipale::closeEvent(QCloseEvent* e)
{
    if (rapport_)
    {
        // Un rapport en cours s'arrête d'abord ; la fermeture est refaite à la fin de l'écriture.
        if (rapportEnCours_)
            fermetureDemandee_ = true;
        rapport_->close();
        if (rapportEnCours_)
        {
            e->ignore();
            return;
        }
    }
    if (fenetreEnTravail())
    {
        e->ignore();
        return;
    }
    if (contexte_.modes.ThemeEnCours)
    {
        // Le thème en cours s'arrête au plus tôt ; la fenêtre se ferme ensuite.
        fermetureDemandee_ = true;
        contexte_.modes.FinProgramme = true;
        e->ignore();
        return;
    }
    arrete();
    e->accept();
}

void FenetrePrincipale::arrete()
{
    if (arretee_)
        return;
    arretee_ = true;
    fermeFenetres();
    ecritChampsLies();
    // La largeur tirée du panneau de la liste est retrouvée au prochain démarrage.
    if (largeurListeChangee_)
        SauveConfig();
    contexte_.modes.FinProgramme = true;
    personnes::close_Bdd(donnees_);
    verrou_.reset();
}

} // namespace principal
