#include "chart/astres/ChargementAstres.h"
#include "platform/db/BaseDonnees.h"
#include "support/DossierEssai.h"
#include "test_astres_commun.h"

#include <gtest/gtest.h>
#include <memory>

using namespace theme;

// Vingt-deux naissances, données sous leur forme lunaire (l'année et son pilier, le sexe, le mois,
// le jour et l'heure chinoise), et les palais que les règles traditionnelles donnent à leurs
// astres, calculés à la main ou par une méthode indépendante des tables :
// - Destin : de Dần (3), en avançant jusqu'au mois, puis à rebours jusqu'à l'heure ; Maturité : de
//   Dần, en avançant jusqu'au mois puis jusqu'à l'heure. Qualité « C » pour un homme d'année yang
//   ou une femme d'année yin : les cycles vont alors dans le sens des branches.
// - Bureau des éléments : l'élément du son (nạp âm) du palais du Destin, dont le tronc se compte
//   depuis le tronc de Dần (Bính pour Giáp et Kỷ, Mậu pour Ất et Canh, Canh pour Bính et Tân, Nhâm
//   pour Đinh et Nhâm, Giáp pour Mậu et Quý) ; Eau 2, Bois 3, Métal 4, Terre 5, Feu 6.
// - Empereur Pourpre (104), méthode du quotient : le plus petit x tel que jour + x soit multiple du
//   bureau, q le quotient ; partir de Dần, avancer de q - 1 palais, puis reculer de x palais si x
//   est impair, avancer de x s'il est pair.
// - Astres majeurs : Thiên Cơ (70) un palais avant l'Empereur, Thái Dương (64) trois, Vũ Khúc (111)
//   quatre, Thiên Đồng (71) cinq, Liêm Trinh (34) huit ; Thiên Phủ (83) en miroir de l'Empereur
//   sur l'axe Dần-Thân, puis Thái Âm (63), Tham Lang (67), Cự Môn (8), Thiên Tướng (93), Thiên
//   Lương (81), Thất Sát (69) à sa suite, et Phá Quân (45) dix palais après Thiên Phủ.
// - Longévité : Trường Sinh (101) à Thân pour l'Eau et la Terre, Hợi pour le Bois, Tỵ pour le Métal,
//   Dần pour le Feu ; Mộc Dục (43) le palais suivant dans le sens du cycle, Dưỡng (19) le dernier.
// - Lettrés : Bác Sĩ (2) avec Lộc Tồn (36), puis Lực Sĩ (39) et, en dernier, Quan Phủ (55).
// - Tronc de l'année : Lộc Tồn à Dần, Mão, Tỵ, Ngọ, Tỵ, Ngọ, Thân, Dậu, Hợi, Tý de Giáp à Quý ;
//   Kình Dương (32) un palais après, Đà La (9) un avant ; Thiên Khôi (78) et Thiên Việt (94) :
//   Giáp, Mậu Sửu-Mùi ; Ất, Kỷ Tý-Thân ; Bính, Đinh Hợi-Dậu ; Canh, Tân Ngọ-Dần ; Nhâm, Quý Mão-Tỵ.
// - Heure : Văn Xương (110) de Tuất à rebours, Văn Khúc (109) de Thìn en avançant, Địa Không (15)
//   de Hợi à rebours, Địa Kiếp (16) de Hợi en avançant, jusqu'à l'heure de naissance.

