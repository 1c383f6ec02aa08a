#include "platform/page/Peintre.h"
#include "reports/test_document_rapport.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Le document d'essai des rapports (garde, sommaire, section Flash, encadrés, deux tableaux, cinq
// feuilles) composé sur une page neuve.
static void CompositionDocumentRapport(benchmark::State& etat)
{
    for (auto _ : etat)
    {
        ControlePage page;
        bool assistants = false;
        EcritDocumentEssai(page, assistants);
        benchmark::DoNotOptimize(page.nombreFeuilles());
    }
}
BENCHMARK(CompositionDocumentRapport)->Unit(benchmark::kMillisecond);

// Le même document écrit en PDF.
static void DocumentRapportEnPdf(benchmark::State& etat)
{
    ControlePage page;
    bool assistants = false;
    EcritDocumentEssai(page, assistants);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Interpretation.pdf"));
    for (auto _ : etat)
        if (!page::EcritPdf(page.document(), chemin).ok())
            etat.SkipWithError("PDF non écrit");
}
BENCHMARK(DocumentRapportEnPdf)->Unit(benchmark::kMillisecond);

// Les trois tableaux des douze décennies : 36 tableaux de six colonnes, huit lignes chacun, avec
// l'événement de cellule des rapports.
static void TableauxDesDecennies(benchmark::State& etat)
{
    QString corps;
    for (int i = 0; i < 8; ++i)
        corps +=
            QStringLiteral("Astre %1|Feu|Terre|Bois|Eau|Qualité palais : Yang <-> Qualité Astre : Yin => "
                           "Dissonance\rDécennie->Etoile=Ralentie, Etoile->Année=Epuisée;")
                .arg(i);
    for (auto _ : etat)
    {
        ControlePage page;
        bool assistants = false;
        rapports::InstalleCellulesRapport(page, assistants);
        page.FontSize = 7;
        for (int t = 0; t < 36; ++t)
            page.AddTable(
                QStringLiteral("+1440|+^800|+^800|+^800|+^800|+^4500;"),
                QStringLiteral("Astre Primaire|Elément décennie|Elément année étude|Elément Astre|Element "
                               "destiné|Remarques;"),
                corps, 0x808080, 0xFFFFFF);
        benchmark::DoNotOptimize(page.nombreFeuilles());
    }
}
BENCHMARK(TableauxDesDecennies)->Unit(benchmark::kMillisecond);
