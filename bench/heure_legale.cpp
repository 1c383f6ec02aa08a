// Correction de 100 000 heures légales françaises (1891 à 2020, Paris) : temps d'une correction.
#include "calendar/HeureLegale.h"
#include "shared/Contexte.h"
#include "shared/Lieux.h"
#include "shared/Panneaux.h"
#include "support/DossierEssai.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace
{

void CorrectionHeureLegaleFrance(benchmark::State& state)
{
    DossierEssai dossier;
    plateforme::BaseDonnees base;
    if (!base.ouvre(dossier.fichier(QStringLiteral("France.pys")),
                    plateforme::BaseDonnees::Mode::LectureSeule))
    {
        state.SkipWithError("France.pys introuvable");
        return;
    }
    auto table = plateforme::Recordset::ouvre(base, QStringLiteral("DECALAGE"));
    auto villes = plateforme::Recordset::ouvre(base, QStringLiteral("France"));
    if (!table || !villes || !villes.valeur().FindFirst(QStringLiteral("Ville"), QStringLiteral("Paris")))
    {
        state.SkipWithError("tables de France illisibles");
        return;
    }
    const auto periodes = calendrier::LisPeriodes(table.valeur());
    const calendrier::VilleCourante paris = calendrier::LisVilleCourante(villes.valeur());

    // Heures légales tirées au hasard, toujours les mêmes d'une mesure à l'autre.
    std::mt19937 hasard(1891);
    std::uniform_real_distribution<double> serie(ValeurDate::depuis(1891, 1, 1).serie(),
                                                 ValeurDate::depuis(2021, 1, 1).serie());
    std::vector<ValeurDate> dates(100000);
    for (ValeurDate& d : dates)
        d = ValeurDate(serie(hasard));

    Contexte ctx;
    calendrier::UneActionUtilisateur action(ctx.lieux);
    std::size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(calendrier::AppliqueHeureLegaleNaissance(
            ctx.lieux, ctx.panneauNaissance, periodes.valeur(), dates[i], paris, {}));
        i = (i + 1) % dates.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CorrectionHeureLegaleFrance)->Iterations(100000)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
