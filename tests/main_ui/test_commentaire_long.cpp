// Un paragraphe très long dans l'éditeur des commentaires : il s'édite en plusieurs blocs, mais le
// texte riche enregistré reste celui d'un seul paragraphe.
#include "main/ui/FenetreCommentaires.h"
#include "platform/rtf/EcrivainRtf.h"
#include "platform/rtf/LecteurRtf.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Un paragraphe de `morceaux` morceaux courts aux mises en forme changeantes, comme en importe un
// autre traitement de texte.
rtf::Paragraphe ParagrapheMorcele(int morceaux)
{
    rtf::Paragraphe p;
    for (int m = 0; m < morceaux; ++m)
    {
        rtf::Format f;
        f.gras = m % 2 == 0;
        f.italique = m % 3 == 0;
        f.couleur = static_cast<rtf::Couleur>(m * 7919 % 0x1000000);
        p.segments.append({QStringLiteral("Én%1 ").arg(m % 10), f});
    }
    return p;
}

// Un paragraphe d'une seule mise en forme, de `longueur` caractères de `motif` répété.
rtf::Paragraphe ParagrapheUni(const QString& motif, int longueur, rtf::Alignement alignement)
{
    QString texte;
    while (texte.size() < longueur)
        texte += motif;
    rtf::Format f;
    f.souligne = true;
    f.police = QStringLiteral("DejaVu Serif");
    return {alignement, {{texte.left(longueur), f}}, {}};
}

rtf::Paragraphe Court(const QString& texte)
{
    return {rtf::Alignement::Gauche, {{texte, {}}}, {}};
}

// Les paragraphes du texte riche, sans leur mise en forme.
QStringList Paragraphes(const QString& texteRiche)
{
    QStringList r;
    for (const rtf::Paragraphe& p : rtf::LisRtf(texteRiche).paragraphes)
    {
        QString texte;
        for (const rtf::Segment& s : p.segments)
            texte += s.texte;
        r << texte;
    }
    return r;
}

class CommentaireLong : public ::testing::Test
{
protected:
    CommentaireLong() : fenetre(dialogues, [] { return QString(); })
    {
        fenetre.resize(400, 300);
        fenetre.show();
    }

    QTextEdit& editeur() { return *fenetre.MemoPage; }
    void placeCurseur(int position, int ancre = -1)
    {
        QTextCursor c = editeur().textCursor();
        c.setPosition(ancre < 0 ? position : ancre);
        c.setPosition(position, QTextCursor::KeepAnchor);
        editeur().setTextCursor(c);
    }

    plateforme::DialoguesScriptes dialogues;
    principal::FenetreCommentaires fenetre;
};

// Montré puis relu sans modification, le commentaire donne le même texte riche, octet pour octet,
// quelle que soit la façon dont ses longs paragraphes ont été coupés pour l'édition : entre deux
// morceaux, au milieu d'un morceau après un blanc, ou en plein mot faute de blanc.
TEST_F(CommentaireLong, SeRelitALIdentique)
{
    rtf::Document d;
    d.paragraphes << Court(QStringLiteral("Avant-propos"));
    d.paragraphes << ParagrapheMorcele(2500);
    d.paragraphes << ParagrapheUni(QStringLiteral("Souffle du palais de la fortune, "), 25000,
                                   rtf::Alignement::Centre);
    d.paragraphes << ParagrapheUni(QStringLiteral("x"), 23000, rtf::Alignement::Droite);
    d.paragraphes << rtf::Paragraphe{};
    const QString texte = rtf::EcrisRtf(d);
    fenetre.AffComment(texte);
    // Les longs paragraphes ont bien été coupés en blocs d'édition.
    ASSERT_GT(editeur().document()->blockCount(), 10);
    EXPECT_EQ(fenetre.texteRiche(), texte);
    EXPECT_FALSE(fenetre.modifie());
}

