#include "drawing/dessin_essai.h"
#include "platform/page/Peintre.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Le document d'essai de trois feuilles (thème en paysage, rapport en texte riche) écrit en PDF.
static void EcritureDocumentTroisFeuilles(benchmark::State& etat)
{
    dessin::ControlePage page;
    EcritDocumentEssai(page);
    if (page.nombreFeuilles() != 3)
        etat.SkipWithError("le document d'essai n'a pas trois feuilles");

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Theme.pdf"));
    for (auto _ : etat)
    {
        const auto ecrit = page::EcritPdf(page.document(), chemin);
        if (!ecrit.ok())
            etat.SkipWithError("PDF non écrit");
    }
}
BENCHMARK(EcritureDocumentTroisFeuilles)->Unit(benchmark::kMillisecond);
