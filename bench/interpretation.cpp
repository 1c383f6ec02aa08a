#include "reports/Interpretation.h"

#include "chart/test_theme_essai.h"

#include <benchmark/benchmark.h>

namespace
{

// L'interprétation complète (toutes les cases, sans thème médical ni uranologie, qui ont leurs
// propres mesures) de la personne d'essai, écrite sur une page neuve, sans sa copie PDF.
void InterpretationComplete(benchmark::State& etat)
{
    ProgrammeThemeEssai programme;
    if (!programme.prepareCommeLeProgramme())
    {
        etat.SkipWithError("programme d'essai non prêt");
        return;
    }
    plateforme::ControlesDonnees& d = programme.donnees;
    for (auto [recordset, table] : {std::pair{&d.ASTRES, "ASTRES"}, std::pair{&d.CONFIGURATION, "CONFIG"},
                                    std::pair{&d.ELEMENTS, "ELEMENTS"}})
        *recordset = plateforme::Recordset::ouvre(d.reference, QLatin1String(table)).valeur();
    programme.ctx.modes.MethodePortails = true;
    programme.ctx.modes.MethodeAstresMobiles = true;
    auto lue = composition::ChargeReferenceComposition(d.reference);
    if (!programme.dresse() || !lue)
    {
        etat.SkipWithError("thème d'essai non dressé");
        return;
    }
    const composition::ReferenceComposition reference = std::move(lue).valeur();
    composition::EtatComposition composition;
    int feuilles = 0;
    for (auto _ : etat)
    {
        page::ControlePage page;
        bool assistants = false;
        rapports::SuiviInterpretation suivi;
        suivi.TableauAssistantsEnCours = &assistants;
        rapports::Interpretation(page, {programme.ctx, d, reference, composition}, rapports::ChoixChapitres{},
                                 suivi);
        feuilles = page.nombreFeuilles();
    }
    etat.counters["feuilles"] = feuilles;
}
BENCHMARK(InterpretationComplete)->Unit(benchmark::kMillisecond);

} // namespace
