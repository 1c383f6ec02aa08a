#include "calendar/JoursJuliens.h"
#include "calendar/NouvellesLunes.h"
#include "shared/Contexte.h"

#include <gtest/gtest.h>

using namespace calendrier;

TEST(NouvellesLunes, DateSurLeMeridienDeReference)
{
    Contexte ctx;
    const struct
    {
        int lunaison;
        const char* attendu;
    } cas[] = {
        {953, "07/01/2000 01:59"}, // 6 janvier 2000 à 18 h 14, portée de 7 h 45 mn à l'est
        {1, "17/01/1923 10:26"},      {99890, "10/04/9999 17:33"}, // la dernière lunaison
        {99891, "10/04/9999 17:33"},                               // au-delà : la dernière
        {150000, "10/04/9999 17:33"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DateNouvelleLune(calendrier::Calendrier(ctx), c.lunaison).formatJJMMAAAAHHmm(), c.attendu)
            << c.lunaison;
}

TEST(NouvellesLunes, PremiereLunaisonDeLAnnee)
{
    Contexte ctx;
    EXPECT_EQ(PremiereLunaisonAnnee(calendrier::Calendrier(ctx), 2000), 953);
    EXPECT_EQ(PremiereLunaisonAnnee(calendrier::Calendrier(ctx), 1923), 1);
    // Aux bornes de l'intervalle des dates, la recherche aboutit dans l'année demandée et la
    // lunaison d'avant est de l'année précédente.
    const auto anneeDe = [](int lunaison)
    {
        TypeDateCalendrier r;
        ConvertitJourJulien(CalculeLunaison(lunaison - kLunaisonOrigine), r);
        return r.AnneeCal + 1900;
    };
    for (int annee : {1, 2, 1582, 1583, 9998, 9999})
    {
        const int n = PremiereLunaisonAnnee(calendrier::Calendrier(ctx), annee);
        EXPECT_EQ(anneeDe(n), annee);
        EXPECT_EQ(anneeDe(n - 1), annee - 1);
    }
    // Une année hors de l'intervalle ne fait pas boucler la recherche.
    EXPECT_EQ(PremiereLunaisonAnnee(calendrier::Calendrier(ctx), 0), kPremiereLunaison);
    EXPECT_GE(PremiereLunaisonAnnee(calendrier::Calendrier(ctx), 10000), kDerniereLunaison - 1);
}

TEST(NouvellesLunes, LunaisonDuNouvelAn)
{
    Contexte ctx;
    const struct
    {
        int annee;
        const char* premiere;
        const char* nouvelAn;
    } cas[] = {
        // Première nouvelle lune le 7 janvier : le Nouvel An est la suivante.
        {2000, "07/01/2000 01:59", "05/02/2000"},
        // Le 21 janvier à 10 h 14 : cette lunaison est le douzième mois de 1984 (année au mois
        // intercalaire), le premier mois est la suivante.
        {1985, "21/01/1985 10:14", "20/02/1985"},
        // Le 22 janvier : c'est elle.
        {2023, "22/01/2023 04:39", "22/01/2023"},
        {2033, "01/01/2033 18:03", "31/01/2033"},
    };
    for (const auto& c : cas)
    {
        EXPECT_EQ(DateNouvelleLune(calendrier::Calendrier(ctx),
                                   PremiereLunaisonAnnee(calendrier::Calendrier(ctx), c.annee))
                      .formatJJMMAAAAHHmm(),
                  c.premiere);
        EXPECT_EQ(DateNouvelleLune(calendrier::Calendrier(ctx),
                                   LunaisonNouvelAn(calendrier::Calendrier(ctx), c.annee))
                      .formatJJMMAAAA(),
                  c.nouvelAn)
            << c.annee;
    }
}

TEST(NouvellesLunes, LesDatesGardeesSuiventLesOptions)
{
    Contexte ctx;
    const ValeurDate reference = DateNouvelleLune(calendrier::Calendrier(ctx), 953);
    // Sans les 45 minutes du méridien, la date gardée ne doit plus servir.
    ctx.options.MeridienRefMinutes = 0;
    EXPECT_EQ(DateNouvelleLune(calendrier::Calendrier(ctx), 953).formatJJMMAAAAHHmm(), "07/01/2000 01:14");
    ctx.options.MeridienRefMinutes = -45;
    EXPECT_EQ(DateNouvelleLune(calendrier::Calendrier(ctx), 953), reference);

    // Le Nouvel An gardé suit le méridien : à 120° E, la nouvelle lune qui ouvre 2030 tombe le
    // 3 février à 0 h 08, et non plus le 2 à 23 h 53.
    EXPECT_EQ(
        DateNouvelleLune(calendrier::Calendrier(ctx), LunaisonNouvelAn(calendrier::Calendrier(ctx), 2030))
            .formatJJMMAAAAHHmm(),
        "02/02/2030 23:53");
    ctx.options.MeridienRefHeures = -8;
    ctx.options.MeridienRefMinutes = 0;
    EXPECT_EQ(
        DateNouvelleLune(calendrier::Calendrier(ctx), LunaisonNouvelAn(calendrier::Calendrier(ctx), 2030))
            .formatJJMMAAAAHHmm(),
        "03/02/2030 00:08");
}
