/*
 * Checks how astres are written onto a landscape theme page: the placement columns, the scale, the
 * marks and colours, the icons, the shrinking of names that would overlap, the central astres,
 * copied palaces, bars and the lines between pairs. The fixture wires a DessinAstres onto the page
 * and hands it to the ChantierAstres as its trace. Each test then calls a placement function and
 * reads back the operations recorded on the current sheet. Expected positions are given in page
 * percent, converted through X and Y, and compared in twips within 0.5. Loops over cases start
 * each one with NouveauDocument and EffaceAstresTheme, so every case sees only its own output.
 */
#include "chart/astres/CouplesAstres.h"
#include "chart/astres/DessinAstres.h"
#include "drawing/Couleurs.h"
#include "drawing/PagePourcent.h"
#include "shared/Contexte.h"
#include "shared/ResultatsTheme.h"
#include "test_astres_commun.h"

#include <QLineF>
#include <cmath>
#include <gtest/gtest.h>

using namespace theme;
using page::OpImage;
using page::OpLigne;
using page::OpTexte;

namespace
{

// Une page de thème en paysage et un contexte dont le placement écrit sur la page : les astres
// 1 à 114 sont tertiaires, « Astre n », fastes, yang, de bois, tant qu'un essai ne les change pas.
struct DessinEssai : ::testing::Test
{
    // Member order matters: dessin takes page and ctx, and chantier takes members of ctx and
    // &dessin, so both must be declared after what they refer to.
    Contexte ctx;
    page::ControlePage page;
    DessinAstres dessin{page, ctx, ctx.theme.zones};
    ChantierAstres chantier{ctx.astres, ctx.palais.TabPalais, ctx.palais.CoordPalais, ctx.options, ctx.noms,
                            &dessin};

    // Every astre starts tertiary with known fields, so a test only redefines the astres it cares
    // about; the others fall in the right column by default.
    DessinEssai()
    {
        page.setOrientation(page::ControlePage::kPaysage);
        dessin::RemetMargeGauche(page);
        // Palace rectangles from cadresDuTheme, 25 percent squares, give the X1/X2/Y1 values
        // quoted in the tests; for example palace 7 is case (2, 1), so X1 = 25, X2 = 50, Y1 = 0.
        ctx.palais.CoordPalais = cadresDuTheme();
        for (int n = 1; n <= TablesAstres::kNombre; ++n)
            definit(n, QStringLiteral("TERTIAIRE"));
    }

    // Returns the catalogue record so a test can chain further changes such as Element,
    // Brillances, Tendem or GRP2.
    FicheAstre& definit(int n, const QString& hierarchie)
    {
        FicheAstre& f = ctx.astres.reference().fiches(n);
        f.numAstre = n;
        f.Hierarchie = hierarchie;
        f.Nature = QStringLiteral("FASTE");
        f.Qualite = QStringLiteral("YANG");
        f.Element = QStringLiteral("Bois");
        ctx.astres.NomsFrancaisAstres(n) = QStringLiteral("Astre %1").arg(n);
        ctx.astres.NomsChinoisAstres(n) = QStringLiteral("Tinh %1").arg(n);
        ctx.astres.HierarchieAstres(n) = hierarchie;
        return f;
    }

    template <class Op> std::vector<Op> operations() const
    {
        return OperationsDe<Op>(page.feuilleCourante());
    }
    // Expects exactly one text on the sheet; on an empty sheet it returns a default OpTexte
    // instead of calling front() on an empty vector.
    OpTexte seulTexte() const
    {
        const auto textes = operations<OpTexte>();
        EXPECT_EQ(textes.size(), 1u);
        return textes.empty() ? OpTexte{} : textes.front();
    }

    // Converts a position in page percent into twips, the unit of the recorded operations.
    double X(double x) const { return dessin::PositionX(page, x); }
    double Y(double y) const { return dessin::PositionY(page, y); }
};

// Every icon occupies one square of this width; text and later icons shift right by whole
// multiples of it.
constexpr double kIcone = 240; // case d'icône à l'échelle 1, en twips

} // namespace

