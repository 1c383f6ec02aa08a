// Point d'entrée commun des mesures : une application Qt sans écran (polices, peintre et
// fenêtres disponibles), puis les mesures demandées. Une mesure pendant laquelle le programme
// écrit un avertissement échoue : elle mesurerait l'avertissement, pas le chemin du programme.
#include "platform/page/MemoirePages.h"

#include <QApplication>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace
{

// Le premier avertissement écrit depuis le dernier compte rendu.
QString avertissement;
bool avertissementVu = false;

void NoteAvertissement(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    // La plate-forme hors écran des mesures annonce ce qu'elle ne sait pas faire (« This plugin
    // does not support raise() ») : rien ne s'y passe de travers dans le programme mesuré.
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (!avertissementVu)
        avertissement = message;
    avertissementVu = true;
}

// Le compte rendu de la console, qui marque en échec les mesures qui ont vu un avertissement.
class CompteRendu : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& mesures) override
    {
        std::vector<Run> lues = mesures;
        if (avertissementVu)
        {
            for (Run& r : lues)
            {
                r.error_occurred = true;
                r.error_message = "avertissement pendant la mesure : " + avertissement.toStdString();
            }
            echec = true;
            avertissementVu = false;
        }
        ConsoleReporter::ReportRuns(lues);
    }

    bool echec = false;
};

} // namespace

int main(int argc, char** argv)
{
    // La mémoire comme le programme la gère.
    page::GardeLaMemoireDesPages();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Un dossier d'exécution à soi quand la session n'en donne pas : Qt s'en plaindrait sinon.
    QTemporaryDir execution;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", execution.path().toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    qInstallMessageHandler(NoteAvertissement);
    CompteRendu compteRendu;
    benchmark::RunSpecifiedBenchmarks(&compteRendu);
    benchmark::Shutdown();
    return compteRendu.echec ? 1 : 0;
}
