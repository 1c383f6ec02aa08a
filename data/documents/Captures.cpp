// Les images du guide, prises à la construction sur les vraies fenêtres : une base d'exemple dans
// un dossier de programme temporaire, la fenêtre principale ouverte hors écran, puis chaque fenêtre
// que le guide décrit écrite en PNG. Les images suivent ainsi toujours le programme.
//
// kelan_captures dossier_donnees_construites dossier_images
#include "exchange/ReglagesEchange.h"
#include "exchange/ui/FenetreExportInternet.h"
#include "exchange/ui/FenetreFichiersExport.h"
#include "exchange/ui/FenetreImportInternet.h"
#include "inspector/ui/FenetreCaracteristiques.h"
#include "inspector/ui/FenetreYiKing.h"
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetreModules.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/FenetreVilles.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/PanneauDateEtude.h"
#include "main/ui/StyleKelan.h"
#include "main/ui/ZoneDate.h"
#include "platform/db/BaseDonnees.h"
#include "platform/dialogs/Dialogues.h"
#include "platform/ephemeris/Ephemerides.h"
#include "platform/page/ui/VuePage.h"
#include "reports/ui/FenetreChapitres.h"
#include "reports/ui/FenetreDocuments.h"
#include "reports/ui/FenetreRapport.h"
#include "studies/ui/FenetreAstres.h"
#include "studies/ui/FenetrePalais.h"
#include "studies/ui/FenetreRecherche.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdio>
#include <functional>

namespace
{

// Personne ne répond aux questions : « Non » aux copies PDF et aux enregistrements proposés,
// pour que rien ne s'écrive hors du dossier temporaire ni ne ralentisse la prise des images.
class DialoguesMuets : public plateforme::Dialogues
{
public:
    plateforme::Reponse montre(const QString& texte, plateforme::Boutons boutons, const QString&) override
    {
        if (boutons == plateforme::Boutons::Ok || boutons == plateforme::Boutons::OkAnnuler)
        {
            std::fprintf(stderr, "message : %s\n", qPrintable(texte));
            return plateforme::Reponse::Ok;
        }
        return plateforme::Reponse::Non;
    }
    void sablier(bool) override {}
    void laissePasserEvenements() override {}
};

// La base d'exemple : trois personnes de la liste « Personnelle ».
bool garnitBase(const QString& fichier)
{
    plateforme::BaseDonnees base;
    if (!base.ouvre(fichier).ok())
        return false;
    for (const char* sql :
         {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, UNITEDECENIE) "
          "VALUES ('Martin', 'Claire', '1984-07-21', '14:35', 'F', 1, 0.09, 'Paris', 1)",
          "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, UNITEDECENIE) "
          "VALUES ('Nguyen', 'Minh', '1962-02-10', '06:15', 'M', 1, 0.09, 'Paris', 1)",
          "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, UNITEDECENIE) "
          "VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1, 0.09, 'Paris', 1)"})
        if (!base.execute(QString::fromUtf8(sql)).ok())
            return false;
    return true;
}

class Captures
{
public:
    explicit Captures(QString sortie) : sortie_(std::move(sortie)) {}

    // Écrit l'image d'une fenêtre, ou de sa partie `zone` ; une fenêtre absente fait échouer le
    // programme.
    void prends(const char* nom, QWidget* fenetre, QRect zone = QRect(QPoint(0, 0), QSize(-1, -1)),
                int attenteMs = 40)
    {
        if (!fenetre)
        {
            std::fprintf(stderr, "fenêtre absente : %s\n", nom);
            ++echecs;
            return;
        }
        // Les pages s'écrivent à un court minuteur après le clic qui les demande.
        QElapsedTimer attente;
        attente.start();
        while (attente.elapsed() < attenteMs)
            QApplication::processEvents();
        const QString fichier = QDir(sortie_).filePath(QString::fromUtf8(nom) + QStringLiteral(".png"));
        releve(nom, fenetre);
        if (!fenetre->grab(zone).save(fichier, "PNG"))
        {
            std::fprintf(stderr, "image non écrite : %s\n", qPrintable(fichier));
            ++echecs;
        }
    }

