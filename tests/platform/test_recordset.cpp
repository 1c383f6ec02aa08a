#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using plateforme::BaseDonnees;
using plateforme::Recordset;

namespace
{

// Chaque essai tourne sur les trois lectures : tout en mémoire, à la demande, et tout en mémoire
// au premier usage.
class RecordsetTest : public ::testing::TestWithParam<Recordset::Lecture>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.ouvreOuCree(dossier.filePath("essai.db")).ok());
        ASSERT_TRUE(base.execute("CREATE TABLE \"Ma Liste\" (Compteur INTEGER PRIMARY KEY AUTOINCREMENT, "
                                 "Nom TEXT, Prenom TEXT, DECALAGE REAL)")
                        .ok());
        for (const char* nom : {"Durand", "Martin", "Durand"})
            ASSERT_TRUE(
                base.execute("INSERT INTO \"Ma Liste\" (Nom, Prenom) VALUES (?, ?)", {nom, "Jean"}).ok());
    }

    Recordset ouvre()
    {
        auto r = Recordset::ouvre(base, "ma liste", GetParam());
        EXPECT_TRUE(r.ok());
        return std::move(r).valeur();
    }

    QTemporaryDir dossier;
    BaseDonnees base;
};

TEST_P(RecordsetTest, DeplacementsEtBornes)
{
    Recordset r = ouvre();
    EXPECT_EQ(r.table(), "Ma Liste");
    EXPECT_EQ(r.RecordCount(), 3);
    EXPECT_FALSE(r.estBOF());
    EXPECT_EQ(r.Fields("NOM").toString(), "Durand");
    r.MoveNext();
    EXPECT_EQ(r["nom"].toString(), "Martin");
    r.MoveLast();
    EXPECT_EQ(r["Compteur"].toInt(), 3);
    r.MoveNext();
    EXPECT_TRUE(r.estEOF());
    EXPECT_TRUE(r.Fields("Nom").isNull());
    r.MoveFirst();
    r.MovePrevious();
    EXPECT_TRUE(r.estBOF());
}

TEST_P(RecordsetTest, RechercheEtHomonymes)
{
    Recordset r = ouvre();
    ASSERT_TRUE(r.FindFirst("Nom", QString("durand")));
    EXPECT_EQ(r["Compteur"].toInt(), 1);
    ASSERT_TRUE(r.FindNext([](const Recordset& x) { return x["Nom"].toString() == "Durand"; }));
    EXPECT_EQ(r["Compteur"].toInt(), 3);
    // Une recherche infructueuse laisse la ligne courante.
    EXPECT_FALSE(r.FindFirst("Nom", QString("Dupont")));
    EXPECT_EQ(r["Compteur"].toInt(), 3);
    // Le compteur distingue les homonymes.
    ASSERT_TRUE(r.FindFirst("Compteur", 1));
    const auto signet = r.Bookmark();
    r.MoveLast();
    ASSERT_TRUE(r.allerAuSignet(signet));
    EXPECT_EQ(r["Compteur"].toInt(), 1);
}

// Une ligne reposée à l'identique n'est pas réécrite ; une valeur qui ne diffère que par sa nature
// (texte vide sur NULL) l'est.
TEST_P(RecordsetTest, LigneInchangeeNonReecrite)
{
    auto changements = [this]
    {
        QSqlQuery q(base.connexion());
        return q.exec("SELECT total_changes()") && q.next() ? q.value(0).toInt() : -1;
    };
    struct Cas
    {
        const char* champ;
        QVariant valeur;
        bool ecrit;
    };
    // La première ligne : Nom « Durand », Prenom « Jean », DECALAGE NULL.
    const Cas cas[] = {{"Nom", QString("Durand"), false},
                       {"Prenom", QString("Jean"), false},
                       {"Compteur", 1, false},
                       {"DECALAGE", QVariant(), false},
                       {"DECALAGE", QString(""), true},
                       {"Nom", QString("durand"), true}};
    for (const Cas& c : cas)
    {
        Recordset r = ouvre();
        r.MoveFirst();
        const int avant = changements();
        r.Edit();
        r.setField(c.champ, c.valeur);
        ASSERT_TRUE(r.Update().ok());
        EXPECT_EQ(changements() - avant, c.ecrit ? 1 : 0)
            << c.champ << " " << c.valeur.toString().toStdString();
        EXPECT_EQ(r[c.champ].isNull(), c.valeur.isNull()) << c.champ;
        if (!c.valeur.isNull())
        {
            EXPECT_EQ(r[c.champ], c.valeur) << c.champ;
        }
        // Remis dans l'état du départ pour le cas suivant.
        ASSERT_TRUE(
            base.execute("UPDATE \"Ma Liste\" SET Nom = 'Durand', DECALAGE = NULL WHERE Compteur = 1").ok());
    }
}

