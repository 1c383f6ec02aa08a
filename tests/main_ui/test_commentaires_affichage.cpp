// Le document que montre l'éditeur des commentaires : celui du texte riche, quel que soit le
// commentaire montré avant lui.
#include "main/ui/FenetreCommentaires.h"
#include "platform/rtf/EcrivainRtf.h"
#include "platform/rtf/LecteurRtf.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace
{

rtf::Segment Morceau(const QString& texte, auto&& regle)
{
    rtf::Segment s{texte, {}};
    regle(s.format);
    return s;
}

// Titre centré, paragraphe aux mises en forme mêlées (police, taille, couleur, tabulation), paragraphe
// vide, paragraphe aligné à droite.
QString CommentaireVarie()
{
    rtf::Document d;
    d.paragraphes.append(
        {rtf::Alignement::Centre,
         {Morceau(QStringLiteral("Thème de naissance"), [](rtf::Format& f) { f.gras = true; })},
         {}});
    d.paragraphes.append({rtf::Alignement::Gauche,
                          {Morceau(QStringLiteral("Énergie "), [](rtf::Format&) {}),
                           Morceau(QStringLiteral("du cœur"),
                                   [](rtf::Format& f)
                                   {
                                       f.italique = true;
                                       f.souligne = true;
                                       f.couleur = 0x000080;
                                   }),
                           Morceau(QStringLiteral("\tbarré"),
                                   [](rtf::Format& f)
                                   {
                                       f.barre = true;
                                       f.police = QStringLiteral("DejaVu Serif");
                                       f.taille = 14;
                                   })},
                          {}});
    d.paragraphes.append(rtf::Paragraphe{});
    d.paragraphes.append({rtf::Alignement::Droite,
                          {Morceau(QStringLiteral("Fin."), [](rtf::Format& f) { f.gras = true; })},
                          {}});
    return rtf::EcrisRtf(d);
}

// Un seul paragraphe, d'autres mises en forme, assez long pour demander la barre de défilement.
QString CommentaireLong()
{
    rtf::Document d;
    rtf::Paragraphe p{rtf::Alignement::Centre, {}, {}};
    for (int m = 0; m < 400; ++m)
        p.segments.append(Morceau(QStringLiteral("morceau %1 ").arg(m),
                                  [m](rtf::Format& f)
                                  {
                                      f.gras = m % 2 == 0;
                                      f.taille = 8 + m % 5;
                                      f.couleur = static_cast<rtf::Couleur>(m * 7919 % 0x1000000);
                                  }));
    d.paragraphes.append(p);
    return rtf::EcrisRtf(d);
}

class AffichageCommentaire : public ::testing::Test
{
protected:
    // Le document montré par une fenêtre neuve, après les commentaires `avant`.
    static QString montre(const QString& commentaire, const QStringList& avant = {})
    {
        plateforme::DialoguesScriptes dialogues;
        principal::FenetreCommentaires fenetre(dialogues, [] { return QString(); });
        fenetre.resize(400, 300);
        fenetre.show();
        for (const QString& texte : avant)
            fenetre.AffComment(texte);
        fenetre.AffComment(commentaire);
        EXPECT_FALSE(fenetre.modifie());
        EXPECT_FALSE(fenetre.MemoPage->document()->isUndoAvailable());
        return fenetre.MemoPage->document()->toHtml();
    }
};

TEST_F(AffichageCommentaire, LeDocumentMontreSuitLeTexteRiche)
{
    plateforme::DialoguesScriptes dialogues;
    principal::FenetreCommentaires fenetre(dialogues, [] { return QString(); });
    fenetre.show();
    const QString texte = CommentaireVarie();
    fenetre.AffComment(texte);
    const rtf::Document attendu = rtf::LisRtf(texte);
    const QTextDocument& document = *fenetre.MemoPage->document();
    ASSERT_EQ(document.blockCount(), int(attendu.paragraphes.size()));
    int n = 0;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next(), ++n)
    {
        const rtf::Paragraphe& p = attendu.paragraphes[n];
        QStringList morceaux;
        for (auto it = bloc.begin(); !it.atEnd(); ++it)
            morceaux.append(it.fragment().text());
        QStringList segments;
        for (const rtf::Segment& s : p.segments)
            segments.append(s.texte);
        EXPECT_EQ(morceaux, segments) << n;
    }
    EXPECT_EQ(document.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(document.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Le texte riche relu de l'éditeur est celui qu'on lui a donné, mises en forme comprises.
    const rtf::Document relu = rtf::LisRtf(fenetre.texteRiche());
    EXPECT_EQ(relu.paragraphes, attendu.paragraphes);
}

// Le même commentaire se montre à l'identique dans une fenêtre neuve et après d'autres : rien du
// commentaire d'avant (mises en forme, alignement, barre de défilement) ne passe dans le suivant.
TEST_F(AffichageCommentaire, RienDuCommentairePrecedentNeReste)
{
    const QString varie = CommentaireVarie();
    const QString long_ = CommentaireLong();
    EXPECT_EQ(montre(varie, {long_}), montre(varie));
    EXPECT_EQ(montre(long_, {varie, long_}), montre(long_));
    EXPECT_EQ(montre(QString(), {long_}), montre(QString()));
}

// Après un long commentaire, un court ne garde pas la barre de défilement ; un long l'a.
TEST_F(AffichageCommentaire, LaBarreDeDefilementSuitLeTexteMontre)
{
    plateforme::DialoguesScriptes dialogues;
    principal::FenetreCommentaires fenetre(dialogues, [] { return QString(); });
    fenetre.resize(400, 300);
    fenetre.show();
    fenetre.AffComment(CommentaireLong());
    EXPECT_TRUE(fenetre.MemoPage->verticalScrollBar()->isVisible());
    EXPECT_EQ(fenetre.MemoPage->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    fenetre.AffComment(CommentaireVarie());
    EXPECT_FALSE(fenetre.MemoPage->verticalScrollBar()->isVisible());
}

} // namespace
