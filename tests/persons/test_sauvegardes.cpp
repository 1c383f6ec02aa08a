/*
 * Tests compact_bdd, the startup pass on the persons database file. It keeps rotating backups and
 * asks through scripted dialogs before a backup is overwritten by a base that lost people. It
 * offers to restore when the base is missing, empty or damaged, recovers from a write cut short,
 * and stops or goes read-only when the file cannot be written. The helpers open a fresh connection
 * for each read or write, so every check sees what is on disk, and the dialog script hands out
 * answers in order and records each message shown.
 */
#include "persons/BasesDonnees.h"
#include "persons/DossierProgramme.h"
#include "support/DossierEssai.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace personnes;
using plateforme::Reponse;

namespace
{

// Les noms de la liste « Personnelle » d'un fichier, ou « <illisible> ».
QStringList noms(const QString& fichier)
{
    // A base that cannot be opened read-only yields a single marker entry, so a comparison with
    // expected names fails instead of matching an empty list.
    plateforme::BaseDonnees base;
    if (!base.ouvre(fichier, plateforme::BaseDonnees::Mode::LectureSeule))
        return {"<illisible>"};
    QStringList n;
    QSqlQuery q(base.connexion());
    // Rows come back in insertion order through Compteur, which the generation checks rely on.
    q.exec("SELECT Nom FROM Personnelle ORDER BY Compteur");
    while (q.next())
        n << q.value(0).toString();
    return n;
}

void execute(const QString& fichier, const QString& sql, const QVariantList& parametres = {})
{
    plateforme::BaseDonnees base;
    ASSERT_TRUE(base.ouvre(fichier).ok());
    ASSERT_TRUE(base.execute(sql, parametres).ok()) << qPrintable(sql);
}

void ajoute(const QString& fichier, const QStringList& personnes)
{
    for (const QString& nom : personnes)
        execute(fichier, "INSERT INTO Personnelle (Nom, Prenom, Commentaires) VALUES (?, 'X', ?)",
                {nom, QString(400, QChar('c'))});
}

QByteArray empreinte(const QString& fichier)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // An unreadable file gives an empty hash, which never equals the 32-byte hash of a readable
    // file.
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QStringList fichiers(const DossierEssai& d, const QString& filtre)
{
    // Sorted by name so that the order of matches is the same on every run.
    return QDir(d.chemin()).entryList({filtre}, QDir::Files, QDir::Name);
}

class Sauvegardes : public ::testing::Test
{
protected:
    QString base() const { return d.fichier("Nebor.MDB"); }
    QString bak() const { return d.fichier("NEBOR.BAK"); }
    // Each call stands for one program start, with the same folder and the same scripted dialogs.
    Resultat<AccesPersonnes> demarre() { return compact_bdd(d.chemin(), dialogues); }

    DossierEssai d;
    plateforme::DialoguesScriptes dialogues;
};

TEST_F(Sauvegardes, GardeLesCinqDernieresGenerations)
{
    QStringList attendus;
    // Seven starts, each after adding one person. The generation made at start n holds P1 to Pn,
    // so backup g, counted from the newest, holds P1 to P(7 - g): P1 to P7 for NEBOR.BAK, P1 to P6
    // for the next.
    for (int n = 1; n <= 7; ++n)
    {
        attendus << QString("P%1").arg(n);
        ajoute(base(), {attendus.last()});
        ASSERT_TRUE(demarre().ok());
    }
    // Only kGenerationsSauvegarde files are kept, even though seven backups were made, and
    // NEBOR.BAK comes first as the newest.
    const QStringList toutes = personnes::Sauvegardes(d.chemin());
    ASSERT_EQ(toutes.size(), kGenerationsSauvegarde);
    EXPECT_EQ(toutes[0], bak());
    // De la plus récente à la plus ancienne, chacune entière.
    for (int g = 0; g < kGenerationsSauvegarde; ++g)
        EXPECT_EQ(noms(toutes[g]), attendus.mid(0, 7 - g)) << qPrintable(toutes[g]);
    // No people were lost between starts, so no question was asked.
    EXPECT_TRUE(dialogues.messages.isEmpty());
}

TEST_F(Sauvegardes, DesPersonnesDisparuesNeRemplacentPasLaSauvegardeSansAccord)
{
    ajoute(base(), {"A", "B", "C"});
    ASSERT_TRUE(demarre().ok());
    // Ôtées hors de Kelan, qui ne les a pas notées comme supprimées.
    execute(base(), "DELETE FROM Personnelle WHERE Nom <> 'A'");

    // The rows were deleted with plain SQL, so no deletion was noted and the next start sees two
    // people missing from the backup. The answer no keeps the backup whole and leaves the base as
    // it is.
    dialogues.reponses = {Reponse::Non};
    ASSERT_TRUE(demarre().ok());
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith("2 personnes de la dernière sauvegarde du "));
    EXPECT_TRUE(
        dialogues.messages[0].texte.contains("ne sont plus dans la base des personnes, sans avoir été "
                                             "supprimées dans Kelan."));
    EXPECT_EQ(noms(bak()), QStringList({"A", "B", "C"}));
    EXPECT_EQ(noms(base()), QStringList({"A"}));