namespace
{

const int kAstresVerifies[] = {104, 70, 64, 111, 71, 34, 83, 63, 67, 8,  93,  81,  69, 45, 101,
                               43,  19, 2,  39,  55, 36, 32, 9,  78, 94, 110, 109, 15, 16};
constexpr int kNbVerifies = sizeof(kAstresVerifies) / sizeof(int);

struct Naissance
{
    int annee;
    const char* sexe;
    const char* tronc;
    const char* branche;
    int numBranche;
    const char* qualite;
    int mois, jour, heure;
    int destin, maturite, bureau;
    int palais[kNbVerifies]; // dans l'ordre de kAstresVerifies
};

// clang-format off
const Naissance kNaissances[] = {
    {1984, "M", "GIAP", "TÎ", 1, "C", 2, 13, 6, 11, 9, 6, {12, 11, 9, 8, 7, 4, 6, 7, 8, 9, 10, 11, 12, 4, 3, 4, 2, 3, 4, 2, 3, 4, 2, 2, 8, 6, 10, 7, 5}},
    {1984, "F", "GIAP", "TÎ", 1, "I", 2, 13, 6, 11, 9, 6, {12, 11, 9, 8, 7, 4, 6, 7, 8, 9, 10, 11, 12, 4, 3, 2, 4, 3, 2, 4, 3, 4, 2, 2, 8, 6, 10, 7, 5}},
    {1985, "M", "AT", "SUU", 2, "I", 11, 1, 1, 1, 1, 6, {10, 9, 7, 6, 5, 2, 8, 9, 10, 11, 12, 1, 2, 6, 3, 2, 4, 4, 3, 5, 4, 5, 3, 1, 9, 11, 5, 12, 12}},
    {1986, "F", "BINH", "DAN", 3, "I", 7, 30, 12, 10, 8, 6, {7, 6, 4, 3, 2, 11, 11, 12, 1, 2, 3, 4, 5, 9, 3, 2, 4, 6, 5, 7, 6, 7, 5, 12, 10, 12, 4, 1, 11}},
    {1987, "M", "DINH", "MAO", 4, "I", 4, 15, 7, 12, 12, 4, {5, 4, 2, 1, 12, 9, 1, 2, 3, 4, 5, 6, 7, 11, 6, 5, 7, 7, 6, 8, 7, 8, 6, 12, 10, 5, 11, 6, 6}},
    {1990, "F", "CANH", "NGO", 7, "I", 1, 1, 1, 3, 3, 5, {7, 6, 4, 3, 2, 11, 11, 12, 1, 2, 3, 4, 5, 9, 9, 8, 10, 9, 8, 10, 9, 10, 8, 7, 3, 11, 5, 12, 12}},
    {1991, "M", "TAN", "MUI", 8, "I", 12, 29, 9, 6, 10, 2, {4, 3, 1, 12, 11, 8, 2, 3, 4, 5, 6, 7, 8, 12, 9, 8, 10, 10, 9, 11, 10, 11, 9, 7, 3, 3, 1, 4, 8}},
    {1992, "F", "NHAM", "THAN", 9, "I", 5, 8, 3, 5, 9, 6, {8, 7, 5, 4, 3, 12, 10, 11, 12, 1, 2, 3, 4, 8, 3, 2, 4, 12, 11, 1, 12, 1, 11, 4, 6, 9, 7, 10, 2}},
    {1993, "M", "QUY", "DAU", 10, "I", 8, 22, 11, 12, 8, 2, {1, 12, 10, 9, 8, 5, 5, 6, 7, 8, 9, 10, 11, 3, 9, 8, 10, 1, 12, 2, 1, 2, 12, 4, 6, 1, 3, 2, 10}},
    {1995, "F", "AT", "HOI", 12, "C", 9, 17, 5, 7, 3, 3, {7, 6, 4, 3, 2, 11, 11, 12, 1, 2, 3, 4, 5, 9, 12, 1, 11, 4, 5, 3, 4, 5, 3, 1, 9, 7, 9, 8, 4}},
    {1997, "M", "DINH", "SUU", 2, "I", 3, 4, 2, 4, 6, 4, {3, 2, 12, 11, 10, 7, 3, 4, 5, 6, 7, 8, 9, 1, 6, 5, 7, 7, 6, 8, 7, 8, 6, 12, 10, 10, 6, 11, 1}},
    {1999, "F", "KY", "MAO", 4, "C", 6, 25, 8, 1, 3, 2, {2, 1, 11, 10, 9, 6, 4, 5, 6, 7, 8, 9, 10, 2, 9, 10, 8, 7, 8, 6, 7, 8, 6, 1, 9, 4, 12, 5, 7}},
    {2000, "M", "CANH", "THIN", 5, "C", 10, 10, 4, 9, 3, 2, {7, 6, 4, 3, 2, 11, 11, 12, 1, 2, 3, 4, 5, 9, 9, 10, 8, 9, 10, 8, 9, 10, 8, 7, 3, 8, 8, 9, 3}},
    {2001, "F", "TAN", "TY", 6, "C", 11, 2, 10, 4, 10, 3, {2, 1, 11, 10, 9, 6, 4, 5, 6, 7, 8, 9, 10, 2, 12, 1, 11, 10, 11, 9, 10, 11, 9, 7, 3, 2, 2, 3, 9}},
    {2003, "M", "QUY", "MUI", 8, "I", 1, 28, 12, 4, 2, 2, {4, 3, 1, 12, 11, 8, 2, 3, 4, 5, 6, 7, 8, 12, 9, 8, 10, 1, 12, 2, 1, 2, 12, 4, 6, 12, 4, 1, 11}},
    {1968, "F", "MAU", "THAN", 9, "I", 4, 5, 7, 12, 12, 2, {4, 3, 1, 12, 11, 8, 2, 3, 4, 5, 6, 7, 8, 12, 9, 8, 10, 6, 5, 7, 6, 7, 5, 2, 8, 5, 11, 6, 6}},
    {1975, "M", "AT", "MAO", 4, "I", 8, 19, 1, 10, 10, 2, {11, 10, 8, 7, 6, 3, 7, 8, 9, 10, 11, 12, 1, 5, 9, 8, 10, 4, 3, 5, 4, 5, 3, 1, 9, 11, 5, 12, 12}},
    {1979, "F", "KY", "MUI", 8, "C", 12, 11, 6, 9, 7, 4, {4, 3, 1, 12, 11, 8, 2, 3, 4, 5, 6, 7, 8, 12, 6, 7, 5, 7, 8, 6, 7, 8, 6, 1, 9, 6, 10, 7, 5}},
    {1962, "M", "NHAM", "DAN", 3, "C", 2, 26, 9, 8, 12, 2, {3, 2, 12, 11, 10, 7, 3, 4, 5, 6, 7, 8, 9, 1, 9, 10, 8, 12, 1, 11, 12, 1, 11, 4, 6, 3, 1, 4, 8}},
    {1956, "F", "BINH", "THAN", 9, "I", 6, 3, 3, 6, 10, 2, {3, 2, 12, 11, 10, 7, 3, 4, 5, 6, 7, 8, 9, 1, 9, 8, 10, 6, 5, 7, 6, 7, 5, 12, 10, 9, 7, 10, 2}},
    {2012, "M", "NHAM", "THIN", 5, "C", 7, 16, 8, 2, 4, 3, {10, 9, 7, 6, 5, 2, 8, 9, 10, 11, 12, 1, 2, 6, 12, 1, 11, 12, 1, 11, 12, 1, 11, 4, 6, 4, 12, 5, 7}},
    {1948, "F", "MAU", "TÎ", 1, "I", 9, 30, 2, 10, 12, 3, {12, 11, 9, 8, 7, 4, 6, 7, 8, 9, 10, 11, 12, 4, 12, 11, 1, 6, 5, 7, 6, 7, 5, 2, 8, 10, 6, 11, 1}},
};
// clang-format on

class AstresDesNaissances : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        DossierEssai dossier;
        plateforme::BaseDonnees base;
        ASSERT_TRUE(
            base.ouvre(dossier.fichier("Kelan.dlg"), plateforme::BaseDonnees::Mode::LectureSeule).ok());
        reference_ = std::make_unique<ReferenceAstres>();
        const Resultat<void> lu = ChargeReferenceAstres(base, *reference_);
        ASSERT_TRUE(lu.ok()) << lu.erreur().message.toStdString();
    }
    static void TearDownTestSuite() { reference_.reset(); }
    static std::unique_ptr<ReferenceAstres> reference_;
};

