// Faits fixes des palais et rectangles du thème.
#include "calendar/TableArbres.h"
#include "chart/palais/VarPalais.h"

#include <gtest/gtest.h>

using namespace theme;

namespace
{

// Les deux rectangles partagent-ils un bord (sans se chevaucher) ?
bool SeTouchent(const TypeCadre& a, const TypeCadre& b)
{
    const bool memeColonne = a.X1 < b.X2 && b.X1 < a.X2;
    const bool memeRangee = a.Y1 < b.Y2 && b.Y1 < a.Y2;
    return (memeColonne && (a.Y2 == b.Y1 || b.Y2 == a.Y1)) || (memeRangee && (a.X2 == b.X1 || b.X2 == a.X1));
}

} // namespace

TEST(Palais, FaitsFixesDesBranches)
{
    PalaisTheme p;
    InitVarPalais(p, false);
    const TypePalais& rat = p.TabPalais(1);
    EXPECT_EQ(rat.Animal, "Rat");
    EXPECT_EQ(rat.ElementBranche, "Eau");
    EXPECT_EQ(rat.NuanceElement, "Eau chaude");
    EXPECT_EQ(rat.Parite, "+");
    EXPECT_EQ(rat.NumMois, 11);
    EXPECT_EQ(rat.Trigramme, "Kǎn");
    EXPECT_EQ(p.TabPalais(8).Animal.toUpper(), "CHÈVRE");
    EXPECT_EQ(p.TabPalais(12).SaisonOrgane, "Hiver - Trois foyers");
    for (int i = 1; i <= 12; ++i)
    {
        EXPECT_EQ(p.TabPalais(i).Parite, i % 2 == 1 ? "+" : "-") << i;
        EXPECT_EQ(p.TabPalais(i).NumMois, (i + 9) % 12 + 1) << i;
        EXPECT_EQ(calendrier::PalaisDeLAnimal(p.TabPalais, p.TabPalais(i).Animal.toUpper()), i) << i;
    }
}

TEST(Palais, PlagesHorairesSelonLOption)
{
    const struct
    {
        bool darinko;
        int palais;
        const char* heures;
    } cas[] = {{false, 1, "23 h à 1 h"}, {false, 2, "1 h à 3 h"}, {false, 12, "21 h à 23 h"},
               {true, 1, "0 h à 2 h"},   {true, 2, "2 h à 4 h"},  {true, 12, "22 h à 24 h"}};
    for (const auto& c : cas)
    {
        PalaisTheme p;
        InitVarPalais(p, c.darinko);
        EXPECT_EQ(p.TabPalais(c.palais).Heures, c.heures) << c.palais;
    }
    // Le thème les récrit quand l'option change.
    PalaisTheme p;
    InitVarPalais(p, false);
    EcritHeuresPalais(p.TabPalais, true);
    EXPECT_EQ(p.TabPalais(1).Heures, "0 h à 2 h");
}

TEST(Palais, CouronnesDesPalaisEtDesPortails)
{
    PalaisTheme p;
    InitVarPalais(p, false);
    // Les palais se suivent de proche en proche, le Rat en bas dans la troisième colonne.
    EXPECT_EQ(p.CoordPalais(1).X1, 50);
    EXPECT_EQ(p.CoordPalais(1).Y2, 100);
    for (int k = 1; k <= 12; ++k)
    {
        EXPECT_TRUE(SeTouchent(p.CoordPalais(k), p.CoordPalais(k % 12 + 1))) << k;
        EXPECT_TRUE(SeTouchent(p.CoordPortails(k), p.CoordPortails(k % 12 + 1))) << k;
    }
    // Hors des coins, chaque case de portail partage un bord avec son palais ; la case 1 est
    // juste au-dessus du bord bas du carré central, sous la colonne du Rat.
    for (int k : {1, 2, 4, 5, 7, 8, 10, 11})
        EXPECT_TRUE(SeTouchent(p.CoordPortails(k), p.CoordPalais(k))) << k;
    EXPECT_EQ(p.CoordPortails(1).Y2, 75);
    EXPECT_EQ(p.CoordPortails(1).X1, 50);
}

TEST(Palais, CadresDesPagesDePeriodes)
{
    PalaisTheme p;
    CreationVarCalendrier(p);
    EXPECT_EQ(p.CadresCentreTheme(1).X1, 1.5);
    EXPECT_EQ(p.CadresCentreTheme(6).Y2, 90);
    EXPECT_EQ(p.CadresCentreTheme(10).X2, 75);
    const int attendus[4][4] = {{1, 2, 3, 0}, {6, 4, 5, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}; // [ligne][colonne]
    for (int colonne = 1; colonne <= 4; ++colonne)
        for (int ligne = 1; ligne <= 4; ++ligne)
            EXPECT_EQ(p.OrdreCadresTheme(colonne)(ligne), attendus[ligne - 1][colonne - 1])
                << colonne << "," << ligne;
}
