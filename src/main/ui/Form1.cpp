#include "main/ui/Form1.h"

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
#include "main/ui/Form13.h"
#include "main/ui/Form8.h"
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
        for (QObject* o :
             std::initializer_list<QObject*>{p.Identif[0], p.Identif[1], p.Option1[0], p.Option1[1],
                                             p.DTPicker1, p.Combo1, p.Ville, p.Check1, p.Combo3})
            bloqueurs_.emplace_back(o);
    }

private:
    std::vector<QSignalBlocker> bloqueurs_;
};

} // namespace

Form1::Form1(ParametresDemarrage parametres, plateforme::Dialogues* dialogues, QWidget* parent)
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

Form1::~Form1()
{
    arrete();
    // Les enfants sont détruits après les membres de la fenêtre : la boîte qui perd le focus à
    // ce moment ne doit plus rien appeler ici.
    for (QLineEdit* boite : Picture1_->Identif)
    {
        boite->disconnect(this);
        boite->removeEventFilter(this);
    }
}

void Form1::construitFenetre()
{
    // En haut : la barre d'outils principale, puis la bande des options d'affichage.
    Toolbar1_ = addToolBar(QStringLiteral("Outils"));
    Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1_->setMovable(false);
    Toolbar1_->setMinimumHeight(570 / 15);
    // La date d'étude corrigée, dans la barre d'outils : un clic ouvre son panneau.
    Picture5_ = new QWidget;
    auto* dateEtude = new QVBoxLayout(Picture5_);
    dateEtude->setContentsMargins(6, 0, 6, 0);
    dateEtude->setSpacing(0);
    Label14_ = new QLabel(QStringLiteral("Date étude prévisionnelle"));
    Label7_ = new QLabel;
    Label14_->setStyleSheet(QStringLiteral("color: #804000"));
    Label7_->setStyleSheet(QStringLiteral("color: #2F89C6"));
    for (QLabel* l : {Label14_, Label7_})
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
    Picture4_ = new QWidget;
    Picture4_->setMinimumHeight(330 / 15);
    auto* options = new QHBoxLayout(Picture4_);
    options->setContentsMargins(4, 0, 4, 0);
    ImageCombo1_ = new QComboBox;
    ImageCombo1_->setMinimumWidth(220);
    options->addStretch(1);
    options->addWidget(new QLabel(QStringLiteral("Groupe")));
    options->addWidget(ImageCombo1_);
    bande->addWidget(Picture4_);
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
    Picture1_ = new PanneauCaracteristiques;
    Picture1_->setFixedWidth(kLargeurPanneaux);
    Picture1_->layout()->addWidget(construitBarreLaterale());
    milieu->addWidget(Picture1_);
    Picture2_ = construitPanneauListe();
    Picture2_->setFixedWidth(kLargeurPanneaux);
    Picture2_->hide();
    milieu->addWidget(Picture2_);
    colonne->addLayout(milieu, 1);
    colonne->addWidget(construitBarreBas());
    setCentralWidget(centre);

    // Le panneau d'étude se pose en haut à gauche de la page du thème.
    Picture7_ = new PanneauDateEtude(centre);
    Picture7_->move(2, 2);
    Form13_ = new Form13(donnees_.Data1, *dialogues_, this);
    Form8_ = new Form8(*dialogues_,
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
        {[this] { return Form12_.data(); },
         [this](int panneau, const QString& texte) { panneauStatut(panneau)->setText(texte); }},
        this);
    statusBar()->setFixedHeight(std::max(240 / 15, statusBar()->sizeHint().height()));

    construitMenuListe();
    relieControles();
}

