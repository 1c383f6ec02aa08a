#include "arbres_reference.h"
#include "calendar/MoisLunaire.h"
#include "calendar/PilierAnnee.h"
#include "calendar/PilierHeure.h"
#include "calendar/PilierJour.h"
#include "calendar/TableArbres.h"
#include "chart/palais/VarPalais.h"
#include "platform/db/BaseDonnees.h"
#include "shared/Contexte.h"
#include "support/DossierEssai.h"

#include <QDir>
#include <benchmark/benchmark.h>

using namespace calendrier;

namespace
{

// Date lunaire et quatre piliers (année, mois, jour, heure) de chaque jour à midi : faux dès
// qu'un pilier n'est pas trouvé.
bool PiliersDuJour(Contexte& ctx, ValeurDate instant)
{
    static const PersonneNaissance personne;
    const bool annee = CalculArbreAnnee(calendrier::Calendrier(ctx), ctx.calendrier,
                                        AnneeChinoiseDe(calendrier::Calendrier(ctx), instant).annee, personne)
                           .ok();
    const DecalageReference lieu = ctx.lieux.decalageReference(Lieux::Naissance);
    const bool mois =
        CalculMoisChinois(calendrier::Calendrier(ctx), instant, lieu, ctx.calendrier.TroncAnnee).ok();
    const Resultat<const FicheArbre*> jour = CalculJourChinois(calendrier::Calendrier(ctx), instant, lieu);
    if (!jour)
        return false;
    const Resultat<PilierHeure> heure =
        CalculHeureChinoise(calendrier::Calendrier(ctx), jour.valeur()->Tronc, instant);
    if (heure)
        ctx.calendrier.NumJourChin = heure->numero;
    return annee && mois && heure;
}

const ValeurDate kPremierJour = ValeurDate::depuis(1900, 1, 1, 12);
const int kJours = static_cast<int>(ValeurDate::depuis(2101, 1, 1).serie() - kPremierJour.serie());

Contexte ContexteDuProgramme(const TableArbres& arbres)
{
    Contexte ctx;
    ctx.arbres = arbres;
    theme::InitVarPalais(ctx.palais, false);
    return ctx;
}

void ParcourtLesJours(benchmark::State& etat, Contexte& ctx)
{
    for (int j = 0; j < kJours; ++j)
        if (!PiliersDuJour(ctx, kPremierJour.plusJours(j)))
            etat.SkipWithError("pilier non trouvé");
    benchmark::DoNotOptimize(ctx.calendrier.NumJourChin);
}

void CompteLesJours(benchmark::State& etat)
{
    etat.SetItemsProcessed(etat.iterations() * kJours);
    etat.counters["us_par_jour"] =
        benchmark::Counter(static_cast<double>(etat.iterations() * kJours),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Chaque jour de 1900 à 2100, en partant d'un contexte neuf : calculs des années (éphémérides
// des termes, nouvelles lunes) compris.
void PiliersDe1900A2100ContexteNeuf(benchmark::State& etat)
{
    const TableArbres arbres = LitArbres();
    for (auto _ : etat)
    {
        Contexte ctx = ContexteDuProgramme(arbres);
        ParcourtLesJours(etat, ctx);
    }
    CompteLesJours(etat);
}
BENCHMARK(PiliersDe1900A2100ContexteNeuf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Les mêmes jours avec le contexte du programme, où les années sont déjà calculées : le coût
// des pages de calendrier et de la recherche de configurations, qui reprennent des jours connus.
void PiliersDe1900A2100ContexteGarde(benchmark::State& etat)
{
    Contexte ctx = ContexteDuProgramme(LitArbres());
    ParcourtLesJours(etat, ctx);
    for (auto _ : etat)
        ParcourtLesJours(etat, ctx);
    CompteLesJours(etat);
}
BENCHMARK(PiliersDe1900A2100ContexteGarde)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
