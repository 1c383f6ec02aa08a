/*
 * Tests the calendar drawing code. The first two tests cover the moon-phase and week-number
 * calculations. The DessinsCalendrier fixture covers how palaces, bar marks, frame bands, copied
 * stars, the lunation ruler and day cells are drawn. Drawing functions record operations on
 * page.feuilleCourante(), and the tests read them back by type through OperationsDe. Tests call
 * page.NewPage() between drawings so that each check sees only the operations of its own drawing.
 */
#include "chart/calendrier/DessinsCalendrier.h"
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/palais/VarPalais.h"
#include "chart/test_astres_commun.h"
#include "drawing/Emplacements.h"
#include "drawing/PagePourcent.h"
#include "shared/Contexte.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

// kRosePale and kGrisClair are the expected frame band colours inside and outside the lunation.
constexpr page::Couleur kRosePale = 0xEAEAFF;
constexpr page::Couleur kGrisClair = 0xE0E0E0;

TEST(PhaseLune, BornesDuTableau)
{
    const ValeurDate nouvelleLune = ValeurDate::depuis(2024, 3, 10, 17, 0);
    // The expected percentages divide the day count by 29, so day 7 gives about 24.14 and day 29
    // gives exactly 100.
    const ValeurDate suivante = ValeurDate::depuis(2024, 4, 9, 2, 6); // lunaison de 30 jours
    const struct
    {
        int jours;
        double pourcentage;
        const char* libelle;
        const char* cle;
        int numero;
    } cas[] = {
        {0, 0, "4/4 d'Obscurité       ", "T9", 1},
        {7, 7.0 / 29 * 100, "1/2 de Lumière        ", "T7", 3},
        {14, 14.0 / 29 * 100, "4/4 de Lumière        ", "T12", 5},
        {29, 100, "4/4 d'Obscurité        ", "T9", 1},
    };
    // Labels are compared exactly, trailing spaces included, and the day 29 label has one more
    // trailing space than the day 0 label.
    for (const auto& c : cas)
    {
        const theme::PhaseLune p = theme::CalculePhaseLune(
            nouvelleLune, suivante, ValeurDate::depuis(2024, 3, 10).plusJours(c.jours));
        EXPECT_NEAR(p.pourcentage, c.pourcentage, 1e-4) << c.jours;
        EXPECT_EQ(p.libelle, QString::fromUtf8(c.libelle)) << c.jours;
        EXPECT_EQ(p.cleTrigramme, c.cle) << c.jours;
        EXPECT_EQ(p.numero, c.numero) << c.jours;
    }
}

// With premierJour 1, Sunday 1 January 2023 is alone in week 1, so 2 January starts week 2. With
// premierJour 7, week 2 starts on 8 January.
TEST(NumeroSemaine, LaSemaineDuPremierJanvierEstLaPremiere)
{
    // 2024 commence un lundi, 2023 un dimanche.
    const struct
    {
        ValeurDate date;
        int premierJour;
        int semaine;
    } cas[] = {
        {ValeurDate::depuis(2024, 1, 1), 1, 1},        {ValeurDate::depuis(2024, 1, 7), 1, 1},
        {ValeurDate::depuis(2024, 1, 8), 1, 2},        {ValeurDate::depuis(2023, 1, 1), 1, 1},
        {ValeurDate::depuis(2023, 1, 2), 1, 2},        {ValeurDate::depuis(2023, 1, 1), 7, 1},
        {ValeurDate::depuis(2023, 1, 7), 7, 1},        {ValeurDate::depuis(2023, 1, 8), 7, 2},
        {ValeurDate::depuis(2024, 12, 31, 18), 1, 53},
    };
    for (const auto& c : cas)
        EXPECT_EQ(theme::NumeroSemaine(c.date, c.premierJour), c.semaine)
            << c.date.formatJJMMAAAA().toStdString() << " premier jour " << c.premierJour;
}

// Builds a landscape page and a context whose palace variables are initialised before the calendar
// variables are created on the same ctx.palais.
class DessinsCalendrier : public ::testing::Test
{
protected:
    DessinsCalendrier()
    {
        page.setOrientation(page::ControlePage::kPaysage);
        dessin::RemetMargeGauche(page);
        theme::InitVarPalais(ctx.palais, false);
        theme::CreationVarCalendrier(ctx.palais);
    }

