/*
 * Tests the exchange commands of the main window and the file-choice window, driving them through
 * scripted dialogues that record every message and hand out queued answers. The fixture opens the
 * test database and adds two people to Personnelle. It wires LiensFenetrePrincipale with lambdas
 * that record side effects: saved comments, shown lists and offered file names. Each test then
 * calls a command and compares the recorded messages, files and row counts. Modal windows block
 * the call that opens them, so each test queues timer callbacks that act on the window first and
 * then makes the call; the callbacks run inside the modal's event loop.
 */
#include "exchange/ui/CommandesEchangeFenetre.h"
#include "exchange/ui/FenetreFichiersExport.h"
#include "exchange/ui/FenetreImportInternet.h"
#include "persons/Configuration.h"
#include "shared/Contexte.h"
#include "shared/Texte.h"
#include "support/DossierEssai.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using plateforme::Reponse;

namespace
{

// Agit sur la fenêtre modale dès qu'elle est montrée.
void quandModale(std::function<void(echange::ui::FenetreFichiersExport*)> action)
{
    // A zero-delay single shot only runs once an event loop spins, which happens inside the
    // modal's own exec. The call must therefore be queued before choisit is invoked, and
    // activeModalWidget is by then the new window.
    QTimer::singleShot(0,
                       [action]
                       {
                           auto* f = qobject_cast<echange::ui::FenetreFichiersExport*>(
                               QApplication::activeModalWidget());
                           // ASSERT_NE only returns from this lambda, so a missing window skips
                           // the action instead of aborting the test body.
                           ASSERT_NE(f, nullptr);
                           action(f);
                       });
}

// One choisit call per scenario: pick another row and import, then abandon, then close the window.
TEST(FenetreFichiersExport, ImporteAbandonneEtCaseDeFermeture)
{
    const QStringList fichiers = {"Amis.tex", "Personnelle.tex"};
    quandModale(
        [](echange::ui::FenetreFichiersExport* f)
        {
            EXPECT_EQ(f->windowTitle(), "Liste des fichiers d’export");
            EXPECT_EQ(f->listeFichiers->currentRow(), 0); // le premier nom est choisi d'emblée
            EXPECT_TRUE(f->boutonImporte->isDefault());
            // Row 1 of {"Amis.tex", "Personnelle.tex"} is the second name, which choisit must then
            // return.
            f->listeFichiers->setCurrentRow(1);
            f->boutonImporte->click();
        });
    // choisit blocks until the queued action has clicked a button, so the check runs on the
    // window's final answer.
    EXPECT_EQ(echange::ui::FenetreFichiersExport::choisit(fichiers, nullptr), "Personnelle.tex");

    quandModale([](echange::ui::FenetreFichiersExport* f) { f->boutonAbandonne->click(); });
    // Abandon yields an empty string, not the row left selected.
    EXPECT_EQ(echange::ui::FenetreFichiersExport::choisit(fichiers, nullptr), "");

    // La case de fermeture vaut « Abandonne » : le choix précédent ne revient pas.
    quandModale([](echange::ui::FenetreFichiersExport* f) { f->close(); });
    EXPECT_EQ(echange::ui::FenetreFichiersExport::choisit(fichiers, nullptr), "");
}

// The fixture shares one database, one set of scripted dialogues and one command object across the
// calls made inside each test.
class CommandesEchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.ouvre(dossier.fichier("Nebor.MDB")).ok());
        // Two people exist, so a list export covers both rows while the current-person export
        // below covers only the one named by nomCourant.
        for (const char* sql : {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe) VALUES ('Durand', "
                                "'Léa', '1980-02-03', "
                                "'10:15', 'F')",
                                "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe) VALUES ('Martin', "
                                "'Paul', '1975-07-08', "
                                "'23:40', 'M')"})
            ASSERT_TRUE(base.execute(QString::fromUtf8(sql)).ok());
        // The settings store lives in its own temporary folder, so sauveReglages never touches
        // real settings.
        magasin = std::make_unique<plateforme::MagasinReglages>(reglages.path());
        liens.personnes = &base;
        liens.dialogues = &dialogues;
        liens.reglages = &ctx.reglages;
        liens.sauveReglages = [this] { personnes::SauveConfig(ctx, *magasin); };
        liens.dossierDonnees = donnees.path();
        // support is read through a lambda on every call, so a test can change the field between
        // commands without rebuilding the links.
        liens.support = [this] { return support; };
        // The links present the current record as counter 2 of Personnelle, named "Martin Paul",
        // which is the name that appears in the export confirmation.
        liens.tableCourante = [] { return QStringLiteral("Personnelle"); };
        liens.compteurCourant = [] { return qint64(2); };
        liens.nomCourant = [] { return QStringLiteral("Martin Paul"); };
        // Counts calls; the single-person export is expected to save the comment exactly once
        // before exporting.
        liens.sauveComment = [this] { ++commentairesSauves; };
        liens.montreListe = [this](const QString& t) { listesMontrees << t; };
        commandes = std::make_unique<echange::ui::CommandesEchangeFenetre>(nullptr, liens);
        // Replacing choisitFichier keeps imports from opening a modal. It records the names
        // offered and returns choix, where an empty string plays the part of « Abandonne ».
        commandes->choisitFichier = [this](const QStringList& f)
        {
            offerts = f;
            return choix;
        };
    }

    // Joins each message as "titre|texte" so a whole dialogue sequence compares as one list.
    QStringList textes() const
    {
        QStringList t;
        for (const auto& m : dialogues.messages)
            t << m.titre + "|" + m.texte;
        return t;
    }

    // Counts rows directly over the connection; cite quotes the table name so names such as "Amis"
    // are used as identifiers.
    int compte(const QString& table)
    {
        QSqlQuery q(base.connexion());
        q.exec("SELECT count(*) FROM " + plateforme::BaseDonnees::cite(table));
        q.next();
        return q.value(0).toInt();
    }

    DossierEssai dossier;
    QTemporaryDir donnees;
    QTemporaryDir reglages;
    plateforme::BaseDonnees base;
    plateforme::DialoguesScriptes dialogues;
    std::unique_ptr<plateforme::MagasinReglages> magasin;
    Contexte ctx;
    echange::ui::LiensFenetrePrincipale liens;
    std::unique_ptr<echange::ui::CommandesEchangeFenetre> commandes;
    // Each test starts on the hard disk, the only support that needs no folder prompt or network.
    int support = echange::kSupportDisqueDur;
    int commentairesSauves = 0;
    QStringList listesMontrees;
    QStringList offerts;
    QString choix;
};

