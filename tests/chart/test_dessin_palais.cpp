/*
 * Tests how the palace chart page is drawn by checking the operations each drawing call records on
 * the current sheet. The `PageDuTheme` fixture builds a landscape page with a reset left margin
 * and filled palace variables. Each test calls one routine from `theme` and filters the sheet's
 * operations by variant type, in draw order. It then compares texts, colours, fonts, angles and
 * positions with `dessin::PositionX`/`PositionY` of percentage coordinates, and checks the page
 * state left behind. `HexagrammeDuTheme` adds the reference database, opened read-only, and its
 * HEXAGRAMMES recordset for the hexagram tests.
 */
#include "chart/AspectsPalais.h"
#include "chart/DessinPalais.h"
#include "chart/Hexagramme.h"
#include "chart/palais/VarPalais.h"
#include "drawing/PagePourcent.h"
#include "platform/db/BaseDonnees.h"
#include "shared/Contexte.h"
#include "shared/Options.h"
#include "shared/PersonneCourante.h"
#include "shared/ResultatsTheme.h"
#include "shared/Texte.h"
#include "support/DossierEssai.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{

// Une page de thème en paysage et des palais garnis de leurs faits fixes.
class PageDuTheme : public ::testing::Test
{
protected:
    // Landscape orientation and the margin reset come before any test computes positions, so the
    // test's `PositionX`/`PositionY` use the same page geometry as the drawing code.
    PageDuTheme()
    {
        page.setOrientation(page::ControlePage::kPaysage);
        dessin::RemetMargeGauche(page);
        theme::InitVarPalais(ctx.palais, false);
    }

    // Copies, in recorded order, every operation of the current sheet that holds the `Op`
    // alternative. Tests index the result by draw order, so the order must be kept. Only the
    // current sheet is read, so loops call `NouveauDocument` to stop earlier cases from being
    // counted.
    template <class Op> std::vector<Op> operations() const
    {
        std::vector<Op> trouvees;
        for (const page::Operation& op : page.feuilleCourante().operations)
            if (const Op* o = std::get_if<Op>(&op))
                trouvees.push_back(*o);
        return trouvees;
    }
    // Only the strings of `OpTexte` operations, in draw order, for direct comparison with expected
    // lists.
    std::vector<QString> textes() const
    {
        std::vector<QString> t;
        for (const page::OpTexte& op : operations<page::OpTexte>())
            t.push_back(op.texte);
        return t;
    }

    page::ControlePage page;
    Contexte ctx;
};

TEST_F(PageDuTheme, CaseDUnPalaisAvecSesQuatreTextes)
{
    page.TextColor = 0x123456;
    theme::DessinePalais(page, ctx, ctx.theme.zones, 1, ctx.palais.CoordPalais(1));

    const auto rectangles = operations<page::OpRectangle>();
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_DOUBLE_EQ(rectangles[0].x1, dessin::PositionX(page, 50));
    EXPECT_DOUBLE_EQ(rectangles[0].y2, dessin::PositionY(page, 100));
    // Palace 1 gets exactly one frame, whose left edge is at 50 % and bottom edge at 100 % of the
    // page.
    EXPECT_EQ(rectangles[0].pinceau.style, 1) << "sans décennie fixée, aucun fond";

    const auto t = operations<page::OpTexte>();
    ASSERT_EQ(t.size(), 4u);
    struct Attendu
    {
        const char* texte;
        double x, y, taille;
        page::Couleur couleur;
        int angle;
    };
    // Listed in draw order as x, y in page percent, size in points, colour and angle. The second
    // and fourth labels are the rotated ones (900 and 2700), the others are horizontal.
    const Attendu attendus[] = {
        {"Tî (Rat) + Eau", 51, 97.5, 8, 0x008000, 0},
        {"Hiver - Foie, vésicule biliaire", 50.5, 96, 6, 0xFF8000, 900},
        {"23 h à 1 h  -  11e lune", 51, 75.5, 6, 0xFF8000, 0},
        {"Nord - Noir", 74.5, 77, 6, 0xFF8000, 2700},
    };
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(t[i].texte, QString::fromUtf8(attendus[i].texte));
        EXPECT_DOUBLE_EQ(t[i].police.taille, attendus[i].taille) << i;
        EXPECT_EQ(t[i].couleur, attendus[i].couleur) << i;
        EXPECT_EQ(t[i].angle, attendus[i].angle) << i;
        // A tolerance of one page unit absorbs rounding between the percentage and the drawn
        // position.
        EXPECT_NEAR(t[i].x, dessin::PositionX(page, attendus[i].x), 1) << i;
    }
    // After drawing, the page is back to the marker colour, angle 0, font size 10 and brush style
    // 1.
    EXPECT_EQ(page.TextColor, 0x123456u);
    EXPECT_EQ(page.TextAngle, 0);
    EXPECT_DOUBLE_EQ(page.FontSize, 10);
    EXPECT_EQ(page.BrushStyle, 1);
}

