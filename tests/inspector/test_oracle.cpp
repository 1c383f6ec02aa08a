// L'oracle des trois pièces : arrêt des pièces, inscription des traits, lecture des six cases.
#include "inspector/HorlogeEssai.h"
#include "inspector/Oracle.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

using inspecteur::CasesOracle;
using inspecteur::LectureOracle;
using inspecteur::Oracle;

namespace
{

constexpr int kArret = 3; // rang du minuteur d'arrêt dans l'horloge

struct Banc
{
    HorlogeEssai horloge;
    Oracle oracle{horloge.fabrique(), 12345};
    int lectures = 0;
    CasesOracle casesLues;

    Banc()
    {
        oracle.lectureDemandee = [this]
        {
            ++lectures;
            casesLues = oracle.cases;
        };
    }

    HorlogeEssai::MinuteurEssai& piece(int c) { return *horloge.minuteurs[c]; }
    HorlogeEssai::MinuteurEssai& arret() { return *horloge.minuteurs[kArret]; }

    // Un tirage dont chaque pièce vaut ce qu'on lui demande : chacune est placée juste avant
    // l'image où elle s'arrêtera, puis l'arrêt est demandé et chaque pièce bat une fois.
    void tire(int v1, int v2, int v3)
    {
        const int valeurs[3] = {v1, v2, v3};
        oracle.appuie();
        oracle.relache();
        arret().bat();
        for (int c = 0; c < 3; ++c)
            oracle.FacePiece[c] = valeurs[c] == 2 ? 0 : 6;
        for (int c = 0; c < 3; ++c)
            piece(c).bat();
    }

    // Un trait de valeur 6 à 9 : autant de pièces à 3 que la valeur dépasse 6.
    void tireTrait(int valeur)
    {
        const int trois = valeur - 6;
        tire(trois > 0 ? 3 : 2, trois > 1 ? 3 : 2, trois > 2 ? 3 : 2);
    }
};

CasesOracle Cases(const std::array<int, 6>& traitsDuBas)
{
    CasesOracle cases;
    for (int i = 0; i < 6; ++i)
        cases[5 - i].valeur = QString::number(traitsDuBas[i]);
    return cases;
}

struct CasSerie
{
    const char* nom;
    std::array<int, 6> traits; // du trait 1 (bas) au trait 6
    int hexagramme;
    const char* evolution;
};

const CasSerie kSeries[] = {
    {"tout_yang", {7, 7, 7, 7, 7, 7}, 1, ""},
    {"tout_yin", {8, 8, 8, 8, 8, 8}, 2, ""},
    {"tout_en_evolution",
     {9, 6, 9, 6, 9, 6},
     63,
     "9 au commencement\r\n6 à la deuxième place\r\n9 à la troisième place\r\n6 à la quatrième place\r\n"
     "9 à la cinquième place\r\n6 en haut\r\n"},
    {"aucun_en_evolution", {7, 8, 8, 7, 7, 8}, 17, ""},
    {"premier_et_cinquieme", {9, 7, 7, 7, 6, 7}, 14, "9 au commencement\r\n6 à la cinquième place\r\n"},
};

class SerieDeTirages : public ::testing::TestWithParam<CasSerie>
{
};

} // namespace

TEST_P(SerieDeTirages, DonneTraitsHexagrammeEtTraitsEnEvolution)
{
    const CasSerie& cas = GetParam();
    Banc banc;
    const char* legendes[] = {"Deuxième tirage",  "Troisième tirage", "Quatrième tirage",
                              "Cinquième tirage", "Dernier tirage",   "Nouveau tirage"};
    for (int i = 0; i < 6; ++i)
    {
        banc.tireTrait(cas.traits[i]);
        EXPECT_EQ(banc.oracle.texteSomme, QStringLiteral("= %1").arg(cas.traits[i]));
        // Le premier trait va dans la case du bas.
        EXPECT_EQ(banc.oracle.cases[5 - i].valeur, QString::number(cas.traits[i]));
        EXPECT_EQ(banc.oracle.cases[5 - i].image, QStringLiteral("trait%1").arg(cas.traits[i]));
        EXPECT_EQ(banc.oracle.legendeBouton, QString::fromUtf8(legendes[i]));
        EXPECT_TRUE(banc.oracle.panneauActif);
    }
    // Le sixième trait fait lire les cases, sans clic sur « >> ».
    ASSERT_EQ(banc.lectures, 1);
    EXPECT_EQ(banc.oracle.NumTrait, 0);
    const LectureOracle lecture = inspecteur::LitCases(banc.casesLues, TablesNoms::standard());
    EXPECT_EQ(lecture.traitVide, 0);
    EXPECT_EQ(lecture.numero, cas.hexagramme);
    EXPECT_EQ(lecture.evolution, QString::fromUtf8(cas.evolution));
}

