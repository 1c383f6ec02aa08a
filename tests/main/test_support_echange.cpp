#include "main/SupportEchange.h"

#include <gtest/gtest.h>

TEST(SupportEchange, LeClicFaitLeTourDesTroisSupportsEtIgnoreLesAutres)
{
    const int cas[][2] = {{1, 2}, {2, 3}, {3, 1}, {0, 0}, {4, 4}, {-1, -1}};
    for (const auto& c : cas)
        EXPECT_EQ(principal::SupportSuivant(c[0]), c[1]) << c[0];
    EXPECT_EQ(principal::DecritSupport(1).bulleImport,
              "Importer une liste de personnes depuis le support amovible (un dossier que vous "
              "choisissez)");
    EXPECT_EQ(principal::DecritSupport(3).bulleExport, "Exporter la liste des personnes vers Internet");
}
