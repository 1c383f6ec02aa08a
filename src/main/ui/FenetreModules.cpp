/*
 * Builds the module-selection dialog: pictures and coloured labels placed in twips, a progress
 * bar, an "Abandonner" button and a pop-up study menu. An event filter turns a left-button release
 * on a picture or label into a call of the matching module method, and a mouse move over the study
 * controls opens the menu. Long modules run under an Occupation guard, which sets enCours_, greys
 * the button and shows an hourglass; while enCours_ is set, closing, Escape, the menu and new
 * modules are refused. Work is handed to the main window through the ServicesModules callbacks,
 * and the constructor hooks the progress bar into the context's progression until the destructor
 * unhooks it.
 */
#include "main/ui/FenetreModules.h"

#include "chart/GrillePalais.h"
#include "drawing/Documents.h"
#include "drawing/Images.h"
#include "drawing/ui/LecteurPdf.h"
#include "platform/dialogs/Dialogues.h"
#include "reports/Documents.h"
#include "reports/PageCouverture.h"
#include "reports/ui/FenetreDocuments.h"
#include "shared/Contexte.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsPeriodes.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>

namespace principal
{

namespace
{

// Couleur d'un libellé donnée en &HBBGGRR.
QColor CouleurBgr(unsigned bgr)
{
    // The low byte is red and the high byte is blue: 0x1D98CD gives red 0xCD, green 0x98, blue
    // 0x1D, and 0x40C0 gives red 0xC0, green 0x40, blue 0.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

const QString kBulleFondements = QStringLiteral("Les fondements de l’astrologie chinoise");
const QString kBulleEtude =
    QStringLiteral("Analyse structurelle de la date d’étude, ou recherche d’une configuration");

} // namespace

// Le temps d'un module : « Abandonner » éteint, sablier, fermeture refusée. Imbriquée, elle
// laisse à la première le soin de tout rendre.
class FenetreModules::Occupation
{
public:
    // avant_ is read in the initializer list, before the body sets enCours_, so it records whether
    // a module was already running when this guard began.
    explicit Occupation(FenetreModules& f) : f_(f), avant_(f.enCours_), sablier_(f.dialogues_)
    {
        f_.enCours_ = true;
        f_.boutonAbandonner->setEnabled(false);
    }
    // The previous state comes back rather than false: in a nested guard avant_ is true, so
    // enCours_ stays set and the button stays grey until the outermost guard ends.
    ~Occupation()
    {
        f_.enCours_ = avant_;
        if (!avant_)
            f_.boutonAbandonner->setEnabled(true);
    }
    // A copy would restore enCours_ and the button a second time, undoing the state of whichever
    // guard was still alive.
    Occupation(const Occupation&) = delete;
    Occupation& operator=(const Occupation&) = delete;

private:
    FenetreModules& f_;
    // Declared before sablier_ so the state is saved before the hourglass starts; it is restored
    // in the destructor body, before the hourglass member is destroyed.
    bool avant_;
    plateforme::SablierPortee sablier_;
};

FenetreModules::FenetreModules(Contexte& ctx, plateforme::ControlesDonnees& donnees,
                               plateforme::Dialogues& dialogues, ServicesModules services,
                               QWidget* proprietaire)
    : QDialog(proprietaire), ctx_(ctx), donnees_(donnees), dialogues_(dialogues),
      services_(std::move(services))
{
    // With this attribute close() schedules deletion instead of deleting at once, so module
    // methods that call close() and then go on still run on a live object.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FenetreModules"));
    setWindowTitle(QStringLiteral("Sélection du Module"));
    setWindowIcon(QIcon(dessin::RenduImage(QStringLiteral("moduleAnnee"), QSize(32, 32))));
    setModal(true);
    // La barre de progression et « Abandonner » finissent à 6510 twips du haut.
    setFixedSize(page::Pixels(5370), page::Pixels(6600));
    setStyleSheet(QStringLiteral("QDialog { background: #f4f1ea; }"));

    // Arguments are the image key, left, top and side in twips; module pictures are 720 or 480
    // twips square, and the side also sets the rendered pixmap size.
    imageFondements = ajouteImage(QStringLiteral("moduleFondements"), 255, 90, 720, kBulleFondements);
    libelleFondements = ajouteLibelle(QStringLiteral("Fondements"), 1380, 285, CouleurBgr(0x1D98CD));
    ajouteSeparateur(810);
    imageThemeMedical =
        ajouteImage(QStringLiteral("moduleMedical"), 255, 900, 720, QStringLiteral("Thème Médical"));
    libelleThemeMedical = ajouteLibelle(QStringLiteral("Thème Médical"), 1380, 1095, CouleurBgr(0x40C0));
    ajouteSeparateur(1665);
    imageSemaine = ajouteImage(QStringLiteral("moduleSemaine"), 375, 1770, 480, QString());
    libelleSemaine =
        ajouteLibelle(QStringLiteral("Calendrier de la Semaine"), 1380, 1845, CouleurBgr(0xD1963D));
    imageMois = ajouteImage(QStringLiteral("moduleMois"), 375, 2490, 480, QString());
    libelleMois = ajouteLibelle(QStringLiteral("Calendrier du Mois"), 1380, 2640, CouleurBgr(0xD1963D));
    imageAnnee = ajouteImage(QStringLiteral("moduleAnnee"), 255, 3225, 720, QString());
    libelleAnnee = ajouteLibelle(QStringLiteral("Calendrier de l’année"), 1380, 3420, CouleurBgr(0xD1963D));
    ajouteSeparateur(3990);
    imageEtude = ajouteImage(QStringLiteral("moduleEtude"), 375, 4155, 480, kBulleEtude);
    libelleEtude = ajouteLibelle(QStringLiteral("Étude Métaphysique..."), 1380, 4230, CouleurBgr(0x4000));
    // A second picture for the same study menu, at the right edge; eventFilter treats it like
    // imageEtude and libelleEtude.
    imageEtudeDroite = ajouteImage(QStringLiteral("moduleMenu"), 4665, 4185, 480, kBulleEtude);
    ajouteSeparateur(4710);
    imageUranologie = ajouteImage(QStringLiteral("moduleUranologie"), 375, 4830, 480, QString());
    libelleUranologie =
        ajouteLibelle(QStringLiteral("Uranologie Chinoise"), 1380, 4935, CouleurBgr(0x800000));
    imageYiKing = ajouteImage(QStringLiteral("moduleYiKing"), 375, 5490, 480, QString());
    libelleYiKing = ajouteLibelle(QStringLiteral("Yi-King"), 1380, 5595, CouleurBgr(0x40090A));

    barreProgression = new QProgressBar(this);
    barreProgression->setObjectName(QStringLiteral("barreProgression"));
    barreProgression->setRange(0, 100);
    barreProgression->setValue(0);
    barreProgression->setTextVisible(false);
    barreProgression->setGeometry(page::Pixels(210), page::Pixels(6180), page::Pixels(3510),
                                  page::Pixels(330));

    boutonAbandonner = new QPushButton(QStringLiteral("Abandonner"), this);
    boutonAbandonner->setObjectName(QStringLiteral("boutonAbandonner"));
    QFont petite(QStringLiteral("Arial"));
    petite.setPointSizeF(8.25);
    boutonAbandonner->setFont(petite);
    boutonAbandonner->setGeometry(page::Pixels(3810), page::Pixels(6180), page::Pixels(1500),
                                  page::Pixels(330));
    // Without this, Return in the dialog could press "Abandonner" as the default button and close
    // it.
    boutonAbandonner->setAutoDefault(false);
    // Abandonner only calls close(); while a module runs the button is grey and closeEvent refuses
    // anyway.
    connect(boutonAbandonner, &QPushButton::clicked, this, &FenetreModules::Abandonner);

    MenuAnalyseTrad = new QMenu(QStringLiteral("Menu"), this);
    MenuAnalyseTrad->setObjectName(QStringLiteral("MenuAnalyseTrad"));
    // Menu choices call the study methods directly; they are reached only through ouvreMenu.
    menuAnalyseStructurelle =
        MenuAnalyseTrad->addAction(QStringLiteral("Analyse structurelle suivant &date d’étude"), this,
                                   &FenetreModules::AnalyseStructurelle);
    MenuAnalyseTrad->addSeparator();
    menuQuatreElements =
        MenuAnalyseTrad->addAction(QStringLiteral("Étude suivant &quatre éléments prédéterminés"), this,
                                   &FenetreModules::EtudeQuatreElements);
    menuAstre = MenuAnalyseTrad->addAction(QStringLiteral("Étude suivant un &Astre donné"), this,
                                           &FenetreModules::EtudeAstre);

    // Les pages de calendrier avancent la barre ; elle se repeint aussitôt, sans laisser passer
    // d'autres événements pendant le thème.
    ctx_.periodes.progression.montre = [this](double valeur)
    {
        // repaint() draws at once: during a theme no events are processed, so update() would only
        // show the bar once the work is over.
        barreProgression->setValue(qRound(valeur));
        barreProgression->repaint();
    };
    // The button starts enabled; each Occupation greys it for the length of a module.
    boutonAbandonner->setEnabled(true);
}

FenetreModules::~FenetreModules()
{
    // The lambda captures this; clearing it keeps the context from calling into a destroyed
    // dialog.
    ctx_.periodes.progression.montre = nullptr;
}

QLabel* FenetreModules::ajouteImage(const QString& cle, int gauche, int haut, int cote, const QString& bulle)
{
    auto* image = new QLabel(this);
    image->setObjectName(cle);
    image->setPixmap(dessin::RenduImage(cle, QSize(page::Pixels(cote), page::Pixels(cote))));
    image->setGeometry(page::Pixels(gauche), page::Pixels(haut), page::Pixels(cote), page::Pixels(cote));
    image->setToolTip(bulle);
    image->setCursor(Qt::PointingHandCursor);
    // Mouse tracking delivers MouseMove without a pressed button, which eventFilter needs to open
    // the menu on hover.
    image->setMouseTracking(true);
    // Every picture and label reports to this dialog's eventFilter, which is how clicks reach the
    // modules.
    image->installEventFilter(this);
    return image;
}

QLabel* FenetreModules::ajouteLibelle(const QString& texte, int gauche, int haut, const QColor& couleur)
{
    auto* libelle = new QLabel(texte, this);
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(14.25);
    police.setBold(true);
    libelle->setFont(police);
    QPalette palette = libelle->palette();
    palette.setColor(QPalette::WindowText, couleur);
    libelle->setPalette(palette);
    libelle->setAttribute(Qt::WA_TranslucentBackground);
    libelle->move(page::Pixels(gauche), page::Pixels(haut));
    // The label is sized to its text, so the clickable rectangle tested in eventFilter matches
    // what is drawn.
    libelle->adjustSize();
    libelle->setCursor(Qt::PointingHandCursor);
    libelle->setMouseTracking(true);
    libelle->installEventFilter(this);
    return libelle;
}

void FenetreModules::ajouteSeparateur(int haut)
{
    auto* ligne = new QFrame(this);
    ligne->setFrameShape(QFrame::HLine);
    ligne->setFrameShadow(QFrame::Sunken);
    ligne->setGeometry(page::Pixels(120), page::Pixels(haut), page::Pixels(5130), page::Pixels(60));
}

bool FenetreModules::eventFilter(QObject* objet, QEvent* evenement)
{
    // The move is consumed after opening the menu; the three study controls start no module
    // themselves.
    const bool menu = objet == libelleEtude || objet == imageEtude || objet == imageEtudeDroite;
    if (menu && evenement->type() == QEvent::MouseMove)
    {
        ouvreMenu(static_cast<QMouseEvent*>(evenement)->globalPosition().toPoint());
        return true;
    }
    // Only a left-button release counts; presses, other buttons and other events go to the base
    // filter.
    if (evenement->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(evenement)->button() != Qt::LeftButton)
        return QDialog::eventFilter(objet, evenement);
    // Un clic est un relâchement sur le contrôle même.
    const auto* widget = static_cast<QWidget*>(objet);
    // A release outside the widget, as after pressing on a label and dragging off it, is swallowed
    // without starting a module.
    if (!widget->rect().contains(static_cast<QMouseEvent*>(evenement)->position().toPoint()))
        return true;
    // Each picture and its label lead to the same module method; the study controls are not
    // listed, so a release on them falls through to the base filter.
    const struct
    {
        QLabel* image;
        QLabel* libelle;
        void (FenetreModules::*module)();
    } modules[] = {
        {imageFondements, libelleFondements, &FenetreModules::Fondements},
        {imageThemeMedical, libelleThemeMedical, &FenetreModules::ThemeMedicalClick},
        {imageSemaine, libelleSemaine, &FenetreModules::CalendrierSemaine},
        {imageMois, libelleMois, &FenetreModules::CalendrierMois},
        {imageAnnee, libelleAnnee, &FenetreModules::CalendrierAnnee},
        {imageUranologie, libelleUranologie, &FenetreModules::UranologieClick},
        {imageYiKing, libelleYiKing, &FenetreModules::YiKing},
    };
    for (const auto& m : modules)
        if (objet == m.image || objet == m.libelle)
        {
            (this->*m.module)();
            return true;
        }
    return QDialog::eventFilter(objet, evenement);
}

void FenetreModules::closeEvent(QCloseEvent* evenement)
{
    // Un module en cours travaille sur cette fenêtre (sa barre de progression) : il finit d'abord.
    if (enCours_)
    {
        // Ignoring the event keeps the dialog open while a module still writes to its progress
        // bar.
        evenement->ignore();
        return;
    }
    QDialog::closeEvent(evenement);
}

void FenetreModules::reject()
{
    // Escape goes through reject(), so it is refused in the same case as closeEvent.
    if (!enCours_)
        QDialog::reject();
}

void FenetreModules::ouvreMenu(const QPoint& position)
{
    // Each mouse move asks again; the visibility test keeps the open menu from being popped up
    // anew and moved under the pointer.
    if (enCours_ || MenuAnalyseTrad->isVisible())
        return;
    MenuAnalyseTrad->popup(position);
}

void FenetreModules::Abandonner()
{
    close();
}

void FenetreModules::CalendrierSemaine()
{
    pagesCalendrier(theme::PageCalendrier::Semaine);
}

void FenetreModules::CalendrierMois()
{
    pagesCalendrier(theme::PageCalendrier::Mois);
}

void FenetreModules::CalendrierAnnee()
{
    pagesCalendrier(theme::PageCalendrier::Annee);
}

void FenetreModules::AnalyseStructurelle()
{
    pagesCalendrier(theme::PageCalendrier::AnalyseStructurelle);
}

void FenetreModules::pagesCalendrier(theme::PageCalendrier page)
{
    // Events let through during a running module could otherwise start a second one on the same
    // context.
    if (enCours_)
        return;
    {
        // The guard is scoped so it ends before close(); with enCours_ back to false, closeEvent
        // accepts.
        Occupation occupation(*this);
        // Les boutons restent enfoncés : le thème suivant garde les astres mobiles et les portails.
        if (services_.EnfonceMethodes)
            services_.EnfonceMethodes();
        theme::DemandePagesCalendrier(ctx_, page);
        if (services_.AfficheTheme)
            services_.AfficheTheme();
    }
    // The dialog closes even when the theme was not drawn.
    close();
}

void FenetreModules::panneauCaracteristiques()
{
    if (services_.BasculePanneau)
        services_.BasculePanneau();
    // La fenêtre principale se repeint avant le long travail.
    dialogues_.laissePasserEvenements();
}

bool FenetreModules::redessineAvecMethodes()
{
    Modes& m = ctx_.modes;
    // The three flags are saved so the user's method buttons and the flags they stand for look
    // unchanged once the theme is drawn.
    const bool mobiles = m.MethodeAstresMobiles;
    const bool portails = m.MethodePortails;
    const bool decennie = m.DecennieFixee;
    // Sans décennie fixée, le thème détermine lui-même la décennie de la date d'étude.
    m.MethodeAstresMobiles = true;
    m.DecennieFixee = false;
    m.MethodePortails = true;
    m.AnalyseStructurelle = false;
    theme::InitGrillePalais(ctx_.theme, static_cast<int>(theme::ModeGrille::Theme));
    // An empty AfficheTheme service counts as a theme not drawn.
    const bool dessine = services_.AfficheTheme && services_.AfficheTheme();
    m.MethodeAstresMobiles = mobiles;
    m.DecennieFixee = decennie;
    m.MethodePortails = portails;
    return dessine;
}

void FenetreModules::ThemeMedicalClick()
{
    if (enCours_)
        return;
    {
        // The guard covers only the panel switch; ThemeMedical takes its own guard for the redraw.
        Occupation occupation(*this);
        panneauCaracteristiques();
    }
    ThemeMedical();
}

void FenetreModules::ThemeMedical()
{
    bool dessine = false;
    {
        Occupation occupation(*this);
        dessine = redessineAvecMethodes();
    }
    // The dialog is closed after the guard ends, so the close is accepted; deletion is deferred
    // and the rest still runs.
    close();
    // Sans thème, le thème médical serait celui de personne.
    if (!dessine || ctx_.modes.FinProgramme || !services_.ToucheDocuments)
        return;
    // The hourglass covers the creation and loading of the documents window.
    plateforme::SablierPortee sablier(dialogues_);
    rapports::FenetreDocuments* documents = services_.ToucheDocuments();
    if (!documents)
        return;
    documents->charge(rapports::GenreDocument::ThemeMedical);
    documents->show();
    documents->raise();
    documents->activateWindow();
}

void FenetreModules::YiKing()
{
    if (enCours_)
        return;
    {
        Occupation occupation(*this);
        panneauCaracteristiques();
    }
    close();
    if (services_.MontreYiKing)
        services_.MontreYiKing();
}

void FenetreModules::UranologieClick()
{
    if (enCours_)
        return;
    // A non-empty text means the study year is refused: the message is shown and the dialog stays
    // open.
    const QString refus = uranologie::RefusAnneeUranologie(ctx_.panneauEtude.DateCalendrier.annee());
    if (!refus.isEmpty())
    {
        dialogues_.message(refus, plateforme::Boutons::Ok, QStringLiteral("ATTENTION"));
        return;
    }
    rapports::FenetreDocuments* documents = nullptr;
    {
        Occupation occupation(*this);
        panneauCaracteristiques();
        // Uranologie takes its own guard inside this one; its avant_ is true, so the button is
        // re-enabled only when this outer guard ends.
        documents = Uranologie();
    }
    close();
    if (!documents)
        return;
    // The document window is shown only after the dialog has been closed.
    documents->show();
    documents->raise();
    documents->activateWindow();
}

rapports::FenetreDocuments* FenetreModules::Uranologie()
{
    // Uranologie is public, so it marks the dialog busy even when called without UranologieClick.
    Occupation occupation(*this);
    if (!redessineAvecMethodes() || ctx_.modes.FinProgramme || !services_.ToucheDocuments)
        return nullptr;
    rapports::FenetreDocuments* documents = services_.ToucheDocuments();
    if (!documents)
        return nullptr;

    // La fenêtre des documents prend son titre d'uranologie ; la page reçoit le nouveau document.
    documents->charge(rapports::GenreDocument::Uranologie);
    page::ControlePage& page = documents->pageDocument();
    // A new document is started before the title page so the uranology service receives a begun
    // document.
    page.Action(page::ActionPage::NouveauDocument);
    rapports::AffichePageGarde(page, ctx_, donnees_, QStringLiteral("Uranologie Chinoise"));
    Resultat<void> ecrite;
    if (services_.TraiteUranologie)
    {
        uranologie::ProgressionUranologie progression;
        progression.barre = uranologie::BarreUranologie::Modules;
        // Steps are added to the current value and capped: at 97 with a step of 4.6, 97 + 5 = 102
        // becomes 100.
        progression.avance = [this](double pas)
        { barreProgression->setValue(std::min(100, barreProgression->value() + qRound(pas))); };
        // fixe sets an absolute position, unlike avance, which adds to the current one.
        progression.fixe = [this](double valeur) { barreProgression->setValue(qRound(valeur)); };
        // The service can let events through during long passes, for example to keep the window
        // painted.
        progression.cedeEvenements = [this] { dialogues_.laissePasserEvenements(); };
        ecrite = services_.TraiteUranologie(page, std::move(progression));
    }
    if (!ecrite)
    {
        // Une uranologie arrêtée en chemin ne se montre ni ne se garde : la page repart vide.
        page.Action(page::ActionPage::NouveauDocument);
        page.Action(page::ActionPage::FinDocument);
        dialogues_.message(QStringLiteral("L'uranologie n'a pas pu être achevée : %1\r"
                                          "Aucune copie « Uranologie.pdf » n'a été enregistrée.")
                               .arg(ecrite.erreur().message),
                           plateforme::Boutons::Ok, QStringLiteral("Uranologie Chinoise"));
        return nullptr;
    }
    page.Action(page::ActionPage::FinDocument);
    // The bar is set full whatever the last step reached.
    barreProgression->setValue(100);
    // Une copie manquée est notée au journal, sans plus : le document reste à l'écran.
    static_cast<void>(rapports::SauveCopiePdf(page, ctx_, donnees_, QStringLiteral("Uranologie.pdf")));
    return documents;
}

void FenetreModules::EtudeQuatreElements()
{
    // 1 and 2 are the search modes MontreRecherche takes: four predetermined elements, and a given
    // star.
    recherche(1);
}

void FenetreModules::EtudeAstre()
{
    recherche(2);
}

void FenetreModules::recherche(int ModeRecherche)
{
    if (enCours_)
        return;
    // The dialog closes before the search window is shown.
    close();
    if (services_.MontreRecherche)
        services_.MontreRecherche(ModeRecherche);
}

void FenetreModules::Fondements()
{
    if (enCours_)
        return;
    // The PDF is looked for in the application directory; this module leaves the dialog open and
    // takes no guard.
    dessin::StartDoc(dialogues_, ctx_.RepertoireAppli + QStringLiteral("Fondements.pdf"),
                     QStringLiteral("Lecteur de documents PDF"), ouvreUrl, dessin::LecteurPdf::Ouvreur(this));
}

} // namespace principal
