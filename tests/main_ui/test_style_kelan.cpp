#include "main/ui/StyleKelan.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// Un groupe tel qu'il se dessine avec le style donné (Fusion ou le style du programme).
QImage groupe(QStyle* style, const QString& titre, bool aCocher)
{
    QGroupBox g(titre);
    g.setStyle(style);
    g.setCheckable(aCocher);
    g.setEnabled(false);
    auto* l = new QVBoxLayout(&g);
    l->addStretch();
    g.resize(200, 80);
    return g.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Nombre de pixels dont une composante de couleur diffère de plus de quatre niveaux entre deux
// images de même taille.
int pixelsDifferents(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
        {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))}) > 4)
                ++n;
        }
    return n;
}

bool greffonImagesCharge()
{
    QFile carte(QStringLiteral("/proc/self/maps"));
    return carte.open(QIODevice::ReadOnly) && carte.readAll().contains("/imageformats/");
}

// Nombre de fils du processus.
int fils()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Une fenêtre avec une barre d'outils large, et s'il le faut deux longues barres de défilement,
// montrée et peinte comme à l'écran avec le style donné. Rend l'image de la fenêtre à l'écran.
QImage fenetreMontree(QStyle* style, bool defilement)
{
    QMainWindow fenetre;
    fenetre.setStyle(style);
    QToolBar* barre = fenetre.addToolBar(QStringLiteral("Outils"));
    barre->setStyle(style);
    barre->addAction(QStringLiteral("Imprimer"));
    if (defilement)
    {
        auto* zone = new QScrollArea;
        zone->setStyle(style);
        zone->verticalScrollBar()->setStyle(style);
        zone->horizontalScrollBar()->setStyle(style);
        auto* contenu = new QWidget;
        contenu->setMinimumSize(2000, 4000);
        zone->setWidget(contenu);
        fenetre.setCentralWidget(zone);
    }
    fenetre.resize(900, 700);
    fenetre.show();
    if (!QTest::qWaitForWindowExposed(&fenetre))
        return {};
    QApplication::processEvents();
    return fenetre.screen()->grabWindow(fenetre.winId()).toImage();
}

} // namespace

// Le cadre tracé d'un groupe se confond avec celui de Fusion : même place sous le titre, mêmes
// bords ; seuls quelques pixels des coins arrondis diffèrent.
TEST(StyleKelan, CadreDesGroupesCommeFusion)
{
    const struct
    {
        const char* titre;
        bool aCocher;
    } cas[] = {{"Zones spéciales", false}, {"", false}, {"", true}};
    for (const auto& c : cas)
    {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const auto kelan = std::make_unique<principal::StyleKelan>();
        kelan->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        const QImage attendu = groupe(fusion.get(), QString::fromUtf8(c.titre), c.aCocher);
        const QImage obtenu = groupe(kelan.get(), QString::fromUtf8(c.titre), c.aCocher);
        EXPECT_LE(pixelsDifferents(attendu, obtenu), 16) << c.titre << " à cocher : " << c.aCocher;
    }
}

// Une fenêtre avec barre d'outils et groupe se montre sans qu'aucun greffon de formats d'images
// soit chargé (quelques millisecondes au démarrage). Vérifié dans un processus neuf : un autre
// test du programme a pu lire une image avant.
TEST(StyleKelan, PremiereFenetreSansGreffonDImages)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            principal::InstalleStyleKelan();
            QMainWindow fenetre;
            fenetre.addToolBar(QStringLiteral("Outils"))->addAction(QStringLiteral("Imprimer"));
            fenetre.setCentralWidget(new QGroupBox(QStringLiteral("Zones spéciales")));
            fenetre.resize(400, 300);
            fenetre.grab();
            // Sortie immédiate : ni destructeurs ni bilan des fuites dans ce processus d'essai.
            std::_Exit(greffonImagesCharge() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

// Les barres d'outils et de défilement se dessinent comme avec Fusion, au pixel près.
TEST(StyleKelan, BarresCommeFusion)
{
    const QImage fusion = []
    {
        std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Fusion")));
        return fenetreMontree(style.get(), true);
    }();
    principal::StyleKelan kelan;
    kelan.setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage obtenu = fenetreMontree(&kelan, true);
    ASSERT_FALSE(fusion.isNull());
    EXPECT_EQ(obtenu, fusion);
}

// Les longs traits d'un pixel d'une barre d'outils s'écrivent sur place : la dessiner ne lance
// aucun fil. (Les dégradés des barres de défilement, eux, en lancent toujours.) Vérifié dans un
// processus neuf, où aucun dessin n'a encore lancé de fil.
TEST(StyleKelan, BarreDOutilsDessineeSansFilsDeDessin)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            principal::StyleKelan style;
            style.setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            const int avant = fils();
            fenetreMontree(&style, false);
            std::_Exit(fils() == avant ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
