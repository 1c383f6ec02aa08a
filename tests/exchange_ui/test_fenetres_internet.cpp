/*
 * Tests the internet export and import windows against a local FTP test server started per test.
 * The fixture opens the test database with one person and a settings store in a temporary folder.
 * regleServeur fills the settings the way a user would and puts the server password into the
 * session vault, not the settings. tape fills the three identification fields, signals them as
 * edited and clicks Valider, which lets the windows move from their reduced layout to the transfer
 * controls. The tests cover the reduced layout, a full export-then-import round trip, and failures
 * on slow, silent or hostile servers within time bounds. They also check that passwords never
 * reach the saved settings file.
 */
#include "exchange/ServeurFtpEssai.h"
#include "exchange/ui/FenetreExportInternet.h"
#include "exchange/ui/FenetreImportInternet.h"
#include "persons/Configuration.h"
#include "shared/Contexte.h"
#include "shared/Texte.h"
#include "support/DossierEssai.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace echange;
using namespace echange::ui;

namespace
{

class FenetresInternet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.ouvre(dossier.fichier("Nebor.MDB")).ok());
        ASSERT_TRUE(
            base.execute("INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe) VALUES ('Durand', 'Léa', "
                         "'1980-02-03', '10:15', 'F')")
                .ok());
        // The settings store is built after the fixture members exist, pointing at the temporary
        // settings folder.
        magasin = std::make_unique<plateforme::MagasinReglages>(reglages.path());
    }

    // Ce que « Valider » enregistre : tous les réglages, dans le fichier de l'essai.
    std::function<void()> sauve()
    {
        // Returns the callback the windows call on « Valider »; it writes the whole context into
        // the test's settings file, which later checks reread.
        return [this] { personnes::SauveConfig(ctx, *magasin); };
    }

    // Le serveur réglé comme l'utilisateur le ferait : adresse, port, utilisateur, FTP simple.
    void regleServeur(const ServeurFtpEssai& s, int delai = 60)
    {
        Reglages& r = ctx.reglages;
        // The server address is the loopback interface where ServeurFtpEssai listens, with the
        // port it picked.
        r.ServeurFtp = "127.0.0.1";
        r.PortFtp = s.port;
        r.UtilisateurFtp = ServeurFtpEssai::kUtilisateur;
        r.FtpNonChiffre = true;
        r.DelaiFtp = delai;
        // Only the vault receives the server password, which is why the settings file can later be
        // checked for its absence.
        coffre.garde(kSecretServeur, ServeurFtpEssai::kMotDePasse);
    }

    // Fields in order: base, table, a count of 1, the current name, the description used in the
    // confirmation ("Vous allez exporter les thèmes de toute la liste") and the local working
    // folder.
    FenetreExportInternet::Export exportListe()
    {
        return {&base,
                "Personnelle",
                1,
                "Durand Léa",
                "les thèmes de toute la liste",
                dossier.fichier("_expKelan")};
    }

    static void tape(FenetreTransfert& f, const QString& id, const QString& code, const QString& mdp)
    {
        // Order matters: index 0 is the identification, 1 the access code and 2 the password, the
        // field checked for password echo.
        const QString textes[3] = {id, code, mdp};
        for (int i = 0; i < 3; ++i)
        {
            f.saisiesIdentification[i]->setText(textes[i]);
            // setText does not emit textEdited, so the signal is emitted by hand to make the
            // window react as it would to typing.
            Q_EMIT f.saisiesIdentification[i]->textEdited(textes[i]);
        }
        f.Valider->click();
    }

    QStringList textes() const
    {
        QStringList t;
        for (const auto& m : dialogues.messages)
            t << m.titre + "|" + m.texte;
        return t;
    }

    DossierEssai dossier;
    QTemporaryDir reglages;
    plateforme::BaseDonnees base;
    plateforme::DialoguesScriptes dialogues;
    std::unique_ptr<plateforme::MagasinReglages> magasin;
    Contexte ctx;
    CoffreSeance coffre;
};

// With empty settings the window shows the server notice and password fields, but the export
// buttons stay out of reach.
TEST_F(FenetresInternet, SansServeurLaFenetreLeDitEtAttendLIdentification)
{
    FenetreExportInternet f(exportListe(), dialogues, ctx.reglages, sauve(), coffre);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), "Export vers Internet");
    EXPECT_TRUE(f.avisServeur->isVisible());
    EXPECT_TRUE(f.serveur->text().isEmpty());
    EXPECT_TRUE(f.Valider->isVisible());
    EXPECT_FALSE(f.boutonsExport[1]->isVisible()); // hauteur réduite : l'export ne s'atteint pas
    EXPECT_EQ(f.saisiesIdentification[2]->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.motDePasseServeur->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(f.ftpSimple->isChecked()); // chiffré par défaut
}

