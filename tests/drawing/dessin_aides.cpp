/*
 * Tests text helpers of the drawing code. Most tests replace %n% marks with astre names, either in
 * RTF with the article or contraction the context calls for, or bare, and resolve gender marks
 * [m|f], number marks ⟨sing|plur⟩ and axis marks ⟦…⟧. The fixture fills a Contexte with French and
 * Vietnamese names and the feminine and plural flags of fifteen astres. Each test then switches
 * ctx.options.Langue (false for French, true for Vietnamese) or ctx.panneauNaissance.Homme before
 * each call, because both helpers read the whole view of the context. The last tests cover string
 * trimming and the tie and null rules of the max/min helpers.
 */
#include "drawing/AidesTexte.h"
#include "shared/Contexte.h"
#include "shared/Options.h"
#include "shared/Panneaux.h"
#include "shared/TablesAstres.h"
#include "shared/VueTheme.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace dessin;

namespace
{

struct NomsAstres : ::testing::Test
{
    // Astres 1 and 114 sit at both ends of the accepted range, and 12, 25, 39 and 1 start with a
    // vowel in one language only, so elision can be checked in each.
    NomsAstres()
    {
        // Quelques astres de chaque genre, nombre et initiale, dans les deux langues.
        const struct
        {
            int n;
            const char* francais;
            const char* vietnamien;
            bool feminin;
            bool pluriel;
        } astres[] = {
            {3, "Tigre Blanc", "Bạch Hổ", false, false},
            {12, "Empereur", "Tu Vi", false, false},
            {1, "Premier", "Ân Quang", false, false},
            {114, "Dernier", "Thiên Vu", false, false},
            {63, "Lune", "Thái Âm", true, false},
            {25, "Obstacle", "Hóa Kỵ", false, false},
            {39, "Homme Fort", "Lực Sĩ", false, false},
            {74, "Joie Céleste", "Thiên Hỉ", true, false},
            {24, "Renommée", "Hóa Khoa", true, false},
            {69, "Sept Meurtres", "Thất Sát", false, true},
            {59, "Trois Terrasses", "Tam Thai", true, true},
            {99, "Barre de Coupe", "Triệt", true, false},
            {105, "Barre de Néant", "Tuần", true, false},
            {15, "Vide Terrestre", "Địa Không", false, false},
            {16, "Rapine Terrestre", "Địa Kiếp", true, false},
        };
        // Each astre gets both names and the flags of its reference fiche; the Vietnamese name
        // takes the same gender, but the plural flag is not applied to it.
        for (const auto& a : astres)
        {
            ctx.astres.NomsFrancaisAstres(a.n) = QString::fromUtf8(a.francais);
            ctx.astres.NomsChinoisAstres(a.n) = QString::fromUtf8(a.vietnamien);
            ctx.astres.reference().fiches(a.n).Feminin = a.feminin;
            ctx.astres.reference().fiches(a.n).Pluriel = a.pluriel;
        }
    }

    // Works on a local copy, since MarqueNomsAstresRtf rewrites its argument in place (see the
    // next test).
    QString rtf(const char* texte)
    {
        QString t = QString::fromUtf8(texte);
        return MarqueNomsAstresRtf(ctx.vueTheme(), t);
    }
    QString simple(const char* texte)
    {
        QString t = QString::fromUtf8(texte);
        return RemplaceNomsAstres(ctx.vueTheme(), t);
    }

    Contexte ctx;
};

} // namespace

// Example: « Empereur » starts with a vowel, so the mark at the head becomes « L' »; « Tigre Blanc
// » after a comma gets a lowercase « le ».
TEST_F(NomsAstres, ToutesLesMarquesRemplaceesEtLArgumentChange)
{
    QString texte = QStringLiteral("%12% règne, %3% rôde, puis %12% revient.");
    const QString rendu = MarqueNomsAstresRtf(ctx.vueTheme(), texte);
    EXPECT_EQ(rendu, "L'{\\b Empereur} règne, le {\\b Tigre Blanc} rôde, puis l'{\\b Empereur} revient.");
    EXPECT_EQ(texte, rendu); // l'argument est changé aussi
    EXPECT_EQ(simple("%12% et %3%"), "Empereur et Tigre Blanc");
}

