// Démarrage du programme, processus compris, jusqu'à la fenêtre au repos avec sa liste remplie,
// comparé au démarrage d'une fenêtre Qt vide mesuré de la même façon. La base des personnes est
// celle du démarrage d'avant (déjà vérifiée et sauvegardée) ; « ApresChangement » : une personne
// a changé depuis, la base est vérifiée et sauvegardée à nouveau.
#include "personnes_essai.h"

#include <QProcess>
#include <benchmark/benchmark.h>

namespace
{

// Lance un programme et attend sa fin ; faux (et la mesure en erreur) s'il échoue.
bool lance(benchmark::State& state, const QString& programme, const QStringList& arguments)
{
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    {
        state.SkipWithError(qPrintable(QStringLiteral("%1 : code %2 %3")
                                           .arg(programme)
                                           .arg(p.exitCode())
                                           .arg(QString::fromUtf8(p.readAllStandardError()))));
        return false;
    }
    return true;
}

void BM_FenetreVide(benchmark::State& state)
{
    for (auto _ : state)
        if (!lance(state, QStringLiteral(KELAN_FENETRE_VIDE), {}))
            break;
}
BENCHMARK(BM_FenetreVide)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_Demarrage(benchmark::State& state)
{
    DossierPersonnes& d = dossierDe(static_cast<int>(state.range(0)));
    const QStringList arguments = {d.dossier.chemin(), d.reglages.path()};
    // Le premier démarrage sur ce dossier fait la première sauvegarde.
    if (!lance(state, QStringLiteral(KELAN_DEMARRAGE), arguments))
        return;
    for (auto _ : state)
        if (!lance(state, QStringLiteral(KELAN_DEMARRAGE), arguments))
            break;
}
BENCHMARK(BM_Demarrage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_DemarrageApresChangement(benchmark::State& state)
{
    DossierPersonnes& d = dossierDe(static_cast<int>(state.range(0)));
    const QStringList arguments = {d.dossier.chemin(), d.reglages.path()};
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
                break;
            }
        }
        state.ResumeTiming();
        if (!lance(state, QStringLiteral(KELAN_DEMARRAGE), arguments))
            break;
    }
}
BENCHMARK(BM_DemarrageApresChangement)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

} // namespace