TEST_F(FenetresInternet, ExportPuisImportParLesFenetresSansEcrireUnMotDePasse)
{
    ServeurFtpEssai serveur;
    ASSERT_TRUE(serveur.pret());
    regleServeur(serveur);
    {
        FenetreExportInternet f(exportListe(), dialogues, ctx.reglages, sauve(), coffre);
        f.show();
        QApplication::processEvents();
        // After a valid identification the export buttons appear and the identification field
        // locks, so the export runs under the account just typed.
        tape(f, "Marie", "1234", "motdepasse-du-compte");
        EXPECT_TRUE(f.boutonsExport[1]->isVisible());
        EXPECT_TRUE(f.saisiesIdentification[0]->isReadOnly());
        f.exporte(1);
        EXPECT_EQ(
            textes(),
            (QStringList{texte::Typographie("Exportation|Vous allez exporter les thèmes de toute la "
                                            "liste.\nVous devez déjà être connecté à Internet.\nVoulez-vous "
                                            "continuer ?"),
                         texte::Typographie("Exportation|L'exportation s'est déroulée avec succès !")}));
        // The bar reaches 100 once the export has finished inside exporte.
        EXPECT_EQ(f.barreProgression->value(), 100);
    }
    // RepertoireDuCompte derives the server folder from identification, code and password, so the
    // friend's window can find the same folder from the same three values.
    const QString rep = *RepertoireDuCompte({"Marie", "1234", "motdepasse-du-compte"});
    EXPECT_TRUE(QFile::exists(serveur.chemin("expKelan/" + rep + "/Personnelle.tex")));

    dialogues.messages.clear();
    const QString local = dossier.fichier("_expKelan_ami");
    // A second window plays the friend, downloading into its own local folder.
    FenetreImportInternet ami(local, dialogues, ctx.reglages, sauve(), coffre);
    // Without the friend's identification the call returns at once with no message, leaving the
    // window waiting for input.
    ami.LitRepInternet(); // identification de l'ami absente : hauteur réduite, rien n'est fait
    EXPECT_TRUE(dialogues.messages.isEmpty());
    // Typing the identification starts the download, which ends as Reussi with a single success
    // message.
    tape(ami, "Marie", "1234", "motdepasse-du-compte");
    EXPECT_EQ(ami.issue.etat, IssueTransfert::Reussi);
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith("La récupération s’est déroulée avec succès\u202F!"));
    EXPECT_TRUE(QFile::exists(QDir(local).filePath("Personnelle.tex")));

    // Le fichier des réglages garde le serveur et les identifications, jamais un mot de passe.
    QFile f(magasin->fichier(personnes::kApplicationReglages));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString contenu = QString::fromUtf8(f.readAll());
    EXPECT_NE(contenu.indexOf("127.0.0.1"), -1);
    EXPECT_NE(contenu.indexOf("Marie"), -1);
    EXPECT_EQ(contenu.indexOf("motdepasse-du-compte"), -1);
    EXPECT_EQ(contenu.indexOf(ServeurFtpEssai::kMotDePasse), -1);
    // Le démarrage suivant les relit.
    Contexte relu;
    // Reloading into a fresh context checks that the values saved by the windows survive a
    // restart.
    personnes::ChargeConfig(relu, *magasin, dialogues, {});
    EXPECT_EQ(relu.reglages.ServeurFtp, "127.0.0.1");
    EXPECT_EQ(relu.reglages.PortFtp, serveur.port);
    EXPECT_TRUE(relu.reglages.FtpNonChiffre);
    EXPECT_EQ(relu.reglages.Identification, "Marie");
    EXPECT_EQ(relu.reglages.CodeAcces, "1234");
    EXPECT_EQ(relu.reglages.AmiIdentification, "Marie");
}

