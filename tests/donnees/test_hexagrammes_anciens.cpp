// Les hexagrammes 33 à 64, écrits à neuf : aucune suite de six mots reprise des anciens textes hors
// des formules du texte ancien lui-même, et chaque figure voisine nommée par notre titre.
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "support/DossierEssai.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

namespace
{

constexpr int kMotsDeSuite = 6;
constexpr int kPremiereRecrite = 33;

// Les formules du texte ancien, que toute lecture fidèle reprend mot pour mot.
const QStringList formulesAnciennes{
    QStringLiteral("passer le grand fleuve est profitable"),
    QStringLiteral("il est profitable de voir le grand homme"),
    QStringLiteral("il est profitable d'avoir où aller"),
    QStringLiteral("le grand homme change comme le tigre"),
};

const QStringList champsTextes{"ordre", "Connexion", "Jugement", "CommentDecision",
                               "Image", "T1_6",      "T1_9",     "T2_6",
                               "T2_9",  "T3_6",      "T3_9",     "T4_6",
                               "T4_9",  "T5_6",      "T5_9",     "T6_6",
                               "T6_9"};

QStringList mots(const QString& texte)
{
    static const QRegularExpression mot(QStringLiteral("\\p{L}+"));
    QStringList liste;
    for (auto it = mot.globalMatch(texte.toLower()); it.hasNext();)
        liste << it.next().captured();
    return liste;
}

// Empreinte d'une suite de mots joints par une espace : FNV-1a 64 bits, 48 bits de poids faible,
// comme dans l'en-tête du fichier des anciens textes.
quint64 empreinte(const QStringList& suite)
{
    quint64 h = 0xcbf29ce484222325ULL;
    for (const char o : suite.join(QLatin1Char(' ')).toUtf8())
        h = (h ^ static_cast<unsigned char>(o)) * 0x100000001b3ULL;
    return h & 0xffffffffffffULL;
}

struct AnciensTextes
{
    QStringList titres;
    QSet<quint64> empreintes;
};

AnciensTextes litAnciens()
{
    AnciensTextes a;
    QFile f(QStringLiteral(KELAN_SOURCES "/tests/donnees/anciens_textes_hexagrammes.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return a;
    QTextStream flux(&f);
    while (!flux.atEnd())
    {
        const QString ligne = flux.readLine();
        if (ligne.startsWith(QLatin1Char('#')) || ligne.isEmpty())
            continue;
        if (ligne.startsWith(QStringLiteral("titre ")))
            a.titres << ligne.mid(6);
        else
            for (const QString& hex : ligne.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                a.empreintes.insert(hex.toULongLong(nullptr, 16));
    }
    return a;
}

// Les suites de six mots d'un texte qui reprennent un ancien texte ; une suite tout entière prise
// dans une formule ancienne est permise.
QStringList suitesReprises(const QString& texte, const QSet<quint64>& anciennes)
{
    const QStringList m = mots(texte);
    QList<bool> formule(m.size(), false);
    for (const QString& f : formulesAnciennes)
    {
        const QStringList mf = mots(f);
        for (qsizetype i = 0; i + mf.size() <= m.size(); ++i)
            if (m.mid(i, mf.size()) == mf)
                for (qsizetype k = i; k < i + mf.size(); ++k)
                    formule[k] = true;
    }
    QStringList reprises;
    for (qsizetype i = 0; i + kMotsDeSuite <= m.size(); ++i)
    {
        if (std::all_of(formule.begin() + i, formule.begin() + i + kMotsDeSuite, [](bool b) { return b; }))
            continue;
        const QStringList suite = m.mid(i, kMotsDeSuite);
        if (anciennes.contains(empreinte(suite)))
            reprises << suite.join(QLatin1Char(' '));
    }
    return reprises;
}

// Le titre sans son article (« La Retraite » → « Retraite »), sans l'élément après la virgule
// (« L'Éveilleur, le tonnerre » → « Éveilleur ») : la forme sous laquelle un texte le cite.
QString corpsTitre(QString titre)
{
    static const QRegularExpression article(QStringLiteral("^(Le |La |Les |L')"));
    titre.remove(article);
    return titre.section(QStringLiteral(", "), 0, 0);
}

class HexagrammesRecrits : public ::testing::Test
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
        anciens = litAnciens();
        ASSERT_EQ(anciens.titres.size(), 64);
        ASSERT_FALSE(anciens.empreintes.isEmpty());
    }

    plateforme::BaseDonnees base;
    plateforme::Recordset h;
    AnciensTextes anciens;
};

// Le contrôle lui-même : une phrase ancienne est reconnue même coupée d'une autre façon, une formule
// du texte ancien passe, et une phrase nouvelle ne ressemble à rien.
TEST_F(HexagrammesRecrits, LeControleReconnaitUneReprise)
{
    struct Cas
    {
        const char* texte;
        bool repris;
    };
    const Cas cas[] = {
        // hexagramme 33, trait 5, de l'ancien texte
        {"Partir avec courtoisie, sans rompre les liens, mais sans se laisser retenir.", true},
        {"PARTIR — avec courtoisie : sans rompre les liens !", true},
        {"Le grand homme change comme le tigre.", false}, // formule permise, que l'ancien texte citait aussi
        {"Le grand homme change comme le tigre qui mue.", true},
        {"Les oies sauvages se posent sur la grève au soir.", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(!suitesReprises(QString::fromUtf8(c.texte), anciens.empreintes).isEmpty(), c.repris)
            << c.texte;
}

TEST_F(HexagrammesRecrits, AucuneSuiteDeSixMotsReprise)
{
    for (h.MoveFirst(); !h.estEOF(); h.MoveNext())
    {
        const int n = h["num"].toInt();
        if (n < kPremiereRecrite)
            continue;
        for (const QString& champ : champsTextes)
            for (const QString& suite : suitesReprises(h[champ].toString(), anciens.empreintes))
                ADD_FAILURE() << n << "/" << champ.toStdString() << " : « " << suite.toStdString() << " »";
    }
}

// Une figure voisine se nomme par notre titre : ni par le titre d'une ancienne édition (quand il
// diffère du nôtre), ni par son seul nom chinois.
TEST_F(HexagrammesRecrits, LesFiguresSeNommentParNosTitres)
{
    QStringList nosTitres, nomsChinois;
    for (h.MoveFirst(); !h.estEOF(); h.MoveNext())
    {
        nosTitres << h["comment"].toString();
        nomsChinois << h["Nom"].toString();
    }
    ASSERT_EQ(nosTitres.size(), 64);
    for (QString& t : nosTitres)
        t = corpsTitre(t);

    QList<QRegularExpression> interdits;
    for (const QString& ancien : anciens.titres)
        if (!nosTitres.contains(corpsTitre(ancien)))
            interdits << QRegularExpression(QStringLiteral("(?<!\\p{L})%1(?!\\p{L})")
                                                .arg(QRegularExpression::escape(corpsTitre(ancien))));
    for (const QString& nom : nomsChinois)
        interdits << QRegularExpression(
            QStringLiteral("(?<!\\p{L})%1(?!\\p{L})").arg(QRegularExpression::escape(nom)));

    for (h.MoveFirst(); !h.estEOF(); h.MoveNext())
    {
        const int n = h["num"].toInt();
        if (n < kPremiereRecrite)
            continue;
        for (const QString& champ : champsTextes)
        {
            QString texte = h[champ].toString();
            // Nos titres ôtés d'abord : « le Puits du village » contient l'ancien « Puits ».
            for (const QString& t : nosTitres)
                texte.replace(t, QStringLiteral(" "));
            for (const QRegularExpression& interdit : interdits)
                EXPECT_FALSE(texte.contains(interdit))
                    << n << "/" << champ.toStdString() << " : " << interdit.pattern().toStdString();
        }
    }
}

// La Force créatrice et la Terre qui accueille ont un septième texte, pour le tirage où les six
// traits sont mobiles ; faute de champ à lui, il suit le texte du trait du haut, en second paragraphe.
TEST_F(HexagrammesRecrits, LesSixTraitsMobilesDuCielEtDeLaTerre)
{
    const struct
    {
        int numero;
        const char* champ;
        const char* debut;
    } cas[] = {
        {1, "T6_9", "Quand les six traits sont des neuf"},
        {2, "T6_6", "Quand les six traits sont des six"},
    };
    for (const auto& c : cas)
    {
        ASSERT_TRUE(h.FindFirst("num", c.numero));
        const QStringList paragraphes = h[c.champ].toString().split(QLatin1Char('\n'));
        ASSERT_EQ(paragraphes.size(), 2) << c.numero;
        EXPECT_TRUE(paragraphes[1].startsWith(QString::fromUtf8(c.debut))) << c.numero;
    }
}

} // namespace
