/*
 * Tests for ControlePage's report primitives: TextRTF fragments laid out on the current sheet,
 * TextBox measuring or drawing a box around wrapped text, and AddTable built from the column,
 * header and body strings that LisTableau parses. Assertions inspect the recorded Feuille
 * operations (OpTexte, OpRectangle) together with CurrentX, CurrentY, TextHei and the sheet count
 * after each call. Calls on one page run in sequence: each TextRTF fragment is laid out after the
 * previous one, yet it must not inherit that fragment's fonts, colour table or open groups.
 */
#include "platform/page/ControlePage.h"

#include <gtest/gtest.h>

using namespace page;

namespace
{

// Copies every text operation of a sheet in drawing order, so t[0] is the first line laid out.
std::vector<OpTexte> Textes(const Feuille& feuille)
{
    std::vector<OpTexte> textes;
    for (const Operation& op : feuille.operations)
        if (const auto* t = std::get_if<OpTexte>(&op))
            textes.push_back(*t);
    return textes;
}

// Copies every rectangle of a sheet in drawing order; in tables this puts the header cells first.
std::vector<OpRectangle> Rectangles(const Feuille& feuille)
{
    std::vector<OpRectangle> r;
    for (const Operation& op : feuille.operations)
        if (const auto* x = std::get_if<OpRectangle>(&op))
            r.push_back(*x);
    return r;
}

// Returns the first text operation whose text starts with the prefix, or nullptr when none does,
// so tests can find a run without knowing how it ends.
const OpTexte* TexteCommencant(const Feuille& feuille, const QString& debut)
{
    for (const Operation& op : feuille.operations)
        if (const auto* t = std::get_if<OpTexte>(&op); t && t->texte.startsWith(debut))
            return t;
    return nullptr;
}

// Builds "mot0 mot1 … mot{n-1}" joined by single spaces, long enough to force wrapping; zero words
// gives an empty string.
QString Phrase(int mots)
{
    QStringList l;
    for (int i = 0; i < mots; ++i)
        l << QStringLiteral("mot%1").arg(i);
    return l.join(u' ');
}

} // namespace

// Les fragments des rapports s'ajoutent l'un après l'autre : chacun se lit seul.
TEST(FragmentsRtf, ChaqueFragmentGardeSonEtatPourLui)
{
    ControlePage page;
    // Fragment déséquilibré : deux groupes ouverts, un fermé, et trois blancs gardés après \par.
    page.TextRTF(QStringLiteral(
        "{\\fs20\\par\\par    {\\fs20\\i\\ul Significations données par les astres : }\\par "));
    page.TextRTF(QStringLiteral("suite}"));
    const Feuille& f = page.feuilleCourante();

    const OpTexte* titre = TexteCommencant(f, QStringLiteral("Significations"));
    ASSERT_NE(titre, nullptr);
    // Les blancs qui suivent le blanc de fin de \\par restent dans le texte.
    EXPECT_NE(TexteCommencant(f, QStringLiteral("   ")), nullptr);
    // The three kept blanks are laid out before the title, so the title starts more than 100 twips
    // right of the margin.
    EXPECT_GT(titre->x, page.MarginLeft + 100);
    EXPECT_TRUE(titre->police.italique);
    EXPECT_TRUE(titre->police.souligne);
    // \fs20 counts half-points, so the title is 10 points.
    EXPECT_DOUBLE_EQ(titre->police.taille, 10);

    // Le fragment suivant repart de la police de la page ; l'accolade en trop n'écrit rien.
    const OpTexte* suite = TexteCommencant(f, QStringLiteral("suite"));
    ASSERT_NE(suite, nullptr);
    EXPECT_EQ(suite->texte, "suite");
    EXPECT_FALSE(suite->police.italique);
    EXPECT_FALSE(suite->police.souligne);
    EXPECT_DOUBLE_EQ(suite->police.taille, page.FontSize);
    EXPECT_GT(suite->y, titre->y);
    // The previous fragment ended after \par, so "suite" starts a new line at the margin, below
    // the title.
    EXPECT_DOUBLE_EQ(suite->x, page.MarginLeft);
}