INSTANTIATE_TEST_SUITE_P(Oracle, SerieDeTirages, ::testing::ValuesIn(kSeries),
                         [](const auto& essai) { return std::string(essai.param.nom); });

TEST(Oracle, NouvelleSerieEffaceLesImagesDuHautEnGardantLeursValeurs)
{
    Banc banc;
    for (int v : {7, 8, 9, 6, 7, 8})
        banc.tireTrait(v);
    banc.tireTrait(9);
    EXPECT_EQ(banc.oracle.cases[5].valeur, "9");
    EXPECT_EQ(banc.oracle.cases[5].image, "trait9");
    for (int s = 0; s <= 4; ++s)
        EXPECT_TRUE(banc.oracle.cases[s].image.isEmpty()) << s;
    EXPECT_EQ(banc.oracle.cases[0].valeur, "8");
    EXPECT_EQ(banc.oracle.legendeBouton, "Deuxième tirage");
}

TEST(Oracle, PanneauDesactiveDuRelachementJusquAuTraitInscrit)
{
    Banc banc;
    banc.oracle.appuie();
    EXPECT_TRUE(banc.piece(0).isActive());
    EXPECT_TRUE(banc.oracle.panneauActif);
    banc.oracle.relache();
    EXPECT_FALSE(banc.oracle.panneauActif);
    EXPECT_GE(banc.arret().interval(), 1500);
    EXPECT_LE(banc.arret().interval(), 3999);
    // Pendant le tirage, un second appui ne relance rien.
    banc.oracle.relache();
    EXPECT_EQ(banc.oracle.NumTrait, 0);
    while (banc.horloge.avance())
    {
        if (banc.oracle.NumTrait == 0)
        {
            EXPECT_FALSE(banc.oracle.panneauActif);
        }
    }
    EXPECT_EQ(banc.oracle.NumTrait, 1);
    EXPECT_TRUE(banc.oracle.panneauActif);
    EXPECT_FALSE(banc.oracle.finTirage);
    EXPECT_FALSE(banc.arret().isActive());
}

namespace
{

struct CasArret
{
    int depart;              // pas de la pièce quand l'arrêt est demandé
    std::vector<int> images; // images montrées jusqu'à l'arrêt
    int pasFinal;
};

} // namespace

TEST(Oracle, UnePieceSArreteSurLImage0OuLImage6)
{
    const CasArret cas[] = {
        {0, {0}, 1},      {1, {1, 2, 3, 4, 5, 6}, 7}, // déjà au pas 1 : elle va jusqu'au pas 7
        {6, {6}, 7},      {7, {7, 8, 9, 10, 0}, 1},   // au pas 7 : elle fait le tour jusqu'au pas 1
        {10, {10, 0}, 1},
    };
    for (const CasArret& c : cas)
    {
        Banc banc;
        std::vector<int> montrees;
        banc.oracle.montreFace = [&montrees](int piece, int image)
        {
            if (piece == 0)
                montrees.push_back(image);
        };
        banc.oracle.appuie();
        banc.oracle.relache();
        banc.arret().bat();
        banc.oracle.FacePiece[0] = c.depart;
        for (int k = 0; k < 20 && banc.piece(0).isActive(); ++k)
            banc.piece(0).bat();
        EXPECT_EQ(montrees, c.images) << "départ " << c.depart;
        EXPECT_EQ(banc.oracle.FacePiece[0], c.pasFinal) << "départ " << c.depart;
        EXPECT_FALSE(banc.piece(0).isActive());
    }
}

TEST(Oracle, HasardInjecteEtBornesDesTirages)
{
    HorlogeEssai h1;
    HorlogeEssai h2;
    Oracle a(h1.fabrique(), 7);
    Oracle b(h2.fabrique(), 7);
    EXPECT_EQ(a.FacePiece, b.FacePiece);
    std::map<int, int> faces;
    int minIntervalle = 1000;
    int maxIntervalle = 0;
    for (int k = 0; k < 2000; ++k)
    {
        a.InitPiece();
        for (int c = 0; c < 3; ++c)
        {
            ++faces[a.FacePiece[c]];
            minIntervalle = std::min(minIntervalle, a.minuteurPiece(c).interval());
            maxIntervalle = std::max(maxIntervalle, a.minuteurPiece(c).interval());
        }
    }
    EXPECT_EQ(faces.begin()->first, 0);
    EXPECT_EQ(faces.rbegin()->first, 9);
    EXPECT_EQ(minIntervalle, 20);
    EXPECT_EQ(maxIntervalle, 139);
}

