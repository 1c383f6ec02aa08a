#include "drawing/Icones.h"
#include "drawing/Images.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <gtest/gtest.h>

using namespace dessin;

namespace
{

// Nombre de pixels peints (non transparents) et nombre de pixels colorés (rouge, vert et bleu
// différents) d'une image.
struct Pixels
{
    int peints = 0;
    int colores = 0;
};

Pixels compte(const QPixmap& image)
{
    const QImage i = image.toImage().convertToFormat(QImage::Format_ARGB32);
    Pixels n;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
        {
            const QRgb p = i.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            ++n.peints;
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                ++n.colores;
        }
    return n;
}

} // namespace

// Chaque clé a un dessin SVG valide, rendu non vide aux tailles des barres d'outils ; inactive,
// l'icône est en gris. Tout dessin du dossier des icônes sert à une clé.
TEST(Icones, ChaqueCleADessinValideRenduAuxPetitesTailles)
{
    EnregistreImagesCompilees();
    QSet<QString> sources;
    for (int k = 0; k < kNombreIcones; ++k)
    {
        const auto cle = static_cast<CleIcone>(k);
        const QString source = SourceIcone(cle);
        sources.insert(source);
        ASSERT_TRUE(QSvgRenderer(source).isValid()) << qPrintable(source);
        const QIcon icone = Icone(cle);
        ASSERT_FALSE(icone.isNull()) << qPrintable(source);
        for (const int cote : {16, 24})
        {
            const QPixmap normale = icone.pixmap(cote, cote);
            EXPECT_EQ(normale.size(), QSize(cote, cote)) << qPrintable(source);
            const Pixels n = compte(normale);
            // Au moins un dixième du carré est peint : le dessin remplit son cadre.
            EXPECT_GT(n.peints, cote * cote / 10) << qPrintable(source) << " à " << cote;
            const Pixels inactive = compte(icone.pixmap(QSize(cote, cote), QIcon::Disabled));
            // Les bords presque transparents peuvent s'effacer tout à fait, pas le dessin.
            EXPECT_GT(inactive.peints, n.peints * 3 / 4) << qPrintable(source);
            EXPECT_EQ(inactive.colores, 0) << qPrintable(source);
        }
    }
    EXPECT_EQ(sources.size(), kNombreIcones) << "deux clés montrent le même dessin";
    for (const QString& fichier : QDir(QStringLiteral(":/images/icones")).entryList())
        EXPECT_TRUE(sources.contains(QStringLiteral(":/images/icones/") + fichier))
            << qPrintable(fichier) << " ne sert à aucune clé";
}

// L'icône n'est peinte qu'au premier affichage d'une taille, puis gardée ; ses copies (une par
// bouton) partagent les tailles déjà peintes.
TEST(Icones, PeinteAuPremierUsageDeChaqueTaille)
{
    int peintures = 0;
    const QIcon icone = IconePeinte(
        [&peintures](QPainter& peintre, const QRect& carre)
        {
            ++peintures;
            peintre.fillRect(carre, Qt::red);
        });
    EXPECT_EQ(peintures, 0);
    const QIcon copie = icone;
    EXPECT_EQ(icone.pixmap(16, 16).size(), QSize(16, 16));
    EXPECT_EQ(copie.pixmap(16, 16).size(), QSize(16, 16));
    EXPECT_EQ(peintures, 1);
    EXPECT_EQ(copie.pixmap(QSize(16, 16), QIcon::Disabled).size(), QSize(16, 16));
    EXPECT_EQ(copie.pixmap(QSize(16, 16), QIcon::Active).size(), QSize(16, 16));
    EXPECT_EQ(copie.pixmap(QSize(16, 16), QIcon::Selected).size(), QSize(16, 16));
    EXPECT_EQ(peintures, 1);
    EXPECT_EQ(icone.pixmap(24, 24).size(), QSize(24, 24));
    EXPECT_EQ(peintures, 2);
    // Peinte par QIcon::paint (barres d'outils, listes), la taille déjà rendue resert.
    QPixmap fond(16, 16);
    fond.fill(Qt::white);
    QPainter peintre(&fond);
    icone.paint(&peintre, QRect(0, 0, 16, 16));
    EXPECT_EQ(peintures, 2);
    EXPECT_EQ(fond.toImage().pixel(8, 8), qRgb(255, 0, 0));
}
