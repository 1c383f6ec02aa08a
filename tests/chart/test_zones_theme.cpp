// Les zones que le tracé du thème relève pour l'inspecteur : une par élément posé, au palais de
// l'élément, et celles du thème précédent effacées.
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/test_theme_essai.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace
{

class ZonesDuTheme : public ::testing::Test, public ProgrammeThemeEssai
{
protected:
    void SetUp() override
    {
        const Resultat<void> pret = prepare();
        ASSERT_TRUE(pret.ok()) << pret.erreur().detail.toStdString();
        ctx.modes.MethodePortails = true;
        ctx.modes.MethodeAstresMobiles = true;
    }

    std::vector<ZoneDessinee> zones(int feuille, SorteZone sorte) const
    {
        std::vector<ZoneDessinee> trouvees;
        for (const ZoneDessinee& z : ctx.theme.zones.zones)
            if (z.feuille == feuille && z.sorte == sorte)
                trouvees.push_back(z);
        return trouvees;
    }

    // Les astres écrits dans les colonnes du palais p.
    std::multiset<int> astresDuPalais(int p) const
    {
        std::multiset<int> astres;
        const TypePalais& palais = ctx.palais.TabPalais(p);
        for (int l = 1; l <= TypePalais::kLignes; ++l)
            for (int n : {palais.AstresPrimaires(l), palais.AstresSecondaires(l), palais.AstresTertiaires(l)})
                if (n > 0)
                    astres.insert(n);
        return astres;
    }

    // Chaque zone d'astre de la feuille nomme un astre de son palais, dans la case de ce palais.
    void verifieAstres(int feuille)
    {
        const std::vector<ZoneDessinee> cases = zones(feuille, SorteZone::Palais);
        for (const ZoneDessinee& z : zones(feuille, SorteZone::Astre))
        {
            EXPECT_TRUE(astresDuPalais(z.palais).contains(z.numero)) << z.numero << " au palais " << z.palais;
            EXPECT_TRUE(std::any_of(cases.begin(), cases.end(),
                                    [&z](const ZoneDessinee& c)
                                    { return c.numero == z.palais && c.boite.contains(z.boite.center()); }))
                << z.numero << " hors du palais " << z.palais;
        }
    }
};

TEST_F(ZonesDuTheme, ChaqueElementPoseEstReleveUneFois)
{
    ASSERT_TRUE(dresseAvecAstres().ok());
    for (SorteZone sorte :
         {SorteZone::Palais, SorteZone::EntetePalais, SorteZone::Secteur, SorteZone::Portail})
        EXPECT_EQ(zones(1, sorte).size(), 12u) << static_cast<int>(sorte);
    EXPECT_EQ(zones(1, SorteZone::Centre).size(), 1u);
    EXPECT_TRUE(zones(1, SorteZone::Hexagramme).empty()) << "un hexagramme du thème sans rôle";

    const std::vector<ZoneDessinee> destin = zones(1, SorteZone::HexagrammeDestin);
    ASSERT_EQ(destin.size(), 1u);
    EXPECT_EQ(destin[0].numero, ctx.theme.NumHexagrammeDestin);
    EXPECT_EQ(destin[0].palais, ctx.theme.NumPalaisDestin);
    const std::vector<ZoneDessinee> decennie = zones(1, SorteZone::HexagrammeDecennie);
    ASSERT_EQ(decennie.size(), 1u);
    EXPECT_EQ(decennie[0].numero, ctx.periodes.NumHexagrammeDecennie);
    const ResultatsPeriodes& pe = ctx.periodes;
    std::multiset<int> portails;
    for (const ZoneDessinee& z : zones(1, SorteZone::HexagrammePortail))
        portails.insert(z.palais);
    EXPECT_EQ(portails,
              (std::multiset<int>{pe.PortailAnnee, pe.PortailMois, pe.PortailJour, pe.PortailHeure}));

    std::multiset<std::pair<int, int>> barres;
    for (const ZoneDessinee& z : zones(1, SorteZone::Barre))
        barres.insert({z.numero, z.palais});
    EXPECT_EQ(barres, (std::multiset<std::pair<int, int>>{{1, ctx.astres.PalaisBarreCoupe},
                                                          {10, ctx.astres.PalaisBarreNeant}}));

    std::size_t astres = 0;
    for (int p = 1; p <= 12; ++p)
        astres += astresDuPalais(p).size();
    EXPECT_EQ(zones(1, SorteZone::Astre).size(), astres);
    verifieAstres(1);

    // Un second thème remplace les zones du premier.
    const std::size_t toutes = ctx.theme.zones.zones.size();
    ASSERT_TRUE(dresseAvecAstres().ok());
    EXPECT_EQ(ctx.theme.zones.zones.size(), toutes);
}

TEST_F(ZonesDuTheme, LaPageDAnalyseStructurelleReleveSesCadres)
{
    theme::DemandePagesCalendrier(ctx, theme::PageCalendrier::AnalyseStructurelle);
    dialogues.reponses = {plateforme::Reponse::Non};
    ASSERT_TRUE(dresseAvecAstres().ok());
    EXPECT_EQ(zones(1, SorteZone::Palais).size(), 12u);
    EXPECT_GE(zones(2, SorteZone::Palais).size(), 5u);
    EXPECT_FALSE(zones(2, SorteZone::Astre).empty());
    EXPECT_FALSE(zones(2, SorteZone::Hexagramme).empty());
    verifieAstres(2);
}

// Deux astres de lignes voisines : la boîte de l'un finit où commence celle de l'autre, et le
// pointeur nomme partout l'astre de sa ligne.
TEST_F(ZonesDuTheme, LesBoitesDesAstresNeSeRecouvrentPas)
{
    ASSERT_TRUE(dresseAvecAstres().ok());
    const std::vector<ZoneDessinee> astres = zones(1, SorteZone::Astre);
    ASSERT_GT(astres.size(), 20u);
    for (std::size_t i = 0; i < astres.size(); ++i)
        for (std::size_t k = i + 1; k < astres.size(); ++k)
        {
            const QRectF commun = astres[i].boite.intersected(astres[k].boite);
            EXPECT_FALSE(commun.width() > 1e-9 && commun.height() > 1e-9)
                << "astres " << astres[i].numero << " et " << astres[k].numero << " au palais "
                << astres[i].palais;
        }
}

} // namespace
