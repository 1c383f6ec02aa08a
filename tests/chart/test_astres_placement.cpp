/*
 * Tests the single steps of star placement, mostly on a fresh ThemeEssai whose reference tables
 * are filled by hand with only the rows a case needs. The steps covered are writing a star into a
 * palace's columns and lines, copying into annex palaces, the Purple Emperor and the major stars,
 * tables by trunk and branch, the longevity and scholar cycles, transformations, computed stars,
 * annual stars, and the pairs linked through Tendem. Results are read back from the palace tables,
 * from PalaisAstre, from the trace that ThemeEssai records and from warnings caught by
 * CaptureAvertissements. The last test checks that starting values left by an earlier chart are
 * reset rather than reused.
 */
#include "chart/astres/CouplesAstres.h"
#include "test_astres_commun.h"

#include <gtest/gtest.h>

using namespace theme;

namespace
{

// Builds a placement table from a name, its column names and rows of a key plus cells, with cell i
// belonging to column i, so that each test holds only the rows it needs.
TablePlacement table(const QString& nom, const QStringList& colonnes,
                     std::initializer_list<std::pair<QString, QVector<int>>> lignes)
{
    TablePlacement t;
    t.nom = nom;
    t.colonnes = colonnes;
    for (const auto& [cle, cellules] : lignes)
        t.lignes.append({cle, cellules});
    return t;
}

// Une naissance au premier palais, au premier jour, au premier mois et à la première heure,
// que chaque essai modifie à son gré.
NaissanceAstres naissanceSimple()
{
    // Bureau 2 lies within the 2..6 range that the pivot tests loop over.
    NaissanceAstres n;
    n.NumCuc = 2;
    n.JourChinNaissance = 1;
    n.MoisChinNaissance = 1;
    n.HeureChinNaissance = 1;
    n.NumBrancheAnnee = 1;
    n.NumPalaisDestin = 1;
    n.NumPalaisMaturite = 1;
    n.qualitecosm = "I";
    return n;
}

} // namespace

// ---- Écrivain des astres : colonnes, lignes, brillance, refus

TEST(PlaceAstre, ChaqueHierarchieVaDansSaColonneEtUnPrimairePrendToutesLesLignes)
{
    ThemeEssai t;
    t.definitAstre(1, "PRIMAIRE");
    t.definitAstre(2, "SECONDAIRE");
    t.definitAstre(3, "TERTIAIRE");
    // Brillance 4 is given to star 2 in palace 7 only, so the secondary shows 4, while the
    // tertiary, with none set, shows 0.
    t.astres.reference().fiches(2).Brillances(7) = 4;
    PlaceAstre(t.chantier, 7, 1, kCouleurAstre);
    PlaceAstre(t.chantier, 7, 2, kCouleurAstre);
    PlaceAstre(t.chantier, 7, 3, kCouleurAstre);

    const TypePalais& R = t.palais(7);
    EXPECT_EQ(R.AstresPrimaires(1), 1);
    EXPECT_EQ(R.AstresSecondaires(2), 2); // sous la ligne du primaire
    EXPECT_EQ(R.AstresTertiaires(2), 3);
    EXPECT_EQ(R.NbPrimaires, 1);
    EXPECT_EQ(R.NbLignesGauche, 2);
    EXPECT_EQ(R.NbLignesDroite, 2);
    EXPECT_EQ(R.BrillancesSecondaires(2), 4);
    EXPECT_EQ(R.BrillancesTertiaires(2), 0); // case de brillance vide
    EXPECT_EQ(t.astres.PalaisAstre(3), 7);
    ASSERT_EQ(t.trace.astres.size(), 3u);
    // The third inscription is the tertiary: right column, second line, under the line that the
    // primary takes.
    EXPECT_EQ(t.trace.astres[2].colonne, ColonneAstre::Droite);
    EXPECT_EQ(t.trace.astres[2].ligne, 2);
}

TEST(PlaceAstre, UnTertiaireAuBasDeLaPagePasseAGauche)
{
    ThemeEssai t;
    // Palais 12, rangée du bas : la ligne 13 atteindrait 99,6 % de la page.
    for (int n = 1; n <= 13; ++n)
        PlaceAstre(t.chantier, 12, n, kCouleurAstre);
    const TypePalais& R = t.palais(12);
    EXPECT_EQ(R.NbLignesDroite, 12);
    EXPECT_EQ(R.NbLignesGauche, 1);
    EXPECT_EQ(R.AstresSecondaires(1), 13);
    // Un palais de la rangée du haut ne déborde jamais.
    for (int n = 1; n <= 13; ++n)
        PlaceAstre(t.chantier, 7, n, kCouleurAstre);
    EXPECT_EQ(t.palais(7).NbLignesDroite, 13);
}

