/*
 * Yi King window with a toolbar, a left column that switches between a grid of the 64 hexagrams
 * and the oracle panel, and a page view on the right. Clicking a hexagram button, or reading the
 * six cases of the oracle, rebuilds the page document through ecritHexagramme. The window owns an
 * Oracle and routes its callbacks here: they repaint the coins, the cases, the sum and the button
 * caption, and read the cases after the sixth automatic throw. In manual mode, line images are
 * dragged onto the cases, and each drop asks the Oracle to place that value.
 */
#include "inspector/ui/FenetreYiKing.h"

#include "drawing/Documents.h"
#include "drawing/Icones.h"
#include "inspector/DescriptionsHexagrammes.h"
#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/BarreDocument.h"
#include "platform/page/ui/Impression.h"
#include "platform/page/ui/VuePage.h"
#include "shared/Texte.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace inspecteur
{

namespace
{

// Private drag format. The data carries the value as decimal text, but deposeTrait takes the value
// from the source widget instead.
const QString kFormatTrait = QStringLiteral("application/x-kelan-trait");

// Instruction text shown by choisitModeTirage, one per drawing mode.
const QString kConsigneAuto = QStringLiteral(
    "Pour le tirage Automatique, cliquez sur le bouton sous les pièces en répétant l’opération 6 fois, "
    "l’Oracle vous restitue alors l’hexagramme de la réponse.");
const QString kConsigneManuel = QStringLiteral("Pour le tirage manuel, procédez avec des tiges d’achillée ou "
                                               "avec des pièces, puis donnez le résultat en "
                                               "plaçant avec la souris le trait obtenu sur les cases vides "
                                               "(sous «\u00A0Ce que dit l’Oracle\u00A0») en commençant "
                                               "par le bas.");

// Valeurs des quatre traits disponibles, dans leur ordre à l'écran.
constexpr std::array<int, 4> kValeursTraits{7, 9, 8, 6};

// Pixel sizes at which the coin, line and hexagram images are drawn.
constexpr QSize kTaillePiece(48, 48);
constexpr QSize kTailleTrait(96, 21);
constexpr QSize kTailleHexagramme(56, 56);

// Renders the image for the key at the requested pixel size.
QPixmap ImageYiKing(const QString& cle, QSize taille)
{
    return QIcon(CheminImageYiKing(cle)).pixmap(taille);
}

QLabel* Titre(const QString& texte, QWidget* parent)
{
    auto* etiquette = new QLabel(texte, parent);
    QFont police = etiquette->font();
    police.setBold(true);
    etiquette->setFont(police);
    return etiquette;
}

} // namespace

ImageTrait::ImageTrait(int valeur, QWidget* parent) : QLabel(parent), valeur_(valeur)
{
    setPixmap(ImageYiKing(CleTrait(valeur), kTailleTrait));
    setCursor(Qt::OpenHandCursor);
    setToolTip(QStringLiteral("Faites glisser ce trait sur une case"));
}

// The drag starts on the press itself, without waiting for a move, and buttons other than the left
// one do nothing. exec blocks until the drop or the cancel, and it offers only a copy, so the line
// stays available for further drops.
void ImageTrait::mousePressEvent(QMouseEvent* evenement)
{
    if (evenement->button() != Qt::LeftButton)
        return;
    auto* donnees = new QMimeData;
    donnees->setData(kFormatTrait, QByteArray::number(valeur_));
    auto* glisse = new QDrag(this);
    glisse->setMimeData(donnees);
    glisse->setPixmap(pixmap());
    // Hot spot at the centre of the 96 × 21 image, that is (48, 10).
    glisse->setHotSpot(QPoint(kTailleTrait.width() / 2, kTailleTrait.height() / 2));
    glisse->exec(Qt::CopyAction);
}

// indice is the case index, from 0 for the top case (trait 6) to 5 for the bottom one.
CaseTrait::CaseTrait(FenetreYiKing& fenetre, int indice, QWidget* parent)
    : QLabel(parent), fenetre_(fenetre), indice_(indice)
{
    setAcceptDrops(true);
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    // The box is the line image plus 12 × 8 pixels of margin, so 108 × 29.
    setFixedSize(kTailleTrait + QSize(12, 8));
}

void CaseTrait::dragEnterEvent(QDragEnterEvent* evenement)
{
    // Only drags in the line format are accepted, so no other drop reaches dropEvent.
    if (evenement->mimeData()->hasFormat(kFormatTrait))
        evenement->acceptProposedAction();
}

void CaseTrait::dropEvent(QDropEvent* evenement)
{
    // The source widget tells which line was dropped. A drag from another application has no
    // source, and deposeTrait then places nothing.
    fenetre_.deposeTrait(indice_, evenement->source());
    evenement->acceptProposedAction();
}

FenetreYiKing::FenetreYiKing(const TablesNoms& noms, plateforme::Recordset& HEXAGRAMMES,
                             plateforme::Dialogues& dialogues, FabriqueMinuteurs minuteurs,
                             std::uint64_t graine, std::function<bool(const QUrl&)> ouvreUrl, QWidget* parent)
    : QWidget(parent,
              plateforme::kFenetrePossedee | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      noms_(noms), HEXAGRAMMES_(HEXAGRAMMES), dialogues_(dialogues), ouvreUrl_(std::move(ouvreUrl)),
      oracle_(std::make_unique<Oracle>(minuteurs, graine))
{
    // Closing destroys the window, and the destructor first detaches the Oracle's callbacks.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Yi King"));
    // 9570 twips de large au moins, à 15 twips le pixel.
    setMinimumSize(638, 420);
    // La colonne et une feuille A4 lisible côte à côte, dans un écran de 1280 × 720.
    resize(1180, 660);

    auto* racine = new QVBoxLayout(this);
    racine->setContentsMargins(0, 0, 0, 0);
    racine->setSpacing(0);

    barreOutils = new QToolBar(this);
    barreOutils->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Each button's key becomes the object name of its action, and cliqueOutil dispatches on that
    // name.
    const struct
    {
        const char* cle;
        const char* legende;
        const char* bulle;
        dessin::CleIcone icone;
    } boutons[] = {
        {"Imprime", "Imprimer", "Imprimer", dessin::CleIcone::Imprime},
        {"Pelorin", "Site partenaire", "Site partenaire", dessin::CleIcone::Internet},
        {"OracleAuto", "Oracle", "Consulter l’Oracle par le logiciel Kelan", dessin::CleIcone::Ordinateur},
        {"OracleManuel", "Manuel", "Consulter l’Oracle manuellement", dessin::CleIcone::Pieces},
        {"Quitter", "Quitter", "Quitter", dessin::CleIcone::Quitte},
    };
    for (const auto& b : boutons)
    {
        QAction* action = barreOutils->addAction(dessin::Icone(b.icone), QString::fromUtf8(b.legende));
        action->setObjectName(QString::fromUtf8(b.cle));
        action->setToolTip(QString::fromUtf8(b.bulle));
        // The key is captured by value, so each lambda holds its own copy.
        connect(action, &QAction::triggered, this, [this, cle = action->objectName()] { cliqueOutil(cle); });
    }
    // The toolbar starts with an empty partner address until one is given.
    montreSitePartenaire(QString());
    racine->addWidget(barreOutils);

    auto* corps = new QHBoxLayout;
    corps->setSpacing(4);
    auto* colonne = new QWidget(this);
    // The column has a fixed width, and the page view takes the remaining space through its
    // stretch of 1.
    colonne->setFixedWidth(510);
    construitListe(colonne);
    corps->addWidget(colonne);
    vuePage_ = new page::VuePage(page_, this);
    // La feuille tient en largeur à côté de la colonne.
    vuePage_->setZoomMode(page::VuePage::kLargeurPage);
    corps->addWidget(vuePage_, 1);
    racine->addLayout(corps, 1);

    barreEtat = new QStatusBar(this);
    racine->addWidget(barreEtat);

    // The page document is printed here, through a print dialog.
    connect(&page_, &page::ControlePage::impressionDemandee, this,
            [this] { page::ImprimeAvecDialogue(page_.document(), this); });

    // These callbacks run from the Oracle's timers and buttons, and the destructor clears them.
    oracle_->montreFace = [this](int piece, int image) { montreFace(piece, image); };
    oracle_->changement = [this] { actualiseOracle(); };
    oracle_->lectureDemandee = [this] { litCases(); };

    // This needs construitListe to have built the tab bars and panels. Auto mode and the list page
    // are shown first.
    choisitModeTirage(0);
    choisitOnglet(0);
    // The coins start on image 0, whatever start face InitPiece drew.
    for (int c = 0; c < 3; ++c)
        montreFace(c, 0);
    actualiseOracle();
}

FenetreYiKing::~FenetreYiKing()
{
    // Les minuteurs de l'oracle ne doivent plus rappeler une fenêtre en cours de destruction.
    oracle_->montreFace = nullptr;
    oracle_->changement = nullptr;
    oracle_->lectureDemandee = nullptr;
}

void FenetreYiKing::construitListe(QWidget* colonne)
{
    auto* disposition = new QVBoxLayout(colonne);
    disposition->setContentsMargins(4, 4, 0, 0);
    // Page 0 of the stack is the hexagram list and page 1 is the oracle panel; choisitOnglet
    // relies on this order.
    pile_ = new QStackedWidget(colonne);
    auto* pile = pile_;

    auto* defilement = new QScrollArea(pile);
    defilement->setWidgetResizable(true);
    defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_ = new QWidget(defilement);
    auto* grille = new QGridLayout(liste_);
    grille->setSpacing(2);
    // Par trigramme inférieur, puis supérieur : huit groupes de huit.
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 8; ++j)
        {
            // Row i is the lower trigram and column j the upper one, as in LitCases. k is the grid
            // position from 1 to 64 and n the hexagram number: i = 2, j = 3 gives k = 11 and n =
            // TableHexagrammes[1][2].
            const int n = noms_.TableHexagrammes[i - 1][j - 1];
            const int k = (i - 1) * 8 + j;
            auto* bouton = new QToolButton(liste_);
            bouton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            bouton->setIcon(QIcon(CheminImageYiKing(QStringLiteral("H%1").arg(n))));
            bouton->setIconSize(QSize(36, 36));
            bouton->setFixedWidth(54);
            bouton->setText(QStringLiteral("N° %1").arg(n));
            // The Tag holds n, which cliqueHexagramme reads back from the button at position k.
            bouton->setProperty("Tag", n);
            // The recordset cursor is moved to the record whose num is n before its Nom and
            // comment are read for the tooltip.
            HEXAGRAMMES_.MoveFirst();
            HEXAGRAMMES_.FindFirst(QStringLiteral("num"), n);
            bouton->setToolTip(
                texte::Typographie(QStringLiteral("N° %1 - %2 %3")
                                       .arg(n)
                                       .arg(texte::NettoieTexte(HEXAGRAMMES_[QStringLiteral("Nom")]),
                                            texte::NettoieTexte(HEXAGRAMMES_[QStringLiteral("comment")]))));
            // The lambda passes the grid position k, not n.
            connect(bouton, &QToolButton::clicked, this, [this, k] { cliqueHexagramme(k); });
            grille->addWidget(bouton, i - 1, j - 1);
            boutonsHexagrammes[k - 1] = bouton;
        }
    defilement->setWidget(liste_);
    pile->addWidget(defilement);

    // Le panneau de l'oracle défile quand la fenêtre est plus basse que lui : rien n'est hors d'atteinte.
    panneauOracle = construitOracle();
    auto* defilementOracle = new QScrollArea(pile);
    defilementOracle->setWidgetResizable(true);
    defilementOracle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defilementOracle->setFrameShape(QFrame::NoFrame);
    defilementOracle->setWidget(panneauOracle);
    pile->addWidget(defilementOracle);
    disposition->addWidget(pile, 1);

    // The tabs sit below the stack, and their index is the stack page.
    onglets = new QTabBar(colonne);
    onglets->setShape(QTabBar::RoundedSouth);
    onglets->addTab(QStringLiteral("Liste Hexagrammes"));
    onglets->addTab(QStringLiteral("Consultation de l’Oracle"));
    connect(onglets, &QTabBar::currentChanged, this, &FenetreYiKing::choisitOnglet);
    disposition->addWidget(onglets);
}

QWidget* FenetreYiKing::construitOracle()
{
    // The panel has no parent yet; the scroll area takes it when setWidget is called.
    auto* panneau = new QWidget;
    auto* disposition = new QVBoxLayout(panneau);

    auto* titre = Titre(QStringLiteral("Consultation de l’Oracle"), panneau);
    titre->setAlignment(Qt::AlignCenter);
    disposition->addWidget(titre);

    ongletsTirage = new QTabBar(panneau);
    ongletsTirage->addTab(QStringLiteral("Auto"));
    ongletsTirage->addTab(QStringLiteral("Manuel"));
    connect(ongletsTirage, &QTabBar::currentChanged, this, &FenetreYiKing::choisitModeTirage);
    disposition->addWidget(ongletsTirage);

    consigneTirage = new QLabel(panneau);
    consigneTirage->setWordWrap(true);
    consigneTirage->setStyleSheet(QStringLiteral("color: #c00000;"));
    disposition->addWidget(consigneTirage);

    // Hidden in manual mode, where the coins are not used.
    panneauPieces = new QWidget(panneau);
    auto* pieces = new QGridLayout(panneauPieces);
    for (int c = 0; c < 3; ++c)
    {
        imagesPieces[c] = new QLabel(panneauPieces);
        imagesPieces[c]->setFixedSize(kTaillePiece);
        pieces->addWidget(imagesPieces[c], 0, c, Qt::AlignCenter);
    }
    sommeTirage = Titre(QString(), panneauPieces);
    pieces->addWidget(sommeTirage, 0, 3);
    boutonTirage = new QPushButton(panneauPieces);
    boutonTirage->setToolTip(
        QStringLiteral("Gardez le bouton appuyé pour faire varier le temps de rotation des pièces"));
    // Pressing starts the coins and releasing arms their stop, so a longer hold gives a longer
    // spin.
    connect(boutonTirage, &QPushButton::pressed, this, [this] { oracle_->appuie(); });
    connect(boutonTirage, &QPushButton::released, this, [this] { oracle_->relache(); });
    pieces->addWidget(boutonTirage, 1, 0, 1, 4);
    disposition->addWidget(panneauPieces);

    disposition->addWidget(Titre(QStringLiteral("Traits disponibles"), panneau));
    auto* traits = new QGridLayout;
    for (int t = 0; t < 4; ++t)
    {
        // Lines are laid out in the order of kValeursTraits, each with its value written under its
        // image.
        traitsDisponibles[t] = new ImageTrait(kValeursTraits[t], panneau);
        traits->addWidget(traitsDisponibles[t], 0, t, Qt::AlignCenter);
        traits->addWidget(new QLabel(QString::number(kValeursTraits[t]), panneau), 1, t, Qt::AlignCenter);
    }
    disposition->addLayout(traits);

    auto* bas = new QHBoxLayout;
    auto* oracle = new QGridLayout;
    oracle->addWidget(Titre(QStringLiteral("Ce que dit l’Oracle"), panneau), 0, 0, 1, 2);
    for (int s = 0; s < 6; ++s)
    {
        // Case s is labelled trait 6 − s: case 0 is trait 6 at the top and case 5 is trait 1 at
        // the bottom, as in the Oracle's cases.
        casesTraits[s] = new CaseTrait(*this, s, panneau);
        oracle->addWidget(new QLabel(QStringLiteral("Trait %1").arg(6 - s), panneau), s + 1, 0);
        oracle->addWidget(casesTraits[s], s + 1, 1);
    }
    bas->addLayout(oracle);

    auto* resultat = new QVBoxLayout;
    resultat->addWidget(Titre(QStringLiteral("Résultat"), panneau));
    imageHexagramme = new QLabel(panneau);
    imageHexagramme->setFixedSize(kTailleHexagramme);
    resultat->addWidget(imageHexagramme);
    numeroHexagramme = Titre(QStringLiteral("N°"), panneau);
    resultat->addWidget(numeroHexagramme);
    sensHexagramme = new QLabel(QStringLiteral("Nom"), panneau);
    sensHexagramme->setWordWrap(true);
    resultat->addWidget(sensHexagramme);
    // Reads the cases on demand. It is enabled only in manual mode, because the automatic draw
    // reads the cases itself after the sixth throw.
    boutonLire = new QPushButton(QStringLiteral(">>"), panneau);
    boutonLire->setToolTip(QStringLiteral("Lire l’hexagramme des six traits"));
    connect(boutonLire, &QPushButton::clicked, this, &FenetreYiKing::litCases);
    resultat->addWidget(boutonLire);
    resultat->addStretch(1);
    bas->addLayout(resultat, 1);
    disposition->addLayout(bas);

    disposition->addWidget(Titre(QStringLiteral("Les traits en évolution"), panneau));
    traitsEvolution = Titre(QString(), panneau);
    traitsEvolution->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    traitsEvolution->setStyleSheet(QStringLiteral("color: #008000;"));
    disposition->addWidget(traitsEvolution);
    disposition->addStretch(1);
    return panneau;
}

void FenetreYiKing::choisitOnglet(int onglet)
{
    // The list is disabled while it is hidden behind the oracle page.
    const bool oracle = onglet == 1;
    liste_->setEnabled(!oracle);
    pile_->setCurrentIndex(oracle ? 1 : 0);
    // When the call came from the tab bar, its index already matches, so it is not set again.
    if (onglets->currentIndex() != onglet)
        onglets->setCurrentIndex(onglet);
}

void FenetreYiKing::choisitModeTirage(int onglet)
{
    const bool manuel = onglet == 1;
    consigneTirage->setText(manuel ? kConsigneManuel : kConsigneAuto);
    // Hiding the coins in manual mode also keeps the draw button out of reach.
    panneauPieces->setVisible(!manuel);
    boutonLire->setEnabled(manuel);
    if (ongletsTirage->currentIndex() != onglet)
        ongletsTirage->setCurrentIndex(onglet);
}

void FenetreYiKing::cliqueHexagramme(int numero)
{
    // numero is the grid position, not the hexagram number; the button's Tag gives the number.
    ecritHexagramme(boutonsHexagrammes[numero - 1]->property("Tag").toInt(),
                    QStringLiteral("Éléments sur l’hexagramme"));
}

void FenetreYiKing::montreSitePartenaire(const QString& adresse)
{
    sitePartenaire_ = adresse;
    page::MontreSitePartenaire(barreOutils, adresse);
}

void FenetreYiKing::cliqueOutil(const QString& cle)
{
    // Dispatches on the action's object name, and any other key does nothing.
    if (cle == QLatin1String("Imprime"))
        page_.Action(page::ActionPage::Impression);
    else if (cle == QLatin1String("Pelorin"))
        dessin::StartDoc(dialogues_, sitePartenaire_, QStringLiteral("Navigateur Internet"), ouvreUrl_);
    else if (cle == QLatin1String("OracleAuto") || cle == QLatin1String("OracleManuel"))
    {
        // Ce que promet la bulle : l'oracle, tiré par le logiciel ou posé à la main.
        choisitOnglet(1);
        // Either oracle button opens the oracle page in the mode its tooltip names.
        choisitModeTirage(cle == QLatin1String("OracleManuel") ? 1 : 0);
    }
    else if (cle == QLatin1String("Quitter"))
        close();
}

void FenetreYiKing::litCases()
{
    plateforme::SablierPortee sablier(dialogues_);
    const LectureOracle lecture = LitCases(oracle_->cases, noms_);
    // A missing trait stops the reading with a message naming that trait, and the result and the
    // page stay as they were.
    if (lecture.traitVide != 0)
    {
        dialogues_.message(
            QStringLiteral("Vous devez poser un trait sur la position N° %1").arg(lecture.traitVide),
            plateforme::Boutons::Ok, QStringLiteral("ATTENTION"));
        return;
    }
    imageHexagramme->setPixmap(ImageYiKing(QStringLiteral("H%1").arg(lecture.numero), kTailleHexagramme));
    HEXAGRAMMES_.MoveFirst();
    // The cursor is moved to the hexagram's record, and the number shown is read back from that
    // record.
    HEXAGRAMMES_.FindFirst(QStringLiteral("num"), lecture.numero);
    const int num = HEXAGRAMMES_[QStringLiteral("num")].toInt();
    numeroHexagramme->setText(QStringLiteral("N°%1").arg(num));
    // The comment field fills the meaning label. The moving lines then lose their trailing break
    // and show one per line: "9 au commencement\r\n6 en haut\r\n" becomes two lines, and no moving
    // line shows "Aucun".
    sensHexagramme->setText(texte::NettoieTexte(HEXAGRAMMES_[QStringLiteral("comment")]));
    // Une ligne par trait : l'étiquette n'a que faire des retours chariot.
    traitsEvolution->setText(lecture.evolution.isEmpty() ? QStringLiteral("Aucun")
                                                         : lecture.evolution.trimmed().replace(
                                                               QStringLiteral("\r\n"), QStringLiteral("\n")));
    ecritHexagramme(num, QStringLiteral("Éléments sur l’hexagramme trouvé par l’Oracle"));
}

void FenetreYiKing::deposeTrait(int indiceCase, const QObject* source)
{
    // Only one of this window's four line images is accepted, and the value is read from that
    // widget.
    for (const ImageTrait* trait : traitsDisponibles)
        if (trait == source)
            oracle_->pose(indiceCase, trait->valeur());
}

void FenetreYiKing::actualiseOracle()
{
    for (int s = 0; s < 6; ++s)
    {
        const CaseOracle& c = oracle_->cases[s];
        // An empty image key clears the box even when the case keeps a value, as it does after the
        // first throw of a new series.
        if (c.image.isEmpty())
            casesTraits[s]->clear();
        else
            casesTraits[s]->setPixmap(ImageYiKing(c.image, kTailleTrait));
    }
    sommeTirage->setText(oracle_->texteSomme);
    boutonTirage->setText(oracle_->legendeBouton);
    // The panel is disabled from relache until the throw has been scored.
    panneauOracle->setEnabled(oracle_->panneauActif);
}

void FenetreYiKing::montreFace(int piece, int image)
{
    imagesPieces[piece]->setPixmap(ImageYiKing(ClePiece(image), kTaillePiece));
}

void FenetreYiKing::ecritHexagramme(int numero, const QString& titre)
{
    plateforme::SablierPortee sablier(dialogues_);
    // Order matters: a new document, then the centred bold heading, then the hexagram text, then
    // FinDocument to close it.
    page_.Action(page::ActionPage::NouveauDocument);
    page_.TextRTF(QStringLiteral("{{\\fs36\\qc{\\b Yi King}}}"));
    AfficheHexagramme(page_, HEXAGRAMMES_, numero, titre);
    page_.Action(page::ActionPage::FinDocument);
}

} // namespace inspecteur
