// Code des astres d'un palais et test d'exclusion des règles.
#include "ContexteEssai.h"
#include "composition/CodesPalais.h"
#include "shared/TablesAstres.h"
#include "shared/VueTheme.h"

#include <gtest/gtest.h>

namespace
{

using composition::CodifieAstresPalais;
using composition::EstExclue;

TEST(CodesPalais, AstresDansLOrdreDesColonnesPuisLesBarres)
{
    Contexte ctx = ContexteEssai();
    PosePrimaire(ctx, 4, 1, 5, 3);
    PosePrimaire(ctx, 4, 2, 12, 0);
    PoseGauche(ctx, 4, 1, 20, 2);
    PoseDroite(ctx, 4, 1, 80, 0);
    PoseGauche(ctx, 4, 2, 33, 4);
    ctx.astres.PalaisBarreCoupe = 4;
    EXPECT_EQ(CodifieAstresPalais(ctx.vueTheme(), 4), "B3;A5,B0;A12,B2;A20,B0;A80,B4;A33,B0;A99,");
}

TEST(CodesPalais, PalaisSansAstreMajeurEtBarres)
{
    Contexte ctx = ContexteEssai();
    EXPECT_EQ(CodifieAstresPalais(ctx.vueTheme(), 0), "");
    EXPECT_EQ(CodifieAstresPalais(ctx.vueTheme(), 13), "");
    EXPECT_EQ(CodifieAstresPalais(ctx.vueTheme(), 3), "SAM,");

    PoseGauche(ctx, 3, 1, 40, 1);
    EXPECT_EQ(CodifieAstresPalais(ctx.vueTheme(), 3), "SAM,B1;A40,");
    PosePrimaire(ctx, 6, 2, 8, 5); // le seul astre majeur au rang 2 : pas de SAM
    EXPECT_EQ(CodifieAstresPalais(ctx.vueTheme(), 6), "B5;A8,");

    // La barre qui part de 12 couvre 12 et 1 ; deux barres sur un palais : la Coupe d'abord.
    ctx.astres.PalaisBarreCoupe = 12;
    ctx.astres.PalaisBarreNeant = 12;
    EXPECT_EQ(CodifieAstresPalais(ctx.vueTheme(), 12), "SAM,B0;A99,B0;A105,");
    EXPECT_EQ(CodifieAstresPalais(ctx.vueTheme(), 1), "SAM,B0;A99,B0;A105,");
    EXPECT_EQ(CodifieAstresPalais(ctx.vueTheme(), 2), "SAM,");
}

TEST(CodesPalais, ExclusionParNumerosEntiers)
{
    const struct
    {
        const char* exclusion;
        const char* retenus;
        bool exclue;
    } cas[] = {
        {"2", "12,", false}, // 2 n'est pas 12
        {"12", "12,", true},
        {"3", "12,", false},
        {" 12", "12,", true}, // les blancs autour d'un numéro ne
                              // comptent pas
        {"7,", "12,", false}, // un élément vide n'exclut rien
        {",,", "12,", false},
        {"", "12,", false},
        {"4,12", "1,12,", true},
        {"12", "", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(EstExclue(QString::fromUtf8(c.exclusion), QString::fromUtf8(c.retenus)), c.exclue)
            << "«" << c.exclusion << "» contre «" << c.retenus << "»";
    EXPECT_FALSE(EstExclue(QString(), QStringLiteral("12,")));

    QString retenus;
    composition::RetientAspect(retenus, 12);
    composition::RetientAspect(retenus, 7);
    EXPECT_EQ(retenus, "12,7,");
}

} // namespace
