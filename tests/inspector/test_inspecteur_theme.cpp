// L'inspecteur du thème : du point de la page à l'élément décrit, et les descriptions elles-mêmes.
#include "inspector/InspecteurTheme.h"
#include "inspector/ThemeEssaiInspecteur.h"

#include <gtest/gtest.h>

using namespace inspecteur;

namespace
{

// Fixture for the inspector tests. Its `etatPointeur` lives for the whole test, so successive
// `decrit` calls see what earlier calls left in it. The hexagram test depends on that carry-over.
class InspecteurEssai : public ::testing::Test, public ThemeEssaiInspecteur
{
protected:
    // `prepare()` runs before every test and sets up the `ctx`, `pageTheme` and point tables that
    // the tests read and change.
    void SetUp() override { prepare(); }

    // Describes a point on page 1 by default, with the short (non-detailed) description. The
    // description sources are rebuilt on every call, but the pointer state is shared across calls.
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
        // Resets the pointer state for each point, so every point is described as if the pointer
        // had just arrived. Otherwise the memory left by the previous point could change what this
        // one shows.
        etatPointeur = {};
        const QPointF p = pointDe(point);
        const ReponsePointeur r = decrit(p.x(), p.y());
        if (point.panneau3)
        {
            EXPECT_EQ(r.Panneau3.value_or(""), QString::fromUtf8(point.panneau3)) << point.quoi;
        }
        EXPECT_EQ(r.affichage.Titre.value_or(""), QString::fromUtf8(point.titre)) << point.quoi;
        // Panneau2 gives the page and both coordinates, rounded to whole percents, with a
        // non-breaking space before each colon and percent sign. For example, (23.4, 67.6) is
        // expected as "X = 23 % Y = 68 %".
        EXPECT_EQ(r.Panneau2.value_or(""), QStringLiteral("Page\u00A0: 1 X = %1\u00A0% Y = %2\u00A0%")
                                               .arg(static_cast<int>(std::nearbyint(p.x())))
                                               .arg(static_cast<int>(std::nearbyint(p.y()))))
            << point.quoi;
    }
}

TEST_F(InspecteurEssai, SansMethodeDesPortailsLePortailNeDonneQueSonNom)
{
    // With the portal method off, the portal point (entry 6) still names its palace in Panneau3
    // but fills no description.
    ctx.modes.MethodePortails = false;
    const QPointF p = pointDe(kPointsTheme[6]);
    const ReponsePointeur r = decrit(p.x(), p.y());
    EXPECT_EQ(r.Panneau3.value_or(""), "Portail : Parents");
    EXPECT_TRUE(r.affichage.vide());
}

TEST_F(InspecteurEssai, UnHexagrammeDejaMontreNestPasRedessine)
{
    // Only the zone kind and number of this point are used; the other fields are left zero or
    // empty.
    const QPointF destin = pointDe({"Destin", std::pair{SorteZone::HexagrammeDestin, 3}, 0, 0, "", ""});
    const QPointF portail = pointDe(kPointsTheme[6]);
    const QPointF astre = pointDe(kPointsTheme[1]);
    EXPECT_TRUE(decrit(destin.x(), destin.y()).affichage.Titre);
    // Toujours dessus, puis à côté dans la case centrale, puis de retour : rien de nouveau.
    EXPECT_TRUE(decrit(destin.x() + 0.1, destin.y()).affichage.vide());
    EXPECT_EQ(decrit(45, 45).Panneau3.value_or(""), "Case Centrale");
    const ReponsePointeur retour = decrit(destin.x(), destin.y());
    EXPECT_TRUE(retour.affichage.vide());
    EXPECT_FALSE(retour.Panneau3);
    // Un portail décrit entre-temps le rend de nouveau à décrire, un palais aussi.
    EXPECT_TRUE(decrit(portail.x(), portail.y()).affichage.Titre);
    EXPECT_TRUE(decrit(portail.x(), portail.y()).affichage.vide());
    EXPECT_TRUE(decrit(destin.x(), destin.y()).affichage.Titre);
    // Describing the star point (entry 1) also makes the destiny hexagram describable again.
    decrit(astre.x(), astre.y());
    EXPECT_TRUE(decrit(destin.x(), destin.y()).affichage.Titre);
}

TEST_F(InspecteurEssai, PagesSansInspection)
{
    const QPointF astre = pointDe(kPointsTheme[1]);
    // Precondition: the structural analysis page is off. Pages 2 and 3 then give no Panneau2 at
    // all, not even the coordinates.
    ASSERT_FALSE(ctx.theme.zones.pageAnalyseStructurelle);
    EXPECT_FALSE(decrit(astre.x(), astre.y(), 2).Panneau2);
    EXPECT_FALSE(decrit(astre.x(), astre.y(), 3).Panneau2);
    // Sans thème tracé, rien n'est décrit.
    ctx.theme.zones.efface();
    EXPECT_FALSE(decrit(astre.x(), astre.y(), 1).Panneau2);
}

