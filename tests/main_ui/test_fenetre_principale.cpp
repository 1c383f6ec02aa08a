#include "chart/astres/ChargementAstres.h"
#include "main/ui/FenetrePrincipale.h"
#include "main_ui/ParametresEssai.h"
#include "shared/Reglages.h"

#include <QApplication>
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
        principal::FenetrePrincipale f(parametresEssai(courant, reglages), &dialogues);
        ASSERT_TRUE(f.demarre());
        EXPECT_EQ(f.windowTitle(), "Kelan - Astrologie chinoise traditionnelle - Version 3.0.31");
        EXPECT_EQ(f.contexte().RepertoireAppli, courant.chemin());
        EXPECT_EQ(f.contexte().options.MeridienRefHeures, -7);
        EXPECT_EQ(f.contexte().options.MeridienRefMinutes, -45);
        EXPECT_EQ(f.contexte().reglages.NomListe, "Liste Personnelle");
        ASSERT_TRUE(f.premiereActivation());
        EXPECT_TRUE(f.donnees().personnes.ouverte());
        // Les textes des rapports sont lus une fois, à leur premier usage.
        EXPECT_EQ(f.referenceComposition().groupes.size(), 35);
        EXPECT_EQ(f.referenceComposition().secteurs.size(), 13);
        EXPECT_TRUE(QFile::exists(courant.fichier("NEBOR.BAK")));

        // Un second programme sur le même dossier s'arrête en le disant.
        plateforme::DialoguesScriptes autres;
        principal::FenetrePrincipale second(parametresEssai(courant, reglages), &autres);
        EXPECT_FALSE(second.demarre());
        ASSERT_EQ(autres.messages.size(), 1);
        EXPECT_TRUE(autres.messages[0].texte.startsWith("Kelan est déjà ouvert"));

        f.close();
        EXPECT_TRUE(f.contexte().modes.FinProgramme);
        EXPECT_FALSE(f.donnees().personnes.ouverte());
    }
    EXPECT_TRUE(dialogues.messages.isEmpty());
    // Le dossier est rendu à la fermeture.
    principal::FenetrePrincipale troisieme(parametresEssai(courant, reglages), &dialogues);
    EXPECT_TRUE(troisieme.demarre());
}

// Une fenêtre démarrée et activée sur un dossier neuf.
class FenetreActivee : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(f.demarre());
        ASSERT_TRUE(f.premiereActivation());
    }

    DossierEssai courant;
    QTemporaryDir reglages;
    plateforme::DialoguesScriptes dialogues;
    principal::FenetrePrincipale f{parametresEssai(courant, reglages), &dialogues};
};

// Les astres et les textes des rapports attendent leur premier usage : la liste et la fiche
// montrées au démarrage n'en ont pas besoin. La hiérarchie des astres suit alors la case
// « Influence » telle qu'elle est à ce moment.
TEST_F(FenetreActivee, ReferencesLuesAuPremierUsage)
{
    const TablesAstres& astres = f.contexte().astres;
    EXPECT_FALSE(astres.lue());
    EXPECT_FALSE(f.compositionLue());

    const bool influence = !f.contexte().cases.Affichage[CasesAffichage::Influence];
    f.cocheAffichage(CasesAffichage::Influence, influence);
    EXPECT_FALSE(astres.lue());

    // Les mêmes tables lues directement, pour l'état de la case et pour l'autre.
    plateforme::BaseDonnees base;
    ASSERT_TRUE(base.ouvre(courant.fichier("Kelan.dlg"), plateforme::BaseDonnees::Mode::LectureSeule).ok());
    TablesAstres attendu, autre;
    ASSERT_TRUE(theme::ChargeReferenceAstres(base, attendu.reference()).ok());
    autre.reference() = attendu.reference();
    theme::ConstruitTablesAstres(attendu, influence);
    theme::ConstruitTablesAstres(autre, !influence);
    int differentes = 0;
    for (int n = 1; n <= TablesAstres::kNombre; ++n)
    {
        EXPECT_EQ(astres.NomsFrancaisAstres(n), attendu.NomsFrancaisAstres(n)) << n;
        EXPECT_EQ(astres.HierarchieAstres(n).texte(), attendu.HierarchieAstres(n).texte()) << n;
        differentes += attendu.HierarchieAstres(n).texte() != autre.HierarchieAstres(n).texte();
    }
    EXPECT_GT(differentes, 0) << "la case ne change aucune hiérarchie : l'essai ne prouve rien";
    EXPECT_TRUE(astres.lue());
    EXPECT_EQ(f.referenceComposition().secteurs.size(), 13);
    EXPECT_TRUE(f.compositionLue());
    EXPECT_TRUE(dialogues.messages.isEmpty());
}

// Une table devenue illisible avant son premier usage laisse des tables vides, et le programme
// le dit une fois l'action en cours finie, pas au milieu d'un dessin.
TEST_F(FenetreActivee, ReferenceIllisibleAuPremierUsage)
{
    executeDans(courant.fichier("Kelan.dlg"), {"DROP TABLE ASTRES", "DROP TABLE ASPECTS"});

    EXPECT_TRUE(f.contexte().astres.NomsFrancaisAstres(1).isEmpty());
    EXPECT_TRUE(f.referenceComposition().aspects.isEmpty());
    EXPECT_TRUE(dialogues.messages.isEmpty());
    QApplication::processEvents();
    ASSERT_EQ(dialogues.messages.size(), 2);
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith("Les astres ne peuvent pas être lus."));
    EXPECT_TRUE(dialogues.messages[1].texte.startsWith("Les textes des rapports ne peuvent pas être lus."));
}

} // namespace
