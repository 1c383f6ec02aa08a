// Les textes des 64 hexagrammes : la description les lit sans tester qu'ils existent, les passe tels
// quels dans le texte riche et choisit le texte de chaque trait d'après le champ rempli.
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "shared/TablesNoms.h"
#include "support/DossierEssai.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>

namespace
{

// Traits des huit trigrammes dans l'ordre des codes de la table, du trait du bas vers celui du haut
// (9 : trait plein, 6 : trait brisé).
using Trigramme = std::array<int, 3>;
constexpr std::array<Trigramme, 8> traitsTrigrammes{{
    {9, 9, 9}, // ciel
    {9, 6, 6}, // tonnerre
    {6, 9, 6}, // eau
    {6, 6, 9}, // montagne
    {6, 6, 6}, // terre
    {6, 9, 9}, // vent
    {9, 6, 9}, // feu
    {9, 9, 6}, // lac
}};

using Traits = std::array<int, 6>;

// Les traits de chaque hexagramme d'après la table des trigrammes inférieur et supérieur.
std::map<int, Traits> traitsParNumero()
{
    const TablesNoms noms = TablesNoms::standard();
    std::map<int, Traits> traits;
    for (int bas = 0; bas < 8; ++bas)
        for (int haut = 0; haut < 8; ++haut)
        {
            const Trigramme& b = traitsTrigrammes[bas];
            const Trigramme& h = traitsTrigrammes[haut];
            traits[noms.TableHexagrammes[bas][haut]] = {b[0], b[1], b[2], h[0], h[1], h[2]};
        }
    return traits;
}

QString champTrait(int trait, int valeur)
{
    return QStringLiteral("T%1_%2").arg(trait).arg(valeur);
}

const QStringList champsObligatoires{"Nom",      "comment",         "ordre", "Connexion",
                                     "Jugement", "CommentDecision", "Image"};

class TextesHexagrammes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.ouvre(QDir(DossierEssai::donneesConstruites()).filePath("Kelan.dlg"),
                               plateforme::BaseDonnees::Mode::LectureSeule)
                        .ok());
        auto r = plateforme::Recordset::ouvre(base, "HEXAGRAMMES");
        ASSERT_TRUE(r.ok());
        h = std::move(r).valeur();
    }

    plateforme::BaseDonnees base;
    plateforme::Recordset h;
};

TEST(TableDesHexagrammes, ChaqueNumeroUneFoisEtTraitsConnus)
{
    const std::map<int, Traits> traits = traitsParNumero();
    ASSERT_EQ(traits.size(), 64u);
    EXPECT_EQ(traits.begin()->first, 1);
    EXPECT_EQ(traits.rbegin()->first, 64);

    // Quelques figures dont les traits se vérifient à l'œil, pour ancrer le décodage des trigrammes.
    const std::map<int, Traits> reperes{
        {1, {9, 9, 9, 9, 9, 9}},  {2, {6, 6, 6, 6, 6, 6}},  {3, {9, 6, 6, 6, 9, 6}},
        {11, {9, 9, 9, 6, 6, 6}}, {12, {6, 6, 6, 9, 9, 9}}, {24, {9, 6, 6, 6, 6, 6}},
        {44, {6, 9, 9, 9, 9, 9}}, {63, {9, 6, 9, 6, 9, 6}}, {64, {6, 9, 6, 9, 6, 9}},
    };
    for (const auto& [n, attendu] : reperes)
        EXPECT_EQ(traits.at(n), attendu) << n;
}

TEST_F(TextesHexagrammes, ChaqueLigneACesTextes)
{
    ASSERT_EQ(h.RecordCount(), 64);
    for (const QString& champ : champsObligatoires)
        ASSERT_TRUE(h.champs().contains(champ, Qt::CaseInsensitive)) << champ.toStdString();
    for (int n = 1; n <= 64; ++n)
    {
        ASSERT_TRUE(h.FindFirst("num", n)) << n;
        for (const QString& champ : champsObligatoires)
            EXPECT_FALSE(h[champ].toString().trimmed().isEmpty()) << n << " " << champ.toStdString();
    }
}

// Seul le champ de la valeur du trait est rempli ; l'autre reste nul, sans quoi la description
// afficherait « Neuf » pour un trait brisé.
TEST_F(TextesHexagrammes, LeTexteDeChaqueTraitSuitSaValeur)
{
    for (int trait = 1; trait <= 6; ++trait)
        for (int valeur : {6, 9})
            ASSERT_TRUE(h.champs().contains(champTrait(trait, valeur), Qt::CaseInsensitive))
                << champTrait(trait, valeur).toStdString();

    for (const auto& [n, traits] : traitsParNumero())
    {
        ASSERT_TRUE(h.FindFirst("num", n)) << n;
        for (int trait = 1; trait <= 6; ++trait)
        {
            const int valeur = traits[trait - 1];
            const int autre = valeur == 9 ? 6 : 9;
            EXPECT_FALSE(h[champTrait(trait, valeur)].toString().trimmed().isEmpty())
                << n << " " << champTrait(trait, valeur).toStdString();
            EXPECT_TRUE(h[champTrait(trait, autre)].isNull())
                << n << " " << champTrait(trait, autre).toStdString();
        }
    }
}

