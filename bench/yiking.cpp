// Le Yi King : la description d'un hexagramme écrite sur une page (à chaque clic dans la liste et
// à chaque lecture de l'oracle), et une série de six tirages de l'oracle sur une horloge virtuelle.
#include "inspector/DescriptionsHexagrammes.h"
#include "inspector/HorlogeEssai.h"
#include "inspector/Oracle.h"
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "support/DossierEssai.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace
{

void BM_DescriptionHexagramme(benchmark::State& state)
{
    plateforme::BaseDonnees base;
    if (!base.ouvre(QDir(DossierEssai::donneesConstruites()).filePath("Kelan.dlg"),
                    plateforme::BaseDonnees::Mode::LectureSeule)
             .ok())
    {
        state.SkipWithError("base de référence introuvable");
        return;
    }
    auto r = plateforme::Recordset::ouvre(base, QStringLiteral("HEXAGRAMMES"));
    if (!r.ok())
    {
        state.SkipWithError("table HEXAGRAMMES introuvable");
        return;
    }
    plateforme::Recordset HEXAGRAMMES = std::move(r).valeur();
    page::ControlePage page;
    int n = 0;
    for (auto _ : state)
    {
        page.Action(page::ActionPage::NouveauDocument);
        page.TextRTF(QStringLiteral("{{\\fs36\\qc{\\b le Yi King}}}"));
        inspecteur::AfficheHexagramme(page, HEXAGRAMMES, n % 64 + 1,
                                      QStringLiteral("Eléments sur l'hexagramme"));
        page.Action(page::ActionPage::FinDocument);
        benchmark::DoNotOptimize(page.document());
        ++n;
    }
}
BENCHMARK(BM_DescriptionHexagramme)->Unit(benchmark::kMicrosecond);

void BM_SerieDeSixTirages(benchmark::State& state)
{
    HorlogeEssai horloge;
    inspecteur::Oracle oracle(horloge.fabrique(), 1);
    for (auto _ : state)
    {
        for (int k = 0; k < 6; ++k)
        {
            oracle.appuie();
            horloge.avanceJusqua(horloge.maintenant + 400);
            oracle.relache();
            while (!oracle.panneauActif && horloge.avance())
            {
            }
        }
        benchmark::DoNotOptimize(oracle.cases);
    }
}
BENCHMARK(BM_SerieDeSixTirages)->Unit(benchmark::kMicrosecond);

} // namespace