TEST(PlaceAstre, PalaisInexistantOuColonnePleineLaissentLAstreNonPlaceEtAvertissent)
{
    ThemeEssai t;
    CaptureAvertissements capture;
    t.definitAstre(5, "SECONDAIRE");
    PlaceAstre(t.chantier, 0, 5, kCouleurAstre);
    PlaceAstre(t.chantier, 13, 5, kCouleurAstre);
    EXPECT_EQ(t.astres.PalaisAstre(5), 0);
    EXPECT_TRUE(capture.contient("astre 5 non placé dans le palais 0"));

    // Twenty-five placements of star 5 each take a new left line, which fills the column, so star
    // 6 is refused and stays at 0.
    for (int i = 0; i < 25; ++i)
        PlaceAstre(t.chantier, 7, 5, kCouleurAstre);
    t.definitAstre(6, "SECONDAIRE");
    PlaceAstre(t.chantier, 7, 6, kCouleurAstre); // vingt-sixième ligne
    EXPECT_EQ(t.palais(7).NbLignesGauche, 25);
    EXPECT_EQ(t.astres.PalaisAstre(6), 0);
    EXPECT_TRUE(capture.contient("astre 6 non placé dans le palais 7"));

    // A hierarchy that is neither primary, secondary nor tertiary writes no line in either column.
    t.definitAstre(8, "AUTRE");
    PlaceAstre(t.chantier, 3, 8, kCouleurAstre);
    EXPECT_EQ(t.palais(3).NbLignesGauche + t.palais(3).NbLignesDroite, 0);
}

TEST(PlaceAstre, LesDrapeauxAnnuelsSontGardesDansLaLigneEtTransmisAuTrace)
{
    ThemeEssai t;
    t.astres.PlacementAstresAnnuels = true;
    t.astres.AstresAnnuelsEnCours = true;
    PlaceAstre(t.chantier, 2, 60, kCouleurAstre);
    EXPECT_EQ(t.palais(2).AnnuelsTertiaires(1), 1);
    EXPECT_TRUE(t.trace.astres.back().placementAnnuel);
    EXPECT_TRUE(t.trace.astres.back().annuelEnCours);
}

TEST(CopieAstre, LaCopieGardeLePalaisDuThemeEtLaBrillanceDuPalaisCopie)
{
    ThemeEssai t;
    t.astres.reference().fiches(40).Brillances(9) = 5;
    t.astres.reference().fiches(40).Brillances(3) = 1;
    PlaceAstre(t.chantier, 9, 40, kCouleurAstre);
    TabPalaisAnnexesType annexes;
    Tableau<TypeCadre, 10> cadres;
    // Copies star 40 from palace 9 into annex palace 3: the trace shows palace 3 with palace 9's
    // brillance of 5, not palace 3's 1, while PalaisAstre keeps 9 and the annex stores brillance
    // 0.
    CopieAstre(t.chantier, annexes, cadres, 3, 9, 40, 0);
    EXPECT_EQ(annexes(3).AstresTertiaires(1), 40);
    EXPECT_EQ(t.astres.PalaisAstre(40), 9);
    EXPECT_EQ(t.trace.astres.back().palais, 3);
    EXPECT_EQ(t.trace.astres.back().brillance, 5);
    EXPECT_EQ(annexes(3).BrillancesTertiaires(1), 0);
}

// ---- L'Empereur Pourpre et les astres majeurs