TEST_F(DessinEssai, ChaqueColonneSEcritASaPlaceEtRendLaCouleurDeLaPage)
{
    struct Cas
    {
        const char* hierarchie;
        double xAttendu; // début du texte, ou sa fin pour la colonne de droite
        bool finitEnX;
        int ligne;
    };
    // Palais 7 (Ngọ) : X1 = 25, X2 = 50, Y1 = 0. Le primaire prend toute la ligne 2 ; la colonne
    // de droite, vide jusque-là, reprend sous lui.
    const Cas cas[] = {{"SECONDAIRE", 27, false, 1}, {"PRIMAIRE", 35, false, 2}, {"TERTIAIRE", 48, true, 2}};
    // A distinctive page colour shows that placing an astre writes in its own colour and then puts
    // the page colour back.
    page.TextColor = 0x123456;
    int n = 0;
    for (const Cas& c : cas)
    {
        ++n;
        definit(n, c.hierarchie);
        PlaceAstre(chantier, 7, n, kCouleurAstre);
        const OpTexte t = operations<OpTexte>().back();
        SCOPED_TRACE(c.hierarchie);
        EXPECT_EQ(t.texte, QStringLiteral("Astre %1").arg(n));
        EXPECT_NEAR(c.finitEnX ? t.x + t.largeur : t.x, X(c.xAttendu), 0.5);
        EXPECT_NEAR(t.y, Y(1.2 + 1.8 * c.ligne), 0.5);
        EXPECT_EQ(t.police.taille, 10);
        EXPECT_FALSE(t.police.gras);
        EXPECT_EQ(t.couleur, kCouleurAstre);
        EXPECT_EQ(page.TextColor, 0x123456u);
    }
    EXPECT_TRUE(operations<OpImage>().empty());
}

// With scale 0.5 the font becomes 5 and the line offset 1.8 becomes 0.9. The left offset 2 becomes
// 1. The 1.2 top offset is expected unscaled: Mão is X1 = 0, Y1 = 50, so y = 50 + 1.2 + 0.9.
TEST_F(DessinEssai, LEchelleReduitLaTailleEtLesDecalages)
{
    // The context and the chantier each carry their own factor, and both are set.
    ctx.FacteurEchelle = 0.5;
    chantier.FacteurEchelle = 0.5;
    definit(1, QStringLiteral("SECONDAIRE"));
    PlaceAstre(chantier, 4, 1, kCouleurAstre); // Mão : X1 = 0, Y1 = 50
    const OpTexte t = seulTexte();
    EXPECT_EQ(t.police.taille, 5);
    EXPECT_NEAR(t.x, X(1), 0.5);
    EXPECT_NEAR(t.y, Y(50 + 1.2 + 0.9), 0.5);
}

// The expectations show that the yin/yang mark overrides the faste/néfaste mark. Lowercase "yin"
// and "faste" are still recognised, and an empty quality gives no mark. With Langue set, the
// Chinese name replaces the French one.
TEST_F(DessinEssai, LesMarquesSuiventLesOptionsDAffichage)
{
    struct Cas
    {
        bool faste, yinYang, brillance, langue;
        const char* nature;
        const char* qualite;
        const char* attendu;
    };
    // Brillance 4 dans le palais 2 : « ** ».
    const Cas cas[] = {
        {false, false, false, false, "FASTE", "YANG", "Astre 1"},
        {true, false, false, false, "FASTE", "YIN", "+Astre 1"},
        {true, false, false, false, "NEFASTE", "YANG", "-Astre 1"},
        {true, true, false, false, "NEFASTE", "YANG", "+Astre 1"}, // la polarité l'emporte
        {false, true, false, false, "FASTE", "yin", "-Astre 1"},
        {true, true, false, false, "FASTE", "", "Astre 1"}, // ni yang ni yin : aucune marque
        {false, false, true, false, "FASTE", "YANG", "Astre 1**"},
        {true, false, true, true, "faste", "YANG", "+Tinh 1**"},
    };
    for (const Cas& c : cas)
    {
        page.Action(page::ActionPage::NouveauDocument);
        EffaceAstresTheme(ctx.astres, ctx.palais.TabPalais, ctx.palais.TabPalaisAnnexes);
        FicheAstre& f = definit(1, QStringLiteral("SECONDAIRE"));
        f.Nature = c.nature;
        f.Qualite = c.qualite;
        f.Brillances(2) = 4;
        ctx.options.AffFaste = c.faste;
        ctx.options.AffYinYang = c.yinYang;
        ctx.options.AffBrillance = c.brillance;
        ctx.options.Langue = c.langue;
        PlaceAstre(chantier, 2, 1, kCouleurAstre);
        EXPECT_EQ(seulTexte().texte, QString::fromUtf8(c.attendu)) << c.attendu;
    }
}