// Chaque nom reçoit l'article ou la contraction que sa place demande, dans les deux langues.
TEST_F(NomsAstres, ArticleSelonLaPlaceDuNom)
{
    const struct
    {
        const char* texte;
        const char* francais;
        const char* vietnamien;
    } cas[] = {
        // Début de phrase, de paragraphe, après un signe.
        {"%3% rôde.", "Le {\\b Tigre Blanc} rôde.", "Le {\\b Bạch Hổ} rôde."},
        {"Fin. %63% luit", "Fin. La {\\b Lune} luit", "Fin. La {\\b Thái Âm} luit"},
        {"{\\fs20\\i %69%, en face,", "{\\fs20\\i Les {\\b Sept Meurtres}, en face,",
         "{\\fs20\\i Le {\\b Thất Sát}, en face,"},
        {"x\\par %25% gêne", "x\\par L'{\\b Obstacle} gêne", "x\\par Le {\\b Hóa Kỵ} gêne"},
        {"force ; %25% gêne", "force ; l'{\\b Obstacle} gêne", "force ; le {\\b Hóa Kỵ} gêne"},
        // Après « avec », un verbe, « que ».
        {"avec %74%", "avec la {\\b Joie Céleste}", "avec la {\\b Thiên Hỉ}"},
        {"avec %1%", "avec le {\\b Premier}", "avec l'{\\b Ân Quang}"},
        {"tempère %39%", "tempère l'{\\b Homme Fort}", "tempère le {\\b Lực Sĩ}"},
        {"que %59%", "que les {\\b Trois Terrasses}", "que la {\\b Tam Thai}"},
        // « de » et « à » se contractent ; la préposition garde sa majuscule.
        {"près de %25%", "près de l'{\\b Obstacle}", "près du {\\b Hóa Kỵ}"},
        {"reflet de %12%", "reflet de l'{\\b Empereur}", "reflet du {\\b Tu Vi}"},
        {"compagnon de %3%", "compagnon du {\\b Tigre Blanc}", "compagnon du {\\b Bạch Hổ}"},
        {"au côté de %63%", "au côté de la {\\b Lune}", "au côté de la {\\b Thái Âm}"},
        {"face à %74%", "face à la {\\b Joie Céleste}", "face à la {\\b Thiên Hỉ}"},
        {"face à %3%", "face au {\\b Tigre Blanc}", "face au {\\b Bạch Hổ}"},
        // Le nom vietnamien, nom propre d'un seul astre, prend le genre du nom français mais
        // jamais son pluriel.
        {"à %69%", "aux {\\b Sept Meurtres}", "au {\\b Thất Sát}"},
        {"les %59% et %69%", "les {\\b Trois Terrasses} et les {\\b Sept Meurtres}",
         "la {\\b Tam Thai} et le {\\b Thất Sát}"},
        {"d'%25%", "de l'{\\b Obstacle}", "du {\\b Hóa Kỵ}"},
        {"De %63% vient", "De la {\\b Lune} vient", "De la {\\b Thái Âm} vient"},
        // Un article déjà écrit est remis d'accord.
        {"la %12%", "l'{\\b Empereur}", "le {\\b Tu Vi}"},
        {"Lorsque la %105% couvre", "Lorsque la {\\b Barre de Néant} couvre", "Lorsque la {\\b Tuần} couvre"},
        {"l'%3%", "le {\\b Tigre Blanc}", "le {\\b Bạch Hổ}"},
        {"de la %3%", "du {\\b Tigre Blanc}", "du {\\b Bạch Hổ}"},
        {"du %24%", "de la {\\b Renommée}", "de la {\\b Hóa Khoa}"},
        {"à l'%63%", "à la {\\b Lune}", "à la {\\b Thái Âm}"},
        {"aux %25%", "à l'{\\b Obstacle}", "au {\\b Hóa Kỵ}"},
        {"Le %74%", "La {\\b Joie Céleste}", "La {\\b Thiên Hỉ}"},
        // Une énumération reprend la préposition du premier nom.
        {"avec %15% et %16%", "avec le {\\b Vide Terrestre} et la {\\b Rapine Terrestre}",
         "avec le {\\b Địa Không} et la {\\b Địa Kiếp}"},
        {"de %15%, %16% ou %69%",
         "du {\\b Vide Terrestre}, de la {\\b Rapine Terrestre} ou des {\\b Sept Meurtres}",
         "du {\\b Địa Không}, de la {\\b Địa Kiếp} ou du {\\b Thất Sát}"},
        {"%15% et %16% détruisent", "Le {\\b Vide Terrestre} et la {\\b Rapine Terrestre} détruisent",
         "Le {\\b Địa Không} et la {\\b Địa Kiếp} détruisent"},
        // Un déterminant ou un nom commun qu'il précise : le nom reste nu.
        {"les barres %99% et %105%", "les barres {\\b Barre de Coupe} et {\\b Barre de Néant}",
         "les barres {\\b Triệt} et {\\b Tuần}"},
        {"son compagnon %3%", "son compagnon {\\b Tigre Blanc}", "son compagnon {\\b Bạch Hổ}"},
        {"cette %63%", "cette {\\b Lune}", "cette {\\b Thái Âm}"},
        // Une marque seule est un nom posé seul ; deux marques collées aussi.
        {"%3%", "{\\b Tigre Blanc}", "{\\b Bạch Hổ}"},
        {" %63% ", " {\\b Lune} ", " {\\b Thái Âm} "},
        {"%12%%3%", "L'{\\b Empereur}{\\b Tigre Blanc}", "Le {\\b Tu Vi}{\\b Bạch Hổ}"},
    };
    // Every case is checked in both languages; for « à %69% » the plural French name gives « aux »
    // and the Vietnamese name gives « au », and for « avec %1% » only « Ân Quang » elides to « l'
    // ».
    for (const auto& c : cas)
    {
        ctx.options.Langue = false;
        EXPECT_EQ(rtf(c.texte), QString::fromUtf8(c.francais)) << c.texte;
        ctx.options.Langue = true;
        EXPECT_EQ(rtf(c.texte), QString::fromUtf8(c.vietnamien)) << c.texte;
    }
}

