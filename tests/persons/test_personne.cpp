/*
 * Tests the person-record helpers: field readers that turn stored values into sex, correction
 * flag, dates and times; listing a person table as named elements; the catalogue of lists in a
 * database; writing birth pillars to the current row; and syncing the country list with the
 * country files present in a folder. The list tests share one fixture database holding two rows
 * with the same names. Most tests check both the returned data and where the recordset's current
 * row ends up.
 */
#include "persons/Personne.h"
#include "persons/PremiereActivation.h"
#include "support/DossierEssai.h"

#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace personnes;

// Lets gtest print QString values as quoted text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace
{

TEST(FichePersonne, LectureDesChamps)
{
    struct Cas
    {
        QVariant sexe;
        bool homme;
    };
    // Sex reads as male only for an M in either case, with surrounding blanks ignored; any other
    // letter, an empty string and a null value all read as not male.
    for (const Cas& c : {Cas{"M", true}, Cas{"m", true}, Cas{" M ", true}, Cas{"F", false}, Cas{"f", false},
                         Cas{"X", false}, Cas{"", false}, Cas{QVariant(), false}})
        EXPECT_EQ(EstHomme(c.sexe), c.homme) << c.sexe.toString().toStdString();

    // Any nonzero value counts as corrected, including the text -1; zero and null do not.
    EXPECT_TRUE(EstCorrigee(1));
    EXPECT_TRUE(EstCorrigee("-1"));
    EXPECT_FALSE(EstCorrigee(0));
    EXPECT_FALSE(EstCorrigee(QVariant()));

    // Dates are accepted in ISO form, ISO with a time part, or day/month/year. An impossible day
    // such as 30 February, or a null field, gives no value.
    EXPECT_EQ(DateChamp("1975-03-14"), ValeurDate::depuis(1975, 3, 14));
    EXPECT_EQ(DateChamp("1975-03-14 00:00:00"), ValeurDate::depuis(1975, 3, 14));
    EXPECT_EQ(DateChamp("14/03/1975"), ValeurDate::depuis(1975, 3, 14));
    EXPECT_FALSE(DateChamp("1975-02-30"));
    EXPECT_FALSE(DateChamp(QVariant()));
    EXPECT_EQ(HeureChamp("08:30")->formatHHmm(), "08:30");
    EXPECT_FALSE(HeureChamp(""));
    // The year is written with four digits, so year 802 becomes 0802.
    EXPECT_EQ(TexteDateChamp(ValeurDate::depuis(802, 2, 6)), "0802-02-06");
}

class ListeEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.ouvre(dossier.fichier("Nebor.MDB")).ok());
        // The first row has blanks around its names; the second has the same names without them,
        // plus a sector and a year. MSysObjects is a non-list table that the catalogue must leave
        // out.
        for (const char* sql : {"INSERT INTO Personnelle (Nom, Prenom) VALUES ('  Dupont ', 'Jean  ')",
                                "INSERT INTO Personnelle (Nom, Prenom, SECTEURPERSO, ANNEECHIN) "
                                "VALUES ('Dupont', 'Jean', 5, 'Terre du Dragon')",
                                "CREATE TABLE MSysObjects (Id INTEGER)"})
            ASSERT_TRUE(base.execute(QString::fromLatin1(sql)).ok());
        // The list is opened by a lowercase name; the later check on table() shows that it
        // resolves to the stored name Personnelle.
        ASSERT_TRUE(OuvreListe(personne, base, "personnelle").ok());
    }

    DossierEssai dossier;
    plateforme::BaseDonnees base;
    plateforme::Recordset personne;
};

TEST_F(ListeEssai, LesElementsGardentLOrdreEtLaLigneCourante)
{
    // Moving to the last row first checks that building the elements leaves the current row where
    // it was.
    personne.MoveLast();
    const QVector<ElementListe> elements = ElementsListe(personne, personne.signets());
    ASSERT_EQ(elements.size(), 2);
    // Les blancs autour des noms ne comptent pas ; les homonymes restent deux éléments distincts.
    EXPECT_EQ(elements[0].nom, "Jean Dupont");
    EXPECT_EQ(elements[1].nom, "Jean Dupont");
    EXPECT_NE(elements[0].id, elements[1].id);
    // The first row has no sector, which reads as sign 0.
    EXPECT_EQ(elements[0].signe, 0);
    EXPECT_EQ(elements[1].signe, 5);
    EXPECT_EQ(elements[1].annee, "Terre du Dragon");
    EXPECT_EQ(personne.Bookmark(), elements[1].id);
    ASSERT_TRUE(AllerALaPersonne(personne, elements[0].id));
    EXPECT_EQ(personne.position(), 0);
    // An unknown id fails and keeps the current row on the first element.
    EXPECT_FALSE(AllerALaPersonne(personne, 999));
    EXPECT_EQ(personne.position(), 0);
    // Une tranche de la liste : ses lignes seules ; au-delà du bout, rien.
    const QVector<ElementListe> derniere = ElementsListe(personne, personne.signets().mid(1));
    ASSERT_EQ(derniere.size(), 1);
    EXPECT_EQ(derniere[0].id, elements[1].id);
    EXPECT_EQ(derniere[0].annee, "Terre du Dragon");
    EXPECT_TRUE(ElementsListe(personne, {}).isEmpty());
}