    // Avec l'accord, la base devient la dernière sauvegarde ; l'ancienne reste, datée.
    dialogues.reponses = {Reponse::Oui};
    ASSERT_TRUE(demarre().ok());
    EXPECT_EQ(noms(bak()), QStringList({"A"}));
    const QStringList toutes = personnes::Sauvegardes(d.chemin());
    // Accepting keeps the earlier backup as a second, dated file instead of overwriting it.
    ASSERT_EQ(toutes.size(), 2);
    EXPECT_EQ(noms(toutes[1]), QStringList({"A", "B", "C"}));
}

TEST_F(Sauvegardes, BaseAbsenteOuVideProposeLaSauvegarde)
{
    struct Cas
    {
        const char* nom;
        std::function<void(const QString&)> perte;
        const char* etat;
    };
    // A deleted file reads as absent, while a base emptied of rows and a file cut to zero bytes
    // both read as empty.
    const Cas cas[] = {
        {"supprimée", [](const QString& f) { QFile::remove(f); }, "absente"},
        {"vidée", [](const QString& f) { execute(f, "DELETE FROM Personnelle"); }, "vide"},
        {"fichier de 0 octet", [](const QString& f) { QFile(f).resize(0); }, "vide"},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.nom);
        DossierEssai dossier;
        const QString fichier = dossier.fichier("Nebor.MDB");
        plateforme::DialoguesScriptes questions;
        ajoute(fichier, {"Anh", "Binh"});
        ASSERT_TRUE(compact_bdd(dossier.chemin(), questions).ok());
        // The loss happens after a first start has written NEBOR.BAK with both people. Refusing
        // the restore then lets the start succeed only for an empty base, which can still open;
        // for an absent file the start fails.
        c.perte(fichier);

        // Refusée : la sauvegarde reste entière, rien ne la remplace.
        questions.reponses = {Reponse::Non};
        // Sans base ni sauvegarde restaurée, Kelan ne peut que s'arrêter ; une base vide s'ouvre.
        EXPECT_EQ(compact_bdd(dossier.chemin(), questions).ok(), QString(c.etat) == "vide");
        ASSERT_EQ(questions.messages.size(), 1);
        EXPECT_TRUE(
            questions.messages[0].texte.contains(QString("est %1, alors que sa sauvegarde").arg(c.etat)))
            << qPrintable(questions.messages[0].texte);
        // The message gives the backup's count, here the two people added before the first start.
        EXPECT_TRUE(questions.messages[0].texte.contains("contient 2 personnes"));
        EXPECT_EQ(noms(dossier.fichier("NEBOR.BAK")), QStringList({"Anh", "Binh"}));

        questions.messages.clear();
        // Answering yes copies the backup back, and the backup itself stays unchanged.
        questions.reponses = {Reponse::Oui};
        ASSERT_TRUE(compact_bdd(dossier.chemin(), questions).ok());
        EXPECT_EQ(noms(fichier), QStringList({"Anh", "Binh"}));
        EXPECT_EQ(noms(dossier.fichier("NEBOR.BAK")), QStringList({"Anh", "Binh"}));
    }
}

// Une base aux pages abîmées : l'en-tête (page 1) reste, les données ne se lisent plus.
void abimePages(const QString& fichier)
{
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The file must be larger than four 4096-byte pages, so the overwritten third and fourth pages
    // hold data rather than space past the end.
    ASSERT_GT(f.size(), 4 * 4096);
    // Writes two pages starting at the third, leaving the first page and its header in place.
    f.seek(2 * 4096);
    QByteArray bruit(2 * 4096, '\0');
    for (int i = 0; i < bruit.size(); ++i)
        bruit[i] = static_cast<char>((i * 7919 + 13) % 251);
    f.write(bruit);
}

