/*
 * Tests how palace backgrounds are tinted on a chart page. The fixture prepares a landscape page
 * with its left margin reset and fresh palace variables. Each check draws the twelve palace boxes
 * on a new page and collects the filled ones. The selected palace must come out pale grey, and the
 * palaces linked by each pressed study bit pale pink. A fixed decade keeps its pink where no study
 * covers it. The last test draws a single palace to check that its background comes before its
 * texts.
 */
#include "chart/DessinPalais.h"
#include "chart/palais/VarPalais.h"
#include "drawing/PagePourcent.h"
#include "shared/Contexte.h"
#include "shared/Options.h"
#include "shared/PersonneCourante.h"
#include "shared/ResultatsTheme.h"

#include <gtest/gtest.h>
#include <map>

namespace
{

constexpr page::Couleur kGrisPale = 0xEBEBEB;
constexpr page::Couleur kRosePale = 0xEAEAFF;

// Les fonds des douze palais d'une page de thème : palais -> couleur, les palais sans fond absents.
class TeintesDuTheme : public ::testing::Test
{
protected:
    TeintesDuTheme()
    {
        PreparePage(page);
        theme::InitVarPalais(ctx.palais, false);
    }

    static void PreparePage(page::ControlePage& p)
    {
        p.setOrientation(page::ControlePage::kPaysage);
        dessin::RemetMargeGauche(p);
    }

    // Une page neuve à chaque appel.
    std::map<int, page::Couleur> fonds()
    {
        // A new page per call keeps the operations of earlier cases from piling up on the counted
        // sheet.
        page::ControlePage neuve;
        PreparePage(neuve);
        theme::CreationVarPalais(neuve, ctx, ctx.theme.zones);
        std::map<int, page::Couleur> pleins;
        // Rectangles are numbered in drawing order, so the count doubles as the palace number from
        // 1 to 12.
        int p = 0;
        for (const page::Operation& op : neuve.feuilleCourante().operations)
            if (const auto* r = std::get_if<page::OpRectangle>(&op))
            {
                ++p;
                // Only brush style 0 counts as a fill; unfilled palaces stay out of the map, which
                // is why an empty map means no tint at all.
                if (r->pinceau.style == 0)
                    pleins[p] = r->pinceau.couleur;
            }
        EXPECT_EQ(p, 12);
        return pleins;
    }

    page::ControlePage page;
    Contexte ctx;
};

// The chosen palace is written after the partners, so it ends grey even if listed among them;
// choisi 0 adds nothing, e.g. Attendus(0, {}) is empty.
std::map<int, page::Couleur> Attendus(int choisi, std::initializer_list<int> partenaires)
{
    std::map<int, page::Couleur> m;
    for (int q : partenaires)
        m[q] = kRosePale;
    if (choisi)
        m[choisi] = kGrisPale;
    return m;
}

TEST_F(TeintesDuTheme, PalaisChoisiEnGrisEtSesPartenairesEnRose)
{
    struct Cas
    {
        int choisi;
        int mode;
        std::map<int, page::Couleur> attendus;
    };
    const Cas cas[] = {
        {1, 1, Attendus(1, {7})},            // opposition
        {1, 2, Attendus(1, {5, 9})},         // trigone
        {1, 4, Attendus(1, {7, 4, 10})},     // carré
        {12, 8, Attendus(12, {11, 1})},      // voisins, par-dessus la fin de la couronne
        {1, 16, Attendus(1, {3, 11})},       // sextile
        {1, 32, Attendus(1, {6, 8})},        // quinconce
        {2, 64, Attendus(2, {1})},           // équilatéraux, paire 1-2
        {5, 64, Attendus(5, {10})},          // équilatéraux, paire 5-10
        {1, 1 | 8, Attendus(1, {7, 2, 12})}, // chaque étude pressée ajoute ses palais
        {3, 127, Attendus(3, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12})}, // les sept : toute la couronne
        {1, 0x100 | 1, Attendus(1, {7})}, // au-delà des sept études, rien de plus
        {1, 0, Attendus(0, {})},          // aucune étude pressée
        {0, 1, Attendus(0, {})},          // aucun palais choisi
        {1, 0x80, Attendus(0, {})},       // aucun bit d'étude connu
    };
    for (const Cas& c : cas)
    {
        ctx.personne.NumPalaisSelectionne = c.choisi;
        ctx.personne.ModeSelectionPalais = c.mode;
        EXPECT_EQ(fonds(), c.attendus) << "palais " << c.choisi << ", études " << c.mode;
    }
}

TEST_F(TeintesDuTheme, LEtudeLEmporteSurLaDecennieQuiGardeSonRoseAilleurs)
{
    // Décennie 1 au palais 1 : sans étude, son seul fond rose.
    ctx.modes.DecennieFixee = true;
    ctx.NumDecennie = 1;
    ctx.theme.NumCuc = 2;
    for (int p = 1; p <= 12; ++p)
        ctx.palais.TabPalais(p).DebutDecennie = p == 1 ? 2 : 100 + p;
    EXPECT_EQ(fonds(), Attendus(0, {1}));

    ctx.personne.NumPalaisSelectionne = 1;
    ctx.personne.ModeSelectionPalais = 1;
    EXPECT_EQ(fonds(), Attendus(1, {7})) << "le palais choisi passe au gris";

    ctx.personne.NumPalaisSelectionne = 4;
    // Opposition from palace 4 tints 10, while palace 1 lies outside the study and keeps its
    // decade pink.
    EXPECT_EQ(fonds(), Attendus(4, {10, 1})) << "la décennie hors de l'étude reste rose";
}

TEST_F(TeintesDuTheme, LeFondPasseSousLesTextesDuPalais)
{
    ctx.personne.NumPalaisSelectionne = 6;
    ctx.personne.ModeSelectionPalais = 2;
    // Drawn straight onto the fixture page, so its operation list holds this palace alone.
    theme::DessinePalais(page, ctx, ctx.theme.zones, 6, ctx.palais.CoordPalais(6));
    const auto& ops = page.feuilleCourante().operations;
    ASSERT_FALSE(ops.empty());
    ASSERT_TRUE(std::holds_alternative<page::OpRectangle>(ops.front())) << "le fond vient avant tout texte";
    EXPECT_EQ(std::get<page::OpRectangle>(ops.front()).pinceau.couleur, kGrisPale);
    int textes = 0;
    for (const page::Operation& op : ops)
        textes += std::holds_alternative<page::OpTexte>(op);
    EXPECT_EQ(textes, 4);
    EXPECT_EQ(page.BrushStyle, 1) << "le pinceau revient transparent pour les astres";
}

} // namespace
