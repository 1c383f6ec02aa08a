#include "platform/page/ui/VuePage.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace page;

namespace
{

struct Vue : ::testing::Test
{
    Vue() : vue(page)
    {
        vue.resize(800, 600);
        vue.show();
        page.DrawRectangle(1000, 1000, 5000, 3000);
    }

    ControlePage page;
    VuePage vue;
};

} // namespace

TEST_F(Vue, ZoomEnPourCentBorne)
{
    QSignalSpy zoom(&vue, &VuePage::zoomChange);
    vue.setZoom(150);
    EXPECT_EQ(vue.Zoom(), 150);
    vue.setZoom(5000);
    EXPECT_EQ(vue.Zoom(), 500);
    vue.setZoom(0);
    EXPECT_EQ(vue.Zoom(), 10);
    EXPECT_EQ(zoom.count(), 3);
    EXPECT_EQ(vue.ZoomMode(), VuePage::kZoomLibre);
}

TEST_F(Vue, PageEntiereTientDansLaFenetreEtSuitSaTaille)
{
    QSignalSpy zoom(&vue, &VuePage::zoomChange);
    vue.setZoomMode(VuePage::kPageEntiere);
    ASSERT_EQ(zoom.count(), 1);
    const double petit = vue.Zoom();
    const Feuille& feuille = page.feuilleCourante();
    EXPECT_LE(feuille.hauteur * vue.echelle(), vue.viewport()->height());
    EXPECT_LE(feuille.largeur * vue.echelle(), vue.viewport()->width());

    vue.resize(800, 1200);
    EXPECT_GT(vue.Zoom(), petit);
    EXPECT_EQ(vue.ZoomMode(), VuePage::kPageEntiere);
}

TEST_F(Vue, LePointeurEstRapporteEnTwips)
{
    vue.setZoom(100);
    QSignalSpy souris(&vue, &VuePage::sourisDeplacee);
    const auto coin = vue.pointSous(QPoint(0, 0));
    EXPECT_FALSE(coin.has_value()); // dans la marge grise

    // Un pouce à droite et en dessous du coin de la feuille.
    const auto origine = vue.pointSous(QPoint(16, 16));
    ASSERT_TRUE(origine.has_value());
    const double pouce = 1440 * vue.echelle();
    const QPointF point(16 + pouce, 16 + pouce);
    QMouseEvent deplacement(QEvent::MouseMove, point, vue.widget()->mapToGlobal(point), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vue.widget(), &deplacement);
    ASSERT_EQ(souris.count(), 1);
    EXPECT_EQ(souris[0][0].toInt(), 0);
    EXPECT_NEAR(souris[0][1].toDouble(), 1440, 1440 / pouce);
    EXPECT_NEAR(souris[0][2].toDouble(), 1440, 1440 / pouce);
}

TEST_F(Vue, LesFeuillesSEmpilent)
{
    page.NewPage();
    page.Refresh();
    const auto premiere = vue.pointSous(QPoint(20, 20));
    ASSERT_TRUE(premiere.has_value());
    EXPECT_EQ(premiere->feuille, 0);
    const int basPremiere = 16 + static_cast<int>(page.PageHeight() * vue.echelle());
    const auto seconde = vue.pointSous(QPoint(20, basPremiere + 16 + 4));
    ASSERT_TRUE(seconde.has_value());
    EXPECT_EQ(seconde->feuille, 1);
    EXPECT_GE(vue.widget()->height(), 2 * page.PageHeight() * vue.echelle());
}

// À 100 %, le plus petit corps qu'une page écrit (les textes du centre et de la couronne d'un
// thème) se lit sur au moins 8 pixels, même sur un écran à 96 points par pouce où la taille réelle
// lui en donnerait 6,7 ; la page entière garde sa feuille dans la fenêtre à cette échelle.
TEST_F(Vue, LePlusPetitCorpsSeLitAHuitPixelsA100PourCent)
{
    vue.setZoom(100);
    EXPECT_GE(kCorpsMinimal * 20 * vue.echelle(), VuePage::kPixelsLisibles - 1e-9);
    EXPECT_GE(vue.echelle(), vue.widget()->logicalDpiX() / kTwipsParPouce);
    vue.setZoomMode(VuePage::kPageEntiere);
    EXPECT_LE(page.feuilleCourante().largeur * vue.echelle(), vue.viewport()->width());
}