QWidget* Form1::construitBarreBas()
{
    auto* barre = new QWidget;
    barre->setFixedHeight(std::max(390 / 15, 30));
    auto* h = new QHBoxLayout(barre);
    h->setContentsMargins(4, 0, 0, 0);
    h->setSpacing(0);
    Label5_ = new QLabel;
    QFont gras = Label5_->font();
    gras.setBold(true);
    Label5_->setFont(gras);
    QPalette rouge = Label5_->palette();
    rouge.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    Label5_->setPalette(rouge);
    h->addWidget(Label5_, 1);

    auto bouton = [&](QStyle::StandardPixmap image, const QString& bulle)
    {
        auto* b = new QToolButton;
        b->setIcon(style()->standardIcon(image));
        b->setToolTip(bulle);
        b->setAutoRaise(true);
        return b;
    };
    Command7_ = bouton(QStyle::SP_FileDialogDetailedView,
                       QStringLiteral("Caractéristiques détaillées des des éléments affichés sur le thème"));
    Command5_ =
        bouton(QStyle::SP_FileDialogContentsView, QStringLiteral("Affiche les commentaires de la personne"));
    Command2_ = bouton(QStyle::SP_TitleBarMaxButton, QStringLiteral("Pleine Page"));
    h->addWidget(Command7_);
    h->addSpacing(2);
    h->addWidget(Command5_);
    h->addSpacing(2);
    h->addWidget(Command2_);
    h->addSpacing(2);

    auto* zoom = new QVBoxLayout;
    zoom->setSpacing(0);
    Label10_ = new QLabel(QStringLiteral("Zoom"));
    Slider1_ = new QSlider(Qt::Horizontal);
    Slider1_->setRange(0, 500);
    Slider1_->setTickInterval(50);
    Slider1_->setTickPosition(QSlider::NoTicks);
    Slider1_->setSingleStep(5);
    Slider1_->setPageStep(100);
    Slider1_->setFixedWidth(160);
    Slider1_->setToolTip(QStringLiteral("Pour changer la valeur du zoom du thème"));
    Slider1_->installEventFilter(this);
    zoom->addWidget(Label10_);
    zoom->addWidget(Slider1_);
    h->addLayout(zoom);

    TabStrip1_ = new QTabBar;
    TabStrip1_->addTab(QStringLiteral("Caractéristiques"));
    TabStrip1_->addTab(QStringLiteral("Liste"));
    TabStrip1_->setShape(QTabBar::RoundedSouth);
    h->addWidget(TabStrip1_);
    return barre;
}

QWidget* Form1::construitPanneauListe()
{
    auto* panneau = new QWidget;
    panneau->setAutoFillBackground(true);
    QPalette gris = panneau->palette();
    gris.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    panneau->setPalette(gris);
    auto* v = new QVBoxLayout(panneau);
    v->setContentsMargins(2, 2, 2, 2);
    v->addWidget(construitSupportEchange());
    ImageCombo2_ = new QComboBox;
    v->addWidget(ImageCombo2_);
    ListView1_ = new QTreeView;
    modeleListe_ = new ModeleListePersonnes(this);
    ListView1_->setModel(modeleListe_);
    ListView1_->setRootIsDecorated(false);
    ListView1_->setUniformRowHeights(true);
    ListView1_->setAllColumnsShowFocus(true);
    ListView1_->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1_->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView1_->header()->setStretchLastSection(false);
    ListView1_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ListView1_->header()->resizeSection(1, 70);
    v->addWidget(ListView1_, 1);
    return panneau;
}

void Form1::construitMenuListe()
{
    Menu_ = new QMenu(this);
    auto entree = [this](const QString& texte, auto action) { return Menu_->addAction(texte, this, action); };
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
    Menu_->addSeparator();
    entree(QStringLiteral("Interprétation du Thème Astral"),
           [this]
           {
               afficheCaracteristiques();
               ouvreInterpretation();
           });
    Menu_->addSeparator();
    entree(QStringLiteral("Ajoute une personne"),
           [this]
           {
               afficheCaracteristiques();
               AjouteUnePersonne();
           });
    SuppPersonne_ = entree(QStringLiteral("Supprime la personne"), [this] { SupprimeThemePersonne(); });
    auto* commandes = findChild<echange::ui::CommandesEchangeFenetre*>();
    ExpPersonne_ = entree(QStringLiteral("Exporte la personne"), [commandes] { commandes->exportePersonne(); });
    Menu_->addSeparator();
    entree(QStringLiteral("Importe les données d'une disquette"), [commandes] { commandes->importe(); });
}

