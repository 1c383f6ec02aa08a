/*
 * Tests the exchange file: EcritFichierEchange writes a whole list or one person into
 * "<list>.tex", a database holding an "export" table. ImporteFichierEchange reads such a file into
 * a base, creating the list or merging into an existing one, skipping duplicates and refusing bad
 * rows or bad files. The Echange fixture opens Nebor.MDB in a temporary folder and uses the
 * hard-disk exchange folder as the medium. Its helpers insert rows over the 22 columns of kChamps,
 * read them back as strings in rowid order and build hand-made exchange files from arbitrary SQL.
 * Other tests cover list-name validation, files still being written by another program with a
 * journal or WAL beside them, and removal of what interrupted exports leave. SHA-256 fingerprints
 * prove that a base or a source file was left untouched.
 */
#include "exchange/CommandesEchange.h"
#include "exchange/FichierEchange.h"
#include "support/DossierEssai.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

// Les textes comparés se lisent en clair quand un essai échoue.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace echange;

namespace
{

// Column order matters: personneComplete fills values in this order, and lignes selects in this
// order. So index 2 is Date, 5 is sexe and 19 is Remarque throughout the tests.
const QStringList kChamps = {"Nom",          "Prenom",      "Date",         "heure",        "Noville",
                             "sexe",         "ANNEECHIN",   "qualitecosm",  "Destin",       "NUMMOISCHIN",
                             "TYPEMOISCHIN", "NUMJOURCHIN", "TYPEJOURCHIN", "HEURECHIN",    "SECTEURPERSO",
                             "UNITEDECENIE", "CORRIGE",     "ZONELIBRE",    "Commentaires", "Remarque",
                             "DECALAGE",     "Ville"};

// Builds a row with every field filled. The name carries an apostrophe, double quotes and an
// accent to exercise quoting. For i = 1 the date is "19" + (10+1) + "-0" + (1+1) + "-1" + 1 =
// "1911-02-11" and the hour is "01:01". For i = 500 the date is "1960-06-10", so every generated
// date is valid.
QVariantList personneComplete(int i)
{
    return {QStringLiteral("Nom%1 l'\"é\"").arg(i),
            QStringLiteral("Prénom%1").arg(i),
            QStringLiteral("19%1-0%2-1%3").arg(10 + i % 90).arg(1 + i % 9).arg(i % 10),
            QStringLiteral("%1:%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')),
            i,
            i % 2 ? "M" : "F",
            "Terre du Dragon",
            "C",
            "Eau du grand ruisseau",
            1 + i % 12,
            i % 2,
            1 + i % 30,
            0,
            1 + i % 12,
            1 + i % 12,
            3,
            1,
            "N",
            QStringLiteral("{\\rtf1 Commentaire %1\\par}").arg(i),
            "remarque",
            1.5,
            "Brest"};
}

// Hashes the whole file content so that two states of a file can be compared byte for byte.
QString empreinte(const QString& chemin)
{
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
}

class Echange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.ouvre(dossier.fichier("Nebor.MDB")).ok());
        // The medium is not created here; fabrique and the tests call mkpath on it before writing.
        medium = DossierDisqueDur(dossier.chemin());
    }

    // valeurs must hold one value per kChamps column, because exactly that many placeholders are
    // generated. The table name goes through cite so names with spaces or accents still form valid
    // SQL.
    void ajoute(plateforme::BaseDonnees& b, const QString& table, const QVariantList& valeurs)
    {
        QStringList marques;
        for (int i = 0; i < kChamps.size(); ++i)
            marques << "?";
        ASSERT_TRUE(
            b.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(plateforme::BaseDonnees::cite(table), kChamps.join(","), marques.join(",")),
                      valeurs)
                .ok());
    }

    void ajouteNombreux(int n)
    {
        ASSERT_TRUE(base.commenceTransaction().ok());
        for (int i = 0; i < n; ++i)
            ajoute(base, "Personnelle", personneComplete(i));
        ASSERT_TRUE(base.valideTransaction().ok());
    }

    // Every value is turned into a string so that rows from two bases compare equal whatever
    // storage type each one used.
    QList<QVariantList> lignes(plateforme::BaseDonnees& b, const QString& table)
    {
        QList<QVariantList> r;
        QSqlQuery q(b.connexion());
        q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                   .arg(kChamps.join(","), plateforme::BaseDonnees::cite(table)));
        while (q.next())
        {
            QVariantList l;
            for (int i = 0; i < kChamps.size(); ++i)
                l << q.value(i).toString();
            r << l;
        }
        return r;
    }

    int compte(plateforme::BaseDonnees& b, const QString& table) { return lignes(b, table).size(); }

    // Un fichier d'échange fabriqué à la main, comme un fichier reçu d'ailleurs.
    QString fabrique(const QString& nom, const QStringList& sql)
    {
        // Any previous file is removed first so that ouvreOuCree starts from an empty database and
        // only the given statements shape it.
        QDir().mkpath(medium);
        const QString chemin = QDir(medium).filePath(nom);
        QFile::remove(chemin);
        plateforme::BaseDonnees f;
        EXPECT_TRUE(f.ouvreOuCree(chemin).ok());
        for (const QString& s : sql)
            EXPECT_TRUE(f.execute(s).ok()) << s.toStdString();
        return chemin;
    }

    // Import d'un fichier du disque dur par la commande de la fenêtre principale : rend le
    // dernier message montré.
    plateforme::DialoguesScriptes::Montre importeParLaCommande(const QString& nomFichier)
    {
        // Runs the import the way the main window does. The scripted file chooser always answers
        // nomFichier, and the dialogs record every message. value() on the last index yields a
        // default Montre when no message was shown.
        plateforme::DialoguesScriptes dialogues;
        EnvironnementEchange env;
        env.personnes = &base;
        env.dialogues = &dialogues;
        env.dossierDonnees = dossier.chemin();
        env.support = kSupportDisqueDur;
        CommandesImport commandes;
        commandes.choisitFichier = [&](const QStringList&) { return nomFichier; };
        ImporteThemes(env, commandes);
        return dialogues.messages.value(dialogues.messages.size() - 1);
    }

    DossierEssai dossier;
    plateforme::BaseDonnees base;
    QString medium;
};