TEST_F(PageDuTheme, SeulLePalaisDeLaDecennieEnCoursEstRose)
{
    struct Cas
    {
        int numDecennie;
        int palaisRose;
    };
    // Bureau 4 ; la décennie n commence dans le palais n (ages 4, 14…, 114).
    for (const Cas& c : {Cas{1, 1}, Cas{5, 5}, Cas{12, 12}, Cas{13, 1}, Cas{14, 2}})
    {
        page.Action(page::ActionPage::NouveauDocument);
        ctx.theme.NumCuc = 4;
        for (int p = 1; p <= 12; ++p)
            ctx.palais.TabPalais(p).DebutDecennie = 4 + 10 * (p - 1);
        ctx.modes.DecennieFixee = true;
        // Decade 13 wraps back to palace 1 and decade 14 to palace 2, as the case table shows.
        ctx.NumDecennie = c.numDecennie;
        theme::CreationVarPalais(page, ctx, ctx.theme.zones);
        const auto rectangles = operations<page::OpRectangle>();
        ASSERT_EQ(rectangles.size(), 12u);
        for (int p = 1; p <= 12; ++p)
        {
            // Pink means a solid brush (style 0) in 0xEAEAFF. Exactly one of the twelve frames
            // must match it.
            const bool rose =
                rectangles[p - 1].pinceau.style == 0 && rectangles[p - 1].pinceau.couleur == 0xEAEAFF;
            EXPECT_EQ(rose, p == c.palaisRose) << c.numDecennie << " palais " << p;
        }
    }
}

TEST_F(PageDuTheme, DemiEchelleEtCopieDePalais)
{
    ctx.FacteurEchelle = 0.5;
    page.TextColor = 0x42;
    // Palace 7 drawn into a centre frame at half scale, with the copy flag set.
    theme::DessinePalais(page, ctx, ctx.theme.zones, 7, ctx.palais.CadresCentreTheme(1), true);
    EXPECT_TRUE(operations<page::OpRectangle>().empty()) << "une copie ne trace pas de cadre";
    const auto t = operations<page::OpTexte>();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].texte, "Ngo (Cheval) + Feu");
    // 8 et 6 points à demi-échelle tomberaient sous le corps minimal : ils le gardent.
    EXPECT_DOUBLE_EQ(t[0].police.taille, 5);
    EXPECT_DOUBLE_EQ(t[1].police.taille, 5);
    // The page keeps the clamped size 5 afterwards, while the marker text colour is kept
    // unchanged.
    EXPECT_DOUBLE_EQ(page.FontSize, 5);
    EXPECT_EQ(page.TextColor, 0x42u);
}

TEST_F(PageDuTheme, TraitsDesEtudesDePalais)
{
    // Les traits attendus, palais de départ et d'arrivée, et les marques du trigone.
    struct Cas
    {
        int sel;
        int mode;
        std::vector<std::pair<int, int>> traits;
        std::vector<QString> marques;
    };
    // Modes combine as bits. Opposition with square draws 1–7 twice, once for each study. A trigon
    // starts at the selected palace and goes round every four palaces. Its marks come in palace
    // order, so from 5 they read (3), (1), (2). The bits 8, 16 and 64 draw nothing, and 0x100 does
    // not change the opposition line.
    const Cas cas[] = {
        {1, theme::EtudeOpposition, {{1, 7}}, {}},
        {12, theme::EtudeTrigone, {{12, 4}, {4, 8}, {8, 12}}, {"(1)", "(2)", "(3)"}},
        {5, theme::EtudeTrigone, {{5, 9}, {9, 1}, {1, 5}}, {"(3)", "(1)", "(2)"}},
        {1, theme::EtudeCarre, {{1, 7}, {4, 10}}, {}},
        {1, theme::EtudeOpposition | theme::EtudeCarre, {{1, 7}, {1, 7}, {4, 10}}, {}},
        {1, theme::EtudeQuinconce, {{1, 6}, {1, 8}}, {}},
        {1, 8 | 16 | 64, {}, {}},
        {3, 0x100 | theme::EtudeOpposition, {{3, 9}}, {}},
    };
    // Lines join palace centres: the palace's top-left corner plus 12.5 % on each axis.
    auto centre = [&](int p)
    {
        const TypeCadre& c = ctx.palais.CoordPalais(p);
        return std::pair{dessin::PositionX(page, c.X1 + 12.5), dessin::PositionY(page, c.Y1 + 12.5)};
    };
    for (const Cas& c : cas)
    {
        page.Action(page::ActionPage::NouveauDocument);
        ctx.personne.NumPalaisSelectionne = c.sel;
        ctx.personne.ModeSelectionPalais = c.mode;
        theme::TraceAspectsPalais(page, ctx);
        const auto lignes = operations<page::OpLigne>();
        ASSERT_EQ(lignes.size(), c.traits.size()) << c.sel << " " << c.mode;
        for (size_t i = 0; i < lignes.size(); ++i)
        {
            EXPECT_EQ(std::pair(lignes[i].x1, lignes[i].y1), centre(c.traits[i].first)) << c.mode << " " << i;
            EXPECT_EQ(std::pair(lignes[i].x2, lignes[i].y2), centre(c.traits[i].second))
                << c.mode << " " << i;
            EXPECT_EQ(lignes[i].stylo.couleur, 0xC0C0C0u);
        }
        EXPECT_EQ(textes(), c.marques);
        if (!lignes.empty())
        {
            // Once at least one line is drawn, pen colour, pen style and brush style are left at
            // 0.
            EXPECT_EQ(page.PenColor, 0u);
            EXPECT_EQ(page.PenStyle, 0);
            EXPECT_EQ(page.BrushStyle, 0);
        }
    }
}

