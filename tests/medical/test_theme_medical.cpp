/*
 * Tests the medical theme in four groups: the energy circle drawn on a page controller, the year,
 * month and hour energies and deficiencies read from a table, the RTF texts built from them, and
 * how the framed box and the whole theme flow across sheets. Each drawing test starts a fresh
 * document with Commence and rebuilds the expected circle geometry from the page margins with
 * GeometrieDe. MarquesDe then sorts the black disc, square and triangle operations near the circle
 * so their positions, counts and overlaps can be checked. Text tests use TableEssai, whose strings
 * name the row and field they come from, and Faiblesses turns the weakness RTF into comparable
 * "title|tag" strings. The last two tests read the real ELEMENTS table from the built Kelan.dlg
 * database.
 */
#include "medical/ThemeMedical.h"
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "shared/Contexte.h"
#include "support/DossierEssai.h"
#include "support/OperationsPage.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QtMath>
#include <gtest/gtest.h>

using medical::EnergiesMedicales;
using medical::LigneEnergie;
using medical::TableEnergies;
using page::ControlePage;

namespace
{

// Géométrie de la page A4 par défaut pour un Rayon de 8.
struct Geometrie
{
    // Centre (Xc, Yc) and radius R of the circle, in the page's twips.
    double Xc, Yc, R;
};

// Rebuilds where the circle is expected from the usable area. For example, if H were 10000 twips,
// R would be 800 and Yc would be yDepart + 900 + 700. The tests pass the same starting Y the
// drawing will use.
Geometrie GeometrieDe(const ControlePage& p, double yDepart)
{
    // Usable width and height once both margins on each axis are taken off.
    const double W = p.PageWidth() - p.MarginLeft - p.MarginRight;
    const double H = p.PageHeight() - p.MarginTop - p.MarginBottom;
    // Le centre descend en plus de la place de « CHAO YIN » au-dessus du cercle (700 twips).
    return {p.MarginLeft + W / 2, yDepart + 9 * H / 100 + 700, 8 * H / 100};
}

// La boîte d'un polygone.
QRectF Boite(const page::OpPolygone& p)
{
    // The ±1e9 sentinels assume every coordinate lies inside that range. A polygon with no
    // vertices gives an inverted box.
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
    for (const auto& [x, y] : p.sommets)
    {
        x1 = std::min(x1, x);
        y1 = std::min(y1, y);
        x2 = std::max(x2, x);
        y2 = std::max(y2, y);
    }
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

QPointF Centre(const page::OpPolygone& p)
{
    // The centre of the bounding box stands for the polygon's position. For a triangle this is not
    // its centroid.
    return Boite(p).center();
}

// Une marque noire du cercle (la légende, sous lui, n'en est pas) : sa forme, son centre, sa boîte.
struct MarqueLue
{
    // Shape code shared by MarquesDe and the overlap checks.
    int forme; // 1 disque, 2 carré, 3 triangle
    QPointF centre;
    QRectF boite;
};

struct Marques
{
    // Centres grouped by shape, for counting and for angle checks.
    std::vector<QPointF> disques, carres, triangles;
    // All marks in the order found: discs first, then polygons. These are used for the pairwise
    // overlap checks.
    std::vector<MarqueLue> toutes;
};

bool DansLeCercle(const Geometrie& g, QPointF c)
{
    // The 600-twip margin beyond R still catches marks drawn just outside the edge. It also
    // assumes the legend below lies farther away than that.
    return std::hypot(c.x() - g.Xc, c.y() - g.Yc) < g.R + 600;
}

Marques MarquesDe(const page::Feuille& f, const Geometrie& g)
{
    Marques m;
    // Only black (colour 0) shapes count as marks. This leaves out the white trunk marks and any
    // coloured fills.
    for (const page::OpCercle& c : OperationsDe<page::OpCercle>(f))
        if (c.pinceau.couleur == 0 && DansLeCercle(g, {c.x, c.y}))
        {
            m.disques.push_back({c.x, c.y});
            m.toutes.push_back(
                {1, {c.x, c.y}, QRectF(c.x - c.rayon, c.y - c.rayon, 2 * c.rayon, 2 * c.rayon)});
        }
    for (const page::OpPolygone& p : OperationsDe<page::OpPolygone>(f))
    {
        if (p.pinceau.couleur != 0 || !DansLeCercle(g, Centre(p)))
            continue;
        // A polygon with three vertices is a triangle. Any other vertex count is treated as a
        // square.
        const int forme = p.sommets.size() == 3 ? 3 : 2;
        (forme == 3 ? m.triangles : m.carres).push_back(Centre(p));
        m.toutes.push_back({forme, Centre(p), Boite(p)});
    }
    return m;
}

void Commence(ControlePage& p)
{
    // Each drawing test starts a new document at Y 2000. This is the yDepart given to GeometrieDe
    // and the floor checked by "nothing rises above the starting line".
    p.Action(page::ActionPage::NouveauDocument);
    p.CurrentY = 2000;
}

EnergiesMedicales Energies(int a, int m, int h, int ca, int cm, int ch, int tronc)
{
    // The field order is year, month and hour energies, then their three deficiencies, then the
    // trunk element.
    return {a, m, h, ca, cm, ch, tronc};
}

// Angle d'un point vu du centre, en degrés depuis la verticale montante vers la droite.
double Angle(const Geometrie& g, QPointF c)
{
    // atan2 takes (dx, -dy) because page Y grows downward. A point straight above the centre gives
    // 0, one to the right 90, one to the left -90, and one below 180.
    return qRadiansToDegrees(std::atan2(c.x() - g.Xc, g.Yc - c.y()));
}

} // namespace

TEST(CercleEnergies, ChaqueEnergieASaPlaceDedansOuDehors)
{
    // Une énergie à la fois porte les trois disques : ils se tiennent côte à côte, du côté du bord
    // et sur le rayon de son pôle (à l'ouest, deux pôles, l'un au-dessus de l'autre).
    struct Cas
    {
        int energie;
        double angle; // degrés depuis la verticale montante vers la droite
        bool dehors;
    };
    // Setting all six values to one number puts only the three discs on the page. For example,
    // energy 4 is expected at 90° outside the edge and energy 5 at 90° inside it.
    const Cas cas[] = {{1, -110, false}, {2, -70, false}, {3, 45, true},   {4, 90, true},
                       {5, 90, false},   {6, 45, false},  {7, 0, false},   {8, 180, true},
                       {9, 180, false},  {10, 0, true},   {11, -70, true}, {12, -110, true}};
    for (const Cas& k : cas)
    {
        ControlePage p;
        Commence(p);
        const Geometrie g = GeometrieDe(p, p.CurrentY);
        medical::DessineEnergies(
            p, 8, Energies(k.energie, k.energie, k.energie, k.energie, k.energie, k.energie, 0));
        const Marques m = MarquesDe(p.feuilleCourante(), g);
        ASSERT_EQ(m.disques.size(), 3u) << k.energie;
        for (const QPointF& d : m.disques)
        {
            const double distance = std::hypot(d.x() - g.Xc, d.y() - g.Yc);
            EXPECT_EQ(distance > g.R, k.dehors) << k.energie;
            // std::remainder wraps the difference into [-180, 180], so a disc at -179° checked
            // against 180° gives a gap of 1°, not 359°.
            const double ecart = std::remainder(Angle(g, d) - k.angle, 360.0);
            EXPECT_LT(std::abs(ecart), 20) << k.energie << " : " << Angle(g, d);
        }
    }
}

TEST(CercleEnergies, AucuneMarqueNeChevaucheUneAutreNiUnTexte)
{
    // Toutes les rencontres de l'année, du mois et de l'heure, carences comprises (sur une autre
    // énergie, sur la sienne, deux égales) : chaque marque a sa place, chaque lettre est dans son
    // disque, aucun nom ne touche une marque.
    const auto carence = [](int n) { return (n + 5) % 12 + 1; };
    int themes = 0;
    for (int a = 1; a <= 12; ++a)
        for (int m = 1; m <= 12; ++m)
            for (const int h : {a, m, a % 12 + 1, (a + 5) % 12 + 1})
                for (const bool propre : {false, true})
                {
                    // When propre is set, the year's deficiency falls on the year's own energy,
                    // and the hour's deficiency copies the year's deficiency instead of its own.
                    const EnergiesMedicales e = Energies(a, m, h, propre ? a : carence(a), carence(m),
                                                         propre ? carence(a) : carence(h), (a + m) % 10 + 1);
                    ControlePage p;
                    Commence(p);
                    const Geometrie g = GeometrieDe(p, p.CurrentY);
                    medical::DessineEnergies(p, 8, e);
                    ++themes;
                    const Marques marques = MarquesDe(p.feuilleCourante(), g);
                    const QString nom = QStringLiteral("A%1 M%2 H%3 carences %4 %5 %6")
                                            .arg(a)
                                            .arg(m)
                                            .arg(h)
                                            .arg(e.CarenceAnnee)
                                            .arg(e.CarenceMois)
                                            .arg(e.CarenceHeure);
                    // Each pair of marks is compared once, and no two boxes may intersect.
                    for (std::size_t i = 0; i < marques.toutes.size(); ++i)
                        for (std::size_t j = i + 1; j < marques.toutes.size(); ++j)
                            ASSERT_FALSE(marques.toutes[i].boite.intersects(marques.toutes[j].boite))
                                << nom.toStdString() << " : marques " << i << " et " << j;
                    // Rectangles are gathered once per theme so both the label and trunk checks
                    // below can use them.
                    const auto rectangles = OperationsDe<page::OpRectangle>(p.feuilleCourante());
                    for (const page::OpTexte& t : OperationsDe<page::OpTexte>(p.feuilleCourante()))
                    {
                        const QRectF boite(t.x, t.y, t.largeur, t.hauteur);
                        const QPointF milieu = boite.center();
                        // One-character texts are the A, M and H letters. They must be white, and
                        // the ones in the circle must sit inside a black disc. Legend letters fall
                        // outside DansLeCercle and are skipped.
                        if (t.texte.size() == 1)
                        {
                            // Une lettre A, M ou H, blanche, au centre d'un disque.
                            EXPECT_EQ(t.couleur, 0xFFFFFFu) << nom.toStdString();
                            if (!DansLeCercle(g, milieu))
                                continue;
                            EXPECT_TRUE(std::any_of(marques.toutes.begin(), marques.toutes.end(),
                                                    [&](const MarqueLue& d) {
                                                        return d.forme == 1 &&
                                                               d.boite.contains(QRectF(milieu, QSizeF(1, 1)));
                                                    }))
                                << nom.toStdString() << " : " << t.texte.toStdString();
                            continue;
                        }
                        // Longer texts are meridian names or legend text. Their boxes must miss
                        // every mark and every rectangle.
                        for (const MarqueLue& d : marques.toutes)
                            ASSERT_FALSE(boite.intersects(d.boite))
                                << nom.toStdString() << " : « " << t.texte.toStdString() << " »";
                        for (const page::OpRectangle& r : rectangles)
                            ASSERT_FALSE(boite.intersects(QRectF(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2))))
                                << nom.toStdString() << " : « " << t.texte.toStdString() << " »";
                    }
                    // La marque du tronc, à cheval sur le bord, ne touche aucune marque.
                    for (const page::OpRectangle& r : rectangles)
                    {
                        const QRectF tronc(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2));
                        // Only rectangles whose centre is near the circle are trunk marks. The
                        // legend's sample rectangle is left out.
                        if (!DansLeCercle(g, tronc.center()))
                            continue;
                        for (const MarqueLue& d : marques.toutes)
                            ASSERT_FALSE(d.boite.intersects(tronc)) << nom.toStdString();
                    }
                    // Rien ne monte au-dessus de la ligne de départ.
                    for (const page::OpTexte& t : OperationsDe<page::OpTexte>(p.feuilleCourante()))
                        ASSERT_GE(t.y, 2000) << t.texte.toStdString();
                }
    // 12 × 12 × 4 × 2 = 1152 themes, which proves every nested loop ran fully.
    EXPECT_EQ(themes, 12 * 12 * 4 * 2);
}

