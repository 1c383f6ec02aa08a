/*
 * Checks the percent-to-twip drawing helpers on the landscape theme page. A range of 0 to 100
 * spans the printable area, from the resting left margin (a hundredth of the page width) to the
 * right margin. Horizontal percents scale with the printable width, and a radius scales with the
 * printable height. The tests also check which helpers reset the left margin to rest and which use
 * it as it stands, the colours of the two-colour frame, and that a new orientation takes effect at
 * once.
 */
#include "drawing/dessin_essai.h"

using namespace dessin;

using PageTheme = PageThemeEssai;

TEST_F(PageTheme, UnRectangleDe0A100CouvreLaZoneImprimable)
{
    DessineRectangle(page, 0, 0, 100, 100);
    const auto& r = derniere<page::OpRectangle>();
    // The fixture put the left margin at rest, so 0% falls one hundredth of the page width from
    // the edge.
    EXPECT_DOUBLE_EQ(r.x1, page.PageWidth() / 100);
    EXPECT_DOUBLE_EQ(r.y1, page.MarginTop);
    EXPECT_DOUBLE_EQ(r.x2, page.PageWidth() - page.MarginRight);
    EXPECT_DOUBLE_EQ(r.y2, page.PageHeight() - page.MarginBottom);
}

TEST_F(PageTheme, RectangleEtLigneRemettentLaMargeAuRepos_CercleEtCadreNon)
{
    const double repos = page.PageWidth() / 100;
    const double ailleurs = 4000;
    // Printable width for a given left margin. The expected x for 50% is that margin plus half of
    // this width, for example repos + 0.5 × (width − repos − right margin).
    auto largeur = [&](double marge) { return page.PageWidth() - marge - page.MarginRight; };

    page.MarginLeft = ailleurs;
    DessineRectangle(page, 50, 0, 60, 10);
    EXPECT_DOUBLE_EQ(page.MarginLeft, repos);
    EXPECT_DOUBLE_EQ(derniere<page::OpRectangle>().x1, repos + 50 * largeur(repos) / 100);

    page.MarginLeft = ailleurs;
    DessineLigne(page, 50, 0, 60, 10);
    EXPECT_DOUBLE_EQ(page.MarginLeft, repos);
    EXPECT_DOUBLE_EQ(derniere<page::OpLigne>().x1, repos + 50 * largeur(repos) / 100);

    page.MarginLeft = ailleurs;
    TraceLigne(page, 50, 0, 60, 10);
    EXPECT_DOUBLE_EQ(page.MarginLeft, repos);

    page.MarginLeft = ailleurs;
    // The circle neither resets nor ignores the 4000 margin, so its centre is computed from it.
    DessineCercle(page, 50, 50, 1);
    EXPECT_DOUBLE_EQ(page.MarginLeft, ailleurs);
    EXPECT_DOUBLE_EQ(derniere<page::OpCercle>().x, ailleurs + 50 * largeur(ailleurs) / 100);

    // The frame also works from the 4000 margin. Its last line is the bottom one, drawn back to
    // the left corner, so its x2 is the 50% edge.
    DessineCadreBicolore(page, 50, 0, 60, 10, QStringLiteral("RAT"), QStringLiteral("Feu"));
    EXPECT_DOUBLE_EQ(page.MarginLeft, ailleurs);
    EXPECT_DOUBLE_EQ(derniere<page::OpLigne>().x2, ailleurs + 50 * largeur(ailleurs) / 100);
}

TEST_F(PageTheme, LeRayonEstUnPourcentDeLaHauteurImprimable)
{
    DessineCercle(page, 50, 50, 1);
    EXPECT_DOUBLE_EQ(derniere<page::OpCercle>().rayon, HauteurImprimable(page) / 100);
    // A landscape page makes the two dimensions differ, which shows the radius follows the height.
    EXPECT_NE(HauteurImprimable(page), LargeurImprimable(page));
}

TEST_F(PageTheme, DeuxRectanglesIdentiquesQuoiQuIlArriveEntreEux)
{
    DessineRectangle(page, 10, 20, 30, 40);
    const auto premier = derniere<page::OpRectangle>();
    // The margin shift and the text in between must not move the second rectangle, because a
    // rectangle resets the margin before computing.
    page.MarginLeft = 7777;
    page.Text(QStringLiteral("entre-temps"));
    DessineRectangle(page, 10, 20, 30, 40);
    const auto second = derniere<page::OpRectangle>();
    EXPECT_EQ(premier.x1, second.x1);
    EXPECT_EQ(premier.y1, second.y1);
    EXPECT_EQ(premier.x2, second.x2);
    EXPECT_EQ(premier.y2, second.y2);
}

TEST_F(PageTheme, CadreBicolore)
{
    DessineCadreBicolore(page, 0, 0, 100, 100, QStringLiteral("SINGE"), QStringLiteral("Bois"));
    const auto& ops = page.feuilleCourante().operations;
    // The frame records exactly four lines and nothing else. The left and top lines take the
    // element's colour, and the right and bottom lines take the animal's. The pen keeps the last
    // colour used.
    ASSERT_EQ(ops.size(), 4u);
    const double g = PositionX(page, 0), h = PositionY(page, 0), d = PositionX(page, 100),
                 b = PositionY(page, 100);
    const struct
    {
        double x1, y1, x2, y2;
        page::Couleur couleur;
    } attendus[] = {
        {g, b, g, h, 0x529A62}, // gauche, vers le haut, couleur de l'élément
        {g, h, d, h, 0x529A62}, // haut
        {d, h, d, b, 0x84795C}, // droite, vers le bas, couleur de l'animal
        {d, b, g, b, 0x84795C}, // bas
    };
    for (std::size_t i = 0; i < 4; ++i)
    {
        const auto& l = std::get<page::OpLigne>(ops[i]);
        EXPECT_EQ(l.x1, attendus[i].x1) << i;
        EXPECT_EQ(l.y1, attendus[i].y1) << i;
        EXPECT_EQ(l.x2, attendus[i].x2) << i;
        EXPECT_EQ(l.y2, attendus[i].y2) << i;
        EXPECT_EQ(l.stylo.couleur, attendus[i].couleur) << i;
    }
    EXPECT_EQ(page.PenColor, 0x84795Cu);
}

TEST_F(PageTheme, CadreAuxNomsInconnusTraceEnNoir)
{
    page.PenColor = 0xFFFFFF;
    // Lowercase names are not recognised, so the lines are drawn with colour 0 and the white pen
    // is not used.
    DessineCadreBicolore(page, 0, 0, 10, 10, QStringLiteral("rat"), QStringLiteral("feu"));
    EXPECT_EQ(derniere<page::OpLigne>().stylo.couleur, 0u);
}

TEST_F(PageTheme, UneNouvelleOrientationVautAuCalculSuivant)
{
    const double paysage = PositionX(page, 100);
    // No further call is needed: the next PositionX already uses the new page width.
    page.setOrientation(0);
    EXPECT_NE(PositionX(page, 100), paysage);
    EXPECT_DOUBLE_EQ(PositionX(page, 100), page.PageWidth() - page.MarginRight);
}