// Un fichier dont même l'en-tête est perdu.
void abimeEnTete(const QString& fichier)
{
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Overwrites the first 200 bytes, which take in the file header, so the file no longer opens
    // as a database.
    f.write(QByteArray(200, '\x5a'));
}

TEST_F(Sauvegardes, BaseAbimeeRestaureeOuNeuveSansEcrireDansLaBaseAbimee)
{
    struct Cas
    {
        const char* nom;
        void (*abime)(const QString&);
        Reponse reponse;
        QStringList attendus; // vide : base neuve
    };
    // Yes restores NEBOR.BAK, no starts an empty base, and cancel leaves everything as it was and
    // fails the start.
    const Cas cas[] = {
        {"pages, restaurée", abimePages, Reponse::Oui, {"Ancien"}},
        {"en-tête, restaurée", abimeEnTete, Reponse::Oui, {"Ancien"}},
        {"pages, base neuve", abimePages, Reponse::Non, {}},
        {"pages, abandon", abimePages, Reponse::Annuler, {}},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.nom);
        DossierEssai dossier;
        const QString fichier = dossier.fichier("Nebor.MDB");
        plateforme::DialoguesScriptes questions;
        ajoute(fichier, {"Ancien"});
        ASSERT_TRUE(compact_bdd(dossier.chemin(), questions).ok());
        QStringList nouveaux;
        // Sixty more rows with 400-character comments, about 24 KB, grow the file past the four
        // pages abimePages needs.
        for (int n = 0; n < 60; ++n)
            nouveaux << QString("Nouveau %1").arg(n);
        ajoute(fichier, nouveaux);
        c.abime(fichier);
        // The damaged file's hash is taken before the start, so the copy set aside can be checked
        // byte for byte.
        const QByteArray abimee = empreinte(fichier);

        questions.reponses = {c.reponse};
        const auto fait = compact_bdd(dossier.chemin(), questions);
        ASSERT_EQ(questions.messages.size(), 1);
        EXPECT_TRUE(questions.messages[0].texte.startsWith(
            "La base des personnes «\u00A0Nebor.MDB\u00A0» est endommagée"));
        EXPECT_TRUE(questions.messages[0].texte.contains("sauvegarde «\u00A0NEBOR.BAK\u00A0»"));
        EXPECT_EQ(questions.messages[0].boutons, plateforme::Boutons::OuiNonAnnuler);
        EXPECT_EQ(fait.ok(), c.reponse != Reponse::Annuler);
        if (c.reponse != Reponse::Annuler)
        {
            EXPECT_EQ(noms(fichier), c.attendus);
        }
        // In every case the backup still holds only the person saved before the damage; the
        // damaged base never replaced it.
        EXPECT_EQ(noms(dossier.fichier("NEBOR.BAK")), QStringList({"Ancien"}));
        // Le fichier abîmé est gardé à part, octet pour octet (ou laissé en place).
        const QStringList ecartees = fichiers(dossier, "Nebor-abimee-*.MDB");
        // Cancel sets nothing aside and leaves the damaged file exactly as it was. The other
        // answers move it to one Nebor-abimee file with the same bytes.
        if (c.reponse == Reponse::Annuler)
        {
            EXPECT_TRUE(ecartees.isEmpty());
            EXPECT_EQ(empreinte(fichier), abimee);
        }
        else
        {
            ASSERT_EQ(ecartees.size(), 1);
            EXPECT_EQ(empreinte(dossier.fichier(ecartees[0])), abimee);
        }
    }
}

TEST_F(Sauvegardes, BaseAbimeeSansSauvegardeProposeUneBaseNeuve)
{
    // No start has run yet, so there is no backup to offer. Answering yes leaves an empty new base
    // and sets the damaged one aside.
    ajoute(base(), QStringList(60, "Perdu"));
    abimePages(base());
    dialogues.reponses = {Reponse::Oui};
    ASSERT_TRUE(demarre().ok());
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.contains("Aucune sauvegarde saine"));
    EXPECT_EQ(noms(base()), QStringList());
    EXPECT_EQ(fichiers(d, "Nebor-abimee-*.MDB").size(), 1);
}

