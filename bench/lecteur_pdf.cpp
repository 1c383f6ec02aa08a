// Le lecteur de PDF de Kelan, fenêtre de 900 × 900 : trente clics sur « Agrandir », puis « Fin »
// et « Début », sur le guide et sur le calendrier d'une année. Chaque geste est mesuré jusqu'à la
// vue repeinte et la boucle d'événements au repos : compteurs « s_reponse_max » (le geste le plus
// lent) et « Mo_pic » (mémoire résidente au plus haut, remise à zéro avant la fenêtre).
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/test_theme_essai.h"
#include "drawing/Documents.h"
#include "drawing/ui/LecteurPdf.h"
#include "drawing/ui/VuePagesPdf.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QToolBar>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace
{

// Mémoire résidente la plus haute depuis la dernière remise à zéro, en mégaoctets.
double MegaoctetsPic()
{
    QFile etat(QStringLiteral("/proc/self/status"));
    if (!etat.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : etat.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void RemetPicAZero()
{
    QFile remise(QStringLiteral("/proc/self/clear_refs"));
    if (remise.open(QIODevice::WriteOnly))
        remise.write("5");
}

// Le geste, puis tout ce qu'il a demandé : la vue repeinte, plus rien en attente.
double Reponse(const std::function<void()>& geste)
{
    QElapsedTimer montre;
    montre.start();
    geste();
    while (QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents))
    {
    }
    return montre.nsecsElapsed() / 1e9;
}

void Parcours(benchmark::State& etat, const QString& chemin)
{
    double reponseMax = 0;
    double pic = 0;
    for (auto _ : etat)
    {
        RemetPicAZero();
        // Sans propriétaire, la mesure le possède : il part à la fin du tour.
        const std::unique_ptr<dessin::LecteurPdf> lecteur(dessin::LecteurPdf::Montre(chemin, nullptr));
        if (!lecteur)
        {
            etat.SkipWithError("document illisible");
            return;
        }
        Reponse([&lecteur] { lecteur->resize(900, 900); });
        auto* agrandir = static_cast<QToolButton*>(
            lecteur->findChild<QToolBar*>()->widgetForAction(lecteur->actionAgrandir));
        QWidget* vue = lecteur->vue();
        for (int clic = 0; clic < 30; ++clic)
            reponseMax = std::max(reponseMax, Reponse([agrandir] { agrandir->click(); }));
        for (Qt::Key touche : {Qt::Key_End, Qt::Key_Home})
            reponseMax =
                std::max(reponseMax, Reponse(
                                         [vue, touche]
                                         {
                                             QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
                                             QApplication::sendEvent(vue, &appui);
                                         }));
        pic = MegaoctetsPic();
    }
    etat.counters["s_reponse_max"] = reponseMax;
    etat.counters["Mo_pic"] = pic;
}

void Guide(benchmark::State& etat)
{
    Parcours(etat, QDir(QStringLiteral(KELAN_DONNEES_CONSTRUITES)).filePath(QStringLiteral("guide.pdf")));
}
BENCHMARK(Guide)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// Le calendrier de l'année chinoise 2004 (quatorze mois, une page chacun, après le thème), écrit
// par Kelan comme sa copie « Calendrier.pdf ».
void CalendrierAnnee(benchmark::State& etat)
{
    ProgrammeThemeEssai programme;
    if (!programme.prepareCommeLeProgramme())
    {
        etat.SkipWithError("programme d'essai non préparé");
        return;
    }
    const ValeurDate etude = ValeurDate::depuis(2004, 6, 1);
    programme.ctx.panneauEtude.DateCalendrier = etude;
    programme.ctx.panneauEtude.Date = etude.dateSeule();
    const Resultat<QString> chemin =
        programme.dresse(theme::DemandePagesCalendrier(programme.ctx, theme::PageCalendrier::Annee))
            ? dessin::SauvePdfDossier(programme.page, programme.dossier.chemin(),
                                      QStringLiteral("Martin Léa"), QStringLiteral("Calendrier.pdf"))
            : Resultat<QString>(faitErreur(QStringLiteral("calendrier non dressé")));
    if (!chemin)
    {
        etat.SkipWithError("calendrier de l'année non écrit");
        return;
    }
    Parcours(etat, chemin.valeur());
}
BENCHMARK(CalendrierAnnee)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
