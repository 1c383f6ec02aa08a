// Tableau des assistants d'un astre : groupements en convergence sur un palais.
#include "ContexteEssai.h"
#include "composition/TableauAssistants.h"
#include "shared/Options.h"
#include "shared/TablesAstres.h"
#include "shared/VueTheme.h"

#include <gtest/gtest.h>

namespace
{

using composition::EditeTableauAssistants;

// Each test starts from a fresh test context, and the Pose helpers place stars in its palaces
// before the table is built.
class TableauAssistants : public ::testing::Test
{
protected:
    Contexte ctx = ContexteEssai();
};

TEST_F(TableauAssistants, GroupementsEnConvergenceEtTotal)
{
    // Star 40, placed in the palace opposite palace 1, converges on it.
    PoseDroite(ctx, 7, 4, 40); // 7 est l'opposé de 1
    const auto t = EditeTableauAssistants(ctx.vueTheme(), 1, QStringLiteral("%12%,%40%;%7%"),
                                          QStringLiteral("attitrés"));
    EXPECT_EQ(t.texteEntete(), "Assistants attitrés|Assistant en convergence|Part;");
    // Semicolons split groups and commas split their members. Only a group with a converging
    // member gets a row, whose last column counts converging members out of its members, while the
    // total counts such groups out of all groups, here 1 / 2.
    EXPECT_EQ(t.texteCorps(), "Groupement Astre 12,Astre 40|Astre 40|1 / 2;TOTAL groupements : 1 / 2||;");
    // The format string is compared as it stands, so any change to it shows here.
    EXPECT_STREQ(composition::TableauAssistants::kFormat, "+3500|+^4000|+^1000;");
}

TEST_F(TableauAssistants, CeQuiConvergeEtCeQuiNeConvergePas)
{
    // However many placements star 12 has around palace 1, each mention of it in a group counts
    // once, and a repeated mention counts again, giving 2 / 2.
    PoseGauche(ctx, 1, 1, 12);
    PoseDroite(ctx, 1, 1, 12);      // dans les deux colonnes : une fois
    PoseGauche(ctx, 5, 2, 12);      // et dans un trigone : toujours une fois
    PoseGauche(ctx, 9, 25, 30);     // dernière ligne d'un trigone
    PosePrimaire(ctx, 1, 1, 64, 5); // astre primaire : ne compte pas
    PoseGauche(ctx, 2, 1, 50);      // palais voisin : pas examiné
    ctx.astres.PalaisBarreCoupe = 1;
    const struct
    {
        const char* assistants;
        const char* corps;
    } cas[] = {
        {"%12%", "Groupement Astre 12|Astre 12|1 / 1;TOTAL groupements : 1 / 1||;"},
        {"%12%,%12%", "Groupement Astre 12,Astre 12|Astre 12, Astre 12|2 / 2;TOTAL groupements : 1 / 1||;"},
        {"%30%,%12%", "Groupement Astre 30,Astre 12|Astre 30, Astre 12|2 / 2;TOTAL groupements : 1 / 1||;"},
        {"%64%;%99%;%50%", "TOTAL groupements : 0 / 3||;"},
        {"", "TOTAL groupements : 0 / 0||;"},
        {"%%,%12%;;%0%,%200%", "Groupement %%,Astre 12|Astre 12|1 / 2;TOTAL groupements : 1 / 3||;"},
    };
    // Unplaced stars, the primary star 64 and star 50 of palace 2 never converge. A name without a
    // number is kept as written in the row title.
    for (const auto& c : cas)
        EXPECT_EQ(
            EditeTableauAssistants(ctx.vueTheme(), 1, QString::fromUtf8(c.assistants), QStringLiteral("x"))
                .texteCorps(),
            QString::fromUtf8(c.corps))
            << c.assistants;
}

// Palaces 0 and 13 fall outside 1 to 12 and find nothing, yet the group still counts in the total.
TEST_F(TableauAssistants, PalaisHorsDuTheme)
{
    PoseGauche(ctx, 1, 1, 12);
    for (int palais : {0, 13})
        EXPECT_EQ(EditeTableauAssistants(ctx.vueTheme(), palais, QStringLiteral("%12%"), QStringLiteral("x"))
                      .texteCorps(),
                  "TOTAL groupements : 0 / 1||;");
}

TEST_F(TableauAssistants, NomsDansLaLangueChoisie)
{
    PoseGauche(ctx, 1, 1, 12);
    // With Langue set, star names switch from Astre to Sao.
    ctx.options.Langue = true;
    EXPECT_EQ(
        EditeTableauAssistants(ctx.vueTheme(), 1, QStringLiteral("%12%"), QStringLiteral("x")).texteCorps(),
        "Groupement Sao 12|Sao 12|1 / 1;TOTAL groupements : 1 / 1||;");
}

} // namespace