TEST_F(ListeEssai, SeulesLesTablesDuCatalogueSontDesListes)
{
    const QVector<ListePersonnes> listes = ListesDeLaBase(base);
    // Only Personnelle counts as a list; MSysObjects is a table but is left out.
    ASSERT_EQ(listes.size(), 1);
    EXPECT_EQ(listes[0].texte, "Liste Personnelle");
    // Un nom de liste venu d'ailleurs n'est jamais composé dans le SQL.
    EXPECT_FALSE(OuvreListe(personne, base, "Personnelle\"; DROP TABLE Personnelle; --").ok());
    // The rejected name leaves the recordset on the table it already had, and that table still
    // exists.
    EXPECT_EQ(personne.table(), "Personnelle");
    EXPECT_FALSE(base.tableCatalogue("Personnelle").isEmpty());
}

// Les piliers d'un thème vont à la ligne courante, relus de la base ; sans ligne courante, rien
// n'est écrit.
TEST_F(ListeEssai, LesPiliersDeNaissanceVontALaFiche)
{
    theme::PiliersNaissance piliers;
    piliers.annee.SECTEURPERSO = 5;
    piliers.annee.NUMMOISCHIN = 17;
    piliers.annee.ANNEECHIN = QStringLiteral("DRAGON Canh");
    piliers.annee.Destin = QStringLiteral("Métal de l'étain");
    piliers.annee.qualitecosm = QStringLiteral("I");
    piliers.HEURECHIN = 6;
    piliers.NUMJOURCHIN = 42;
    piliers.Remarque = QStringLiteral("SERPENT Ty");

    // MoveNext after MoveLast leaves no current row, so the write must fail and change nothing.
    personne.MoveLast();
    personne.MoveNext();
    EXPECT_FALSE(EcritPiliersNaissance(personne, piliers).ok());

    personne.MoveFirst();
    ASSERT_TRUE(EcritPiliersNaissance(personne, piliers).ok());
    plateforme::Recordset relue;
    // A fresh recordset rereads the row, so the checks see what the database holds.
    ASSERT_TRUE(OuvreListe(relue, base, "Personnelle").ok());
    relue.MoveFirst();
    const std::pair<const char*, QVariant> attendus[] = {
        {"SECTEURPERSO", 5},          {"NUMMOISCHIN", 17},
        {"ANNEECHIN", "DRAGON Canh"}, {"Destin", QStringLiteral("Métal de l'étain")},
        {"qualitecosm", "I"},         {"HEURECHIN", 6},
        {"NUMJOURCHIN", 42},          {"Remarque", "SERPENT Ty"}};
    // Values are compared as text, so an integer and its stored form match whatever variant type
    // comes back.
    for (const auto& [champ, valeur] : attendus)
        EXPECT_EQ(relue[champ].toString(), valeur.toString()) << champ;
    relue.MoveNext();
    EXPECT_TRUE(relue["HEURECHIN"].isNull()) << "seule la ligne courante change";
}

TEST(ListePays, SuitLesFichiersDePaysPresents)
{
    DossierEssai dossier;
    plateforme::BaseDonnees base;
    ASSERT_TRUE(base.ouvre(dossier.fichier("NeborDec.mdb")).ok());
    ASSERT_TRUE(
        base.execute("INSERT INTO ListePays (Pays, NumPays) VALUES ('Atlantide', 70), ('Lemurie', 80)").ok());
    // Empty files are enough, since only their names are used; france.PYS differs from an existing
    // entry only by case.
    for (const char* nouveau : {"Narnia.pys", "Utopie.pys", "france.PYS"})
    {
        QFile f(dossier.fichier(QString::fromLatin1(nouveau)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto ouvert = plateforme::Recordset::ouvre(base, "ListePays");
    ASSERT_TRUE(ouvert.ok());
    plateforme::Recordset liste = std::move(ouvert).valeur();
    ASSERT_TRUE(SynchroniseListePays(liste, base, dossier.chemin()).ok());

    QStringList pays;
    for (const PaysListe& p : PaysDeLaListe(liste))
        pays << QString("%1=%2").arg(p.nom).arg(p.numero);
    // Les pays sans fichier partent ; les nouveaux fichiers sont numérotés après le dernier ;
    // un fichier dont seule la casse diffère ne double pas son pays.
    const int dernier = pays.size() - 2;
    // The two new countries are expected last, numbered right after the entries before them: with
    // five entries, dernier is 3, so Narnia and Utopie get 4 and 5.
    EXPECT_EQ(pays.mid(dernier),
              QStringList({QString("Narnia=%1").arg(dernier + 1), QString("Utopie=%1").arg(dernier + 2)}));
    // The case-only file must leave a single France entry, still numbered 1.
    EXPECT_EQ(pays.filter("France=", Qt::CaseInsensitive), QStringList({"France=1"}));
    EXPECT_TRUE(pays.filter("Atlantide").isEmpty());
    EXPECT_TRUE(pays.filter("Lemurie").isEmpty());
}

} // namespace