void Form1::relieControles()
{
    PanneauCaracteristiques& p = *Picture1_;
    p.Image7->installEventFilter(this);
    p.Image8->installEventFilter(this);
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
    connect(p.Option1[0], &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(p.Option1[1], &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(p.Check1, &QCheckBox::clicked, this, [this] { PersonneDateClick(); });
    // Une date tapée est corrigée et enregistrée dès qu'on quitte la zone, avant tout
    // changement de personne.
    connect(p.DateNaissance, &ZoneDate::validee, this, [this] { PersonneDateClick(); });
    connect(p.DateNaissance, &ZoneDate::illisible, this, [this](const QString& t) { dateIllisible(t); });
    connect(p.Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(p.Combo3, &QComboBox::activated, this, [this] { Combo3_Click(0); });
    connect(p.Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Form13_, &Form13::villeValidee, this, [this] { villeNaissanceValidee(); });
    connect(Form13_, &Form13::villesModifiees, this, [this] { villesModifiees(); });

    PanneauDateEtude& e = *Picture7_;
    connect(e.MaskEdBox2, &ZoneDate::dateTapee, this, [this] { Cal322_Click(); });
    connect(e.MaskEdBox2, &ZoneDate::jourChoisi, this, [this] { Cal322_Click(); });
    connect(e.MaskEdBox2, &ZoneDate::illisible, this, [this](const QString& t) { dateIllisible(t); });
    connect(e.DTPicker3, &QTimeEdit::timeChanged, this, [this] { Cal322_Click(); });
    connect(e.Command6, &QPushButton::clicked, this, [this] { Maintenant(); });
    connect(e.Command1, &QPushButton::clicked, Picture7_, &QWidget::hide);
    connect(e.Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(e.DBCombo2, &QComboBox::currentTextChanged, this, [this] { DBCombo2_Change(); });
    connect(e.Combo3, &QComboBox::activated, this, [this] { Combo3_Click(1); });
    connect(p.DTPicker1, &QTimeEdit::timeChanged, this,
            [this]
            {
                heureInconnue_ = false;
                PersonneDateClick();
            });

    // La personne choisie à la souris ou au clavier est montrée.
    connect(ListView1_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { cliqueListe(i.row()); });
    connect(ListView1_, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& i) { doubleCliqueListe(i.row()); });
    connect(ListView1_, &QTreeView::customContextMenuRequested, this,
            [this](const QPoint& point) { Menu_->popup(ListView1_->viewport()->mapToGlobal(point)); });
    connect(ImageCombo2_, &QComboBox::activated, this, [this](int index) { choisitListe(index); });

    connect(Command2_, &QToolButton::clicked, this, [this] { pleinePage(); });
    connect(Command5_, &QToolButton::clicked, this, [this] { afficheCommentaires(); });
    connect(Command7_, &QToolButton::clicked, this,
            [this]
            {
                if (!Form12_)
                    Form12_ = new inspecteur::FenetreCaracteristiques(contexte_.reglages, [this] { SauveConfig(); },
                                                                     this);
                Form12_->show();
                Form12_->raise();
            });
    connect(Form8_, &Form8::fermee, this, [this] { SauvComment(); });
    connect(&Form8_->VSPrinter1(), &page::ControlePage::impressionDemandee, this,
            [this] { page::ImprimeAvecDialogue(Form8_->VSPrinter1().document(), Form8_); });
    connect(Slider1_, &QSlider::valueChanged, this, [this] { RedimFenetre(); });
    connect(vuePage_, &page::VuePage::zoomChange, this,
            [this](double zoom) { Slider1_->setValue(qRound(zoom)); });
    connect(TabStrip1_, &QTabBar::tabBarClicked, this, [this](int index) { choisitOnglet(index + 1); });
}

bool Form1::demarre()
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
    Slider1_->setValue(qRound(vuePage_->Zoom()));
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
        Picture7_->MaskEdBox2->setDate(etude.DateCalendrier);
        const QSignalBlocker bloque(Picture7_->DTPicker3);
        const ValeurDate::Parties h = etude.Heure.parties();
        Picture7_->DTPicker3->setTime(QTime(h.heure, h.minute));
    }
    demarree_ = true;
    return true;
}

bool Form1::premiereActivation()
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
    Slider1_->setValue(qRound(vuePage_->Zoom()));
    return true;
}

void Form1::remplitListesPays()
{
    QComboBox* naissance = Picture1_->Combo1;
    QComboBox* etude = Picture7_->Combo2;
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

QComboBox* Form1::Combo2() const
{
    return Picture7_->Combo2;
}

void Form1::ouvrePaysEtude()
{
    QComboBox* paysEtude = Picture7_->Combo2;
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
        const QSignalBlocker bloque(Picture7_->DBCombo2);
        Picture7_->DBCombo2->setEditText(contexte_.reglages.VilleEtude);
    }
    DBCombo2_Change();
}

void Form1::chargePaysEtude(const QString& pays)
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