TEST(CercleEnergies, CarresEtTrianglesSelonLesCoincidences)
{
    struct Cas
    {
        const char* nom;
        EnergiesMedicales e;
        int carres;
        int triangles;
    };
    const Cas cas[] = {
        {"six nombres distincts", Energies(1, 3, 5, 7, 9, 11, 1), 3, 6},
        {"année, mois, heure confondus", Energies(2, 2, 2, 8, 8, 8, 1), 3, 10},
        // La carence de l'année est l'énergie du mois : pas de carré pour elle.
        {"carence sur une autre énergie", Energies(1, 7, 5, 7, 1, 11, 1), 1, 8},
        // Une carence égale à sa propre énergie reste dessinée.
        {"carence sur sa propre énergie", Energies(4, 6, 8, 4, 12, 2, 1), 3, 7},
    };
    // The triangle counts equal 12 minus the distinct values among the six numbers: 6, 10, 8 and 7
    // here. For squares, the third case drops two because the year's deficiency 7 is the month's
    // energy and the month's deficiency 1 is the year's energy. In the second case three equal
    // deficiencies still give three squares.
    for (const Cas& k : cas)
    {
        ControlePage p;
        Commence(p);
        const Geometrie g = GeometrieDe(p, p.CurrentY);
        medical::DessineEnergies(p, 8, k.e);
        const Marques m = MarquesDe(p.feuilleCourante(), g);
        EXPECT_EQ(m.disques.size(), 3u) << k.nom;
        EXPECT_EQ(m.carres.size(), static_cast<size_t>(k.carres)) << k.nom;
        EXPECT_EQ(m.triangles.size(), static_cast<size_t>(k.triangles)) << k.nom;
    }
}

