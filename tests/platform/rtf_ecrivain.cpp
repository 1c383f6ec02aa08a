#include "platform/rtf/EcrivainRtf.h"

#include <gtest/gtest.h>

using rtf::Alignement;
using rtf::Format;

namespace
{

rtf::Paragraphe Paragraphe(Alignement a, QList<rtf::Segment> segments)
{
    rtf::Paragraphe p;
    p.alignement = a;
    p.segments = std::move(segments);
    return p;
}

Format Gras()
{
    Format f;
    f.gras = true;
    return f;
}

} // namespace

// Ce que l'éditeur des commentaires écrit doit se relire tel quel.
TEST(EcrivainRtf, SeRelitALIdentique)
{
    Format tout;
    tout.police = QStringLiteral("Times {New} Roman");
    tout.taille = 13.5;
    tout.italique = true;
    tout.souligne = true;
    tout.barre = true;
    tout.couleur = 0x0000FF; // rouge en &HBBGGRR
    Format bleu;
    bleu.couleur = 0xFF0000;
    bleu.police = QStringLiteral("Arial");

    const rtf::Document cas[] = {
        {{Paragraphe(Alignement::Gauche, {{QStringLiteral("Bonjour"), {}}})}},
        {{Paragraphe(Alignement::Centre, {{QStringLiteral("Élément "), Gras()}, {QStringLiteral("clé"), {}}}),
          Paragraphe(Alignement::Droite, {{QStringLiteral("œuvre € ’ \\ { } \ttab"), tout}}),
          Paragraphe(Alignement::Gauche, {})}},
        {{Paragraphe(Alignement::Gauche, {{QStringLiteral("命 Ω"), bleu}, {QStringLiteral(" fin"), tout}})}},
        // Une dernière ligne vide garde son alignement.
        {{Paragraphe(Alignement::Gauche, {{QStringLiteral("Titre"), {}}}),
          Paragraphe(Alignement::Droite, {})}},
        {{Paragraphe(Alignement::Centre, {})}},
    };
    for (const rtf::Document& d : cas)
    {
        const QString ecrit = rtf::EcrisRtf(d);
        EXPECT_EQ(rtf::LisRtf(ecrit).paragraphes, d.paragraphes) << ecrit.toStdString();
        // Rien que de l'ASCII : le texte passe dans tout champ et tout fichier.
        for (QChar c : ecrit)
            ASSERT_LT(c.unicode(), 0x80) << ecrit.toStdString();
    }
}

TEST(EchappeTexteRtf, UneValeurSaisieResteDuTexte)
{
    const struct
    {
        const char* saisie;
        const char* echappee;
        const char* relue;
    } cas[] = {
        {"Dupont", "Dupont", "Dupont"},
        {"Léa-Zoé", "Léa-Zoé", "Léa-Zoé"},
        {"a{b}c\\d", "a\\{b\\}c\\\\d", "a{b}c\\d"},
        {"}}{\\b gras", "\\}\\}\\{\\\\b gras", "}}{\\b gras"},
        {"ligne1\r\nligne2\nfin", "ligne1 ligne2 fin", "ligne1 ligne2 fin"},
    };
    for (const auto& c : cas)
    {
        const QString echappee = rtf::EchappeTexteRtf(QString::fromUtf8(c.saisie));
        EXPECT_EQ(echappee, QString::fromUtf8(c.echappee)) << c.saisie;
        // Mise entre deux fragments, la valeur ne change ni le texte ni la mise en forme d'après.
        const rtf::Document d = rtf::LisRtf(QStringLiteral("{\\i ") + echappee + QStringLiteral("} fin"));
        ASSERT_EQ(d.paragraphes.size(), 1);
        ASSERT_EQ(d.paragraphes[0].segments.size(), 2);
        EXPECT_EQ(d.paragraphes[0].segments[0].texte, QString::fromUtf8(c.relue));
        EXPECT_FALSE(d.paragraphes[0].segments[0].format.gras);
        EXPECT_FALSE(d.paragraphes[0].segments[1].format.italique);
    }
}

// Un commentaire importé d'un autre traitement de texte : un seul paragraphe dont chaque morceau a
// sa couleur. Chaque morceau cherchait la sienne dans toute la table déjà écrite :
// l'écriture croissait comme le carré du nombre de couleurs (six secondes à cent mille).
TEST(EcrivainRtf, UnParagrapheAuxVingtMilleCouleursSEcritEtSeRelit)
{
    constexpr int kMorceaux = 20000;
    rtf::Document d;
    rtf::Paragraphe p;
    for (int m = 0; m < kMorceaux; ++m)
    {
        Format f;
        f.couleur = static_cast<rtf::Couleur>(m * 7919 % 0x1000000);
        f.gras = m % 2 == 0;
        p.segments.append({QStringLiteral("É "), f});
    }
    d.paragraphes.append(p);
    const QString ecrit = rtf::EcrisRtf(d);
    // Chaque couleur une fois dans la table ; la relecture rend à chaque morceau les siennes.
    EXPECT_EQ(ecrit.count(QStringLiteral("\\red")), kMorceaux);
    const rtf::Document relu = rtf::LisRtf(ecrit);
    ASSERT_EQ(relu.paragraphes.size(), 1);
    EXPECT_TRUE(relu.paragraphes[0] == d.paragraphes[0]);
}