TEST_P(RecordsetTest, EditionAjoutSuppressionVontAuFichier)
{
    Recordset r = ouvre();
    r.MoveFirst();
    r.Edit();
    r.setField("decalage", 4.54);
    r.setField("Nom", "Robert'); DROP TABLE \"Ma Liste\";--");
    ASSERT_TRUE(r.Update().ok());
    r.AddNew();
    r.setField("Nom", "Nouveau");
    ASSERT_TRUE(r.Update().ok());
    EXPECT_EQ(r["Compteur"].toInt(), 4);
    EXPECT_EQ(r.RecordCount(), 4);
    r.MoveFirst();
    r.MoveNext();
    ASSERT_TRUE(r.Delete().ok());
    EXPECT_EQ(r["Compteur"].toInt(), 3);

    Recordset relu = ouvre();
    ASSERT_EQ(relu.RecordCount(), 3);
    EXPECT_EQ(relu["Nom"].toString(), "Robert'); DROP TABLE \"Ma Liste\";--");
    EXPECT_DOUBLE_EQ(relu["DECALAGE"].toDouble(), 4.54);
    relu.MoveLast();
    EXPECT_EQ(relu["Nom"].toString(), "Nouveau");
}

TEST_P(RecordsetTest, TableVideEtTableAbsente)
{
    ASSERT_TRUE(base.execute("CREATE TABLE Vide (a INTEGER)").ok());
    auto vide = Recordset::ouvre(base, "Vide", GetParam());
    ASSERT_TRUE(vide.ok());
    EXPECT_TRUE(vide->estBOF());
    EXPECT_TRUE(vide->estEOF());
    EXPECT_FALSE(Recordset::ouvre(base, "Absente\"; DROP TABLE Vide; --").ok());
    EXPECT_FALSE(base.tableCatalogue("Vide").isEmpty());
    // Un nom de table avec un guillemet se lit comme les autres.
    ASSERT_TRUE(base.execute("CREATE TABLE \"Liste \"\"A\"\"\" (Nom TEXT)").ok());
    EXPECT_EQ(base.champs("Liste \"A\""), QStringList({"Nom"}));
    EXPECT_TRUE(Recordset::ouvre(base, "Liste \"A\"").ok());
}

// À la demande, une ligne se lit quand elle devient courante : ce que le fichier contient alors.
TEST_P(RecordsetTest, LaLigneCouranteSeLitQuandElleLeDevient)
{
    Recordset r = ouvre();
    ASSERT_TRUE(base.execute("UPDATE \"Ma Liste\" SET Nom = 'Changé' WHERE Compteur = 2").ok());
    r.MoveNext();
    // Lue à l'ouverture, la table ne voit pas le changement ; différée, elle se lit ici.
    EXPECT_EQ(r["Nom"].toString(), GetParam() == Recordset::Lecture::Entiere ? "Martin" : "Changé");
    EXPECT_EQ(r.signets(), QVector<Recordset::Signet>({1, 2, 3}));
    EXPECT_EQ(r.rangDuSignet(3), 2);
    EXPECT_EQ(r.rangDuSignet(7), -1);
    // Une ligne disparue du fichier se lit vide, sans rien casser.
    ASSERT_TRUE(base.execute("DELETE FROM \"Ma Liste\" WHERE Compteur = 3").ok());
    r.MoveLast();
    if (GetParam() == Recordset::Lecture::ALaDemande)
    {
        EXPECT_TRUE(r["Nom"].isNull());
    }
    EXPECT_EQ(r.Bookmark(), 3);
}

