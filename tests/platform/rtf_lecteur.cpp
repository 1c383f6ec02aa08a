/*
 * Tests for LisRtf, which turns RTF text into a Document of paragraphs, each holding an alignment
 * and segments of text with a Format. Cases cover text extraction and escapes, where segments
 * split, how groups restore formatting, font and colour tables, the alignment of the last
 * paragraph and skipped destinations such as pictures and fields. Malformed and random inputs must
 * still end with at least one paragraph.
 */
#include "platform/rtf/LecteurRtf.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using rtf::Alignement;
using rtf::LisRtf;

namespace
{

// Le texte de chaque paragraphe, segments mis bout à bout.
QStringList Textes(const rtf::Document& d)
{
    QStringList textes;
    for (const rtf::Paragraphe& p : d.paragraphes)
    {
        QString t;
        for (const rtf::Segment& s : p.segments)
            t += s.texte;
        textes << t;
    }
    return textes;
}

} // namespace

TEST(LecteurRtf, TexteDesParagraphes)
{
    struct Cas
    {
        const char* rtf;
        QStringList attendu;
    };
    const Cas cas[] = {
        {"Bonjour", {"Bonjour"}},
        {"un \\par deux\\par ", {"un ", "deux", ""}},
        {"{\\b gras} et {\\i italique}", {"gras et italique"}},
        {"accol\\'e9e \\{ \\} \\\\", {"accolée { } \\"}},
        {"\\'80 \\'92", {"€ ’"}},
        {"\\u8364?uros \\uc0\\u233 t\\u-255 ", {"€uros ét！"}},
        {"a\\tab b", {"a\tb"}},
        {"ligne\nbrute\r\n", {"lignebrute"}},
        {"{\\*\\generator Kelan;}{\\info{\\title x}}visible", {"visible"}},
        {"\\motinconnu12 reste \\x", {"reste "}},
        {"}}} déséquilibré {{{\\b ouvert", {" déséquilibré ouvert"}},
        {"fin \\'", {"fin "}},
        {"\\", {""}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Textes(LisRtf(QString::fromUtf8(c.rtf))), c.attendu) << c.rtf;
}

// Un segment court tant que la mise en forme ne change pas, à travers caractères échappés et
// groupes ; il se coupe au premier caractère mis en forme autrement.
TEST(LecteurRtf, LesSegmentsSeCoupentAuxChangementsDeMiseEnFormeSeulement)
{
    struct Cas
    {
        const char* rtf;
        // The source has two spaces after \b0: the first ends the control word, so " trois" keeps
        // exactly one.
        QStringList attendu; // texte, puis G pour gras et I pour italique
    };
    const Cas cas[] = {
        {"ab\\'e9{c}d\\u8364?e", {"abécd€e"}},
        {"un {\\b deux\\b0  trois} quatre", {"un ", "deux G", " trois quatre"}},
        {"{\\b x}{\\b y}\\i z\\tab w", {"xy G", "z\tw I"}},
        {"{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}avant\\cf1 apr\\'e8s",
         {"avant", "après"}},
    };
    for (const Cas& c : cas)
    {
        const rtf::Document d = LisRtf(QString::fromUtf8(c.rtf));
        QStringList lus;
        for (const rtf::Segment& s : d.paragraphes.first().segments)
        {
            const QString attributs = QString(s.format.gras ? "G" : "") + (s.format.italique ? "I" : "");
            lus << (attributs.isEmpty() ? s.texte : s.texte + u' ' + attributs);
        }
        EXPECT_EQ(lus, c.attendu) << c.rtf;
    }
}

TEST(LecteurRtf, DocumentCompletAvecTablesEtMiseEnForme)
{
    const QString source = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
        "\\pard\\f1\\fs24 Titre {\\b\\cf1 rouge}\\par"
        "\\qc\\ul centr\\'e9\\ul0  suite\\par"
        "\\pard\\plain\\cf2 bleu}");
    const rtf::Document d = LisRtf(source);
    ASSERT_EQ(d.paragraphes.size(), 3);

    const auto& p1 = d.paragraphes[0];
    EXPECT_EQ(p1.alignement, Alignement::Gauche);
    ASSERT_EQ(p1.segments.size(), 2);
    EXPECT_EQ(p1.segments[0].texte, "Titre ");
    // \f1 is resolved through the font table, and the terminating ';' is not part of the name.
    EXPECT_EQ(p1.segments[0].format.police, QStringLiteral("Times New Roman"));
    // \fs24 counts half-points, so the size is 12.
    EXPECT_EQ(p1.segments[0].format.taille, 12.0);
    EXPECT_FALSE(p1.segments[0].format.gras);
    EXPECT_TRUE(p1.segments[1].format.gras);
    EXPECT_EQ(p1.segments[1].format.couleur, 0x0000FFu); // &HBBGGRR : rouge dans l'octet faible

    const auto& p2 = d.paragraphes[1];
    // \qc is set inside the second paragraph, so that paragraph carries it at its \par.
    EXPECT_EQ(p2.alignement, Alignement::Centre);
    ASSERT_EQ(p2.segments.size(), 2);
    EXPECT_TRUE(p2.segments[0].format.souligne);
    EXPECT_EQ(p2.segments[0].texte, "centré");
    EXPECT_FALSE(p2.segments[1].format.souligne);

    const auto& p3 = d.paragraphes[2];
    EXPECT_EQ(p3.alignement, Alignement::Gauche);
    ASSERT_EQ(p3.segments.size(), 1);
    // Table entry 2 is red 0, green 0, blue 128, so 128 sits in the high byte: 0x800000.
    EXPECT_EQ(p3.segments[0].format.couleur, 0x800000u);
    EXPECT_FALSE(p3.segments[0].format.police.has_value()); // \plain rend la police de la page
}

