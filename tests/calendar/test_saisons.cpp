#include "calendar/Saisons.h"
#include "shared/Contexte.h"

#include <gtest/gtest.h>

using namespace calendrier;

TEST(Saisons, PointsCardinauxAuFuseauDeLaChine)
{
    Contexte ctx;
    const struct
    {
        int annee, n;
        const char* instant;
    } cas[] = {
        {2000, kEquinoxeMars, "20/03/2000 15:36"},
        {2000, kSolsticeJuin, "21/06/2000 09:48"},
        // Encore le 22 septembre en temps universel, déjà le 23 à l'heure de la Chine.
        {2000, kEquinoxeSeptembre, "23/09/2000 01:28"},
        {2000, kSolsticeDecembre, "21/12/2000 21:38"},
        {2023, kSolsticeDecembre, "22/12/2023 11:28"},
        {2024, kSolsticeDecembre, "21/12/2024 17:21"},
    };
    for (const auto& c : cas)
    {
        const ValeurDate instant = InstantSaisonCardinale(Calendrier(ctx), c.annee, c.n);
        EXPECT_EQ(instant.formatJJMMAAAAHHmm(), c.instant);
        // Le jour seul, à 0 h, jamais l'heure.
        EXPECT_EQ(DateSaisonCardinale(Calendrier(ctx), c.annee, c.n), instant.dateSeule());
    }
}

TEST(Saisons, LeFuseauVientDesOptions)
{
    Contexte ctx;
    ctx.options.FuseauChine = 0;
    EXPECT_EQ(InstantSaisonCardinale(Calendrier(ctx), 2000, kEquinoxeSeptembre).formatJJMMAAAAHHmm(),
              "22/09/2000 17:28");
}