// 500 rows are exported, imported into a base where the list has another name, then imported a
// second time, which must add nothing.
TEST_F(Echange, UneListeFaitLeVoyageAllerRetourSansPerdreUnChamp)
{
    ajouteNombreux(500);
    auto ecrit = EcritFichierEchange(base, "Personnelle", SelectionExport::liste(), medium);
    ASSERT_TRUE(ecrit.ok()) << ecrit.erreur().detail.toStdString();
    EXPECT_EQ(*ecrit, 500);
    // Aucun nom provisoire ne reste à côté.
    EXPECT_EQ(QDir(medium).entryList(QDir::Files | QDir::Hidden), QStringList{"Personnelle.tex"});

    // Une autre installation, dont la liste s'appelle autrement : une nouvelle liste.
    DossierEssai ailleurs;
    plateforme::BaseDonnees autre;
    ASSERT_TRUE(autre.ouvre(ailleurs.fichier("Nebor.MDB")).ok());
    // Renaming the table leaves the other base without Personnelle, so the import must create a
    // new list named after the file.
    ASSERT_TRUE(autre.execute("ALTER TABLE Personnelle RENAME TO Amis").ok());
    auto bilan = ImporteFichierEchange(autre, QDir(medium).filePath("Personnelle.tex"));
    ASSERT_TRUE(bilan.ok()) << bilan.erreur().detail.toStdString();
    EXPECT_TRUE(bilan->nouvelleListe);
    EXPECT_EQ(bilan->ajoutees, 500);
    // Comparing all 22 columns as strings proves that no field was lost or altered on the way.
    EXPECT_EQ(lignes(autre, "Personnelle"), lignes(base, "Personnelle"));
    // La nouvelle liste a son index d'ordre : la mise à jour du schéma ne repassera pas sur elle.
    EXPECT_TRUE(autre.estIndex("Personnelle (ordre)"));

    // Le même fichier une seconde fois : rien d'ajouté, rien d'ôté.
    auto encore = ImporteFichierEchange(autre, QDir(medium).filePath("Personnelle.tex"));
    ASSERT_TRUE(encore.ok());
    EXPECT_FALSE(encore->nouvelleListe);
    EXPECT_EQ(encore->ajoutees, 0);
    // Each of the 500 rows matches an existing one on the second import, so all of them count as
    // duplicates.
    EXPECT_EQ(encore->doublons, 500);
    EXPECT_EQ(compte(autre, "Personnelle"), 500);
    EXPECT_NE(TexteBilan(*encore).indexOf("Déjà présentes, ignorées : 500"), -1);
}