// With the element option, the element's colour wins even over kCouleurMiracle. An element name
// that does not match exactly, such as "feu", yields colour 0, not the placement colour.
TEST_F(DessinEssai, LaCouleurDeLElementRemplaceCelleDuPlacement)
{
    ctx.options.AffCouleurElement = true;
    definit(1, QStringLiteral("SECONDAIRE")).Element = QStringLiteral("Feu");
    definit(2, QStringLiteral("SECONDAIRE")).Element = QStringLiteral("feu"); // inconnu tel quel
    PlaceAstre(chantier, 3, 1, kCouleurMiracle);
    PlaceAstre(chantier, 3, 2, kCouleurMiracle);
    const auto textes = operations<OpTexte>();
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].couleur, *dessin::CouleurElement(QStringLiteral("Feu")));
    EXPECT_EQ(textes[1].couleur, 0u);
}

// Each case lists the expected images in drawing order with the square each occupies. The text
// then starts after casesAttendues squares: x = X(2) + cases × kIcone. For "analyse et marque",
// the mark is drawn first in square 2 and the element icon in square 1.
TEST_F(DessinEssai, LesIconesPrennentLeursCasesDevantLeTexte)
{
    struct Cas
    {
        const char* nom;
        bool placementAnnuel, annuelEnCours, marque, groupe, analyse;
        int casesAttendues;
        std::vector<QString> images; // dans l'ordre du dessin, avec la case de chacune
        std::vector<int> casesImages;
    };
    const QString annuel = QStringLiteral(":/images/astreAnnuel.svg");
    const QString rattache = QStringLiteral(":/images/astre.svg");
    const QString groupe = QStringLiteral(":/images/groupe.svg");
    const QString marque = QStringLiteral(":/images/marque.svg");
    const QString element = QStringLiteral(":/images/analyseElement.svg");
    const Cas cas[] = {
        {"sans icône", false, false, false, false, false, 0, {}, {}},
        {"marqué", false, false, true, false, false, 1, {marque}, {1}},
        {"annuel marqué : l'icône annuelle seule", true, true, true, true, false, 1, {annuel}, {1}},
        {"transformation", true, false, false, false, false, 1, {rattache}, {1}},
        {"marqué et du groupe : le groupe seul, en case 2",
         false,
         false,
         true,
         true,
         false,
         2,
         {groupe},
         {2}},
        {"marqué hors du groupe", false, false, true, false, false, 1, {marque}, {1}},
        {"analyse et marque", false, false, true, false, true, 2, {marque, element}, {2, 1}},
        {"analyse seule", false, false, false, false, true, 1, {element}, {1}},
    };
    // The selected group "7" is matched against GRP2, which each case sets to "7" or leaves empty.
    ctx.options.GroupeEnEvidence = true;
    ctx.options.NumGroupeSel = QStringLiteral("7");
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.nom);
        page.Action(page::ActionPage::NouveauDocument);
        EffaceAstresTheme(ctx.astres, ctx.palais.TabPalais, ctx.palais.TabPalaisAnnexes);
        definit(1, QStringLiteral("SECONDAIRE")).GRP2 = c.groupe ? QStringLiteral("7") : QString();
        ctx.astres.MarqueAstres(1) = c.marque;
        ctx.astres.PlacementAstresAnnuels = c.placementAnnuel;
        ctx.astres.AstresAnnuelsEnCours = c.annuelEnCours;
        ctx.options.AnalyseElementale = c.analyse;
        PlaceAstre(chantier, 6, 1, kCouleurAstre); // Tỵ : X1 = 0, Y1 = 0

        const double x = X(2);
        const double y = Y(1.2 + 1.8);
        EXPECT_NEAR(seulTexte().x, x + c.casesAttendues * kIcone, 0.5);
        const auto images = operations<OpImage>();
        ASSERT_EQ(images.size(), c.images.size());
        for (size_t i = 0; i < images.size(); ++i)
        {
            EXPECT_EQ(images[i].source, c.images[i]);
            EXPECT_NEAR(images[i].x1, x + (c.casesImages[i] - 1) * kIcone, 0.5);
            EXPECT_NEAR(images[i].y1, y, 0.5);
            EXPECT_NEAR(images[i].x2 - images[i].x1, kIcone, 0.5);
        }
    }
}

