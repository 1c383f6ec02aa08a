// L'inspecteur du thème : du point de la page à l'élément décrit, et les descriptions elles-mêmes.
#include "inspector/InspecteurTheme.h"
#include "inspector/ThemeEssaiInspecteur.h"

#include <gtest/gtest.h>

using namespace inspecteur;

namespace
{

class InspecteurEssai : public ::testing::Test, public ThemeEssaiInspecteur
{
protected:
    void SetUp() override { prepare(); }

    ReponsePointeur decrit(double x, double y, int page = 1, bool detaille = false)
    {
        SourcesDescriptions s = sources();
        return DecritPoint(etatPointeur, s, detaille, page, x, y);
    }

    EtatInspecteur etatPointeur;
};

TEST_F(InspecteurEssai, ChaquePointDecritSonElement)
{
    for (const PointAttendu& point : kPointsTheme)
    {
        etatPointeur = {};
        const ReponsePointeur r = decrit(point.x, point.y);
        EXPECT_EQ(r.Panneau3.value_or("?"), QString::fromUtf8(point.panneau3)) << point.quoi;
        EXPECT_EQ(r.affichage.Titre.value_or(""), QString::fromUtf8(point.titre)) << point.quoi;
        EXPECT_EQ(r.Panneau2.value_or(""), QStringLiteral("Page : 1 X =%1% Y =%2%")
                                               .arg(qRound(point.x))
                                               .arg(static_cast<int>(std::nearbyint(point.y))))
            << point.quoi;
    }
}

TEST_F(InspecteurEssai, UnPortailSansHexagrammeNeChangeQueLesLegendes)
{
    const ReponsePointeur r = decrit(60, 74);
    EXPECT_EQ(r.affichage.Legende1.value_or(""), "Nom Hexagr. :");
    EXPECT_FALSE(r.affichage.TexteRtf);
    EXPECT_FALSE(r.affichage.Valeur1);
}

TEST_F(InspecteurEssai, SansMethodeDesPortailsLePortailNeDonneQueSonNom)
{
    ctx.modes.MethodePortails = false;
    const ReponsePointeur r = decrit(34, 60);
    EXPECT_EQ(r.Panneau3.value_or(""), "Portail : Parents");
    EXPECT_TRUE(r.affichage.vide());
}

TEST_F(InspecteurEssai, UnHexagrammeDejaMontreNestPasRedessine)
{
    EXPECT_TRUE(decrit(59, 39).affichage.Titre);
    // Toujours dessus, puis à côté dans la case centrale, puis de retour : rien de nouveau.
    EXPECT_TRUE(decrit(60, 39).affichage.vide());
    EXPECT_EQ(decrit(45, 45).Panneau3.value_or(""), "Case Centrale");
    const ReponsePointeur retour = decrit(59, 39);
    EXPECT_TRUE(retour.affichage.vide());
    EXPECT_FALSE(retour.Panneau3);
    // Un portail décrit entre-temps le rend de nouveau à décrire, un palais aussi.
    EXPECT_TRUE(decrit(34, 60).affichage.Titre);
    EXPECT_TRUE(decrit(34, 60).affichage.vide());
    EXPECT_TRUE(decrit(59, 39).affichage.Titre);
    decrit(62, 79);
    EXPECT_TRUE(decrit(59, 39).affichage.Titre);
}

TEST_F(InspecteurEssai, PagesSansInspection)
{
    ctx.modes.AnalyseStructurelle = false;
    EXPECT_FALSE(decrit(62, 79, 2).Panneau2);
    EXPECT_FALSE(decrit(62, 79, 3).Panneau2);
    ctx.theme.GrillePalais(1)(1) = 0;
    EXPECT_FALSE(decrit(62, 79, 1).Panneau2);
}

TEST_F(InspecteurEssai, AnalyseStructurelle)
{
    ctx.modes.AnalyseStructurelle = true;
    ctx.periodes.NumPalaisDecennieFixee = 5;
    ctx.periodes.NumPalaisAnneeDecennie = 0; // année de la décennie jamais posée
    theme::PalaisPeriodesEtude periodes{5, 0, 4, 4, 9, 12};
    theme::InitGrillePalais(ctx.theme, 2, periodes);
    const int cadres[3][2] = {{1, 6}, {2, 4}, {3, 5}};
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 2; ++r)
            ctx.palais.OrdreCadresTheme(c)(r) = cadres[c - 1][r - 1];
    ctx.palais.CadresCentreTheme(2) = {35.5, 25, 64.5, 54};
    ctx.palais.CadresCentreTheme(4) = {35.5, 61, 64.5, 90};
    ctx.palais.CadresCentreTheme(6) = {1.5, 61, 30.5, 90};