// Two homonyms differ only by date. Exporting by the larger Compteur must pick the second one
// alone.
TEST_F(Echange, UnePersonneSeChoisitParSonCompteurParmiSesHomonymes)
{
    QVariantList jean = personneComplete(1);
    ajoute(base, "Personnelle", jean);
    // Index 2 is Date in kChamps order.
    jean[2] = "1980-05-05";
    ajoute(base, "Personnelle", jean); // même nom, autre date
    QSqlQuery q(base.connexion());
    q.exec("SELECT max(Compteur) FROM Personnelle");
    q.next();
    auto ecrit =
        EcritFichierEchange(base, "Personnelle", SelectionExport::personne(q.value(0).toLongLong()), medium);
    ASSERT_TRUE(ecrit.ok());
    EXPECT_EQ(*ecrit, 1);

    // Dans une base qui a déjà la liste « Personnelle », la personne s'ajoute et reçoit son numéro.
    DossierEssai ailleurs;
    plateforme::BaseDonnees autre;
    ASSERT_TRUE(autre.ouvre(ailleurs.fichier("Nebor.MDB")).ok());
    // The target already holds a different person, so the import merges into the existing list
    // instead of creating one.
    ajoute(autre, "Personnelle", personneComplete(7));
    auto bilan = ImporteFichierEchange(autre, QDir(medium).filePath("Personnelle.tex"));
    ASSERT_TRUE(bilan.ok());
    EXPECT_FALSE(bilan->nouvelleListe);
    const auto l = lignes(autre, "Personnelle");
    ASSERT_EQ(l.size(), 2);
    // The imported row is the second one, and its date shows that the later homonym was exported.
    EXPECT_EQ(l[1][2].toString(), "1980-05-05");
    QSqlQuery c(autre.connexion());
    c.exec("SELECT Compteur FROM Personnelle ORDER BY rowid");
    c.next();
    const qint64 premier = c.value(0).toLongLong();
    c.next();
    // The imported person gets a new Compteur above the existing one rather than the number it
    // carried in the source base.
    EXPECT_GT(c.value(0).toLongLong(), premier);
}