// In the right column the text ends at X2 - 2 = 73, and the icon sits to its left, ending exactly
// where the text begins.
TEST_F(DessinEssai, UneIconeDeLaColonneDeDroitePrecedeLeTexte)
{
    ctx.astres.MarqueAstres(1) = true;
    PlaceAstre(chantier, 8, 1, kCouleurAstre); // Mùi : X2 = 75
    const OpTexte t = seulTexte();
    EXPECT_NEAR(t.x + t.largeur, X(73), 0.5);
    const auto images = operations<OpImage>();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0].x2, t.x, 0.5);
}

TEST_F(DessinEssai, DeuxNomsLongsSurUneLigneNeSeChevauchentPas)
{
    for (int n : {1, 2, 3})
        ctx.astres.NomsFrancaisAstres(n) = QStringLiteral("Un nom d'astre vraiment beaucoup trop long");
    definit(1, QStringLiteral("SECONDAIRE"));
    // Ligne 1 : le nom de droite, écrit le second, se réduit ; ligne 2 : seul, il garde sa taille.
    PlaceAstre(chantier, 7, 1, kCouleurAstre);
    PlaceAstre(chantier, 7, 2, kCouleurAstre);
    PlaceAstre(chantier, 7, 3, kCouleurAstre);
    const auto ops = page.feuilleCourante().operations;
    ASSERT_EQ(ops.size(), 3u);
    const OpTexte gauche = std::get<OpTexte>(ops[0]);
    const OpTexte droite = std::get<OpTexte>(ops[1]);
    EXPECT_EQ(gauche.police.taille, 10);
    EXPECT_LT(droite.police.taille, 10);
    EXPECT_LE(gauche.x + gauche.largeur, droite.x);
    EXPECT_NEAR(droite.x + droite.largeur, X(48), 0.5); // toujours au bord droit
    EXPECT_EQ(std::get<OpTexte>(ops[2]).police.taille, 10);
    // The reduced size applies only to that text; the page font size is left at 10.
    EXPECT_EQ(page.FontSize, 10);

    // Sur une nouvelle feuille, la première ligne du même palais est libre.
    page.NewPage();
    EffaceAstresTheme(ctx.astres, ctx.palais.TabPalais, ctx.palais.TabPalaisAnnexes);
    PlaceAstre(chantier, 7, 2, kCouleurAstre);
    EXPECT_EQ(seulTexte().police.taille, 10);
}

