// La description d'un hexagramme : texte riche composé depuis la table, image placée en haut à
// droite, et les images des soixante-quatre figures.
#include "inspector/DescriptionsHexagrammes.h"
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "platform/page/Peintre.h"
#include "shared/TablesNoms.h"
#include "shared/Texte.h"
#include "support/DossierEssai.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using plateforme::BaseDonnees;
using plateforme::Recordset;

namespace
{

TEST(ConvertitTexteRtf, SeulsLesSautsDeLigneDeviennentDesParagraphes)
{
    const struct
    {
        QVariant valeur;
        const char* attendu;
    } cas[] = {
        {QVariant(), ""},
        {QString(), ""},
        {QStringLiteral("sans saut"), "sans saut"},
        {QStringLiteral("un\ndeux"), "un \\par deux"},
        {QStringLiteral("un\r\ndeux\n"), "un\r \\par deux \\par "},
        {QStringLiteral("\n\n"), " \\par  \\par "},
    };
    for (const auto& c : cas)
        EXPECT_EQ(inspecteur::ConvertitTexteRtf(c.valeur), QString::fromUtf8(c.attendu)) << c.attendu;
}

// Une table de deux hexagrammes : le 7 sans ordre de succession ni texte de sixième trait, le 64
// avec un ordre sur deux lignes et un troisième trait rempli deux fois.
class DescriptionEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.ouvreOuCree(dossier.filePath("ref.db")).ok());
        QString colonnes = QStringLiteral("num INTEGER, Nom TEXT, comment TEXT, ordre TEXT, Connexion TEXT, "
                                          "Jugement TEXT, CommentDecision TEXT, Image TEXT");
        for (int i = 1; i <= 6; ++i)
            colonnes += QStringLiteral(", T%1_6 TEXT, T%1_9 TEXT").arg(i);
        ASSERT_TRUE(base.execute(QStringLiteral("CREATE TABLE HEXAGRAMMES (%1)").arg(colonnes)).ok());
        ASSERT_TRUE(
            base.execute("INSERT INTO HEXAGRAMMES (num, Nom, comment, Connexion, Jugement, "
                         "CommentDecision, Image, T1_6, T2_9, T3_6, T4_6, T5_9) VALUES "
                         "(7, ' Armée ', ' Discipline ', 'C7', 'J7', 'D7', 'I7', 'a', 'b', 'c', 'd', 'e')")
                .ok());
        ASSERT_TRUE(
            base.execute("INSERT INTO HEXAGRAMMES (num, Nom, comment, ordre, Connexion, Jugement, "
                         "CommentDecision, Image, T1_6, T2_9, T3_6, T3_9, T4_9, T5_6, T6_9) VALUES "
                         "(64, 'Avant', 'Veille', ?, 'C', 'J', 'D', 'I', '1', '2', 'six', 'neuf', '4', "
                         "'5', '6')",
                         {QStringLiteral("o1\r\no2")})
                .ok());
        auto r = Recordset::ouvre(base, "HEXAGRAMMES");
        ASSERT_TRUE(r.ok());
        HEXAGRAMMES = std::move(r).valeur();
    }

    QTemporaryDir dossier;
    BaseDonnees base;
    Recordset HEXAGRAMMES;
};