TEST_F(Echange, UnExportQuiEchoueLaisseLAncienFichier)
{
    ajoute(base, "Personnelle", personneComplete(1));
    ASSERT_TRUE(EcritFichierEchange(base, "Personnelle", SelectionExport::liste(), medium).ok());
    const QString avant = empreinte(QDir(medium).filePath("Personnelle.tex"));
    // An unknown table must fail before the existing Personnelle.tex is touched.
    EXPECT_FALSE(EcritFichierEchange(base, "Inconnue", SelectionExport::liste(), medium).ok());
    // Root ignores permission bits, so the read-only folder case can only be tested for other
    // users.
    if (geteuid() != 0)
    {
        // Un dossier où l'on ne peut plus écrire : l'ancien fichier reste entier.
        ajoute(base, "Personnelle", personneComplete(2));
        // Without write permission no provisional file can be created, so the second export must
        // fail.
        QFile(medium).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(EcritFichierEchange(base, "Personnelle", SelectionExport::liste(), medium).ok());
        // Write permission is restored so that the temporary folder can still be removed.
        QFile(medium).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(empreinte(QDir(medium).filePath("Personnelle.tex")), avant);
    // Exactly one file remains, which means a failed export left no provisional file behind.
    EXPECT_EQ(QDir(medium).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Letters including accents, digits, blanks, underscore and hyphen pass, up to 64 characters.
// Empty or blank names, 65 characters, quotes, slashes, semicolons, tabs and reserved names pass
// through a single check. "export" is rejected in any case.
TEST(NomListe, UneSeuleValidationPourTousLesNoms)
{
    struct Cas
    {
        QString nom;
        bool valable;
    };
    for (const Cas& c :
         {Cas{"Personnelle", true}, Cas{"célébrités", true}, Cas{"Amis 2024_b-c", true}, Cas{"", false},
          Cas{"   ", false}, Cas{QString(65, 'a'), false}, Cas{QString(64, 'a'), true}, Cas{"a\"b", false},
          Cas{"l'ami", false}, Cas{"../x", false}, Cas{"a/b", false}, Cas{"a;DROP", false},
          Cas{"sqlite_master", false}, Cas{"MSysObjects", false}, Cas{"export", false}, Cas{"EXPORT", false},
          Cas{"tab\tule", false}})
        EXPECT_EQ(ValideNomListe(c.nom).ok(), c.valable) << c.nom.toStdString();
    // The .tex extension is matched regardless of case and stripped to give the list name.
    EXPECT_EQ(*ListeDuFichier("Amis.TEX"), "Amis");
    EXPECT_FALSE(ListeDuFichier("Amis.txt").ok());
    EXPECT_FALSE(ListeDuFichier(".tex").ok());
}

// The file name differs from the existing list only by case. The rows join that list, the result
// reports the case mismatch and no second table appears.
TEST_F(Echange, UnNomQuiNeDiffereQueParLaCasseVaDansLaListeExistante)
{
    ajoute(base, "Personnelle", personneComplete(1));
    const QString chemin =
        fabrique("personnelle.tex", {"CREATE TABLE export (Nom, Prenom, Date, heure, sexe)",
                                     "INSERT INTO export VALUES ('Neuf', 'Jean', '1999-01-01', "
                                     "'10:00', 'M')"});
    auto bilan = ImporteFichierEchange(base, chemin);
    ASSERT_TRUE(bilan.ok());
    EXPECT_EQ(bilan->table, "Personnelle");
    EXPECT_TRUE(bilan->casseDifferente);
    EXPECT_NE(TexteBilan(*bilan).indexOf("liste existante « Personnelle »"), -1);
    EXPECT_EQ(compte(base, "Personnelle"), 2);
    EXPECT_EQ(base.tables().size(), 1);
}

// Des fichiers hostiles : chacun est refusé, ou n'apporte que ses lignes valables.
TEST_F(Echange, LesFichiersHostilesSontRefusesOuNettoyes)
{
    // The existing row lets the loop check that Personnelle is never modified by any of the files.
    ajoute(base, "Personnelle", personneComplete(1));
    const QString valide = "INSERT INTO export VALUES ('Bon', 'Jean', '1990-01-01', '08:00', 'M')";
    const QString table = "CREATE TABLE export (Nom, Prenom, Date, heure, sexe)";
    // When refuse is set, the import must fail and leave Nebor.MDB unchanged. Otherwise it must
    // add ajoutees rows and reject refusees rows, all into one new table named by the result.
    struct Cas
    {
        const char* quoi;
        QString fichier;
        std::function<void(const QString& chemin)> prepare;
        bool refuse;
        int ajoutees;
        int refusees;
    };
    // Wraps a statement list into a preparer that builds the file under the name it is given,
    // inside the medium.
    auto sql = [this](const QStringList& s)
    { return [this, s](const QString& c) { fabrique(QFileInfo(c).fileName(), s); }; };
    const QList<Cas> cas = {
        {"une vue nommée export", "Vue.tex",
         sql({"CREATE TABLE t (Nom, Prenom, Date, heure, sexe)", "CREATE VIEW export AS SELECT * FROM t"}),
         true, 0, 0},
        {"une table FTS3 nommée export", "Fts3.tex",
         sql({"CREATE VIRTUAL TABLE export USING fts3(Nom, Prenom, Date, heure, sexe)", valide}), true, 0, 0},
        {"une table FTS4 nommée export", "Fts4.tex",
         sql({"CREATE VIRTUAL TABLE export USING fts4(Nom, Prenom, Date, heure, sexe)", valide}), true, 0, 0},
        {"une table FTS5 nommée export", "Fts5.tex",
         sql({"CREATE VIRTUAL TABLE export USING fts5(Nom, Prenom, Date, heure, sexe)", valide}), true, 0, 0},
        {"un déclencheur", "Declencheur.tex",
         sql({table, "CREATE TABLE journal (x)",
              "CREATE TRIGGER t AFTER INSERT ON export BEGIN INSERT INTO journal VALUES (1); END", valide}),
         false, 1, 0},
        {"des colonnes fausses", "Colonnes.tex",
         sql({"CREATE TABLE export (a, b, c)", "INSERT INTO export VALUES (1,2,3)"}), true, 0, 0},
        {"un nom de 10 000 signes", "Long.tex",
         sql({table, valide,
              QStringLiteral("INSERT INTO export VALUES ('%1', 'x', '1990-01-01', '08:00', 'M')")
                  .arg(QString(10000, 'n'))}),
         false, 1, 1},
        {"des dates qui n'existent pas", "Dates.tex",
         sql({table, valide, "INSERT INTO export VALUES ('A', 'x', '31/02', '08:00', 'M')",
              "INSERT INTO export VALUES ('B', 'x', '2009-02-31', '08:00', 'M')",
              "INSERT INTO export VALUES ('C', 'x', NULL, '08:00', 'M')"}),
         false, 1, 3},
        {"une heure et un sexe faux", "Codes.tex",
         sql({table, valide, "INSERT INTO export VALUES ('A', 'x', '1990-01-01', '25:00', 'M')",
              "INSERT INTO export VALUES ('B', 'x', '1990-01-01', '08:00', 'X')",
              "INSERT INTO export VALUES ('C', 'x', '1990-01-01', '08:00', x'00ff')"}),
         false, 1, 3},
        {"des nombres hors bornes", "Nombres.tex",
         sql({"CREATE TABLE export (Nom, Prenom, Date, heure, sexe, SECTEURPERSO, DECALAGE)",
              "INSERT INTO export VALUES ('A', 'x', '1990-01-01', '08:00', 'M', 13, 0)",
              "INSERT INTO export VALUES ('B', 'x', '1990-01-01', '08:00', 'M', 1, 'abc')",
              "INSERT INTO export VALUES ('C', 'x', '1990-01-01', '08:00', 'M', 1, 2.5)"}),
         false, 1, 2},
        {"des guillemets dans les noms", "Guillemets.tex",
         sql({table, "INSERT INTO export VALUES ('O''Hara \"le\"', 'x\"); DROP TABLE Personnelle; --', "
                     "'1990-01-01', '08:00', 'F')"}),
         false, 1, 0},
        {"des octets au hasard", "Hasard.tex",
         [](const QString& c)
         {
             // 4096 random bytes are not a database, so the import must refuse them.
             QFile f(c);
             f.open(QIODevice::WriteOnly);
             QByteArray b(4096, 0);
             for (char& x : b)
                 x = char(QRandomGenerator::global()->bounded(256));
             f.write(b);
         },
         true, 0, 0},
        {"un fichier de 50 Mo", "Gros.tex",
         [](const QString& c)
         {
             // 50 MiB of zeros written by resizing alone, which the import must refuse.
             QFile f(c);
             f.open(QIODevice::WriteOnly);
             f.resize(50LL * 1024 * 1024);
         },
         true, 0, 0},
        {"un nom de fichier avec guillemets", "a\"b'c.tex", sql({table, valide}), true, 0, 0},
        {"un nom de table réservé", "sqlite_master.tex", sql({table, valide}), true, 0, 0},
    };
    QDir().mkpath(medium);
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.quoi);
        const QString chemin = QDir(medium).filePath(c.fichier);
        c.prepare(chemin);
        // Snapshots taken before each import: the tables, the Personnelle rows and the base
        // fingerprint.
        const QStringList tablesAvant = base.tables();
        const auto avant = lignes(base, "Personnelle");
        const QString empreinteAvant = empreinte(dossier.fichier("Nebor.MDB"));
        auto bilan = ImporteFichierEchange(base, chemin);
        if (c.refuse)
        {
            ASSERT_FALSE(bilan.ok());
            EXPECT_FALSE(bilan.erreur().message.isEmpty());
            // A refused file must not change a single byte of the base.
            EXPECT_EQ(empreinte(dossier.fichier("Nebor.MDB")), empreinteAvant);
            continue;
        }
        ASSERT_TRUE(bilan.ok()) << bilan.erreur().detail.toStdString();
        EXPECT_EQ(bilan->ajoutees, c.ajoutees);
        EXPECT_EQ(bilan->refusees.size(), c.refusees);
        EXPECT_EQ(lignes(base, "Personnelle"), avant);
        EXPECT_EQ(compte(base, bilan->table), c.ajoutees);
        // An accepted file adds exactly one table, the one the result names.
        EXPECT_EQ(base.tables(), tablesAvant + QStringList{bilan->table});
    }
    // The quoted row landed intact in the "Guillemets" list, so its embedded SQL text was stored
    // as plain data.
    EXPECT_EQ(compte(base, "Guillemets"), 1);
}

// Field length limit: a name of 50 characters is imported, and 51 or more are refused with a
// message naming the field.
TEST_F(Echange, UnNomPlusLongQueLeChampEstRefuseEtNommeLesAutresImportes)
{
    const QString long300 = QString(300, QLatin1Char('x'));
    const QString nom50 = QString(50, QLatin1Char('n'));
    auto insere = [](const QString& nom, const QString& prenom)
    {
        return QStringLiteral("INSERT INTO export VALUES ('%1', '%2', '1990-01-01', '08:00', 'M')")
            .arg(nom, prenom);
    };
    const QString chemin = fabrique(
        "Amis.tex", {"CREATE TABLE export (Nom, Prenom, Date, heure, sexe)", insere(long300, "Claire"),
                     insere("Martin", QString(51, 'p')), insere(nom50, "Paul"), insere("Bon", "Jean")});
    auto bilan = ImporteFichierEchange(base, chemin);
    ASSERT_TRUE(bilan.ok()) << bilan.erreur().detail.toStdString();
    // Cinquante signes tiennent dans le champ ; cinquante et un non.
    EXPECT_EQ(bilan->ajoutees, 2);
    ASSERT_EQ(bilan->refusees.size(), 2);
    // A refused person is reported as first name, then last name: "Claire " followed by the 300
    // x's.
    EXPECT_EQ(bilan->refusees[0].nom, "Claire " + long300);
    EXPECT_EQ(bilan->refusees[1].nom, QString(51, 'p') + " Martin");
    const QString texte = TexteBilan(*bilan);
    // Line numbers count the file's rows from 1, and the over-long name is cut off with an
    // ellipsis in the message.
    EXPECT_NE(texte.indexOf("Non importées : 2\n – « Claire xxx"), -1) << texte.toStdString();
    EXPECT_NE(texte.indexOf("… » (ligne 1) : « Nom » dépasse 50 signes"), -1) << texte.toStdString();
    EXPECT_NE(texte.indexOf("pppp Martin » (ligne 2) : « Prenom » dépasse 50 signes"), -1)
        << texte.toStdString();
    // Even with a 300-character name, the report stays under 400 characters.
    EXPECT_LT(texte.size(), 400);
    QSqlQuery q(base.connexion());
    q.exec("SELECT Nom FROM Amis ORDER BY rowid");
    QStringList importes;
    while (q.next())
        importes << q.value(0).toString();
    // Only the 50-character name and "Bon" reach the Amis list, in file order.
    EXPECT_EQ(importes, QStringList({nom50, "Bon"}));
}

// A copy of a valid 300-row export is cut to half its size. The import must fail without touching
// the base or adding a table.
TEST_F(Echange, UnFichierTronqueEstRefuseEtLaBaseResteIntacte)
{
    ajouteNombreux(300);
    ASSERT_TRUE(EcritFichierEchange(base, "Personnelle", SelectionExport::liste(), medium).ok());
    const QString source = QDir(medium).filePath("Personnelle.tex");
    const QString tronque = QDir(medium).filePath("Tronque.tex");
    QFile::copy(source, tronque);
    QFile f(tronque);
    f.open(QIODevice::ReadWrite);
    f.resize(f.size() / 2);
    f.close();
    const QString avant = empreinte(dossier.fichier("Nebor.MDB"));
    EXPECT_FALSE(ImporteFichierEchange(base, tronque).ok());
    EXPECT_EQ(empreinte(dossier.fichier("Nebor.MDB")), avant);
    EXPECT_EQ(base.tables(), QStringList{"Personnelle"});
}

TEST_F(Echange, LesDoublonsSontIgnoresEtLesFichesLocalesGardees)
{
    QVariantList local = personneComplete(1);
    // Index 5 is sexe and 19 is Remarque. They differ from the file's row, to show that the local
    // values are kept.
    local[5] = "F";
    local[19] = "ma remarque";
    ajoute(base, "Personnelle", local);
    // Même nom, prénom, date et heure, autre sexe et autre remarque ; et deux fois la même nouvelle.
    const QVariantList p = personneComplete(1);
    const QString chemin = fabrique(
        "Personnelle.tex",
        {"CREATE TABLE export (Nom, Prenom, Date, heure, sexe, Remarque)",
         QStringLiteral("INSERT INTO export VALUES ('%1', '%2', '%3', '%4', 'M', 'autre')")
             .arg(p[0].toString().replace("'", "''"), p[1].toString(), p[2].toString(), p[3].toString()),
         "INSERT INTO export VALUES ('Neuve', 'Ana', '2001-01-01', NULL, 'F', NULL)",
         "INSERT INTO export VALUES ('Neuve', 'Ana', '2001-01-01', NULL, 'F', NULL)"});
    // One duplicate matches the local row and the other repeats within the file, so doublons is 2.
    // Only the first "Neuve" is added.
    auto bilan = ImporteFichierEchange(base, chemin);
    ASSERT_TRUE(bilan.ok());
    EXPECT_EQ(bilan->ajoutees, 1);
    EXPECT_EQ(bilan->doublons, 2);
    const auto l = lignes(base, "Personnelle");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0][5].toString(), "F");
    EXPECT_EQ(l[0][19].toString(), "ma remarque");
}