// Une base en lecture seule garde pour la séance ce qu'on écrit dans une ligne, même quand on
// la quitte et qu'on y revient.
// En lecture seule, une modification reste dans le jeu qui l'a faite ; une base de référence,
// qui garde ce qu'elle a lu, ne la prête pas aux autres jeux de la même table.
TEST_P(RecordsetTest, LectureSeuleGardeLesModificationsEnMemoire)
{
    for (const auto mode : {BaseDonnees::Mode::LectureSeule, BaseDonnees::Mode::Reference})
    {
        BaseDonnees seule;
        ASSERT_TRUE(seule.ouvre(dossier.filePath("essai.db"), mode).ok());
        Recordset r = Recordset::ouvre(seule, "Ma Liste", GetParam()).valeur();
        r.MoveNext();
        r.Edit();
        r.setField("Nom", "En mémoire");
        ASSERT_TRUE(r.Update().ok());
        r.MoveFirst();
        EXPECT_EQ(r["Nom"].toString(), "Durand");
        r.MoveNext();
        EXPECT_EQ(r["NOM"].toString(), "En mémoire");
        for (Recordset autre : {Recordset::ouvre(seule, "ma liste", GetParam()).valeur(), ouvre()})
        {
            autre.MoveNext();
            EXPECT_EQ(autre["nom"].toString(), "Martin");
        }
        ASSERT_TRUE(r.Requery().ok());
        EXPECT_EQ(r["Nom"].toString(), "Martin");
        EXPECT_EQ(seule.champs("MA LISTE"), base.champs("Ma Liste"));
        EXPECT_EQ(seule.tables(), base.tables());
    }
}

INSTANTIATE_TEST_SUITE_P(Lectures, RecordsetTest,
                         ::testing::Values(Recordset::Lecture::Entiere, Recordset::Lecture::ALaDemande,
                                           Recordset::Lecture::Differee));

using RecordsetDiffere = RecordsetTest;

// Différée, la table se lit au premier usage, quel qu'il soit : la ligne choisie avant et l'ajout
// commencé avant restent ce qu'ils sont. Une table disparue entre-temps se lit vide.
TEST_F(RecordsetDiffere, LaLigneChoisieEtLAjoutCommencesAvantLaLectureRestent)
{
    const auto differee = [&]
    { return Recordset::ouvre(base, "Ma Liste", Recordset::Lecture::Differee).valeur(); };
    Recordset choisie = differee();
    Recordset ajout = differee();
    Recordset disparue = differee();
    ASSERT_TRUE(base.execute("INSERT INTO \"Ma Liste\" (Nom) VALUES ('Quatrième')").ok());

    choisie.Move(3);
    EXPECT_EQ(choisie["Nom"].toString(), "Quatrième");
    EXPECT_EQ(choisie.RecordCount(), 4);

    ajout.AddNew();
    ajout.setField("Nom", "Cinquième");
    ASSERT_TRUE(ajout.Update().ok());
    EXPECT_EQ(ajout.RecordCount(), 5);
    EXPECT_EQ(ajout["Compteur"].toInt(), 5);

    ASSERT_TRUE(base.execute("DROP TABLE \"Ma Liste\"").ok());
    EXPECT_EQ(disparue.RecordCount(), 0);
    EXPECT_TRUE(disparue.estEOF());
    EXPECT_TRUE(disparue["Nom"].isNull());
}

