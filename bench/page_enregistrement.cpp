#include "drawing/Images.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"

#include <benchmark/benchmark.h>

using namespace dessin;

namespace
{

// Une page de thème de 1 000 opérations mêlées : textes d'astres, cadres, traits, cercles, images.
void EnregistrePage(ControlePage& page, const Image& icone)
{
    static const QStringList noms = {QStringLiteral("Empereur"), QStringLiteral("Lune"),
                                     QStringLiteral("Soleil"), QStringLiteral("Grand Trésorier"),
                                     QStringLiteral("Étoile du Nord")};
    page.setOrientation(ControlePage::kPaysage);
    page.Action(page::ActionPage::NouveauDocument);
    for (int i = 0; i < 100; ++i)
    {
        const double x = (i % 10) * 10.0;
        const double y = (i / 10) * 10.0;
        page.FontBold = i % 3 == 0;
        InscritTexte(page, x, y, noms[i % noms.size()]);
        InscritTexteDroite(page, x + 9, y + 2, noms[(i + 1) % noms.size()]);
        InscritTexteCentre(page, x + 5, y + 4, QString::number(i));
        InscritTexte(page, x, y + 6, QStringLiteral("Palais %1").arg(i));
        DessineRectangle(page, x, y, x + 9, y + 9);
        DessineRectangle(page, x + 1, y + 1, x + 8, y + 8);
        DessineLigne(page, x, y, x + 9, y + 9);
        DessineLigne(page, x + 9, y, x, y + 9);
        DessineCercle(page, x + 5, y + 5, 1);
        PlaceImage(page, x + 1, y + 8, icone);
    }
}

} // namespace

// Le cas ordinaire : la page d'un programme qui a déjà dessiné (largeurs des libellés connues).
static void EnregistrementPageMixte(benchmark::State& etat)
{
    ControlePage page;
    const Image icone = ChargeImage(QStringLiteral("astre"));
    for (auto _ : etat)
    {
        EnregistrePage(page, icone);
        benchmark::DoNotOptimize(page.document());
    }
    etat.SetItemsProcessed(etat.iterations() * 1000);
}
BENCHMARK(EnregistrementPageMixte)->Unit(benchmark::kMicrosecond);

// Le premier dessin : une page neuve, qui mesure chaque libellé pour la première fois.
static void EnregistrementPageMixteNeuve(benchmark::State& etat)
{
    const Image icone = ChargeImage(QStringLiteral("astre"));
    for (auto _ : etat)
    {
        ControlePage page;
        EnregistrePage(page, icone);
        benchmark::DoNotOptimize(page.document());
    }
    etat.SetItemsProcessed(etat.iterations() * 1000);
}
BENCHMARK(EnregistrementPageMixteNeuve)->Unit(benchmark::kMicrosecond);