TEST(CercleEnergies, EtiquettesNomsDesMeridiensEtLegende)
{
    ControlePage p;
    Commence(p);
    const double y = p.CurrentY;
    const Geometrie g = GeometrieDe(p, y);
    medical::DessineEnergies(p, 8, Energies(1, 5, 9, 7, 11, 3, 2));
    const QString texte = TexteDe(p.feuilleCourante());
    for (const char* nom :
         {"A", "M", "H", "TAE YIN", "YANG MING", "CHAO YIN", "TAE YANG", "TSUE YIN", "CHAO YANG"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(nom))) << nom;
    // Filled from the bottom of the TAE YANG label, which the legend lies below. If that label
    // were missing it would stay 0, and every text would count as legend.
    double basCercle = 0;
    for (const page::OpTexte& t : OperationsDe<page::OpTexte>(p.feuilleCourante()))
    {
        // Les noms au-delà des marques du dehors, tournés vers leur rayon.
        if (t.texte == QStringLiteral("TSUE YIN") || t.texte == QStringLiteral("CHAO YANG"))
        {
            // These two names must end at least 400 twips left of the circle's western edge.
            EXPECT_LT(t.x + t.largeur, g.Xc - g.R - 400) << t.texte.toStdString();
        }
        if (t.texte == QStringLiteral("YANG MING"))
        {
            // YANG MING must start at least 400 twips beyond the eastern edge.
            EXPECT_GT(t.x, g.Xc + g.R + 400);
        }
        if (t.texte == QStringLiteral("TAE YANG"))
        {
            // TAE YANG is centred horizontally on the circle to within one twip.
            EXPECT_NEAR(t.x + t.largeur / 2, g.Xc, 1);
            basCercle = t.y + t.hauteur;
        }
        if (t.texte == QStringLiteral("CHAO YIN"))
        {
            // CHAO YIN must end at least 400 twips above the top of the circle.
            EXPECT_LT(t.y + t.hauteur, g.Yc - g.R - 400);
        }
    }
    // La légende, sous le cercle, montre chaque sorte de marque avec ce qu'elle veut dire.
    QStringList legende;
    for (const page::OpTexte& t : OperationsDe<page::OpTexte>(p.feuilleCourante()))
        if (t.y > basCercle && t.texte.size() > 1)
            legende << t.texte.trimmed();
    // The captions must appear in this order: energies, deficiency, deficiency tendency, trunk
    // element.
    EXPECT_EQ(legende.join(u'|'),
              QStringLiteral("énergies de l’année, du mois et de l’heure de naissance|"
                             "carence|tendance à la carence|élément du tronc de l’année"));
    // Each bool adds 0 or 1, counting the legend's sample shapes below the circle.
    int disques = 0, carres = 0, triangles = 0, troncs = 0;
    for (const page::OpCercle& c : OperationsDe<page::OpCercle>(p.feuilleCourante()))
        disques += c.y > basCercle && c.pinceau.couleur == 0;
    for (const page::OpPolygone& poly : OperationsDe<page::OpPolygone>(p.feuilleCourante()))
        if (Centre(poly).y() > basCercle)
            (poly.sommets.size() == 3 ? triangles : carres) += 1;
    for (const page::OpRectangle& r : OperationsDe<page::OpRectangle>(p.feuilleCourante()))
        troncs += r.y1 > basCercle && r.pinceau.couleur == 0xFFFFFFu;
    EXPECT_EQ(disques, 3);
    EXPECT_EQ(carres, 1);
    EXPECT_EQ(triangles, 1);
    EXPECT_EQ(troncs, 1);
    // La ligne courante descend sous la légende, au moins de 2,5 × D ; le pinceau revient au blanc.
    EXPECT_GE(p.CurrentY, y + 2.5 * (g.Yc - y) - 0.01);
    // No text may end below the new cursor, so following content cannot overlap it.
    for (const page::OpTexte& t : OperationsDe<page::OpTexte>(p.feuilleCourante()))
        EXPECT_LE(t.y + t.hauteur, p.CurrentY) << t.texte.toStdString();
    EXPECT_EQ(p.BrushColor, 0xFFFFFFu);
}

