#include "persons/BasesDonnees.h"
#include "persons/DossierProgramme.h"
#include "persons/Personne.h"
#include "support/DossierEssai.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace personnes;

namespace
{

// Noms des personnes de la liste « Personnelle » d'un fichier de personnes.
QStringList personnes(const QString& fichier)
{
    plateforme::BaseDonnees base;
    if (!base.ouvre(fichier, plateforme::BaseDonnees::Mode::LectureSeule))
        return {"<illisible>"};
    QStringList noms;
    QSqlQuery q(base.connexion());
    q.exec("SELECT Nom FROM Personnelle ORDER BY Compteur");
    while (q.next())
        noms << q.value(0).toString();
    return noms;
}

void ajoute(const QString& fichier, const QString& nom)
{
    plateforme::BaseDonnees base;
    ASSERT_TRUE(base.ouvre(fichier).ok());
    ASSERT_TRUE(base.execute("INSERT INTO Personnelle (Nom) VALUES (?)", {nom}).ok());
}

// Des personnes aux longs commentaires ajoutées puis supprimées : leurs pages restent libres
// dans le fichier, bien plus d'un quart de ses pages.
void liberePages(const QString& fichier)
{
    plateforme::BaseDonnees base;
    ASSERT_TRUE(base.ouvre(fichier).ok());
    ASSERT_TRUE(base.commenceTransaction().ok());
    for (int n = 0; n < 100; ++n)
        ASSERT_TRUE(base.execute("INSERT INTO Personnelle (Nom, Commentaires) VALUES ('Passant', ?)",
                                 {QString(8000, 'c')})
                        .ok());
    ASSERT_TRUE(base.execute("DELETE FROM Personnelle WHERE Nom = 'Passant'").ok());
    ASSERT_TRUE(base.valideTransaction().ok());
}

qint64 taille(const QString& fichier)
{
    return QFileInfo(fichier).size();
}

TEST(Compactage, GardeUneSauvegardeDeLaBaseDAvant)
{
    DossierEssai d;
    const QString base = d.fichier("Nebor.MDB");
    ajoute(base, "Avant premier");
    plateforme::DialoguesScriptes dialogues;
    // Un reste de démarrage interrompu est d'abord supprimé.
    QFile reste(d.fichier("NEBOR2.MDB"));
    ASSERT_TRUE(reste.open(QIODevice::WriteOnly));
    reste.write("reste");
    reste.close();

    ASSERT_TRUE(compact_bdd(d.chemin(), dialogues).ok());
    ajoute(base, "Avant second");
    ASSERT_TRUE(compact_bdd(d.chemin(), dialogues).ok());

    EXPECT_EQ(personnes(base), QStringList({"Avant premier", "Avant second"}));
    // La sauvegarde est la base telle qu'avant le second compactage.
    EXPECT_EQ(personnes(d.fichier("NEBOR.BAK")), QStringList({"Avant premier", "Avant second"}));
    EXPECT_FALSE(QFile::exists(d.fichier("NEBOR2.MDB")));
    EXPECT_TRUE(dialogues.messages.isEmpty());
    EXPECT_EQ(dialogues.profondeurSablier, 0);
}

TEST(Compactage, UnArretANimporteQuelleEtapeNePerdRien)
{
    for (const EtapeCompactage arret : {EtapeCompactage::Verification, EtapeCompactage::Compactage,
                                        EtapeCompactage::Sauvegarde, EtapeCompactage::Remplacement})
    {
        DossierEssai d;
        const QString base = d.fichier("Nebor.MDB");
        ajoute(base, "Ancienne");
        plateforme::DialoguesScriptes dialogues;
        ASSERT_TRUE(compact_bdd(d.chemin(), dialogues).ok());
        ajoute(base, "Nouvelle");
        // Assez de pages libres pour que ce démarrage compacte : toutes les étapes ont lieu.
        liberePages(base);

        QList<EtapeCompactage> faites;
        // Un arrêt net n'est pas un échec du démarrage où il a lieu.
        EXPECT_TRUE(compact_bdd(d.chemin(), dialogues,
                                [&](EtapeCompactage e)
                                {
                                    faites << e;
                                    return e != arret;
                                })
                        .ok());
        EXPECT_EQ(faites.last(), arret);
        SCOPED_TRACE(static_cast<int>(arret));
        EXPECT_EQ(personnes(base), QStringList({"Ancienne", "Nouvelle"}));
        // La sauvegarde est entière : l'ancienne ou la nouvelle, jamais un morceau.
        const QStringList sauvegarde = personnes(d.fichier("NEBOR.BAK"));
        EXPECT_TRUE(sauvegarde == QStringList({"Ancienne"}) ||
                    sauvegarde == QStringList({"Ancienne", "Nouvelle"}));
        // Le démarrage suivant repart proprement.
        ASSERT_TRUE(compact_bdd(d.chemin(), dialogues).ok());
        EXPECT_EQ(personnes(base), QStringList({"Ancienne", "Nouvelle"}));
        EXPECT_EQ(personnes(d.fichier("NEBOR.BAK")), QStringList({"Ancienne", "Nouvelle"}));
    }
}

// Le compactage n'a lieu que quand les pages libres dépassent un quart du fichier ; une base
// qui n'a pas changé depuis sa dernière sauvegarde n'en reçoit pas une de plus.
TEST(Compactage, SeulementQuandIlEnVautLaPeine)
{
    DossierEssai d;
    const QString base = d.fichier("Nebor.MDB");
    ajoute(base, "Gardée");
    plateforme::DialoguesScriptes dialogues;
    QList<EtapeCompactage> faites;
    auto note = [&](EtapeCompactage e)
    {
        faites << e;
        return true;
    };

    // Rien de libre : vérifiée et sauvegardée, pas recopiée.
    const QFileInfo avant(base);
    ASSERT_TRUE(compact_bdd(d.chemin(), dialogues, note).ok());
    EXPECT_EQ(faites, QList<EtapeCompactage>({EtapeCompactage::Verification, EtapeCompactage::Sauvegarde}));
    EXPECT_EQ(QFileInfo(base).size(), avant.size());
    EXPECT_EQ(QFileInfo(base).fileTime(QFile::FileModificationTime),
              avant.fileTime(QFile::FileModificationTime));

    // Inchangée : ni sauvegarde de plus ni génération datée.
    const QStringList sauvegardes = Sauvegardes(d.chemin());
    faites.clear();
    ASSERT_TRUE(compact_bdd(d.chemin(), dialogues, note).ok());
    EXPECT_EQ(faites, QList<EtapeCompactage>({EtapeCompactage::Verification}));
    EXPECT_EQ(Sauvegardes(d.chemin()), sauvegardes);

    // Beaucoup de pages libres : compactée, la sauvegarde étant la base d'avant.
    liberePages(base);
    const qint64 grande = taille(base);
    faites.clear();
    ASSERT_TRUE(compact_bdd(d.chemin(), dialogues, note).ok());
    EXPECT_EQ(faites.size(), 4);
    EXPECT_LT(taille(base), grande / 2);
    EXPECT_EQ(taille(d.fichier("NEBOR.BAK")), grande);
    EXPECT_EQ(personnes(base), QStringList({"Gardée"}));
    EXPECT_EQ(personnes(d.fichier("NEBOR.BAK")), QStringList({"Gardée"}));
    EXPECT_TRUE(dialogues.messages.isEmpty());
}

TEST(Compactage, NomsSansEgardALaCasse)
{
    DossierEssai d;
    ASSERT_TRUE(QFile::rename(d.fichier("Nebor.MDB"), d.fichier("NEBOR.MDB")));
    plateforme::DialoguesScriptes dialogues;
    ASSERT_TRUE(compact_bdd(d.chemin(), dialogues).ok());
    EXPECT_TRUE(QFile::exists(d.fichier("NEBOR.MDB")));
    EXPECT_FALSE(QFile::exists(d.fichier("Nebor.MDB")));
    EXPECT_EQ(ResousFichier(d.chemin(), "nebor.mdb"), d.fichier("NEBOR.MDB"));
}

TEST(OuvertureBases, MetAJourLesAnciennesTablesDePersonnes)
{
    DossierEssai d;
    {
        plateforme::BaseDonnees base;
        ASSERT_TRUE(base.ouvre(d.fichier("Nebor.MDB")).ok());
        ASSERT_TRUE(
            base.execute("CREATE TABLE Ancienne (Compteur INTEGER PRIMARY KEY, Nom TEXT, Prenom TEXT, "
                         "Date TEXT, heure TEXT, sexe TEXT)")
                .ok());
        ASSERT_TRUE(base.execute("INSERT INTO Ancienne (Nom) VALUES ('Gardé')").ok());
        ASSERT_TRUE(
            base.execute("CREATE TABLE AvecVille (Compteur INTEGER PRIMARY KEY, Nom TEXT, Prenom TEXT, "
                         "Date TEXT, heure TEXT, sexe TEXT, Ville TEXT)")
                .ok());
        ASSERT_TRUE(base.execute("CREATE TABLE MSysObjets (Id INTEGER, Nom TEXT, Prenom TEXT, Date TEXT, "
                                 "heure TEXT, sexe TEXT)")
                        .ok());
        // Une vue et une table étrangère aux personnes ne sont ni des listes ni mises à jour.
        ASSERT_TRUE(base.execute("CREATE VIEW Femmes AS SELECT * FROM Personnelle WHERE sexe = 'F'").ok());
        ASSERT_TRUE(base.execute("CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Texte TEXT)").ok());
        // Un nom de liste venu d'un fichier d'échange, dont les champs ne se lisent pas au
        // catalogue : il n'empêche pas l'ouverture des autres.
        ASSERT_TRUE(base.execute("CREATE TABLE \"Amis \"\"proches\"\"\" AS SELECT * FROM Personnelle").ok());
    }
    plateforme::ControlesDonnees c;
    ASSERT_TRUE(Open_Bdd(c, d.chemin()).ok());
    const QStringList anciens = {"Compteur", "Nom", "Prenom", "Date", "heure", "sexe"};
    EXPECT_EQ(c.personnes.champs("Ancienne"), anciens + QStringList({"DECALAGE", "Ville"}));
    EXPECT_EQ(c.personnes.champs("AvecVille"), anciens + QStringList({"Ville", "DECALAGE"}));
    EXPECT_EQ(c.personnes.champs("MSysObjets"),
              QStringList({"Id", "Nom", "Prenom", "Date", "heure", "sexe"}));
    EXPECT_EQ(c.personnes.champs("Notes"), QStringList({"Id", "Texte"}));
    QStringList listes;
    for (const ListePersonnes& l : ListesDeLaBase(c.personnes))
        listes << l.table;
    EXPECT_EQ(listes, QStringList({"Personnelle", "Ancienne", "AvecVille", "Amis \"proches\""}));
    auto r = plateforme::Recordset::ouvre(c.personnes, "Ancienne");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->Fields("Nom").toString(), "Gardé");
    EXPECT_TRUE(r->Fields("DECALAGE").isNull());
    // La base de référence ne s'écrit pas.
    EXPECT_FALSE(c.reference.execute("CREATE TABLE Interdite (a INTEGER)").ok());
    close_Bdd(c);
    EXPECT_FALSE(c.personnes.ouverte());
}

