/*
 * Checks the standard name tables: the hexagram grid, a few terms of the equinox series, and the
 * name and code lookups, each by index.
 */
#include "shared/TablesNoms.h"

#include <gtest/gtest.h>
#include <set>

TEST(TablesNoms, HexagrammesDuRoiWen)
{
    const TablesNoms t = TablesNoms::standard();
    EXPECT_EQ(t.TableHexagrammes[0][0], 1);
    EXPECT_EQ(t.TableHexagrammes[4][4], 2);
    EXPECT_EQ(t.TableHexagrammes[0][4], 11);
    EXPECT_EQ(t.TableHexagrammes[4][0], 12);
    std::set<int> vus;
    // The grid values are gathered into a set; 64 distinct values whose smallest is 1 and largest
    // is 64 means every number from 1 to 64 appears exactly once.
    for (const auto& ligne : t.TableHexagrammes)
        for (int n : ligne)
            vus.insert(n);
    EXPECT_EQ(vus.size(), 64u);
    EXPECT_EQ(*vus.begin(), 1);
    EXPECT_EQ(*vus.rbegin(), 64);
}

TEST(TablesNoms, TermesDesEquinoxes)
{
    const TablesNoms t = TablesNoms::standard();
    // Only the first three and the last three indices of the equinox terms are probed, so the ends
    // of the table are pinned.
    EXPECT_DOUBLE_EQ(t.TermesEquinoxe(1), 485.0);
    EXPECT_DOUBLE_EQ(t.TermesEquinoxe(2), 324.96);
    EXPECT_DOUBLE_EQ(t.TermesEquinoxe(3), 1934.136);
    EXPECT_DOUBLE_EQ(t.TermesEquinoxe(70), 8.0);
    EXPECT_DOUBLE_EQ(t.TermesEquinoxe(71), 15.45);
    EXPECT_DOUBLE_EQ(t.TermesEquinoxe(72), 16859.074);
}

TEST(TablesNoms, NomsDuDemarrage)
{
    const TablesNoms t = TablesNoms::standard();
    // The stem names repeat every ten, so indices 11 to 30 must give the same names as 1 to 10;
    // for example 18 and 28 both read "Tan" like 8.
    for (int n = 1; n <= 10; ++n)
    {
        EXPECT_EQ(t.NomsTroncs(n), t.NomsTroncs(n + 10));
        EXPECT_EQ(t.NomsTroncs(n), t.NomsTroncs(n + 20));
    }
    EXPECT_EQ(t.NomsTroncs(8), "Tan");
    EXPECT_EQ(t.NomsHeures(1), "TI");
    EXPECT_EQ(t.NomsBranches(1), "Tî");
    EXPECT_EQ(t.NomsAnimaux(8), "CHÈVRE");
    EXPECT_EQ(t.NomsPalais(3), "Individualité");
    EXPECT_EQ(t.NomsElementsCycle(10), "Métal");
    // The same lookup gives insufficiency for index 1 and excess for index 10.
    EXPECT_EQ(t.ExcesInsuffisance(1), "en Insuffisance");
    EXPECT_EQ(t.ExcesInsuffisance(10), "en Excès");
    EXPECT_EQ(t.CodesSymboles(1), 78);
    EXPECT_EQ(t.CodesSymboles(6), 30);
}