TEST(CercleEnergies, MarqueDuTroncSurLeBordDuCercle)
{
    // Bord haut : 3 dehors, 4 dedans ; bord sud : 9 dedans, 10 dehors.
    struct Cas
    {
        int tronc;
        // Expected top and bottom of the rectangle, in twips, relative to the edge point Yc ± R.
        // For trunk 3 it spans Yc − R − 100 to Yc − R, which lies outside the northern edge.
        double yHaut, yBas; // en fonction de R depuis le centre
        double signe;       // -1 nord, +1 sud
    };
    // Trunks 3 and 4 sit on the northern edge, outside and inside; 9 and 10 sit on the southern
    // edge, inside and outside.
    const Cas cas[] = {{3, -100, 0, -1}, {4, 0, 100, -1}, {9, -100, 0, 1}, {10, 0, 100, 1}};
    for (const Cas& k : cas)
    {
        ControlePage p;
        Commence(p);
        const Geometrie g = GeometrieDe(p, p.CurrentY);
        medical::DessineEnergies(p, 8, Energies(1, 1, 1, 7, 7, 7, k.tronc));
        std::vector<page::OpRectangle> rect;
        for (const page::OpRectangle& r : OperationsDe<page::OpRectangle>(p.feuilleCourante()))
            if (DansLeCercle(g, {r.x1, r.y1}))
                rect.push_back(r);
        ASSERT_EQ(rect.size(), 1u) << k.tronc;
        EXPECT_EQ(rect[0].pinceau.couleur, 0xFFFFFFu);
        EXPECT_NEAR(rect[0].y1, g.Yc + k.signe * g.R + k.yHaut, 0.01) << k.tronc;
        EXPECT_NEAR(rect[0].y2, g.Yc + k.signe * g.R + k.yBas, 0.01) << k.tronc;
        EXPECT_NEAR(rect[0].x1, g.Xc - 100, 0.01);
    }
    // Terre : un polygone blanc au nord-est, dedans pour 5, dehors pour 6.
    for (const auto& [tronc, dehors] : {std::pair{5, false}, std::pair{6, true}})
    {
        ControlePage p;
        Commence(p);
        const Geometrie g = GeometrieDe(p, p.CurrentY);
        medical::DessineEnergies(p, 8, Energies(1, 1, 1, 7, 7, 7, tronc));
        std::vector<page::OpPolygone> blancs;
        for (const auto& poly : OperationsDe<page::OpPolygone>(p.feuilleCourante()))
            if (poly.pinceau.couleur == 0xFFFFFFu)
                blancs.push_back(poly);
        ASSERT_EQ(blancs.size(), 1u);
        const QPointF centre = Centre(blancs[0]);
        const double distance = std::hypot(centre.x() - g.Xc, centre.y() - g.Yc);
        EXPECT_EQ(distance > g.R, dehors) << tronc;
        // North-east means right of the centre and above it, which is a smaller Y on the page.
        EXPECT_GT(centre.x(), g.Xc);
        EXPECT_LT(centre.y(), g.Yc);
    }
}