// Dans une case de tableau, les noms vont seuls.
TEST_F(NomsAstres, NomsSimplesSansArticle)
{
    // In a table cell, the separators stay without added spaces and the marks give the bare names.
    EXPECT_EQ(simple("%12%,%3%;%63%"), "Empereur,Tigre Blanc;Lune");
    // Prepositions already written stay as they are, with no contraction.
    EXPECT_EQ(simple("avec %25% et de %74%"), "avec Obstacle et de Joie Céleste");
}

// Only %n% with n from 1 to 114 is replaced, leading zeros allowed; any other text between percent
// signs is left untouched and the scan goes on.
TEST_F(NomsAstres, MarquesLimitesEtTextesSansMarque)
{
    const struct
    {
        const char* avant;
        const char* apres;
    } cas[] = {
        {"rien à remplacer", "rien à remplacer"},
        {"%12%%3%", "Empereur"
                    "Tigre Blanc"},
        {"%1%-%114%", "Premier-Dernier"},
        {"%012%", "Empereur"},
        // Hors de la convention : laissés tels quels, la lecture continue après.
        {"50 % des cas, %12%", "50 % des cas, Empereur"},
        {"%0% %115% %-1% %1 2% %%", "%0% %115% %-1% %1 2% %%"},
        {"%abc%3%", "%abcTigre Blanc"},
        {"reste %12", "reste %12"},
        // Un accord en nombre qu'aucune lecture de palais n'a réduit suit l'énumération entière.
        {"%15% ou %16% ⟨tient|tiennent⟩", "Vide Terrestre ou Rapine Terrestre tiennent"},
        {"⟨sans barre⟩ ⟨a|b|c⟩ ⟨ouvert", "⟨sans barre⟩ ⟨a|b|c⟩ ⟨ouvert"},
        {"%", "%"},
        {"%99999999999999999999%", "%99999999999999999999%"},
    };
    // In « %abc%3% », the failed first mark leaves its closing percent sign free to open « %3% »,
    // giving « %abcTigre Blanc ».
    for (const auto& c : cas)
        EXPECT_EQ(simple(c.avant), QString::fromUtf8(c.apres)) << c.avant;
}

TEST_F(NomsAstres, UnNomQuiContientUneMarqueNeBouclePas)
{
    // The inserted name is not scanned again, so a name holding its own mark is written once and
    // the call ends.
    ctx.astres.NomsFrancaisAstres(5) = QStringLiteral("boucle %5%");
    EXPECT_EQ(simple("%5% fin"), "boucle %5% fin");
    EXPECT_EQ(rtf("avec %5% fin"), "avec le {\\b boucle %5%} fin");
}