TEST_F(FenetresInternet, UnServeurMuetOuUnMauvaisMotDePasseFinissentSurAttention)
{
    ServeurFtpEssai serveur({"--lent"});
    ASSERT_TRUE(serveur.pret());
    // A 2 s delay is short enough for the silent-server case to end well within the 20 s bound
    // below.
    regleServeur(serveur, 2);
    const QString rep = *RepertoireDuCompte({"Ami", "1", "x"});
    QDir().mkpath(serveur.chemin("expKelan/" + rep));
    QFile lent(serveur.chemin("expKelan/" + rep + "/Lent.tex"));
    ASSERT_TRUE(lent.open(QIODevice::WriteOnly));
    // A 4 MiB file keeps the transfer running long enough for the server to be suspended
    // mid-download.
    lent.write(QByteArray(4 * 1024 * 1024, 'x'));
    lent.close();
    // The friend's password in the vault and identification in the settings let LitRepInternet
    // start without any typing.
    coffre.garde(kSecretAmi, "x");
    ctx.reglages.AmiIdentification = "Ami";
    ctx.reglages.AmiCodeAcces = "1";
    FenetreImportInternet f(dossier.fichier("recu"), dialogues, ctx.reglages, sauve(), coffre);
    // Suspending the server after 1 s makes it stop answering, so the window must give up on its
    // own delay instead of waiting forever.
    QTimer::singleShot(1000, [&serveur] { serveur.suspend(); });
    QElapsedTimer chrono;
    chrono.start();
    f.LitRepInternet();
    EXPECT_LT(chrono.elapsed(), 20000);
    EXPECT_EQ(f.issue.etat, IssueTransfert::Echoue);
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_EQ(dialogues.messages[0].titre, "Attention");
    EXPECT_TRUE(dialogues.messages[0].texte.endsWith(
        texte::Typographie("\nL'échange par Internet n'a pas abouti ; la procédure est abandonnée.")));
    // Resuming lets the same server answer the wrong-password attempt that follows.
    serveur.reprend();

    // Mauvais mot de passe du serveur.
    dialogues.messages.clear();
    coffre.garde(kSecretServeur, "faux");
    FenetreImportInternet g(dossier.fichier("recu"), dialogues, ctx.reglages, sauve(), coffre);
    g.LitRepInternet();
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith(
        "Le serveur d’échange a refusé l’utilisateur ou le mot de passe.\n"))
        << dialogues.messages[0].texte.toStdString();
    EXPECT_EQ(dialogues.messages[0].texte.indexOf("succès"), -1);
}

// Des serveurs hostiles ou lents : chaque téléchargement finit dans ses délais, et le message dit
// en français ce qui s'est passé (l'anglais de libcurl ne va qu'au journal).
TEST_F(FenetresInternet, LesServeursLentsOuHostilesSontArretesEtLeMessageEstFrancais)
{
    QTemporaryDir listes;
    const QString noms = listes.filePath("noms.txt");
    {
        // Un listage de plus de 4 Mo.
        QFile f(noms);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each line "n000000.tex\n" is 12 bytes, so 400000 lines make 4,800,000 bytes, above the 4
        // MiB (4,194,304 bytes) listing limit.
        for (int i = 0; i < 400000; ++i)
            f.write(QStringLiteral("n%1.tex\n").arg(i, 6, 10, QLatin1Char('0')).toLatin1());
    }
    // options go to the server, delai and dureeMax become DelaiFtp and DureeMaxFtp, and message is
    // the French text expected before the common closing sentence.
    struct Cas
    {
        const char* quoi;
        QStringList options;
        int delai, dureeMax;
        QString motDePasse;
        QString message;
    };
    const QString lent =
        QStringLiteral("Le serveur d'échange est trop lent ou ne répond plus : le transfert a été "
                       "abandonné.");
    // The trickle case relies on the 1 s delay, while the slow-file case relies on the 2 s maximum
    // duration, since it keeps sending.
    const QList<Cas> cas = {
        {"deux octets par seconde", {"--goutte"}, 1, 60, ServeurFtpEssai::kMotDePasse, lent},
        {"un fichier qui n'en finit pas", {"--lent"}, 5, 2, ServeurFtpEssai::kMotDePasse, lent},
        {"un mot de passe refusé",
         {},
         5,
         60,
         "faux",
         "Le serveur d'échange a refusé l'utilisateur ou le mot de passe."},
        {"un listage démesuré",
         {"--noms", noms},
         5,
         60,
         ServeurFtpEssai::kMotDePasse,
         "Le serveur d'échange a envoyé une liste de fichiers démesurée (plus de 4 Mo) : elle a été "
         "refusée."},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.quoi);
        // A fresh server per case applies that case's options and starts from an empty tree, which
        // is why the folder and file are recreated each time.
        ServeurFtpEssai serveur(c.options);
        ASSERT_TRUE(serveur.pret());
        const QString rep = *RepertoireDuCompte({"Ami", "1", "x"});
        QDir().mkpath(serveur.chemin("expKelan/" + rep));
        QFile long4(serveur.chemin("expKelan/" + rep + "/Lent.tex"));
        ASSERT_TRUE(long4.open(QIODevice::WriteOnly));
        long4.write(QByteArray(4 * 1024 * 1024, 'x'));
        long4.close();
        regleServeur(serveur, c.delai);
        ctx.reglages.DureeMaxFtp = c.dureeMax;
        ctx.reglages.AmiIdentification = "Ami";
        ctx.reglages.AmiCodeAcces = "1";
        coffre.garde(kSecretAmi, "x");
        coffre.garde(kSecretServeur, c.motDePasse);
        dialogues.messages.clear();

        FenetreImportInternet f(dossier.fichier("recu"), dialogues, ctx.reglages, sauve(), coffre);
        QElapsedTimer chrono;
        chrono.start();
        f.LitRepInternet();
        // Every case must fail within 10 s and end with exactly one "Attention" message in French.
        EXPECT_LT(chrono.elapsed(), 10000);
        EXPECT_EQ(f.issue.etat, IssueTransfert::Echoue);
        ASSERT_EQ(dialogues.messages.size(), 1);
        EXPECT_EQ(dialogues.messages[0].titre, "Attention");
        EXPECT_EQ(dialogues.messages[0].texte,
                  texte::Typographie(
                      c.message + "\nL'échange par Internet n'a pas abouti ; la procédure est abandonnée."));
    }
}