TEST(PlaceAstrePivot, PalaisParBureauEtJourLunaire)
{
    const struct
    {
        int cuc, jour, palais;
    } cas[] = {
        {2, 1, 2}, {2, 2, 3},  {2, 3, 3},  {2, 4, 4}, {2, 29, 4},  {2, 30, 5},
        {3, 1, 5}, {3, 2, 2},  {3, 3, 3},  {3, 4, 6}, {3, 30, 12}, {6, 1, 10},
        {6, 6, 3}, {6, 7, 11}, {6, 30, 7}, {4, 5, 1}, {5, 7, 1},
    };
    // The expected palaces follow the quotient method. For bureau 2, day 1, x = 1 and q = 1, so
    // from palace 3 the count advances 0 and, x being odd, goes back 1 to palace 2. For bureau 3,
    // day 4, x = 2 and q = 2, so 3 + 1 = 4, then forward 2 to palace 6.
    for (const auto& c : cas)
    {
        ThemeEssai t;
        PlaceAstrePivot(t.chantier, c.cuc, c.jour);
        EXPECT_EQ(t.astres.PalaisAstrePivot, c.palais) << "bureau " << c.cuc << ", jour " << c.jour;
        EXPECT_EQ(t.palais(c.palais).AstresPrimaires(1), 104);
        EXPECT_EQ(t.astres.PalaisAstre(104), c.palais);
    }
}

TEST(PlaceAstrePivot, ChaqueJourFigureUneFoisDansLaTableDesJours)
{
    for (int cuc = 2; cuc <= 6; ++cuc)
    {
        ThemeEssai t;
        PlaceAstrePivot(t.chantier, cuc, 1);
        // Sized 31 so that days 1..30 index directly; the 72 cells of a bureau's table must hold
        // each day exactly once, and empty cells fall into slot 0, which is not checked.
        QVector<int> vus(31, 0);
        for (int p = 1; p <= 12; ++p)
            for (int col = 1; col <= 6; ++col)
                ++vus[t.astres.TableJoursPivot(p)(col)];
        for (int jour = 1; jour <= 30; ++jour)
            EXPECT_EQ(vus[jour], 1) << "bureau " << cuc << ", jour " << jour;
    }
}

TEST(PlaceAstrePivot, SansPalaisLEmpereurEtLesMajeursNeSontPasPlacesDepuisUneValeurAncienne)
{
    ThemeEssai t;
    CaptureAvertissements capture;
    // Only column Palais1 exists, which the stale pivot value 1 would select; bureau 7 yields no
    // palace, so the pivot is reset to 0 and star 70 is not placed from column 1.
    t.astres.reference().Primaires = table("14Astres", {"Palais1"}, {{"70", {12}}});
    t.astres.PalaisAstrePivot = 1; // valeur d'un thème précédent
    PlaceAstrePivot(t.chantier, 7, 10);
    PlaceAstresPrimaires(t.chantier);
    EXPECT_EQ(t.astres.PalaisAstrePivot, 0);
    EXPECT_EQ(t.astres.PalaisAstre(70), 0);
    EXPECT_TRUE(capture.contient("aucun palais pour l'Empereur Pourpre"));
}

TEST(PlaceAstresPrimaires, UnMajeurDuPalaisDeLEmpereurVientSousLuiEtLesCompteursSuivent)
{
    ThemeEssai t;
    // Columns are chosen by the Emperor's palace: with the Emperor in palace 5, stars 70 and 111
    // read 5 and join him, while 64 goes to palace 3.
    t.astres.reference().Primaires =
        table("14Astres", {"Palais5", "Palais6"}, {{"70", {5, 9}}, {"64", {3, 9}}, {"111", {5, 1}}});
    PlaceAstrePivot(t.chantier, 3, 1); // palais 5
    PlaceAstresPrimaires(t.chantier);
    const TypePalais& R = t.palais(5);
    EXPECT_EQ(R.AstresPrimaires(2), 70);
    EXPECT_EQ(R.AstresPrimaires(3), 111);
    for (int p = 1; p <= 12; ++p)
    {
        // A primary takes a line in both columns, so each palace's line counts equal its number of
        // primaries.
        EXPECT_EQ(t.palais(p).NbLignesGauche, t.palais(p).NbPrimaires);
        EXPECT_EQ(t.palais(p).NbLignesDroite, t.palais(p).NbPrimaires);
    }
    for (const AstreInscrit& a : t.trace.astres)
    {
        EXPECT_TRUE(a.centre);
        EXPECT_EQ(a.couleur, kCouleurAstreCentral);
    }
}

// ---- Tables par tronc, branche, mois et heure