// Chaque liste a son index d'ordre, par lequel ses rowid se lisent (dans l'ordre, trous compris) ;
// une base qui l'a déjà n'est pas réécrite à l'ouverture.
TEST(OuvertureBases, ChaqueListeASonIndexDOrdre)
{
    DossierEssai d;
    {
        plateforme::BaseDonnees base;
        ASSERT_TRUE(base.ouvre(d.fichier("Nebor.MDB")).ok());
        ASSERT_TRUE(
            base.execute("INSERT INTO Personnelle (Compteur, Nom) VALUES (10, 'C'), (2, 'A'), (7, 'B')")
                .ok());
        ASSERT_TRUE(base.execute("CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Texte TEXT)").ok());
    }
    auto compteurModifications = [&]
    {
        QFile f(d.fichier("Nebor.MDB"));
        return f.open(QIODevice::ReadOnly) ? f.read(28).mid(24) : QByteArray();
    };
    plateforme::ControlesDonnees c;
    ASSERT_TRUE(Open_Bdd(c, d.chemin()).ok());
    EXPECT_TRUE(c.personnes.estIndex("Personnelle (ordre)"));
    EXPECT_FALSE(c.personnes.estIndex("Notes (ordre)"));
    QSqlQuery plan(c.personnes.connexion());
    ASSERT_TRUE(plan.exec("EXPLAIN QUERY PLAN SELECT rowid FROM \"Personnelle\" ORDER BY rowid") &&
                plan.next());
    EXPECT_TRUE(plan.value(3).toString().contains("COVERING INDEX")) << qPrintable(plan.value(3).toString());
    plan = QSqlQuery();
    ASSERT_TRUE(OuvreListe(c.PERSONNE, c.personnes, "Personnelle").ok());
    EXPECT_EQ(c.PERSONNE.signets(), QVector<qint64>({2, 7, 10}));
    close_Bdd(c);
    const QByteArray avant = compteurModifications();
    ASSERT_TRUE(Open_Bdd(c, d.chemin()).ok());
    close_Bdd(c);
    EXPECT_EQ(compteurModifications(), avant);
}