// Ce que l'utilisateur fait à l'endroit où un long paragraphe passe d'un bloc au suivant : le
// paragraphe enregistré ne se coupe que là où il a tapé Entrée.
TEST_F(CommentaireLong, LaFrappeALaCoupureGardeLeParagraphe)
{
    rtf::Document d;
    d.paragraphes << Court(QStringLiteral("Premier")) << ParagrapheMorcele(1500)
                  << Court(QStringLiteral("Dernier"));
    const QString texte = rtf::EcrisRtf(d);
    const QStringList origine = Paragraphes(texte);
    const QString t0 = origine[0];
    const QString t1 = origine[1];
    const QString t2 = origine[2];

    struct Cas
    {
        const char* nom;
        // Position du curseur, et de l'ancre quand il choisit du texte, selon le début du long
        // paragraphe et celui de son second bloc.
        std::function<std::pair<int, int>(int debut, int suite)> curseur;
        Qt::Key touche;
        std::function<QStringList(int k)> attendu; // k : caractères du premier bloc
    };
    const Cas cas[] = {
        {"lettre en fin de premier bloc",
         [](int, int s) {
             return std::pair{s - 1, -1};
         },
         Qt::Key_X,
         [&](int k) {
             return QStringList{t0, t1.left(k) + "x" + t1.mid(k), t2};
         }},
        {"lettre en tête du second bloc",
         [](int, int s) {
             return std::pair{s, -1};
         },
         Qt::Key_X,
         [&](int k) {
             return QStringList{t0, t1.left(k) + "x" + t1.mid(k), t2};
         }},
        {"entrée en fin de premier bloc",
         [](int, int s) {
             return std::pair{s - 1, -1};
         },
         Qt::Key_Return,
         [&](int k) {
             return QStringList{t0, t1.left(k), t1.mid(k), t2};
         }},
        {"entrée en tête du second bloc",
         [](int, int s) {
             return std::pair{s, -1};
         },
         Qt::Key_Return,
         [&](int k) {
             return QStringList{t0, t1.left(k), t1.mid(k), t2};
         }},
        {"entrée dans le second bloc",
         [](int, int s) {
             return std::pair{s + 5, -1};
         },
         Qt::Key_Return,
         [&](int k) {
             return QStringList{t0, t1.left(k + 5), t1.mid(k + 5), t2};
         }},
        // La coupure n'est pas un caractère : Retour arrière efface celui qui la précède.
        {"retour arrière après la coupure",
         [](int, int s) {
             return std::pair{s, -1};
         },
         Qt::Key_Backspace,
         [&](int k) {
             return QStringList{t0, t1.left(k - 1) + t1.mid(k), t2};
         }},
        {"suppression avant la coupure",
         [](int, int s) {
             return std::pair{s - 1, -1};
         },
         Qt::Key_Delete,
         [&](int k) {
             return QStringList{t0, t1.left(k) + t1.mid(k + 1), t2};
         }},
        // La coupure effacée avec le début du paragraphe : ce qui reste ne rejoint pas le précédent.
        {"début du paragraphe effacé",
         [](int debut, int s) {
             return std::pair{s + 5, debut};
         },
         Qt::Key_Delete,
         [&](int k) {
             return QStringList{t0, t1.mid(k + 5), t2};
         }},
    };
    for (const Cas& c : cas)
    {
        fenetre.AffComment(texte);
        const QTextDocument& document = *editeur().document();
        const QTextBlock premierBloc = document.findBlockByNumber(1);
        const int k = premierBloc.length() - 1;
        ASSERT_LT(k, t1.size());
        const auto [position, ancre] = c.curseur(premierBloc.position(), premierBloc.next().position());
        placeCurseur(position, ancre);
        QTest::keyClick(&editeur(), c.touche);
        EXPECT_EQ(Paragraphes(fenetre.texteRiche()), c.attendu(k)) << c.nom;
        EXPECT_TRUE(fenetre.modifie()) << c.nom;
    }
}

// L'alignement choisi dans un bloc vaut pour tout son paragraphe, et pour lui seul.
TEST_F(CommentaireLong, LAlignementVautPourToutLeParagraphe)
{
    rtf::Document d;
    d.paragraphes << Court(QStringLiteral("Premier")) << ParagrapheMorcele(2500)
                  << Court(QStringLiteral("Dernier"));
    fenetre.AffComment(rtf::EcrisRtf(d));
    const QTextDocument& document = *editeur().document();
    placeCurseur(document.findBlockByNumber(2).position() + 3);
    fenetre.Centre->click();
    QList<rtf::Alignement> alignements;
    for (const rtf::Paragraphe& p : rtf::LisRtf(fenetre.texteRiche()).paragraphes)
        alignements << p.alignement;
    EXPECT_EQ(alignements,
              (QList{rtf::Alignement::Gauche, rtf::Alignement::Centre, rtf::Alignement::Gauche}));
    for (QTextBlock b = document.findBlockByNumber(1); b != document.lastBlock(); b = b.next())
        EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter)
            << b.blockNumber();
    EXPECT_EQ(document.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

} // namespace
