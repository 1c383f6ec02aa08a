// Montrer le commentaire d'une personne : à chaque personne montrée, le texte riche est relu et
// mis dans l'éditeur de la fenêtre des commentaires, qui se redessine.
#include "main/ui/FenetreCommentaires.h"
#include "platform/rtf/EcrivainRtf.h"

#include <QCoreApplication>
#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace
{

// Un commentaire de `morceaux` morceaux de mise en forme différente, en paragraphes de
// `parParagraphe` morceaux ; chaque morceau a `longueur` caractères.
QString Commentaire(int morceaux, int longueur, int parParagraphe = 40)
{
    rtf::Document d;
    rtf::Paragraphe p;
    for (int m = 0; m < morceaux; ++m)
    {
        rtf::Format f;
        f.gras = m % 2 == 0;
        f.italique = m % 3 == 0;
        f.souligne = m % 5 == 0;
        if (m % 7 == 0)
            f.couleur = 0x000080;
        QString texte = QStringLiteral("Énergie du cœur, ");
        while (texte.size() < longueur)
            texte += texte;
        p.segments.append({texte.left(longueur), f});
        if (p.segments.size() == parParagraphe)
        {
            d.paragraphes.append(p);
            p = {};
        }
    }
    d.paragraphes.append(p);
    return rtf::EcrisRtf(d);
}

void Affiche(benchmark::State& state, const QString& texte)
{
    plateforme::DialoguesScriptes dialogues;
    FenetreCommentaires fenetre(dialogues, [] { return QString(); });
    fenetre.resize(600, 700);
    fenetre.show();
    const QVariant champ(texte);
    for (auto _ : state)
    {
        // Le texte relu, mis dans l'éditeur, et la fenêtre redessinée.
        fenetre.AffComment(champ);
        fenetre.MemoPage->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    state.counters["octets"] = static_cast<double>(texte.toUtf8().size());
}

// 2 000 et 8 000 morceaux courts, puis un commentaire d'un méga-octet.
void BM_AfficheCommentaire2000Morceaux(benchmark::State& state)
{
    Affiche(state, Commentaire(2000, 12));
}
BENCHMARK(BM_AfficheCommentaire2000Morceaux)->Unit(benchmark::kMillisecond);

void BM_AfficheCommentaire8000Morceaux(benchmark::State& state)
{
    Affiche(state, Commentaire(8000, 12));
}
BENCHMARK(BM_AfficheCommentaire8000Morceaux)->Unit(benchmark::kMillisecond);

void BM_AfficheCommentaireUnMegaOctet(benchmark::State& state)
{
    Affiche(state, Commentaire(20000, 40));
}
BENCHMARK(BM_AfficheCommentaireUnMegaOctet)->Unit(benchmark::kMillisecond);

// Un seul paragraphe de 25 000, 50 000 puis 100 000 morceaux, comme un commentaire importé d'un
// autre traitement de texte : le temps doit croître comme le nombre de morceaux.
void BM_AfficheCommentaireUnParagraphe(benchmark::State& state)
{
    const int morceaux = static_cast<int>(state.range(0));
    Affiche(state, Commentaire(morceaux, 12, morceaux));
    state.counters["morceaux"] = morceaux;
}
BENCHMARK(BM_AfficheCommentaireUnParagraphe)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace
