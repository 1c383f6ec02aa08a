// Une uranologie entière sur les vraies éphémérides (365 jours × 5 planètes, passages et
// ascensions droites des 4 étoiles, graphe, bilan et dates), enregistrée sur une page sans PDF.
#include "uranology/Uranologie.h"

#include "calendar/DecalageLieu.h"
#include "calendar/TermesSolaires.h"
#include "calendar/TextesHeures.h"
#include "platform/dialogs/Dialogues.h"
#include "platform/ephemeris/Ephemerides.h"
#include "platform/ephemeris/EphemeridesSuisses.h"
#include "shared/Contexte.h"
#include "shared/Lieux.h"
#include "shared/Panneaux.h"
#include "shared/Reglages.h"
#include "shared/ResultatsPeriodes.h"

#include <benchmark/benchmark.h>

namespace
{

void UranologieEntiere(benchmark::State& state)
{
    plateforme::PrepareEphemerides();
    Contexte ctx;
    const Resultat<AnneeCalendrier> annee =
        calendrier::CalculeMoisIntercalaire(calendrier::Calendrier(ctx), 2024);
    if (!annee)
    {
        state.SkipWithError("saisons de 2024 indisponibles");
        return;
    }
    calendrier::CalculeDecalageLieu(ctx.lieux, Lieux::Etude, 0.09); // Paris
    ctx.periodes.DateEtudeJour = ValeurDate::depuis(2024, 3, 1, 12, 0);
    ctx.periodes.TexteDateEtude = QStringLiteral("01/03/2024 12:00");
    const calendrier::PeriodesLegales periodes;
    for (auto _ : state)
    {
        // Éphémérides neuves à chaque tour : aucun passage gardé d'une mesure à l'autre.
        plateforme::EphemeridesSuisses ephemerides;
        uranologie::ServicesUranologie services{ephemerides,
                                                [&](double tampon)
                                                {
                                                    return calendrier::TexteHeureSolaireLegale(
                                                        tampon, ctx.lieux,
                                                        [&](ValeurDate solaire)
                                                        {
                                                            return calendrier::AppliqueHeureLegaleEtude(
                                                                ctx.lieux, ctx.panneauEtude.zones,
                                                                ctx.reglages.ZoneDateEtude, periodes, solaire,
                                                                {});
                                                        });
                                                },
                                                QStringLiteral("Ouverture."),
                                                {}};
        uranologie::DonneesUranologie u;
        page::ControlePage page;
        page.Action(page::ActionPage::NouveauDocument);
        if (!uranologie::TraiteUranologie(page, ctx, u, annee->saisons, services))
        {
            state.SkipWithError("uranologie en échec");
            return;
        }
        page.Action(page::ActionPage::FinDocument);
        benchmark::DoNotOptimize(page.nombreFeuilles());
    }
}
BENCHMARK(UranologieEntiere)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
