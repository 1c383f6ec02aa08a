#include "chart/astres/ChargementAstres.h"
#include "chart/astres/CouplesAstres.h"
#include "chart/astres/PlacementAstres.h"
#include "chart/test_astres_commun.h"
#include "platform/db/BaseDonnees.h"
#include "support/DossierEssai.h"

#include <benchmark/benchmark.h>

using namespace theme;

namespace
{

// Tracé qui ne fait que compter : le placement seul est mesuré, sans page.
struct TraceMuette : TraceAstres
{
    int lignes = 0;
    void ecritAstre(const AstreInscrit&) override { ++lignes; }
    void ecritBarre(int, const QString&) override { ++lignes; }
};

// Tous les astres d'un thème (Empereur, majeurs, quatre tables, deux cycles, transformations,
// astres calculés), les astres annuels et les couples, à partir des tables déjà chargées.
void TousLesAstresDUnTheme(benchmark::State& etat)
{
    DossierEssai dossier;
    plateforme::BaseDonnees base;
    TablesAstres astres;
    if (!base.ouvre(dossier.fichier("Kelan.dlg"), plateforme::BaseDonnees::Mode::LectureSeule).ok() ||
        !ChargeReferenceAstres(base, astres.reference()).ok())
    {
        etat.SkipWithError("base de référence illisible");
        return;
    }
    ConstruitTablesAstres(astres, true);
    TabPalaisType palais;
    TabPalaisAnnexesType annexes;
    const Tableau<TypeCadre, 12> cadres = cadresDuTheme();
    Options options;
    options.AffBrillance = true;
    const TablesNoms noms = TablesNoms::standard();
    for (int p = 1; p <= 12; ++p)
        palais(p).NomSecteur = noms.NomsPalais(PalaisSuivant(p, 1 - 11));
    TraceMuette trace;
    ChantierAstres chantier{astres, palais, cadres, options, noms, &trace};
    const NaissanceAstres n = NaissanceGiapTi();

    for (auto _ : etat)
    {
        EffaceAstresTheme(astres, palais, annexes);
        PlaceAstresTheme(chantier, n);
        PlaceAstresAnnuels(chantier, 3, 3);
        benchmark::DoNotOptimize(
            ListeCouplesAstres(astres, palais, cadres, astres.IndexCouleurCouple).size());
    }
    etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(TousLesAstresDUnTheme)->Unit(benchmark::kMicrosecond);

} // namespace
