#include "calendar/NouvellesLunes.h"
#include "calendar/TermesSolaires.h"
#include "shared/Contexte.h"

#include <benchmark/benchmark.h>

using namespace calendrier;

namespace
{

constexpr int kPremiereAnnee = 1900;
constexpr int kDerniereAnnee = 2100;

// Mois intercalaire de chaque année, sans rien de gardé : le coût plein des éphémérides.
void MoisIntercalaireDe1900A2100(benchmark::State& etat)
{
    for (auto _ : etat)
    {
        Contexte ctx;
        for (int annee = kPremiereAnnee; annee <= kDerniereAnnee; ++annee)
            benchmark::DoNotOptimize(CalculeMoisIntercalaire(calendrier::Calendrier(ctx), annee).ok());
    }
    etat.SetItemsProcessed(etat.iterations() * (kDerniereAnnee - kPremiereAnnee + 1));
}
BENCHMARK(MoisIntercalaireDe1900A2100)->Unit(benchmark::kMillisecond);

// Lunaison du Nouvel An de chaque année, sans rien de gardé.
void NouvelAnDe1900A2100(benchmark::State& etat)
{
    for (auto _ : etat)
    {
        Contexte ctx;
        for (int annee = kPremiereAnnee; annee <= kDerniereAnnee; ++annee)
            benchmark::DoNotOptimize(LunaisonNouvelAn(calendrier::Calendrier(ctx), annee));
    }
    etat.SetItemsProcessed(etat.iterations() * (kDerniereAnnee - kPremiereAnnee + 1));
}
BENCHMARK(NouvelAnDe1900A2100)->Unit(benchmark::kMillisecond);

// Les appels que fait la date lunaire d'un jour (première lunaison de l'année, mois
// intercalaire, nouvelles lunes de la marche sur les lunaisons), pour chaque jour de deux
// cents ans en partant d'un contexte neuf : le coût par jour, calculs d'années compris.
void AppelsCalendrierParJourSurDeuxCentsAns(benchmark::State& etat)
{
    const ValeurDate debut = ValeurDate::depuis(kPremiereAnnee, 1, 1);
    const ValeurDate fin = ValeurDate::depuis(kPremiereAnnee + 200, 1, 1);
    const int jours = static_cast<int>(fin.serie() - debut.serie());
    for (auto _ : etat)
    {
        Contexte ctx;
        for (int j = 0; j < jours; ++j)
        {
            const ValeurDate jour = debut.plusJours(j);
            const int annee = jour.annee();
            const int premiere = PremiereLunaisonAnnee(calendrier::Calendrier(ctx), annee);
            const Resultat<AnneeCalendrier> decidee =
                CalculeMoisIntercalaire(calendrier::Calendrier(ctx), annee);
            for (int i = 0; i <= 13; ++i)
            {
                if (jour < DateNouvelleLune(calendrier::Calendrier(ctx), premiere + i))
                    break;
            }
            benchmark::DoNotOptimize(decidee ? decidee->MoisIntercalaire : -2);
        }
    }
    etat.SetItemsProcessed(etat.iterations() * jours);
}
BENCHMARK(AppelsCalendrierParJourSurDeuxCentsAns)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
