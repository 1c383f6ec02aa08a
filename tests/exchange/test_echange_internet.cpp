/*
 * Tests the internet exchange path against a local test FTP server: how the account folder is
 * derived, which downloaded names are allowed, a full export then download then import, a server
 * that lists hostile or oversized names, a server that stalls mid-transfer, and refused logins,
 * encryption and aborts. The ServeurEchange fixture opens a person base holding three rows and
 * derives the account folder once. Each test starts its own ServeurFtpEssai and gets connection
 * settings from ftp(). A Suivi records every status text and progress value, and it aborts the
 * transfer once a test sets its flag.
 */
#include "exchange/EchangeInternet.h"
#include "exchange/ServeurFtpEssai.h"
#include "support/DossierEssai.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTimer>
#include <gtest/gtest.h>

using namespace echange;

namespace
{

// The expected folder name is "Rep" plus 64 lowercase hex digits. It must come out the same on
// every call, since a friend who receives the identification rebuilds it. It must not contain the
// user name. Moving a character between name and number ("Mari"/"e1234" against "Marie"/"1234")
// must change it. An empty field or an embedded newline must be refused.
TEST(CompteEchange, LeDossierVientDUneEmpreinteDesTroisChamps)
{
    const IdentificationEchange a{"Marie", "1234", "secret"};
    auto rep = RepertoireDuCompte(a);
    ASSERT_TRUE(rep.ok());
    EXPECT_TRUE(rep->startsWith("Rep"));
    // 3 characters for the "Rep" prefix plus 64 hex digits gives 67.
    EXPECT_EQ(rep->size(), 3 + 64);
    EXPECT_EQ(rep->mid(3).indexOf(QRegularExpression("[^0-9a-f]")), -1);
    EXPECT_EQ(*RepertoireDuCompte(a), *rep); // le même pour l'ami qui reçoit l'identification
    EXPECT_EQ(rep->indexOf("Marie"), -1);
    EXPECT_NE(*RepertoireDuCompte({"Mari", "e1234", "secret"}), *rep);
    EXPECT_FALSE(RepertoireDuCompte({"Marie", "", "secret"}).ok());
    EXPECT_FALSE(RepertoireDuCompte({"Ma\nrie", "1234", "secret"}).ok());
}

// Accepted names are a bare stem with a .tex or .txt extension, in any case. Refused names include
// both kinds of path separator, an unknown extension, an empty stem, a 65-character stem and a
// trailing extra extension.
TEST(CompteEchange, SeulsLesNomsSimplesSeTelechargent)
{
    struct Cas
    {
        QString nom;
        bool permis;
    };
    for (const Cas& c : {Cas{"Amis.tex", true}, Cas{"célébrités.TEX", true}, Cas{"identif.txt", true},
                         Cas{"IDENTIF.TXT", true}, Cas{"../../x.tex", false}, Cas{"a/b.tex", false},
                         Cas{"a\\b.tex", false}, Cas{"x.exe", false}, Cas{".tex", false},
                         Cas{QString(65, 'a') + ".tex", false}, Cas{"Amis.tex.sh", false}})
        EXPECT_EQ(NomTelechargeable(c.nom), c.permis) << c.nom.toStdString();
}

// laissePasser pumps the Qt event loop, so timers such as the one that suspends the server in the
// stalling test can fire while a transfer runs. Returning false asks the transfer to stop.
class Suivi : public SuiviTransfert
{
public:
    void statut(const QString& t) override { statuts << t; }
    void progression(int v) override { valeurs << v; }
    bool laissePasser() override
    {
        QCoreApplication::processEvents();
        return !abandon;
    }
    QStringList statuts;
    QList<int> valeurs;
    bool abandon = false;
};

class ServeurEchange : public ::testing::Test
{
protected:
    // Inserts Nom0, Nom1 and Nom2 into Personnelle, which is why the later import counts 3 added
    // rows. The account folder comes from the same identification the tests reuse.
    void SetUp() override
    {
        ASSERT_TRUE(base.ouvre(dossier.fichier("Nebor.MDB")).ok());
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(
                base.execute("INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe) VALUES (?, 'Ana', "
                             "'1990-01-01', '08:00', 'F')",
                             {QString("Nom%1").arg(i)})
                    .ok());
        repertoire = *RepertoireDuCompte({"Marie", "1234", "secret"});
    }

    // Encryption is turned off because the test server does not offer it (the last test relies on
    // this). The 3-second timeout keeps a stalled transfer from hanging the suite.
    ParametresFtp ftp(const ServeurFtpEssai& s) const
    {
        ParametresFtp p;
        p.serveur = "127.0.0.1";
        p.port = s.port;
        p.utilisateur = ServeurFtpEssai::kUtilisateur;
        p.motDePasse = ServeurFtpEssai::kMotDePasse;
        p.nonChiffre = true;
        p.delaiSecondes = 3;
        return p;
    }

