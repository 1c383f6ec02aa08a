// Le démarrage de référence : une application Qt qui montre une fenêtre principale vide et
// s'arrête dès qu'elle est au repos. Rien d'autre n'est lié que Qt Widgets.
#include "AuRepos.h"

#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QMainWindow fenetre;
    fenetre.resize(1024, 768);
    fenetre.show();
    // Le temps de calcul pris (ms), comme le programme l'écrit.
    QuandAuRepos(fenetre,
                 []
                 {
                     rusage r{};
                     getrusage(RUSAGE_SELF, &r);
                     std::printf("%.1f\n", (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
                                               (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3);
                     std::fflush(stdout);
                     QCoreApplication::quit();
                 });
    return app.exec();
}