// La page d'analyse structurelle suit la page du thème : chacune se décrit par ce qu'elle montre.
TEST_F(InspecteurEssai, AnalyseStructurelle)
{
    ctx.theme.zones.pageAnalyseStructurelle = true;
    theme::CreationVarCalendrier(ctx.palais);
    // Comme dans le programme, la page vient après la feuille du thème déjà tracée.
    pageTheme.NewPage();
    ASSERT_EQ(pageTheme.nombreFeuilles(), 2);
    // Le palais 4 (portail de l'année) copié dans le cadre 2, avec un astre, comme le fait la page.
    const TypeCadre cadre = ctx.palais.CadresCentreTheme(2);
    theme::DessinePalais(pageTheme, ctx, ctx.theme.zones, 4, cadre, true);
    theme::DessinAstres trace(pageTheme, ctx, ctx.theme.zones);
    theme::AstreInscrit a;
    a.palais = 2;
    a.palaisCopie = 4;
    a.cadre = cadre;
    a.astre = 7;
    a.ligne = 3;
    trace.ecritAstre(a);

    // Returns the centre of the first zone of that kind on sheet 2. If no such zone exists, it
    // reports the kind as a number and returns the origin, so the case fails rather than reading
    // past the list.
    const auto zone = [this](SorteZone sorte)
    {
        for (const ZoneDessinee& z : ctx.theme.zones.zones)
            if (z.feuille == 2 && z.sorte == sorte)
                return z.boite.center();
        ADD_FAILURE() << static_cast<int>(sorte);
        return QPointF();
    };
    const struct
    {
        QPointF point;
        int page;
        const char* panneau3;
    } cas[] = {
        {zone(SorteZone::Astre), 2, "Palais : Parents  Astre : Grand Intendant Sect : 2"},
        {zone(SorteZone::Secteur), 2, "Palais : Parents  Astre :  Sect : 2"},
        {zone(SorteZone::Palais), 2, "Palais : Parents  Astre : Aucun Sect : 0"},
        // La première page reste le thème carré.
        {pointDe(kPointsTheme[1]), 1, "Palais : Conjoint  Astre : Grand Intendant Sect : 11"},
    };
    for (const auto& c : cas)
    {
        const ReponsePointeur r = decrit(c.point.x(), c.point.y(), c.page);
        // The default "?" keeps a missing Panneau3 distinct from an empty expected string.
        EXPECT_EQ(r.Panneau3.value_or("?"), QString::fromUtf8(c.panneau3)) << c.panneau3;
    }
    // Hors du cadre, rien n'est décrit.
    const ReponsePointeur vide = decrit(98, 2, 2);
    // Unlike a page without inspection, page 2 still reports the coordinates of a point outside
    // the frame; only Panneau3 and the description stay empty.
    EXPECT_EQ(vide.Panneau2.value_or(""), QStringLiteral("Page\u00A0: 2 X = 98\u00A0% Y = 2\u00A0%"));
    EXPECT_FALSE(vide.Panneau3);
    EXPECT_TRUE(vide.affichage.vide());
}

TEST(FiltrePointeur, LesPetitsDeplacementsNeComptentPas)
{
    // One state runs through all the cases in order, so each answer depends on the position kept
    // from the previous case that passed. For example, from the kept (5, 0), (9.9, 4) moves only
    // 4.9 and 4 and is rejected, while (5, 9.5) moves 9.5 and passes.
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
    // (100.5, 9.5) is kept as (100, 10): both halves round to the even neighbour.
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
    // The printable area starts after the left and top margins, so the point (500, 400) maps to 0
    // %. The right and bottom margins are taken off the page size to reach 100 %, and points
    // inside a margin fall below 0.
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
    // For this star the text opens with an empty paragraph followed by the exoteric section, and
    // it has no body-parts section.
    const AffichageElement sansMeta = AffAstre(s, 5, 8, 6);
    EXPECT_EQ(sansMeta.Valeur2.value_or(""), "Sans");
    EXPECT_EQ(sansMeta.Valeur3.value_or(""), "Eau");
    EXPECT_TRUE(sansMeta.TexteRtf->startsWith("{\\fs20\\b0\\ul0 \\par {{\\b\\ul Aspects exotériques de "
                                              "l'Astre}\\par Il disperse ce qu'il touche.}"));
    EXPECT_FALSE(sansMeta.TexteRtf->contains("Parties du corps"));

    // The full record fills all three values, opens with the metaphysical section, puts star names
    // in bold, and ends with the objects section and the closing braces.
    const AffichageElement complet = AffAstre(s, 7, 11, 1);
    EXPECT_EQ(complet.Titre.value_or(""), "Grand Intendant");
    EXPECT_EQ(complet.Valeur1.value_or(""), "Fixe");
    EXPECT_EQ(complet.Valeur2.value_or(""), "Faste");
    EXPECT_EQ(complet.Valeur3.value_or(""), "Bois (Est)");
    const QString& t = *complet.TexteRtf;
    EXPECT_TRUE(t.startsWith("{\\fs20\\b0\\ul0{\\b\\ul Aspects Métaphysiques de l'Astre}\\par Veille sur le "
                             "{\\b Fleuve Errant}."));
    EXPECT_TRUE(t.contains("{\\b\\ul Parties du corps}\\par Foie \\par\\par "));
    EXPECT_TRUE(t.contains("{\\b\\ul Aliments}\\par Blé et le {\\b Fleuve Errant} \\par\\par "));
    EXPECT_TRUE(t.endsWith("{\\b\\ul Objets}\\par Règle \\par\\par }}"));
}