TEST(PlaceAstresTable, LesDeuxAstresNoblesEchangentLeursPalaisAvecLesHeuresDarinko)
{
    for (bool darinko : {false, true})
    {
        ThemeEssai t;
        t.options.HeuresDarinko = darinko;
        const TablePlacement tronc = table("AstresTronc", {"GIAP"}, {{"84", {4}}, {"85", {8}}});
        // The key is given in lower case and still finds the GIAP column.
        PlaceAstresTable(t.chantier, tronc, "giap");
        EXPECT_EQ(t.astres.PalaisAstre(84), darinko ? 8 : 4);
        EXPECT_EQ(t.astres.PalaisAstre(85), darinko ? 4 : 8);
    }
}

TEST(PlaceAstresTable, LaLigne36DonneLeDepartDuCycleEtLaLigne99NeDonneQueLaBarre)
{
    ThemeEssai t;
    const TablePlacement tronc = table("AstresTronc", {"AT"}, {{"36", {4}}, {"99", {9}}});
    // Row 36 places its star and records the start of the scholar cycle; row 99 places no star and
    // only records the cut bar, sending B/C to the trace.
    PlaceAstresTable(t.chantier, tronc, "AT");
    EXPECT_EQ(t.astres.PalaisAstre36, 4);
    EXPECT_EQ(t.astres.PalaisAstre(36), 4);
    EXPECT_EQ(t.astres.PalaisBarreCoupe, 9);
    EXPECT_EQ(t.astres.PalaisAstre(99), 0);
    ASSERT_EQ(t.trace.barres.size(), 1u);
    EXPECT_EQ(t.trace.barres[0], std::make_pair(9, QStringLiteral("B/C")));
    EXPECT_EQ(t.palais(9).NbLignesDroite, 0);
}

TEST(PlaceAstresTable, UneColonneAbsenteNePlaceRienEtAvertit)
{
    ThemeEssai t;
    CaptureAvertissements capture;
    // Key Tî does not match column Ti, so nothing is placed.
    PlaceAstresTable(t.chantier, table("AstresBranche", {"Ti"}, {{"66", {1}}}), "Tî");
    EXPECT_EQ(t.astres.PalaisAstre(66), 0);
    EXPECT_TRUE(capture.contient("colonne « Tî » absente"));
}

// ---- Cycles

TEST(Cycles, DepartEtSensDuCycleDeLongevite)
{
    const struct
    {
        int cuc;
        const char* qualite;
        bool darinko;
        int astre, palais;
    } cas[] = {
        {3, "C", false, 101, 12}, {3, "C", false, 43, 1},  {3, "C", false, 19, 11}, {3, "I", true, 101, 4},
        {3, "I", true, 43, 3},    {3, "I", true, 19, 5},   {6, "I", false, 101, 3}, {6, "I", false, 43, 2},
        {6, "I", false, 53, 1},   {6, "I", false, 33, 12}, {2, "C", true, 101, 9},
    };
    for (const auto& c : cas)
    {
        ThemeEssai t;
        t.options.HeuresDarinko = c.darinko;
        PlaceCycleCuc(t.chantier, c.cuc, c.qualite);
        EXPECT_EQ(t.astres.PalaisAstre(c.astre), c.palais)
            << "bureau " << c.cuc << ", qualité " << c.qualite << ", astre " << c.astre;
    }
}

TEST(Cycles, CycleDesLettresDepuisLeGardienEtSansGardien)
{
    ThemeEssai t;
    t.astres.PalaisAstre36 = 12;
    // With the guardian star 36 at 12 and quality C, star 2 sits with it, 39 follows at 1, and 55
    // ends the cycle at 11.
    PlaceCycleAstre36(t.chantier, "C");
    EXPECT_EQ(t.astres.PalaisAstre(2), 12);
    EXPECT_EQ(t.astres.PalaisAstre(39), 1);
    EXPECT_EQ(t.astres.PalaisAstre(55), 11);

    ThemeEssai sans;
    CaptureAvertissements capture;
    // Without a palace for star 36 the scholar cycle has no start, and bureau 7 gives the
    // longevity cycle none; each cycle warns and places nothing.
    PlaceCycleAstre36(sans.chantier, "C");
    PlaceCycleCuc(sans.chantier, 7, "C");
    EXPECT_EQ(sans.astres.PalaisAstre(2), 0);
    EXPECT_EQ(sans.astres.PalaisAstre(101), 0);
    EXPECT_TRUE(capture.contient("cycle des lettrés non placé"));
    EXPECT_TRUE(capture.contient("cycle de longévité non placé"));
}

