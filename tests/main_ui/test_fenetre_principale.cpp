#include "main/ui/FenetrePrincipale.h"
#include "main_ui/ParametresEssai.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(FenetrePrincipale, DemarreActiveEtSArrete)
{
    DossierEssai courant;
    QTemporaryDir reglages;
    plateforme::DialoguesScriptes dialogues;
    {
        FenetrePrincipale f(parametresEssai(courant, reglages), &dialogues);
        ASSERT_TRUE(f.demarre());
        EXPECT_EQ(f.windowTitle(), "Kelan - Divevirezi Chinoise Traditionnelle - Version 3.0.31");
        EXPECT_EQ(f.contexte().RepertoireAppli, courant.chemin());
        EXPECT_EQ(f.contexte().options.MeridienRefHeures, -7);
        EXPECT_EQ(f.contexte().options.MeridienRefMinutes, -45);
        EXPECT_EQ(f.contexte().reglages.NomListe, "Liste Personnelle");
        ASSERT_TRUE(f.premiereActivation());
        EXPECT_TRUE(f.donnees().personnes.ouverte());
        // Les textes des rapports sont lus une fois, à la première activation.
        EXPECT_EQ(f.referenceComposition().groupes.size(), 35);
        EXPECT_EQ(f.referenceComposition().secteurs.size(), 13);
        EXPECT_TRUE(QFile::exists(courant.fichier("NEBOR.BAK")));

        // Un second programme sur le même dossier s'arrête en le disant.
        plateforme::DialoguesScriptes autres;
        FenetrePrincipale second(parametresEssai(courant, reglages), &autres);
        EXPECT_FALSE(second.demarre());
        ASSERT_EQ(autres.messages.size(), 1);
        EXPECT_TRUE(autres.messages[0].texte.startsWith("Kelan est déjà ouvert"));

        f.close();
        EXPECT_TRUE(f.contexte().modes.FinProgramme);
        EXPECT_FALSE(f.donnees().personnes.ouverte());
    }
    EXPECT_TRUE(dialogues.messages.isEmpty());
    // Le dossier est rendu à la fermeture.
    FenetrePrincipale troisieme(parametresEssai(courant, reglages), &dialogues);
    EXPECT_TRUE(troisieme.demarre());
}

} // namespace
