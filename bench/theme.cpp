#include "chart/test_theme_essai.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace
{

// Calcul et page enregistrée d'un thème complet (astres écrits, portails et astres annuels), sans
// sa copie PDF : le dossier « Dossiers » du
// programme d'essai est un fichier, si bien que la copie est refusée d'emblée (comme sur un
// disque en lecture seule) ; l'avertissement de ce refus est tu.
void ThemeSansCopiePdf(benchmark::State& etat)
{
    ProgrammeThemeEssai programme;
    if (!programme.prepareCommeLeProgramme())
    {
        etat.SkipWithError("programme d'essai non préparé");
        return;
    }
    programme.ctx.modes.MethodePortails = true;
    programme.ctx.modes.MethodeAstresMobiles = true;
    QFile bloque(programme.dossier.fichier("Dossiers"));
    bloque.open(QIODevice::WriteOnly);
    bloque.close();
    // Seul le refus attendu de la copie est tu : tout autre avertissement fait échouer la mesure.
    static QtMessageHandler precedent = nullptr;
    precedent = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& lieu, const QString& message)
        {
            if (!message.startsWith(u"Copie PDF non écrite"))
                precedent(type, lieu, message);
        });
    for (auto _ : etat)
    {
        if (!programme.dresseAvecAstres())
            etat.SkipWithError("thème non dressé");
    }
    qInstallMessageHandler(precedent);
}
BENCHMARK(ThemeSansCopiePdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Le même thème avec sa copie « Theme.pdf » dans le dossier de la personne.
void ThemeAvecCopiePdf(benchmark::State& etat)
{
    ProgrammeThemeEssai programme;
    if (!programme.prepareCommeLeProgramme())
    {
        etat.SkipWithError("programme d'essai non préparé");
        return;
    }
    for (auto _ : etat)
    {
        const Resultat<theme::AffichageTheme> r = programme.dresseAvecAstres();
        if (!r || r.valeur().cheminPdf.isEmpty())
            etat.SkipWithError("thème ou copie non écrits");
    }
}
BENCHMARK(ThemeAvecCopiePdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