// Les formes du natif suivent son sexe ; les marques d'axe laissent leur phrase.
TEST_F(NomsAstres, MarquesDeGenreEtDAxe)
{
    // Both sexes are checked for each text; a gender mark can hold an astre mark, which then gets
    // its article in the branch kept.
    const struct
    {
        const char* texte;
        const char* homme;
        const char* femme;
    } cas[] = {
        {"[Le natif|La native] est [généreux|généreuse] et [il|elle] aime diriger.",
         "Le natif est généreux et il aime diriger.", "La native est généreuse et elle aime diriger."},
        {"Le conseil [du natif|de la native].", "Le conseil du natif.", "Le conseil de la native."},
        {"né[|e] tôt", "né tôt", "née tôt"},
        {"[seul|seule] [avec %63%|près de %3%]", "seul avec la {\\b Lune}",
         "seule près du {\\b Tigre Blanc}"},
        {"Un ⟦enfants+ Les enfants sont nombreux.⟧ Deux.", "Un Les enfants sont nombreux. Deux.",
         "Un Les enfants sont nombreux. Deux."},
        {"⟦mariage_duree- [Il|Elle] se remarie avec %74%.⟧", "Il se remarie avec la {\\b Joie Céleste}.",
         "Elle se remarie avec la {\\b Joie Céleste}."},
        // Ce qui n'est pas une marque reste.
        {"[1] et [a|b|c] et [x", "[1] et [a|b|c] et [x", "[1] et [a|b|c] et [x"},
        {"[a[b|c]", "[ab", "[ac"},
    };
    for (const auto& c : cas)
    {
        // Homme selects the first form of each [masculin|féminin] mark, false the second.
        ctx.panneauNaissance.Homme = true;
        EXPECT_EQ(rtf(c.texte), QString::fromUtf8(c.homme)) << c.texte;
        ctx.panneauNaissance.Homme = false;
        EXPECT_EQ(rtf(c.texte), QString::fromUtf8(c.femme)) << c.texte;
        // The simple form must also drop the ⟦ axis marks, which U+27E6 stands for here.
        EXPECT_EQ(simple(c.texte).contains(u'\u27E6'), false) << c.texte;
    }
}

// Strings are trimmed at both ends, which also empties fixed-width fields padded with spaces; a
// null, numeric or date value gives an empty string.
TEST(AidesTexte, NettoieTexte)
{
    EXPECT_EQ(NettoieTexte(QStringLiteral("  Tî  ")), "Tî");
    EXPECT_EQ(NettoieTexte(QStringLiteral("Destin          ")), "Destin"); // champ de largeur fixe
    EXPECT_TRUE(NettoieTexte(QVariant()).isEmpty());
    EXPECT_TRUE(NettoieTexte(QVariant(12)).isEmpty());
    EXPECT_TRUE(NettoieTexte(QVariant(QDateTime::currentDateTime())).isEmpty());
    EXPECT_EQ(NettoieTexte(QString("")), "");
}

TEST(AidesTexte, MaximumEtMinimum)
{
    // Equal plain numbers give that value.
    EXPECT_EQ(RetourneMaximum(3, 3), 3);
    EXPECT_EQ(RetourneMinimum(2, 5), 2);
    EXPECT_EQ(RetourneMaximum(2, 5.5), 5.5);

    // Valeurs égales : le second argument, reconnaissable à son type.
    EXPECT_EQ(RetourneMaximum(QVariant(3), QVariant(3.0)).typeId(), QMetaType::Double);
    // On a tie the second argument is returned, which its type shows: Int here, Double in the line
    // above.
    EXPECT_EQ(RetourneMinimum(QVariant(3.0), QVariant(3)).typeId(), QMetaType::Int);
    EXPECT_EQ(RetourneMaximum(QVariant("b"), QVariant("a")), QVariant("b"));
    // Strings compare by character code, so « B » (66) is lower than « a » (97).
    EXPECT_EQ(RetourneMinimum(QVariant("B"), QVariant("a")), QVariant("B")); // codes de caractères
    // Une valeur nulle ne se compare pas : le second argument.
    EXPECT_EQ(RetourneMaximum(QVariant(9), QVariant()), QVariant());
    // A null value on either side makes the second argument the result, whatever the other holds.
    EXPECT_EQ(RetourneMinimum(QVariant(), QVariant(1)), QVariant(1));
}