TEST(CercleEnergies, PasseEntierALaFeuilleSuivante)
{
    ControlePage p;
    Commence(p);
    p.Text(QStringLiteral("Texte d'avant"));
    // Only 1000 twips are left on the sheet, so the drawing must go whole onto a second sheet. The
    // first sheet keeps just the earlier text.
    p.CurrentY = p.PageHeight() - 1000;
    medical::DessineEnergies(p, 8, Energies(1, 5, 9, 7, 11, 3, 2));
    ASSERT_EQ(p.nombreFeuilles(), 2);
    EXPECT_TRUE(OperationsDe<page::OpCercle>(p.document().feuilles[0]).empty());
    EXPECT_EQ(OperationsDe<page::OpTexte>(p.document().feuilles[0]).size(), 1u);
    const auto cercles = OperationsDe<page::OpCercle>(p.feuilleCourante());
    ASSERT_FALSE(cercles.empty());
    // On the new sheet the drawing starts at the top margin, so the geometry is rebuilt from
    // MarginTop.
    const Geometrie g = GeometrieDe(p, p.MarginTop);
    EXPECT_NEAR(cercles[0].y, g.Yc, 0.01);
}

namespace
{

// Table d'essai : chaque texte dit d'où il vient. Carence de n : n + 6.
TableEnergies TableEssai()
{
    // Each row's strings carry their own number, so a title such as Nom6 shows which row and field
    // supplied it.
    TableEnergies t;
    for (int n = 1; n <= 12; ++n)
    {
        // Deficiency c = (n + 5) % 12 + 1, that is n + 6 wrapped. For example, 9 gives 3.
        const int c = (n + 5) % 12 + 1;
        // Descriptions are padded with spaces so the tests can see whether they are trimmed.
        t.energies.push_back({n, c, QStringLiteral("Nom%1").arg(c), QStringLiteral("Energie%1").arg(n),
                              QStringLiteral(" Qualite%1 ").arg(n), QStringLiteral(" Manque%1 ").arg(c)});
    }
    const char* troncs[] = {"GIAP", "AT", "BINH", "DINH", "MAU", "KY", "CANH", "TAN", "NHAM", "QUY"};
    // Trunk k gets the k-th name. CalculeEnergies looks up these names, so "DINH" gives element 4.
    for (int k = 1; k <= 10; ++k)
        t.troncs.push_back({k,
                            0,
                            QString::fromLatin1(troncs[k - 1]),
                            QStringLiteral("Tronc%1").arg(k),
                            QStringLiteral("DescTronc%1").arg(k),
                            {}});
    return t;
}

// Les titres des faiblesses, dans l'ordre, chacun suivi de ses lignes de compensation.
QStringList Faiblesses(const QString& rtf)
{
    // Splits the RTF on each deficiency-tendency title. Each later piece gives its title up to the
    // first '}', then adds "|keyword" for every \par line saying "compensée en partie" that holds
    // that keyword. This gives strings such as "Nom10|mensuelle".
    QStringList l;
    const QStringList blocs = rtf.split(QStringLiteral("Tendance à la carence} : {\\b "));
    for (int i = 1; i < blocs.size(); ++i)
    {
        QString b = blocs[i].section(QLatin1Char('}'), 0, 0);
        for (const QString& ligne : blocs[i].split(QStringLiteral("\\par")))
            for (const char* par : {"élément", "annuelle", "mensuelle", "horaire"})
                if (ligne.contains(QStringLiteral("compensée en partie")) &&
                    ligne.contains(QString::fromUtf8(par)))
                    b += QLatin1Char('|') + QString::fromUtf8(par);
        l << b;
    }
    return l;
}

} // namespace