    const struct
    {
        double x, y;
        const char* panneau3;
    } cas[] = {
        // Cadre 2 (portail de l'année, palais 4) : la rangée change à 54 %, pas à 50 %.
        {50, 52, "Palais : Parents  Astre : Aucun Sect : 0"},
        // Cadre 4 (portail du jour, palais 9), en-tête central : le secteur.
        {50, 61.5, "Palais : Voyages  Astre :  Sect : 7"},
        // Ligne lue très bas : bornée à 25, la dernière ligne.
        {50, 160, "Palais : Voyages  Astre : Aucun Sect : 0"},
    };
    for (const auto& c : cas)
    {
        const ReponsePointeur r = decrit(c.x, c.y, 2);
        EXPECT_EQ(r.Panneau3.value_or("?"), QString::fromUtf8(c.panneau3)) << c.x << " " << c.y;
    }
    // Cadre 6 : l'année de la décennie n'a pas de palais ; rien n'est décrit.
    const ReponsePointeur vide = decrit(10, 80, 2);
    EXPECT_EQ(vide.Panneau2.value_or(""), "Page : 2 X =10% Y =80%");
    EXPECT_FALSE(vide.Panneau3);
    EXPECT_TRUE(vide.affichage.vide());
}

TEST(FiltrePointeur, LesPetitsDeplacementsNeComptentPas)
{
    EtatInspecteur etat;
    const struct
    {
        double x, y;
        bool passe;
    } cas[] = {{4, 4, false},  {5, 0, true},       {9.9, 4, false},
               {5, 9.5, true}, {100.5, 9.5, true}, {102, 12, false}};
    for (const auto& c : cas)
        EXPECT_EQ(PasseFiltre(etat, c.x, c.y), c.passe) << c.x << " " << c.y;
    // La position retenue est arrondie au pair.
    EXPECT_EQ(etat.AncienX, 100);
    EXPECT_EQ(etat.AncienY, 10);
}

TEST(PourcentImprimable, LesMargesSontLeZeroEtLeCent)
{
    page::ControlePage page;
    page.setOrientation(page::ControlePage::kPaysage);
    page.MarginLeft = 500;
    page.MarginRight = 300;
    page.MarginTop = 400;
    page.MarginBottom = 200;
    const QPointF haut = PourcentImprimable(page, 500, 400);
    EXPECT_DOUBLE_EQ(haut.x(), 0);
    EXPECT_DOUBLE_EQ(haut.y(), 0);
    const QPointF bas = PourcentImprimable(page, page.PageWidth() - 300, page.PageHeight() - 200);
    EXPECT_DOUBLE_EQ(bas.x(), 100);
    EXPECT_DOUBLE_EQ(bas.y(), 100);
    EXPECT_LT(PourcentImprimable(page, 0, 0).x(), 0);
}

TEST_F(InspecteurEssai, FicheDunAstre)
{
    SourcesDescriptions s = sources();
    const AffichageElement sansMeta = AffAstre(s, 5, 8, 6);
    EXPECT_EQ(sansMeta.Valeur2.value_or(""), "Sans");
    EXPECT_EQ(sansMeta.Valeur3.value_or(""), "Eau");
    EXPECT_TRUE(sansMeta.TexteRtf->startsWith("{\\fs20\\b0\\ul0 \\par {{\\b\\ul Aspects exotériques de "
                                              "l'Astre}\\par Il disperse ce qu'il touche.}"));
    EXPECT_FALSE(sansMeta.TexteRtf->contains("Partie(s) du corps"));

    const AffichageElement complet = AffAstre(s, 7, 11, 1);
    EXPECT_EQ(complet.Titre.value_or(""), "Grand Intendant");
    EXPECT_EQ(complet.Valeur1.value_or(""), "Fixe");
    EXPECT_EQ(complet.Valeur2.value_or(""), "Faste");
    EXPECT_EQ(complet.Valeur3.value_or(""), "Bois (Est)");
    const QString& t = *complet.TexteRtf;
    EXPECT_TRUE(t.startsWith("{\\fs20\\b0\\ul0{\\b\\ul Aspects Métaphysiques de l'Astre}\\par Veille sur "
                             "{\\b Fleuve Errant}."));
    EXPECT_TRUE(t.contains("{\\b\\ul Partie(s) du corps}\\par Foie \\par\\par "));
    EXPECT_TRUE(t.contains("{\\b\\ul Aliment(s)}\\par Blé et {\\b Fleuve Errant} \\par\\par "));
    EXPECT_TRUE(t.endsWith("{\\b\\ul Objet(s)}\\par Règle \\par\\par }}"));
}

