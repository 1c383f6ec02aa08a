// Écriture et relecture d'un long commentaire : le texte riche est écrit à chaque départ d'une
// personne dont le commentaire a changé, et relu à chaque personne montrée.
#include "platform/rtf/EcrivainRtf.h"

#include <benchmark/benchmark.h>

namespace
{

// Cent paragraphes de texte accentué, un mot sur trois en gras, en italique ou en couleur.
rtf::Document LongCommentaire()
{
    rtf::Document d;
    for (int p = 0; p < 100; ++p)
    {
        rtf::Paragraphe paragraphe;
        paragraphe.alignement = p % 5 == 0 ? rtf::Alignement::Centre : rtf::Alignement::Gauche;
        for (int m = 0; m < 30; ++m)
        {
            rtf::Format f;
            f.gras = m % 3 == 0;
            f.italique = m % 3 == 1;
            if (m % 7 == 0)
                f.couleur = 0x000080;
            paragraphe.segments.append({QStringLiteral("Énergie œuvre à venir "), f});
        }
        d.paragraphes.append(paragraphe);
    }
    return d;
}

void BM_EcritCommentaire(benchmark::State& state)
{
    const rtf::Document d = LongCommentaire();
    for (auto _ : state)
        benchmark::DoNotOptimize(rtf::EcrisRtf(d));
}
BENCHMARK(BM_EcritCommentaire);

void BM_RelitCommentaire(benchmark::State& state)
{
    const QString texte = rtf::EcrisRtf(LongCommentaire());
    for (auto _ : state)
        benchmark::DoNotOptimize(rtf::LisRtf(texte));
}
BENCHMARK(BM_RelitCommentaire);

// Un commentaire importé d'un autre traitement de texte : un seul paragraphe de 100 000 morceaux,
// chacun de sa couleur.
void BM_EcritParagrapheCentMilleCouleurs(benchmark::State& state)
{
    rtf::Document d;
    rtf::Paragraphe paragraphe;
    for (int m = 0; m < 100000; ++m)
    {
        rtf::Format f;
        f.gras = m % 2 == 0;
        f.couleur = static_cast<rtf::Couleur>(m);
        paragraphe.segments.append({QStringLiteral("Én%1 ").arg(m % 10), f});
    }
    d.paragraphes.append(paragraphe);
    for (auto _ : state)
        benchmark::DoNotOptimize(rtf::EcrisRtf(d));
}
BENCHMARK(BM_EcritParagrapheCentMilleCouleurs)->Unit(benchmark::kMillisecond);

} // namespace