std::unique_ptr<ReferenceAstres> AstresDesNaissances::reference_;

} // namespace

TEST_F(AstresDesNaissances, LesAstresSuiventLesReglesTraditionnelles)
{
    for (const Naissance& b : kNaissances)
    {
        ThemeEssai t;
        t.astres.reference() = *reference_;
        ConstruitTablesAstres(t.astres, true);
        for (int p = 1; p <= 12; ++p)
            t.palais(p).NomSecteur = t.noms.NomsPalais(PalaisSuivant(p, 1 - b.destin));

        NaissanceAstres n;
        n.NumCuc = b.bureau;
        n.JourChinNaissance = b.jour;
        n.MoisChinNaissance = b.mois;
        n.HeureChinNaissance = b.heure;
        n.TroncAnnee = b.tronc;
        n.BrancheAnnee = QString::fromUtf8(b.branche);
        n.NumBrancheAnnee = b.numBranche;
        n.qualitecosm = b.qualite;
        n.NumPalaisDestin = b.destin;
        n.NumPalaisMaturite = b.maturite;
        CaptureAvertissements capture;
        PlaceAstresTheme(t.chantier, n);

        const std::string naissance = std::to_string(b.annee) + " " + b.sexe + ", mois " +
                                      std::to_string(b.mois) + ", jour " + std::to_string(b.jour) +
                                      ", heure " + std::to_string(b.heure);
        for (int i = 0; i < kNbVerifies; ++i)
            EXPECT_EQ(t.astres.PalaisAstre(kAstresVerifies[i]), b.palais[i])
                << naissance << " : astre " << kAstresVerifies[i];
        // Un thème complet place tous les astres sauf les deux barres, sans avertissement.
        for (int astre = 1; astre <= TablesAstres::kNombre; ++astre)
        {
            if (astre != 99 && astre != 105)
            {
                EXPECT_NE(t.astres.PalaisAstre(astre), 0)
                    << naissance << " : astre " << astre << " non placé";
            }
        }
        EXPECT_TRUE(CaptureAvertissements::messages().isEmpty())
            << naissance << " : " << CaptureAvertissements::messages().join(" | ").toStdString();
        EXPECT_NE(t.astres.PalaisBarreCoupe, 0);
        EXPECT_NE(t.astres.PalaisBarreNeant, 0);
    }
}