// Le nom chinois s'écrit en pinyin : chaque syllabe, capitale en tête, porte un et un seul ton
// (« Qián », « Jì Jì ») ; une ancienne transcription (« K'ien », « Ki Tsi ») n'en porte aucun.
TEST_F(TextesHexagrammes, LesNomsSontEnPinyinAvecLeursTons)
{
    const QString tons = QStringLiteral("āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ");
    const QRegularExpression syllabe(QStringLiteral("^[A-ZÜ%1][a-zü%1]*$").arg(tons));
    for (h.MoveFirst(); !h.estEOF(); h.MoveNext())
    {
        const QString nom = h["Nom"].toString();
        for (const QString& s : nom.split(QLatin1Char(' ')))
        {
            const QString bas = s.toLower();
            const auto nbTons =
                std::count_if(bas.begin(), bas.end(), [&](QChar c) { return tons.contains(c); });
            EXPECT_TRUE(syllabe.match(s).hasMatch() && nbTons == 1)
                << h["num"].toInt() << " " << nom.toStdString();
        }
    }
}

// Un texte recopié d'un hexagramme à l'autre, ou d'une rubrique à l'autre, est une faute de saisie ;
// une barre oblique inverse ou une accolade serait lue comme une commande du texte riche.
TEST_F(TextesHexagrammes, TextesUniquesEtSansCommandeDeTexteRiche)
{
    QStringList champs = champsObligatoires;
    champs.removeAll("Nom"); // deux figures partagent un nom chinois (Lǚ, le 10 et le 56)
    for (int trait = 1; trait <= 6; ++trait)
        champs << champTrait(trait, 6) << champTrait(trait, 9);

    const QRegularExpression reserve(R"([\\{}])");
    std::map<QString, QString> vus;
    for (h.MoveFirst(); !h.estEOF(); h.MoveNext())
    {
        const QString n = h["num"].toString();
        for (const QString& champ : champs)
        {
            const QString texte = h[champ].toString().trimmed();
            if (texte.isEmpty())
                continue;
            const QString ici = n + "/" + champ;
            EXPECT_FALSE(texte.contains(reserve)) << ici.toStdString();
            const auto [deja, nouveau] = vus.emplace(texte, ici);
            EXPECT_TRUE(nouveau) << ici.toStdString() << " reprend " << deja->second.toStdString();
        }
    }
}

} // namespace

// Un caractère du texte ancien se rend par un seul mot dans tous les traits qui le citent, et ce
// mot ne sert à aucun autre caractère : le lecteur qui compare deux traits y retrouve la même
// partie du corps. Les deux premières phrases d'un trait lisent le texte ancien.
TEST_F(TextesHexagrammes, UnMotPourChaqueCaractereDuCorps)
{
    struct Cas
    {
        int num;
        int trait;
        const char* mot; // le mot du caractère, dans la première phrase
        const char* caractere;
    };
    const Cas cas[] = {
        {43, 4, "fesses", "臀"},      {44, 3, "fesses", "臀"},       {47, 1, "fesses", "臀"},
        {31, 3, "cuisses", "股"},     {36, 2, "cuisse", "股"},       {21, 2, "peau", "膚"},
        {23, 4, "peau", "膚"},        {38, 5, "peau", "膚"},         {43, 4, "peau", "膚"},
        {44, 3, "peau", "膚"},        {31, 2, "mollet", "腓"},       {52, 2, "mollets", "腓"},
        {31, 1, "gros orteil", "拇"}, {40, 4, "gros orteil", "拇"},  {21, 1, "orteils", "趾"},
        {22, 1, "orteils", "趾"},     {34, 1, "orteils", "趾"},      {43, 1, "orteils", "趾"},
        {52, 1, "orteils", "趾"},     {31, 5, "chair du dos", "脢"}, {52, 3, "lombes", "夤"},
    };
    std::map<QString, QString> motDuCaractere;
    std::map<QString, QString> caractereDuMot;
    for (const Cas& c : cas)
    {
        const QString mot = QString::fromUtf8(c.mot);
        const QString caractere = QString::fromUtf8(c.caractere);
        EXPECT_EQ(motDuCaractere.emplace(caractere, mot).first->second.left(4), mot.left(4)) << c.caractere;
        EXPECT_EQ(caractereDuMot.emplace(mot.left(4), caractere).first->second, caractere) << c.mot;
        ASSERT_TRUE(h.FindFirst("num", c.num)) << c.num;
        const QString texte = h[champTrait(c.trait, 9)].isNull() ? h[champTrait(c.trait, 6)].toString()
                                                                 : h[champTrait(c.trait, 9)].toString();
        const QString phrase = texte.section(QLatin1Char('.'), 0, 1);
        EXPECT_TRUE(phrase.contains(mot, Qt::CaseInsensitive))
            << c.num << "." << c.trait << " : « " << phrase.toStdString() << " » sans « " << c.mot << " »";
    }
}

// Le troisième trait du 61 trouve son pareil, un compagnon dont son humeur dépend, non un
// adversaire.
TEST_F(TextesHexagrammes, LeTroisiemeTraitDu61TrouveSonPareil)
{
    ASSERT_TRUE(h.FindFirst("num", 61));
    const QString phrase = h[champTrait(3, 6)].toString().section(QLatin1Char('.'), 0, 0);
    EXPECT_FALSE(phrase.contains(QStringLiteral("adversaire"))) << phrase.toStdString();
    EXPECT_FALSE(phrase.contains(QStringLiteral("ennemi"))) << phrase.toStdString();
    EXPECT_TRUE(phrase.startsWith(QStringLiteral("Il trouve son pareil"))) << phrase.toStdString();
}
