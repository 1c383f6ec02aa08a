/*
 * Checks how the study date typed in the study panel is corrected to the chosen city's local time.
 * The fixture reads France's legal-time periods and a test table of three cities with their
 * offsets. Each test picks a city with ChoisitVilleEtude, then runs CorrigeDateEtude through the
 * corrige helper. The city must be picked first, because the correction reads the offset text and
 * place values that the pick leaves in the panel and in ctx.lieux. Results are checked as
 * day-and-minute text, and the helper also keeps the warning from the last correction.
 */
#include "persons/DateEtude.h"
#include "persons/VillesEssai.h"
#include "shared/Contexte.h"
#include "shared/Options.h"
#include "shared/PersonneCourante.h"
#include "support/DossierEssai.h"

#include <gtest/gtest.h>

namespace
{

// Les heures légales de la France, un pays d'essai de trois villes, et le panneau d'étude au
// 14/03/2021 à 14:37 (heure d'hiver : une heure d'avance sur le temps universel).
class Etude : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plateforme::BaseDonnees france;
        ASSERT_TRUE(france.ouvre(dossier.fichier("France.pys")).ok());
        auto ouvert = plateforme::Recordset::ouvre(france, "DECALAGE");
        ASSERT_TRUE(ouvert.ok());
        plateforme::Recordset DECALAGE = std::move(ouvert).valeur();
        // The periods are read once per test and passed to every correction. The study date,
        // 14/03/2021, falls in the winter period, when legal time is one hour ahead of universal
        // time.
        periodes = std::move(calendrier::LisPeriodes(DECALAGE)).valeur();
        villes = tableVillesEssai(base, dossier.fichier("Essai.pys"),
                                  {{"Lahore", 4.54}, {"Nantes", -0.3}, {"Séville", -0.23}});
        ctx.panneauEtude.DateCalendrier = ValeurDate::depuis(2021, 3, 14);
        // Only the time of day in Heure is used; its day is the fixed 30/12/1899 base, and the
        // calendar day comes from DateCalendrier. The 52 seconds are dropped by the correction.
        ctx.panneauEtude.Heure = ValeurDate::depuis(1899, 12, 30, 14, 37, 52);
    }

    // With avecVille false, an empty VilleCourante is passed, so the offset comes only from the
    // panel's TexteDecalageLieu text. With true, the city is read at the recordset's current row,
    // where ChoisitVilleEtude left it.
    ValeurDate corrige(bool avecVille = true)
    {
        const calendrier::VilleCourante ville =
            avecVille ? calendrier::LisVilleCourante(villes) : calendrier::VilleCourante{};
        avertissement = personnes::CorrigeDateEtude(ctx, periodes, ville);
        return ctx.panneauEtude.DateEtudeCorrigee;
    }

    DossierEssai dossier;
    calendrier::PeriodesLegales periodes;
    plateforme::BaseDonnees base;
    plateforme::Recordset villes;
    Contexte ctx;
    std::optional<calendrier::Avertissement> avertissement; // celui de la dernière correction
};

TEST_F(Etude, LaVilleDonneLeDecalageDuLieuDEtude)
{
    ASSERT_TRUE(personnes::ChoisitVilleEtude(ctx.panneauEtude, ctx.lieux, villes, "lahore"));
    EXPECT_EQ(ctx.panneauEtude.TexteDecalageLieu, "4.54");
    const Lieux& l = ctx.lieux;
    // The stored longitude is the offset at four minutes per degree: 4 h 54 is 294 minutes, and
    // 294 / 4 = 73.5.
    EXPECT_NEAR(l.DecalMinutesRef(Lieux::Etude), -9, 1e-4);
    EXPECT_NEAR(l.DecalHeuresRef(Lieux::Etude), 3, 1e-4);
    EXPECT_NEAR(l.LongitudeLieu(Lieux::Etude), 73.5, 1e-4);
    // Une heure d'hiver : 13:37 en temps universel, puis 4 h 54 ; les secondes ne comptent pas.
    EXPECT_EQ(corrige().formatJJMMAAAAHHmm(), "14/03/2021 18:31");
    EXPECT_EQ(ctx.panneauEtude.TexteDateEtudeCorrigee, "14/03/2021 18:31");
    EXPECT_EQ(ctx.panneauEtude.Date, ValeurDate::depuis(2021, 3, 14));
    EXPECT_FALSE(avertissement);

    ASSERT_TRUE(personnes::ChoisitVilleEtude(ctx.panneauEtude, ctx.lieux, villes, "Nantes"));
    // Nantes at -0.3 is 30 minutes west: -30 / 4 gives -7.5 degrees, and 13:37 minus 30 minutes
    // gives 13:07.
    EXPECT_NEAR(ctx.lieux.LongitudeLieu(Lieux::Etude), -7.5, 1e-4);
    EXPECT_EQ(corrige().formatJJMMAAAAHHmm(), "14/03/2021 13:07");
}

