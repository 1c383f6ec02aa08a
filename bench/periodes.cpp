#include "arbres_reference.h"
#include "calendar/TableArbres.h"
#include "chart/palais/VarPalais.h"
#include "chart/periodes/Decennies.h"
#include "chart/periodes/PeriodesEtude.h"
#include "chart/periodes/Portails.h"
#include "platform/db/BaseDonnees.h"
#include "shared/Contexte.h"
#include "shared/Lieux.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsTheme.h"
#include "support/DossierEssai.h"

#include <QDir>
#include <benchmark/benchmark.h>

using namespace periodes;

namespace
{

// Une personne née le 10 juin 1970, étudiée le 14 décembre 2026 à 6 h, au lieu d'étude sans
// décalage.
struct Chantier
{
    Chantier()
    {
        static const TableArbres arbres = LitArbres();
        ctx.arbres = arbres;
        theme::InitVarPalais(ctx.palais, false);
        ctx.modes.MethodePortails = true;
        ctx.modes.DecennieFixee = true;
        ctx.lieux.DateNaissanceCorrigee = ValeurDate::depuis(1970, 6, 10, 12);
        ctx.panneauNaissance.Date = ValeurDate::depuis(1970, 6, 10);
        ctx.calendrier.BrancheAnnee = QStringLiteral("Tuat");
        ctx.calendrier.MoisChinNaissance = 5;
        ctx.panneauEtude.Date = ValeurDate::depuis(2026, 12, 14);
        ctx.panneauEtude.DateCalendrier = ValeurDate::depuis(2026, 12, 14);
        ctx.panneauEtude.Heure = ValeurDate::depuis(1899, 12, 30, 6);
        ctx.panneauEtude.TexteDecalageLieu = QStringLiteral("0.00");
        naissance.NumCuc = 4;
        naissance.NumPalaisDestin = 3;
        naissance.qualitecosm = QStringLiteral("C");
        naissance.HeureChinNaissance = 7;
    }

    Contexte ctx;
    plateforme::DialoguesScriptes dialogues;
    ServicesPeriodes services{
        dialogues,
        [](ValeurDate d)
        {
            calendrier::CorrectionLegale c;
            c.resultat = d;
            return c;
        },
        [](ValeurDate) {},
        [](page::ControlePage&, ZonesDessinees&, double, double, int, int, bool, double, const QRectF&) {},
        {}};
    NaissanceTheme naissance;
};

// La part d'un thème : décennie courante, étiquettes des décennies, couronne des portails et
// date d'étude, sur une page enregistrée.
void PeriodesDUnTheme(benchmark::State& etat)
{
    Chantier c;
    for (auto _ : etat)
    {
        page::ControlePage page;
        page.setOrientation(page::ControlePage::kPaysage);
        page.Action(page::ActionPage::NouveauDocument);
        const bool ok = DetermineDecennie(c.ctx, c.naissance, c.services).ok();
        TracePortails(page, c.ctx, c.ctx.theme.zones);
        TraceDecennies(page, c.ctx, c.naissance, CalculeDecennies(c.ctx, c.naissance),
                       c.services.DessineHexagramme, c.ctx.theme.zones);
        if (!ok || !CalculePeriodesEtude(page, c.ctx, c.ctx.calendrier.BrancheAnnee, c.naissance, c.services))
            etat.SkipWithError("calcul refusé");
        benchmark::DoNotOptimize(page.feuilleCourante().operations.size());
    }
}
BENCHMARK(PeriodesDUnTheme)->Unit(benchmark::kMicrosecond);

// Les portails de chaque heure d'un mois, comme les pages de calendrier les calculent.
void PortailsDUnMois(benchmark::State& etat)
{
    Chantier c;
    const NaissancePortails naissance =
        NaissancePourPortails(c.ctx, c.ctx.calendrier.BrancheAnnee, c.naissance.HeureChinNaissance);
    const DecalageReference lieu = c.ctx.lieux.decalageReference(Lieux::Etude);
    for (auto _ : etat)
    {
        int heure = 0;
        for (int j = 1; j <= 31; ++j)
            for (const calendrier::HeureDuJour& h :
                 calendrier::HeuresDuJourChinois(c.ctx.options, ValeurDate::depuis(2026, 12, j), lieu))
            {
                const Resultat<EtudeCalculee> e =
                    CalculeEtude(calendrier::Calendrier(c.ctx), naissance, lieu, h.debut.plusMinutes(1));
                if (!e)
                    etat.SkipWithError("calcul refusé");
                else
                    heure += e->portails.heure;
            }
        benchmark::DoNotOptimize(heure);
    }
}
BENCHMARK(PortailsDUnMois)->Unit(benchmark::kMicrosecond);

} // namespace
