// Démarrage du programme, processus compris, jusqu'à la fenêtre au repos avec sa liste remplie,
// comparé au démarrage d'une fenêtre Qt vide mesuré de la même façon. La base des personnes est
// celle du démarrage d'avant (déjà vérifiée et sauvegardée) ; « ApresChangement » : une personne
// a changé depuis, la base est vérifiée et sauvegardée à nouveau.
#include "personnes_essai.h"

#include <QProcess>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>

namespace
{

// Lance un programme et attend sa fin ; rend le temps de calcul qu'il a pris (le dernier nombre
// qu'il écrit), rien (et la mesure en erreur) s'il échoue. Sur une machine partagée, ce temps
// varie moins que le temps écoulé : il est donné à côté, compteur « ms_calcul ».
std::optional<double> lance(benchmark::State& state, const QString& programme, const QStringList& arguments)
{
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    {
        state.SkipWithError(qPrintable(QStringLiteral("%1 : code %2 %3")
                                           .arg(programme)
                                           .arg(p.exitCode())
                                           .arg(QString::fromUtf8(p.readAllStandardError()))));
        return std::nullopt;
    }
    return p.readAllStandardOutput().trimmed().split(' ').last().toDouble();
}

void noteCalcul(benchmark::State& state, double total)
{
    state.counters["ms_calcul"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

void BM_FenetreVide(benchmark::State& state)
{
    double calcul = 0;
    for (auto _ : state)
    {
        const auto ms = lance(state, QStringLiteral(KELAN_FENETRE_VIDE), {});
        if (!ms)
            return;
        calcul += *ms;
    }
    noteCalcul(state, calcul);
}
BENCHMARK(BM_FenetreVide)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_Demarrage(benchmark::State& state)
{
    DossierPersonnes& d = dossierDe(static_cast<int>(state.range(0)));
    const QStringList arguments = {d.dossier.chemin(), d.reglages.path()};
    // Le premier démarrage sur ce dossier fait la première sauvegarde.
    if (!lance(state, QStringLiteral(KELAN_DEMARRAGE), arguments))
        return;
    double calcul = 0;
    // Chaque démarrage est précédé, hors mesure, de celui de la fenêtre vide : le rapport des
    // deux, compteur « fois_fenetre_vide », ne dépend pas de la machine qui ralentit ou accélère
    // d'un bloc de mesures à l'autre.
    std::chrono::duration<double> kelan{}, vide{};
    for (auto _ : state)
    {
        state.PauseTiming();
        const auto debutVide = std::chrono::steady_clock::now();
        if (!lance(state, QStringLiteral(KELAN_FENETRE_VIDE), {}))
            return;
        vide += std::chrono::steady_clock::now() - debutVide;
        state.ResumeTiming();
        const auto debut = std::chrono::steady_clock::now();
        const auto ms = lance(state, QStringLiteral(KELAN_DEMARRAGE), arguments);
        if (!ms)
            return;
        kelan += std::chrono::steady_clock::now() - debut;
        calcul += *ms;
    }
    noteCalcul(state, calcul);
    state.counters["fois_fenetre_vide"] = kelan / vide;
}
BENCHMARK(BM_Demarrage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_DemarrageApresChangement(benchmark::State& state)
{
    DossierPersonnes& d = dossierDe(static_cast<int>(state.range(0)));
    const QStringList arguments = {d.dossier.chemin(), d.reglages.path()};
    double calcul = 0;
    int n = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            plateforme::BaseDonnees base;
            if (!base.ouvre(d.dossier.fichier("Nebor.MDB")) ||
                !base.execute("UPDATE Personnelle SET Ville = ? WHERE rowid = 1", {QString::number(++n)}))
            {
                state.SkipWithError("La base d'essai ne s'écrit pas.");
                return;
            }
        }
        state.ResumeTiming();
        const auto ms = lance(state, QStringLiteral(KELAN_DEMARRAGE), arguments);
        if (!ms)
            return;
        calcul += *ms;
    }
    noteCalcul(state, calcul);
}
BENCHMARK(BM_DemarrageApresChangement)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

} // namespace
