// Ce que coûte la mesure d'un texte sur la page depuis qu'elle le compose d'abord en typographie
// française : un paragraphe de l'analyse par secteur et deux noms d'astres, tirés de la base de
// référence livrée, chacun mesuré aussi sans typographie pour comparer. Les largeurs sont gardées
// par texte : à partir du deuxième tour, seule la composition se paie vraiment ; le paragraphe
// « neuf » mesure aussi la première fois, où Qt calcule la largeur.
#include "platform/db/BaseDonnees.h"
#include "platform/page/ControlePage.h"
#include "support/DossierEssai.h"

#include <benchmark/benchmark.h>

namespace
{

// La première valeur que rend la requête dans la base de référence livrée.
QString TexteDeReference(const char* requete)
{
    DossierEssai dossier;
    plateforme::BaseDonnees base;
    if (!base.ouvre(dossier.fichier(QStringLiteral("Kelan.dlg")),
                    plateforme::BaseDonnees::Mode::LectureSeule))
        return {};
    const Resultat<QVariantList> ligne = base.executeLigne(QString::fromUtf8(requete), {});
    return ligne.ok() && !ligne.valeur().isEmpty() ? ligne.valeur().first().toString() : QString();
}

// Une règle de secteur de longueur ordinaire (300 à 600 caractères), avec apostrophes et deux-points.
const QString& Paragraphe()
{
    static const QString texte = TexteDeReference("SELECT Description FROM ASPECTS WHERE length(Description) "
                                                  "BETWEEN 300 AND 600 ORDER BY Ordre LIMIT 1");
    return texte;
}

// Un nom d'astre sans rien que la typographie touche.
const QString& MotSimple()
{
    static const QString texte = TexteDeReference("SELECT nomFrancaisAstre FROM ASTRES WHERE numAstre = 2");
    return texte;
}

// Un nom d'astre avec une apostrophe : il passe par la composition.
const QString& MotApostrophe()
{
    static const QString texte = TexteDeReference("SELECT nomFrancaisAstre FROM ASTRES WHERE numAstre = 45");
    return texte;
}

void Mesure(benchmark::State& etat, const QString& texte)
{
    if (texte.isEmpty())
    {
        etat.SkipWithError("texte de référence introuvable");
        return;
    }
    page::ControlePage page;
    page.Typographie = etat.range(0) != 0;
    for (auto _ : etat)
        benchmark::DoNotOptimize(page.TextWidth(texte));
    etat.SetLabel(QStringLiteral("%1 caractères").arg(texte.size()).toStdString());
}

void LargeurParagraphe(benchmark::State& etat)
{
    Mesure(etat, Paragraphe());
}

// Le paragraphe suivi d'un numéro neuf à chaque tour : sa largeur n'est pas encore gardée, Qt la
// calcule, comme pour un texte mesuré une première fois.
void LargeurParagrapheNeuf(benchmark::State& etat)
{
    if (Paragraphe().isEmpty())
    {
        etat.SkipWithError("texte de référence introuvable");
        return;
    }
    page::ControlePage page;
    page.Typographie = etat.range(0) != 0;
    // Gardé d'une répétition à l'autre : chacune mesure des textes neufs.
    static qint64 numero = 0;
    for (auto _ : etat)
        benchmark::DoNotOptimize(page.TextWidth(Paragraphe() + QString::number(++numero)));
}

void LargeurMotSimple(benchmark::State& etat)
{
    Mesure(etat, MotSimple());
}

void LargeurMotApostrophe(benchmark::State& etat)
{
    Mesure(etat, MotApostrophe());
}

// Argument 1 : la page telle que les rapports l'emploient ; 0 : sans typographie.
void AvecEtSansTypographie(benchmark::internal::Benchmark* mesure)
{
    mesure->ArgName("typographie")->Arg(1)->Arg(0)->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(LargeurParagraphe)->Apply(AvecEtSansTypographie);
BENCHMARK(LargeurParagrapheNeuf)->Apply(AvecEtSansTypographie);
BENCHMARK(LargeurMotSimple)->Apply(AvecEtSansTypographie);
BENCHMARK(LargeurMotApostrophe)->Apply(AvecEtSansTypographie);
