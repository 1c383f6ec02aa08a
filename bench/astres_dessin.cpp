#include "chart/test_astres_dessin_theme.h"

#include <benchmark/benchmark.h>

namespace
{

// Tous les astres d'un thème écrits sur une page neuve, avec toutes leurs marques, les astres
// annuels, les barres et les traits des couples : ce que le thème fait de ses astres, sans PDF.
void TousLesAstresDUnThemeSurLaPage(benchmark::State& etat)
{
    ThemeSurPage theme;
    if (!theme.charge)
    {
        etat.SkipWithError("base de référence illisible");
        return;
    }
    for (auto _ : etat)
    {
        theme.dessine();
        benchmark::DoNotOptimize(theme.page.feuilleCourante().operations.size());
    }
    etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(TousLesAstresDUnThemeSurLaPage)->Unit(benchmark::kMicrosecond);

} // namespace