TEST_F(CommandesEchange, ExportPuisImportSurLeDisqueDur)
{
    // The single-person export produces three messages in order: the confirmation naming the
    // person, the overwrite warning and the success notice.
    commandes->exportePersonne();
    EXPECT_EQ(commentairesSauves, 1);
    EXPECT_EQ(
        textes(),
        (QStringList{
            texte::Typographie("|Voulez-vous exporter le thème de : Martin Paul vers le disque dur ?"),
            texte::Typographie("Exportation|Attention : le fichier de cette liste exporté "
                               "précédemment sur le disque dur sera remplacé.\nVoulez-vous continuer ?"),
            texte::Typographie("Message|La procédure s'est déroulée avec succès !")}));
    // The export file is named after the table, "Personnelle.tex", inside the hard-disk exchange
    // folder under the data directory.
    const QString fichier = QDir(echange::DossierDisqueDur(donnees.path())).filePath("Personnelle.tex");
    ASSERT_TRUE(QFile::exists(fichier));

    // Le fichier d'une seule personne, renommé pour faire une nouvelle liste.
    QFile::rename(fichier, QDir(echange::DossierDisqueDur(donnees.path())).filePath("Amis.tex"));
    dialogues.messages.clear();
    choix = "Amis.tex";
    commandes->importe();
    // After the rename only "Amis.tex" remains, so it is the sole name offered.
    EXPECT_EQ(offerts, QStringList{"Amis.tex"});
    EXPECT_EQ(listesMontrees, QStringList{"Amis"});
    // The file held one person, so the new table has exactly one row.
    EXPECT_EQ(compte("Amis"), 1);
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_EQ(dialogues.messages[0].titre, "Message");
    // Only the start of the summary is checked, so further lines of the report do not break the
    // test.
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith(
        texte::Typographie("La procédure s'est déroulée avec succès !\n\nLa liste « Amis » a "
                           "été créée.\nPersonnes ajoutées : 1")));

    // Une seconde fois : rien d'ajouté, le bilan le dit.
    dialogues.messages.clear();
    // Importing the same file again finds the person already present: the count stays 1 and the
    // summary reports 0 added and 1 skipped.
    commandes->importe();
    EXPECT_EQ(compte("Amis"), 1);
    EXPECT_NE(dialogues.messages.last().texte.indexOf(
                  "Personnes ajoutées\u00A0: 0\nDéjà présentes, ignorées\u00A0: 1"),
              -1);
}

