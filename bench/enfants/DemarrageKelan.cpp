// Le programme tel qu'il démarre, sur un dossier d'essai (argument 1) et un dossier de réglages
// (argument 2), jusqu'à la fenêtre au repos, sa liste remplie ; puis il s'arrête. Il écrit le
// nombre de personnes de la liste, sa mémoire résidente (Ko), courante et au plus haut, et le
// temps de calcul qu'il a pris (ms, tous fils compris : la machine peut être partagée).
// Avec « --liste », la liste est montrée et parcourue d'un bout à l'autre avant l'arrêt.
#include "AuRepos.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/ModeleListePersonnes.h"
#include "main/ui/StyleKelan.h"
#include "platform/dialogs/Dialogues.h"
#include "platform/dialogs/ui/TraductionsQt.h"
#include "platform/ephemeris/Ephemerides.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTimer>
#include <QTreeView>
#include <cstdio>
#include <sys/resource.h>

namespace
{

// Une valeur de /proc/self/status, en Ko.
long long memoire(const char* champ)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith(champ))
            return ligne.mid(qstrlen(champ)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

double msCalcul()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelan"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    plateforme::ChargeTraductionsQt(app);
    principal::InstalleStyleKelan();
    plateforme::PrepareEphemerides();

    principal::ParametresDemarrage p;
    p.dossierCourant = arguments[1];
    p.dossierUtilisateur = arguments[1] + QStringLiteral("/inutilise");
    p.donneesInstallees = QStringLiteral(KELAN_DONNEES_CONSTRUITES);
    p.dossierReglages = arguments[2];
    // Aucun message n'est attendu : s'il en vient un, la mesure échoue.
    plateforme::DialoguesScriptes dialogues;
    principal::FenetrePrincipale fenetre(p, &dialogues);
    if (!fenetre.demarre())
        return 3;
    fenetre.show();
    const bool parcours = arguments.contains(QStringLiteral("--liste"));
    int code = 0;
    // La première activation est en file depuis l'apparition de la fenêtre ; si elle n'est pas
    // encore passée, elle se fait ici (une seule fois).
    QTimer::singleShot(0, &fenetre,
                       [&]
                       {
                           fenetre.premiereActivation();
                           const int personnes = fenetre.modeleListe()->rowCount();
                           if (personnes == 0 || !dialogues.messages.isEmpty())
                           {
                               for (const auto& m : dialogues.messages)
                                   std::fprintf(stderr, "message : %s\n", qPrintable(m.texte));
                               code = 4;
                           }
                           if (parcours)
                           {
                               fenetre.choisitOnglet(2);
                               QApplication::processEvents();
                               fenetre.listePersonnes()->scrollToBottom();
                               QApplication::processEvents();
                               fenetre.listePersonnes()->scrollToTop();
                           }
                           QuandAuRepos(fenetre,
                                        [&code, personnes]
                                        {
                                            std::printf("%d %lld %lld %.1f\n", personnes, memoire("VmRSS:"),
                                                        memoire("VmHWM:"), msCalcul());
                                            std::fflush(stdout);
                                            QCoreApplication::exit(code);
                                        });
                       });
    return app.exec();
}