// The exchange file is a symbolic link to a database in WAL mode. The import must read it without
// creating "-wal" or "-shm" files beside the target or beside the link, and without changing the
// target.
TEST_F(Echange, UnLienVersUneBaseEnWalSeLitSansRienEcrireAColeDeLaBase)
{
    ajouteNombreux(3);
    // Ailleurs, une base en WAL : un fichier d'échange exporté, passé en WAL par un tiers.
    QTemporaryDir ailleurs;
    ASSERT_TRUE(EcritFichierEchange(base, "Personnelle", SelectionExport::liste(), ailleurs.path()).ok());
    const QString cible = ailleurs.filePath("base.db");
    ASSERT_TRUE(QFile::rename(ailleurs.filePath("Personnelle.tex"), cible));
    {
        // The inner scope closes this connection before the folder is checked.
        plateforme::BaseDonnees wal;
        ASSERT_TRUE(wal.ouvre(cible).ok());
        ASSERT_TRUE(wal.execute("PRAGMA journal_mode = WAL").ok());
    }
    // After the close, only base.db remains, so any file found later was created by the import.
    ASSERT_EQ(QDir(ailleurs.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"base.db"});
    const QString avant = empreinte(cible);
    QDir().mkpath(medium);
    // Un nom accentué et un blanc : le chemin passe tel quel à la connexion immuable.
    ASSERT_TRUE(QFile::link(cible, QDir(medium).filePath("Été 2024.tex")));

    // The list is named after the link, "Été 2024", not after the target it points to.
    const auto fin = importeParLaCommande("Été 2024.tex");
    EXPECT_EQ(fin.titre, "Message") << fin.texte.toStdString();
    EXPECT_EQ(compte(base, "Été 2024"), 3);
    // Ni « -shm » ni « -wal » à côté de la base désignée, ni à côté du lien ; la base est intacte.
    EXPECT_EQ(QDir(ailleurs.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"base.db"});
    EXPECT_EQ(QDir(medium).entryList(QDir::Files | QDir::Hidden), QStringList{"Été 2024.tex"});
    EXPECT_EQ(empreinte(cible), avant);
}

