/*
 * Draws a whole chart with ThemeSurPage and checks the page in two ways. The first test reads the
 * text operations recorded on the only sheet and assigns each small text to the palace that
 * contains its corner. Each text must fit inside that palace and must not overlap another text on
 * the same line, and the texts are then counted. The second test writes the document to a PDF in a
 * temporary folder and reads it back with the external pdftotext tool, looking for a name, both
 * bar marks and an annual title.
 */
#include "test_astres_dessin_theme.h"

#include "platform/page/Peintre.h"

#include <QProcess>
#include <QRectF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace theme;
using page::OpTexte;

namespace
{

// Le rectangle d'un palais en twips.
QRectF rectanglePalais(const ThemeSurPage& theme, int p)
{
    // CoordPalais holds frame corners in chart units, and PositionX and PositionY convert them
    // through the page, so the rectangle uses the same coordinates as the OpTexte positions.
    const TypeCadre& c = theme.ctx.palais.CoordPalais(p);
    return QRectF(QPointF(dessin::PositionX(theme.page, c.X1), dessin::PositionY(theme.page, c.Y1)),
                  QPointF(dessin::PositionX(theme.page, c.X2), dessin::PositionY(theme.page, c.Y2)));
}

QRectF rectangle(const OpTexte& t)
{
    return QRectF(t.x, t.y, t.largeur, t.hauteur);
}

} // namespace

TEST(DessinDUnTheme, LesAstresTiennentDansLeurPalaisSansSeChevaucher)
{
    ThemeSurPage theme;
    ASSERT_TRUE(theme.charge);
    theme.dessine();
    const std::vector<OpTexte> ecrits = OperationsDe<OpTexte>(theme.page.document().feuilles.front());
    int astres = 0;
    for (int p = 1; p <= 12; ++p)
    {
        const QRectF palais = rectanglePalais(theme, p);
        std::vector<OpTexte> dedans;
        for (const OpTexte& t : ecrits)
            // Les barres, en taille 12, sont sur les frontières.
            if (t.police.taille <= 10 && palais.contains(QPointF(t.x + 1, t.y + 1)))
                dedans.push_back(t);
        // A text whose shifted corner lies in no palace is never counted, so the total below also
        // fails if a star lands outside every frame.
        astres += static_cast<int>(dedans.size());
        for (size_t i = 0; i < dedans.size(); ++i)
        {
            EXPECT_TRUE(palais.contains(rectangle(dedans[i])))
                << "palais " << p << " : " << dedans[i].texte.toStdString();
            // Les lignes se suivent de 1,8 % de la hauteur, un peu moins qu'une ligne de 10 points :
            // seuls les textes d'une même ligne pourraient se toucher.
            for (size_t j = i + 1; j < dedans.size(); ++j)
                EXPECT_FALSE(dedans[i].y == dedans[j].y &&
                             rectangle(dedans[i]).intersects(rectangle(dedans[j])))
                    << "palais " << p << " : " << dedans[i].texte.toStdString() << " / "
                    << dedans[j].texte.toStdString();
        }
    }
    // 114 astres moins les deux barres, plus les neuf astres annuels.
    EXPECT_EQ(astres, 112 + 9);
}

TEST(DessinDUnTheme, LePdfSeRelitAvecLesNomsLesMarquesEtLesBarres)
{
    ThemeSurPage theme;
    ASSERT_TRUE(theme.charge);
    theme.dessine();
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Theme.pdf"));
    ASSERT_TRUE(page::EcritPdf(theme.page.document(), chemin).ok());
    QProcess pdftotext;
    // -layout keeps the page arrangement, and the trailing dash sends the text to standard output,
    // which is read once the process ends; a tool that fails to start or runs beyond thirty
    // seconds fails the test.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), chemin, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString texte = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* morceau : {"-Empereur Pourpre", "B/C", "B/N", "Grand Maître de l’Année"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(morceau))) << morceau;
}
