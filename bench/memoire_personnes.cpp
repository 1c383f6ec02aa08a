// Mémoire résidente du programme démarré avec 100 000 personnes, la liste montrée et parcourue
// d'un bout à l'autre : compteurs « Mo_residents » (au repos) et « Mo_pic » (au plus haut).
#include "personnes_essai.h"

#include <QProcess>
#include <benchmark/benchmark.h>

namespace
{

void BM_Memoire(benchmark::State& state)
{
    DossierPersonnes& d = dossierDe(static_cast<int>(state.range(0)));
    double residents = 0, pic = 0;
    for (auto _ : state)
    {
        QProcess p;
        p.start(QStringLiteral(KELAN_DEMARRAGE),
                {d.dossier.chemin(), d.reglages.path(), QStringLiteral("--liste")});
        const QList<QByteArray> lu = p.waitForFinished(120000) && p.exitCode() == 0
                                         ? p.readAllStandardOutput().trimmed().split(' ')
                                         : QList<QByteArray>();
        if (lu.size() != 4 || lu[0].toInt() != state.range(0))
        {
            state.SkipWithError(p.readAllStandardError().constData());
            break;
        }
        residents = lu[1].toDouble() / 1024;
        pic = lu[2].toDouble() / 1024;
    }
    state.counters["Mo_residents"] = residents;
    state.counters["Mo_pic"] = pic;
}
BENCHMARK(BM_Memoire)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