// Ce qu'un autre programme laisse à côté d'un fichier d'échange qu'il écrit encore, et ce que
// l'import doit alors en lire.
struct EcritureAcote
{
    // Label shown by SCOPED_TRACE.
    const char* cas;
    // Reçoit le fichier exporté ; y écrit par une seconde connexion, laissée ouverte ou non.
    std::function<void(const QString& fichier, plateforme::BaseDonnees& seconde)> ecrit;
    // Names that the second connection adds after the exported rows and that the import must also
    // bring in.
    QStringList ajoutes; // aux personnes exportées
    // Whether the final message must mention an unfinished write that was rolled back.
    bool ecritureDefaite;
};

// Each case exports 200 people to Amis.tex, lets a second connection write into it, then imports
// it through the command. The imported names must match, and no file beside Amis.tex may change.
TEST_F(Echange, UnJournalOuUnWalAcoteDuFichierEstLuAvecLuiSansRienEcrireAcote)
{
    const EcritureAcote cas[] = {
        {"copié en pleine transaction : le journal chaud est défait",
         [](const QString& fichier, plateforme::BaseDonnees& seconde)
         {
             // Une transaction qui déborde du cache écrit déjà dans la base ; le fichier et son
             // journal sont copiés ensemble avant qu'elle finisse, comme le ferait un copieur.
             QTemporaryDir atelier;
             const QString enCours = atelier.filePath("en-cours.tex");
             ASSERT_TRUE(QFile::copy(fichier, enCours));
             ASSERT_TRUE(seconde.ouvre(enCours).ok());
             // A two-page cache forces the update to spill into the database file before the
             // transaction ends.
             ASSERT_TRUE(seconde.execute("PRAGMA cache_size = 2").ok());
             ASSERT_TRUE(seconde.commenceTransaction().ok());
             ASSERT_TRUE(seconde.execute("UPDATE export SET Nom = 'Moitié ' || rowid").ok());
             ASSERT_NE(empreinte(enCours), empreinte(fichier)); // le cache a débordé dans la base
             ASSERT_TRUE(QFile::remove(fichier));
             ASSERT_TRUE(QFile::copy(enCours, fichier));
             // The copied file and its hot journal together stand for a database caught
             // mid-transaction.
             ASSERT_TRUE(QFile::copy(enCours + "-journal", fichier + "-journal"));
             // Rolling back only restores the workshop copy; the copies placed beside the export
             // keep the half-written state.
             seconde.annuleTransaction();
             seconde.ferme();
         },
         {},
         true},
        {"en WAL, ouvert par un autre programme : les lignes du WAL sont lues",
         [](const QString& fichier, plateforme::BaseDonnees& seconde)
         {
             // The second connection stays open during the import, so its insert lives only in the
             // WAL.
             ASSERT_TRUE(seconde.ouvre(fichier).ok());
             ASSERT_TRUE(seconde.execute("PRAGMA journal_mode = WAL").ok());
             ASSERT_TRUE(seconde
                             .execute("INSERT INTO export (Nom, Prenom, Date, heure) VALUES ('Walter', "
                                      "'Ajout', '1990-01-01', '08:00')")
                             .ok());
             // A non-empty WAL means the inserted row has not been checkpointed into the main
             // file.
             ASSERT_GT(QFileInfo(fichier + "-wal").size(), 0);
         },
         {"Walter"},
         false},
    };
    for (const EcritureAcote& c : cas)
    {
        SCOPED_TRACE(c.cas);
        // A fresh folder and base for each case keep the cases independent.
        DossierEssai ici;
        plateforme::BaseDonnees personnes;
        ASSERT_TRUE(personnes.ouvre(ici.fichier("Nebor.MDB")).ok());
        // Assez de personnes pour que la table tienne sur bien des pages.
        QStringList exportes;
        ASSERT_TRUE(personnes.commenceTransaction().ok());
        // 200 full rows span enough pages for the spill in the first case to happen.
        for (int i = 0; i < 200; ++i)
        {
            ajoute(personnes, "Personnelle", personneComplete(i));
            exportes << personneComplete(i)[0].toString();
        }
        ASSERT_TRUE(personnes.valideTransaction().ok());
        const QString support = DossierDisqueDur(ici.chemin());
        ASSERT_TRUE(EcritFichierEchange(personnes, "Personnelle", SelectionExport::liste(), support).ok());
        const QString fichier = QDir(support).filePath("Personnelle.tex");
        ASSERT_TRUE(QFile::rename(fichier, QDir(support).filePath("Amis.tex")));
        plateforme::BaseDonnees seconde;
        c.ecrit(QDir(support).filePath("Amis.tex"), seconde);
        // An ASSERT inside the lambda only returns from the lambda, so a fatal failure is checked
        // here before going on.
        if (::testing::Test::HasFatalFailure())
            return;

        // Every file beside the export is fingerprinted, journals and WAL included.
        QHash<QString, QString> avant;
        for (const QString& n : QDir(support).entryList(QDir::Files | QDir::Hidden))
            avant.insert(n, empreinte(QDir(support).filePath(n)));

        plateforme::DialoguesScriptes dialogues;
        EnvironnementEchange env;
        env.personnes = &personnes;
        env.dialogues = &dialogues;
        env.dossierDonnees = ici.chemin();
        env.support = kSupportDisqueDur;
        CommandesImport commandes;
        commandes.choisitFichier = [](const QStringList&) { return QStringLiteral("Amis.tex"); };
        EXPECT_EQ(ImporteThemes(env, commandes), "Amis");
        const auto fin = dialogues.messages.value(dialogues.messages.size() - 1);
        EXPECT_EQ(fin.titre, "Message") << fin.texte.toStdString();
        EXPECT_EQ(fin.texte.contains("écriture inachevée"), c.ecritureDefaite) << fin.texte.toStdString();
        QStringList noms;
        for (const QVariantList& l : lignes(personnes, "Amis"))
            noms << l[0].toString();
        EXPECT_EQ(noms, exportes + c.ajoutes);

        QHash<QString, QString> apres;
        for (const QString& n : QDir(support).entryList(QDir::Files | QDir::Hidden))
            apres.insert(n, empreinte(QDir(support).filePath(n)));
        // Identical names and fingerprints show that the import neither wrote, created nor removed
        // anything beside the file.
        EXPECT_EQ(apres, avant);
    }
}

