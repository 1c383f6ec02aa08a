#include "chart/DessinPalais.h"
#include "chart/test_theme_essai.h"
#include "persons/PremiereActivation.h"
#include "shared/PersonneCourante.h"
#include "studies/EtudePalais.h"

#include <benchmark/benchmark.h>

namespace
{

// Le thème d'essai dressé, avec les groupes et les listes complètes des 46 groupes.
struct ThemeEtudie
{
    bool prepare()
    {
        if (!programme.prepareCommeLeProgramme())
            return false;
        plateforme::ControlesDonnees& d = programme.donnees;
        for (auto [recordset, table] :
             {std::pair{&d.GROUPES, "GROUPES"}, std::pair{&d.TYPEDISPO, "TYPEDISPO"}})
        {
            auto ouvert = plateforme::Recordset::ouvre(d.reference, QLatin1String(table));
            if (!ouvert)
                return false;
            *recordset = std::move(ouvert).valeur();
        }
        personnes::ChargeGroupes(d.GROUPES, d.TYPEDISPO, programme.ctx.groupes);
        if (!programme.dresse())
            return false;
        listes = etudes::ConstruitListesGroupes(programme.ctx.astres, programme.ctx.groupes,
                                                TablesGroupes::kNombre);
        return true;
    }

    ProgrammeThemeEssai programme;
    etudes::ListesGroupes listes;
    etudes::GroupesTrouves trouves;
    page::ControlePage page;
};

// Les sept études du palais du Destin composées, puis écrites sur la page de la fenêtre.
void EtudeGroupesPalais(benchmark::State& etat)
{
    ThemeEtudie theme;
    if (!theme.prepare())
    {
        etat.SkipWithError("thème d'essai non dressé");
        return;
    }
    Contexte& ctx = theme.programme.ctx;
    ctx.personne.NumPalaisSelectionne = ctx.theme.NumPalaisDestin;
    ctx.personne.ModeSelectionPalais = 127;
    for (auto _ : etat)
    {
        const QString rtf = etudes::AfficheEtudePalais(ctx, theme.listes, theme.trouves);
        theme.page.Action(page::ActionPage::NouveauDocument);
        theme.page.TextRTF(rtf);
        theme.page.Action(page::ActionPage::FinDocument);
        benchmark::DoNotOptimize(theme.page.nombreFeuilles());
    }
}
BENCHMARK(EtudeGroupesPalais)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Les douze cases du thème, le palais du Destin et ses partenaires des sept études teintés.
void CasesPalaisTeintees(benchmark::State& etat)
{
    ThemeEtudie theme;
    if (!theme.prepare())
    {
        etat.SkipWithError("thème d'essai non dressé");
        return;
    }
    Contexte& ctx = theme.programme.ctx;
    ctx.personne.NumPalaisSelectionne = ctx.theme.NumPalaisDestin;
    ctx.personne.ModeSelectionPalais = 127;
    for (auto _ : etat)
    {
        page::ControlePage page;
        theme::CreationVarPalais(page, ctx, ctx.theme.zones);
        benchmark::DoNotOptimize(page.feuilleCourante().operations.size());
    }
}
BENCHMARK(CasesPalaisTeintees)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