TEST(ThemeMedical, EnergiesLuesParBrancheEtParTronc)
{
    // The deficiencies follow the table's n + 6 rule: 1→7, 5→11, 9→3. DINH is the fourth trunk.
    const EnergiesMedicales e = medical::CalculeEnergies(TableEssai(), 1, 5, 9, QStringLiteral("DINH"));
    EXPECT_EQ(e.EnergieAnnee, 1);
    EXPECT_EQ(e.CarenceAnnee, 7);
    EXPECT_EQ(e.EnergieMois, 5);
    EXPECT_EQ(e.CarenceMois, 11);
    EXPECT_EQ(e.EnergieHeure, 9);
    EXPECT_EQ(e.CarenceHeure, 3);
    EXPECT_EQ(e.EnergieElementAnnee, 4);
}

TEST(ThemeMedical, PolesEtCotesDesElements)
{
    // Pole pairs must match in both directions. A number is never paired with itself, as the (6,
    // 6) check shows.
    for (const auto& [a, b] : {std::pair{1, 12}, {2, 11}, {7, 10}, {3, 6}, {4, 5}, {8, 9}})
    {
        EXPECT_TRUE(medical::FormentPole(a, b));
        EXPECT_TRUE(medical::FormentPole(b, a));
    }
    EXPECT_FALSE(medical::FormentPole(1, 2));
    EXPECT_FALSE(medical::FormentPole(6, 6));
    // Trunks go in pairs, 1-2, 3-4 and so on, and each pair shares the set of energies on its
    // element's side.
    const std::pair<int, QList<int>> cotes[] = {
        {1, {1, 2, 11, 12}}, {2, {1, 2, 11, 12}}, {3, {7, 10}}, {4, {7, 10}}, {5, {3, 6}},
        {6, {3, 6}},         {7, {4, 5}},         {8, {4, 5}},  {9, {8, 9}},  {10, {8, 9}}};
    for (const auto& [tronc, energies] : cotes)
        for (int i = 1; i <= 12; ++i)
            EXPECT_EQ(medical::DuCoteDeLElement(tronc, i), energies.contains(i)) << tronc << " " << i;
}

TEST(ThemeMedical, BlocsChoisisPourUnThemeEssai)
{
    const TableEnergies table = TableEssai();
    // Année 1 (carence 7), mois 7 (carence 1), heure 12 (carence 6) ; tronc GIAP (Bois).
    const EnergiesMedicales e = medical::CalculeEnergies(table, 1, 7, 12, QStringLiteral("GIAP"));
    const QString t = medical::TexteEnergies(table, e);
    EXPECT_TRUE(t.contains("Qualité de l'énergie de l'année de naissance} : {\\b Energie1}}"));
    EXPECT_TRUE(t.contains("{\\fs20 Qualite1}")) << "description nettoyée de ses blancs";
    // Les carences de l'année et du mois tombent sur l'énergie de l'autre : ni l'une ni l'autre.
    EXPECT_FALSE(t.contains("Carence de l'année de naissance"));
    EXPECT_FALSE(t.contains("Carence du mois de naissance"));
    EXPECT_TRUE(t.contains("Carence de l'heure de naissance} : {\\b Nom6}}\\par{\\fs20 Manque6}"));
    EXPECT_TRUE(
        t.endsWith("élément de l'année de naissance} : {\\b Tronc1}}\\par {\\fs20 DescTronc1}\\par\\par "));

    // 12 − 4 nombres distincts (1, 7, 12, 6), par ordre croissant ; 10 fait pôle avec le mois.
    EXPECT_EQ(Faiblesses(medical::TexteFaiblesses(table, e)),
              (QStringList{"Nom2|élément", "Nom3", "Nom4", "Nom5", "Nom8", "Nom9", "Nom10|mensuelle",
                           "Nom11|élément"}));
}

TEST(ThemeMedical, QuatreCompensationsDansLOrdreEtPoleDansLesDeuxSens)
{
    const TableEnergies table = TableEssai();
    // Année, mois et heure 12, carences 6 : trois blocs de carence égaux, tous écrits.
    const EnergiesMedicales e = medical::CalculeEnergies(table, 12, 12, 12, QStringLiteral("AT"));
    EXPECT_EQ(medical::TexteEnergies(table, e).count(QStringLiteral("{\\b Nom6}")), 3);
    const QStringList f = Faiblesses(medical::TexteFaiblesses(table, e));
    ASSERT_EQ(f.size(), 10);
    EXPECT_EQ(f[0], "Nom1|élément|annuelle|mensuelle|horaire");
    EXPECT_EQ(f[1], "Nom2|élément");
    EXPECT_EQ(f[9], "Nom11|élément");

    // Et dans l'autre sens : l'année 1 compense la faiblesse 12.
    const EnergiesMedicales e2 = medical::CalculeEnergies(table, 1, 1, 1, QStringLiteral("CANH"));
    EXPECT_EQ(Faiblesses(medical::TexteFaiblesses(table, e2)).last(), "Nom12|annuelle|mensuelle|horaire");
}