TEST_F(DescriptionEssai, SansOrdreNiSixiemeTrait)
{
    const QString attendu = QStringLiteral(
        "{{\\fs28\\qc{\\b Titre} \\par\\par\\par"
        "\\fs24\\ql {\\b N°\u00A07 : Armée \\par Discipline } \\par "
        "\\par\\par\\fs32\\qc {\\b\\ul La connexion des hexagrammes entre eux :} \\par \\ql\\fs24 C7"
        "\\par\\par\\fs32\\qc {\\b\\ul Le jugement :} \\par \\ql\\fs24 J7"
        "\\par\\par\\fs32\\qc {\\b\\ul Commentaire sur la décision :} \\par \\ql\\fs24 D7"
        "\\par\\par\\fs32\\qc {\\b\\ul L'image :} \\par \\ql\\fs24 I7"
        "\\par\\par\\fs32\\qc {\\b\\ul Les traits :} \\par "
        "\\fs24\\ql {\\b\\ul Six au commencement :} \\par \\ql\\fs24 a \\par "
        "\\fs24\\ql {\\b\\ul Neuf à la deuxième place :} \\par \\ql\\fs24 b \\par "
        "\\fs24\\ql {\\b\\ul Six à la troisième place :} \\par \\ql\\fs24 c \\par "
        "\\fs24\\ql {\\b\\ul Six à la quatrième place :} \\par \\ql\\fs24 d \\par "
        "\\fs24\\ql {\\b\\ul Neuf à la cinquième place :} \\par \\ql\\fs24 e \\par "
        "\\fs24\\ql {\\b\\ul en haut :} \\par \\ql\\fs24  \\par "
        " \\par\\par\\par Livre des Transformations : textes propres au logiciel Kelan}}");
    EXPECT_EQ(inspecteur::DescriptionHexagramme(HEXAGRAMMES, 7, QStringLiteral("Titre")), attendu);
    EXPECT_EQ(HEXAGRAMMES["num"].toInt(), 7);
}

TEST_F(DescriptionEssai, OrdreSurDeuxLignesEtNeufQuiLEmporte)
{
    // La recherche part de la première ligne, quelle que soit la ligne courante.
    HEXAGRAMMES.MoveLast();
    const QString rtf = inspecteur::DescriptionHexagramme(HEXAGRAMMES, 64, QStringLiteral("T"));
    EXPECT_TRUE(rtf.contains(QStringLiteral(
        "{\\b N°\u00A064 : Avant \\par Veille } \\par \\fs32\\qc {\\b\\ul L'ordre de succession "
        "des hexagrammes :} "
        "\\par \\ql\\fs24 o1\r \\par o2\\par\\par\\fs32\\qc {\\b\\ul La connexion")));
    EXPECT_TRUE(
        rtf.contains(QStringLiteral("{\\b\\ul Neuf à la troisième place :} \\par \\ql\\fs24 neuf \\par ")));
    EXPECT_FALSE(rtf.contains(QStringLiteral("six \\par")));
    EXPECT_EQ(HEXAGRAMMES["num"].toInt(), 64);
}

class DescriptionReference : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.ouvre(QDir(DossierEssai::donneesConstruites()).filePath("Kelan.dlg"),
                               BaseDonnees::Mode::LectureSeule)
                        .ok());
        auto r = Recordset::ouvre(base, "HEXAGRAMMES");
        ASSERT_TRUE(r.ok());
        HEXAGRAMMES = std::move(r).valeur();
    }

    QString Champ(int n, const char* champ)
    {
        HEXAGRAMMES.FindFirst(QStringLiteral("num"), n);
        return HEXAGRAMMES[QString::fromLatin1(champ)].toString();
    }

    BaseDonnees base;
    Recordset HEXAGRAMMES;
};

QRectF Rectangle(const page::OpImage& image)
{
    return QRectF(QPointF(image.x1, image.y1), QPointF(image.x2, image.y2));
}

