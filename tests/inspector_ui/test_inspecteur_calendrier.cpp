// L'inspecteur sur la page d'un thème suivi de ses pages de calendrier : le thème se décrit par ce
// qu'il a lui-même posé, et non par les périodes que le dernier jour du calendrier a laissées.
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/test_theme_essai.h"
#include "composition/EtatComposition.h"
#include "composition/ReferenceComposition.h"
#include "inspector/ui/FenetreCaracteristiques.h"
#include "platform/page/ui/VuePage.h"
#include "shared/ResultatsPeriodes.h"

#include <QLabel>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace
{

struct Description
{
    QString titre;
    QString texte;
};

class InspecteurApresCalendrier : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(p.prepare().ok());
        auto astres = plateforme::Recordset::ouvre(p.donnees.reference, QStringLiteral("ASTRES"));
        ASSERT_TRUE(astres.ok());
        ASTRES = std::move(astres).valeur();
        p.ctx.modes.MethodePortails = true;
        p.ctx.modes.MethodeAstresMobiles = true;
    }

    // Le centre de l'hexagramme posé dans le portail p de la page du thème, en pour cent.
    QPointF hexagrammeDuPortail(int portail) const
    {
        for (const ZoneDessinee& z : p.ctx.theme.zones.zones)
            if (z.feuille == 1 && z.sorte == SorteZone::HexagrammePortail && z.palais == portail)
                return z.boite.center();
        ADD_FAILURE() << "aucun hexagramme au portail " << portail;
        return {};
    }

    // Ce que la fenêtre des caractéristiques montre quand le pointeur arrive sur ce point de la
    // première feuille.
    Description decrit(const QPointF& pourcent)
    {
        page::VuePage vue(p.page);
        inspecteur::FenetreCaracteristiques fenetre(reglages, [] {});
        fenetre.show();
        const inspecteur::SourcesDescriptions sources{p.ctx, reference, etat, ASTRES, p.donnees.HEXAGRAMMES};
        inspecteur::InspecteurPage inspecteur(vue, p.page, sources,
                                              {[&fenetre] { return &fenetre; }, [](int, const QString&) {}});
        const page::ControlePage& page = p.page;
        const double largeur = page.PageWidth() - page.MarginLeft - page.MarginRight;
        const double hauteur = page.PageHeight() - page.MarginTop - page.MarginBottom;
        inspecteur.deplacement(0, page.MarginLeft + pourcent.x() * largeur / 100,
                               page.MarginTop + pourcent.y() * hauteur / 100);
        return {fenetre.titre()->text(), fenetre.texteDescription()->toPlainText()};
    }

    ProgrammeThemeEssai p;
    plateforme::Recordset ASTRES;
    Reglages reglages;
    LueAuBesoin<composition::ReferenceComposition> reference;
    composition::EtatComposition etat;
};

TEST_F(InspecteurApresCalendrier, LHexagrammeDuPortailDeLHeureResteCeluiDuTheme)
{
    ASSERT_TRUE(p.dresse().ok());
    const int portailHeure = p.ctx.periodes.PortailHeure;
    const int hexagrammeHeure = p.ctx.periodes.NumHexagrammeHeure;
    const QPointF point = hexagrammeDuPortail(portailHeure);
    const Description duTheme = decrit(point);
    EXPECT_TRUE(duTheme.titre.contains(QString::number(hexagrammeHeure))) << duTheme.titre.toStdString();
    EXPECT_TRUE(duTheme.texte.contains(QStringLiteral("Hexagramme de l’heure n°%1").arg(hexagrammeHeure)));

    // Le même thème, suivi des pages de la semaine d'étude : chaque jour y a ses propres portails.
    theme::DemandePagesCalendrier(p.ctx, theme::PageCalendrier::Semaine);
    ASSERT_TRUE(p.dresse().ok());
    ASSERT_GT(p.page.nombreFeuilles(), 1);
    ASSERT_EQ(hexagrammeDuPortail(portailHeure), point);
    const Description apres = decrit(point);
    EXPECT_EQ(apres.titre, duTheme.titre);
    EXPECT_EQ(apres.texte, duTheme.texte);
}

} // namespace