// ---- Transformations

TEST(PlaceAstresMiracle, RejointLeMajeurCibleEnVertGrasAvecLIconeRattachee)
{
    ThemeEssai t;
    t.definitAstre(26, "SECONDAIRE");
    t.astres.reference().Miracle = table("AstresMiracle", {"GIAP"}, {{"26", {34}}, {"25", {64}}});
    PlaceAstre(t.chantier, 6, 34, kCouleurAstre);
    CaptureAvertissements capture;
    // Miracle cells hold target star numbers, not palaces: 26 follows star 34 into palace 6, while
    // 25 targets star 64, which is not placed.
    PlaceAstresMiracle(t.chantier, "GIAP");

    EXPECT_EQ(t.astres.PalaisAstre(26), 6);
    EXPECT_EQ(t.palais(6).AnnuelsSecondaires(1), 0);
    const AstreInscrit& a = t.trace.astres.back();
    EXPECT_EQ(a.astre, 26);
    EXPECT_EQ(a.couleur, kCouleurMiracle);
    EXPECT_TRUE(a.gras);
    EXPECT_TRUE(a.placementAnnuel);
    EXPECT_FALSE(a.annuelEnCours);
    // The trace marks the transformation as annual, yet the palace line and the chart-wide
    // PlacementAstresAnnuels flag are left at 0 and false afterward.
    EXPECT_FALSE(t.astres.PlacementAstresAnnuels);
    // La cible 64 n'est dans aucun palais : la transformation n'est pas placée.
    EXPECT_EQ(t.astres.PalaisAstre(25), 0);
    EXPECT_TRUE(capture.contient("astre 25 non placé : l'astre 64"));
}

// ---- Astres calculés

TEST(CalculePalaisFormule, LesHuitFormules)
{
    const struct
    {
        int a, b, formule, palais;
    } cas[] = {
        {3, 5, 1, 7},  {12, 1, 1, 12}, {8, 1, 6, 8}, {8, 3, 6, 6}, {4, 1, 2, 3}, {4, 1, 3, 5}, {3, 3, 8, 4},
        {3, 3, 7, 12}, {1, 1, 4, 3},   {1, 1, 5, 9}, {0, 5, 6, 8}, {5, 5, 9, 0}, {1, 1, 1, 1},
    };
    // Formula 1 counts b palaces forward with a as the first, so (3, 5) gives 7 and (12, 1) gives
    // 12. Formula 6 counts backward, with (8, 3) giving 6 and (0, 5) wrapping to 8. Formula 9 is
    // unknown and gives 0.
    for (const auto& c : cas)
        EXPECT_EQ(CalculePalaisFormule(c.a, c.b, c.formule), c.palais)
            << "formule " << c.formule << " (" << c.a << ", " << c.b << ")";
}

TEST(PlaceAstresCalcules, AstresComptesDepuisLesPalaisEtLesAstres)
{
    ThemeEssai t;
    t.astres.reference().LinhThinh = table("LinhThinC", {"TI", "DAN"}, {{"I7", {11, 1}}, {"C7", {4, 2}}});
    t.astres.reference().Tuan = table("AstreTuan", {"CANH"}, {{"7", {1}}});
    for (int p = 1; p <= 12; ++p)
        t.palais(p).NomSecteur = t.noms.NomsPalais(PalaisSuivant(p, -2)).leftJustified(50);
    // Stars 30, 58, 110, 109 and 66 serve as anchors from whose palaces several computed stars are
    // counted; the next test shows those stars unplaced without the anchors.
    PlaceAstre(t.chantier, 8, 30, kCouleurAstre);
    PlaceAstre(t.chantier, 4, 58, kCouleurAstre);
    PlaceAstre(t.chantier, 4, 110, kCouleurAstre);
    PlaceAstre(t.chantier, 4, 109, kCouleurAstre);
    PlaceAstre(t.chantier, 2, 66, kCouleurAstre);

    NaissanceAstres n = naissanceSimple();
    n.NumPalaisDestin = 3;
    n.NumPalaisMaturite = 12;
    n.NumBrancheAnnee = 7;
    n.TroncAnnee = "CANH";
    n.JourChinNaissance = 13; // ramené à 1
    n.HeureChinNaissance = 3;
    n.qualitecosm = "C";
    PlaceAstresCalcules(t.chantier, n);

    const struct
    {
        int astre, palais;
    } attendus[] = {{89, 9}, {90, 6}, {4, 8},  {59, 4},  {1, 3},  {86, 5}, {28, 4},
                    {35, 2}, {12, 4}, {91, 8}, {88, 10}, {80, 5}, {17, 11}};
    for (const auto& a : attendus)
        EXPECT_EQ(t.astres.PalaisAstre(a.astre), a.palais) << "astre " << a.astre;
    EXPECT_EQ(t.astres.PalaisBarreNeant, 1);
    EXPECT_EQ(t.trace.barres.back(), std::make_pair(1, QStringLiteral("B/N")));
}