void Form1::remplitVillesEtude()
{
    // Les villes du pays d'étude dans l'ordre de leur table ; le texte tapé reste.
    QComboBox* villes = Picture7_->DBCombo2;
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

void Form1::Combo2_Click()
{
    QComboBox* paysEtude = Picture7_->Combo2;
    const int numero = paysEtude->currentData().toInt();
    if (paysEtude->currentIndex() < 0 || numero == NumPaysEtudeChoisi)
        return;
    NumPaysEtudeChoisi = numero;
    chargePaysEtude(paysEtude->currentText());
    {
        const QSignalBlocker bloque(Picture7_->DBCombo2);
        Picture7_->DBCombo2->setEditText(QStringLiteral("Aucune"));
    }
    DBCombo2_Change();
}

void Form1::DBCombo2_Change()
{
    villeEtudeTrouvee_ =
        principal::ChoisitVilleEtude(contexte_, donnees_.Data2, Picture7_->DBCombo2->currentText());
    Picture7_->Label11->setText(contexte_.panneauEtude.Label11);
    Cal322_Click();
}

void Form1::Cal322_Click()
{
    lisPanneauEtude();
    calendrier::ServicesFenetre services{*dialogues_, [this] { SauveConfig(); }};
    // Sans ville d'étude trouvée, aucune zone ni décalage ne vient d'une ville.
    const calendrier::VilleCourante ville =
        villeEtudeTrouvee_ ? calendrier::LisVilleCourante(donnees_.Data2) : calendrier::VilleCourante{};
    principal::CorrigeDateEtude(contexte_, periodesEtude_, ville, services);
    montrePanneauEtude();
}

void Form1::Maintenant()
{
    const ValeurDate maintenant = ValeurDate::maintenant();
    const ValeurDate::Parties p = maintenant.parties();
    {
        const QSignalBlocker bloque(Picture7_->DTPicker3);
        Picture7_->DTPicker3->setTime(QTime(p.heure, p.minute, p.seconde));
    }
    Picture7_->MaskEdBox2->setDate(maintenant);
    Cal322_Click();
}

void Form1::afficheDateEtude()
{
    Picture7_->adjustSize();
    Picture7_->show();
    Picture7_->raise();
}

void Form1::lisPanneauEtude()
{
    const PanneauDateEtude& e = *Picture7_;
    PanneauEtude& etude = contexte_.panneauEtude;
    etude.DateCalendrier = e.MaskEdBox2->date();
    etude.TexteDate = e.MaskEdBox2->texteRetenu();
    etude.Heure = heureDe(e.DTPicker3);
    etude.TextePays = e.Combo2->currentText();
    etude.TexteVille = e.DBCombo2->currentText();
    etude.Label11 = e.Label11->text();
    etude.zones.selection = e.Combo3->currentIndex();
}

void Form1::montrePanneauEtude()
{
    PanneauDateEtude& e = *Picture7_;
    const PanneauEtude& etude = contexte_.panneauEtude;
    e.MaskEdBox2->ecrisDepuisCalendrier();
    e.Label11->setText(etude.Label11);
    Label7_->setText(etude.Label7);
    montreZones(e.Combo3, etude.zones);
    if (e.isVisible())
        e.adjustSize();
}

void Form1::Combo3_Click(int index)
{
    if (contexte_.lieux.RemplissageZones)
        return;
    if (index == 1)
    {
        contexte_.reglages.ZoneDateEtude = Picture7_->Combo3->currentText().left(1);
        SauveConfig();
        Cal322_Click();
        return;
    }
    if (!panneauSurLigneCourante())
        return;
    if (auto fait = principal::EcritChamps(
            donnees_.PERSONNE, {{QStringLiteral("ZONELIBRE"), Picture1_->Combo3->currentText().left(1)}});
        !fait)
    {
        signaleEchec(QStringLiteral("La zone de naissance n'a pas été enregistrée."), fait.erreur());
        return;
    }
    montreDecalageNaissance();
    PersonneDateClick();
}

void Form1::Combo1_Click()
{
    if (choisitPaysNaissance())
        PersonneDateClick();
}

bool Form1::choisitPaysNaissance()
{
    QComboBox* pays = Picture1_->Combo1;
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

void Form1::Command8_Click()
{
    Form13_->montre(Picture1_->Ville->text());
}

void Form1::villeNaissanceValidee()
{
    if (!panneauSurLigneCourante())
        return;
    const plateforme::Recordset& villes = donnees_.Data1;
    if (auto fait = principal::ValideVille(contexte_, villes, donnees_.PERSONNE); !fait)
    {
        signaleEchec(QStringLiteral("La ville de naissance n'a pas été enregistrée."), fait.erreur());
        return;
    }
    Picture1_->Label1->setText(texte::FormatDecimal2(villes.Fields(QStringLiteral("decalage")).toDouble()));
    {
        const QSignalBlocker bloque(Picture1_->Ville);
        Picture1_->Ville->setText(villes.Fields(QStringLiteral("Ville")).toString());
    }
    PersonneDateClick();
}

void Form1::villesModifiees()
{
    // Les villes d'étude montrent le changement quand les deux lieux sont du même pays.
    if (donnees_.Data2.estOuvert())
        if (auto relu = donnees_.Data2.Requery(); !relu)
            qWarning("Villes d'étude : %s", qPrintable(relu.erreur().detail));
    remplitVillesEtude();
}

void Form1::dateIllisible(const QString& message)
{
    dialogues_->message(message, plateforme::Boutons::Ok, QStringLiteral("Avertissement"));
}

void Form1::construitListesPersonnes()
{
    const QSignalBlocker bloque(ImageCombo2_);
    ImageCombo2_->clear();
    int choisie = 0;
    for (const principal::ListePersonnes& liste : principal::ListesDeLaBase(donnees_.personnes))
    {
        // Le nom enregistré se compare tel quel, casse comprise.
        if (liste.texte == contexte_.reglages.NomListe)
            choisie = ImageCombo2_->count();
        ImageCombo2_->addItem(principal::images::IconeListe(liste.celebres), liste.texte, liste.table);
    }
    if (ImageCombo2_->count() == 0)
        return;
    ImageCombo2_->setCurrentIndex(choisie);
    const QString table = ImageCombo2_->itemData(choisie).toString();
    if (auto ouvert = principal::OuvreListe(donnees_.PERSONNE, donnees_.personnes, table); !ouvert)
        signaleEchec(QStringLiteral("La liste « %1 » ne peut pas être ouverte.").arg(table), ouvert.erreur());
}

void Form1::construitGroupes()
{
    const QSignalBlocker bloque(ImageCombo1_);
    ImageCombo1_->clear();
    const QIcon icone = principal::images::IconeGroupe();
    ImageCombo1_->addItem(icone, QStringLiteral("Aucun"));
    for (const principal::ElementGroupe& g :
         principal::ChargeGroupes(donnees_.GROUPES, donnees_.TYPEDISPO, contexte_.groupes))
        ImageCombo1_->addItem(icone, g.texte, g.signet);
    ImageCombo1_->setCurrentIndex(0);
}

void Form1::SauveConfig()
{
    principal::SauveConfig(contexte_, *magasin_);
}

void Form1::MajCarac(const QString& NomSel)
{
    plateforme::Recordset& p = donnees_.PERSONNE;
    PanneauCaracteristiques& c = *Picture1_;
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
            Form8_->AffComment(QVariant());
            return;
        }
        Form8_->AffComment(p.Fields(QStringLiteral("Commentaires")));

        if (const auto entete = principal::EnTetePersonne(NomSel, p))
            Label5_->setText(*entete);
        if (const QString destin = champTexte(p, "Destin"); !destin.isEmpty())
            statut_->setText(QStringLiteral("Destin : ") + destin);

        c.Option1[principal::EstHomme(p.Fields(QStringLiteral("sexe"))) ? 0 : 1]->setChecked(true);

        // L'heure puis la date ; une valeur absente n'est pas remplacée par celle de la personne
        // d'avant.
        const auto heure = principal::HeureChamp(p.Fields(QStringLiteral("heure")));
        heureInconnue_ = !heure;
        c.DTPicker1->setTime(heure ? QTime(heure->heure(), heure->minute()) : QTime(0, 0));
        // La date et le calendrier de naissance.
        if (const auto date = principal::DateChamp(p.Fields(QStringLiteral("Date"))))
            c.DateNaissance->setDate(*date);
        else
            c.DateNaissance->vide();

        c.Check1->setChecked(principal::EstCorrigee(p.Fields(QStringLiteral("CORRIGE"))));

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
        montreSigne(c.Image7, "SECTEURPERSO", "ANNEECHIN", "NUMMOISCHIN");
        montreSigne(c.Image8, "HEURECHIN", "Remarque", "NUMJOURCHIN");
    }
    // Les réactions du panneau, une fois, avec les valeurs de la personne montrée ; l'heure
    // corrigée est refaite par l'appelant.
    Option1_Click();
    if (paysConnu)
        choisitPaysNaissance();
}