TEST_F(DescriptionReference, ImageEnHautADroiteSansTexteParDessus)
{
    for (int n = 1; n <= 64; ++n)
    {
        page::ControlePage page;
        page.Action(page::ActionPage::NouveauDocument);
        page.TextRTF(QStringLiteral("{{\\fs36\\qc{\\b Yi King}}}"));
        inspecteur::AfficheHexagramme(page, HEXAGRAMMES, n, QStringLiteral("Éléments sur l'hexagramme"));
        page.Action(page::ActionPage::FinDocument);
        // Une description tient sur une feuille, crédit compris.
        EXPECT_EQ(page.nombreFeuilles(), 1) << n;

        // L'image est sur la première feuille ; aucun texte de cette feuille ne passe dessus.
        std::vector<page::OpImage> images;
        std::vector<page::OpTexte> textes;
        for (const page::Operation& op : page.document().feuilles.first().operations)
        {
            if (const auto* i = std::get_if<page::OpImage>(&op))
                images.push_back(*i);
            if (const auto* t = std::get_if<page::OpTexte>(&op))
                textes.push_back(*t);
        }
        ASSERT_EQ(images.size(), 1u) << n;
        const page::OpImage& image = images.front();
        EXPECT_EQ(image.source, QStringLiteral(":/images/H%1.svg").arg(n));
        EXPECT_TRUE(QFile::exists(image.source)) << n;
        const double largeur = page.PageWidth() - page.MarginLeft - page.MarginRight;
        const double hauteur = page.PageHeight() - page.MarginTop - page.MarginBottom;
        EXPECT_NEAR(image.x2, page.MarginLeft + 0.9 * largeur, 1);
        EXPECT_NEAR(image.y1, page.MarginTop + 0.08 * hauteur, 1);
        EXPECT_NEAR(image.x2 - image.x1, 840, 1e-6);
        for (const page::OpTexte& t : textes)
            EXPECT_FALSE(QRectF(t.x, t.y, t.largeur, t.hauteur).intersects(Rectangle(image)))
                << n << " : " << t.texte.toStdString() << " " << t.x << "," << t.y << " " << t.largeur << "x"
                << t.hauteur << " image " << image.x1 << "," << image.y1 << "-" << image.x2 << ","
                << image.y2;

        for (const page::Feuille& f : page.document().feuilles.mid(1))
            for (const page::Operation& op : f.operations)
                if (const auto* t = std::get_if<page::OpTexte>(&op))
                    textes.push_back(*t);
        QString tout;
        for (const page::OpTexte& t : textes)
            tout += t.texte + QLatin1Char(' ');
        HEXAGRAMMES.FindFirst(QStringLiteral("num"), n);
        EXPECT_TRUE(tout.contains(HEXAGRAMMES["Nom"].toString().trimmed())) << n;
        EXPECT_TRUE(tout.contains(QStringLiteral("textes propres au logiciel Kelan"))) << n;
        EXPECT_FALSE(tout.contains(QLatin1Char('\\'))) << n;
    }
}

TEST_F(DescriptionReference, TitresDesSectionsEnGrasSoulignes)
{
    page::ControlePage page;
    page.Action(page::ActionPage::NouveauDocument);
    inspecteur::AfficheHexagramme(page, HEXAGRAMMES, 1, QStringLiteral("L'hexagramme du destin"));
    page.Action(page::ActionPage::FinDocument);
    QStringList soulignes;
    for (const page::Feuille& f : page.document().feuilles)
        for (const page::Operation& op : f.operations)
            if (const auto* t = std::get_if<page::OpTexte>(&op); t && t->police.gras && t->police.souligne)
                soulignes << t->texte.trimmed();
    const QString tout = soulignes.join(QLatin1Char('|'));
    for (const char* titre :
         {"Le jugement\u00A0:", "L’image\u00A0:", "Les traits\u00A0:", "Neuf au commencement\u00A0:",
          "Neuf à la cinquième place\u00A0:", "Neuf en haut\u00A0:"})
        EXPECT_TRUE(tout.contains(QString::fromUtf8(titre))) << titre << " dans " << tout.toStdString();
}

