#include "main/ui/FenetrePrincipale.h"
#include "main_ui/ParametresEssai.h"
#include "platform/settings/MagasinReglages.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace
{

using Paires = QList<plateforme::MagasinReglages::Paire>;

class ReglagesAffichage : public FenetreEssai
{
protected:
    // Ce que le thème lit, case par case, dans l'ordre des cases.
    QList<bool> optionsLues()
    {
        const Options& o = fenetre->contexte().options;
        return {!o.Langue, o.AffBrillance, o.AffFaste, o.AffCouleurElement, o.AffYinYang, o.AffCouple};
    }
    QList<bool> casesMontrees()
    {
        QList<bool> cases;
        for (int i = 0; i < 6; ++i)
            cases << fenetre->caseAffichage(i)->isChecked();
        return cases;
    }
};

TEST_F(ReglagesAffichage, LesCasesMontrentToujoursCeQueLeThemeLit)
{
    struct Cas
    {
        const char* nom;
        Paires paires;
        QList<bool> cases; // Langue Française, Brillance, Influence, Couleur, Qualité, Couples
    };
    const Cas cas[] = {
        // Un fichier d'une autre version, sans les clés d'affichage : tout paraissait coché.
        {"sans clés d'affichage",
         {{"Liste", "Liste Personnelle"}},
         {true, false, false, false, false, false}},
        {"Influence seule", {{"AffFaste", "True"}}, {true, false, true, false, false, false}},
        // Les deux à vrai dans le fichier : la dernière lue l'emporte, comme un clic.
        {"Influence puis Qualité",
         {{"AffFaste", "True"}, {"AffYinYang", "True"}, {"Langue", "True"}, {"AffCouple", "True"}},
         {false, false, false, false, true, true}},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.nom);
        plateforme::MagasinReglages(reglages.path()).ecris("SORVANEL", "Config", c.paires);
        ouvre();
        EXPECT_EQ(casesMontrees(), c.cases);
        EXPECT_EQ(optionsLues(), c.cases);
        EXPECT_EQ(fenetre->contexte().cases.CoupleAstre, c.cases[CasesAffichage::Couples]);
        fenetre.reset();
        QFile::remove(plateforme::MagasinReglages(reglages.path()).fichier("SORVANEL"));
    }
}

} // namespace
