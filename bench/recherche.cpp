#include "arbres_reference.h"
#include "platform/dialogs/Dialogues.h"
#include "shared/Contexte.h"
#include "shared/Lieux.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsTheme.h"
#include "studies/RechercheConfiguration.h"

#include <benchmark/benchmark.h>

using namespace etudes;

namespace
{

// Un homme né le 10 juin 1970, année « Tuat », au 5e mois lunaire et à la 7e heure ; chaque
// recherche part d'un contexte neuf, sans les années du calendrier déjà calculées.
Contexte ContexteRecherche()
{
    static const TableArbres arbres = LitArbres();
    Contexte ctx;
    ctx.arbres = arbres;
    ctx.modes.MethodePortails = true;
    ctx.panneauEtude.TexteDecalageLieu = QStringLiteral("0.00");
    ctx.panneauNaissance.Homme = true;
    ctx.lieux.DateNaissanceCorrigee = ValeurDate::depuis(1970, 6, 10, 12);
    ctx.calendrier.BrancheAnnee = QStringLiteral("Tuat");
    ctx.calendrier.MoisChinNaissance = 5;
    ctx.theme.HeureChinNaissance = 7;
    ctx.theme.NumCuc = 4;
    return ctx;
}

// Une recherche par quatre éléments sur n années (5, 10, 20) depuis 2020 : « Terre » sans
// parité aux deux premiers niveaux (quatre palais sur douze : une année sur trois passe), « Feu »
// au jour, « Eau » yin à l'heure, la phase indifférente.
void RechercheQuatreElements(benchmark::State& etat)
{
    SelectionRecherche s;
    s.niveaux = {NiveauRecherche{3, 0}, {3, 0}, {2, 0}, {5, 2}};
    const LieuEtudeRecherche lieu;
    const PlageRecherche plage{2020, static_cast<int>(etat.range(0))};
    int candidats = 0;
    int trouvees = 0;
    for (auto _ : etat)
    {
        etat.PauseTiming();
        Contexte ctx = ContexteRecherche();
        etat.ResumeTiming();
        const Resultat<TrouveesRecherche> t = RechercheConfiguration(ctx, s, lieu, plage, {});
        if (!t)
        {
            etat.SkipWithError("recherche refusée");
            break;
        }
        candidats = t.valeur().candidats;
        trouvees = t.valeur().nombre;
    }
    etat.counters["heures calculées"] = candidats;
    etat.counters["dates"] = trouvees;
}
BENCHMARK(RechercheQuatreElements)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