TEST(FragmentsRtf, TableDesCouleursDansUnGroupeEtAccents)
{
    ControlePage page;
    // The colour table counts its empty entries, so \cf3 points past three empty ones to red.
    // Colours are stored as &HBBGGRR, which gives 0x0000FF.
    page.TextRTF(QStringLiteral("{{\\colortbl ;;;\\red255\\green0\\blue0;}{\\cf3 Rouge} \\'e9t\\'e9 é}"));
    page.TextRTF(QStringLiteral("{\\cf3 Sans table}"));
    const Feuille& f = page.feuilleCourante();
    ASSERT_NE(TexteCommencant(f, "Rouge"), nullptr);
    EXPECT_EQ(TexteCommencant(f, "Rouge")->couleur, 0x0000FFu);
    ASSERT_NE(TexteCommencant(f, " été é"), nullptr);
    // La table d'un fragment ne vaut pas pour le suivant.
    EXPECT_EQ(TexteCommencant(f, "Sans table")->couleur, page.TextColor);
}

TEST(FragmentsRtf, RetraitEtEspaceApresLesParagraphes)
{
    ControlePage page;
    page.IndentLeft = 300;
    page.SpaceAfter = 200;
    // Two short paragraphs, then a 60-word one that must wrap, which gives at least four text
    // lines.
    page.TextRTF(QStringLiteral("A\\par B\\par ") + Phrase(60));
    const std::vector<OpTexte> t = Textes(page.feuilleCourante());
    ASSERT_GE(t.size(), 4u);
    for (const OpTexte& o : t)
        EXPECT_DOUBLE_EQ(o.x, page.MarginLeft + 300) << o.texte.toStdString();
    // The step from paragraph A to B is A's line height plus SpaceAfter 200.
    EXPECT_DOUBLE_EQ(t[1].y - t[0].y, t[0].hauteur + 200);
    // Les lignes repliées d'un paragraphe ne prennent pas l'espace d'après.
    EXPECT_DOUBLE_EQ(t[3].y - t[2].y, t[2].hauteur);
    // After the text the cursor goes back to the left margin, not to the indent.
    EXPECT_DOUBLE_EQ(page.CurrentX, page.MarginLeft);

    // Un texte qui commence plus loin sur la ligne (après une image) garde sa place.
    ControlePage apresImage;
    apresImage.IndentLeft = 300;
    // CurrentX is already past the indent, so the first line starts at 4000 and not at MarginLeft
    // + 300.
    apresImage.CurrentX = 4000;
    apresImage.TextRTF(QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(Textes(apresImage.feuilleCourante()).front().x, 4000);
}

// Un paragraphe dont la première ligne ne tient plus au bas de la feuille garde son retrait sur la
// suivante, qu'il y parte seul ou avec le titre qui le précède.
TEST(FragmentsRtf, UnParagrapheRenvoyeALaFeuilleSuivanteGardeSonRetrait)
{
    for (const bool avecTitre : {false, true})
    {
        SCOPED_TRACE(avecTitre ? "avec son titre" : "seul");
        ControlePage page;
        page.IndentLeft = 300;
        page.Text(QStringLiteral("avant"));
        page.CurrentX = page.MarginLeft;
        // Leaving only 100 twips above the bottom margin forces the paragraph's first line onto a
        // second sheet.
        page.CurrentY = page.PageHeight() - page.MarginBottom - 100;
        if (avecTitre)
        {
            // The extra 400 leaves the title a place near the bottom of the first sheet; either
            // way, every text on the second sheet must carry the indent.
            page.CurrentY -= 400;
            page.TextRTF(QStringLiteral("{\\b Titre}\\par "));
        }
        page.TextRTF(QStringLiteral("Suite ") + Phrase(60) + QStringLiteral("\\par"));
        ASSERT_EQ(page.nombreFeuilles(), 2);
        for (const OpTexte& o : Textes(page.feuilleCourante()))
            EXPECT_DOUBLE_EQ(o.x, page.MarginLeft + 300) << o.texte.toStdString();
    }
}

TEST(BoiteTexte, MesureSansDessinerPuisDessineSousLeTexte)
{
    ControlePage page;
    page.IndentLeft = 100;
    page.BrushColor = 0xE0E0E0;
    page.PenStyle = 5;
    page.CurrentY = 3000;
    const QString texte = QStringLiteral("{\\qc{\\qc\\b\\fs48 VOTRE PROFIL DOMINANT}\\par}");

    // With the second boolean true, TextBox only measures: it records nothing, leaves CurrentY
    // alone and stores the height for TextHei.
    page.TextBox(texte, 1000, 3000, 9000, 0, true, true, true);
    const double mesure = page.TextHei();
    EXPECT_GT(mesure, 400);
    EXPECT_TRUE(page.feuilleCourante().operations.empty());
    EXPECT_DOUBLE_EQ(page.CurrentY, 3000);

    // Boîte de hauteur 0 : elle prend la hauteur de son texte ; plus haute, elle garde la sienne.
    page.TextBox(texte, 1000, 3000, 9000, 0, true, false, true);
    // Le texte est dessiné après sa boîte (par-dessus), centré entre le retrait et le bord droit.
    const std::vector<OpTexte> t = Textes(page.feuilleCourante());
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(t[0].police.gras);
    // The expected centre lies halfway between the left edge plus indent (1000 + 100) and the
    // right edge (1000 + 9000).
    EXPECT_NEAR(t[0].x + t[0].largeur / 2, (1100 + 10000) / 2.0, 1);
    EXPECT_DOUBLE_EQ(t[0].y, 3000);
    // The rectangle is the first operation recorded, so the text is painted over it.
    ASSERT_TRUE(std::holds_alternative<OpRectangle>(page.feuilleCourante().operations.front()));

    page.TextBox(texte, 1000, 5000, 9000, 2000, true, false, true);
    const std::vector<OpRectangle> boites = Rectangles(page.feuilleCourante());
    ASSERT_EQ(boites.size(), 2u);
    // The box asked with height 0 takes the measured text height, while the one asked with 2000
    // keeps 2000.
    EXPECT_DOUBLE_EQ(boites[0].y2 - boites[0].y1, mesure);
    EXPECT_DOUBLE_EQ(boites[1].y2 - boites[1].y1, 2000);
    EXPECT_EQ(boites[0].pinceau.couleur, 0xE0E0E0u);
    EXPECT_EQ(boites[0].stylo.style, 5);
    EXPECT_DOUBLE_EQ(page.TextHei(), mesure);
    // Drawing the second box at y 5000 still leaves CurrentY at 3000.
    EXPECT_DOUBLE_EQ(page.CurrentY, 3000);
}

TEST(BoiteTexte, UnLongTexteSeReplieALaLargeurSansChangerDeFeuille)
{
    ControlePage page;
    page.TextBox(Phrase(80), 1000, 16000, 3000, 0, true, false, true);
    EXPECT_EQ(page.nombreFeuilles(), 1);
    const std::vector<OpTexte> t = Textes(page.feuilleCourante());
    ASSERT_GT(t.size(), 3u);
    for (const OpTexte& o : t)
    {
        EXPECT_GE(o.x, 1000);
        // Each line's trimmed width must end within x + width = 4000, with a half-unit tolerance.
        EXPECT_LE(o.x + page.TextWidth(o.texte.trimmed()), 4000.5);
    }
    // TextHei is the bottom of the last line minus the box top of 16000.
    EXPECT_NEAR(page.TextHei(), t.back().y + t.back().hauteur - 16000, 0.01);
}

TEST(Tableaux, LectureDuFormatDesRapports)
{
    // Columns are "+width" fields, where '^' marks centring; rows end with ';' and cells are split
    // on '|'. Trailing empty cells are kept as empty strings.
    const Tableau t =
        LisTableau(QStringLiteral("+3500|+^4000|+^1000;"),
                   QStringLiteral("Assistants attitrés|Assistant en convergence|Part;"),
                   QStringLiteral("Groupement A,B|B|1 / 2;TOTAL groupements : 1 / 2||;"), 0xC0C0C0, 0xFFFFFF);
    ASSERT_EQ(t.colonnes.size(), 3);
    EXPECT_DOUBLE_EQ(t.colonnes[0].largeur, 3500);
    EXPECT_EQ(t.colonnes[0].alignement, rtf::Alignement::Gauche);
    EXPECT_EQ(t.colonnes[1].alignement, rtf::Alignement::Centre);
    EXPECT_DOUBLE_EQ(t.colonnes[2].largeur, 1000);
    EXPECT_EQ(t.entete, (QStringList{"Assistants attitrés", "Assistant en convergence", "Part"}));
    ASSERT_EQ(t.corps.size(), 2);
    EXPECT_EQ(t.corps[1], (QStringList{"TOTAL groupements : 1 / 2", "", ""}));
    EXPECT_EQ(t.teinteEntete, 0xC0C0C0u);

    // An empty body string gives no body rows.
    EXPECT_TRUE(LisTableau("+1440|+^800;", "a|b;", "", 0, 0).corps.isEmpty());
}

TEST(Tableaux, EvenementDeCelluleUneFoisParCelluleEtPoliceDeLaCelluleSeule)
{
    ControlePage page;
    page.FontSize = 7;
    std::vector<std::pair<long, long>> vues;
    page.CelluleTableau = [&](long ligne, long colonne, const QString&, bool& traitee)
    {
        vues.emplace_back(ligne, colonne);
        // FontBold changed in the handler affects only that cell's text.
        page.FontBold = ligne == 0 || colonne == 1;
        // La dernière cellule ne se dit pas traitée : ses réglages ne comptent pas.
        traitee = !(ligne == 2 && colonne == 2);
        if (!traitee)
            page.FontBold = true;
    };
    page.AddTable("+2000|+^2000;", "Titre A|Titre B;", "a1|b1;a2|b2;", 0x808080, 0xFFFFFF);

    // Rows count from 0, with the header as row 0, and columns count from 1. That makes six calls
    // for two columns over one header row and two body rows.
    EXPECT_EQ(vues, (std::vector<std::pair<long, long>>{{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    const Feuille& f = page.feuilleCourante();
    const struct
    {
        const char* texte;
        bool gras;
    } attendus[] = {{"Titre A", true}, {"Titre B", true}, {"a1", true},
                    {"b1", false},     {"a2", true},      {"b2", false}};
    for (const auto& a : attendus)
    {
        const OpTexte* t = TexteCommencant(f, QString::fromUtf8(a.texte));
        ASSERT_NE(t, nullptr) << a.texte;
        EXPECT_EQ(t->police.gras, a.gras) << a.texte;
        EXPECT_DOUBLE_EQ(t->police.taille, 7);
    }
    // FontBold is back to false after the table, whatever the handler set.
    EXPECT_FALSE(page.FontBold);
    // Fond de l'en-tête et du corps, une boîte par cellule.
    const std::vector<OpRectangle> r = Rectangles(f);
    // One rectangle per cell: two for the header and four for the body.
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].pinceau.couleur, 0x808080u);
    EXPECT_EQ(r[2].pinceau.couleur, 0xFFFFFFu);
    // The cursor ends at the bottom of the last row and back at the left margin.
    EXPECT_DOUBLE_EQ(page.CurrentY, r.back().y2);
    EXPECT_DOUBLE_EQ(page.CurrentX, page.MarginLeft);
}

TEST(Tableaux, RetourChariotDansUneCellule)
{
    ControlePage page;
    page.AddTable("+1440|+^4500;", "Astre|Remarques;",
                  QStringLiteral("Tu Vi|Qualité palais : Yang\rDécennie->Étoile=Ralentie;"), 0xFFFFFF,
                  0xFFFFFF);
    const Feuille& f = page.feuilleCourante();
    const OpTexte* l1 = TexteCommencant(f, "Qualité palais");
    const OpTexte* l2 = TexteCommencant(f, "Décennie->Étoile");
    ASSERT_NE(l1, nullptr);
    ASSERT_NE(l2, nullptr);
    EXPECT_DOUBLE_EQ(l2->y, l1->y + l1->hauteur);
    // La ligne du tableau prend la hauteur de ses deux lignes de texte.
    const std::vector<OpRectangle> r = Rectangles(f);
    EXPECT_GE(r.back().y2, l2->y + l2->hauteur);
    // r[2] and r[3] are the two cells of the body row, and both share its bottom.
    EXPECT_DOUBLE_EQ(r[2].y2, r[3].y2);
}

TEST(Tableaux, PassageDeFeuilleEntreDeuxLignesAvecLEnTeteRepete)
{
    ControlePage page;
    page.Footer = QStringLiteral("||page %d");
    QString corps;
    for (int i = 1; i <= 150; ++i)
        corps += QStringLiteral("ligne %1|x;").arg(i);
    int evenements = 0;
    page.CelluleTableau = [&](long, long, const QString&, bool&) { ++evenements; };
    page.AddTable("+3000|+3000;", "Entête|B;", corps, 0xC0C0C0, 0xFFFFFF);
    // 150 body rows plus one header row, over two columns, give 302 events; headers repeated on
    // later sheets do not fire the handler again.
    EXPECT_EQ(evenements, 2 * 151);
    ASSERT_GE(page.nombreFeuilles(), 2);
    for (int n = 0; n < page.nombreFeuilles(); ++n)
    {
        const Feuille& f = page.document().feuilles[n];
        const OpTexte* entete = TexteCommencant(f, "Entête");
        ASSERT_NE(entete, nullptr) << "feuille " << n + 1;
        for (const OpRectangle& r : Rectangles(f))
            EXPECT_LE(r.y2, page.PageHeight() - page.MarginBottom + 0.01) << "feuille " << n + 1;
    }
    EXPECT_NE(TexteCommencant(page.feuilleCourante(), "ligne 150"), nullptr);
}

TEST(Tableaux, UnTableauTropLargeSeResserreDansLaZoneImprimable)
{
    ControlePage page;
    // Two 8000-wide columns exceed the printable width, so the table is scaled to fit between the
    // margins.
    page.AddTable("+8000|+8000;", "a|b;", "", 0xFFFFFF, 0xFFFFFF);
    const std::vector<OpRectangle> r = Rectangles(page.feuilleCourante());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(r[0].x1, page.MarginLeft);
    EXPECT_NEAR(r[1].x2, page.PageWidth() - page.MarginRight, 0.01);
}

TEST(FragmentsRtf, UnParagrapheVideALaHauteurDeSaTaille)
{
    ControlePage page;
    page.TextRTF(QStringLiteral("{\\fs25 a\\par\\par\\par\\par b}"));
    const std::vector<OpTexte> t = Textes(page.feuilleCourante());
    // Empty paragraphs record no text, so only "a" and "b" appear.
    ASSERT_EQ(t.size(), 2u);
    // Trois paragraphes vides à 12,5 points entre les deux lignes.
    EXPECT_NEAR(t[1].y - t[0].y, 4 * t[0].hauteur, 0.01);
}

TEST(BoiteTexte, TexteSimpleSansMiseEnForme)
{
    ControlePage page;
    page.IndentLeft = 100;
    // With the first boolean false, the text is taken as plain: braces stay literal and '\r' only
    // splits lines.
    page.TextBox(QStringLiteral("{\\b a}\rb"), 1000, 1000, 4000, 0, false, false, true);
    const std::vector<OpTexte> t = Textes(page.feuilleCourante());
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].texte, "{\\b a}");
    EXPECT_FALSE(t[0].police.gras);
    EXPECT_DOUBLE_EQ(t[0].x, 1100);
    EXPECT_EQ(t[1].texte, "b");
    EXPECT_DOUBLE_EQ(t[1].x, 1100);
    // TextHei covers the two plain lines.
    EXPECT_DOUBLE_EQ(page.TextHei(), t[0].hauteur * 2);
}