// Ce qu'un export tué en pleine écriture laisse à côté du fichier final : son fichier provisoire
// caché et le journal de la transaction en cours.
void laisseExportInterrompu(const QString& dossier, const QString& nomProvisoire)
{
    QTemporaryDir atelier;
    const QString ecrit = atelier.filePath("en-cours");
    plateforme::BaseDonnees b;
    ASSERT_TRUE(b.ouvreOuCree(ecrit).ok());
    ASSERT_TRUE(b.execute("CREATE TABLE export (Nom, Prenom, Date, heure)").ok());
    ASSERT_TRUE(b.commenceTransaction().ok());
    // 200 inserts inside an open transaction make sure a rollback journal exists to be copied.
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(b.execute("INSERT INTO export VALUES (?, 'x', '1990-01-01', '08:00')", {i}).ok());
    ASSERT_TRUE(QFile::exists(ecrit + "-journal"));
    QDir().mkpath(dossier);
    ASSERT_TRUE(QFile::copy(ecrit, QDir(dossier).filePath(nomProvisoire)));
    ASSERT_TRUE(QFile::copy(ecrit + "-journal", QDir(dossier).filePath(nomProvisoire + "-journal")));
    // The rollback only affects the workshop database; the copies keep the interrupted state.
    b.annuleTransaction();
}

