#include "main/ui/StyleKelan.h"

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QMainWindow>
#include <QStyleFactory>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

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
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        auto* kelan = new StyleKelan;
        kelan->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        const QImage attendu = groupe(fusion, QString::fromUtf8(c.titre), c.aCocher);
        const QImage obtenu = groupe(kelan, QString::fromUtf8(c.titre), c.aCocher);
        EXPECT_LE(pixelsDifferents(attendu, obtenu), 16) << c.titre << " à cocher : " << c.aCocher;
        delete kelan;
        delete fusion;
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
            InstalleStyleKelan();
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