    std::vector<page::OpTexte> textes() const { return OperationsDe<page::OpTexte>(page.feuilleCourante()); }
    // Returns the first text operation that matches exactly; a taille of 0 matches any font size.
    std::optional<page::OpTexte> texte(const QString& t, double taille = 0) const
    {
        for (const page::OpTexte& op : textes())
            if (op.texte == t && (taille == 0 || op.police.taille == taille))
                return op;
        return std::nullopt;
    }
    // Couleur du bandeau du cadre k : le rectangle plein au-dessus du cadre.
    page::Couleur bandeau(int k)
    {
        // The band is the filled rectangle (style 0) whose bottom edge lies within one unit of the
        // frame's top and whose left edge matches the frame's. If there is none, the test fails
        // and the function returns 0.
        const TypeCadre& c = ctx.palais.CadresCentreTheme(k);
        for (const page::OpRectangle& r : OperationsDe<page::OpRectangle>(page.feuilleCourante()))
            if (r.pinceau.style == 0 && std::abs(r.y2 - dessin::PositionY(page, c.Y1)) < 1 &&
                std::abs(r.x1 - dessin::PositionX(page, c.X1)) < 1)
                return r.pinceau.couleur;
        ADD_FAILURE() << "pas de bandeau au cadre " << k;
        return 0;
    }
    // Draws palace p into frame k with the fixed texts "gauche", "milieu" and "droite", which
    // tests then look up by text.
    void dessine(int p, int k, bool horsLunaison = false)
    {
        theme::DessinePalaisPeriode(page, ctx, trace, p, k, QStringLiteral("gauche"),
                                    QStringLiteral("milieu"), QStringLiteral("droite"), horsLunaison);
    }

    page::ControlePage page;
    Contexte ctx;
    TraceEnregistree trace;
};

TEST_F(DessinsCalendrier, PlageDeLaDecennieEtSonRetour120AnsPlusTard)
{
    // A decade starting at 16 gets a second range 120 years later ([136-145]); one starting at 17
    // gets a single range.
    ctx.palais.TabPalais(1).DebutDecennie = 16;
    ctx.palais.TabPalais(2).DebutDecennie = 17;
    dessine(1, 1);
    dessine(2, 2);
    const std::optional<page::OpTexte> double16 = texte("[16-25][136-145]");
    const std::optional<page::OpTexte> simple17 = texte("[17-26]");
    ASSERT_TRUE(double16 && simple17);
    const TypeCadre& c1 = ctx.palais.CadresCentreTheme(1);
    const TypeCadre& c2 = ctx.palais.CadresCentreTheme(2);
    // The double range sits 3 units further left than the single one, with both measured from X2
    // minus 5.
    EXPECT_NEAR(double16->x, dessin::PositionX(page, c1.X2 - 5 - 3), 1);
    EXPECT_NEAR(simple17->x, dessin::PositionX(page, c2.X2 - 5), 1);
    // À la demi-échelle, le décalage arrondi au pair donne -2.
    page.NewPage();
    ctx.FacteurEchelle = 0.5;
    dessine(1, 4);
    const std::optional<page::OpTexte> demi = texte("[16-25][136-145]");
    ASSERT_TRUE(demi);
    // At scale 0.5 the 5-unit margin becomes 2.5.
    EXPECT_NEAR(demi->x, dessin::PositionX(page, ctx.palais.CadresCentreTheme(4).X2 - 2.5 - 2), 1);
}