// The hidden provisional files and their journals from earlier exports, including one for another
// list, must disappear. Unrelated hidden or visible files stay.
TEST_F(Echange, LeProchainExportOteCeQuUnExportInterrompuALaisse)
{
    ajoute(base, "Personnelle", personneComplete(1));
    laisseExportInterrompu(medium, ".Personnelle.tex.k3Xz9Q");
    laisseExportInterrompu(medium, ".Amis.tex.A1b2C3");
    // Ce qui n'est pas à l'export reste.
    for (const char* autre : {".notes", "Amis.tex", ".Amis.tex"})
    {
        QFile f(QDir(medium).filePath(autre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    plateforme::DialoguesScriptes dialogues;
    EnvironnementEchange env;
    env.personnes = &base;
    env.dialogues = &dialogues;
    env.dossierDonnees = dossier.chemin();
    env.support = kSupportDisqueDur;
    env.tableCourante = "Personnelle";
    // Exporting the whole list through the command triggers the removal of interrupted exports in
    // the medium.
    ASSERT_TRUE(ExporteThemes(env, "les thèmes de toute la liste", SelectionExport::liste()));
    EXPECT_EQ(QDir(medium).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{".Amis.tex", ".notes", "Amis.tex", "Personnelle.tex"}));
}

// Startup cleanup removes provisional export files in the medium and in the local exchange folder,
// plus ".partiel" downloads. Completed downloads such as Amis.tex and identif.txt remain.
TEST_F(Echange, LeDemarrageOteLesRestesDesEchangesInterrompus)
{
    const QString local = DossierLocalEchange(dossier.chemin());
    laisseExportInterrompu(medium, ".Personnelle.tex.k3Xz9Q");
    laisseExportInterrompu(local, ".Amis.tex.Zz9Yy8");
    for (const QString& reste : {QDir(local).filePath("Amis.tex.partiel"), QDir(local).filePath("Amis.tex"),
                                 QDir(local).filePath("identif.txt")})
    {
        QFile f(reste);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    NettoieEchangesInterrompus(dossier.chemin());
    EXPECT_EQ(QDir(medium).entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_EQ(QDir(local).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"Amis.tex", "identif.txt"}));
}

} // namespace
