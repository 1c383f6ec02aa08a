#include "chart/test_theme_essai.h"
#include "composition/ForceGroupes.h"

#include <benchmark/benchmark.h>

namespace
{

// Force des groupes et profil dominant du palais du Destin d'un thème dressé avec ses astres
// annuels et ses portails, sur les groupes livrés.
void ForceGroupesDuDestin(benchmark::State& etat)
{
    ProgrammeThemeEssai programme;
    if (!programme.prepare())
    {
        etat.SkipWithError("programme d'essai non préparé");
        return;
    }
    programme.ctx.modes.MethodePortails = true;
    programme.ctx.modes.MethodeAstresMobiles = true;
    if (!programme.dresse())
    {
        etat.SkipWithError("thème non dressé");
        return;
    }
    auto reference = composition::ChargeReferenceComposition(programme.donnees.reference);
    if (!reference)
    {
        etat.SkipWithError("tables de la composition illisibles");
        return;
    }
    composition::EtatComposition resultats;
    const int destin = programme.ctx.theme.NumPalaisDestin;
    for (auto _ : etat)
        benchmark::DoNotOptimize(
            composition::RedigeForceGroupes(programme.ctx, reference.valeur(), resultats, 1, destin));
    if (resultats.ProfilDominant.isEmpty())
        etat.SkipWithError("aucun profil dominant");
}
BENCHMARK(ForceGroupesDuDestin)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