    DossierEssai dossier;
    plateforme::BaseDonnees base;
    QString repertoire;
    Suivi suivi;
};

// Exports the list, downloads the account folder into another location, then imports the
// downloaded file into a second base.
TEST_F(ServeurEchange, ExportPuisTelechargementPuisImport)
{
    ServeurFtpEssai serveur;
    ASSERT_TRUE(serveur.pret());
    const QString local = dossier.fichier("_expKelan");
    auto issue = ExporteVersServeur(base, "Personnelle", SelectionExport::liste(),
                                    DescriptionExport(SelectionExport::liste(), ""), local, repertoire,
                                    ftp(serveur), suivi);
    ASSERT_EQ(issue.etat, IssueTransfert::Reussi) << issue.erreur.toStdString();
    // Le serveur est celui que l'utilisateur a réglé : les étapes le nomment ainsi.
    EXPECT_TRUE(suivi.statuts.contains("Connexion au serveur d’échange…"));
    EXPECT_TRUE(suivi.statuts.contains("Création de votre dossier sur le serveur d’échange…"));
    // The server layout is expKelan/<account folder>/<list>.tex, with identif.txt beside it
    // holding the export description.
    EXPECT_TRUE(QFile::exists(serveur.chemin("expKelan/" + repertoire + "/Personnelle.tex")));
    QFile identif(serveur.chemin("expKelan/" + repertoire + "/identif.txt"));
    ASSERT_TRUE(identif.open(QIODevice::ReadOnly));
    // The description is stored as Latin-1 and ends with CRLF.
    EXPECT_EQ(identif.readAll(), QString("Tous les thèmes de la liste Kelan").toLatin1() + "\r\n");
    EXPECT_FALSE(QFile::exists(QDir(local).filePath("Personnelle.tex"))); // effacé une fois envoyé

    // Un second export trouve le dossier du compte.
    Suivi second;
    // A second export with a short description must reuse the existing account folder instead of
    // creating it.
    ASSERT_EQ(ExporteVersServeur(base, "Personnelle", SelectionExport::liste(), "x", local, repertoire,
                                 ftp(serveur), second)
                  .etat,
              IssueTransfert::Reussi);
    EXPECT_FALSE(
        second.statuts.contains("Création de votre répertoire. Patientez le traitement est long..."));

    const QString recu = dossier.fichier("recu");
    auto telecharge = TelechargeDuServeur(repertoire, recu, ftp(serveur), suivi);
    ASSERT_EQ(telecharge.etat, IssueTransfert::Reussi) << telecharge.erreur.toStdString();
    // The download brings back both the list file and identif.txt, sorted here by name.
    EXPECT_EQ(QDir(recu).entryList(QDir::Files, QDir::Name), (QStringList{"Personnelle.tex", "identif.txt"}));

    DossierEssai ailleurs;
    plateforme::BaseDonnees autre;
    ASSERT_TRUE(autre.ouvre(ailleurs.fichier("Nebor.MDB")).ok());
    // After the rename the other base has no Personnelle table, so the import has to create the
    // list before adding the three rows.
    ASSERT_TRUE(autre.execute("ALTER TABLE Personnelle RENAME TO Famille").ok());
    auto bilan = ImporteFichierEchange(autre, QDir(recu).filePath("Personnelle.tex"));
    ASSERT_TRUE(bilan.ok());
    EXPECT_EQ(bilan->ajoutees, 3);

    // Le dossier d'un ami inconnu : rien n'est récupéré.
    EXPECT_EQ(TelechargeDuServeur(*RepertoireDuCompte({"Autre", "1", "2"}), recu, ftp(serveur), suivi).etat,
              IssueTransfert::DossierAbsent);
}

// The server is fed a name list through --noms. It includes path traversal, a subfolder name and
// 10000 extra names, and only the one valid, reasonably sized file may reach the disk.
TEST_F(ServeurEchange, UnServeurHostileNeFaitRienEcrireHorsDuDossier)
{
    QTemporaryDir listes;
    QFile noms(listes.filePath("noms.txt"));
    ASSERT_TRUE(noms.open(QIODevice::WriteOnly));
    // Line order gives the top folder, then the account folder, then the files listed inside it.
    noms.write("expKelan\n" + repertoire.toLatin1() + "\nAmis.tex\nGros.tex\n../../x.tex\na/b.tex\n");
    // The names run n00000 to n09999. They push the listing past kNomsMaxTelecharges, so at least
    // 10000 minus that cap must be reported as set aside.
    for (int i = 0; i < 10000; ++i)
        noms.write(QString("n%1.tex\n").arg(i, 5, 10, QLatin1Char('0')).toLatin1());
    noms.close();
    ServeurFtpEssai serveur({"--noms", noms.fileName()});
    ASSERT_TRUE(serveur.pret());
    QDir().mkpath(serveur.chemin("expKelan/" + repertoire));
    // Amis.tex is a copy of a real database, so it is a valid exchange file.
    QFile::copy(dossier.fichier("Nebor.MDB"), serveur.chemin("expKelan/" + repertoire + "/Amis.tex"));
    QFile gros(serveur.chemin("expKelan/" + repertoire + "/Gros.tex"));
    ASSERT_TRUE(gros.open(QIODevice::WriteOnly));
    // The file is resized to 100 MiB without writing data. Its name passes NomTelechargeable, yet
    // it is expected among the set-aside names.
    gros.resize(100LL * 1024 * 1024);
    gros.close();

    const QString recu = dossier.fichier("boite/recu");
    auto issue = TelechargeDuServeur(repertoire, recu, ftp(serveur), suivi);
    ASSERT_EQ(issue.etat, IssueTransfert::Reussi) << issue.erreur.toStdString();
    EXPECT_EQ(issue.recus, QStringList{"Amis.tex"});
    EXPECT_TRUE(issue.ecartes.contains("../../x.tex"));
    EXPECT_TRUE(issue.ecartes.contains("a/b.tex"));
    EXPECT_TRUE(issue.ecartes.contains("Gros.tex"));
    EXPECT_GE(issue.ecartes.size(), 10000 - kNomsMaxTelecharges);
    // Hidden entries are listed too, so a leftover partial or temporary file would also fail this
    // check.
    EXPECT_EQ(QDir(recu).entryList(QDir::Files | QDir::Hidden), QStringList{"Amis.tex"});
    // With recu two levels down, "../../x.tex" would resolve to the test folder itself, so both
    // the "boite" parent and that folder are checked.
    EXPECT_EQ(QDir(dossier.fichier("boite")).entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_FALSE(QFile::exists(dossier.fichier("x.tex")));
}

// Once the server stops answering, the download must fail within its timeout and leave neither the
// final file nor its ".partiel" file behind.
TEST_F(ServeurEchange, UnServeurQuiSeTaitEnPleinTransfertEchoueDansLeDelai)
{
    ServeurFtpEssai serveur({"--lent"});
    ASSERT_TRUE(serveur.pret());
    QDir().mkpath(serveur.chemin("expKelan/" + repertoire));
    QFile lent(serveur.chemin("expKelan/" + repertoire + "/Lent.tex"));
    ASSERT_TRUE(lent.open(QIODevice::WriteOnly));
    // 4 MiB is large enough that the transfer is still running when the timer fires.
    lent.write(QByteArray(4 * 1024 * 1024, 'x'));
    lent.close();
    // The timer only fires while Suivi::laissePasser processes events during the transfer.
    QTimer::singleShot(1500, [&serveur] { serveur.suspend(); });
    QElapsedTimer chrono;
    chrono.start();
    auto issue = TelechargeDuServeur(repertoire, dossier.fichier("recu"), ftp(serveur), suivi);
    EXPECT_EQ(issue.etat, IssueTransfert::Echoue);
    EXPECT_LT(chrono.elapsed(), 20000); // borné par le délai (3 s), jamais une attente sans fin
    EXPECT_FALSE(QFile::exists(dossier.fichier("recu/Lent.tex")));
    EXPECT_FALSE(QFile::exists(dossier.fichier("recu/Lent.tex.partiel")));
}

// Covers three failures in turn: a wrong password with its exact user message, required encryption
// against a server without it, and an abort from the progress callback.
TEST_F(ServeurEchange, MauvaisMotDePasseChiffrementRefuseEtAbandon)
{
    ServeurFtpEssai serveur;
    ASSERT_TRUE(serveur.pret());
    ParametresFtp faux = ftp(serveur);
    faux.motDePasse = "faux";
    auto issue = TelechargeDuServeur(repertoire, dossier.fichier("recu"), faux, suivi);
    EXPECT_EQ(issue.etat, IssueTransfert::Echoue);
    EXPECT_EQ(issue.erreur, "Le serveur d'échange a refusé l'utilisateur ou le mot de passe.");

    // Par défaut la connexion exige le chiffrement : un serveur qui ne le connaît pas est refusé.
    ParametresFtp chiffre = ftp(serveur);
    // Leaving nonChiffre false means the client insists on encryption.
    chiffre.nonChiffre = false;
    EXPECT_EQ(TelechargeDuServeur(repertoire, dossier.fichier("recu"), chiffre, suivi).etat,
              IssueTransfert::Echoue);

    // With abandon set, laissePasser returns false at its first call, and the export must report
    // Abandonne rather than Echoue.
    suivi.abandon = true;
    EXPECT_EQ(ExporteVersServeur(base, "Personnelle", SelectionExport::liste(), "x", dossier.fichier("l"),
                                 repertoire, ftp(serveur), suivi)
                  .etat,
              IssueTransfert::Abandonne);
}

} // namespace