int versionSchema(const plateforme::BaseDonnees& base)
{
    QSqlQuery q(base.connexion());
    return q.exec("PRAGMA user_version") && q.next() ? q.value(0).toInt() : -1;
}

QByteArray contenu(const QString& fichier)
{
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Une base de chaque schéma d'avant s'ouvre, garde ses personnes et finit au schéma d'aujourd'hui.
// Toutes viennent de la base livrée (data/personnes.sql), qui n'a jamais eu de version.
TEST(OuvertureBases, ChaqueSchemaAnterieurSOuvre)
{
    const struct
    {
        const char* nom;
        QStringList instructions;
    } cas[] = {
        {"base livrée, jamais ouverte", {}},
        // Ce qu'une ouverture d'avant la numérotation laissait : l'index d'ordre et la table des
        // suppressions notées (créée à la première suppression).
        {"base ouverte avant la numérotation",
         {"CREATE INDEX \"Personnelle (ordre)\" ON \"Personnelle\" (Compteur)",
          "CREATE TABLE \"SuppressionsDepuisSauvegarde\" (Liste TEXT NOT NULL, Compteur INTEGER NOT NULL)"}},
        {"liste d'une version sans DECALAGE ni Ville",
         {"ALTER TABLE Personnelle DROP COLUMN Ville", "ALTER TABLE Personnelle DROP COLUMN DECALAGE"}},
        {"liste d'une version sans DECALAGE", {"ALTER TABLE Personnelle DROP COLUMN DECALAGE"}},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.nom);
        DossierEssai d;
        {
            plateforme::BaseDonnees base;
            ASSERT_TRUE(base.ouvre(d.fichier("Nebor.MDB")).ok());
            ASSERT_EQ(versionSchema(base), 0);
            for (const QString& sql : c.instructions)
                ASSERT_TRUE(base.execute(sql).ok()) << qPrintable(sql);
            ASSERT_TRUE(base.execute("INSERT INTO Personnelle (Nom) VALUES ('Gardée')").ok());
        }
        plateforme::ControlesDonnees controles;
        ASSERT_TRUE(Open_Bdd(controles, d.chemin()).ok());
        EXPECT_EQ(versionSchema(controles.personnes), kVersionSchemaPersonnes);
        const QStringList champs = controles.personnes.champs("Personnelle");
        EXPECT_TRUE(champs.contains("DECALAGE") && champs.contains("Ville")) << qPrintable(champs.join(' '));
        EXPECT_TRUE(controles.personnes.estIndex("Personnelle (ordre)"));
        close_Bdd(controles);
        EXPECT_EQ(personnes(d.fichier("Nebor.MDB")), QStringList({"Gardée"}));
    }
}