TEST_F(CommandesEchange, LesRefusEtLesAbandonsNeChangentRien)
{
    // Each case gives the support, the answers queued for the scripted dialogues, whether to
    // import or export the list, and the expected last message.
    struct Cas
    {
        const char* quoi;
        int support;
        QList<Reponse> reponses;
        bool importe;
        QString dernier; // titre|texte du dernier message
    };
    // Le support amovible : le dossier choisi une fois, gardé dans les réglages.
    const QString amovible = donnees.path() + "/cle";
    QDir().mkpath(amovible);
    // With a removable folder already set in the settings, removable-support commands skip the
    // folder choice and go straight to the plug-in prompt.
    ctx.reglages.DossierAmovible = amovible;

    const QList<Cas> cas = {
        {"non à la première question",
         echange::kSupportDisqueDur,
         {Reponse::Non},
         false,
         "|Voulez-vous exporter les thèmes de toute la liste vers le disque dur ?"},
        {"annuler à l'invite du support",
         echange::kSupportAmovible,
         {Reponse::Oui, Reponse::Annuler},
         false,
         "Message|La procédure a été abandonnée."},
        {"non à l'avertissement",
         echange::kSupportAmovible,
         {Reponse::Oui, Reponse::Ok, Reponse::Non},
         false,
         "Exportation|Attention : le fichier de cette liste exporté précédemment sur le support amovible "
         "sera remplacé.\nVoulez-vous continuer ?"},
        {"import : rien sur le support",
         echange::kSupportAmovible,
         {},
         true,
         "Message|Aucun fichier d'échange de Kelan (« .tex ») ne se trouve dans le dossier du support "
         "amovible « " +
             amovible + " »."},
        {"import : annuler à l'invite",
         echange::kSupportAmovible,
         {Reponse::Annuler},
         true,
         "Importation|Branchez le support amovible (clé, disque externe…) qui contient les thèmes, puis "
         "appuyez sur OK."},
        {"import Internet : non",
         echange::kSupportInternet,
         {Reponse::Non},
         true,
         "Importation|Vous allez importer des thèmes depuis Internet.\nVous devez déjà être connecté à "
         "Internet.\nVoulez-vous continuer ?"},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.quoi);
        support = c.support;
        dialogues.messages.clear();
        dialogues.reponses = c.reponses;
        // Runs either importe or exporteListe; the ternary is used only for its side effect.
        c.importe ? commandes->importe() : commandes->exporteListe();
        // Only the last message is compared, since earlier ones are the questions that led there;
        // the stream shows the actual text on failure.
        EXPECT_EQ(textes().last(), texte::Typographie(c.dernier)) << textes().last().toStdString();
        // None of these refusals may write into the removable folder, and none may show a list.
        EXPECT_TRUE(QDir(amovible).isEmpty());
        EXPECT_TRUE(listesMontrees.isEmpty());
    }
}

TEST_F(CommandesEchange, UnFichierAbandonneOuRefuseNeChangeAucuneListe)
{
    support = echange::kSupportDisqueDur;
    // Exporting the list first leaves "Personnelle.tex" next to the file written below, so two
    // names are offered.
    commandes->exporteListe();
    const QString dossierDur = echange::DossierDisqueDur(donnees.path());
    QFile f(QDir(dossierDur).filePath("Hostile.tex"));
    f.open(QIODevice::WriteOnly);
    // 8192 bytes of 'x' is not a valid exchange file, so the import must fail without touching the
    // base.
    f.write(QByteArray(8192, 'x'));
    f.close();

    dialogues.messages.clear();
    choix = ""; // « Abandonne » ou la case de fermeture
    commandes->importe();
    // The offered names come out in alphabetical order.
    EXPECT_EQ(offerts, (QStringList{"Hostile.tex", "Personnelle.tex"}));
    EXPECT_EQ(textes(), QStringList{texte::Typographie("Message|La procédure a été abandonnée.")})
        << textes().join('\n').toStdString();

    dialogues.messages.clear();
    choix = "Hostile.tex";
    // Importing the unreadable file gives a single "Importation" message without "succès", creates
    // no table and leaves Personnelle at its two rows.
    commandes->importe();
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_EQ(dialogues.messages[0].titre, "Importation");
    EXPECT_EQ(dialogues.messages[0].texte.indexOf("succès"), -1);
    EXPECT_TRUE(listesMontrees.isEmpty());
    EXPECT_EQ(base.tables(), QStringList{"Personnelle"});
    EXPECT_EQ(compte("Personnelle"), 2);
}

// Captures de la fenêtre de choix et du message de fin, pour les regarder.
TEST(CapturesEchange, FenetreDeChoixEtMessageDeFin)
{
    // Captures are written only when KELAN_CAPTURES names an output folder; otherwise the test is
    // skipped.
    const QString sortie = qEnvironmentVariable("KELAN_CAPTURES");
    if (sortie.isEmpty())
        GTEST_SKIP() << "KELAN_CAPTURES non défini";
    echange::ui::FenetreFichiersExport f({"Amis.tex", "Famille.tex", "Personnelle.tex"});
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save(sortie + "/choix_fichier.png"));
    // A sample import result with one listed row, so the end message shows the full text produced
    // by TexteBilan.
    echange::BilanImport b{"Amis", false, true,
                           12,     3,     {{4, "Léa Durand", "« NUMMOISCHIN » vaut 61, hors de 0 à 60"}}};
    QMessageBox m(QMessageBox::NoIcon, "Message",
                  "La procédure s'est déroulée avec succès !\n\n" + echange::TexteBilan(b));
    m.show();
    QApplication::processEvents();
    EXPECT_TRUE(m.grab().save(sortie + "/fin_import.png"));
}

} // namespace

