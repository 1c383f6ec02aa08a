// L'inspecteur du thème : un déplacement du pointeur jusqu'à sa description montrée dans la
// fenêtre des caractéristiques, sur un thème dressé avec les tables livrées.
#include "chart/GrillePalais.h"
#include "chart/test_theme_essai.h"
#include "inspector/InspecteurTheme.h"
#include "inspector/ui/FenetreCaracteristiques.h"

#include <QLabel>
#include <benchmark/benchmark.h>

namespace
{

struct ThemeInspecte
{
    bool prepare()
    {
        if (!programme.prepareCommeLeProgramme())
            return false;
        programme.ctx.modes.MethodePortails = true;
        programme.ctx.modes.MethodeAstresMobiles = true;
        // La grille des clics, posée par la fenêtre principale avant le tracé.
        theme::InitGrillePalais(programme.ctx.theme, 1);
        if (!programme.dresse())
            return false;
        auto lue = composition::ChargeReferenceComposition(programme.donnees.reference);
        if (!lue)
            return false;
        *reference = std::move(lue).valeur();
        auto astres = plateforme::Recordset::ouvre(programme.donnees.reference, QStringLiteral("ASTRES"));
        if (!astres)
            return false;
        programme.donnees.ASTRES = std::move(astres).valeur();
        return true;
    }

    inspecteur::SourcesDescriptions sources()
    {
        return {programme.ctx, reference, etat, programme.donnees.ASTRES, programme.donnees.HEXAGRAMMES};
    }

    ProgrammeThemeEssai programme;
    LueAuBesoin<composition::ReferenceComposition> reference;
    composition::EtatComposition etat;
};

// Points de la page (pour cent) : en-têtes gauche et central, lignes d'astres des trois tiers
// de chaque palais, puis les portails et l'hexagramme du Destin.
QList<QPointF> TourDeLaPage(const Contexte& ctx)
{
    QList<QPointF> points;
    for (int p = 1; p <= 12; ++p)
    {
        const TypeCadre& c = ctx.palais.CoordPalais(p);
        points << QPointF(c.X1 + 2, c.Y1 + 0.5) << QPointF(c.X1 + 12, c.Y1 + 0.5);
        for (int l = 1; l <= 6; ++l)
            points << QPointF(c.X1 + 4 + 8 * (l % 3), c.Y1 + 1.2 + 1.8 * l + 0.9);
    }
    for (int p = 1; p <= 12; ++p)
    {
        const TypeCadre& c = ctx.palais.CoordPortails(p);
        points << QPointF(c.X2 - 1.5, c.Y2 - 1.5);
    }
    points << QPointF(59, 39);
    return points;
}

// Chaque itération : un déplacement, décrit puis montré dans la fenêtre (case « Plus détaillés »
// cochée, le cas le plus lourd des en-têtes centraux).
void DeplacementJusquALaDescription(benchmark::State& etat)
{
    ThemeInspecte theme;
    if (!theme.prepare())
    {
        etat.SkipWithError("thème d'essai non dressé");
        return;
    }
    Reglages reglages;
    reglages.CommentDetaille = 1;
    inspecteur::FenetreCaracteristiques fenetre(reglages, {});
    inspecteur::SourcesDescriptions sources = theme.sources();
    inspecteur::EtatInspecteur pointeur;
    const QList<QPointF> points = TourDeLaPage(theme.programme.ctx);
    qsizetype i = 0;
    for (auto _ : etat)
    {
        const QPointF& p = points[i++ % points.size()];
        const inspecteur::ReponsePointeur r =
            inspecteur::DecritPoint(pointeur, sources, true, 1, p.x(), p.y());
        fenetre.montre(r.affichage);
        benchmark::DoNotOptimize(r);
    }
    if (fenetre.titre()->text() == QStringLiteral("."))
        etat.SkipWithError("rien n'a été décrit");
}
BENCHMARK(DeplacementJusquALaDescription)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Le cas le plus lourd seul : l'en-tête central du palais du Destin, texte détaillé.
void EnTeteCentralDetaille(benchmark::State& etat)
{
    ThemeInspecte theme;
    if (!theme.prepare())
    {
        etat.SkipWithError("thème d'essai non dressé");
        return;
    }
    Reglages reglages;
    inspecteur::FenetreCaracteristiques fenetre(reglages, {});
    inspecteur::SourcesDescriptions sources = theme.sources();
    inspecteur::EtatInspecteur pointeur;
    const TypeCadre& c = theme.programme.ctx.palais.CoordPalais(theme.programme.ctx.theme.NumPalaisDestin);
    for (auto _ : etat)
    {
        const inspecteur::ReponsePointeur r =
            inspecteur::DecritPoint(pointeur, sources, true, 1, c.X1 + 12, c.Y1 + 0.5);
        fenetre.montre(r.affichage);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(EnTeteCentralDetaille)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
