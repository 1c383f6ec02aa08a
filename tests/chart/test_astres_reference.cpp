/*
 * Tests the loading of the star reference tables from the test database and what is built from
 * them. Most tests get a ReferenceAstres through chargeReference, which opens the fixture base
 * read-only and runs ChargeReferenceAstres. They then check star numbering and name order, that
 * each star is placed by exactly one table, and the ranges of table cells. Two tests build
 * TablesAstres from the reference to check hierarchy strings and TexteAstre output. The last two
 * check the error reported for an incomplete base and read the ASTRES descriptions directly.
 */
#include "chart/astres/ChargementAstres.h"
#include "chart/astres/TexteAstre.h"
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "support/DossierEssai.h"
#include "test_astres_commun.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

using namespace theme;

namespace
{

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in void functions. A
// failed open or load is recorded, but a possibly partial reference is still returned, so the
// calling test goes on to report its own mismatches.
ReferenceAstres chargeReference()
{
    // The folder and base are destroyed on return, so callers use the reference after the database
    // is closed.
    DossierEssai dossier;
    plateforme::BaseDonnees base;
    EXPECT_TRUE(base.ouvre(dossier.fichier("Kelan.dlg"), plateforme::BaseDonnees::Mode::LectureSeule).ok());
    ReferenceAstres reference;
    const Resultat<void> lu = ChargeReferenceAstres(base, reference);
    // Streams both the message and the detail so a failed load shows the cause.
    EXPECT_TRUE(lu.ok()) << lu.erreur().message.toStdString() << " " << lu.erreur().detail.toStdString();
    return reference;
}

// Le nom sans diacritiques, Đ lu D : la clé de l'ordre des astres.
QString sansDiacritiques(QString nom)
{
    // Đ and đ have no Unicode decomposition, so NFD would keep them; they are mapped to D and d
    // first.
    nom.replace(QChar(0x110), QLatin1Char('D')).replace(QChar(0x111), QLatin1Char('d'));
    QString resultat;
    for (QChar c : nom.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            resultat += c;
    return resultat.toUpper();
}

// Reads each row key of a placement table as a star number; duplicates collapse, and a non-numeric
// key becomes 0.
std::set<int> astresDe(const TablePlacement& table)
{
    std::set<int> astres;
    for (const auto& ligne : table.lignes)
        astres.insert(ligne.cle.toInt());
    return astres;
}

} // namespace

// The list holds the names of stars 1 to 111 in numeric order, so noms[n - 1] is star n.
TEST(ReferenceAstres, LesNumerosQueLeThemeFixeDesignentLesBonsAstres)
{
    const ReferenceAstres r = chargeReference();
    // clang-format off
    const char* noms[] = {
        "Ân Quang", "Bác Sĩ", "Bạch Hổ", "Bát Tọa", "Bệnh", "Bệnh Phù", "Cô Thần", "Cự Môn", "Đà La", "Đại Hao",
        "Đào Hoa", "Đẩu Quân", "Đế Vượng", "Địa Giải", "Địa Không", "Địa Kiếp", "Địa Võng", "Điếu Khách", "Dưỡng",
        "Đường Phù", "Giải Thần", "Hỉ Thần", "Hoa Cái", "Hóa Khoa", "Hóa Kỵ", "Hóa Lộc", "Hóa Quyền", "Hỏa Tinh",
        "Hồng Loan", "Hữu Bật", "Kiếp Sát", "Kình Dương", "Lâm Quan", "Liêm Trinh", "Linh Tinh", "Lộc Tồn",
        "Long Đức", "Long Trì", "Lực Sĩ", "Lưu Hà", "Lưu Niên Văn Tinh", "Mộ", "Mộc Dục", "Nguyệt Đức", "Phá Quân",
        "Phá Toái", "Phi Liêm", "Phong Cáo", "Phục Binh", "Phúc Đức", "Phượng Các", "Quả Tú", "Quan Đới", "Quan Phù",
        "Quan Phủ", "Quốc Ấn", "Suy", "Tả Phù", "Tam Thai", "Tang Môn", "Tấu Thư", "Thai", "Thái Âm", "Thái Dương",
        "Thai Phụ", "Thái Tuế", "Tham Lang", "Thanh Long", "Thất Sát", "Thiên Cơ", "Thiên Đồng", "Thiên Đức",
        "Thiên Giải", "Thiên Hỉ", "Thiên Hình", "Thiên Hư", "Thiên Khốc", "Thiên Khôi", "Thiên Không", "Thiên La",
        "Thiên Lương", "Thiên Mã", "Thiên Phủ", "Thiên Phúc", "Thiên Quan", "Thiên Quý", "Thiên Riêu", "Thiên Sứ",
        "Thiên Tài", "Thiên Thọ", "Thiên Thương", "Thiên Trù", "Thiên Tướng", "Thiên Việt", "Thiên Y", "Thiếu Âm",
        "Thiếu Dương", "Tiểu Hao", "Triệt", "Trực Phù", "Trường Sinh", "Tử", "Tử Phù", "Tử Vi", "Tuần", "Tuế Phá",
        "Tướng Quân", "Tuyệt", "Văn Khúc", "Văn Xương", "Vũ Khúc"};
    // clang-format on
    for (int n = 1; n <= 111; ++n)
    {
        EXPECT_EQ(r.fiches(n).nomChinoisAstre, QString::fromUtf8(noms[n - 1])) << "astre " << n;
        EXPECT_EQ(r.fiches(n).numAstre, n);
        // The first pair is checked at n = 2, so the whole list must be in non-decreasing order by
        // the diacritic-free key; EXPECT_LE lets equal keys pass.
        if (n > 1)
        {
            // Quan Phù et Quan Phủ s'écrivent de même sans diacritiques.
            EXPECT_LE(sansDiacritiques(noms[n - 2]), sansDiacritiques(noms[n - 1]))
                << "ordre de l'astre " << n;
        }
    }
    EXPECT_EQ(r.fiches(99).nomFrancaisAstre, QStringLiteral("Barre de Coupe"));
    EXPECT_EQ(r.fiches(105).nomFrancaisAstre, QStringLiteral("Barre de Néant"));
    // Stars 112 to 114 are not in the list; only the presence of a name is checked for them.
    for (int n = 112; n <= 114; ++n)
        EXPECT_FALSE(r.fiches(n).nomChinoisAstre.isEmpty());
}

TEST(ReferenceAstres, ChaqueAstreAUneSeuleManiereDEtrePlace)
{
    const ReferenceAstres r = chargeReference();
    // The primary table places exactly these 13 stars and the Miracle table these 4; set equality
    // fails on any extra or missing star.
    EXPECT_EQ(astresDe(r.Primaires), (std::set<int>{70, 64, 111, 71, 34, 83, 63, 67, 8, 93, 81, 69, 45}));
    EXPECT_EQ(astresDe(r.Miracle), (std::set<int>{24, 25, 26, 27}));

    // Seeded with the stars that none of the six tables below place, so that every star from 1 to
    // kNombre should end up counted once.
    std::multiset<int> places{104, 101, 43, 53,  33, 13, 57, 5,  102, 42, 108, 62, 19, 2,
                              39,  68,  98, 107, 61, 47, 22, 6,  10,  49, 55,  89, 90, 4,
                              59,  1,   86, 28,  35, 12, 91, 88, 80,  17, 99,  105};
    // Star 99 is skipped because it is already in the seed and is also placed by Tronc (checked
    // below); counting it again would give 2.
    for (const TablePlacement* t : {&r.Primaires, &r.Tronc, &r.Branche, &r.Mensuel, &r.Horaire, &r.Miracle})
        for (int n : astresDe(*t))
            if (n != 99)
                places.insert(n);
    // A count of 0 means a star is placed nowhere; a count of 2 means two sources place it.
    for (int n = 1; n <= TablesAstres::kNombre; ++n)
        EXPECT_EQ(places.count(n), 1u) << "astre " << n;
    EXPECT_TRUE(astresDe(r.Tronc).count(36));
    EXPECT_TRUE(astresDe(r.Tronc).count(99));
}

// Miracle is left out of this loop because its cells hold target star numbers, not palace numbers.
TEST(ReferenceAstres, ToutesLesCasesSontDesPalaisOuDesAstresPlacesAvantLesTransformations)
{
    const ReferenceAstres r = chargeReference();
    for (const TablePlacement* t :
         {&r.Primaires, &r.Tronc, &r.Branche, &r.Mensuel, &r.Horaire, &r.Tuan, &r.LinhThinh})
    {
        // Tronc and Tuan have 10 columns, and every other table has 12.
        EXPECT_EQ(t->colonnes.size(), t == &r.Tronc || t == &r.Tuan ? 10 : 12) << t->nom.toStdString();
        for (const auto& ligne : t->lignes)
            for (int p : ligne.cellules)
                EXPECT_TRUE(p >= 1 && p <= 12)
                    << t->nom.toStdString() << " ligne " << ligne.cle.toStdString();
    }
    EXPECT_EQ(r.Tuan.lignes.size(), 12);
    EXPECT_EQ(r.LinhThinh.lignes.size(), 24);
    // The allowed targets are the 13 primary stars plus 104, 30, 58, 109 and 110, which makes 18.
    const std::set<int> ciblesPossibles{104, 70, 64, 111, 71, 34, 83, 63,  67,
                                        8,   93, 81, 69,  45, 30, 58, 109, 110};
    for (const auto& ligne : r.Miracle.lignes)
        for (int cible : ligne.cellules)
            EXPECT_TRUE(ciblesPossibles.count(cible)) << "transformation " << ligne.cle.toStdString();
}

// The boolean passed to ConstruitTablesAstres and RemplitHierarchieAstres changes the hierarchy.
// Star 2 is TERTIAIRE with true and SECONDAIRE with false, while star 104 stays PRIMAIRE in both
// cases.
TEST(ReferenceAstres, HierarchieSelonLaCaseInfluence)
{
    TablesAstres astres;
    astres.reference() = chargeReference();
    ConstruitTablesAstres(astres, true);
    EXPECT_EQ(astres.HierarchieAstres(104), QStringLiteral("PRIMAIRE"));
    EXPECT_EQ(astres.HierarchieAstres(2), QStringLiteral("TERTIAIRE")); // Bác Sĩ, faste
    EXPECT_EQ(astres.NomsFrancaisAstres(104), QStringLiteral("Empereur Pourpre"));
    // Only the hierarchy is refilled on the already built tables; the names stay as built.
    RemplitHierarchieAstres(astres, false);
    EXPECT_EQ(astres.HierarchieAstres(104), QStringLiteral("PRIMAIRE"));
    EXPECT_EQ(astres.HierarchieAstres(2), QStringLiteral("SECONDAIRE"));
    EXPECT_EQ(astres.HierarchieAstres(32), QStringLiteral("TERTIAIRE")); // Kình Dương, néfaste
    EXPECT_EQ(astres.HierarchieAstres(45), QStringLiteral("PRIMAIRE"));  // majeur néfaste
}

// Grades 5 down to 1 each get their own mark, and the out-of-range grades 0 and 6 both give an
// empty string.
TEST(ReferenceAstres, MarquesDeBrillanceEtSigneDesAstres)
{
    const struct
    {
        int grade;
        const char* marque;
    } marques[] = {{5, "***"}, {4, "**"}, {3, "*"}, {2, "~"}, {1, "&"}, {0, ""}, {6, ""}};
    for (const auto& m : marques)
        EXPECT_EQ(MarqueBrillance(m.grade), QString::fromLatin1(m.marque));

    TablesAstres astres;
    astres.reference() = chargeReference();
    ConstruitTablesAstres(astres, true);
    Options o;
    o.AffBrillance = true;
    EXPECT_EQ(TexteAstre(astres, 104, 3, o), QStringLiteral("Empereur Pourpre***"));
    EXPECT_EQ(TexteAstre(astres, 36, 3, o), QStringLiteral("Gardien des Biens")); // pas de degré
    o.AffFaste = true;
    o.AffYinYang = true;
    // With Langue set, the name comes from nomChinoisAstre instead of the French name.
    o.Langue = true;
    EXPECT_EQ(TexteAstre(astres, 104, 1, o), QStringLiteral("-Tử Vi~"));
    EXPECT_EQ(TexteAstre(astres, 36, 1, o), QStringLiteral("Lộc Tồn")); // ni yang ni yin : pas de signe
    o.AffYinYang = false;
    // When AffYinYang is off, the sign comes from AffFaste, so star 36, which has no yin/yang
    // sign, now gets "+".
    EXPECT_EQ(TexteAstre(astres, 36, 1, o), QStringLiteral("+Lộc Tồn"));
}

TEST(ReferenceAstres, UneBaseIncompleteEstUneErreur)
{
    // ouvreOuCree on a new file gives a base with no ASTRES table, so the first load must fail and
    // name that table.
    DossierEssai dossier(false);
    plateforme::BaseDonnees base;
    ASSERT_TRUE(base.ouvreOuCree(dossier.fichier("Incomplete.dlg")).ok());
    ReferenceAstres reference;
    Resultat<void> lu = ChargeReferenceAstres(base, reference);
    ASSERT_FALSE(lu.ok());
    EXPECT_TRUE(lu.erreur().message.contains("ASTRES"));

    // The closing parenthesis is added at execute time, after the columns "1" to "12". Those names
    // are quoted because bare numbers are not valid SQL identifiers.
    QString creation =
        QStringLiteral("CREATE TABLE ASTRES (numAstre INTEGER PRIMARY KEY, nomChinoisAstre TEXT, "
                       "nomFrancaisAstre TEXT, Hierarchie TEXT, Nature TEXT, Qualite TEXT, Element TEXT, "
                       "GRP1 TEXT, GRP2 TEXT, GRP3 TEXT, TYPEDISPO TEXT, Tendem INTEGER");
    for (int p = 1; p <= 12; ++p)
        creation += QStringLiteral(", \"%1\" INTEGER").arg(p);
    ASSERT_TRUE(base.execute(creation + ")").ok());
    // A table with a single row must be rejected by its row count, which is checked against 114.
    ASSERT_TRUE(base.execute("INSERT INTO ASTRES (numAstre) VALUES (1)").ok());
    lu = ChargeReferenceAstres(base, reference);
    ASSERT_FALSE(lu.ok());
    EXPECT_TRUE(lu.erreur().detail.contains("1 lignes au lieu de 114"));
}

TEST(ReferenceAstres, ChaqueDescriptionExisteEtNeRenvoieQuADesAstresConnus)
{
    DossierEssai dossier;
    plateforme::BaseDonnees base;
    ASSERT_TRUE(base.ouvre(dossier.fichier("Kelan.dlg"), plateforme::BaseDonnees::Mode::LectureSeule).ok());
    auto ouvert = plateforme::Recordset::ouvre(base, "ASTRES");
    ASSERT_TRUE(ouvert.ok());
    plateforme::Recordset& astres = ouvert.valeur();
    // Captures every number written between percent signs in a description; each one must be a
    // star number from 1 to 114.
    const QRegularExpression marque(QStringLiteral("%(\\d+)%"));
    for (astres.MoveFirst(); !astres.estEOF(); astres.MoveNext())
    {
        const QString description = astres.Fields("Decription").toString();
        EXPECT_FALSE(description.isEmpty()) << "astre " << astres.Fields("numAstre").toInt();
        for (const QRegularExpressionMatch& m : marque.globalMatch(description))
            EXPECT_TRUE(m.captured(1).toInt() >= 1 && m.captured(1).toInt() <= 114)
                << description.toStdString();
    }
}