    // Une fenêtre modale : l'image est prise dès qu'elle s'ouvre, puis `suite` la mène plus loin
    // (ou la ferme).
    template <class T> void pendantModale(const char* nom, std::function<void(T*)> suite)
    {
        QTimer::singleShot(0,
                           [this, nom, suite]
                           {
                               T* modale = nullptr;
                               for (QWidget* w : QApplication::topLevelWidgets())
                                   if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
                                       modale = t;
                               prends(nom, modale);
                               if (modale)
                                   suite(modale);
                           });
    }

    // Relève ce qu'un utilisateur lit dans une fenêtre et ses enfants, cachés compris : titres,
    // légendes, boutons, bulles, menus, onglets, listes, en-têtes. Le guide ne cite que cela, et
    // chacun de ses chapitres le cherche dans les fenêtres qu'il décrit : chaque texte est noté
    // avec le nom de sa fenêtre.
    void releve(const char* nom, QWidget* fenetre)
    {
        if (!fenetre)
            return;
        QStringList& lus = textes_[QString::fromUtf8(nom)];
        QList<QWidget*> widgets = fenetre->findChildren<QWidget*>();
        widgets.prepend(fenetre);
        for (QWidget* w : widgets)
        {
            lus << w->windowTitle() << w->toolTip();
            for (const QAction* a : w->actions())
                lus << QString(a->text()).remove(QLatin1Char('&')) << a->toolTip();
            if (auto* l = qobject_cast<QLabel*>(w))
                lus << l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                lus << b->text();
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                lus << e->placeholderText();
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                lus << g->title();
            else if (auto* c = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < c->count(); ++i)
                    lus << c->itemText(i);
            else if (auto* t = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < t->count(); ++i)
                    lus << t->tabText(i);
            else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
                for (int i = 0; i < v->model()->columnCount(); ++i)
                    lus << v->model()->headerData(i, Qt::Horizontal).toString();
        }
    }

    // Les textes d'une page dessinée (les noms des palais du thème…).
    void releve(const char* nom, const page::Document& document)
    {
        QStringList& lus = textes_[QString::fromUtf8(nom)];
        for (const page::Feuille& feuille : document.feuilles)
            for (const page::Operation& op : feuille.operations)
                if (const auto* t = std::get_if<page::OpTexte>(&op))
                    lus << t->texte;
    }

    // Un texte par ligne, « fenêtre<tab>texte », dans « textes.txt » à côté des images.
    bool ecritTextes() const
    {
        QFile fichier(QDir(sortie_).filePath(QStringLiteral("textes.txt")));
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::Text))
            return false;
        for (auto it = textes_.cbegin(); it != textes_.cend(); ++it)
            for (const QString& t : it.value())
                if (!t.trimmed().isEmpty())
                    fichier.write((it.key() + QLatin1Char('\t') + t.simplified()).toUtf8() + '\n');
        return true;
    }

    int echecs = 0;

private:
    QString sortie_;
    QMap<QString, QStringList> textes_;
};

template <class T> T* trouve()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Le pointeur posé sur la page du thème, en pour cent de la surface imprimable de la première feuille.
void survole(principal::FenetrePrincipale& fenetre, double x, double y)
{
    page::ControlePage& page = fenetre.pageTheme();
    const double largeur = page.PageWidth() - page.MarginLeft - page.MarginRight;
    const double hauteur = page.PageHeight() - page.MarginTop - page.MarginBottom;
    const QPointF surface = fenetre.vuePage()->surfaceDe(
        {0, page.MarginLeft + x * largeur / 100, page.MarginTop + y * hauteur / 100});
    QWidget* cible = fenetre.vuePage()->widget();
    QMouseEvent deplacement(QEvent::MouseMove, surface, cible->mapToGlobal(surface), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cible, &deplacement);
}