TEST_F(InspecteurEssai, PartsDesBarres)
{
    const struct
    {
        int sorte;
        const char* pol;
        const char* titre;
        const char* valeur1;
        const char* valeur2;
    } cas[] = {
        {1, "+", "Barre de Coupe", "Conjoint 80%", "Fratrie 20%"},
        {1, "-", "Barre de Coupe", "Fratrie 80%", "Conjoint 20%"},
        {10, "+", "Barre de Néant", "Fratrie 70%", "Personnalité 30%"},
        {11, "+", "Barres de Coupe et de Néant", "Conjoint 0%", "Fratrie 0%"},
    };
    SourcesDescriptions s = sources();
    for (const auto& c : cas)
    {
        const AffichageElement a = AffBarre(s, c.sorte, QString::fromLatin1(c.pol));
        EXPECT_EQ(a.Titre.value_or(""), QString::fromUtf8(c.titre)) << c.sorte << c.pol;
        EXPECT_EQ(a.Valeur1.value_or(""), QString::fromUtf8(c.valeur1)) << c.sorte << c.pol;
        EXPECT_EQ(a.Valeur2.value_or(""), QString::fromUtf8(c.valeur2)) << c.sorte << c.pol;
        EXPECT_EQ(a.Legende3.value_or("?"), "");
    }
    const AffichageElement deux = AffBarre(s, 11, "+");
    EXPECT_EQ(*deux.TexteRtf,
              "{\\fs20\\b0\\ul0{\\b\\ul Barre de Coupe}\\par{La coupe tranche les appuis.}\\par\\par "
              "{\\b\\ul Barre de Néant}\\par{Le néant vide les promesses.}}");
    // Sans barre posée, rien à montrer.
    ctx.astres.PalaisBarreNeant = 0;
    EXPECT_TRUE(AffBarre(s, 10, "+").vide());
}

TEST_F(InspecteurEssai, LeDetailAjouteLeSecteurEtLesGroupes)
{
    SourcesDescriptions s = sources();
    const AffichageElement court = AffSecteur(s, 3, false);
    EXPECT_EQ(court.Titre.value_or(""), "Personnalité");
    EXPECT_EQ(court.Valeur1.value_or(""), "N° 1, Tigre");
    EXPECT_FALSE(court.TexteRtf->contains("Repérage des groupes"));
    EXPECT_FALSE(court.TexteRtf->contains("Le caractère"));
    const AffichageElement detaille = AffSecteur(s, 3, true);
    EXPECT_TRUE(detaille.TexteRtf->contains("Le caractère, marqué par {\\b Grand Intendant}."));
    EXPECT_TRUE(detaille.TexteRtf->contains("{\\ul Repérage des groupes}"));

    const AffichageElement palais = AffPalais(s, 3);
    EXPECT_EQ(*palais.TexteRtf, "{\\fs20\\b0\\ul0 Le caractère, marqué par {\\b Grand Intendant}.}");
    EXPECT_EQ(palais.Valeur2.value_or(""), "Yang");
    EXPECT_EQ(palais.Valeur3.value_or(""), "Bois");
}

TEST_F(InspecteurEssai, DeuxHexagrammesSeSuivent)
{
    SourcesDescriptions s = sources();
    const AffichageElement a = AffHexagrammes(s, {{kTitreHexagrammeAnnee, 12}, {kTitreHexagrammeMois, 40}});
    EXPECT_EQ(a.Valeur1.value_or(""), "Nom12 / Nom40");
    EXPECT_EQ(a.Valeur2.value_or(""), "Com12 / Com40");
    EXPECT_EQ(a.Valeur3.value_or(""), "Cx12 / Cx40");
    const QString& t = *a.TexteRtf;
    EXPECT_LT(t.indexOf("Hexagramme de l'année n°12}"), t.indexOf("Hexagramme du mois n°40}"));
    EXPECT_TRUE(t.contains("Jugement40 \\par\\par{\\b\\ul Commentaire sur le jugement}\\par Decision40"));
}

} // namespace