TEST_F(DessinEssai, LEmpereurSEcritEnGrasCentreATraversSonPalais)
{
    definit(104, QStringLiteral("PRIMAIRE")).Brillances(2) = 5;
    ctx.options.AffBrillance = true;
    ctx.FacteurEchelle = 0.5; // sans effet sur les astres du centre
    page.TextColor = 0x654321;
    PlaceAstrePivot(chantier, 2, 1); // jour 1, bureau de l'Eau : Sửu (X1 = 25, Y1 = 75)
    const OpTexte t = seulTexte();
    EXPECT_EQ(t.texte, QStringLiteral("Astre 104***"));
    EXPECT_TRUE(t.police.gras);
    EXPECT_EQ(t.police.taille, 10);
    EXPECT_EQ(t.couleur, kCouleurAstreCentral);
    EXPECT_NEAR(t.x + t.largeur / 2, X(37.5), 0.5);
    EXPECT_NEAR(t.y, Y(75 + 1.2 + 1.8), 0.5);
    // Bold and colour are applied to the text only; the page state is restored afterwards.
    EXPECT_FALSE(page.FontBold);
    EXPECT_EQ(page.TextColor, 0x654321u);
}

// For a central astre, the icon goes at the palace's left edge X1 = 25 while the text stays
// centred. When the group is highlighted and the astre is not in it, even its mark is not drawn.
TEST_F(DessinEssai, LIconeDUnAstreDuCentreSeMetAuBordDuPalaisSansDecalerLeTexte)
{
    struct Cas
    {
        const char* nom;
        bool marque, groupeEnEvidence, duGroupe;
        const char* image; // aucune image quand vide
    };
    const Cas cas[] = {
        {"marqué", true, false, false, ":/images/marque.svg"},
        {"marqué, groupe en évidence sans lui : rien", true, true, false, ""},
        {"du groupe", false, true, true, ":/images/groupe.svg"},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.nom);
        page.Action(page::ActionPage::NouveauDocument);
        EffaceAstresTheme(ctx.astres, ctx.palais.TabPalais, ctx.palais.TabPalaisAnnexes);
        definit(104, QStringLiteral("PRIMAIRE")).TYPEDISPO =
            c.duGroupe ? QStringLiteral("Majeur") : QString();
        ctx.astres.MarqueAstres(104) = c.marque;
        ctx.options.GroupeEnEvidence = c.groupeEnEvidence;
        ctx.options.NumGroupeSel = QStringLiteral("Majeur");
        PlaceAstrePivot(chantier, 2, 1);
        EXPECT_NEAR(seulTexte().x + seulTexte().largeur / 2, X(37.5), 0.5);
        const auto images = operations<OpImage>();
        ASSERT_EQ(images.size(), QString(c.image).isEmpty() ? 0u : 1u);
        if (!images.empty())
        {
            EXPECT_EQ(images[0].source, QString(c.image));
            EXPECT_NEAR(images[0].x1, X(25), 0.5);
        }
    }
}

// A copy is written in the annex frame passed in, here frame 2 starting at 35.5, so the text is at
// 35.5 + 2. Its brilliance is taken from the copied palace 9 (3 gives "*"), not from palace 2 (5).
TEST_F(DessinEssai, LaCopieDUnPalaisSEcritDansSonCadreAvecLaBrillanceDuPalaisCopie)
{
    Tableau<TypeCadre, 10> cadres;
    cadres(2) = TypeCadre{35.5, 25, 64.5, 54};
    ctx.options.AffBrillance = true;
    FicheAstre& f = definit(1, QStringLiteral("SECONDAIRE"));
    f.Brillances(9) = 3;
    f.Brillances(2) = 5;
    CopieAstre(chantier, ctx.palais.TabPalaisAnnexes, cadres, 2, 9, 1, kCouleurAstre);
    const OpTexte t = seulTexte();
    EXPECT_EQ(t.texte, QStringLiteral("Astre 1*"));
    EXPECT_NEAR(t.x, X(37.5), 0.5);
    EXPECT_NEAR(t.y, Y(25 + 1.2 + 1.8), 0.5);
}