TEST_F(InspecteurEssai, PartsDesBarres)
{
    // Kind 1 is the cut bar, 10 the void bar, and 11 both. The polarity decides which palace gets
    // the larger share: "+" puts 80 % on Conjoint, "-" on Fratrie.
    const struct
    {
        int sorte;
        const char* pol;
        const char* titre;
        const char* valeur1;
        const char* valeur2;
    } cas[] = {
        {1, "+", "Barre de Coupe", "Conjoint 80\u00A0%", "Fratrie 20\u00A0%"},
        {1, "-", "Barre de Coupe", "Fratrie 80\u00A0%", "Conjoint 20\u00A0%"},
        {10, "+", "Barre de Néant", "Fratrie 70\u00A0%", "Personnalité 30\u00A0%"},
        {11, "+", "Barres de Coupe et de Néant", "Conjoint 0\u00A0%", "Fratrie 0\u00A0%"},
    };
    SourcesDescriptions s = sources();
    for (const auto& c : cas)
    {
        const AffichageElement a = AffBarre(s, c.sorte, QString::fromLatin1(c.pol));
        EXPECT_EQ(a.Titre.value_or(""), QString::fromUtf8(c.titre)) << c.sorte << c.pol;
        EXPECT_EQ(a.Valeur1.value_or(""), QString::fromUtf8(c.valeur1)) << c.sorte << c.pol;
        EXPECT_EQ(a.Valeur2.value_or(""), QString::fromUtf8(c.valeur2)) << c.sorte << c.pol;
        // Legende3 is expected to be set but empty; the "?" default tells that apart from being
        // absent.
        EXPECT_EQ(a.Legende3.value_or("?"), "");
    }
    const AffichageElement deux = AffBarre(s, 11, "+");
    // With both bars, the two descriptions follow each other in one RTF group, separated by a
    // blank paragraph.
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
    // The detailed form adds the palace's character sentence and the group section to the sector
    // text.
    const AffichageElement detaille = AffSecteur(s, 3, true);
    EXPECT_TRUE(detaille.TexteRtf->contains("Le caractère, marqué par le {\\b Grand Intendant}."));
    EXPECT_TRUE(detaille.TexteRtf->contains("{\\ul Repérage des groupes}"));

    const AffichageElement palais = AffPalais(s, 3);
    EXPECT_EQ(*palais.TexteRtf, "{\\fs20\\b0\\ul0 Le caractère, marqué par le {\\b Grand Intendant}.}");
    EXPECT_EQ(palais.Valeur2.value_or(""), "Yang");
    EXPECT_EQ(palais.Valeur3.value_or(""), "Bois");
}

TEST_F(InspecteurEssai, DeuxHexagrammesSeSuivent)
{
    SourcesDescriptions s = sources();
    // Values from the two hexagrams are joined with " / " in list order, and their text sections
    // follow the same order. The last part of the text is the second hexagram's judgement,
    // followed by its commentary.
    const AffichageElement a = AffHexagrammes(s, {{kTitreHexagrammeAnnee, 12}, {kTitreHexagrammeMois, 40}});
    EXPECT_EQ(a.Valeur1.value_or(""), "Nom12 / Nom40");
    EXPECT_EQ(a.Valeur2.value_or(""), "Com12 / Com40");
    EXPECT_EQ(a.Valeur3.value_or(""), "Cx12 / Cx40");
    const QString& t = *a.TexteRtf;
    EXPECT_LT(t.indexOf("Hexagramme de l'année n°12}"), t.indexOf("Hexagramme du mois n°40}"));
    EXPECT_TRUE(t.contains("Jugement40 \\par\\par{\\b\\ul Commentaire sur le jugement}\\par Decision40"));
}

} // namespace
