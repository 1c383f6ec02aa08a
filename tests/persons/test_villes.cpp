/*
 * Checks the conversion between a longitude in degrees and a time offset in both directions, then
 * the lookup and saving of cities. The table tests share a fixture that writes eight cities, each
 * with offset 0.1, into a fresh file and keeps a recordset whose current record each call moves or
 * reads.
 */
#include "persons/Villes.h"
#include "persons/VillesEssai.h"
#include "support/DossierEssai.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace
{

TEST(Villes, DecalageDUneLongitude)
{
    // The expected offsets read as hours, then minutes after the point, at four minutes per
    // degree: 73.5 degrees give 294 minutes, 4 h 54, so 4.54; west, like negative degrees, makes
    // the offset negative.
    struct Cas
    {
        double degres;
        bool ouest;
        double decalage;
    };
    const Cas cas[] = {
        {73.5, false, 4.54},
        {67.5, true, -4.3},
        {2.35, false, 0.09},
        {30, false, 2},
        // 15,25 degrés font 61 minutes tout rond, que le calcul en virgule flottante ne perd pas.
        {15.25, false, 1.01},
        {0, true, 0},
        {-7.5, false, -0.3},
        {180, true, -12},
    };
    for (const Cas& c : cas)
        EXPECT_NEAR(personnes::DecalageDeLongitude(c.degres, c.ouest), c.decalage, 1e-9) << c.degres;
}

TEST(Villes, LongitudeDUnDecalage)
{
    struct Cas
    {
        double decalage;
        double degres;
        bool ouest;
    };
    const Cas cas[] = {
        {4.54, 73.5, false}, {-4.3, 67.5, true}, {0.09, 2.25, false}, {-0.02, 0.5, true}, {0, 0, false}};
    for (const Cas& c : cas)
    {
        const personnes::Longitude l = personnes::LongitudeDeDecalage(c.decalage);
        EXPECT_NEAR(l.degres, c.degres, 1e-9) << c.decalage;
        EXPECT_EQ(l.ouest, c.ouest) << c.decalage;
        // L'aller-retour rend le décalage.
        EXPECT_NEAR(personnes::DecalageDeLongitude(l.degres, l.ouest), c.decalage, 1e-9) << c.decalage;
    }
}

class TableVilles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        villes = tableVillesEssai(base, dossier.fichier("Essai.pys"),
                                  {{"Lyon", 0.1},
                                   {"Lyons-la-Forêt", 0.1},
                                   {"Saint-Étienne", 0.1},
                                   {"Paris", 0.1},
                                   {"Saint-Malo", 0.1},
                                   {"ÉVIAN", 0.1},
                                   {"Sainte_Foy", 0.1},
                                   {"Saint%Denis", 0.1}});
        ASSERT_EQ(villes.RecordCount(), 8);
    }

    QString courante() const { return villes.Fields("Ville").toString(); }

    DossierEssai dossier{false};
    plateforme::BaseDonnees base;
    plateforme::Recordset villes;
};

TEST_F(TableVilles, LaVilleDeCeNomPuisCelleQuiContientLeTexte)
{
    // An exact name wins over a longer one containing the text, whatever the case, so lyon lands
    // on Lyon and not Lyons-la-Forêt; with no exact name, saint lands on the first containing one
    // in insertion order, and each further search moves to the next.
    personnes::PlaceSurVille(villes, "lyon");
    EXPECT_EQ(courante(), "Lyon");
    personnes::PlaceSurVille(villes, "saint");
    EXPECT_EQ(courante(), "Saint-Étienne");
    EXPECT_TRUE(personnes::ChercheVilleContenant(villes, "saint", true));
    EXPECT_EQ(courante(), "Saint-Malo");
    EXPECT_TRUE(personnes::ChercheVilleContenant(villes, "saint", true));
    EXPECT_EQ(courante(), "Sainte_Foy");
    // Les minuscules accentuées trouvent les capitales.
    personnes::PlaceSurVille(villes, "évian");
    EXPECT_EQ(courante(), "ÉVIAN");
}

TEST_F(TableVilles, LeTexteChercheNaPasDeJoker)
{
    personnes::PlaceSurVille(villes, "Paris");
    // Each text would match a city if _, %, *, ? or brackets acted as wildcards; a failed search
    // leaves the cursor on Paris, while _ and % still match literally below.
    for (const char* texte : {"Saint_M", "L%n", "*", "?", "Sain[t]"})
    {
        EXPECT_FALSE(personnes::ChercheVilleContenant(villes, texte, false)) << texte;
        EXPECT_EQ(courante(), "Paris") << texte;
    }
    EXPECT_TRUE(personnes::ChercheVilleContenant(villes, "e_f", false));
    EXPECT_EQ(courante(), "Sainte_Foy");
    EXPECT_TRUE(personnes::ChercheVilleContenant(villes, "t%d", false));
    EXPECT_EQ(courante(), "Saint%Denis");
}

TEST_F(TableVilles, UneVilleAjouteeOuModifieeEstEcriteEtDevientCourante)
{
    // true adds a record whose name is stored trimmed and which becomes current; the following
    // call with false rewrites that current record, as its unchanged bookmark shows.
    ASSERT_TRUE(personnes::EnregistreVille(villes, true, "  Lyon  ", 4.54).ok());
    EXPECT_EQ(villes.RecordCount(), 9);
    EXPECT_EQ(courante(), "Lyon");
    EXPECT_DOUBLE_EQ(villes.Fields("decalage").toDouble(), 4.54);
    const auto ajoutee = villes.Bookmark();
    ASSERT_TRUE(personnes::EnregistreVille(villes, false, "Lyon 2", -4.3).ok());
    EXPECT_EQ(villes.Bookmark(), ajoutee);

    QSqlQuery q(base.connexion());
    // The highest rowid is the record added above, so the rewrite reached the table itself.
    ASSERT_TRUE(q.exec("SELECT Ville, decalage, numville FROM \"Essai\" ORDER BY rowid DESC LIMIT 1") &&
                q.next());
    EXPECT_EQ(q.value(0).toString(), "Lyon 2");
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), -4.3);
    EXPECT_TRUE(q.value(2).isNull()); // le numéro de ville ne se donne pas ici
    // La première Lyon n'a pas changé.
    personnes::PlaceSurVille(villes, "Lyon");
    EXPECT_DOUBLE_EQ(villes.Fields("decalage").toDouble(), 0.1);
}

} // namespace
