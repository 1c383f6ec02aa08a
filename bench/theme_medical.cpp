// Le thème médical complet de la personne d'essai : page de garde, cercle des énergies, boîte
// de qualité cosmique, qualités, carences et faiblesses, enregistrés sur une page sans PDF.
#include "chart/test_theme_essai.h"
#include "reports/Documents.h"

#include <benchmark/benchmark.h>

namespace
{

void ThemeMedicalAvecPageDeGarde(benchmark::State& state)
{
    ProgrammeThemeEssai p;
    bool pret = p.prepareCommeLeProgramme().ok();
    for (auto [recordset, table] :
         {std::pair{&p.donnees.ELEMENTS, "ELEMENTS"}, std::pair{&p.donnees.ASPECTS, "ASPECTS"}})
    {
        auto ouvert = plateforme::Recordset::ouvre(p.donnees.reference, QLatin1String(table));
        pret = pret && ouvert.ok();
        if (ouvert)
            *recordset = std::move(ouvert).valeur();
    }
    if (!pret || !p.dresse().ok())
    {
        state.SkipWithError("thème d'essai indisponible");
        return;
    }
    for (auto _ : state)
    {
        page::ControlePage page;
        rapports::EcritThemeMedicalComplet(page, p.ctx, p.donnees);
        benchmark::DoNotOptimize(page.nombreFeuilles());
    }
}
BENCHMARK(ThemeMedicalAvecPageDeGarde)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
