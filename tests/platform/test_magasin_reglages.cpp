#include "platform/settings/MagasinReglages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using plateforme::MagasinReglages;

TEST(MagasinReglages, AllerRetourOrdreEtCasse)
{
    QTemporaryDir dossier;
    MagasinReglages m(dossier.path());
    EXPECT_TRUE(m.litSection("SORVANEL", "CONFIG").isEmpty());
    m.ecris("SORVANEL", "Config", "B", "deux\nlignes \\ et =");
    m.ecris("SORVANEL", "Config", "A", "un");
    m.ecris("SORVANEL", "Config", "B", "remplacé");
    m.ecris("SORVANEL", "Autre", "A", "ailleurs");

    // La section se lit sans égard à la casse ; les clés gardent l'ordre de leur première écriture.
    const auto paires = MagasinReglages(dossier.path()).litSection("SORVANEL", "CONFIG");
    ASSERT_EQ(paires.size(), 2);
    EXPECT_EQ(paires[0].first, "B");
    EXPECT_EQ(paires[0].second, "remplacé");
    EXPECT_EQ(paires[1].first, "A");
    m.ecris("SORVANEL", "Config", "B", "deux\nlignes \\ et =");
    EXPECT_EQ(m.lis("SORVANEL", "config", "B"), "deux\nlignes \\ et =");
    // Les clés se comparent exactement.
    EXPECT_EQ(m.lis("SORVANEL", "Config", "b", "défaut"), "défaut");
}

// Une valeur qui ne change rien ne réécrit pas le fichier : une ligne que la lecture ignore y reste.
TEST(MagasinReglages, UneValeurInchangeeNeReecritPasLeFichier)
{
    QTemporaryDir dossier;
    plateforme::MagasinReglages m(dossier.path());
    m.ecris("SORVANEL", "Config", "A", "un");
    QFile f(dossier.filePath("SORVANEL.ini"));
    ASSERT_TRUE(f.open(QIODevice::Append | QIODevice::Text));
    f.write("; note\n");
    f.close();
    m.ecris("SORVANEL", "Config", "A", "un");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_TRUE(f.readAll().contains("; note"));
    f.close();
    m.ecris("SORVANEL", "Config", "A", "deux");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_FALSE(f.readAll().contains("; note"));
    EXPECT_EQ(m.lis("SORVANEL", "Config", "A"), "deux");
}