TEST(LectureOracle, CaseVideSignaleLeTraitLePlusHaut)
{
    const TablesNoms noms = TablesNoms::standard();
    CasesOracle seulBas;
    seulBas[5].valeur = "7";
    EXPECT_EQ(inspecteur::LitCases(seulBas, noms).traitVide, 6);

    CasesOracle trou = Cases({7, 7, 7, 7, 7, 7});
    trou[3].valeur = "0";
    EXPECT_EQ(inspecteur::LitCases(trou, noms).traitVide, 3);
    EXPECT_EQ(inspecteur::LitCases(trou, noms).numero, 0);

    EXPECT_EQ(inspecteur::LitCases(CasesOracle{}, noms).traitVide, 6);
}

TEST(LectureOracle, ChaqueHexagrammeSeRetrouveDepuisSesTraits)
{
    // Les traits de chaque trigramme par code, du bas vers le haut (7 plein, 8 brisé).
    const int trigrammes[8][3] = {{7, 7, 7}, {7, 8, 8}, {8, 7, 8}, {8, 8, 7},
                                  {8, 8, 8}, {8, 7, 7}, {7, 8, 7}, {7, 7, 8}};
    const TablesNoms noms = TablesNoms::standard();
    for (int bas = 0; bas < 8; ++bas)
        for (int haut = 0; haut < 8; ++haut)
        {
            const auto& b = trigrammes[bas];
            const auto& h = trigrammes[haut];
            const LectureOracle l = inspecteur::LitCases(Cases({b[0], b[1], b[2], h[0], h[1], h[2]}), noms);
            EXPECT_EQ(l.numero, noms.TableHexagrammes[bas][haut]) << bas << " " << haut;
        }
}

// Les pièces tournent sur onze images et, l'arrêt demandé, s'immobilisent au prochain pas 1 (image
// 0, vaut 2) ou 7 (image 6, vaut 3). Sur des tirages aux phases quelconques, chaque valeur de trait
// sort avec la fréquence que cette règle donne.
TEST(Oracle, FrequencesDesTraitsSurSoixanteMilleTirages)
{
    // Probabilité qu'une pièce vaille 2 : part des onze pas d'où le pas 1 vient avant le pas 7.
    int versDeux = 0;
    for (int pas = 0; pas < Oracle::kImagesPiece; ++pas)
    {
        int p = pas;
        do
            p = (p + 1) % Oracle::kImagesPiece;
        while (p != 1 && p != 7);
        versDeux += p == 1 ? 1 : 0;
    }
    const double p2 = versDeux / double(Oracle::kImagesPiece);
    std::map<int, double> attendu;
    for (int masque = 0; masque < 8; ++masque)
    {
        int somme = 0;
        double p = 1;
        for (int c = 0; c < 3; ++c)
        {
            const bool deux = (masque >> c) & 1;
            somme += deux ? 2 : 3;
            p *= deux ? p2 : 1 - p2;
        }
        attendu[somme] += p;
    }

    Banc banc;
    std::mt19937_64 hasard(2026);
    std::uniform_real_distribution<double> maintien(0.0, 1200.0); // durée d'appui, ms
    std::map<int, int> sorties;
    constexpr int kTirages = 60000;
    for (int k = 0; k < kTirages; ++k)
    {
        const int avant = banc.oracle.NumTrait;
        banc.oracle.appuie();
        banc.horloge.avanceJusqua(banc.horloge.maintenant + maintien(hasard));
        banc.oracle.relache();
        while (!banc.oracle.panneauActif && banc.horloge.avance())
        {
        }
        ASSERT_NE(banc.oracle.NumTrait, avant);
        ++sorties[banc.oracle.ValeurPiece[0] + banc.oracle.ValeurPiece[1] + banc.oracle.ValeurPiece[2]];
    }
    EXPECT_EQ(banc.lectures, kTirages / 6);
    for (const auto& [valeur, p] : attendu)
        EXPECT_NEAR(sorties[valeur] / double(kTirages), p, 0.01) << "trait " << valeur;
}