// A bar sits on the border shared with the next palace. The top and bottom rows place it 0.8 left
// of a vertical edge, and the side columns place it 1.1 above a horizontal edge, offset 4 outward.
// In the Singe and Tigre corners, the three letters passed in get a "*" and a colour of their own.
TEST_F(DessinEssai, LesBarresSEcriventSurLaFrontiereAvecLePalaisSuivant)
{
    struct Cas
    {
        int palais;
        double x, y;
        const char* texte;
        page::Couleur couleur;
    };
    const Cas cas[] = {
        {7, 50 - 0.8, 11.5, "B/C", kCouleurBarre},         // rangée du haut : bord droit
        {1, 50 - 0.8, 75 + 11.5, "B/N", kCouleurBarre},    // rangée du bas : bord gauche
        {12, 75 - 0.8, 75 + 11.5, "B/C", kCouleurBarre},   // coin bas droit
        {4, 25 - 4, 50 - 1.1, "B/N", kCouleurBarre},       // colonne de gauche : bord du haut
        {10, 75 + 4, 50 - 1.1, "B/C", kCouleurBarre},      // colonne de droite : bord du bas
        {9, 75 + 4, 25 - 1.1, "B/C*", kCouleurBarreSinge}, // coin du Singe
        {3, 25 - 4, 75 - 1.1, "B/N*", kCouleurBarreTigre}, // coin du Tigre
    };
    page.TextColor = 0x111111;
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.palais);
        page.Action(page::ActionPage::NouveauDocument);
        // Only the first three characters are passed, so the "*" in the expectation must come from
        // ecritBarre itself.
        dessin.ecritBarre(c.palais, QString::fromUtf8(c.texte).left(3));
        const OpTexte t = seulTexte();
        EXPECT_EQ(t.texte, QString::fromUtf8(c.texte));
        EXPECT_EQ(t.couleur, c.couleur);
        EXPECT_NEAR(t.x, X(c.x), 0.5);
        EXPECT_NEAR(t.y, Y(c.y), 0.5);
        EXPECT_EQ(t.police.taille, 12);
        EXPECT_TRUE(t.police.gras);
        EXPECT_EQ(page.TextColor, 0x111111u);
        EXPECT_FALSE(page.FontBold);
    }
}

// Palaces outside 1 to 12 write nothing; the warning for 13 is checked through the captured Qt
// messages.
TEST_F(DessinEssai, UneBarreHorsDuThemeNEcritRien)
{
    CaptureAvertissements capture;
    dessin.ecritBarre(0, QStringLiteral("B/N"));
    dessin.ecritBarre(13, QStringLiteral("B/C"));
    EXPECT_TRUE(page.feuilleCourante().operations.empty());
    EXPECT_TRUE(capture.contient(QStringLiteral("palais 13")));
}

// A one-row Tronc table whose GIAP cell holds 5 makes PlaceAstresTable write the bar "B/C" through
// the trace.
TEST_F(DessinEssai, LesBarresDuPlacementSontEcrites)
{
    ctx.astres.reference().Tronc.nom = QStringLiteral("AstresTronc");
    ctx.astres.reference().Tronc.colonnes = {QStringLiteral("GIAP")};
    ctx.astres.reference().Tronc.lignes = {{QStringLiteral("99"), {5}}};
    PlaceAstresTable(chantier, ctx.astres.reference().Tronc, QStringLiteral("GIAP"));
    EXPECT_EQ(seulTexte().texte, QStringLiteral("B/C"));
}

// ---- Couples

namespace
{

// Helpers to find where a pair line should start and end.
struct Couples : DessinEssai
{
    // Milieu du texte écrit en (x, y) twips, tel que le trait doit l'atteindre.
    QPointF milieuDuTexte(const OpTexte& t) const { return {t.x + t.largeur / 2, t.y + Y(1) - Y(0)}; }
    // Returns a reference to one static copy, so each call overwrites the previous result; use or
    // copy the value before calling again. When no text matches, it records a failure and returns
    // the last value found.
    const OpTexte& texteDe(int n) const
    {
        static OpTexte t;
        for (const OpTexte& o : operations<OpTexte>())
            if (o.texte.contains(QStringLiteral("Astre %1").arg(n)))
                return t = o;
        ADD_FAILURE() << "astre " << n << " non écrit";
        return t;
    }
};

} // namespace

