// Démarrage jusqu'à la fenêtre principale affichée et activée, avec 10 000 personnes.
#include "personnes_essai.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace
{

void BM_Demarrage(benchmark::State& state)
{
    DossierPersonnes dossier(10000);
    const ParametresDemarrage p = dossier.parametres();
    plateforme::DialoguesScriptes dialogues;
    for (auto _ : state)
    {
        FenetrePrincipale f(p, &dialogues);
        f.demarre();
        f.show();
        f.premiereActivation();
        QApplication::processEvents();
        f.close();
    }
}
BENCHMARK(BM_Demarrage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
