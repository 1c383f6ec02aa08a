// Avec 100 000 personnes : passer à la personne suivante (flèche du bas), le panneau rempli et
// la liste à jour.
#include "main/ui/FenetrePrincipale.h"
#include "personnes_essai.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace
{

void BM_PersonneSuivante(benchmark::State& state)
{
    DossierPersonnes& d = dossierDe(static_cast<int>(state.range(0)));
    plateforme::DialoguesScriptes dialogues;
    principal::FenetrePrincipale f(d.parametres(), &dialogues);
    f.demarre();
    f.show();
    f.premiereActivation();
    f.choisitOnglet(2);
    f.cliqueListe(50000);
    QApplication::processEvents();
    for (auto _ : state)
    {
        f.personneSuivante();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PersonneSuivante)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
