// Ouverture d'une liste de 10 000 personnes et remplissage de la liste affichée.
#include "personnes_essai.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace
{

// Choix de la liste par l'utilisateur : la table relue, la liste refaite, la première personne
// montrée et sa date de naissance corrigée.
void BM_OuvreListe10000(benchmark::State& state)
{
    DossierPersonnes dossier(10000);
    const ParametresDemarrage p = dossier.parametres();
    plateforme::DialoguesScriptes dialogues;
    FenetrePrincipale f(p, &dialogues);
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
BENCHMARK(BM_OuvreListe10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
