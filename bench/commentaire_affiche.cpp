// Montrer le commentaire d'une personne : à chaque personne montrée, le texte riche est relu et
// mis dans l'éditeur de la fenêtre des commentaires, qui se redessine ; la fenêtre ouverte sur un
// long commentaire, comme le bouton des commentaires l'ouvre ; une frappe dans ce commentaire.
#include "main/ui/FenetreCommentaires.h"
#include "platform/rtf/EcrivainRtf.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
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
    principal::FenetreCommentaires fenetre(dialogues, [] { return QString(); });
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

// La fenêtre créée, le commentaire pris avant qu'elle se montre (la fenêtre principale le lui
// passe ainsi), puis montrée et peinte : ce qu'attend l'utilisateur qui clique sur le bouton.
// 100 000 morceaux en un seul paragraphe, puis en paragraphes de 40.
void BM_OuvreFenetreLongCommentaire(benchmark::State& state)
{
    const int parParagraphe = static_cast<int>(state.range(0));
    const QVariant champ(Commentaire(100000, 12, parParagraphe));
    plateforme::DialoguesScriptes dialogues;
    for (auto _ : state)
    {
        principal::FenetreCommentaires fenetre(dialogues, [] { return QString(); });
        fenetre.resize(373, 441);
        fenetre.AffComment(champ);
        fenetre.show();
        QCoreApplication::processEvents();
        fenetre.MemoPage->viewport()->repaint();
    }
    state.counters["par_paragraphe"] = parParagraphe;
}
BENCHMARK(BM_OuvreFenetreLongCommentaire)->Arg(100000)->Arg(40)->Unit(benchmark::kMillisecond);

// Une lettre tapée au milieu du long paragraphe de 100 000 morceaux, et l'éditeur redessiné.
void BM_FrappeDansLongCommentaire(benchmark::State& state)
{
    plateforme::DialoguesScriptes dialogues;
    principal::FenetreCommentaires fenetre(dialogues, [] { return QString(); });
    fenetre.resize(373, 441);
    fenetre.AffComment(QVariant(Commentaire(100000, 12, 100000)));
    fenetre.show();
    QCoreApplication::processEvents();
    QTextCursor curseur = fenetre.MemoPage->textCursor();
    curseur.setPosition(fenetre.MemoPage->document()->characterCount() / 2);
    fenetre.MemoPage->setTextCursor(curseur);
    fenetre.MemoPage->ensureCursorVisible();
    QCoreApplication::processEvents();
    for (auto _ : state)
    {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(fenetre.MemoPage, &appui);
        QCoreApplication::processEvents();
        fenetre.MemoPage->viewport()->repaint();
    }
}
BENCHMARK(BM_FrappeDansLongCommentaire)->Unit(benchmark::kMillisecond);

} // namespace