TEST(ThemeMedical, TexteDeQualiteCosmiqueSelonSexeEtQualite)
{
    struct Cas
    {
        bool homme;
        const char* qualite;
        int numero;
    };
    // A man with an empty quality gets 4, like "I". A woman with lowercase "c" gets 2, like "I",
    // so only an uppercase "C" selects the coherent text.
    const Cas cas[] = {{false, "C", 1}, {false, "I", 2}, {true, "C", 3},
                       {true, "I", 4},  {true, "", 4},   {false, "c", 2}};
    for (const Cas& k : cas)
    {
        medical::EntreesThemeMedical entrees;
        entrees.Homme = k.homme;
        entrees.qualitecosm = QString::fromLatin1(k.qualite);
        entrees.TexteQualiteCosmique = QStringLiteral("Qualité cosmique : Cohérente");
        entrees.introductionQualite = QStringLiteral("Intro");
        for (int n = 1; n <= 4; ++n)
            entrees.textesQualite[n - 1] = QStringLiteral("Cas%1").arg(n);
        EXPECT_EQ(medical::NumAspectQualite(k.homme, entrees.qualitecosm), k.numero);
        // The framed text is the bold underlined heading, the italic introduction, then the chosen
        // Cas text.
        EXPECT_EQ(
            medical::TexteQualiteCosmiqueEncadre(entrees),
            QStringLiteral("{\\fs20\\ql{\\b\\ul Qualité cosmique : Cohérente}\\par\\par\\fs20 {\\i Intro}"
                           "\\par Cas%1}\\par")
                .arg(k.numero));
    }
}

TEST(ThemeMedical, LaBoiteGrisePasseALaFeuilleSuivanteQuandElleDeborde)
{
    ControlePage p;
    Commence(p);
    p.Text(QStringLiteral("Texte d'avant"));
    // Only 300 twips are left, so the grey box must move to the next sheet. It starts at the top
    // margin, the cursor ends at its bottom, and IndentLeft equals the argument 100.
    p.CurrentY = p.PageHeight() - 300;
    medical::AfficheTexteEncadre(p, 100, 0, QStringLiteral("{\\fs20 Une ligne\\par une autre\\par}"));
    ASSERT_EQ(p.nombreFeuilles(), 2);
    const auto boites = OperationsDe<page::OpRectangle>(p.feuilleCourante());
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].pinceau.couleur, 0xE0E0E0u);
    EXPECT_EQ(boites[0].stylo.style, 5) << "sans bordure";
    EXPECT_NEAR(boites[0].y1, p.MarginTop, 0.01);
    EXPECT_NEAR(p.CurrentY, boites[0].y2, 1);
    EXPECT_EQ(p.IndentLeft, 100);
}

TEST(ThemeMedical, LeThemeCommenceUneFeuilleSaufApresLaPageDeGarde)
{
    // Without the title page the theme opens a new sheet, so its heading is missing from sheet 0.
    // After the title page the heading stays on sheet 0.
    for (const bool apresPageDeGarde : {false, true})
    {
        ControlePage p;
        Commence(p);
        p.Text(QStringLiteral("Texte d'avant"));
        medical::EntreesThemeMedical entrees;
        entrees.SECTEURPERSO = 3;
        entrees.NumSigneMois = 8;
        entrees.HeureChinNaissance = 11;
        entrees.TroncAnneeNatale = QStringLiteral("NHAM");
        medical::AffThemeMedical(p, entrees, TableEssai(), apresPageDeGarde);
        EXPECT_EQ(
            TexteDe(p.document().feuilles[0]).contains(QStringLiteral("Analyse du terrain énergétique")),
            apresPageDeGarde);
    }
}

namespace
{

plateforme::Recordset OuvreElements(plateforme::BaseDonnees& base)
{
    // EXPECT rather than ASSERT lets the helper return a value. If opening fails, an empty
    // Recordset is returned and the callers' size ASSERTs stop the test.
    EXPECT_TRUE(base.ouvre(QDir(DossierEssai::donneesConstruites()).filePath("Kelan.dlg"),
                           plateforme::BaseDonnees::Mode::LectureSeule)
                    .ok());
    auto r = plateforme::Recordset::ouvre(base, QStringLiteral("ELEMENTS"));
    EXPECT_TRUE(r.ok());
    return r.ok() ? std::move(r).valeur() : plateforme::Recordset{};
}

} // namespace