TEST_F(Sauvegardes, EcritureInterrompueAnnuleeEtDite)
{
    ajoute(base(), {"Enregistré"});
    // L'état du disque au moment d'un arrêt net au milieu d'une écriture : la base et son journal.
    DossierEssai apres;
    {
        plateforme::BaseDonnees b;
        ASSERT_TRUE(b.ouvre(base()).ok());
        // A two-page cache forces the transaction's pages into the file before commit, so the
        // rollback journal is not empty.
        ASSERT_TRUE(b.execute("PRAGMA cache_size = 2").ok());
        ASSERT_TRUE(b.commenceTransaction().ok());
        for (int n = 0; n < 200; ++n)
            ASSERT_TRUE(b.execute("INSERT INTO Personnelle (Nom, Commentaires) VALUES ('Inachevé', ?)",
                                  {QString(2000, QChar('x'))})
                            .ok());
        ASSERT_GT(QFileInfo(base() + "-journal").size(), 0);
        // Copying the base and its journal into another folder mid-transaction captures the state
        // a sudden stop would leave on disk; the original is then rolled back.
        for (const char* nom : {"Nebor.MDB", "Nebor.MDB-journal"})
        {
            QFile::remove(apres.fichier(nom));
            ASSERT_TRUE(QFile::copy(d.fichier(nom), apres.fichier(nom)));
        }
        b.annuleTransaction();
    }
    // Starting on the copy must roll the journal back, say that an interrupted write was undone
    // without mentioning compaction, and back up the recovered data.
    const auto fait = compact_bdd(apres.chemin(), dialogues);
    ASSERT_TRUE(fait.ok());
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith("Kelan s’est arrêté pendant une écriture"));
    EXPECT_FALSE(dialogues.messages[0].texte.contains("compact"));
    EXPECT_EQ(noms(apres.fichier("Nebor.MDB")), QStringList({"Enregistré"}));
    EXPECT_EQ(noms(apres.fichier("NEBOR.BAK")), QStringList({"Enregistré"}));
}

TEST_F(Sauvegardes, BaseTenueParUnAutreProgramme)
{
    ajoute(base(), {"Tenu"});
    plateforme::BaseDonnees autre;
    ASSERT_TRUE(autre.ouvre(base()).ok());
    // Exclusive locking mode makes this connection keep its lock after the update, so the file
    // stays held until ferme.
    ASSERT_TRUE(autre.execute("PRAGMA locking_mode = EXCLUSIVE").ok());
    ASSERT_TRUE(autre.execute("UPDATE Personnelle SET Prenom = 'Y'").ok());

    const auto fait = demarre();
    // A held file stops the start with an error message returned rather than shown as a dialog;
    // the \r separates its two lines.
    ASSERT_FALSE(fait.ok());
    EXPECT_EQ(fait.erreur().message, "Le fichier de données « Nebor.MDB » est tenu par un autre programme.\r"
                                     "Fermez ce programme, puis relancez Kelan.");
    EXPECT_TRUE(dialogues.messages.isEmpty());
    autre.ferme();
    // Once the other connection closes, the base still holds its person.
    EXPECT_EQ(noms(base()), QStringList({"Tenu"}));
}

TEST_F(Sauvegardes, BaseEnLectureSeuleNiCompacteeNiRemplacee)
{
    ajoute(base(), {"Protégé"});
    // Owner and group may read the file; no one may write it.
    ASSERT_TRUE(QFile::setPermissions(base(), QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray avant = empreinte(base());

    const auto fait = demarre();
    ASSERT_TRUE(fait.ok());
    // A read-only file is reported once and opened with read-only access, neither compacted nor
    // replaced, and it keeps its permissions.
    EXPECT_EQ(*fait, AccesPersonnes::LectureSeule);
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.contains("est en lecture seule"));
    EXPECT_EQ(empreinte(base()), avant);
    EXPECT_FALSE(QFileInfo(base()).permissions().testFlag(QFile::WriteOwner));

    // Ouverte en lecture seule : une ligne ne s'ajoute pas, une modification reste en mémoire.
    plateforme::ControlesDonnees c;
    ASSERT_TRUE(Open_Bdd(c, d.chemin(), *fait).ok());
    auto ouverte = plateforme::Recordset::ouvre(c.personnes, "Personnelle");
    ASSERT_TRUE(ouverte.ok());
    plateforme::Recordset liste = std::move(ouverte).valeur();
    // An edit is accepted in memory and reads back, while deleting a row or adding one fails. The
    // hash after closing shows nothing reached the disk.
    liste.Edit();
    liste.setField("Nom", "Changé");
    EXPECT_TRUE(liste.Update().ok());
    EXPECT_EQ(liste.Fields("Nom").toString(), "Changé");
    EXPECT_FALSE(liste.Delete().ok());
    liste.AddNew();
    EXPECT_FALSE(liste.Update().ok());
    close_Bdd(c);
    EXPECT_EQ(empreinte(base()), avant);
}

} // namespace