// Astres 3 and 40 name each other through Tendem and are placed, so they get a line. Astre 50
// points to 60, which is not placed, so it gets none. Brilliance and the faste mark lengthen the
// texts whose middles the line joins.
TEST_F(Couples, UnTraitParCoupleDuMilieuDUnTexteVersLeMilieuDeLAutreArreteAvantEux)
{
    ctx.options.AffBrillance = true;
    ctx.options.AffFaste = true;
    FicheAstre& a = definit(3, QStringLiteral("SECONDAIRE"));
    a.Tendem = 40;
    a.Brillances(6) = 5;
    definit(40, QStringLiteral("TERTIAIRE")).Tendem = 3;
    definit(50, QStringLiteral("SECONDAIRE")).Tendem = 60; // partenaire non placé : pas de trait
    PlaceAstre(chantier, 6, 3, kCouleurAstre);
    PlaceAstre(chantier, 11, 40, kCouleurAstre);
    PlaceAstre(chantier, 6, 50, kCouleurAstre);
    // Index 0 must give the first colour of the sequence, 0x800000.
    ctx.astres.IndexCouleurCouple = 0;

    page.FontSize = 10;
    page.FontBold = false;
    TraceCouplesAstres(page, ctx, ctx.astres.IndexCouleurCouple);
    const auto lignes = operations<OpLigne>();
    ASSERT_FALSE(lignes.empty());
    const QPointF debut = milieuDuTexte(texteDe(3));
    const QPointF fin = milieuDuTexte(texteDe(40));
    const QLineF axe(debut, fin);
    for (const OpLigne& l : lignes)
    {
        // Chaque morceau est sur l'axe d'un milieu à l'autre, hors des deux noms.
        for (const QPointF p : {QPointF(l.x1, l.y1), QPointF(l.x2, l.y2)})
        {
            // The cross product of the axis unit vector with debut→p is the perpendicular distance
            // of p from the axis, so each end must lie within 0.5 twips of it. Each end must also
            // fall outside all three text boxes, so segments stop short of the names.
            const QLineF versP(debut, p);
            EXPECT_NEAR(std::abs(axe.unitVector().dx() * versP.dy() - axe.unitVector().dy() * versP.dx()), 0,
                        0.5);
            for (int n : {3, 40, 50})
            {
                const OpTexte& t = texteDe(n);
                EXPECT_FALSE(QRectF(t.x, t.y, t.largeur, t.hauteur).contains(p)) << n;
            }
        }
        EXPECT_EQ(l.stylo.couleur, 0x800000u); // premier trait : bleu foncé
        EXPECT_EQ(l.stylo.style, 0);
    }
    // The pen colour is put back to 0 after the lines are drawn.
    EXPECT_EQ(page.PenColor, 0u);
}

// The index is passed from the context and advances with each theme drawn. Starting at 13, the
// three themes give 0x00FFFF, then 0x000000, then 0x800000, the same colour index 0 gives in the
// previous test, so the sequence returns to its start.
TEST_F(Couples, LaCouleurDesTraitsContinueDUnThemeALAutre)
{
    definit(1, QStringLiteral("SECONDAIRE")).Tendem = 2;
    PlaceAstre(chantier, 1, 1, kCouleurAstre);
    PlaceAstre(chantier, 2, 2, kCouleurAstre);
    ctx.astres.IndexCouleurCouple = 13;
    std::vector<page::Couleur> couleurs;
    for (int theme = 0; theme < 3; ++theme)
    {
        page.Action(page::ActionPage::NouveauDocument);
        TraceCouplesAstres(page, ctx, ctx.astres.IndexCouleurCouple);
        couleurs.push_back(operations<OpLigne>().at(0).stylo.couleur);
    }
    EXPECT_EQ(couleurs, (std::vector<page::Couleur>{0x00FFFF, 0x000000, 0x800000}));
}