TEST(CapturesInternet, LesDeuxFenetres)
{
    const QString sortie = qEnvironmentVariable("KELAN_CAPTURES");
    if (sortie.isEmpty())
        GTEST_SKIP() << "KELAN_CAPTURES non défini";
    DossierEssai dossier;
    QTemporaryDir reglages;
    Reglages reglagesProgramme;
    // A no-op save keeps the captures from writing any settings.
    const auto sauve = [] {};
    plateforme::DialoguesScriptes dialogues;
    CoffreSeance coffre;
    plateforme::BaseDonnees base;
    // Empty settings give the reduced window; the filled ones below give the full layout.
    FenetreExportInternet vide({&base, "Personnelle", 1, "Durand Léa", "x", dossier.chemin()}, dialogues,
                               reglagesProgramme, sauve, coffre);
    vide.show();
    QApplication::processEvents();
    EXPECT_TRUE(vide.grab().save(sortie + "/export_internet_reduite.png"));
    Reglages& r = reglagesProgramme;
    r.ServeurFtp = "echange.exemple.fr";
    r.UtilisateurFtp = "kelan";
    r.Identification = "Marie";
    r.CodeAcces = "1234";
    r.AmiIdentification = "Paul";
    r.AmiCodeAcces = "77";
    coffre.garde(kSecretServeur, "s");
    coffre.garde(kSecretCompte, "p");
    FenetreExportInternet pleine({&base, "Personnelle", 1, "Durand Léa", "x", dossier.chemin()}, dialogues,
                                 reglagesProgramme, sauve, coffre);
    pleine.show();
    // Progress and status are set by hand so the capture shows a transfer in progress.
    pleine.progression(40);
    pleine.statut("Création de votre répertoire. Patientez le traitement est long...");
    QApplication::processEvents();
    EXPECT_TRUE(pleine.grab().save(sortie + "/export_internet.png"));
    FenetreImportInternet import(dossier.chemin(), dialogues, reglagesProgramme, sauve, coffre);
    import.show();
    QApplication::processEvents();
    // A second event pass lets the deferred download start before the capture, which still shows
    // the reduced height.
    QApplication::processEvents(); // le téléchargement part après l'apparition : ici, hauteur réduite
    EXPECT_TRUE(import.grab().save(sortie + "/import_internet.png"));
}

} // namespace

namespace
{

// Un seul mot de passe à l'écran : celui du serveur tant que le serveur n'est pas réglé, puis
// celui du compte.
TEST_F(FenetresInternet, UnSeulMotDePasseALEcran)
{
    // Counts password-echo fields that are actually visible, whatever their role.
    const auto motsDePasseVisibles = [](const QWidget& f)
    {
        QStringList visibles;
        for (const QLineEdit* boite : f.findChildren<QLineEdit*>())
            if (boite->echoMode() == QLineEdit::Password && boite->isVisible())
                visibles << boite->objectName();
        return visibles.size();
    };
    FenetreExportInternet f(exportListe(), dialogues, ctx.reglages, sauve(), coffre);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(motsDePasseVisibles(f), 1);
    EXPECT_TRUE(f.motDePasseServeur->isVisible());

    // Le serveur réglé, l'identification du compte vient à sa place.
    f.serveur->setText("127.0.0.1");
    f.utilisateur->setText("kelan");
    f.motDePasseServeur->setText("secret-du-serveur");
    // Validating the server fields stores the server password in the vault and swaps in the
    // account identification, whose password field becomes the one shown.
    f.Valider->click();
    EXPECT_EQ(motsDePasseVisibles(f), 1);
    EXPECT_TRUE(f.saisiesIdentification[2]->isVisible());
    EXPECT_EQ(coffre.lis(kSecretServeur), "secret-du-serveur");

    // « Serveur d'échange… » y ramène.
    f.boutonServeur->click();
    EXPECT_EQ(motsDePasseVisibles(f), 1);
    EXPECT_TRUE(f.motDePasseServeur->isVisible());
}

} // namespace
