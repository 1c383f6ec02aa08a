#include "drawing/Couleurs.h"
#include "drawing/PagePourcent.h"
#include "shared/Contexte.h"
#include "shared/ResultatsPeriodes.h"
#include "support/OperationsPage.h"
#include "uranology/Uranologie.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace uranologie;
namespace astre = plateforme::astre;

namespace
{

// Une petite année de 20 jours : printemps 5 jours, été 5, automne 5, hiver 5, commencée le
// 4 février 2024. Chaque planète avance d'un degré par jour depuis 10° × son rang, sauf ce
// que chaque essai change.
struct GrapheEssai
{
    static constexpr int L = 20;
    Contexte ctx;
    DonneesUranologie u;
    page::ControlePage page;
    ValeurDate debut = ValeurDate::depuis(2024, 2, 4);

    GrapheEssai()
    {
        DatesSaisons& s = u.saisons;
        s.DateDebutPrintemps = debut;
        s.DateDebutEte = debut.plusJours(5);
        s.DateDebutAutomne = debut.plusJours(10);
        s.DateDebutHiver = debut.plusJours(15);
        s.DateDebutPrintempsSuivant = debut.plusJours(L);
        ctx.periodes.DateEtudeJour = ValeurDate::depuis(2030, 1, 1); // hors de l'année
        for (int n = 1; n <= L; ++n)
        {
            u.JourPlanete(n).NumJour = n;
            for (int k = 0; k < 5; ++k)
            {
                u.JourPlanete(n).PositionPlanete(kPlanetes[k]) = 10.0 * (k + 1) * 5 + n;
                u.JourPlanete(n).Trajectoire(kPlanetes[k]) = mouvement::Direct;
            }
        }
        page.Action(page::ActionPage::NouveauDocument);
    }
    void angles(int planete, double depart, double pas)
    {
        for (int n = 1; n <= L; ++n)
            u.JourPlanete(n).PositionPlanete(planete) = depart + pas * n;
    }
    void etats(int planete, int etat)
    {
        for (int n = 1; n <= L; ++n)
            u.JourPlanete(n).Trajectoire(planete) = etat;
    }
    page::Couleur couleur(const char* element)
    {
        return dessin::CouleurElement(QString::fromUtf8(element)).value();
    }
    // Traits des chemins d'une planète (couleur de son élément, épaisseur 15 à 75).
    std::vector<page::OpLigne> chemins(const char* element)
    {
        std::vector<page::OpLigne> r;
        for (const page::OpLigne& l : OperationsDe<page::OpLigne>(page.feuilleCourante()))
            if (l.stylo.couleur == couleur(element) && l.stylo.largeur >= 15 && l.x1 != l.x2)
                r.push_back(l);
        return r;
    }
    void dessine() { DessineUranologie(page, ctx, u, L); }
};

// L'épaisseur suit l'état que les trajectoires ont noté : le graphe montre les mêmes phases
// que les textes, quelle que soit la planète.
TEST(GrapheUranologie, EpaisseurDesCheminsSelonLeMouvement)
{
    GrapheEssai g;
    g.angles(astre::Mars, 200, -0.05);
    g.etats(astre::Mars, mouvement::Retrograde);
    g.angles(astre::Jupiter, 100, 0.005);
    g.etats(astre::Jupiter, mouvement::StationnaireApresDirect);
    g.angles(astre::Saturne, 150, -0.001);
    g.etats(astre::Saturne, mouvement::StationnaireApresRetrograde);
    g.dessine();
    const auto epaisseurs = [&](const char* element)
    {
        std::set<double> e;
        for (const page::OpLigne& l : g.chemins(element))
            e.insert(l.stylo.largeur);
        return e;
    };
    EXPECT_EQ(epaisseurs("Feu"), (std::set<double>{75}));
    EXPECT_EQ(epaisseurs("Bois"), (std::set<double>{40}));
    EXPECT_EQ(epaisseurs("Terre"), (std::set<double>{40}));
    EXPECT_EQ(epaisseurs("Eau"), (std::set<double>{15}));
    // Un pas de chaque jour au lendemain, sur toute l'année.
    EXPECT_EQ(g.chemins("Eau").size(), static_cast<std::size_t>(GrapheEssai::L - 1));
}

TEST(GrapheUranologie, PassageParZeroLaisseUnVide)
{
    GrapheEssai g;
    g.angles(astre::Venus, 350.5, 1); // 359,5 au jour 9, puis 0,5 au jour 10
    for (int n = 10; n <= GrapheEssai::L; ++n)
        g.u.JourPlanete(n).PositionPlanete(astre::Venus) -= 360;
    g.dessine();
    const auto chemins = g.chemins("Métal");
    EXPECT_EQ(chemins.size(), static_cast<std::size_t>(GrapheEssai::L - 2));
    const double largeur = dessin::LargeurImprimable(g.page);
    for (const page::OpLigne& l : chemins)
        EXPECT_LT(std::abs(l.x2 - l.x1), largeur / 10);
}

TEST(GrapheUranologie, JourDEtudeEtoilesEtLegende)
{
    for (bool dansLAnnee : {false, true})
    {
        GrapheEssai g;
        g.u.AngleMao = 300;
        if (dansLAnnee)
            g.ctx.periodes.DateEtudeJour = g.debut.plusJours(7).plusHeures(15);
        g.angles(astre::Saturne, 120, 0.125);
        g.dessine();
        const auto lignes = OperationsDe<page::OpLigne>(g.page.feuilleCourante());
        const bool ligneRouge =
            std::any_of(lignes.begin(), lignes.end(),
                        [&](const page::OpLigne& l)
                        { return l.stylo.couleur == 0x0000FF && l.stylo.style == 3 && l.y1 == l.y2; });
        EXPECT_EQ(ligneRouge, dansLAnnee);
        const auto cercles = OperationsDe<page::OpCercle>(g.page.feuilleCourante());
        EXPECT_EQ(cercles.size(), dansLAnnee ? 8u : 0u);
        const QString texte = TexteDe(g.page.feuilleCourante());
        EXPECT_EQ(texte.contains(QStringLiteral("Sceau Solaire (Mao)")), dansLAnnee);
        // La légende donne l'angle de chaque planète ce jour-là, que porte l'enregistrement 8
        // (120 + 8 × 0,125).
        EXPECT_EQ(texte.contains(QStringLiteral("SATURNE = Jaune - élément Terre : 121,0 ")), dansLAnnee)
            << qPrintable(texte);
        EXPECT_TRUE(texte.contains(QStringLiteral("MERCURE = Noir - élément Eau")));
        EXPECT_EQ(texte.contains(QStringLiteral("11 février 2024")), dansLAnnee);
    }
}

TEST(GrapheUranologie, PhasesDateesSaufAuPremierJour)
{
    GrapheEssai g;
    // Mars va vite, s'arrête au pas 6 puis recule au pas 12.
    for (int n = 1; n <= GrapheEssai::L; ++n)
    {
        g.u.JourPlanete(n).PositionPlanete(astre::Mars) = n <= 6    ? 200 + n
                                                          : n <= 12 ? 206 + (n - 6) * 0.05
                                                                    : 206.3 - (n - 12);
        g.u.JourPlanete(n).Trajectoire(astre::Mars) = n < 6    ? mouvement::Direct
                                                      : n < 12 ? mouvement::StationnaireApresDirect
                                                               : mouvement::Retrograde;
    }
    g.dessine();
    const QString texte = TexteDe(g.page.feuilleCourante());
    // Le premier pas est direct sans étiquette ; l'arrêt et le recul sont datés du lendemain de
    // leur premier jour, comme dans les textes.
    // Chaque date nomme sa planète, une seule fois par jour.
    EXPECT_FALSE(texte.contains(QStringLiteral("05 février 2024")));
    EXPECT_EQ(texte.count(QStringLiteral("Mars 10 février 2024")), 1);
    EXPECT_EQ(texte.count(QStringLiteral("Mars 16 février 2024")), 1);
    // Les cinq bandes des saisons, la bande de la Terre comprise.
    const auto rectangles = OperationsDe<page::OpRectangle>(g.page.feuilleCourante());
    EXPECT_GE(rectangles.size(), 5u);
}

} // namespace
