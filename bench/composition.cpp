#include "chart/test_theme_essai.h"
#include "composition/AspectsSecteur.h"
#include "composition/Combinaisons.h"
#include "composition/ForceGroupes.h"
#include "shared/VueTheme.h"

#include <benchmark/benchmark.h>

namespace
{

// Un thème dressé avec ses astres annuels et ses portails, et les tables livrées de la composition.
struct ThemeCompose
{
    bool prepare()
    {
        if (!programme.prepareCommeLeProgramme())
            return false;
        programme.ctx.modes.MethodePortails = true;
        programme.ctx.modes.MethodeAstresMobiles = true;
        if (!programme.dresse())
            return false;
        auto lue = composition::ChargeReferenceComposition(programme.donnees.reference);
        if (!lue)
            return false;
        reference = std::move(lue).valeur();
        return true;
    }

    ProgrammeThemeEssai programme;
    composition::ReferenceComposition reference;
    composition::EtatComposition etat;
};

// Force des groupes et profil dominant du palais du Destin.
void ForceGroupesDuDestin(benchmark::State& etat)
{
    ThemeCompose theme;
    if (!theme.prepare())
    {
        etat.SkipWithError("thème d'essai non dressé");
        return;
    }
    const int destin = theme.programme.ctx.theme.NumPalaisDestin;
    for (auto _ : etat)
        benchmark::DoNotOptimize(composition::RedigeForceGroupes(theme.programme.ctx.vueTheme(),
                                                                 theme.reference, theme.etat, 1, destin));
    if (theme.etat.ProfilDominant.isEmpty())
        etat.SkipWithError("aucun profil dominant");
}
BENCHMARK(ForceGroupesDuDestin)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Aspects des douze secteurs, combinaisons de la période et aspects de chaque astre du thème.
void AspectsDuTheme(benchmark::State& etat)
{
    ThemeCompose theme;
    if (!theme.prepare())
    {
        etat.SkipWithError("thème d'essai non dressé");
        return;
    }
    const VueTheme ctx = theme.programme.ctx.vueTheme();
    for (auto _ : etat)
        for (int p = 1; p <= 12; ++p)
        {
            const int secteur = (p - ctx.theme.NumPalaisDestin + 12) % 12 + 1;
            benchmark::DoNotOptimize(
                composition::RedigeAspectsSecteur(ctx, theme.reference, theme.etat, secteur, p));
            benchmark::DoNotOptimize(
                composition::EvalueCombinaisons(ctx, theme.reference, theme.etat, secteur, p));
            const TypePalais& palais = ctx.palais.TabPalais(p);
            for (int i = 1; i <= TypePalais::kLignes; ++i)
                for (int n :
                     {palais.AstresPrimaires(i), palais.AstresSecondaires(i), palais.AstresTertiaires(i)})
                    if (n > 0)
                        benchmark::DoNotOptimize(composition::TrouveAspectsAstre(
                            ctx, theme.reference, theme.etat, QStringLiteral("A%1").arg(n), secteur, p));
        }
}
BENCHMARK(AspectsDuTheme)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