TEST(PlaceAstresCalcules, UnAstreSansAncreResteNonPlace)
{
    ThemeEssai t;
    CaptureAvertissements capture;
    NaissanceAstres n = naissanceSimple();
    n.JourChinNaissance = 3;
    PlaceAstresCalcules(t.chantier, n);
    // With no anchor placed, these eight stay at 0, and each warns with the anchor it misses, as
    // checked below for stars 4 and 12.
    for (int astre : {4, 59, 1, 86, 12, 35, 91, 88})
        EXPECT_EQ(t.astres.PalaisAstre(astre), 0) << "astre " << astre;
    EXPECT_EQ(t.astres.PalaisAstre(28), 3); // compté depuis l'heure, sans ancre
    EXPECT_EQ(t.astres.PalaisBarreNeant, 0);
    EXPECT_TRUE(capture.contient("astre 4 non placé : l'astre 30"));
    EXPECT_TRUE(capture.contient("astre 12 non placé : l'astre 66"));
}

// ---- Astres annuels de l'année d'étude

TEST(PlaceAstresAnnuels, PalaisParBrancheEtTroncDeLAnneeDEtude)
{
    const struct
    {
        int branche, tronc, astre, palais;
    } cas[] = {
        {11, 1, 66, 11}, {11, 1, 60, 1}, {11, 1, 3, 7},  {11, 1, 77, 9}, {11, 1, 76, 5},
        {11, 1, 82, 9},  {1, 3, 36, 6},  {1, 5, 36, 6},  {1, 4, 9, 6},   {1, 6, 9, 6},
        {1, 9, 32, 1},   {1, 10, 9, 12}, {2, 1, 82, 12}, {4, 1, 82, 6},  {1, 1, 82, 3},
    };
    for (const auto& c : cas)
    {
        ThemeEssai t;
        PlaceAstresAnnuels(t.chantier, c.branche, c.tronc);
        EXPECT_EQ(t.astres.PalaisAstre(c.astre), c.palais)
            << "branche " << c.branche << ", tronc " << c.tronc << ", astre " << c.astre;
        EXPECT_FALSE(t.astres.AstresAnnuelsEnCours);
        // Nine annual stars are inscribed per call; the first carries annuelEnCours in the trace,
        // while AstresAnnuelsEnCours is false again once the call returns.
        EXPECT_EQ(t.trace.astres.size(), 9u);
        EXPECT_TRUE(t.trace.astres.front().annuelEnCours);
    }
}

// ---- Couples