// From the cases, the mark goes on the right edge of the barred palace and on the left edge of the
// next palace, with 12 wrapping to 1. Palace 7, which is neither of these for bar 5, gets no mark.
TEST_F(DessinsCalendrier, MarquesDesBarresDeChaqueCote)
{
    const struct
    {
        int barre;
        int palais;
        const char* marque;
        page::Couleur couleur;
        bool bordDroit;
    } cas[] = {
        {12, 12, "B/C", 0x0000FF, true},  {12, 1, "B/C", 0x0000FF, false}, {3, 3, "B/C*", 0x529A62, true},
        {9, 10, "B/C*", 0x808080, false}, {5, 7, nullptr, 0, false},
    };
    for (const auto& c : cas)
    {
        page.NewPage();
        ctx.astres.PalaisBarreCoupe = c.barre;
        // Sets an unrelated text colour first, so the expected mark colour cannot come from a
        // leftover page colour.
        page.TextColor = 0x123456;
        dessine(c.palais, 2);
        const TypeCadre& cadre = ctx.palais.CadresCentreTheme(2);
        std::optional<page::OpTexte> m = texte("B/C");
        if (!m)
            m = texte("B/C*");
        if (!c.marque)
        {
            EXPECT_FALSE(m) << "barre " << c.barre << ", palais " << c.palais;
            continue;
        }
        ASSERT_TRUE(m) << "barre " << c.barre << ", palais " << c.palais;
        EXPECT_EQ(m->texte, c.marque);
        EXPECT_EQ(m->couleur, c.couleur);
        EXPECT_TRUE(m->police.gras);
        // Sur son bord (1 % avant lui, ou glissée le long de lui), sans couvrir les textes du cadre.
        EXPECT_NEAR(m->x, dessin::PositionX(page, (c.bordDroit ? cadre.X2 : cadre.X1) - 1),
                    dessin::PositionX(page, 8) - dessin::PositionX(page, 0));
        // Collects the boxes of all other non-blank texts; the mark's box must overlap none of
        // them.
        std::vector<QRectF> autres;
        for (const page::OpTexte& t : OperationsDe<page::OpTexte>(page.feuilleCourante()))
            if (t.texte != m->texte && !t.texte.trimmed().isEmpty())
                autres.push_back(dessin::BoiteTexte(t));
        EXPECT_TRUE(dessin::EstLibre(autres, dessin::BoiteTexte(*m)));
        // Après la marque, la page n'est plus en gras.
        EXPECT_FALSE(page.FontBold);
    }
}

TEST_F(DessinsCalendrier, DestinEtMaturiteEnRougeFonce)
{
    // Destiny and maturity both point to palace 4, so its sector name and "Maturité" are both
    // drawn in 0x000080.
    ctx.palais.TabPalais(4).NomSecteur = QStringLiteral("Personnalité");
    ctx.theme.NumPalaisDestin = 4;
    ctx.theme.NumPalaisMaturite = 4;
    dessine(4, 3);
    EXPECT_EQ(texte("Personnalité")->couleur, 0x000080u);
    EXPECT_EQ(texte("Maturité")->couleur, 0x000080u);
    EXPECT_TRUE(texte("milieu")->police.gras);
    EXPECT_FALSE(texte("gauche")->police.gras);
}

TEST_F(DessinsCalendrier, BandeauGrisHorsDeLaLunaison)
{
    for (const bool hors : {false, true})
    {
        page.NewPage();
        dessine(1, 4, hors);
        EXPECT_EQ(bandeau(4), hors ? kGrisClair : kRosePale);
    }
    // Sur l'analyse structurelle, seuls les cadres 1 et 6 sont roses, quel que soit le jour.
    ctx.modes.AnalyseStructurelle = true;
    // Frames 1 to 6 alternate the out-of-lunation flag (even frames set it), yet frame 3 is still
    // grey and frame 6 still pink, so under structural analysis the flag no longer decides the
    // colour.
    page.NewPage();
    for (int k = 1; k <= 6; ++k)
        dessine(1, k, k % 2 == 0);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(bandeau(k), k == 1 || k == 6 ? kRosePale : kGrisClair) << "cadre " << k;
}

