// Import d'un fichier d'échange de 10 000 personnes.
#include "exchange/FichierEchange.h"
#include "personnes_essai.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace
{

// Un fichier « Amis.tex » de 10 000 personnes, importé comme nouvelle liste dans une base
// fraîche : lecture défensive, validation de chaque valeur, ajout en une transaction.
void BM_ImporteListe10000(benchmark::State& state)
{
    DossierPersonnes source(10000);
    plateforme::BaseDonnees base;
    if (!base.ouvre(source.dossier.fichier("Nebor.MDB")) ||
        !base.execute("ALTER TABLE Personnelle RENAME TO Amis"))
    {
        state.SkipWithError("base");
        return;
    }
    const QString medium = source.dossier.fichier("medium");
    if (!echange::EcritFichierEchange(base, "Amis", echange::SelectionExport::liste(), medium))
        state.SkipWithError("export");
    base.ferme();
    const QString fichier = QDir(medium).filePath("Amis.tex");
    const QString vierge = DossierEssai::donneesConstruites() + "/Nebor.MDB";
    for (auto _ : state)
    {
        state.PauseTiming();
        const QString cible = source.dossier.fichier("Cible.MDB");
        QFile::remove(cible);
        QFile::copy(vierge, cible);
        QFile(cible).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        plateforme::BaseDonnees personnes;
        if (!personnes.ouvre(cible))
        {
            state.SkipWithError("ouverture");
            break;
        }
        state.ResumeTiming();
        auto bilan = echange::ImporteFichierEchange(personnes, fichier);
        if (!bilan || bilan->ajoutees != 10000)
            state.SkipWithError("import");
    }
}
BENCHMARK(BM_ImporteListe10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