TEST(CouplesAstres, ChaqueCoupleUneFoisDansLOrdreDesAstres)
{
    ThemeEssai t;
    t.definitAstre(10, "SECONDAIRE");
    t.definitAstre(20, "PRIMAIRE");
    t.astres.reference().fiches(10).Tendem = 20;
    t.astres.reference().fiches(20).Tendem = 10;
    t.astres.reference().fiches(50).Tendem = 30;  // nommé d'un seul côté, par le plus grand
    t.astres.reference().fiches(60).Tendem = 70;  // partenaire non placé
    t.astres.reference().fiches(108).Tendem = 40; // au-delà de 104 : ne commence aucun trait
    t.astres.reference().fiches(41).Tendem = 110;
    for (const auto& [p, n] : std::initializer_list<std::pair<int, int>>{
             {7, 20}, {7, 10}, {2, 30}, {9, 50}, {9, 60}, {5, 40}, {5, 108}, {3, 41}, {3, 110}})
        PlaceAstre(t.chantier, p, n, kCouleurAstre);

    const std::vector<CoupleAstres> traits =
        ListeCouplesAstres(t.astres, t.palais, t.cadres, t.astres.IndexCouleurCouple);
    // Three lines, ordered by starting star: 10-20 appears once although both stars name each
    // other, then 41-110 and 50-30. The pair 60-70 is dropped because 70 is not placed, and 108
    // starts nothing.
    ASSERT_EQ(traits.size(), 3u);
    EXPECT_EQ(traits[0].astre, 10);
    EXPECT_EQ(traits[0].partenaire, 20);
    EXPECT_EQ(traits[1].astre, 41);
    EXPECT_EQ(traits[2].astre, 50);
    EXPECT_EQ(traits[2].partenaire, 30);
    EXPECT_EQ(traits[0].indexCouleur, 1);
    EXPECT_EQ(traits[0].couleur, 0x800000u);

    // Extrémités : astre 10 à gauche de la ligne 2 du palais 7 (25, 0) ; astre 20 au centre, ligne 1.
    EXPECT_DOUBLE_EQ(traits[0].debut.x, 27);
    EXPECT_DOUBLE_EQ(traits[0].debut.y, 1.2 + 1.8 * 2);
    EXPECT_FALSE(traits[0].debut.texteFinitEnX);
    EXPECT_DOUBLE_EQ(traits[0].fin.x, 35);
    // Astre 30, tertiaire du palais 2 (25, 75) : le texte finit en x.
    EXPECT_DOUBLE_EQ(traits[2].fin.x, 48);
    EXPECT_TRUE(traits[2].fin.texteFinitEnX);
    EXPECT_EQ(traits[0].debut.texte(t.astres, t.options), QStringLiteral("Astre 10"));
}

TEST(CouplesAstres, LeCycleDesCouleursContinueDUnThemeALAutre)
{
    ThemeEssai t;
    t.astres.reference().fiches(1).Tendem = 2;
    PlaceAstre(t.chantier, 1, 1, kCouleurAstre);
    PlaceAstre(t.chantier, 1, 2, kCouleurAstre);
    std::vector<int> indices;
    for (int i = 0; i < 16; ++i)
        indices.push_back(
            ListeCouplesAstres(t.astres, t.palais, t.cadres, t.astres.IndexCouleurCouple).at(0).indexCouleur);
    EXPECT_EQ(indices[0], 1);
    EXPECT_EQ(indices[14], 0);
    EXPECT_EQ(indices[15], 1);
}

TEST(CouplesAstres, UnAstreMarqueCommePartenaireNeCommencePlusDeTraitMaisPeutEnRecevoirDeux)
{
    ThemeEssai t;
    t.astres.reference().fiches(1).Tendem = 3;
    t.astres.reference().fiches(2).Tendem = 3;
    t.astres.reference().fiches(3).Tendem = 4;
    for (int n = 1; n <= 4; ++n)
        PlaceAstre(t.chantier, n, n, kCouleurAstre);
    const auto traits = ListeCouplesAstres(t.astres, t.palais, t.cadres, t.astres.IndexCouleurCouple);
    // Star 3 is the partner of both 1 and 2, so its own pair with 4 is never drawn, and 3 ends two
    // lines.
    ASSERT_EQ(traits.size(), 2u);
    EXPECT_EQ(traits[0].astre, 1);
    EXPECT_EQ(traits[1].astre, 2);
}

// ---- Un thème ne part jamais des valeurs du thème précédent

TEST(PlaceAstresTheme, LesDepartsDuThemePrecedentNeServentPas)
{
    ThemeEssai t;
    CaptureAvertissements capture;
    t.astres.PalaisAstre36 = 5;
    t.astres.PalaisBarreCoupe = 3;
    t.astres.PalaisBarreNeant = 4;
    t.astres.PalaisAstrePivot = 6;
    NaissanceAstres n = naissanceSimple(); // tables vides : rien ne donne de départ à ce thème
    // Day 40 is outside 1..30, so no pivot palace is found, and each stale start must be reset to
    // 0 rather than reused.
    n.JourChinNaissance = 40;
    PlaceAstresTheme(t.chantier, n);
    EXPECT_EQ(t.astres.PalaisAstre(2), 0);
    EXPECT_EQ(t.astres.PalaisBarreCoupe, 0);
    EXPECT_EQ(t.astres.PalaisBarreNeant, 0);
    EXPECT_EQ(t.astres.PalaisAstrePivot, 0);
    EXPECT_TRUE(capture.contient("cycle des lettrés non placé"));
}
