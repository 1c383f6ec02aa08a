#include "chart/test_theme_essai.h"
#include "reports/AnalyseFlash.h"

#include <benchmark/benchmark.h>

namespace
{

// Une analyse Flash de la personne d'essai, son thème dressé avec les astres mobiles et les
// portails, écrite sur une page neuve ; la question de la copie PDF reçoit « Non ».
void AnalyseFlash(benchmark::State& etat)
{
    ProgrammeThemeEssai programme;
    if (!programme.prepareCommeLeProgramme())
    {
        etat.SkipWithError("programme d'essai non prêt");
        return;
    }
    plateforme::ControlesDonnees& d = programme.donnees;
    for (auto [recordset, table] : {std::pair{&d.ASTRES, "ASTRES"}, std::pair{&d.ELEMENTS, "ELEMENTS"}})
        *recordset = plateforme::Recordset::ouvre(d.reference, QLatin1String(table)).valeur();
    programme.ctx.panneauEtude.DateEtudeCorrigee = ValeurDate::depuis(2024, 3, 1, 12, 0);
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
        programme.dialogues.reponses = {plateforme::Reponse::Non};
        rapports::SuiviFlash suivi;
        suivi.dialogues = &programme.dialogues;
        rapports::AfficheFlash(page, {programme.ctx, d, reference, composition}, suivi);
        feuilles = page.nombreFeuilles();
    }
    etat.counters["feuilles"] = feuilles;
}
BENCHMARK(AnalyseFlash)->Unit(benchmark::kMillisecond);

} // namespace