TEST_F(DessinsCalendrier, AstresCopiesDansLeCadreASaPlaceDeLaPage)
{
    TypePalais& p = ctx.palais.TabPalais(5);
    p.AstresPrimaires(1) = 104;
    p.AstresPrimaires(2) = 0;
    // Slot 2 is 0, so copying of primary stars stops there and star 40 in slot 3 is ignored.
    p.AstresPrimaires(3) = 40;   // après la première case vide : pas copié
    p.AstresSecondaires(2) = 12; // une case vide avant : sautée
    p.AnnuelsSecondaires(2) = 1;
    p.AstresTertiaires(1) = 20;
    ctx.astres.HierarchieAstres(104) = QStringLiteral("PRIMAIRE");
    ctx.astres.HierarchieAstres(12) = QStringLiteral("SECONDAIRE");
    ctx.astres.HierarchieAstres(20) = QStringLiteral("TERTIAIRE");
    // The same palace is drawn twice into frame 2, so the trace must hold 3 stars per drawing.
    for (int n = 1; n <= 2; ++n)
        dessine(5, 2);

    ASSERT_EQ(trace.astres.size(), 6u);
    const int attendus[3] = {104, 12, 20};
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(trace.astres[i].astre, attendus[i]);
        EXPECT_EQ(trace.astres[i].palais, 2) << "écrit dans le cadre";
        EXPECT_EQ(trace.astres[i].palaisCopie, 5) << "copié du palais du thème";
    }
    // Star 12 is flagged as annual because AnnuelsSecondaires(2) is set, and star 20 is not.
    EXPECT_TRUE(trace.astres[1].annuelEnCours);
    EXPECT_FALSE(trace.astres[2].annuelEnCours);
    // The context's annual flag must be left false after drawing.
    EXPECT_FALSE(ctx.astres.AstresAnnuelsEnCours);
    // La seconde copie repart de la première ligne du cadre.
    const TypePalais& copie = ctx.palais.TabPalaisAnnexes(2);
    // The annex copy for frame 2 holds one drawing's worth of stars, so the second drawing did not
    // append after the first.
    EXPECT_EQ(copie.NbPrimaires, 1);
    EXPECT_EQ(copie.NbLignesGauche, 2) << "la ligne du primaire, puis le secondaire";
    EXPECT_EQ(copie.AstresSecondaires(3), 0);
}

TEST_F(DessinsCalendrier, RegleDeLaLunaison)
{
    theme::DessineEchelleLune(page, 10, 50, 40);
    const std::vector<page::OpLigne> traits = OperationsDe<page::OpLigne>(page.feuilleCourante());
    // The ruler has 17 lines: the first 8 are 60 tall in one colour, and the other 9 are 30 tall
    // in another. All of them start at the same y, 320 above row 40.
    ASSERT_EQ(traits.size(), 17u);
    const double C = dessin::PositionY(page, 40) - 320;
    for (std::size_t i = 0; i < traits.size(); ++i)
    {
        const bool milieu = i < 8;
        EXPECT_DOUBLE_EQ(traits[i].y1, C);
        EXPECT_DOUBLE_EQ(traits[i].y1 - traits[i].y2, milieu ? 60 : 30) << i;
        EXPECT_EQ(traits[i].stylo.couleur, milieu ? 0xD1963Du : 0x000080u) << i;
    }
    // The short ticks run from x = 10 (index 8) to x = 50 (index 16), the two bounds passed to
    // DessineEchelleLune.
    EXPECT_DOUBLE_EQ(traits[8].x1, dessin::PositionX(page, 10));
    EXPECT_DOUBLE_EQ(traits[16].x1, dessin::PositionX(page, 50));

    theme::DessineLune(page, 30, 20, 5);
    const std::vector<page::OpImage> lunes = OperationsDe<page::OpImage>(page.feuilleCourante());
    ASSERT_EQ(lunes.size(), 1u);
    // The moon image is 200 by 200 and centred horizontally on x = 30.
    EXPECT_DOUBLE_EQ(lunes[0].x2 - lunes[0].x1, 200);
    EXPECT_DOUBLE_EQ(lunes[0].y2 - lunes[0].y1, 200);
    EXPECT_DOUBLE_EQ((lunes[0].x1 + lunes[0].x2) / 2, dessin::PositionX(page, 30));
}

