// Les descriptions de signe des soixante couples : propres à chaque couple, en paragraphes.
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "support/DossierEssai.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <set>

// Each of the 60 ARBRES rows must carry a nonblank caracsigne with no backslash or braces,
// different from every other row and split into at least three nonblank lines.
TEST(ArbresCaracteres, UnTextePropreAChaqueCouple)
{
    plateforme::BaseDonnees base;
    ASSERT_TRUE(base.ouvre(QDir(DossierEssai::donneesConstruites()).filePath("Kelan.dlg"),
                           plateforme::BaseDonnees::Mode::LectureSeule)
                    .ok());
    auto ouvert = plateforme::Recordset::ouvre(base, "ARBRES");
    ASSERT_TRUE(ouvert.ok());
    plateforme::Recordset arbres = std::move(ouvert).valeur();
    ASSERT_EQ(arbres.RecordCount(), 60);

    std::set<QString> textes;
    std::map<QString, int> coupleDeLaLigne; // une phrase reprise d'un couple à l'autre trahit un modèle
    for (arbres.MoveFirst(); !arbres.estEOF(); arbres.MoveNext())
    {
        const int num = arbres["num"].toInt();
        const QString texte = arbres["caracsigne"].toString();
        EXPECT_FALSE(texte.trimmed().isEmpty()) << num;
        EXPECT_FALSE(texte.contains('\\') || texte.contains('{') || texte.contains('}')) << num;
        EXPECT_TRUE(textes.insert(texte).second) << "texte repris au couple " << num;
        // SkipEmptyParts keeps the blank lines between paragraphs out of the count of three.
        const QStringList lignes = texte.split('\n', Qt::SkipEmptyParts);
        EXPECT_GE(lignes.size(), 3) << num;
        for (const QString& ligne : lignes)
        {
            // emplace keeps the first couple that used a trimmed line. The same line again within
            // that couple passes, but in another couple it fails and both numbers are reported.
            const auto [vu, nouvelle] = coupleDeLaLigne.emplace(ligne.trimmed(), num);
            EXPECT_TRUE(nouvelle || vu->second == num)
                << "couples " << vu->second << " et " << num << " : " << ligne.toStdString();
        }
    }
}
