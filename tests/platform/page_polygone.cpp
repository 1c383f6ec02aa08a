/*
 * Tests for a page control object: Polygon reads a point list from text and records a filled
 * polygon operation on the current sheet, PeintFeuille renders that sheet into a QImage, and
 * TextBox records a rectangle whose pen style depends on BorderStyle. Each case builds its own
 * ControlePage and calls NouveauDocument before drawing, so nothing carries over between cases.
 */
#include "platform/page/ControlePage.h"
#include "platform/page/Peintre.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace
{

// Copies every polygon operation of the current sheet, in recorded order, and skips the other
// operation kinds.
std::vector<page::OpPolygone> Polygones(const page::ControlePage& p)
{
    std::vector<page::OpPolygone> l;
    for (const page::Operation& op : p.feuilleCourante().operations)
        if (const auto* poly = std::get_if<page::OpPolygone>(&op))
            l.push_back(*poly);
    return l;
}

} // namespace

TEST(PagePolygone, PointsLusDansLeTexte)
{
    struct Cas
    {
        const char* points;
        std::vector<std::pair<double, double>> attendus; // vide : rien n'est dessiné
    };
    // Points are "x y" pairs separated by commas, with spaces around separators tolerated. Fewer
    // than three points, a decimal comma or non-numeric text must record nothing at all.
    const Cas cas[] = {
        {"100 200,300.5 200,200 400.25", {{100, 200}, {300.5, 200}, {200, 400.25}}},
        {" 10 10 , 20 10 , 20 20 , 10 20 ", {{10, 10}, {20, 10}, {20, 20}, {10, 20}}},
        {"100 200,300 200", {}},       // deux points ne font pas une surface
        {"100,5 200,300 200,1 1", {}}, // virgule décimale : point mal formé
        {"a b,1 2,3 4", {}},
        {"", {}},
    };
    for (const Cas& k : cas)
    {
        page::ControlePage p;
        p.Action(page::ActionPage::NouveauDocument);
        // The brush colour is set before Polygon so the test can check that the recorded operation
        // captured it.
        p.BrushColor = 0x123456;
        p.Polygon(QString::fromLatin1(k.points));
        const auto polys = Polygones(p);
        if (k.attendus.empty())
        {
            EXPECT_TRUE(polys.empty()) << k.points;
            continue;
        }
        ASSERT_EQ(polys.size(), 1u) << k.points;
        EXPECT_EQ(polys[0].sommets, k.attendus) << k.points;
        EXPECT_EQ(polys[0].pinceau.couleur, 0x123456u);
    }
}

TEST(PagePolygone, PeintRempliSurLaFeuille)
{
    page::ControlePage p;
    p.Action(page::ActionPage::NouveauDocument);
    p.BrushColor = 0;
    p.Polygon(QStringLiteral("1440 1440,2880 1440,2160 2880"));
    // Une feuille peinte à 72 points par pouce : 20 twips par pixel.
    QImage image(600, 850, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    // Coordinates are in twips, and 1/20 maps them to pixels: the vertices land at (72,72),
    // (144,72) and (108,144), so pixel (108,90) is inside and (75,140) is outside.
    peintre.scale(1.0 / 20, 1.0 / 20);
    page::PeintFeuille(peintre, p.feuilleCourante(), 72);
    peintre.end();
    EXPECT_EQ(image.pixelColor(108, 90), QColor(Qt::black)); // dans le triangle
    EXPECT_EQ(image.pixelColor(75, 140), QColor(Qt::white)); // à côté
}

TEST(PageBoite, SansBordureQuandBorderStyleEstNul)
{
    for (const int bordure : {0, 1})
    {
        page::ControlePage p;
        p.Action(page::ActionPage::NouveauDocument);
        p.PenStyle = 0;
        p.BorderStyle = bordure;
        p.TextBox(QStringLiteral("{Texte}"), 1000, 1000, 3000, 0, true, false, true);
        const auto* boite = std::get_if<page::OpRectangle>(&p.feuilleCourante().operations.front());
        ASSERT_NE(boite, nullptr);
        // With BorderStyle 0 the rectangle gets pen style 5 even though PenStyle is 0; with 1 it
        // keeps PenStyle 0.
        EXPECT_EQ(boite->stylo.style, bordure == 0 ? 5 : 0);
    }
}
