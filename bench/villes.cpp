// Villes du pays livré qui en a le plus (la France) : la ville d'étude tapée, cherchée à chaque
// touche, et la recherche par une partie du nom qui parcourt toute la table.
#include "persons/Villes.h"

#include "persons/DateEtude.h"
#include "shared/Contexte.h"
#include "support/DossierEssai.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace
{

struct VillesFrance
{
    DossierEssai dossier;
    plateforme::BaseDonnees base;
    plateforme::Recordset villes;

    bool ouvre()
    {
        if (!base.ouvre(dossier.fichier(QStringLiteral("France.pys")),
                        plateforme::BaseDonnees::Mode::LectureSeule))
            return false;
        auto table = plateforme::Recordset::ouvre(base, QStringLiteral("France"));
        if (!table)
            return false;
        villes = std::move(table).valeur();
        return true;
    }
};

// Un nom absent : toute la table est lue avant de conclure.
void VilleEtudeTapee(benchmark::State& state)
{
    VillesFrance france;
    if (!france.ouvre())
    {
        state.SkipWithError("France.pys illisible");
        return;
    }
    Contexte ctx;
    for (auto _ : state)
        benchmark::DoNotOptimize(personnes::ChoisitVilleEtude(ctx.panneauEtude, ctx.lieux, france.villes,
                                                              QStringLiteral("Saint-Trop")));
    state.SetItemsProcessed(state.iterations() * france.villes.RecordCount());
}
BENCHMARK(VilleEtudeTapee)->Repetitions(5)->ReportAggregatesOnly(true);

void VilleContenantUnTexte(benchmark::State& state)
{
    VillesFrance france;
    if (!france.ouvre())
    {
        state.SkipWithError("France.pys illisible");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(
            personnes::ChercheVilleContenant(france.villes, QStringLiteral("zzz"), false));
    state.SetItemsProcessed(state.iterations() * france.villes.RecordCount());
}
BENCHMARK(VilleContenantUnTexte)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