void Form1::montreDecalageNaissance()
{
    const plateforme::Recordset& p = donnees_.PERSONNE;
    const QVariant decalage = p.Fields(QStringLiteral("DECALAGE"));
    if (!decalage.isNull() && !decalage.toString().trimmed().isEmpty())
    {
        Picture1_->Label1->setText(texte::FormatDecimal2(decalage.toDouble()));
        calendrier::CalculeDecalageNaissance(contexte_, p);
    }
    else
        Picture1_->Label1->setText(QStringLiteral("0.00"));
}

bool Form1::paysNaissanceChoisi()
{
    plateforme::Recordset& listePays = donnees_.ListePays;
    const int numero =
        principal::EntierChamp(donnees_.PERSONNE.Fields(QStringLiteral("UNITEDECENIE"))).value_or(0);
    const bool trouve = numero != 0 ? listePays.FindFirst(QStringLiteral("NumPays"), qlonglong(numero))
                                    : listePays.FindFirst(QStringLiteral("Pays"), QStringLiteral("France"));
    if (!trouve)
        return false;
    const QString pays = champTexte(listePays, "Pays");
    Picture1_->Combo1->setCurrentIndex(Picture1_->Combo1->findText(pays));
    ouvrePaysNaissance(listePays.Fields(QStringLiteral("NumPays")).toInt(), pays);
    return true;
}