// Une base mise à jour par une version plus récente de Kelan n'est ni compactée, ni sauvegardée,
// ni ouverte, même en lecture seule : le fichier reste octet pour octet ce qu'il était.
TEST(OuvertureBases, UnSchemaPlusRecentEstRefuseSansRienEcrire)
{
    DossierEssai d;
    const QString base = d.fichier("Nebor.MDB");
    ajoute(base, "Gardée");
    // Assez de pages libres pour que le compactage soit dû.
    liberePages(base);
    {
        plateforme::BaseDonnees b;
        ASSERT_TRUE(b.ouvre(base).ok());
        ASSERT_TRUE(b.execute(QString("PRAGMA user_version = %1").arg(kVersionSchemaPersonnes + 1)).ok());
    }
    const QByteArray avant = contenu(base);
    const QString message = "La base des personnes « Nebor.MDB » a été mise à jour par une version plus "
                            "récente de Kelan, que celle-ci ne sait pas lire.\rKelan s'arrête sans rien y "
                            "changer : ouvrez-la avec la version qui l'a mise à jour, ou une plus récente.";

    plateforme::DialoguesScriptes dialogues;
    const auto compactage = compact_bdd(d.chemin(), dialogues);
    ASSERT_FALSE(compactage.ok());
    EXPECT_EQ(compactage.erreur().message, message);
    EXPECT_TRUE(dialogues.messages.isEmpty());
    EXPECT_TRUE(Sauvegardes(d.chemin()).isEmpty());
    for (const AccesPersonnes acces : {AccesPersonnes::Ecriture, AccesPersonnes::LectureSeule})
    {
        plateforme::ControlesDonnees controles;
        const auto ouverture = Open_Bdd(controles, d.chemin(), acces);
        ASSERT_FALSE(ouverture.ok());
        EXPECT_EQ(ouverture.erreur().message, message);
        close_Bdd(controles);
    }
    EXPECT_EQ(contenu(base), avant);
    EXPECT_FALSE(QFile::exists(d.fichier("NEBOR2.MDB")));
}

