/*
 * Checks EncadreTexte, which draws a grey borderless box at the current position and moves it to
 * the next sheet, together with the title written just before it, when the box's text would cross
 * the bottom of the printable area. Also covers the bold-cell rule of report tables, the report
 * window's page size and the partner site address. Boites and HauteurTexte supply the expected
 * values: the rectangles drawn on one sheet, and the title's height measured on a separate page.
 */
#include "platform/page/ControlePage.h"
#include "reports/EncadreTexte.h"
#include "reports/FenetreRapportRegles.h"
#include "reports/TableauxRapport.h"

#include <gtest/gtest.h>

using page::ControlePage;
using page::OpRectangle;
using page::OpTexte;

namespace
{

// One title serves every box case, so its measured height is the same expected value in each test.
const QString kTitre = QStringLiteral("{\\qc{\\qc\\b\\fs48 ASPECTS DU DESTIN}\\par}");

std::vector<OpRectangle> Boites(const page::Feuille& f)
{
    std::vector<OpRectangle> r;
    for (const page::Operation& op : f.operations)
        if (const auto* b = std::get_if<OpRectangle>(&op))
            r.push_back(*b);
    return r;
}

// Measures on a fresh page with the 100 left indent that EncadreTexte leaves set, the same setting
// the box's own text uses.
double HauteurTexte(const QString& texte, double largeur)
{
    ControlePage mesure;
    mesure.IndentLeft = 100;
    mesure.TextBox(texte, 0, 0, largeur, 0, true, true, true);
    return mesure.TextHei();
}

} // namespace

TEST(EncadreTexte, BoiteGriseSansContourALaPositionCourante)
{
    ControlePage page;
    // A non-default pen style, to check that the box is drawn with style 5 and that the page's own
    // style comes back afterwards.
    page.PenStyle = 3;
    page.CurrentX = 2000;
    page.CurrentY = 4000;
    rapports::EncadreTexte(page, 66, 3, kTitre);

    // Percentages of the printable area: 66 gives 66 percent of the width between margins, and 3
    // gives 3 percent of the height between margins.
    const double largeur = 66 * (page.PageWidth() - page.MarginLeft - page.MarginRight) / 100;
    const double hauteur = 3 * (page.PageHeight() - page.MarginTop - page.MarginBottom) / 100;
    const std::vector<OpRectangle> b = Boites(page.feuilleCourante());
    ASSERT_EQ(b.size(), 1u);
    EXPECT_DOUBLE_EQ(b[0].x1, 2000);
    EXPECT_DOUBLE_EQ(b[0].y1, 4000);
    EXPECT_NEAR(b[0].x2 - b[0].x1, largeur, 1e-6);
    // The box is as tall as the requested height or the title, whichever is larger.
    EXPECT_NEAR(b[0].y2 - b[0].y1, qMax(hauteur, HauteurTexte(kTitre, largeur)), 1e-6);
    EXPECT_EQ(b[0].pinceau.couleur, 0xE0E0E0u);
    EXPECT_EQ(b[0].stylo.style, 5);
    // Le stylo revient ; le gris, le retrait et l'espace après restent.
    EXPECT_EQ(page.PenStyle, 3);
    EXPECT_EQ(page.BrushColor, 0xE0E0E0u);
    EXPECT_DOUBLE_EQ(page.IndentLeft, 100);
    EXPECT_DOUBLE_EQ(page.SpaceAfter, 0);
}

// La position qui suit est le haut de la boîte plus la hauteur du texte, quelle que soit la hauteur
// donnée ; la boîte passe à la feuille suivante si son texte passerait le bas de la zone
// imprimable (elle ne mord pas sur le pied de page), et le titre posé juste avant passe avec elle.
TEST(EncadreTexte, PositionSuivanteEtPassageDeFeuille)
{
    ControlePage modele;
    const double largeur = 100 * (modele.PageWidth() - modele.MarginLeft - modele.MarginRight) / 100;
    const double texte = HauteurTexte(kTitre, largeur);
    const double bas = modele.PageHeight() - modele.MarginBottom;
    // Each case gives the starting y, the requested height in percent and the expected sheet
    // count. At bas - texte the title ends exactly on the printable bottom and stays; one unit
    // lower, it moves.
    const struct
    {
        const char* cas;
        double y;
        double hauteur;
        int feuilles;
    } cas[] = {
        {"haut de page, hauteur 0", 720, 0, 1},     {"haut de page, hauteur 5", 720, 5, 1},
        {"touche juste le bas", bas - texte, 3, 1}, {"passerait dans la marge du bas", bas - texte + 1, 3, 2},
        {"dans la marge du bas", bas + 10, 3, 2},
    };
    for (const auto& c : cas)
    {
        ControlePage page;
        page.Text(QStringLiteral("Texte d'avant"));
        page.CurrentY = c.y;
        rapports::EncadreTexte(page, 100, c.hauteur, kTitre);
        EXPECT_EQ(page.nombreFeuilles(), c.feuilles) << c.cas;
        const std::vector<OpRectangle> b = Boites(page.feuilleCourante());
        ASSERT_EQ(b.size(), 1u) << c.cas;
        const double haut = c.feuilles == 1 ? c.y : page.MarginTop;
        EXPECT_DOUBLE_EQ(b[0].y1, haut) << c.cas;
        // The next position follows the title, not the box: with a height of 5 the box can be
        // taller than this advance.
        EXPECT_NEAR(page.CurrentY, haut + texte, 1e-6) << c.cas;
    }
}

