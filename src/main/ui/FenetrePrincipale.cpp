#include "main/ui/FenetrePrincipale.h"

#include "calendar/DecalageLieu.h"
#include "calendar/TableArbres.h"
#include "chart/AfficheTheme.h"
#include "chart/GrillePalais.h"
#include "chart/astres/ChargementAstres.h"
#include "chart/astres/DessinAstres.h"
#include "chart/palais/VarPalais.h"
#include "exchange/ui/CommandesEchangeFenetre.h"
#include "inspector/ui/FenetreCaracteristiques.h"
#include "main/BasesDonnees.h"
#include "main/Configuration.h"
#include "main/DateEtude.h"
#include "main/Personne.h"
#include "main/PremiereActivation.h"
#include "main/Villes.h"
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetreVilles.h"
#include "main/ui/Images.h"
#include "main/ui/ModeleListePersonnes.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/PanneauDateEtude.h"
#include "medical/ui/FenetreDocuments.h"
#include "platform/dialogs/ui/DialoguesQt.h"
#include "platform/page/ui/Impression.h"
#include "platform/page/ui/VuePage.h"
#include "reports/ui/FenetreRapport.h"
#include "shared/Texte.h"
#include "studies/ui/FenetreAstres.h"
#include "studies/ui/FenetrePalais.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QSlider>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTimeEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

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

namespace
{

// Largeur des panneaux de droite : 2715 twips à 15 twips le point.
constexpr int kLargeurPanneaux = 2715 / 15;

// Le séparateur de date de la langue de l'utilisateur : le premier signe de son format court
// qui n'est pas une lettre.
QString separateurDateLocal()
{
    for (QChar c : QLocale().dateFormat(QLocale::ShortFormat))
        if (!c.isLetter())
            return QString(c);
    return QStringLiteral("/");
}

QString champTexte(const plateforme::Recordset& r, const char* champ)
{
    return texte::NettoieTexte(r.Fields(QString::fromLatin1(champ)));
}

// L'heure d'un sélecteur d'heure (fraction du jour) ; les secondes ne comptent pas.
ValeurDate heureDe(const QTimeEdit* selecteur)
{
    const QTime heure = selecteur->time();
    return ValeurDate::depuis(1899, 12, 30, heure.hour(), heure.minute());
}

// Une liste de zones montrée depuis son modèle, sans que son gestionnaire ne s'en mêle.
void montreZones(QComboBox* liste, const ListeZones& zones)
{
    const QSignalBlocker bloque(liste);
    liste->clear();
    liste->addItems(zones.elements);
    liste->setCurrentIndex(zones.selection);
    liste->setVisible(zones.visible);
}

// Les contrôles du panneau ne réagissent pas pendant qu'on le remplit : la personne qu'on
// quitte ne reçoit rien de la suivante, et inversement.
class SilencePanneau
{
public:
    explicit SilencePanneau(PanneauCaracteristiques& p)
    {
        for (QObject* o : std::initializer_list<QObject*>{
                 p.Identif[0], p.Identif[1], p.choixSexe[0], p.choixSexe[1], p.heureNaissance,
                 p.choixPaysNaissance, p.Ville, p.caseCorrige, p.choixZone})
            bloqueurs_.emplace_back(o);
    }

private:
    std::vector<QSignalBlocker> bloqueurs_;
};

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
    // ce moment ne doit plus rien appeler ici.
    for (QLineEdit* boite : panneauCaracteristiques_->Identif)
    {
        boite->disconnect(this);
        boite->removeEventFilter(this);
    }
}

void FenetrePrincipale::construitFenetre()
{
    // En haut : la barre d'outils principale, puis la bande des options d'affichage.
    barreOutils_ = addToolBar(QStringLiteral("Outils"));
    barreOutils_->setObjectName(QStringLiteral("Toolbar1"));
    barreOutils_->setMovable(false);
    barreOutils_->setMinimumHeight(570 / 15);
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
    bandeOptions_->setMinimumHeight(330 / 15);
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
    auto* milieu = new QHBoxLayout;
    milieu->setSpacing(0);
    page_.setOrientation(page::ControlePage::kPaysage);
    page_.Refresh();
    vuePage_ = new page::VuePage(page_);
    milieu->addWidget(vuePage_, 1);
    panneauCaracteristiques_ = new PanneauCaracteristiques;
    panneauCaracteristiques_->setFixedWidth(kLargeurPanneaux);
    panneauCaracteristiques_->layout()->addWidget(construitBarreLaterale());
    milieu->addWidget(panneauCaracteristiques_);
    panneauListe_ = construitPanneauListe();
    panneauListe_->setFixedWidth(kLargeurPanneaux);
    panneauListe_->hide();
    milieu->addWidget(panneauListe_);
    colonne->addLayout(milieu, 1);
    colonne->addWidget(construitBarreBas());
    setCentralWidget(centre);

    // Le panneau d'étude se pose en haut à gauche de la page du thème.
    panneauEtude_ = new PanneauDateEtude(centre);
    panneauEtude_->move(2, 2);
    fenetreVilles_ = new FenetreVilles(donnees_.Data1, *dialogues_, this);
    fenetreCommentaires_ = new FenetreCommentaires(
        *dialogues_,
        [this]
        {
            plateforme::Recordset& config = donnees_.CONFIGURATION;
            if (config.estOuvert() && (config.estBOF() || config.estEOF()))
                config.MoveFirst();
            return config.Fields(QStringLiteral("CommentaireType")).toString();
        },
        this);

    statut_ = new QLabel;
    statusBar()->addWidget(statut_, 1);
    statut2_ = new QLabel;
    statusBar()->addWidget(statut2_, 1);
    statut3_ = new QLabel;
    statusBar()->addWidget(statut3_, 2);
    // L'inspecteur décrit la page du thème tant que la fenêtre des caractéristiques est montrée.
    new inspecteur::InspecteurPage(
        *vuePage_, page_,
        {contexte_, referenceComposition_, etatComposition_, donnees_.ASTRES, donnees_.HEXAGRAMMES},
        {[this] { return fenetreCaracteristiques_.data(); },
         [this](int panneau, const QString& texte) { panneauStatut(panneau)->setText(texte); }},
        this);
    statusBar()->setFixedHeight(std::max(240 / 15, statusBar()->sizeHint().height()));

    construitMenuListe();
    relieControles();
}