namespace
{

TEST_F(CommandesEchange, FermerLaFenetreDImportInternetArreteLImportSansMessage)
{
    support = echange::kSupportInternet;
    dialogues.reponses = {Reponse::Oui};
    // L'utilisateur ferme la fenêtre sans rien télécharger, dès qu'elle est là (la lecture du
    // trousseau peut faire tourner les événements avant elle).
    QTimer attente;
    // Polling every 10 ms, rather than a single zero-delay shot, catches the window whenever it
    // becomes modal; stopping the timer keeps it from closing any later window.
    attente.setInterval(10);
    QObject::connect(&attente, &QTimer::timeout,
                     [&attente]
                     {
                         if (auto* f = qobject_cast<echange::ui::FenetreImportInternet*>(
                                 QApplication::activeModalWidget()))
                         {
                             attente.stop();
                             f->close();
                         }
                     });
    attente.start();
    // importe blocks until the import window is closed by the timer above.
    commandes->importe();
    // Only the confirmation question was shown: closing the window ends the import with no further
    // message, offers no file and shows no list.
    EXPECT_EQ(textes(), QStringList{texte::Typographie("Importation|Vous allez importer des thèmes depuis "
                                                       "Internet.\nVous devez déjà être connecté à "
                                                       "Internet.\nVoulez-vous continuer ?")});
    EXPECT_TRUE(offerts.isEmpty());
    EXPECT_TRUE(listesMontrees.isEmpty());
}

} // namespace

// Le dossier du support amovible choisi dans la fenêtre de Qt : un clic sur le dossier, un seul
// sur le bouton d'acceptation, et il est pris et retenu.
TEST_F(CommandesEchange, LeDossierAmovibleSeChoisitDUnSeulClic)
{
    QTemporaryDir racine;
    ASSERT_TRUE(QDir(racine.path()).mkdir(QStringLiteral("Cle")));
    const QString cle = QDir(racine.path()).filePath(QStringLiteral("Cle"));
    int clicsAcceptation = 0;
    bool resteOuverte = false;
    QTimer::singleShot(
        0,
        [&]
        {
            auto* f = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            auto* modele = f->findChild<QFileSystemModel*>();
            ASSERT_NE(modele, nullptr);
            bool charge = false;
            // Clicking before the model has loaded the folder would find no item; the loop waits
            // up to 300 × 10 ms, that is 3 s, for directoryLoaded.
            QObject::connect(modele, &QFileSystemModel::directoryLoaded, f, [&charge] { charge = true; });
            f->setDirectory(racine.path());
            for (int essai = 0; essai < 300 && !charge; ++essai)
                QTest::qWait(10);
            // The list view is looked up by its object name "listView", which exists only in Qt's
            // widget-based file dialog.
            QAbstractItemView* vue = f->findChild<QListView*>(QStringLiteral("listView"));
            ASSERT_NE(vue, nullptr);
            const QModelIndex index = modele->index(cle);
            ASSERT_TRUE(index.isValid());
            // A short wait lets the view lay out its items so visualRect gives a real position to
            // click.
            QTest::qWait(50);
            QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(index).center());
            auto* boutons = f->findChild<QDialogButtonBox*>();
            ASSERT_NE(boutons, nullptr);
            QPushButton* accepte = nullptr;
            // The accept button is found by its role, not its label, so the text shown on it does
            // not matter.
            for (QAbstractButton* b : boutons->buttons())
                if (boutons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                    accepte = qobject_cast<QPushButton*>(b);
            ASSERT_NE(accepte, nullptr);
            ++clicsAcceptation;
            accepte->click();
            QTest::qWait(50);
            // If one click left the window open, reject closes it so dossierAmovible returns and
            // the test reports the failure instead of hanging.
            resteOuverte = f->isVisible();
            if (resteOuverte)
                f->reject();
        });
    // dossierAmovible opens the file dialog modally; the queued callback above drives it and
    // returns control here.
    const QString choisi = commandes->dossierAmovible();
    EXPECT_EQ(clicsAcceptation, 1);
    EXPECT_FALSE(resteOuverte) << "un clic sur le bouton laisse la fenêtre ouverte";
    // Canonical paths are compared so symbolic links or differing spellings of the temporary path
    // do not cause a false mismatch.
    EXPECT_EQ(QDir(choisi).canonicalPath(), QDir(cle).canonicalPath());
}