TEST(LecteurRtf, LeGroupeRendLaMiseEnFormeDAvant)
{
    const rtf::Document d = LisRtf(QStringLiteral("a{\\b b{\\i c}d}e"));
    ASSERT_EQ(d.paragraphes.size(), 1);
    const auto& s = d.paragraphes[0].segments;
    // Five segments, because the format changes at each of the four braces.
    ASSERT_EQ(s.size(), 5);
    EXPECT_FALSE(s[0].format.gras);
    EXPECT_TRUE(s[2].format.gras && s[2].format.italique);
    EXPECT_TRUE(s[3].format.gras && !s[3].format.italique);
    EXPECT_FALSE(s[4].format.gras);
}

// Un titre sans \par final garde l'alignement sous lequel son texte est écrit, même si les
// groupes qui le centrent se ferment avant la fin ; un paragraphe fermé par \par prend celui en
// vigueur à son \par.
TEST(LecteurRtf, AlignementDuDernierParagrapheSansPar)
{
    struct Cas
    {
        const char* rtf;
        QList<Alignement> attendu;
    };
    const Cas cas[] = {
        {"{\\fs32\\qc{\\b Analyse par d\\'e9cennie }}", {Alignement::Centre}},
        {"{{\\fs36\\qc{\\b Titre}}}", {Alignement::Centre}},
        {"{\\qr droite}", {Alignement::Droite}},
        {"{\\qc Titre\\par}Texte", {Alignement::Centre, Alignement::Gauche}},
        {"{\\qc Titre}\\par suite", {Alignement::Gauche, Alignement::Gauche}},
        {"texte\\par\\qc ", {Alignement::Gauche, Alignement::Centre}},
    };
    for (const Cas& c : cas)
    {
        const rtf::Document d = LisRtf(QString::fromUtf8(c.rtf));
        QList<Alignement> alignements;
        for (const rtf::Paragraphe& p : d.paragraphes)
            alignements << p.alignement;
        EXPECT_EQ(alignements, c.attendu) << c.rtf;
    }
}

TEST(LecteurRtf, CouleurHorsTableEtPoliceInconnueLaissentCellesDeLaPage)
{
    // \cf9 lies beyond the two-entry colour table and \f7 has no font table, so both stay unset.
    const rtf::Document d = LisRtf(QStringLiteral("{\\colortbl;\\red1\\green2\\blue3;}\\cf9\\f7 x"));
    const auto& s = d.paragraphes[0].segments;
    ASSERT_EQ(s.size(), 1);
    EXPECT_FALSE(s[0].format.couleur.has_value());
    EXPECT_FALSE(s[0].format.police.has_value());
}

// Entrées hostiles : la lecture finit toujours, sans faute mémoire.
TEST(LecteurRtf, EntreesHostilesToleres)
{
    // 100000 nested opening braces, and then 100000 stray closing ones, must still yield just "x".
    EXPECT_EQ(Textes(LisRtf(QString(100000, u'{') + "x")), QStringList{"x"});
    EXPECT_EQ(Textes(LisRtf(QString(100000, u'}') + "x")), QStringList{"x"});
    LisRtf(QStringLiteral("\\fs99999999999999999999 \\u99999999999 \\cf-5 \\uc-3\\u65"));

    // Mélanges au hasard des caractères qui comptent en texte riche.
    const QString alphabet = QStringLiteral("{}\\\\'*abufcsptlq0123456789- ;\n");
    // The fixed seed makes every run use the same 2000 inputs.
    QRandomGenerator hasard(42);
    for (int essai = 0; essai < 2000; ++essai)
    {
        QString texte;
        const int longueur = hasard.bounded(1, 80);
        for (int i = 0; i < longueur; ++i)
            texte += alphabet[hasard.bounded(static_cast<int>(alphabet.size()))];
        const rtf::Document d = LisRtf(texte);
        // Even random input always yields at least one paragraph.
        EXPECT_FALSE(d.paragraphes.isEmpty());
    }
}

TEST(LecteurRtf, NiImageNiObjetNiChampNiForme)
{
    const struct
    {
        const char* rtf;
        const char* texte;
    } cas[] = {
        {"a{\\pict\\pngblip 89504e47}b", "ab"},
        {"a{\\object\\objemb{\\*\\objdata 0105}{\\result r}}b", "ab"},
        {"{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt lien}}", "lien"},
        {"a{\\shp{\\*\\shpinst{\\sp{\\sn t}{\\sv v}}}}b", "ab"},
        // Les octets de \\bin, accolades comprises, restent dans l'image.
        {"a{\\pict\\bin4 }}{{b}c", "ac"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Textes(LisRtf(QString::fromUtf8(c.rtf))).join(QString()), QString::fromUtf8(c.texte))
            << c.rtf;
}