void Form1::ouvrePaysNaissance(int numero, const QString& pays)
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

void Form1::afficheVilleNaissance()
{
    plateforme::Recordset& p = donnees_.PERSONNE;
    QLineEdit* boite = Picture1_->Ville;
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

void Form1::Option1_Click()
{
    PanneauCaracteristiques& c = *Picture1_;
    const bool femme = c.Option1[1]->isChecked();
    c.Image15->setPixmap(principal::images::Sexe(!femme));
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

bool Form1::panneauSurLigneCourante() const
{
    const plateforme::Recordset& p = donnees_.PERSONNE;
    return personneAffichee_ >= 0 && p.estOuvert() && !p.estBOF() && !p.estEOF() &&
           p.table() == listeAffichee_ && p.Bookmark() == personneAffichee_;
}

void Form1::ecritChampsLies()
{
    if (lectureSeule_ || !panneauSurLigneCourante())
        return;
    SauvComment();
    const PanneauCaracteristiques& c = *Picture1_;
    auto fait = principal::EcritChamps(donnees_.PERSONNE, {{QStringLiteral("Nom"), c.Identif[0]->text()},
                                                           {QStringLiteral("Prenom"), c.Identif[1]->text()},
                                                           {QStringLiteral("Ville"), c.Ville->text()}});
    if (!fait)
        signaleEchec(QStringLiteral("La personne n'a pas été enregistrée."), fait.erreur());
}

void Form1::PersonneDateClick()
{
    // Une heure inconnue n'est pas celle qu'affiche le panneau : rien n'est corrigé ni écrit.
    if (lectureSeule_ || heureInconnue_ || !panneauSurLigneCourante())
        return;
    lisPanneauNaissance();
    const QString& date = contexte_.panneauNaissance.TexteDate;
    const bool dateLisible = date == kZoneDateVide || ValeurDate::lisJJMMAAAA(date);
    calendrier::ServicesFenetre services{*dialogues_, [this] { SauveConfig(); }};
    const auto fait = calendrier::CorrigeDate(contexte_, Picture1_->Check1->isChecked() ? 1 : 0,
                                              periodesNaissance_, villeNaissance(), donnees_.PERSONNE, services);
    montrePanneauNaissance();
    // Une date qui n'existe pas a déjà eu son message ; un échec d'écriture n'en a pas encore.
    if (!fait && dateLisible)
        signaleEchec(QStringLiteral("La date de naissance n'a pas été enregistrée."), fait.erreur());
}

calendrier::VilleCourante Form1::villeNaissance()
{
    const plateforme::Recordset& p = donnees_.PERSONNE;
    if (principal::PlaceSurVilleNaissance(donnees_.Data1, p.Fields(QStringLiteral("Noville")),
                                          Picture1_->Ville->text()))
        return calendrier::LisVilleCourante(donnees_.Data1);
    // Sans ville de la table, la zone vient de la fiche (celle que l'utilisateur a choisie), et
    // la longitude du décalage de la fiche.
    calendrier::VilleCourante sansVille;
    sansVille.decalage = calendrier::DecalageFiche(p.Fields(QStringLiteral("DECALAGE"))).value_or(0.0);
    return sansVille;
}

void Form1::lisPanneauNaissance()
{
    const PanneauCaracteristiques& c = *Picture1_;
    PanneauNaissance& n = contexte_.panneauNaissance;
    // La date retenue, non les chiffres encore en cours de frappe.
    n.TexteDate = c.dateVide() ? kZoneDateVide : c.DateNaissance->texteRetenu();
    n.Heure = heureDe(c.DTPicker1);
    n.Corrige = c.Check1->isChecked();
    n.Homme = c.Option1[0]->isChecked();
    n.Label1 = c.Label1->text();
    n.zones.selection = c.Combo3->currentIndex();
}

void Form1::montrePanneauNaissance()
{
    PanneauCaracteristiques& c = *Picture1_;
    const PanneauNaissance& n = contexte_.panneauNaissance;
    c.Label1->setText(n.Label1);
    c.Label3->setText(n.Label3);
    c.Label4->setText(n.Label4);
    c.Frame1->setEnabled(n.Frame1Actif);
    montreZones(c.Combo3, n.zones);
}

void Form1::majListView()
{
    ecritChampsLies();
    modeleListe_->remplit(principal::ElementsListe(donnees_.PERSONNE));
}

void Form1::InitCarac()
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

void Form1::selectionneLigne(int ligne)
{
    // La personne est déjà courante : le choix de son élément n'est pas un clic.
    const QSignalBlocker bloque(ListView1_->selectionModel());
    const QModelIndex index = modeleListe_->index(ligne, 0);
    ListView1_->setCurrentIndex(index);
    ListView1_->scrollTo(index);
    ListView1_->viewport()->update();
}

void Form1::majLegendesMenu(const QString& nom)
{
    ExpPersonne_->setText(QStringLiteral("Exporte sur disquette le thème de : ") + nom);
    SuppPersonne_->setText(QStringLiteral("Supprime de la liste le thème de : ") + nom);
}

void Form1::quittePersonne()
{
    contexte_.modes.DecennieFixee = false;
    contexte_.personne.AvertiHeureSolaire = false;
    ecritChampsLies();
}

void Form1::choisitListe(int index)
{
    if (index < 0 || index >= ImageCombo2_->count())
        return;
    ecritChampsLies();
    const QString table = ImageCombo2_->itemData(index).toString();
    if (auto ouvert = principal::OuvreListe(donnees_.PERSONNE, donnees_.personnes, table); !ouvert)
    {
        signaleEchec(QStringLiteral("La liste « %1 » ne peut pas être ouverte.").arg(table), ouvert.erreur());
        // La liste ouverte reste la précédente, et la liste des listes le montre.
        const QSignalBlocker bloque(ImageCombo2_);
        ImageCombo2_->setCurrentIndex(ImageCombo2_->findData(donnees_.PERSONNE.table()));
        return;
    }
    contexte_.reglages.NomListe = ImageCombo2_->itemText(index);
    SauveConfig();
    InitCarac();
}

void Form1::cliqueListe(int ligne)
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

void Form1::doubleCliqueListe(int ligne)
{
    // Le premier clic du double clic a déjà rendu la personne courante.
    if (ligne < 0 || ligne >= modeleListe_->rowCount())
        return;
    afficheCaracteristiques();
    contexte_.modes.DecennieFixee = false;
    contexte_.modes.AnalyseStructurelle = false;
    afficheTheme();
}

void Form1::afficheTheme()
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

void Form1::dresseTheme()
{
    theme::InitGrillePalais(contexte_.theme, 1);
    theme::DessinAstres trace(page_, contexte_);
    theme::ServicesTheme services{*dialogues_, [this] { SauveConfig(); },
                                  [this](ValeurDate jour) {
                                      Picture7_->MaskEdBox2->setDate(jour);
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
    PanneauCaracteristiques& c = *Picture1_;
    auto montreSigne = [](QLabel* image, int signe, const QString& bulle, const QString& etiquette) {
        image->setVisible(signe > 0);
        image->setProperty("cle", signe > 0 ? QStringLiteral("S") + QString::number(signe) : QString());
        image->setPixmap(principal::images::Signe(signe, QSize(72, 56)));
        image->setToolTip(bulle);
        image->setProperty("tag", etiquette);
    };
    montreSigne(c.Image7, a.annee.SECTEURPERSO, a.annee.infoBulle, a.annee.etiquette);
    montreSigne(c.Image8, contexte_.theme.HeureChinNaissance, a.infoBulleHeure, a.etiquetteHeure);
    if (const auto entete = principal::EnTetePersonne(principal::NomAffiche(donnees_.PERSONNE), donnees_.PERSONNE))
        Label5_->setText(*entete);
    statut_->setText(a.barreEtat);
}

void Form1::personneSuivante()
{
    vaAuVoisin(+1);
}

void Form1::personnePrecedente()
{
    vaAuVoisin(-1);
}

void Form1::vaAuVoisin(int sens)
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

void Form1::AjouteUnePersonne()
{
    plateforme::Recordset& p = donnees_.PERSONNE;
    if (!p.estOuvert())
        return;
    {
        plateforme::SablierPortee sablier(*dialogues_);
        QLineEdit* prenom = Picture1_->Identif[1];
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

void Form1::SupprimeThemePersonne()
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

void Form1::interditEcritures()
{
    PanneauCaracteristiques& c = *Picture1_;
    for (QLineEdit* boite : {c.Identif[0], c.Identif[1], c.Ville})
        boite->setReadOnly(true);
    for (QWidget* controle : std::initializer_list<QWidget*>{c.Option1[0], c.Option1[1], c.DateNaissance, c.DTPicker1,
                                                             c.Combo1, c.Command8, c.Check1, c.Combo3})
        controle->setEnabled(false);
    for (const char* cle : {"Ajoute", "Supprime"})
        if (QToolButton* b = boutonOutils(QString::fromLatin1(cle)))
            b->setEnabled(false);
    for (QAction* action : Menu_->actions())
        if (action->text() == QLatin1String("Ajoute une personne") || action == SuppPersonne_)
            action->setEnabled(false);
    Form8_->interditEcriture();
    setWindowTitle(windowTitle() + QStringLiteral(" - lecture seule"));
}

void Form1::signaleEchec(const QString& quoi, const Erreur& erreur)
{
    qWarning("%s %s", qPrintable(quoi), qPrintable(erreur.detail));
    dialogues_->message(quoi + QLatin1Char('\r') + erreur.message, plateforme::Boutons::Ok,
                        QStringLiteral("ATTENTION"));
}

void Form1::RedimFenetre()
{
    // Les bandes et les panneaux se placent par les dispositions de la fenêtre ; reste la
    // légende du zoom.
    if (width() - Picture1_->width() <= 0)
        return;
    Label10_->setText(QStringLiteral("Zoom %1 %").arg(Slider1_->value()));
}

void Form1::cliqueZoom()
{
    vuePage_->setZoom(Slider1_->value());
    RedimFenetre();
}

void Form1::pleinePage()
{
    vuePage_->setZoomMode(page::VuePage::kPageEntiere);
    Slider1_->setValue(qRound(vuePage_->Zoom()));
}

void Form1::choisitOnglet(int onglet)
{
    const QSignalBlocker bloque(TabStrip1_);
    TabStrip1_->setCurrentIndex(onglet - 1);
    Picture1_->setVisible(onglet == 1);
    Picture2_->setVisible(onglet != 1);
}

void Form1::afficheCaracteristiques()
{
    choisitOnglet(1);
    dialogues_->laissePasserEvenements();
}

void Form1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!activee_)
        QTimer::singleShot(0, this, [this] { premiereActivation(); });
}

void Form1::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    RedimFenetre();
}

bool Form1::eventFilter(QObject* objet, QEvent* e)
{
    // Le zoom de la page suit un clic sur la glissière ; les flèches du clavier ne changent que
    // la légende.
    if (objet == Slider1_ && e->type() == QEvent::MouseButtonRelease)
        cliqueZoom();
    if (objet == Image21_ && e->type() == QEvent::MouseButtonRelease)
        Image21_Click();
    if (Picture1_ && (objet == Picture1_->Image7 || objet == Picture1_->Image8) &&
        e->type() == QEvent::MouseButtonRelease)
        cliqueSigne(objet == Picture1_->Image8);
    if ((objet == Label14_ || objet == Label7_) && e->type() == QEvent::MouseButtonRelease)
        afficheDateEtude();
    // Le nom ou le prénom qui prend le focus est tout choisi.
    if (e->type() == QEvent::FocusIn && (objet == Picture1_->Identif[0] || objet == Picture1_->Identif[1]))
    {
        auto* boite = static_cast<QLineEdit*>(objet);
        QTimer::singleShot(0, boite, [boite] { boite->selectAll(); });
    }
    return QMainWindow::eventFilter(objet, e);
}

void Form1::closeEvent(QCloseEvent* e)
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

inspecteur::FenetreCaracteristiques* Form1::form12() const
{
    return Form12_.data();
}

medical::FenetreDocuments* Form1::fenetreDocuments() const
{
    return Form4_.data();
}

void Form1::cliqueSigne(bool compagnon)
{
    contexte_.modes.ImageCompagnon = compagnon;
    const QLabel* image = compagnon ? Picture1_->Image8 : Picture1_->Image7;
    const auto num = principal::EntierChamp(image->property("tag"));
    if (!num || !donnees_.Arbre.FindFirst(QStringLiteral("num"), *num))
        qWarning("Description du signe : aucun couple %s dans ARBRES",
                 qUtf8Printable(image->property("tag").toString()));
    medical::FenetreDocuments::Montre(Form4_, contexte_, donnees_, *dialogues_, this);
}

void Form1::arrete()
{
    if (arretee_)
        return;
    arretee_ = true;
    // La fenêtre des caractéristiques garde sa place en se fermant.
    if (Form12_)
        Form12_->close();
    // Les fenêtres d'études se ferment avec le programme.
    for (QWidget* etude : {static_cast<QWidget*>(fenetreAstres_), static_cast<QWidget*>(fenetrePalais_)})
        delete etude;
    if (Form4_)
        Form4_->close();
    ecritChampsLies();
    contexte_.modes.FinProgramme = true;
    principal::close_Bdd(donnees_);
    verrou_.reset();
}
