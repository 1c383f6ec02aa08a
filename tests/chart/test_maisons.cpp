/*
 * Tests the palace computations of a chart. Destiny and maturity palaces are derived from month
 * and hour, and each palace gets its trigram. Houses are named from the Destiny palace, and a
 * Destiny is chosen when no palace is selected. The bureau number and element come from stem and
 * Destiny, together with the starting age of each decade. The last test covers the palace grid
 * layout of each display mode. Most calls are free functions that fill a `ResultatsTheme`, a
 * `TabPalaisType` or a `Contexte`, so each case checks returned values or fields set afterwards.
 */
#include "chart/BureauElement.h"
#include "chart/GrillePalais.h"
#include "chart/Maisons.h"
#include "chart/palais/VarPalais.h"
#include "drawing/PagePourcent.h"
#include "shared/Contexte.h"
#include "shared/PersonneCourante.h"

#include <gtest/gtest.h>
#include <set>

namespace
{

TEST(Maisons, PalaisDuDestinEtDuCorps)
{
    struct Cas
    {
        int mois, heure, destin, maturite;
    };
    // Fields are month, hour, Destiny, maturity. For example, month 1 and hour 5 give Destiny 11
    // and maturity 7, and month 12 with hour 12 gives 3 and 1.
    for (const Cas& c : {Cas{1, 1, 3, 3}, Cas{5, 1, 7, 7}, Cas{1, 5, 11, 7}, Cas{12, 12, 3, 1},
                         Cas{2, 1, 4, 4}, Cas{1, 2, 2, 4}, Cas{12, 1, 2, 2}})
    {
        EXPECT_EQ(theme::PalaisDestin(c.mois, c.heure), c.destin) << c.mois << " " << c.heure;
        EXPECT_EQ(theme::PalaisMaturite(c.mois, c.heure), c.maturite) << c.mois << " " << c.heure;
    }
}

TEST(Maisons, TrigrammeDUnPalais)
{
    // Expected trigram per palace, indexed by palace minus one, for the direct and the inverse
    // sense.
    const int direct[12] = {3, 3, 6, 2, 2, 4, 7, 7, 5, 8, 8, 1};
    const int inverse[12] = {3, 6, 6, 2, 4, 4, 7, 5, 5, 8, 1, 1};
    for (int p = 1; p <= 12; ++p)
    {
        EXPECT_EQ(theme::CalculeTrigramme(p, true), direct[p - 1]) << p;
        EXPECT_EQ(theme::CalculeTrigramme(p, false), inverse[p - 1]) << p;
    }
    // Palaces outside 1..12 give trigram 0 in either sense.
    EXPECT_EQ(theme::CalculeTrigramme(0, true), 0);
    EXPECT_EQ(theme::CalculeTrigramme(13, false), 0);
}

// Les noms des maisons depuis le Destin, et le choix du Destin pour la fenêtre des palais.
TEST(Maisons, NomsDesMaisonsEtSelection)
{
    Contexte ctx;
    theme::InitVarPalais(ctx.palais, false);
    page::ControlePage page;
    page.setOrientation(page::ControlePage::kPaysage);
    dessin::RemetMargeGauche(page);
    // With Destiny in palace 12, names run from there: palace 12 is the first house, palace 1 the
    // next and palace 11 the last.
    ctx.theme.NumPalaisDestin = 12;
    // A non-zero mode with no palace selected: the Destiny becomes the selection and the mode is
    // reset to 0.
    ctx.personne.ModeSelectionPalais = 5;
    theme::NommeMaisons(ctx.palais, ctx.noms, ctx.theme.NumPalaisDestin);
    theme::ChoisitDestinSansChoix(ctx.personne, ctx.theme.NumPalaisDestin);
    theme::InscritNomsPalais(page, ctx);
    EXPECT_EQ(ctx.palais.TabPalais(12).NomSecteur, "Personnalité");
    EXPECT_EQ(ctx.palais.TabPalais(1).NomSecteur, "Parents");
    EXPECT_EQ(ctx.palais.TabPalais(11).NomSecteur, "Collatéraux");
    EXPECT_EQ(ctx.personne.NumPalaisSelectionne, 12);
    EXPECT_EQ(ctx.personne.ModeSelectionPalais, 0);
    // Writing the names leaves the page text colour at 0 and bold off.
    EXPECT_EQ(page.TextColor, 0u);
    EXPECT_FALSE(page.FontBold);

    const auto& ops = page.feuilleCourante().operations;
    // One text per palace. The Destiny's name comes first, at palace x plus 12, in 0x000080, and
    // the last name is in colour 0.
    ASSERT_EQ(ops.size(), 12u);
    const auto& premier = std::get<page::OpTexte>(ops.front());
    EXPECT_EQ(premier.texte, "Personnalité");
    EXPECT_EQ(premier.couleur, 0x000080u);
    EXPECT_DOUBLE_EQ(premier.x, dessin::PositionX(page, 75 + 12));
    EXPECT_EQ(std::get<page::OpTexte>(ops.back()).couleur, 0u);

    // Une sélection déjà faite reste.
    ctx.theme.NumPalaisDestin = 3;
    ctx.personne.ModeSelectionPalais = 5;
    theme::NommeMaisons(ctx.palais, ctx.noms, ctx.theme.NumPalaisDestin);
    theme::ChoisitDestinSansChoix(ctx.personne, ctx.theme.NumPalaisDestin);
    theme::InscritNomsPalais(page, ctx);
    EXPECT_EQ(ctx.personne.NumPalaisSelectionne, 12);
    EXPECT_EQ(ctx.personne.ModeSelectionPalais, 5);
}

TEST(BureauElement, BureauParTroncEtDestin)
{
    struct Cas
    {
        const char* tronc;
        int destin;
        int numCuc;
        const char* element;
    };
    // Stems are matched whatever their case: "GIAP" and "Giap" both give bureau 6, Fire.
    for (const Cas& c : {Cas{"GIAP", 3, 6, "Feu"}, Cas{"KY", 1, 2, "Eau"}, Cas{"Giap", 12, 6, "Feu"},
                         Cas{"canh", 9, 2, "Eau"}, Cas{"TAN", 5, 2, "Eau"}, Cas{"NHAM", 7, 2, "Eau"},
                         Cas{"QUY", 8, 6, "Feu"}, Cas{"MAU", 4, 2, "Eau"}, Cas{"DINH", 10, 5, "Terre"},
                         Cas{"AT", 6, 4, "Métal"}, Cas{"BINH", 11, 3, "Bois"}})
    {
        ResultatsTheme t;
        TabPalaisType palais;
        theme::CalculeNumCuc(t, palais, QString::fromUtf8(c.tronc), c.destin, true);
        EXPECT_EQ(t.NumCuc, c.numCuc) << c.tronc << " " << c.destin;
        EXPECT_EQ(t.ElementSecteurNatal, QString::fromUtf8(c.element)) << c.tronc;
    }
}

TEST(BureauElement, TroncInconnuGardeLeBureauPrecedent)
{
    ResultatsTheme t;
    TabPalaisType palais;
    t.NumCuc = 4;
    // A leading space makes the stem unknown. The previous bureau 4 is kept, its element is still
    // written, and the Destiny palace 3 starts its decade at age 4.
    theme::CalculeNumCuc(t, palais, QStringLiteral(" GIAP"), 3, true);
    EXPECT_EQ(t.NumCuc, 4);
    EXPECT_EQ(t.ElementSecteurNatal, "Métal");
    EXPECT_EQ(palais(3).DebutDecennie, 4);
    // Destiny 0 is outside the palaces, so the call changes nothing.
    theme::CalculeNumCuc(t, palais, QStringLiteral("GIAP"), 0, true);
    EXPECT_EQ(t.NumCuc, 4) << "un Destin hors des palais ne change rien";
}

TEST(BureauElement, AgesDesDecenniesDansLeSensDesPeriodes)
{
    struct Cas
    {
        int destin;
        bool sensDirect;
        int palaisDeuxieme;
        int palaisDouzieme;
    };
    // In the direct sense the second decade is in the next palace, wrapping from 12 to 1. In the
    // inverse sense it is in the previous palace, wrapping from 1 to 12. The twelfth decade starts
    // 110 years after the bureau.
    for (const Cas& c : {Cas{3, true, 4, 2}, Cas{3, false, 2, 4}, Cas{12, true, 1, 11}, Cas{1, false, 12, 2}})
    {
        ResultatsTheme t;
        TabPalaisType palais;
        theme::CalculeNumCuc(t, palais, QStringLiteral("GIAP"), c.destin, c.sensDirect);
        EXPECT_EQ(palais(c.destin).DebutDecennie, t.NumCuc);
        EXPECT_EQ(palais(c.palaisDeuxieme).DebutDecennie, t.NumCuc + 10) << c.destin;
        EXPECT_EQ(palais(c.palaisDouzieme).DebutDecennie, t.NumCuc + 110) << c.destin;
        std::set<int> ages;
        for (const TypePalais& p : palais)
            ages.insert(p.DebutDecennie);
        // Twelve distinct ages show that each palace got its own decade.
        EXPECT_EQ(ages.size(), 12u);
    }
}

TEST(GrillePalais, ModesDuTheme)
{
    ResultatsTheme t;
    // Mode 1 is a fixed ring of palaces around four empty centre cells (0). The grid is indexed by
    // column, then row.
    theme::InitGrillePalais(t, 1);
    const int theme1[4][4] = {{6, 7, 8, 9}, {5, 0, 0, 10}, {4, 0, 0, 11}, {3, 2, 1, 12}};
    for (int ligne = 1; ligne <= 4; ++ligne)
        for (int colonne = 1; colonne <= 4; ++colonne)
            EXPECT_EQ(t.GrillePalais(colonne)(ligne), theme1[ligne - 1][colonne - 1])
                << colonne << "," << ligne;

    // Mode 2 writes the passed palace numbers 4 to 9 into the top row and the centre cells. The
    // rest of the ring keeps its mode-1 layout.
    theme::InitGrillePalais(t, 2,
                            {.NumPalaisDecennieFixee = 4,
                             .NumPalaisAnneeDecennie = 5,
                             .PortailAnnee = 6,
                             .PortailMois = 7,
                             .PortailJour = 8,
                             .PortailHeure = 9});
    const int analyse[4][4] = {{4, 6, 7, 9}, {5, 8, 9, 10}, {4, 0, 0, 11}, {3, 2, 1, 12}};
    for (int ligne = 1; ligne <= 4; ++ligne)
        for (int colonne = 1; colonne <= 4; ++colonne)
            EXPECT_EQ(t.GrillePalais(colonne)(ligne), analyse[ligne - 1][colonne - 1])
                << colonne << "," << ligne;

    const auto avant = t.GrillePalais;
    // Mode 3 leaves the grid exactly as it was.
    theme::InitGrillePalais(t, 3);
    EXPECT_EQ(t.GrillePalais, avant);

    // Back in mode 1 the ring is restored. Only non-zero cells are checked, so the centre cells
    // may keep the values written by mode 2.
    theme::InitGrillePalais(t, 1);
    for (int ligne = 1; ligne <= 4; ++ligne)
        for (int colonne = 1; colonne <= 4; ++colonne)
        {
            if (theme1[ligne - 1][colonne - 1] != 0)
            {
                EXPECT_EQ(t.GrillePalais(colonne)(ligne), theme1[ligne - 1][colonne - 1]);
            }
        }
}

} // namespace
