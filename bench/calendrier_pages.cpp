#include "chart/calendrier/PagesCalendrier.h"
#include "chart/test_theme_essai.h"

#include <benchmark/benchmark.h>

namespace
{

// Le thème suivi du calendrier d'une année chinoise de quatorze mois (du 22 janvier 2004 au
// 9 février 2005) : chaque jour calculé et dessiné sur la page, sans copie PDF.
void CalendrierAnnee(benchmark::State& etat)
{
    ProgrammeThemeEssai programme;
    if (!programme.prepareCommeLeProgramme())
    {
        etat.SkipWithError("programme d'essai non préparé");
        return;
    }
    const ValeurDate etude = ValeurDate::depuis(2004, 6, 1);
    programme.ctx.panneauEtude.DateCalendrier = etude;
    programme.ctx.panneauEtude.Date = etude.dateSeule();
    for (auto _ : etat)
    {
        programme.trace.astres.clear();
        if (!programme.dresse(theme::DemandePagesCalendrier(programme.ctx, theme::PageCalendrier::Annee)) ||
            programme.page.nombreFeuilles() != 15)
            etat.SkipWithError("calendrier de l'année non dressé");
    }
}
BENCHMARK(CalendrierAnnee)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
