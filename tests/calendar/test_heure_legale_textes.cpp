/*
 * Checks the text TexteHeureSolaireLegale builds for one study-place instant: first the solar
 * time, then the legal time the supplied callback gets from AppliqueHeureLegaleEtude, or a note
 * when no period covers the date. Each case first sets the study-place city offset on a fresh
 * Contexte, so nothing from an earlier case leaks in.
 */
#include "calendar/DecalageLieu.h"
#include "calendar/TextesHeures.h"
#include "shared/Contexte.h"
#include "shared/Lieux.h"
#include "shared/Panneaux.h"
#include "shared/Reglages.h"

#include <gtest/gtest.h>

using namespace calendrier;

namespace
{

// A single period from 1900 to 2100 carrying the given offset, or code::Aucun for none.
PeriodesLegales unePeriode(double decalage)
{
    PeriodeLegale p;
    p.bornee = true;
    p.debut = ValeurDate::depuis(1900, 1, 1);
    p.fin = ValeurDate::depuis(2100, 1, 1);
    p.decalage = decalage;
    return {p};
}

// Le texte d'un instant au lieu d'étude, les heures corrigées par les périodes données.
QString texte(Contexte& ctx, double tampon, const PeriodesLegales& periodes)
{
    // The lambda holds ctx and periodes by reference, so it can only be used during this call.
    return TexteHeureSolaireLegale(tampon, ctx.lieux,
                                   [&](ValeurDate solaire)
                                   {
                                       return AppliqueHeureLegaleEtude(ctx.lieux, ctx.panneauEtude.zones,
                                                                       ctx.reglages.ZoneDateEtude, periodes,
                                                                       solaire, VilleCourante{});
                                   });
}

struct Cas
{
    double decalageVille;
    PeriodesLegales periodes;
    const char* attendu;
};

TEST(TextesHeures, HeuresSolaireEtLegaleDuLieuDEtude)
{
    // The 14:30 in the buffer minus the city's 0:09 shows as 14:21 solar. For −3.3: 14:30 plus 3 h
    // 30 gives 18:00 solar, back to 21:30 universal time, then −3 h gives 18:30 legal.
    const Cas cas[] = {
        // L'heure légale part du temps universel (14:21 − 0:09) : 15:12, non 15:21.
        {0.09, unePeriode(1),
         "25 décembre 2009 à 14:21 Heure solaire,  25 décembre 2009 à 15:12 Heure légale."},
        {0.09, unePeriode(code::Aucun),
         "25 décembre 2009 à 14:21 Heure solaire,  25 décembre 2009 à 14:21 Heure légale."},
        {-3.3, unePeriode(-3),
         "25 décembre 2009 à 18:00 Heure solaire,  25 décembre 2009 à 18:30 Heure légale."},
        // Hors de toute période : aucune heure légale devinée.
        {0.09,
         []
         {
             PeriodesLegales avant = unePeriode(1);
             avant.front().fin = ValeurDate::depuis(2009, 1, 1);
             return avant;
         }(),
         "25 décembre 2009 à 14:21 Heure solaire (heure légale inconnue à cette date)."},
    };
    for (const Cas& c : cas)
    {
        Contexte ctx;
        CalculeDecalageLieu(ctx.lieux, Lieux::Etude, c.decalageVille);
        EXPECT_EQ(texte(ctx, 200912251430.0, c.periodes), QString::fromUtf8(c.attendu));
    }
}

TEST(TextesHeures, LeTamponDebordantSeReporte)
{
    Contexte ctx;
    // 30 February 2009 rolls over to 2 March, since February 2009 has 28 days. With a default
    // Contexte and a zero offset, the solar and legal times match.
    EXPECT_EQ(texte(ctx, 200902300000.0, unePeriode(0)),
              QStringLiteral("02 mars 2009 à 00:00 Heure solaire,  02 mars 2009 à 00:00 Heure légale."));
}

} // namespace