TEST_F(Etude, UnePeriodeSansCorrectionDeLieuNAjouteRien)
{
    // Avant 1891, la France n'a pas d'heure légale : ni décalage légal ni décalage de lieu.
    ctx.panneauEtude.DateCalendrier = ValeurDate::depuis(1850, 3, 14);
    // The city is still picked, so the zero offset text must come from the period, not from a
    // missing city.
    ASSERT_TRUE(personnes::ChoisitVilleEtude(ctx.panneauEtude, ctx.lieux, villes, "Lahore"));
    EXPECT_EQ(corrige().formatJJMMAAAAHHmm(), "14/03/1850 14:37");
    EXPECT_EQ(ctx.panneauEtude.TexteDecalageLieu, "0.00");
}

TEST_F(Etude, SansVilleTrouveeLaDateNePrendPasLeDecalageDeLaVilleDAvant)
{
    ASSERT_TRUE(personnes::ChoisitVilleEtude(ctx.panneauEtude, ctx.lieux, villes, "Lahore"));
    // A failed lookup must clear every place value that the earlier successful pick had set,
    // rather than keep the previous city's.
    EXPECT_FALSE(personnes::ChoisitVilleEtude(ctx.panneauEtude, ctx.lieux, villes, "Aucune"));
    EXPECT_EQ(ctx.panneauEtude.TexteDecalageLieu, "0.00");
    for (const auto* t : {&ctx.lieux.DecalMinutesRef, &ctx.lieux.DecalHeuresRef, &ctx.lieux.DecalMinutes,
                          &ctx.lieux.DecalHeures})
        EXPECT_EQ((*t)(Lieux::Etude), 0.0f);
    EXPECT_EQ(ctx.lieux.LongitudeLieu(Lieux::Etude), 0.0);
    // With no city and a zero offset, only the winter hour is removed: 14:37 becomes 13:37.
    EXPECT_EQ(corrige(false).formatJJMMAAAAHHmm(), "14/03/2021 13:37");
}

TEST_F(Etude, LeDecalageDuLibelleSeLitAvecUneVirguleOuSansNombre)
{
    struct Cas
    {
        const char* label11;
        const char* attendu;
    };
    // -4,30 : 4 h 30 en arrière, sans perdre de minute ; un libellé sans nombre compte pour 0.
    const Cas cas[] = {
        {"-4,30", "14/03/2021 09:07"}, {"dec Ville", "14/03/2021 13:37"}, {"0.09", "14/03/2021 13:46"}};
    // Each label is read as hours before the separator and minutes after it: 0.09 adds 9 minutes
    // to 13:37, giving 13:46, and -4,30 takes off 4 h 30, giving 09:07.
    for (const Cas& c : cas)
    {
        ctx.panneauEtude.TexteDecalageLieu = QString::fromUtf8(c.label11);
        EXPECT_EQ(corrige(false).formatJJMMAAAAHHmm(), c.attendu) << c.label11;
    }
}

// Running a correction also clears the palace choice and the fixed-decade flag, whatever they held
// before.
TEST_F(Etude, LaCorrectionRemetAZeroLEtudeDePalaisEtLaDecennie)
{
    ctx.personne.NumPalaisSelectionne = 5;
    ctx.personne.ModeSelectionPalais = 3;
    ctx.modes.DecennieFixee = true;
    corrige();
    EXPECT_EQ(ctx.personne.NumPalaisSelectionne, 0);
    EXPECT_EQ(ctx.personne.ModeSelectionPalais, 0);
    EXPECT_FALSE(ctx.modes.DecennieFixee);
}

} // namespace