TEST(BaseDonnees, FichierAbsentOuIllisible)
{
    QTemporaryDir dossier;
    BaseDonnees base;
    EXPECT_FALSE(base.ouvre(dossier.filePath("absent.db")).ok());
    QFile f(dossier.filePath("texte.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ceci n'est pas une base de données, mais un texte assez long pour être lu");
    f.close();
    EXPECT_FALSE(base.ouvre(f.fileName()).ok());
}

} // namespace

// La lecture en nombre rend les valeurs que rend QSqlQuery, type et nullité compris : toutes
// les tables de la base de référence, et une table qui tient chaque sorte de valeur.
TEST(BaseDonnees, LectureEnNombreCommeQSqlQuery)
{
    QTemporaryDir dossier;
    BaseDonnees essai;
    ASSERT_TRUE(essai.ouvreOuCree(dossier.filePath("valeurs.db")).ok());
    ASSERT_TRUE(essai.execute("CREATE TABLE Valeurs (a, b TEXT, c REAL, d INTEGER)").ok());
    ASSERT_TRUE(essai
                    .execute("INSERT INTO Valeurs VALUES (?, ?, ?, ?)",
                             {QByteArray("\x00\x01\xFF", 3), QStringLiteral("Tî « CHÈVRE » 鼠"), 0.1, 7})
                    .ok());
    ASSERT_TRUE(essai.execute("INSERT INTO Valeurs VALUES (NULL, '', -2.5e300, 9007199254740993)").ok());
    ASSERT_TRUE(essai.execute("INSERT INTO Valeurs VALUES (1.5, 12, 'texte', NULL)").ok());
    ASSERT_TRUE(essai.execute("DELETE FROM Valeurs WHERE rowid = 2").ok());
    ASSERT_TRUE(essai.execute("INSERT INTO Valeurs VALUES (NULL, '', -2.5e300, 9007199254740993)").ok());

    BaseDonnees reference;
    ASSERT_TRUE(
        reference
            .ouvre(QStringLiteral(KELAN_DONNEES_CONSTRUITES "/Kelan.dlg"), BaseDonnees::Mode::LectureSeule)
            .ok());
    int tables = 0;
    for (BaseDonnees* base : {&essai, &reference})
        for (const QString& table : base->tables())
        {
            const auto lue = base->litTable(table);
            ASSERT_TRUE(lue.ok()) << qPrintable(table);
            const auto rowids = base->rowidsEnOrdre(table, BaseDonnees::Depuis::Rang, 0, 1 << 30);
            ASSERT_TRUE(rowids.ok()) << qPrintable(table);
            EXPECT_EQ(rowids.valeur(), lue.valeur().rowids) << qPrintable(table);
            EXPECT_EQ(base->compte(table).valeur(), lue.valeur().rowids.size()) << qPrintable(table);
            QSqlQuery q(base->connexion());
            ASSERT_TRUE(q.exec(
                QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(BaseDonnees::cite(table))));
            int ligne = 0;
            while (q.next())
            {
                ASSERT_LT(ligne, lue.valeur().lignes.size()) << qPrintable(table);
                EXPECT_EQ(q.value(0).toLongLong(), lue.valeur().rowids[ligne]);
                const QVector<QVariant>& valeurs = lue.valeur().lignes[ligne];
                ASSERT_EQ(valeurs.size(), q.record().count() - 1) << qPrintable(table);
                for (int i = 0; i < valeurs.size(); ++i)
                {
                    const QVariant attendue = q.value(i + 1);
                    EXPECT_EQ(valeurs[i].typeId(), attendue.typeId()) << qPrintable(table) << " " << i;
                    EXPECT_EQ(valeurs[i].isNull(), attendue.isNull()) << qPrintable(table) << " " << i;
                    EXPECT_EQ(valeurs[i], attendue) << qPrintable(table) << " " << ligne << " " << i;
                }
                ++ligne;
            }
            EXPECT_EQ(ligne, lue.valeur().lignes.size()) << qPrintable(table);
            ++tables;
        }
    EXPECT_GE(tables, 20);
    EXPECT_FALSE(essai.litTable(QStringLiteral("Absente")).ok());
}