// L'hexagramme de deux palais, sur la table HEXAGRAMMES de la base de référence.
class HexagrammeDuTheme : public PageDuTheme
{
protected:
    void SetUp() override
    {
        // A fatal assertion here stops the test before any hexagram is drawn against a missing
        // table.
        ASSERT_TRUE(base.ouvre(QDir(DossierEssai::donneesConstruites()).filePath("Kelan.dlg"),
                               plateforme::BaseDonnees::Mode::LectureSeule)
                        .ok());
        auto r = plateforme::Recordset::ouvre(base, "HEXAGRAMMES");
        ASSERT_TRUE(r.ok());
        HEXAGRAMMES = std::move(r).valeur();
    }
    plateforme::BaseDonnees base;
    plateforme::Recordset HEXAGRAMMES;
};

TEST_F(HexagrammeDuTheme, TrigrammesNumeroEtSensCourt)
{
    struct Cas
    {
        int haut, bas;
        bool sens;
        int numero;
        const char* cleHaut;
        const char* cleBas;
    };
    // The sense flag only changes the key of trigram 11 ("T112" instead of "T11"), and with it the
    // number (1 instead of 43).
    for (const Cas& c : {Cas{9, 12, true, 11, "T9", "T12"}, Cas{12, 12, true, 1, "T12", "T12"},
                         Cas{11, 12, false, 1, "T112", "T12"}, Cas{11, 12, true, 43, "T11", "T12"},
                         Cas{1, 7, true, 63, "T1", "T7"}})
    {
        page.Action(page::ActionPage::NouveauDocument);
        page.FontSize = 14;
        EXPECT_EQ(theme::DessineHexagramme(page, ctx, ctx.theme.zones, HEXAGRAMMES, 62.5, 37.5, c.haut, c.bas,
                                           c.sens, 1),
                  c.numero)
            << c.haut << "/" << c.bas;
        EXPECT_EQ(theme::CleTrigramme(c.haut, c.sens), c.cleHaut);
        EXPECT_EQ(theme::CleTrigramme(c.bas, c.sens), c.cleBas);
        const auto images = operations<page::OpImage>();
        ASSERT_EQ(images.size(), 2u);
        EXPECT_LT(images[0].y1, images[1].y1) << "le trigramme du haut est au-dessus";
        EXPECT_NEAR(images[0].x2, dessin::PositionX(page, 62.0), 1);
        const auto t = textes();
        ASSERT_EQ(t.size(), 2u);
        // The first legend is the `comment` column of the hexagram's row, passed through
        // `texte::Typographie`.
        ASSERT_TRUE(HEXAGRAMMES.FindFirst("num", c.numero));
        EXPECT_EQ(t[0], texte::Typographie(HEXAGRAMMES["comment"].toString()));
        // The second legend is the number after "N°", a non-breaking space and a colon.
        EXPECT_EQ(t[1], "N°\u00A0: " + QString::number(c.numero));
        EXPECT_DOUBLE_EQ(page.FontSize, 8);
    }
}

TEST_F(HexagrammeDuTheme, DemiEchelle)
{
    theme::DessineHexagramme(page, ctx, ctx.theme.zones, HEXAGRAMMES, 50, 20, 3, 4, true, 0.5);
    const auto images = operations<page::OpImage>();
    ASSERT_EQ(images.size(), 2u);
    // At scale 0.5 each trigram image measures 170 by 80 page units.
    EXPECT_NEAR(images[0].x2 - images[0].x1, 170, 0.01);
    EXPECT_NEAR(images[0].y2 - images[0].y1, 80, 0.01);
    const auto t = operations<page::OpTexte>();
    ASSERT_EQ(t.size(), 2u);
    // À demi-échelle les légendes gardent le corps minimal d'une page A4.
    EXPECT_DOUBLE_EQ(t[0].police.taille, 5);
    EXPECT_NEAR(t[0].y, dessin::PositionY(page, 20.05), 0.01)
        << "le décalage du sens court ne suit pas l'échelle";
    // As at full scale, the page font size ends at 8.
    EXPECT_DOUBLE_EQ(page.FontSize, 8);
}

} // namespace