// Une fenêtre de document ramenée à une taille où sa page se lit, montrée à sa feuille `feuille`
// (depuis 0) sur `feuilles`.
void montreFeuille(QWidget* fenetre, int feuille, int feuilles)
{
    if (!fenetre)
        return;
    fenetre->setWindowState(Qt::WindowNoState);
    fenetre->resize(1100, 720);
    QApplication::processEvents();
    if (auto* vue = fenetre->findChild<page::VuePage*>(); vue && feuilles > 1)
        vue->verticalScrollBar()->setValue(vue->verticalScrollBar()->maximum() * feuille / (feuilles - 1));
}

// La plate-forme hors écran dit à chaque fenêtre ce qu'elle ne sait pas faire (lever, placer) :
// sans intérêt ici, et cela noierait les vrais messages de la construction.
void TrieMessages(QtMsgType type, const QMessageLogContext& contexte, const QString& texte)
{
    if (texte.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, contexte, texte)));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage : kelan_captures dossier_donnees dossier_images\n");
        return 2;
    }
    // Un écran hors écran de bureau ordinaire (celui par défaut n'a que 800 × 600 points).
    QTemporaryDir ecran;
    {
        QFile configuration(ecran.filePath(QStringLiteral("ecran.json")));
        if (!configuration.open(QIODevice::WriteOnly))
            return 1;
        configuration.write(R"({"screens": [{"name": "Kelan", "x": 0, "y": 0, "width": 1600, "height": 1000,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + ecran.filePath(QStringLiteral("ecran.json")).toLocal8Bit());
    qInstallMessageHandler(TrieMessages);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelan"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    principal::InstalleStyleKelan();
    plateforme::PrepareEphemerides();

    const QString donnees = QString::fromLocal8Bit(argv[1]);
    const QString sortie = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(sortie);

    // Le dossier du programme : les données construites, puis la base d'exemple.
    QTemporaryDir dossier;
    QTemporaryDir reglages;
    for (const QString& nom : QDir(donnees).entryList(QDir::Files))
    {
        QFile::copy(QDir(donnees).filePath(nom), dossier.filePath(nom));
        QFile(dossier.filePath(nom)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    principal::ParametresDemarrage parametres;
    parametres.dossierCourant = dossier.path() + QLatin1Char('/');
    parametres.dossierUtilisateur = dossier.filePath(QStringLiteral("inutilise"));
    parametres.donneesInstallees = donnees;
    parametres.dossierReglages = reglages.path();
    DialoguesMuets dialogues;
    Captures captures(sortie);
    auto ouvre = [&]
    {
        auto f = std::make_unique<principal::FenetrePrincipale>(parametres, &dialogues);
        if (!f->demarre() || !f->premiereActivation())
            return std::unique_ptr<principal::FenetrePrincipale>();
        f->resize(1280, 800);
        f->show();
        QApplication::processEvents();
        return f;
    };

    // Le premier démarrage, sur la base vide livrée.
    {
        auto premier = ouvre();
        if (!premier)
            return 1;
        // Le haut du panneau : le bandeau de la liste vide, son bouton et les noms.
        captures.prends("vide", premier->panneau(), QRect(0, 0, premier->panneau()->width(), 180));
        premier->close();
    }
    if (!garnitBase(dossier.filePath(QStringLiteral("Nebor.MDB"))))
    {
        std::fprintf(stderr, "base d'exemple non écrite\n");
        return 1;
    }
    auto fenetre = ouvre();
    if (!fenetre)
        return 1;

    // Une date d'étude fixe : les images ne changent pas d'un jour de construction à l'autre.
    principal::PanneauDateEtude* etude = fenetre->panneauEtude();
    etude->heureEtude->setTime(QTime(12, 0));
    etude->dateEtude->setDate(ValeurDate::depuis(2026, 6, 15));
    fenetre->Cal322_Click();

    // Le thème de la première personne de la liste, la page entière, la liste puis la fiche à côté.
    fenetre->doubleCliqueListe(0);
    fenetre->pleinePage();
    fenetre->choisitOnglet(2);
    captures.prends("principale", fenetre.get());
    captures.releve("page", fenetre->pageTheme().document());
    // Les trois supports d'échange, puis retour au premier.
    for (int support = 0; support < 3; ++support)
    {
        fenetre->changeSupport();
        captures.releve("principale", fenetre.get());
    }
    captures.prends("liste", fenetre->panneauListe(), QRect(0, 0, fenetre->panneauListe()->width(), 150));
    fenetre->choisitOnglet(1);
    captures.prends("fiche", fenetre->panneau(), QRect(0, 0, fenetre->panneau()->width(), 330));
    captures.pendantModale<principal::FenetreVilles>("villes", [](principal::FenetreVilles* villes)
                                                     { villes->close(); });
    fenetre->chercheVilleNaissance();

    fenetre->afficheDateEtude();
    captures.prends("etude", etude);
    etude->boutonFermer->click();

    // L'inspecteur, le pointeur posé sur le premier point du thème qui décrit quelque chose : un
    // astre, sinon le nom d'un palais.
    fenetre->boutonCaracteristiques()->click();
    if (inspecteur::FenetreCaracteristiques* inspecteur = fenetre->fenetreCaracteristiques())
    {
        const QString vide = inspecteur->titre()->text();
        for (const QPointF point : {QPointF(9, 8), QPointF(10, 9), QPointF(8, 10), QPointF(14, 3)})
        {
            survole(*fenetre, point.x(), point.y());
            if (inspecteur->titre()->text() != vide)
                break;
        }
    }
    captures.prends("caracteristiques", fenetre->fenetreCaracteristiques());
    if (fenetre->fenetreCaracteristiques())
        fenetre->fenetreCaracteristiques()->close();

    fenetre->afficheCommentaires();
    captures.releve("commentaires", fenetre->fenetreCommentaires());
    fenetre->fenetreCommentaires()->close();

    fenetre->boutonOutils(QStringLiteral("Astres"))->click();
    if (etudes::FenetreAstres* astres = fenetre->fenetreAstres();
        astres && astres->listeAstres->topLevelItemCount() > 7)
        astres->AffAstreSelectionne(astres->listeAstres->topLevelItem(7)->text(0));
    // La fiche s'écrit après un court minuteur, puis se met en page : de la marge sous les sanitizers.
    captures.prends("astres", fenetre->fenetreAstres(), QRect(0, 0, -1, -1), 400);
    fenetre->boutonOutils(QStringLiteral("Astres"))->click();
    fenetre->boutonOutils(QStringLiteral("Palais"))->click();
    // Le palais du Rat (Tý), étudié avec ses palais en opposition et en trigone.
    if (etudes::FenetrePalais* palais = fenetre->fenetrePalais())
    {
        palais->boutonsPalais[14]->click();
        palais->boutonsEtudes[0]->click();
        palais->boutonsEtudes[1]->click();
    }
    captures.prends("palais", fenetre->fenetrePalais());
    fenetre->boutonOutils(QStringLiteral("Palais"))->click();

    // L'interprétation : le choix de ses chapitres ; le rapport de l'analyse Flash montre la fenêtre écrite.
    fenetre->boutonOutils(QStringLiteral("Analyse"))->click();
    captures.prends("chapitres", trouve<rapports::FenetreChapitres>());
    captures.releve("rapport", trouve<rapports::FenetreRapport>());
    if (auto* rapport = trouve<rapports::FenetreRapport>())
        rapport->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    fenetre->boutonOutils(QStringLiteral("AnalyseFlash"))->click();
    if (auto* rapport = trouve<rapports::FenetreRapport>())
        montreFeuille(rapport, 1, rapport->pageDocument().nombreFeuilles());
    captures.prends("flash", trouve<rapports::FenetreRapport>());
    if (auto* rapport = trouve<rapports::FenetreRapport>())
        rapport->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // La fenêtre des modules (modale, la même image à chaque ouverture), puis ce qu'elle ouvre.
    auto module = [&](std::function<void(principal::FenetreModules*)> choix)
    {
        captures.pendantModale<principal::FenetreModules>("modules",
                                                          [&, choix](principal::FenetreModules* modules)
                                                          {
                                                              choix(modules);
                                                              if (fenetre->fenetreModules() &&
                                                                  fenetre->fenetreModules()->isVisible())
                                                                  fenetre->fenetreModules()->Abandonner();
                                                          });
        fenetre->boutonOutils(QStringLiteral("Calendrier"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    module([](principal::FenetreModules* modules) { modules->YiKing(); });
    // Le Yi King : le premier hexagramme de la liste lu, puis l'onglet de l'oracle.
    if (inspecteur::FenetreYiKing* yiKing = fenetre->fenetreYiKing())
    {
        yiKing->boutonsHexagrammes[0]->click();
        captures.prends("yiking", yiKing);
        yiKing->onglets->setCurrentIndex(1);
        captures.prends("oracle", yiKing);
        yiKing->close();
    }
    else
        captures.prends("yiking", nullptr);

    module(
        [&](principal::FenetreModules* modules)
        {
            captures.pendantModale<etudes::FenetreRecherche>("recherche",
                                                             [](etudes::FenetreRecherche* r) { r->close(); });
            modules->EtudeQuatreElements();
        });

    module(
        [&](principal::FenetreModules* modules)
        {
            captures.pendantModale<etudes::FenetreRecherche>("recherche-astre",
                                                             [](etudes::FenetreRecherche* r) { r->close(); });
            modules->EtudeAstre();
        });

    module([](principal::FenetreModules* modules) { modules->ThemeMedicalClick(); });
    if (rapports::FenetreDocuments* documents = fenetre->fenetreDocuments())
        montreFeuille(documents, 1, documents->pageDocument().nombreFeuilles());
    captures.prends("medical", fenetre->fenetreDocuments());
    // Fermée, elle se détruit au retour dans la boucle d'événements : ici, tout de suite, pour
    // que l'uranologie en ouvre une neuve.
    if (fenetre->fenetreDocuments())
        fenetre->fenetreDocuments()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    module([](principal::FenetreModules* modules) { modules->UranologieClick(); });
    captures.releve("uranologie", fenetre->fenetreDocuments());
    if (fenetre->fenetreDocuments())
        fenetre->fenetreDocuments()->close();

    module([](principal::FenetreModules* modules) { modules->CalendrierMois(); });
    // La page du calendrier suit celle du thème.
    fenetre->vuePage()->verticalScrollBar()->setValue(fenetre->vuePage()->verticalScrollBar()->maximum());
    captures.prends("calendrier", fenetre->vuePage());

    // L'échange : la fenêtre d'envoi par Internet et celle du choix d'un fichier à importer.
    {
        // Un serveur déjà réglé : la fenêtre montre alors l'identification et le choix de l'envoi.
        Reglages& serveur = fenetre->contexte().reglages;
        serveur.ServeurFtp = QStringLiteral("ftp.example.org");
        serveur.UtilisateurFtp = QStringLiteral("kelan");
        const auto sauve = [&fenetre] { fenetre->SauveConfig(); };
        echange::CoffreSeance coffre;
        coffre.garde(echange::kSecretServeur, QStringLiteral("exemple"));
        echange::ui::FenetreExportInternet envoi(
            {&fenetre->donnees().personnes, QStringLiteral("Personnelle"), 1, QStringLiteral("Martin Claire"),
             QStringLiteral("les thèmes de toute la liste"), dossier.filePath(QStringLiteral("_expKelan"))},
            dialogues, serveur, sauve, coffre, fenetre.get());
        envoi.show();
        captures.prends("export-internet", &envoi);
        envoi.close();
        echange::ui::FenetreImportInternet reception(dossier.filePath(QStringLiteral("_expKelan")), dialogues,
                                                     serveur, sauve, coffre, fenetre.get());
        captures.releve("import-internet", &reception);
    }
    {
        echange::ui::FenetreFichiersExport choix({QStringLiteral("Famille.tex"), QStringLiteral("Amis.tex")},
                                                 fenetre.get());
        choix.show();
        captures.prends("fichiers-export", &choix);
    }

    fenetre->close();
    fenetre.reset();
    if (!captures.ecritTextes())
        return 1;
    return captures.echecs == 0 ? 0 : 1;
}
