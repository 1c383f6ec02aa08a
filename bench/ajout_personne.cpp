// Avec 100 000 personnes : ajouter une personne (menu de la liste), elle montrée et choisie.
#include "main/ui/FenetrePrincipale.h"
#include "personnes_essai.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace
{

void BM_AjoutePersonne(benchmark::State& state)
{
    DossierPersonnes& d = dossierDe(static_cast<int>(state.range(0)));
    plateforme::DialoguesScriptes dialogues;
    principal::FenetrePrincipale f(d.parametres(), &dialogues);
    f.demarre();
    f.show();
    f.premiereActivation();
    f.choisitOnglet(2);
    QApplication::processEvents();
    for (auto _ : state)
    {
        f.AjouteUnePersonne();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_AjoutePersonne)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