TEST(EncadreTexte, LeTitrePoseAvantPasseAvecLaBoite)
{
    ControlePage modele;
    const double largeur = 100 * (modele.PageWidth() - modele.MarginLeft - modele.MarginRight) / 100;
    const double bas = modele.PageHeight() - modele.MarginBottom;
    for (const char* titre : {"{\\b Éléments mis en relief}\\par", "{\\i Étoiles Primaires}\\par"})
    {
        ControlePage page;
        page.Text(QStringLiteral("avant"));
        // Just enough room for the box alone; with the heading written before it, the test expects
        // both to move to sheet 2.
        page.CurrentY = bas - HauteurTexte(kTitre, largeur) - 100;
        page.TextRTF(QString::fromUtf8(titre));
        rapports::EncadreTexte(page, 100, 0, kTitre);
        ASSERT_EQ(page.nombreFeuilles(), 2) << titre;
        QStringList premiere;
        for (const page::Operation& op : page.document().feuilles.first().operations)
            if (const auto* t = std::get_if<OpTexte>(&op))
                premiere << t->texte;
        // Sheet 1 keeps only the text written before the heading.
        EXPECT_EQ(premiere.join(u'|'), QStringLiteral("avant")) << titre;
        const auto textes = page.feuilleCourante().operations;
        ASSERT_FALSE(textes.empty());
        const auto* premier = std::get_if<OpTexte>(&textes.front());
        ASSERT_NE(premier, nullptr) << titre;
        EXPECT_DOUBLE_EQ(premier->y, page.MarginTop) << titre;
        // The moved heading opens sheet 2 at the top margin, above the box.
        EXPECT_LT(premier->y, Boites(page.feuilleCourante()).front().y1) << titre;
    }
}

// Row 0 and column 1 are bold in these cases, and column 3 only with the assistants flag; body
// cells (3,2) and (2,2) with the flag are not bold.
TEST(TableauxRapport, CellulesEnGras)
{
    const struct
    {
        long ligne;
        long colonne;
        bool assistants;
        bool gras;
    } cas[] = {
        {0, 1, false, true},  {0, 4, false, true}, {3, 1, false, true}, {3, 2, false, false},
        {3, 3, false, false}, {3, 3, true, true},  {0, 3, true, true},  {2, 2, true, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(rapports::CelluleEnGras(c.ligne, c.colonne, c.assistants), c.gras)
            << c.ligne << "," << c.colonne << " assistants " << c.assistants;
}

TEST(TableauxRapport, LaTroisiemeColonneNEstGrasseQuePendantUnTableauDAssistants)
{
    ControlePage page;
    bool enCours = false;
    rapports::InstalleCellulesRapport(page, enCours);
    const QString format = QStringLiteral("+3500|+^4000|+^1000;");
    const QString corps =
        QStringLiteral("Groupement Tu Vi,Thien Phu|Thien Phu|1 / 2;TOTAL groupements : 1 / 1||;");
    rapports::AjouteTableauAssistants(page, enCours,
                                      page::LisTableau(format,
                                                       "Assistants attitrés|Assistant en convergence|Part;",
                                                       corps, 0xC0C0C0, 0xFFFFFF));
    // The helper clears the flag once its table is drawn and leaves font size 7 set.
    EXPECT_FALSE(enCours);
    EXPECT_DOUBLE_EQ(page.FontSize, 7);
    page.AddTable(format, "A|B|C;", QStringLiteral("x|y|hors assistants;"), 0xC0C0C0, 0xFFFFFF);

    // Returns the bold flag of the first text starting with the prefix, so each prefix must pick
    // one cell: « Thien Phu » matches the second-column cell, not the first cell that only
    // contains it.
    auto gras = [&](const QString& texte)
    {
        for (const page::Operation& op : page.feuilleCourante().operations)
            if (const auto* t = std::get_if<OpTexte>(&op); t && t->texte.startsWith(texte))
                return t->police.gras;
        ADD_FAILURE() << texte.toStdString();
        return false;
    };
    EXPECT_TRUE(gras("Assistants attitrés"));
    EXPECT_TRUE(gras("Groupement"));
    EXPECT_FALSE(gras("Thien Phu"));
    EXPECT_TRUE(gras("1 / 2"));
    EXPECT_FALSE(gras("y"));
    EXPECT_FALSE(gras("hors"));
}

TEST(FenetreRapportRegles, TailleDeLaPageDansLaFenetre)
{
    const struct
    {
        double largeur;
        double hauteur;
        double l;
        double h;
    } cas[] = {
        {8445, 6495, 8430, 5925},
        {10, 6495, 100, 5925},
        {8445, 300, 8430, 100},
        {15, 570, 0, 0},
    };
    // In these cases the view is the size less 15 in width and 570 in height, with each side at
    // least 100: 8445x6495 gives 8430x5925 and 10x6495 gives 100x5925. The exception is 15x570,
    // where both differences are 0 and the result is 0x0.
    for (const auto& c : cas)
        EXPECT_EQ(rapports::TailleVueRapport(c.largeur, c.hauteur), QSizeF(c.l, c.h))
            << c.largeur << "x" << c.hauteur;
}

TEST(FenetreRapportRegles, AdresseDuSitePartenaireVideParDefaut)
{
    Reglages reglages;
    EXPECT_TRUE(rapports::AdresseSitePartenaire(reglages).isEmpty());
    // With no address, the footer keeps only its separators and the page number.
    EXPECT_EQ(rapports::PiedDePage(rapports::AdresseSitePartenaire(reglages)), "||page %d");
    reglages.SiteCredits = " https://exemple.org/merci ";
    EXPECT_EQ(rapports::AdresseSitePartenaire(reglages), "https://exemple.org/merci");
}