// La même description écrite en PDF se relit : titres des traits, texte et crédit.
TEST_F(DescriptionReference, DescriptionEnPdf)
{
    page::ControlePage page;
    page.Action(page::ActionPage::NouveauDocument);
    page.TextRTF(QStringLiteral("{{\\fs36\\qc{\\b Yi King}}}"));
    inspecteur::AfficheHexagramme(page, HEXAGRAMMES, 64, QStringLiteral("Éléments sur l'hexagramme"));
    page.Action(page::ActionPage::FinDocument);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("h64.pdf");
    ASSERT_TRUE(page::EcritPdf(page.document(), chemin).ok());
    if (const QString captures = qEnvironmentVariable("KELAN_CAPTURES"); !captures.isEmpty())
    {
        QFile::remove(QDir(captures).filePath("h64.pdf"));
        EXPECT_TRUE(QFile::copy(chemin, QDir(captures).filePath("h64.pdf")));
    }

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {chemin, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString texte = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    // Avant l'accomplissement : l'eau en bas, le feu en haut, traits alternés depuis un six. Les
    // espaces insécables, posées avec le glyphe de l'espace, se relisent en espaces ordinaires.
    for (const char* attendu : {"Yi King", "N° 64 : Wèi Jì", "Six au commencement :",
                                "Neuf à la deuxième place :", "Six à la cinquième place :", "Neuf en haut :",
                                "Livre des Transformations : textes propres au logiciel Kelan"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu;
    EXPECT_TRUE(texte.contains(texte::Typographie(Champ(64, "Jugement")).simplified().left(40)));
    EXPECT_FALSE(texte.contains(QLatin1Char('\\')));
}

// Traits de chaque hexagramme, du bas vers le haut, d'après la table des trigrammes.
std::array<bool, 6> Traits(int numero)
{
    const bool trigrammes[8][3] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                   {0, 0, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    const TablesNoms noms = TablesNoms::standard();
    for (int bas = 0; bas < 8; ++bas)
        for (int haut = 0; haut < 8; ++haut)
            if (noms.TableHexagrammes[bas][haut] == numero)
            {
                const auto& b = trigrammes[bas];
                const auto& h = trigrammes[haut];
                return {b[0], b[1], b[2], h[0], h[1], h[2]};
            }
    return {};
}

bool Encre(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.alpha() > 128 && c.lightness() < 100;
}

// Chaque image « H » n, peinte, montre six traits : pleins ou brisés comme ceux de l'hexagramme n.
TEST(ImagesHexagrammes, SixTraitsConformesALaTable)
{
    for (int n = 1; n <= 64; ++n)
    {
        QSvgRenderer rendu(inspecteur::CheminImageYiKing(QStringLiteral("H%1").arg(n)));
        ASSERT_TRUE(rendu.isValid()) << n;
        QImage image(112, 112, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        rendu.render(&peintre);
        peintre.end();

        // Bandes d'encre au bord gauche, du haut vers le bas.
        std::vector<int> milieux;
        int debut = -1;
        for (int y = 0; y <= image.height(); ++y)
        {
            const bool encre = y < image.height() && Encre(image, image.width() / 6, y);
            if (encre && debut < 0)
                debut = y;
            if (!encre && debut >= 0)
            {
                milieux.push_back((debut + y) / 2);
                debut = -1;
            }
        }
        ASSERT_EQ(milieux.size(), 6u) << n;
        const std::array<bool, 6> attendus = Traits(n);
        for (int k = 0; k < 6; ++k)
        {
            const int y = milieux[5 - k]; // trait 1 en bas
            EXPECT_EQ(Encre(image, image.width() / 2, y), attendus[k])
                << "hexagramme " << n << " trait " << k + 1;
            EXPECT_TRUE(Encre(image, image.width() * 5 / 6, y)) << n;
        }
    }
}

TEST(ImagesHexagrammes, PiecesEtTraitsExistent)
{
    for (int k = 0; k <= 10; ++k)
        EXPECT_TRUE(QSvgRenderer(inspecteur::CheminImageYiKing(QStringLiteral("piece%1").arg(k))).isValid())
            << k;
    for (int v = 6; v <= 9; ++v)
        EXPECT_TRUE(QSvgRenderer(inspecteur::CheminImageYiKing(QStringLiteral("trait%1").arg(v))).isValid())
            << v;
}

} // namespace