TEST(ThemeMedical, TableDeReferenceComplete)
{
    plateforme::BaseDonnees base;
    plateforme::Recordset elements = OuvreElements(base);
    const TableEnergies table = medical::LitTableEnergies(Contexte{}, elements);
    ASSERT_EQ(table.energies.size(), 12u);
    ASSERT_EQ(table.troncs.size(), 10u);
    QSet<QString> carences, noms;
    for (int i = 1; i <= 12; ++i)
    {
        const LigneEnergie* l = table.parEnergie(i);
        ASSERT_NE(l, nullptr) << i;
        const LigneEnergie* c = table.parCarence(i);
        ASSERT_NE(c, nullptr) << i;
        // Le nom de la carence est celui de l'énergie qu'elle désigne.
        EXPECT_TRUE(table.parEnergie(i)->Element.startsWith(c->Carence)) << i;
        // More than 150 characters is required, and the set below must end with 12 entries so that
        // no two deficiencies share a description.
        EXPECT_GT(c->DescriptionCarence.size(), 150) << i;
        carences.insert(c->DescriptionCarence);
        noms.insert(l->Element);
    }
    EXPECT_EQ(carences.size(), 12) << "textes de carence en double";
    EXPECT_EQ(noms.size(), 12);
    // Toutes les combinaisons de la table donnent des titres nommés.
    for (int a = 1; a <= 12; ++a)
    {
        // The month is a + 1 and the hour a + 4, both wrapped. The trunk argument is that row's
        // Carence string.
        const EnergiesMedicales e =
            medical::CalculeEnergies(table, a, a % 12 + 1, (a + 3) % 12 + 1, table.troncs[a % 10].Carence);
        // "{\b }" would be a bold title with empty text. This shows a lookup that found no name.
        EXPECT_FALSE(medical::TexteEnergies(table, e).contains(QStringLiteral("{\\b }")));
        EXPECT_FALSE(medical::TexteFaiblesses(table, e).contains(QStringLiteral("{\\b }")));
    }
}

// Le thème tel que la page le reçoit, pour toutes les années et quelques mois et heures : chaque
// titre de carence coiffe un texte qui dit « carence », aucun mot n'annonce de mal, et
// l'avertissement d'énergétique traditionnelle est écrit une fois.
TEST(ThemeMedical, LesTitresDisentCeQueDisentLeursTextes)
{
    plateforme::BaseDonnees base;
    plateforme::Recordset elements = OuvreElements(base);
    const TableEnergies table = medical::LitTableEnergies(Contexte{}, elements);
    ASSERT_EQ(table.energies.size(), 12u);
    // Titles of every deficiency kind. Capture 1 names the title and the match ends after " : ".
    static const QRegularExpression titre(
        QStringLiteral("(Carence de l'année de naissance|Carence du mois de naissance|Carence de l'heure de "
                       "naissance|Tendance à la carence|Faiblesse en énergie) : "));
    // Compensation phrases are removed from each block, so the title's word must appear in the
    // text itself.
    static const QRegularExpression compensation(
        QStringLiteral("\\w+ compensée (partiellement|en partie) par (l'élément de l'année|l'énergie \\w+ de "
                       "l'autre pôle)"));
    int blocs = 0;
    for (int a = 1; a <= 12; ++a)
        for (int decalage : {1, 5, 9})
        {
            ControlePage p;
            Commence(p);
            medical::EntreesThemeMedical entrees;
            entrees.SECTEURPERSO = a;
            // For a = 12 and decalage 5, the month is 16 % 12 + 1 = 5 and the hour is 21 % 12 + 1
            // = 10.
            entrees.NumSigneMois = (a + decalage - 1) % 12 + 1;
            entrees.HeureChinNaissance = (a + 2 * decalage - 1) % 12 + 1;
            entrees.TroncAnneeNatale = table.troncs[a % 10].Carence;
            medical::AffThemeMedical(p, entrees, table, true);
            QString lu;
            for (const page::Feuille& f : p.document().feuilles)
                lu += TexteDe(f) + QLatin1Char(' ');
            // Texts from all sheets are joined and their whitespace collapsed, so phrases broken
            // across lines or sheets still match.
            lu = lu.simplified();
            EXPECT_EQ(lu.count(QStringLiteral("énergétique traditionnelle")), 1) << a;
            // Des tendances à surveiller, pas des maux annoncés.
            for (const char* alarme : {"danger", "palpitation", "faiblesse", "grave"})
                EXPECT_FALSE(lu.contains(QString::fromUtf8(alarme), Qt::CaseInsensitive)) << alarme;
            QList<QRegularExpressionMatch> titres;
            for (auto it = titre.globalMatch(lu); it.hasNext();)
                titres << it.next();
            ASSERT_GE(titres.size(), 6) << a;
            for (qsizetype k = 0; k < titres.size(); ++k)
            {
                const qsizetype debut = titres[k].capturedEnd();
                // A block runs from the end of its title to the start of the next one. The last
                // block runs to the end of the text, and each is then cut before any "Qualité de
                // l'énergie" section.
                const qsizetype fin = k + 1 < titres.size() ? titres[k + 1].capturedStart() : lu.size();
                QString bloc = lu.mid(debut, fin - debut);
                bloc = bloc.left(bloc.indexOf(QStringLiteral("Qualité de l'énergie"))).remove(compensation);
                // Le mot du titre : « carence », ou « faiblesse » pour un titre qui la nommerait.
                const QString mot = titres[k].captured(1).contains(QStringLiteral("Faiblesse"))
                                        ? QStringLiteral("faiblesse")
                                        : QStringLiteral("carence");
                EXPECT_TRUE(bloc.contains(mot, Qt::CaseInsensitive))
                    << titres[k].captured(1).toStdString() << " " << bloc.left(200).toStdString();
                ++blocs;
            }
        }
    // 12 years × 3 offsets = 36 themes. Each has at least six titles, so more than 216 blocks must
    // have been checked.
    EXPECT_GT(blocs, 36 * 6);
}