QWidget* FenetrePrincipale::construitBarreBas()
{
    auto* barre = new QWidget;
    barre->setFixedHeight(std::max(390 / 15, 30));
    auto* h = new QHBoxLayout(barre);
    h->setContentsMargins(4, 0, 0, 0);
    h->setSpacing(0);
    legendePersonne_ = new QLabel;
    QFont gras = legendePersonne_->font();
    gras.setBold(true);
    legendePersonne_->setFont(gras);
    QPalette rouge = legendePersonne_->palette();
    rouge.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    legendePersonne_->setPalette(rouge);
    h->addWidget(legendePersonne_, 1);

    auto bouton = [&](QStyle::StandardPixmap image, const QString& bulle)
    {
        auto* b = new QToolButton;
        b->setIcon(style()->standardIcon(image));
        b->setToolTip(bulle);
        b->setAutoRaise(true);
        return b;
    };
    boutonCaracteristiques_ =
        bouton(QStyle::SP_FileDialogDetailedView,
               QStringLiteral("Caractéristiques détaillées des des éléments affichés sur le thème"));
    boutonCommentaires_ =
        bouton(QStyle::SP_FileDialogContentsView, QStringLiteral("Affiche les commentaires de la personne"));
    boutonPleinePage_ = bouton(QStyle::SP_TitleBarMaxButton, QStringLiteral("Pleine Page"));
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
    curseurZoom_->setRange(0, 500);
    curseurZoom_->setTickInterval(50);
    curseurZoom_->setTickPosition(QSlider::NoTicks);
    curseurZoom_->setSingleStep(5);
    curseurZoom_->setPageStep(100);
    curseurZoom_->setFixedWidth(160);
    curseurZoom_->setToolTip(QStringLiteral("Pour changer la valeur du zoom du thème"));
    curseurZoom_->installEventFilter(this);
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

QWidget* FenetrePrincipale::construitPanneauListe()
{
    auto* panneau = new QWidget;
    panneau->setAutoFillBackground(true);
    QPalette gris = panneau->palette();
    gris.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    panneau->setPalette(gris);
    auto* v = new QVBoxLayout(panneau);
    v->setContentsMargins(2, 2, 2, 2);
    v->addWidget(construitSupportEchange());
    choixListe_ = new QComboBox;
    v->addWidget(choixListe_);
    listePersonnes_ = new QTreeView;
    modeleListe_ = new ModeleListePersonnes(this);
    listePersonnes_->setModel(modeleListe_);
    listePersonnes_->setRootIsDecorated(false);
    listePersonnes_->setUniformRowHeights(true);
    listePersonnes_->setAllColumnsShowFocus(true);
    listePersonnes_->setSelectionMode(QAbstractItemView::SingleSelection);
    listePersonnes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listePersonnes_->setContextMenuPolicy(Qt::CustomContextMenu);
    listePersonnes_->header()->setStretchLastSection(false);
    listePersonnes_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    listePersonnes_->header()->resizeSection(1, 70);
    v->addWidget(listePersonnes_, 1);
    return panneau;
}

void FenetrePrincipale::construitMenuListe()
{
    menuListe_ = new QMenu(this);
    auto entree = [this](const QString& texte, auto action)
    { return menuListe_->addAction(texte, this, action); };
    entree(QStringLiteral("Affiche les caractéristiques"), [this] { afficheCaracteristiques(); });
    entree(QStringLiteral("Affiche le thème Astral"),
           [this]
           {
               afficheCaracteristiques();
               plateforme::SablierPortee sablier(*dialogues_);
               contexte_.modes.DecennieFixee = false;
               contexte_.modes.AnalyseStructurelle = false;
               afficheTheme();
           });
    menuListe_->addSeparator();
    entree(QStringLiteral("Interprétation du Thème Astral"),
           [this]
           {
               afficheCaracteristiques();
               ouvreInterpretation();
           });
    menuListe_->addSeparator();
    entree(QStringLiteral("Ajoute une personne"),
           [this]
           {
               afficheCaracteristiques();
               AjouteUnePersonne();
           });
    SuppPersonne_ = entree(QStringLiteral("Supprime la personne"), [this] { SupprimeThemePersonne(); });
    auto* commandes = findChild<echange::ui::CommandesEchangeFenetre*>();
    ExpPersonne_ =
        entree(QStringLiteral("Exporte la personne"), [commandes] { commandes->exportePersonne(); });
    menuListe_->addSeparator();
    entree(QStringLiteral("Importe les données d'une disquette"), [commandes] { commandes->importe(); });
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
        connect(boite, &QLineEdit::editingFinished, this,
                [this]
                {
                    ecritChampsLies();
                    InitCarac();
                });
    }
    connect(p.choixSexe[0], &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(p.choixSexe[1], &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(p.caseCorrige, &QCheckBox::clicked, this, [this] { PersonneDateClick(); });
    // Une date tapée est corrigée et enregistrée dès qu'on quitte la zone, avant tout
    // changement de personne.
    connect(p.DateNaissance, &ZoneDate::validee, this, [this] { PersonneDateClick(); });
    connect(p.DateNaissance, &ZoneDate::illisible, this, [this](const QString& t) { dateIllisible(t); });
    connect(p.choixPaysNaissance, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(p.choixZone, &QComboBox::activated, this, [this] { Combo3_Click(0); });
    connect(p.boutonChercheVille, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(fenetreVilles_, &FenetreVilles::villeValidee, this, [this] { villeNaissanceValidee(); });
    connect(fenetreVilles_, &FenetreVilles::villesModifiees, this, [this] { villesModifiees(); });

    PanneauDateEtude& e = *panneauEtude_;
    connect(e.dateEtude, &ZoneDate::dateTapee, this, [this] { Cal322_Click(); });
    connect(e.dateEtude, &ZoneDate::jourChoisi, this, [this] { Cal322_Click(); });
    connect(e.dateEtude, &ZoneDate::illisible, this, [this](const QString& t) { dateIllisible(t); });
    connect(e.heureEtude, &QTimeEdit::timeChanged, this, [this] { Cal322_Click(); });
    connect(e.boutonMaintenant, &QPushButton::clicked, this, [this] { Maintenant(); });
    connect(e.boutonFermer, &QPushButton::clicked, panneauEtude_, &QWidget::hide);
    connect(e.choixPaysEtude, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(e.choixVilleEtude, &QComboBox::currentTextChanged, this, [this] { DBCombo2_Change(); });
    connect(e.choixZone, &QComboBox::activated, this, [this] { Combo3_Click(1); });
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
                    fenetreCaracteristiques_ = new inspecteur::FenetreCaracteristiques(
                        contexte_.reglages, [this] { SauveConfig(); }, this);
                fenetreCaracteristiques_->show();
                fenetreCaracteristiques_->raise();
            });
    connect(fenetreCommentaires_, &FenetreCommentaires::fermee, this, [this] { SauvComment(); });
    connect(
        &fenetreCommentaires_->pageApercu(), &page::ControlePage::impressionDemandee, this,
        [this]
        { page::ImprimeAvecDialogue(fenetreCommentaires_->pageApercu().document(), fenetreCommentaires_); });
    connect(curseurZoom_, &QSlider::valueChanged, this, [this] { RedimFenetre(); });
    connect(vuePage_, &page::VuePage::zoomChange, this,
            [this](double zoom) { curseurZoom_->setValue(qRound(zoom)); });
    connect(onglets_, &QTabBar::tabBarClicked, this, [this](int index) { choisitOnglet(index + 1); });
}

bool FenetrePrincipale::demarre()
{
    setWindowTitle(QStringLiteral("Kelan - Divevirezi Chinoise Traditionnelle - Version %1.%2.%3")
                       .arg(KELAN_VERSION_MAJEURE)
                       .arg(KELAN_VERSION_MINEURE)
                       .arg(KELAN_VERSION_REVISION));
    contexte_.SeparateurDate = separateurDateLocal();
    contexte_.modes.CalendrierMensuel = true;

    auto repertoire = principal::TrouveRepertoireAppli(
        parametres_.dossierCourant, parametres_.dossierUtilisateur, parametres_.donneesInstallees);
    if (!repertoire)
    {
        dialogues_->message(repertoire.erreur().message, plateforme::Boutons::Ok,
                            QStringLiteral("ATTENTION"));
        return false;
    }
    auto verrou = principal::VerrouDossier::prends(*repertoire);
    if (!verrou)
    {
        dialogues_->message(verrou.erreur().message, plateforme::Boutons::Ok, QStringLiteral("ATTENTION"));
        return false;
    }
    verrou_ = std::move(verrou).valeur();
    contexte_.RepertoireAppli = *repertoire;

    Options& o = contexte_.options;
    o.HeuresDarinko = false;
    contexte_.cases.Check3 = false;
    o.MeridienRefHeures = -7;
    o.MeridienRefMinutes = -45;
    o.DecalageHeureCalendrier = 1;
    curseurZoom_->setValue(qRound(vuePage_->Zoom()));
    RedimFenetre();
    contexte_.HeureChinEtude = 1;
    contexte_.FacteurEchelle = 1.0;
    contexte_.NumDecennie = 1;
    o.FuseauChine = -8;

    // Sans réglage, le calendrier et l'heure d'étude sont ceux du moment.
    const ValeurDate maintenant = ValeurDate::maintenant();
    contexte_.panneauEtude.DateCalendrier = maintenant.dateSeule();
    contexte_.panneauEtude.Heure = ValeurDate(maintenant.heureSeule());

    principal::ChargeConfig(contexte_, *magasin_, *dialogues_, reactionsCases());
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
        qWarning("Ouverture des bases : %s", qPrintable(erreur.detail));
        dialogues_->message(erreur.message, plateforme::Boutons::Ok, QStringLiteral("ATTENTION"));
        QTimer::singleShot(0, this, &QWidget::close);
        return false;
    };
    const auto acces = principal::compact_bdd(contexte_.RepertoireAppli, *dialogues_);
    if (!acces)
        return arret(acces.erreur());
    lectureSeule_ = *acces == principal::AccesPersonnes::LectureSeule;
    if (auto ouvert = principal::Open_Bdd(donnees_, contexte_.RepertoireAppli, *acces); !ouvert)
        return arret(ouvert.erreur());
    // Une liste des pays qui ne se met pas à jour sert telle qu'elle est.
    if (auto fait = principal::SynchroniseListePays(donnees_.ListePays, donnees_.listePays,
                                                    contexte_.RepertoireAppli);
        !fait)
        qWarning("Liste des pays : %s", qPrintable(fait.erreur().detail));
    remplitListesPays();
    ouvrePaysEtude();
    if (auto lu = theme::ChargeReferenceAstres(donnees_.reference, contexte_.astres.reference); !lu)
        signaleEchec(QStringLiteral("Les astres ne peuvent pas être lus."), lu.erreur());
    theme::ConstruitTablesAstres(contexte_.astres, contexte_.cases.Check2[CasesAffichage::Influence]);
    if (auto textes = composition::ChargeReferenceComposition(donnees_.reference))
        referenceComposition_ = std::move(textes.valeur());
    else
        signaleEchec(QStringLiteral("Les textes des rapports ne peuvent pas être lus."), textes.erreur());
    if (Resultat<TableArbres> arbres = calendrier::ChargeArbres(donnees_.Arbre))
        contexte_.arbres = arbres.valeur();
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

void FenetrePrincipale::remplitListesPays()
{
    QComboBox* naissance = panneauCaracteristiques_->choixPaysNaissance;
    QComboBox* etude = panneauEtude_->choixPaysEtude;
    const QSignalBlocker b1(naissance);
    const QSignalBlocker b2(etude);
    naissance->clear();
    etude->clear();
    for (const principal::PaysListe& pays : principal::PaysDeLaListe(donnees_.ListePays))
    {
        naissance->addItem(pays.nom, pays.numero);
        etude->addItem(pays.nom, pays.numero);
    }
    // Les deux listes sont dans l'ordre alphabétique.
    naissance->model()->sort(0);
    etude->model()->sort(0);
}

QComboBox* FenetrePrincipale::choixPaysEtude() const
{
    return panneauEtude_->choixPaysEtude;
}

void FenetrePrincipale::ouvrePaysEtude()
{
    QComboBox* paysEtude = panneauEtude_->choixPaysEtude;
    const QString pays =
        contexte_.reglages.PaysEtude.isEmpty() ? QStringLiteral("France") : contexte_.reglages.PaysEtude;
    int index = paysEtude->findText(pays);
    // Un pays d'étude qui n'est plus dans la liste : la France, ou à défaut le premier pays.
    if (index < 0)
        index = std::max(0, paysEtude->findText(QStringLiteral("France")));
    if (index >= paysEtude->count())
        return;
    {
        const QSignalBlocker bloque(paysEtude);
        paysEtude->setCurrentIndex(index);
    }
    NumPaysEtudeChoisi = paysEtude->currentData().toInt();
    chargePaysEtude(paysEtude->currentText());
    // La ville mémorisée, puis la date d'étude corrigée.
    {
        const QSignalBlocker bloque(panneauEtude_->choixVilleEtude);
        panneauEtude_->choixVilleEtude->setEditText(contexte_.reglages.VilleEtude);
    }
    DBCombo2_Change();
}

void FenetrePrincipale::chargePaysEtude(const QString& pays)
{
    periodesEtude_.clear();
    if (auto ouvert = principal::Open_Bdd_Pays_Etude(donnees_, contexte_.RepertoireAppli, pays); !ouvert)
        qWarning("Pays d'étude : %s", qPrintable(ouvert.erreur().detail));
    else if (auto periodes = calendrier::LisPeriodes(donnees_.CORRDATE2); !periodes)
        qWarning("Heures légales de %s : %s", qPrintable(pays), qPrintable(periodes.erreur().detail));
    else
        periodesEtude_ = std::move(periodes).valeur();
    remplitVillesEtude();
}

void FenetrePrincipale::remplitVillesEtude()
{
    // Les villes du pays d'étude dans l'ordre de leur table ; le texte tapé reste.
    QComboBox* villes = panneauEtude_->choixVilleEtude;
    const QSignalBlocker bloque(villes);
    const QString texte = villes->currentText();
    villes->clear();
    plateforme::Recordset& Data2 = donnees_.Data2;
    if (Data2.estOuvert())
    {
        const plateforme::Recordset::Signet courante = Data2.Bookmark();
        QStringList noms;
        for (Data2.MoveFirst(); !Data2.estEOF(); Data2.MoveNext())
            noms << Data2.Fields(QStringLiteral("Ville")).toString();
        villes->addItems(noms);
        if (courante < 0 || !Data2.allerAuSignet(courante))
            Data2.MoveFirst();
    }
    villes->setEditText(texte);
}

void FenetrePrincipale::Combo2_Click()
{
    QComboBox* paysEtude = panneauEtude_->choixPaysEtude;
    const int numero = paysEtude->currentData().toInt();
    if (paysEtude->currentIndex() < 0 || numero == NumPaysEtudeChoisi)
        return;
    NumPaysEtudeChoisi = numero;
    chargePaysEtude(paysEtude->currentText());
    {
        const QSignalBlocker bloque(panneauEtude_->choixVilleEtude);
        panneauEtude_->choixVilleEtude->setEditText(QStringLiteral("Aucune"));
    }
    DBCombo2_Change();
}

void FenetrePrincipale::DBCombo2_Change()
{
    villeEtudeTrouvee_ = principal::ChoisitVilleEtude(contexte_, donnees_.Data2,
                                                      panneauEtude_->choixVilleEtude->currentText());
    panneauEtude_->decalageVilleEtude->setText(contexte_.panneauEtude.Label11);
    Cal322_Click();
}

void FenetrePrincipale::Cal322_Click()
{
    lisPanneauEtude();
    calendrier::ServicesFenetre services{*dialogues_, [this] { SauveConfig(); }};
    // Sans ville d'étude trouvée, aucune zone ni décalage ne vient d'une ville.
    const calendrier::VilleCourante ville =
        villeEtudeTrouvee_ ? calendrier::LisVilleCourante(donnees_.Data2) : calendrier::VilleCourante{};
    principal::CorrigeDateEtude(contexte_, periodesEtude_, ville, services);
    montrePanneauEtude();
}

void FenetrePrincipale::Maintenant()
{
    const ValeurDate maintenant = ValeurDate::maintenant();
    const ValeurDate::Parties p = maintenant.parties();
    {
        const QSignalBlocker bloque(panneauEtude_->heureEtude);
        panneauEtude_->heureEtude->setTime(QTime(p.heure, p.minute, p.seconde));
    }
    panneauEtude_->dateEtude->setDate(maintenant);
    Cal322_Click();
}

void FenetrePrincipale::afficheDateEtude()
{
    panneauEtude_->adjustSize();
    panneauEtude_->show();
    panneauEtude_->raise();
}

void FenetrePrincipale::lisPanneauEtude()
{
    const PanneauDateEtude& e = *panneauEtude_;
    PanneauEtude& etude = contexte_.panneauEtude;
    etude.DateCalendrier = e.dateEtude->date();
    etude.TexteDate = e.dateEtude->texteRetenu();
    etude.Heure = heureDe(e.heureEtude);
    etude.TextePays = e.choixPaysEtude->currentText();
    etude.TexteVille = e.choixVilleEtude->currentText();
    etude.Label11 = e.decalageVilleEtude->text();
    etude.zones.selection = e.choixZone->currentIndex();
}

void FenetrePrincipale::montrePanneauEtude()
{
    PanneauDateEtude& e = *panneauEtude_;
    const PanneauEtude& etude = contexte_.panneauEtude;
    e.dateEtude->ecrisDepuisCalendrier();
    e.decalageVilleEtude->setText(etude.Label11);
    dateEtudeCorrigee_->setText(etude.Label7);
    montreZones(e.choixZone, etude.zones);
    if (e.isVisible())
        e.adjustSize();
}

void FenetrePrincipale::Combo3_Click(int index)
{
    if (contexte_.lieux.RemplissageZones)
        return;
    if (index == 1)
    {
        contexte_.reglages.ZoneDateEtude = panneauEtude_->choixZone->currentText().left(1);
        SauveConfig();
        Cal322_Click();
        return;
    }
    if (!panneauSurLigneCourante())
        return;
    if (auto fait = principal::EcritChamps(
            donnees_.PERSONNE,
            {{QStringLiteral("ZONELIBRE"), panneauCaracteristiques_->choixZone->currentText().left(1)}});
        !fait)
    {
        signaleEchec(QStringLiteral("La zone de naissance n'a pas été enregistrée."), fait.erreur());
        return;
    }
    montreDecalageNaissance();
    PersonneDateClick();
}

void FenetrePrincipale::Combo1_Click()
{
    if (choisitPaysNaissance())
        PersonneDateClick();
}

bool FenetrePrincipale::choisitPaysNaissance()
{
    QComboBox* pays = panneauCaracteristiques_->choixPaysNaissance;
    const int numero = pays->currentData().toInt();
    if (pays->currentIndex() < 0 || numero == NumPaysNaissanceChoisi)
        return false;
    NumPaysNaissanceChoisi = numero;
    ouvrePaysNaissance(numero, pays->currentText());
    // La ville et son décalage restent ceux d'avant jusqu'au choix d'une ville de ce pays.
    if (!panneauSurLigneCourante())
        return true;
    if (auto fait = principal::EcritChamps(donnees_.PERSONNE, {{QStringLiteral("UNITEDECENIE"), numero}});
        !fait)
        signaleEchec(QStringLiteral("Le pays de naissance n'a pas été enregistré."), fait.erreur());
    return true;
}

void FenetrePrincipale::Command8_Click()
{
    fenetreVilles_->montre(panneauCaracteristiques_->Ville->text());
}

void FenetrePrincipale::villeNaissanceValidee()
{
    if (!panneauSurLigneCourante())
        return;
    const plateforme::Recordset& villes = donnees_.Data1;
    if (auto fait = principal::ValideVille(contexte_, villes, donnees_.PERSONNE); !fait)
    {
        signaleEchec(QStringLiteral("La ville de naissance n'a pas été enregistrée."), fait.erreur());
        return;
    }
    panneauCaracteristiques_->decalageLieu->setText(
        texte::FormatDecimal2(villes.Fields(QStringLiteral("decalage")).toDouble()));
    {
        const QSignalBlocker bloque(panneauCaracteristiques_->Ville);
        panneauCaracteristiques_->Ville->setText(villes.Fields(QStringLiteral("Ville")).toString());
    }
    PersonneDateClick();
}

void FenetrePrincipale::villesModifiees()
{
    // Les villes d'étude montrent le changement quand les deux lieux sont du même pays.
    if (donnees_.Data2.estOuvert())
        if (auto relu = donnees_.Data2.Requery(); !relu)
            qWarning("Villes d'étude : %s", qPrintable(relu.erreur().detail));
    remplitVillesEtude();
}

void FenetrePrincipale::dateIllisible(const QString& message)
{
    dialogues_->message(message, plateforme::Boutons::Ok, QStringLiteral("Avertissement"));
}

void FenetrePrincipale::construitListesPersonnes()
{
    const QSignalBlocker bloque(choixListe_);
    choixListe_->clear();
    int choisie = 0;
    for (const principal::ListePersonnes& liste : principal::ListesDeLaBase(donnees_.personnes))
    {
        // Le nom enregistré se compare tel quel, casse comprise.
        if (liste.texte == contexte_.reglages.NomListe)
            choisie = choixListe_->count();
        choixListe_->addItem(principal::images::IconeListe(liste.celebres), liste.texte, liste.table);
    }
    if (choixListe_->count() == 0)
        return;
    choixListe_->setCurrentIndex(choisie);
    const QString table = choixListe_->itemData(choisie).toString();
    if (auto ouvert = principal::OuvreListe(donnees_.PERSONNE, donnees_.personnes, table); !ouvert)
        signaleEchec(QStringLiteral("La liste « %1 » ne peut pas être ouverte.").arg(table), ouvert.erreur());
}

void FenetrePrincipale::construitGroupes()
{
    const QSignalBlocker bloque(choixGroupe_);
    choixGroupe_->clear();
    const QIcon icone = principal::images::IconeGroupe();
    choixGroupe_->addItem(icone, QStringLiteral("Aucun"));
    for (const principal::ElementGroupe& g :
         principal::ChargeGroupes(donnees_.GROUPES, donnees_.TYPEDISPO, contexte_.groupes))
        choixGroupe_->addItem(icone, g.texte, g.signet);
    choixGroupe_->setCurrentIndex(0);
}

void FenetrePrincipale::SauveConfig()
{
    principal::SauveConfig(contexte_, *magasin_);
}

void FenetrePrincipale::MajCarac(const QString& NomSel)
{
    plateforme::Recordset& p = donnees_.PERSONNE;
    PanneauCaracteristiques& c = *panneauCaracteristiques_;
    const bool surUneLigne = p.estOuvert() && !p.estBOF() && !p.estEOF();
    bool paysConnu = false;
    {
        const SilencePanneau silence(c);
        listeAffichee_ = p.table();
        personneAffichee_ = surUneLigne ? p.Bookmark() : -1;
        // Les cases liées : nom, prénom (et ville plus bas).
        c.Identif[0]->setText(p.Fields(QStringLiteral("Nom")).toString());
        c.Identif[1]->setText(p.Fields(QStringLiteral("Prenom")).toString());
        if (!surUneLigne)
        {
            c.Ville->clear();
            fenetreCommentaires_->AffComment(QVariant());
            return;
        }
        fenetreCommentaires_->AffComment(p.Fields(QStringLiteral("Commentaires")));

        if (const auto entete = principal::EnTetePersonne(NomSel, p))
            legendePersonne_->setText(*entete);
        if (const QString destin = champTexte(p, "Destin"); !destin.isEmpty())
            statut_->setText(QStringLiteral("Destin : ") + destin);

        c.choixSexe[principal::EstHomme(p.Fields(QStringLiteral("sexe"))) ? 0 : 1]->setChecked(true);

        // L'heure puis la date ; une valeur absente n'est pas remplacée par celle de la personne
        // d'avant.
        const auto heure = principal::HeureChamp(p.Fields(QStringLiteral("heure")));
        heureInconnue_ = !heure;
        c.heureNaissance->setTime(heure ? QTime(heure->heure(), heure->minute()) : QTime(0, 0));
        // La date et le calendrier de naissance.
        if (const auto date = principal::DateChamp(p.Fields(QStringLiteral("Date"))))
            c.DateNaissance->setDate(*date);
        else
            c.DateNaissance->vide();

        c.caseCorrige->setChecked(principal::EstCorrigee(p.Fields(QStringLiteral("CORRIGE"))));

        paysConnu = paysNaissanceChoisi();
        afficheVilleNaissance();
        montreDecalageNaissance();

        // Les images du signe et du compagnon de route, quand le thème a été dressé.
        auto montreSigne = [&](QLabel* image, const char* champ, const char* bulle, const char* etiquette)
        {
            const int n = principal::EntierChamp(p.Fields(QString::fromLatin1(champ))).value_or(0);
            image->setVisible(n > 0);
            image->setProperty("cle", n > 0 ? QStringLiteral("S") + QString::number(n) : QString());
            if (n <= 0)
                return;
            image->setPixmap(principal::images::Signe(n, QSize(72, 56)));
            image->setToolTip(champTexte(p, bulle));
            image->setProperty("tag", p.Fields(QString::fromLatin1(etiquette)).toString());
        };
        montreSigne(c.imageSigne, "SECTEURPERSO", "ANNEECHIN", "NUMMOISCHIN");
        montreSigne(c.imageCompagnon, "HEURECHIN", "Remarque", "NUMJOURCHIN");
    }
    // Les réactions du panneau, une fois, avec les valeurs de la personne montrée ; l'heure
    // corrigée est refaite par l'appelant.
    Option1_Click();
    if (paysConnu)
        choisitPaysNaissance();
}

void FenetrePrincipale::montreDecalageNaissance()
{
    const plateforme::Recordset& p = donnees_.PERSONNE;
    const QVariant decalage = p.Fields(QStringLiteral("DECALAGE"));
    if (!decalage.isNull() && !decalage.toString().trimmed().isEmpty())
    {
        panneauCaracteristiques_->decalageLieu->setText(texte::FormatDecimal2(decalage.toDouble()));
        calendrier::CalculeDecalageNaissance(contexte_, p);
    }
    else
        panneauCaracteristiques_->decalageLieu->setText(QStringLiteral("0.00"));
}

bool FenetrePrincipale::paysNaissanceChoisi()
{
    plateforme::Recordset& listePays = donnees_.ListePays;
    const int numero =
        principal::EntierChamp(donnees_.PERSONNE.Fields(QStringLiteral("UNITEDECENIE"))).value_or(0);
    const bool trouve = numero != 0 ? listePays.FindFirst(QStringLiteral("NumPays"), qlonglong(numero))
                                    : listePays.FindFirst(QStringLiteral("Pays"), QStringLiteral("France"));
    if (!trouve)
        return false;
    const QString pays = champTexte(listePays, "Pays");
    panneauCaracteristiques_->choixPaysNaissance->setCurrentIndex(
        panneauCaracteristiques_->choixPaysNaissance->findText(pays));
    ouvrePaysNaissance(listePays.Fields(QStringLiteral("NumPays")).toInt(), pays);
    return true;
}

void FenetrePrincipale::ouvrePaysNaissance(int numero, const QString& pays)
{
    if (numero == NumPaysOuvert)
        return;
    NumPaysOuvert = numero;
    periodesNaissance_.clear();
    if (auto ouvert = principal::Open_Bdd_Pays(donnees_, contexte_.RepertoireAppli, pays); !ouvert)
        qWarning("Pays de naissance : %s", qPrintable(ouvert.erreur().detail));
    else if (auto periodes = calendrier::LisPeriodes(donnees_.CORRDATE); !periodes)
        qWarning("Heures légales de %s : %s", qPrintable(pays), qPrintable(periodes.erreur().detail));
    else
        periodesNaissance_ = std::move(periodes).valeur();
}

void FenetrePrincipale::afficheVilleNaissance()
{
    plateforme::Recordset& p = donnees_.PERSONNE;
    QLineEdit* boite = panneauCaracteristiques_->Ville;
    const QVariant ville = p.Fields(QStringLiteral("Ville"));
    if (!ville.isNull())
    {
        boite->setText(ville.toString());
        return;
    }
    const auto noville = principal::EntierChamp(p.Fields(QStringLiteral("Noville")));
    if (noville && *noville == 0)
    {
        boite->clear();
        return;
    }
    // Sans nom ni numéro trouvé, la première ville du pays.
    plateforme::Recordset& villes = donnees_.Data1;
    if (!villes.estOuvert() || villes.RecordCount() == 0)
        return;
    if (!noville || !villes.FindFirst(QStringLiteral("numville"), qlonglong(*noville)))
        villes.MoveFirst();
    boite->setText(villes.Fields(QStringLiteral("Ville")).toString());
    if (auto fait = principal::EcritChamps(
            p, {{QStringLiteral("DECALAGE"), villes.Fields(QStringLiteral("decalage"))}});
        !fait)
        qWarning("Décalage de la ville : %s", qPrintable(fait.erreur().detail));
    calendrier::CalculeDecalageNaissance(contexte_, p);
}

void FenetrePrincipale::Option1_Click()
{
    PanneauCaracteristiques& c = *panneauCaracteristiques_;
    const bool femme = c.choixSexe[1]->isChecked();
    c.imageSexe->setPixmap(principal::images::Sexe(!femme));
    // Les périodes d'étude lisent le sexe dans le panneau de naissance.
    contexte_.panneauNaissance.Homme = !femme;
    if (femme == FemmeCourante || !panneauSurLigneCourante())
        return;
    FemmeCourante = femme;
    if (auto fait = principal::EcritChamps(
            donnees_.PERSONNE, {{QStringLiteral("sexe"), femme ? QStringLiteral("F") : QStringLiteral("M")}});
        !fait)
        signaleEchec(QStringLiteral("Le sexe de la personne n'a pas été enregistré."), fait.erreur());
}

bool FenetrePrincipale::panneauSurLigneCourante() const
{
    const plateforme::Recordset& p = donnees_.PERSONNE;
    return personneAffichee_ >= 0 && p.estOuvert() && !p.estBOF() && !p.estEOF() &&
           p.table() == listeAffichee_ && p.Bookmark() == personneAffichee_;
}

void FenetrePrincipale::ecritChampsLies()
{
    if (lectureSeule_ || !panneauSurLigneCourante())
        return;
    SauvComment();
    const PanneauCaracteristiques& c = *panneauCaracteristiques_;
    auto fait = principal::EcritChamps(donnees_.PERSONNE, {{QStringLiteral("Nom"), c.Identif[0]->text()},
                                                           {QStringLiteral("Prenom"), c.Identif[1]->text()},
                                                           {QStringLiteral("Ville"), c.Ville->text()}});
    if (!fait)
        signaleEchec(QStringLiteral("La personne n'a pas été enregistrée."), fait.erreur());
}

void FenetrePrincipale::PersonneDateClick()
{
    // Une heure inconnue n'est pas celle qu'affiche le panneau : rien n'est corrigé ni écrit.
    if (lectureSeule_ || heureInconnue_ || !panneauSurLigneCourante())
        return;
    lisPanneauNaissance();
    const QString& date = contexte_.panneauNaissance.TexteDate;
    const bool dateLisible = date == kZoneDateVide || ValeurDate::lisJJMMAAAA(date);
    calendrier::ServicesFenetre services{*dialogues_, [this] { SauveConfig(); }};
    const auto fait =
        calendrier::CorrigeDate(contexte_, panneauCaracteristiques_->caseCorrige->isChecked() ? 1 : 0,
                                periodesNaissance_, villeNaissance(), donnees_.PERSONNE, services);
    montrePanneauNaissance();
    // Une date qui n'existe pas a déjà eu son message ; un échec d'écriture n'en a pas encore.
    if (!fait && dateLisible)
        signaleEchec(QStringLiteral("La date de naissance n'a pas été enregistrée."), fait.erreur());
}

calendrier::VilleCourante FenetrePrincipale::villeNaissance()
{
    const plateforme::Recordset& p = donnees_.PERSONNE;
    if (principal::PlaceSurVilleNaissance(donnees_.Data1, p.Fields(QStringLiteral("Noville")),
                                          panneauCaracteristiques_->Ville->text()))
        return calendrier::LisVilleCourante(donnees_.Data1);
    // Sans ville de la table, la zone vient de la fiche (celle que l'utilisateur a choisie), et
    // la longitude du décalage de la fiche.
    calendrier::VilleCourante sansVille;
    sansVille.decalage = calendrier::DecalageFiche(p.Fields(QStringLiteral("DECALAGE"))).value_or(0.0);
    return sansVille;
}

void FenetrePrincipale::lisPanneauNaissance()
{
    const PanneauCaracteristiques& c = *panneauCaracteristiques_;
    PanneauNaissance& n = contexte_.panneauNaissance;
    // La date retenue, non les chiffres encore en cours de frappe.
    n.TexteDate = c.dateVide() ? kZoneDateVide : c.DateNaissance->texteRetenu();
    n.Heure = heureDe(c.heureNaissance);
    n.Corrige = c.caseCorrige->isChecked();
    n.Homme = c.choixSexe[0]->isChecked();
    n.Label1 = c.decalageLieu->text();
    n.zones.selection = c.choixZone->currentIndex();
}

void FenetrePrincipale::montrePanneauNaissance()
{
    PanneauCaracteristiques& c = *panneauCaracteristiques_;
    const PanneauNaissance& n = contexte_.panneauNaissance;
    c.decalageLieu->setText(n.Label1);
    c.dateCorrigee->setText(n.Label3);
    c.correctionSaison->setText(n.Label4);
    c.cadreZones->setEnabled(n.Frame1Actif);
    montreZones(c.choixZone, n.zones);
}

void FenetrePrincipale::majListView()
{
    ecritChampsLies();
    // La liste suit le jeu des personnes : les lignes que la vue montre se relisent.
    modeleListe_->suit(donnees_.PERSONNE);
}

void FenetrePrincipale::InitCarac()
{
    majListView();
    plateforme::Recordset& p = donnees_.PERSONNE;
    const bool surUneLigne = p.estOuvert() && !p.estBOF() && !p.estEOF();
    // La personne se retrouve par son numéro : un homonyme ne la remplace jamais.
    const int ligne = surUneLigne ? modeleListe_->ligneDe(p.Bookmark()) : -1;
    if (ligne >= 0)
    {
        selectionneLigne(ligne);
        MajCarac(modeleListe_->element(ligne).nom);
    }
    else
        MajCarac(QString());
    PersonneDateClick();
}

void FenetrePrincipale::selectionneLigne(int ligne)
{
    // La personne est déjà courante : le choix de son élément n'est pas un clic.
    const QSignalBlocker bloque(listePersonnes_->selectionModel());
    const QModelIndex index = modeleListe_->index(ligne, 0);
    listePersonnes_->setCurrentIndex(index);
    listePersonnes_->scrollTo(index);
    listePersonnes_->viewport()->update();
}

void FenetrePrincipale::majLegendesMenu(const QString& nom)
{
    ExpPersonne_->setText(QStringLiteral("Exporte sur disquette le thème de : ") + nom);
    SuppPersonne_->setText(QStringLiteral("Supprime de la liste le thème de : ") + nom);
}

void FenetrePrincipale::quittePersonne()
{
    contexte_.modes.DecennieFixee = false;
    contexte_.personne.AvertiHeureSolaire = false;
    ecritChampsLies();
}

void FenetrePrincipale::choisitListe(int index)
{
    if (index < 0 || index >= choixListe_->count())
        return;
    ecritChampsLies();
    const QString table = choixListe_->itemData(index).toString();
    if (auto ouvert = principal::OuvreListe(donnees_.PERSONNE, donnees_.personnes, table); !ouvert)
    {
        signaleEchec(QStringLiteral("La liste « %1 » ne peut pas être ouverte.").arg(table), ouvert.erreur());
        // La liste ouverte reste la précédente, et la liste des listes le montre.
        const QSignalBlocker bloque(choixListe_);
        choixListe_->setCurrentIndex(choixListe_->findData(donnees_.PERSONNE.table()));
        return;
    }
    contexte_.reglages.NomListe = choixListe_->itemText(index);
    SauveConfig();
    InitCarac();
}

void FenetrePrincipale::cliqueListe(int ligne)
{
    if (ligne < 0 || ligne >= modeleListe_->rowCount())
        return;
    const principal::ElementListe element = modeleListe_->element(ligne);
    plateforme::Recordset& p = donnees_.PERSONNE;
    if (p.RecordCount() > 0)
    {
        quittePersonne();
        const bool trouvee = principal::AllerALaPersonne(p, element.id);
        contexte_.personne.NomCourant = champTexte(p, "Nom");
        contexte_.personne.PrenomCourant = champTexte(p, "Prenom");
        if (!trouvee)
            return;
        contexte_.personne.ModeSelectionPalais = 0;
        contexte_.personne.NumPalaisSelectionne = 0;
    }
    majLegendesMenu(element.nom);
    MajCarac(element.nom);
    PersonneDateClick();
}

void FenetrePrincipale::doubleCliqueListe(int ligne)
{
    // Le premier clic du double clic a déjà rendu la personne courante.
    if (ligne < 0 || ligne >= modeleListe_->rowCount())
        return;
    afficheCaracteristiques();
    contexte_.modes.DecennieFixee = false;
    contexte_.modes.AnalyseStructurelle = false;
    afficheTheme();
}

void FenetrePrincipale::afficheTheme()
{
    // Pendant le thème, les événements qu'il laisse passer ne peuvent ni changer de personne ni
    // modifier ses données : la fenêtre ne prend plus de clic ni de touche jusqu'à la fin. Une
    // fermeture demandée entre-temps attend la fin du thème.
    setEnabled(false);
    dresseTheme();
    setEnabled(true);
    if (fermetureDemandee_)
        close();
}

void FenetrePrincipale::dresseTheme()
{
    theme::InitGrillePalais(contexte_.theme, 1);
    theme::DessinAstres trace(page_, contexte_);
    theme::ServicesTheme services{*dialogues_, [this] { SauveConfig(); },
                                  [this](ValeurDate jour)
                                  {
                                      panneauEtude_->dateEtude->setDate(jour);
                                      Cal322_Click();
                                  },
                                  [this] { montreDecennie(); }};
    const Resultat<theme::AffichageTheme> affichage =
        theme::AfficheTheme(contexte_, donnees_, page_, services, trace);
    if (!affichage)
    {
        signaleEchec(QStringLiteral("Le thème n'a pas pu être dressé."), affichage.erreur());
        return;
    }
    const theme::AffichageTheme& a = affichage.valeur();
    if (!a.dessine)
        return;
    // Le thème a pu choisir le palais du Destin : la grille de la fenêtre des palais le montre.
    if (fenetrePalais_)
        fenetrePalais_->suitTheme();

    // Le signe de l'année et le compagnon de route (signe de l'heure), l'en-tête et la barre d'état.
    PanneauCaracteristiques& c = *panneauCaracteristiques_;
    auto montreSigne = [](QLabel* image, int signe, const QString& bulle, const QString& etiquette)
    {
        image->setVisible(signe > 0);
        image->setProperty("cle", signe > 0 ? QStringLiteral("S") + QString::number(signe) : QString());
        image->setPixmap(principal::images::Signe(signe, QSize(72, 56)));
        image->setToolTip(bulle);
        image->setProperty("tag", etiquette);
    };
    montreSigne(c.imageSigne, a.annee.SECTEURPERSO, a.annee.infoBulle, a.annee.etiquette);
    montreSigne(c.imageCompagnon, contexte_.theme.HeureChinNaissance, a.infoBulleHeure, a.etiquetteHeure);
    if (const auto entete =
            principal::EnTetePersonne(principal::NomAffiche(donnees_.PERSONNE), donnees_.PERSONNE))
        legendePersonne_->setText(*entete);
    statut_->setText(a.barreEtat);
}

void FenetrePrincipale::personneSuivante()
{
    vaAuVoisin(+1);
}

void FenetrePrincipale::personnePrecedente()
{
    vaAuVoisin(-1);
}

void FenetrePrincipale::vaAuVoisin(int sens)
{
    plateforme::Recordset& p = donnees_.PERSONNE;
    auto horsListe = [&p, sens] { return sens > 0 ? p.estEOF() : p.estBOF(); };
    if (!p.estOuvert() || p.RecordCount() == 0 || horsListe())
        return;
    quittePersonne();
    sens > 0 ? p.MoveNext() : p.MovePrevious();
    // Au-delà du bout de la liste, on y revient sans remplir le panneau à nouveau.
    if (horsListe())
    {
        sens > 0 ? p.MoveLast() : p.MoveFirst();
        return;
    }
    InitCarac();
}

void FenetrePrincipale::AjouteUnePersonne()
{
    plateforme::Recordset& p = donnees_.PERSONNE;
    if (!p.estOuvert())
        return;
    {
        plateforme::SablierPortee sablier(*dialogues_);
        QLineEdit* prenom = panneauCaracteristiques_->Identif[1];
        prenom->setFocus();
        prenom->selectAll();
        ecritChampsLies();
        auto ajoutee = principal::AjoutePersonne(p, donnees_.personnes);
        if (!ajoutee)
        {
            signaleEchec(QStringLiteral("La personne n'a pas été ajoutée."), ajoutee.erreur());
            return;
        }
        InitCarac();
    }
    dialogues_->message(
        QStringLiteral("Une personne à été ajoutée dans la liste.\r"
                       "Changez le nom et le prénom, puis saisissez ses date, heure et lieu de "
                       "naissance.\r"
                       "Si le lieu est hors de france, décochez la case 'Corrige' et saisissez "
                       "l'heure solaire !"),
        plateforme::Boutons::Ok, QStringLiteral("Avertissement !"));
}

void FenetrePrincipale::SupprimeThemePersonne()
{
    plateforme::Recordset& p = donnees_.PERSONNE;
    if (!p.estOuvert())
        return;
    const QString abandon = QStringLiteral("La supression est abandonnée !");
    if (p.RecordCount() <= 1)
    {
        dialogues_->message(
            QStringLiteral("Vous ne pouvez pas supprimer la dernière personne de la base !\r") + abandon,
            plateforme::Boutons::Ok);
        return;
    }
    const QString question = QStringLiteral("Voulez-vous supprimer %1 %2 de la base de données ?")
                                 .arg(champTexte(p, "Prenom"), champTexte(p, "Nom"));
    if (dialogues_->message(question, plateforme::Boutons::OuiNon) != plateforme::Reponse::Oui ||
        dialogues_->message(QStringLiteral("Etes-vous sûr !"), plateforme::Boutons::OuiNon) !=
            plateforme::Reponse::Oui)
    {
        dialogues_->message(abandon, plateforme::Boutons::Ok);
        return;
    }
    contexte_.modes.DecennieFixee = false;
    contexte_.personne.AvertiHeureSolaire = false;
    ecritChampsLies();
    if (auto fait = principal::SupprimePersonne(p, donnees_.personnes); !fait)
    {
        signaleEchec(QStringLiteral("La personne n'a pas été supprimée."), fait.erreur());
        return;
    }
    InitCarac();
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
    fenetreCommentaires_->interditEcriture();
    setWindowTitle(windowTitle() + QStringLiteral(" - lecture seule"));
}

void FenetrePrincipale::signaleEchec(const QString& quoi, const Erreur& erreur)
{
    qWarning("%s %s", qPrintable(quoi), qPrintable(erreur.detail));
    dialogues_->message(quoi + QLatin1Char('\r') + erreur.message, plateforme::Boutons::Ok,
                        QStringLiteral("ATTENTION"));
}

void FenetrePrincipale::RedimFenetre()
{
    // Les bandes et les panneaux se placent par les dispositions de la fenêtre ; reste la
    // légende du zoom.
    if (width() - panneauCaracteristiques_->width() <= 0)
        return;
    legendeZoom_->setText(QStringLiteral("Zoom %1 %").arg(curseurZoom_->value()));
}

void FenetrePrincipale::cliqueZoom()
{
    vuePage_->setZoom(curseurZoom_->value());
    RedimFenetre();
}

void FenetrePrincipale::pleinePage()
{
    vuePage_->setZoomMode(page::VuePage::kPageEntiere);
    curseurZoom_->setValue(qRound(vuePage_->Zoom()));
}

void FenetrePrincipale::choisitOnglet(int onglet)
{
    const QSignalBlocker bloque(onglets_);
    onglets_->setCurrentIndex(onglet - 1);
    panneauCaracteristiques_->setVisible(onglet == 1);
    panneauListe_->setVisible(onglet != 1);
}

void FenetrePrincipale::afficheCaracteristiques()
{
    choisitOnglet(1);
    dialogues_->laissePasserEvenements();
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
    // Le zoom de la page suit un clic sur la glissière ; les flèches du clavier ne changent que
    // la légende.
    if (objet == curseurZoom_ && e->type() == QEvent::MouseButtonRelease)
        cliqueZoom();
    if (objet == iconeSupport_ && e->type() == QEvent::MouseButtonRelease)
        Image21_Click();
    if (panneauCaracteristiques_ &&
        (objet == panneauCaracteristiques_->imageSigne ||
         objet == panneauCaracteristiques_->imageCompagnon) &&
        e->type() == QEvent::MouseButtonRelease)
        cliqueSigne(objet == panneauCaracteristiques_->imageCompagnon);
    if ((objet == titreDateEtude_ || objet == dateEtudeCorrigee_) && e->type() == QEvent::MouseButtonRelease)
        afficheDateEtude();
    // Le nom ou le prénom qui prend le focus est tout choisi.
    if (e->type() == QEvent::FocusIn &&
        (objet == panneauCaracteristiques_->Identif[0] || objet == panneauCaracteristiques_->Identif[1]))
    {
        auto* boite = static_cast<QLineEdit*>(objet);
        QTimer::singleShot(0, boite, [boite] { boite->selectAll(); });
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

inspecteur::FenetreCaracteristiques* FenetrePrincipale::fenetreCaracteristiques() const
{
    return fenetreCaracteristiques_.data();
}

medical::FenetreDocuments* FenetrePrincipale::fenetreDocuments() const
{
    return fenetreDocuments_.data();
}

void FenetrePrincipale::cliqueSigne(bool compagnon)
{
    contexte_.modes.ImageCompagnon = compagnon;
    const QLabel* image =
        compagnon ? panneauCaracteristiques_->imageCompagnon : panneauCaracteristiques_->imageSigne;
    const auto num = principal::EntierChamp(image->property("tag"));
    if (!num || !donnees_.Arbre.FindFirst(QStringLiteral("num"), *num))
        qWarning("Description du signe : aucun couple %s dans ARBRES",
                 qUtf8Printable(image->property("tag").toString()));
    medical::FenetreDocuments::Montre(fenetreDocuments_, contexte_, donnees_, *dialogues_, this);
}

void FenetrePrincipale::arrete()
{
    if (arretee_)
        return;
    arretee_ = true;
    // La fenêtre des caractéristiques garde sa place en se fermant.
    if (fenetreCaracteristiques_)
        fenetreCaracteristiques_->close();
    // Les fenêtres d'études se ferment avec le programme.
    for (QWidget* etude : {static_cast<QWidget*>(fenetreAstres_), static_cast<QWidget*>(fenetrePalais_)})
        delete etude;
    if (fenetreDocuments_)
        fenetreDocuments_->close();
    ecritChampsLies();
    contexte_.modes.FinProgramme = true;
    principal::close_Bdd(donnees_);
    verrou_.reset();
}