TEST_F(DessinsCalendrier, CaseDUnJour)
{
    ResultatsPeriodes& r = ctx.periodes;
    theme::JourCase jour;
    // Portail de la première heure au palais 5 : l'heure 1 au palais 5, la 9 au palais 1 ; la
    // première commence la veille.
    for (int n = 1; n <= 12; ++n)
    {
        // Puts hour n in palace ((n + 3) mod 12) + 1, so hour 1 goes to palace 5 and hour 9 goes
        // to palace 1.
        const int s = ((n - 1 + 5 - 1) % 12) + 1;
        theme::HeureCase& h = jour.heures[static_cast<std::size_t>(s - 1)];
        h.numero = n;
        h.element = QStringLiteral("Feu");
        // Start times are (21 + 2n) mod 24, so hour 1 starts at 23:00 and hour 12 at 21:00.
        h.debut = QStringLiteral("%1:00").arg((21 + 2 * n) % 24, 2, 10, QLatin1Char('0'));
        // Only hour 1 starts on the previous day, which is why it is the only italic time.
        h.ecartJours = n == 1 ? -1 : 0;
    }
    jour.jour = ValeurDate::depuis(2024, 2, 10);
    jour.debutAnnee = ValeurDate::depuis(2024, 2, 10);
    jour.finAnnee = ValeurDate::depuis(2025, 1, 29);
    jour.nouvelleLune = true;
    // With no current decade palace, every cell rectangle is expected to be white.
    r.NumPalaisDecennieCourante = 0;

    jour.XJour = 10;
    jour.YJour = 35;
    jour.NumPalaisAnnee = jour.NumPalaisMois = jour.NumPalaisJour = 7;
    // The three colours 1, 2 and 3 are checked below as the colours of the letters A, M and J.
    jour.CouleurAnnee = 1;
    jour.CouleurMois = 2;
    jour.CouleurJour = 3;
    theme::DessineJourCalendrier(page, ctx, jour);

    // Les trois lettres dans la même case du palais 7, à leurs coins.
    const double X1 = dessin::PositionX(page, 10 + 1.5);
    const double Y1 = dessin::PositionY(page, 35);
    for (const auto& [lettre, x, y, couleur] :
         {std::tuple{"A", X1, Y1, 1u}, std::tuple{"M", dessin::PositionX(page, 10 + 2.25), Y1, 2u},
          std::tuple{"J", X1, dessin::PositionY(page, 36), 3u}})
    {
        const std::optional<page::OpTexte> op = texte(lettre);
        ASSERT_TRUE(op) << lettre;
        EXPECT_NEAR(op->x, x, 1) << lettre;
        EXPECT_NEAR(op->y, y, 1) << lettre;
        EXPECT_EQ(op->couleur, couleur) << lettre;
    }
    // Heures : l'heure 1 (23:00 la veille, en italique) au palais 5, l'heure 9 au palais 1, avec
    // leur début.
    ASSERT_TRUE(texte("23:00"));
    EXPECT_TRUE(texte("23:00")->police.italique);
    ASSERT_TRUE(texte("21:00"));
    EXPECT_FALSE(texte("21:00")->police.italique);
    const std::optional<page::OpTexte> heure9 = texte("9");
    ASSERT_TRUE(heure9);
    // Hour 9 in palace 1 sits 3.75 units right of the day's x and 7 units below its y.
    EXPECT_NEAR(heure9->x, dessin::PositionX(page, 10 + 3 + 0.75), 1);
    EXPECT_NEAR(heure9->y, dessin::PositionY(page, 35 + 6 + 1), 1);

    // Aucun palais de décennie : les douze cases blanches ; le Nouvel An en azur, avec son point.
    for (const page::OpRectangle& rect : OperationsDe<page::OpRectangle>(page.feuilleCourante()))
        EXPECT_EQ(rect.pinceau.couleur, 0xFFFFFFu);
    EXPECT_EQ(texte("10", 14)->couleur, 0xFF8000u);
    // Looks for any filled circle (pinceau style 0) on the current sheet.
    const auto pointPlein = [this]
    {
        for (const page::OpCercle& c : OperationsDe<page::OpCercle>(page.feuilleCourante()))
            if (c.pinceau.style == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(pointPlein());

    // La veille du Nouvel An, dans le même mois : gris foncé et sans point.
    page.NewPage();
    // The first of February falls before debutAnnee, and the new-moon flag is also cleared;
    // together they give the grey day number and no filled circle.
    jour.jour = ValeurDate::depuis(2024, 2, 1);
    jour.nouvelleLune = false;
    theme::DessineJourCalendrier(page, ctx, jour);
    EXPECT_EQ(texte("1", 14)->couleur, 0x404040u);
    EXPECT_FALSE(pointPlein());
}

} // namespace
