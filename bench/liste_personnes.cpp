// Ouverture d'une liste de 10 000 ou 100 000 personnes et remplissage de la liste affichée.
#include "personnes_essai.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace
{

// Choix de la liste par l'utilisateur : la table relue, la liste refaite, la première personne
// montrée et sa date de naissance corrigée.
void BM_OuvreListe(benchmark::State& state)
{
    const principal::ParametresDemarrage p = dossierDe(static_cast<int>(state.range(0))).parametres();
    plateforme::DialoguesScriptes dialogues;
    principal::FenetrePrincipale f(p, &dialogues);
    f.demarre();
    f.show();
    f.premiereActivation();
    f.choisitOnglet(2);
    QApplication::processEvents();
    for (auto _ : state)
    {
        f.choisitListe(0);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OuvreListe)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