TEST(OuvertureBases, FichiersDePays)
{
    DossierEssai d;
    plateforme::ControlesDonnees c;
    ASSERT_TRUE(Open_Bdd_Pays(c, d.chemin(), "France").ok());
    EXPECT_EQ(c.NomPaysNaissance, "France");
    EXPECT_FALSE(c.VillesNaissance.estEOF());
    ASSERT_TRUE(Open_Bdd_Pays_Etude(c, d.chemin(), "France").ok());
    // Un nom de pays ne sort jamais du dossier du programme.
    for (const QString& nom : QStringList{"../France", "..", "a/b", "", QString("x") + QChar(1)})
        EXPECT_TRUE(FichierPays(d.chemin(), nom).isEmpty()) << nom.toStdString();
    EXPECT_FALSE(Open_Bdd_Pays(c, d.chemin(), "../France").ok());
    EXPECT_TRUE(c.NomPaysNaissance.isEmpty());
    EXPECT_FALSE(Open_Bdd_Pays(c, d.chemin(), "Atlantide").ok());
    close_Bdd(c);
}

TEST(DossierProgramme, DossierCourantOuDossierUtilisateur)
{
    DossierEssai installees;
    DossierEssai courant;
    auto r = TrouveRepertoireAppli(courant.chemin(), "/inutile", installees.chemin());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r, courant.chemin());

    DossierEssai vide(false);
    const QString utilisateur = vide.fichier("données");
    r = TrouveRepertoireAppli(vide.chemin(), utilisateur, installees.chemin());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r, utilisateur + "/");
    EXPECT_TRUE(QFile::exists(utilisateur + "/Kelan.dlg"));
    EXPECT_TRUE(QDir(utilisateur + "/Dossiers").exists());
    // Un second démarrage n'écrase pas les personnes de l'utilisateur.
    ajoute(utilisateur + "/Nebor.MDB", "À garder");
    ASSERT_TRUE(TrouveRepertoireAppli(vide.chemin(), utilisateur, installees.chemin()).ok());
    EXPECT_EQ(personnes(utilisateur + "/Nebor.MDB"), QStringList({"À garder"}));

    EXPECT_FALSE(TrouveRepertoireAppli(vide.chemin(), utilisateur + "2", vide.fichier("rien")).ok());
}

TEST(DossierProgramme, UnSeulProgrammeParDossier)
{
    DossierEssai d;
    auto premier = VerrouDossier::prends(d.chemin());
    ASSERT_TRUE(premier.ok());
    auto second = VerrouDossier::prends(d.chemin());
    ASSERT_FALSE(second.ok());
    EXPECT_TRUE(second.erreur().message.startsWith("Kelan est déjà ouvert"));
    premier = faitErreur("rendu");
    EXPECT_TRUE(VerrouDossier::prends(d.chemin()).ok());
}

TEST(DossierProgramme, ChaqueCauseDeRefusASonMessage)
{
    DossierEssai plein;
    auto refus = VerrouDossier::prends(plein.chemin(), [](const QString&) { return qint64(4096); });
    ASSERT_FALSE(refus.ok());
    EXPECT_EQ(refus.erreur().message, QString("Le disque du dossier de données « %1 » est plein.\r"
                                              "Libérez de la place, puis relancez Kelan.")
                                          .arg(plein.chemin()));

    DossierEssai protege;
    ASSERT_TRUE(QFile::setPermissions(protege.chemin(), QFile::ReadOwner | QFile::ExeOwner));
    refus = VerrouDossier::prends(protege.chemin());
    QFile::setPermissions(protege.chemin(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_FALSE(refus.ok());
    EXPECT_TRUE(refus.erreur().message.contains("est en lecture seule : Kelan ne peut pas y enregistrer"));
}

} // namespace
