#include "drawing/Emplacements.h"
#include "drawing/dessin_essai.h"

using namespace dessin;

namespace
{

// Une case de 1000 × 600 twips, un texte déjà posé en haut à gauche et une image en bas à droite.
const QRectF kCase(0, 0, 1000, 600);
const std::vector<QRectF> kOccupees = {QRectF(0, 0, 600, 120), QRectF(800, 400, 200, 200)};

TEST(PositionLibre, GardeSaPlaceOuPrendLaPlusProche)
{
    const struct
    {
        const char* cas;
        QSizeF taille;
        QPointF voulue;
        std::optional<QPointF> attendue;
    } cas[] = {
        {"place libre gardée", {300, 100}, {100, 200}, QPointF(100, 200)},
        // Sur le texte du haut : un glissement sur la ligne coûte trois fois moins qu'un saut de ligne.
        {"glisse à droite du texte", {300, 100}, {400, 0}, QPointF(625, 0)},
        {"passe sous le texte", {300, 100}, {100, 0}, QPointF(100, 125)},
        {"hors de la case", {300, 100}, {900, 200}, QPointF(700, 200)},
        {"descend sous le texte", {900, 100}, {0, 50}, QPointF(0, 125)},
        {"aucune place", {1000, 500}, {0, 0}, std::nullopt},
    };
    for (const auto& c : cas)
    {
        const std::optional<QPointF> p = PositionLibre(kOccupees, kCase, c.taille, c.voulue, QSizeF(25, 25));
        ASSERT_EQ(p.has_value(), c.attendue.has_value()) << c.cas;
        if (p)
        {
            EXPECT_NEAR(p->x(), c.attendue->x(), 30) << c.cas;
            EXPECT_NEAR(p->y(), c.attendue->y(), 30) << c.cas;
            EXPECT_TRUE(EstLibre(kOccupees, QRectF(*p, c.taille))) << c.cas;
        }
    }
}

TEST(PositionLibre, AEgaleDistanceLaPremiereDeLaGrilleLueLigneALigne)
{
    // Le milieu de la case est pris : huit positions de la grille sont à la même distance de la
    // place voulue, tout autour ; la retenue est la première en lisant ligne à ligne.
    const std::vector<QRectF> milieu = {QRectF(300, 300, 400, 400)};
    const std::optional<QPointF> p = PositionLibre(milieu, QRectF(0, 0, 1000, 1000), QSizeF(100, 100),
                                                   QPointF(450, 450), QSizeF(100, 100), 1);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(*p, QPointF(400, 200));
}

TEST(TronconsLibres, UnTraitSInterromptALaTraverseeDesBoites)
{
    // Deux boîtes sur une horizontale de 0 à 1000, la seconde à cheval sur la fin ; une troisième
    // à l'écart. Marge de 10.
    const std::vector<QRectF> boites = {QRectF(200, -50, 100, 100), QRectF(900, -50, 300, 100),
                                        QRectF(500, 200, 100, 100)};
    using Troncons = std::vector<std::pair<QPointF, QPointF>>;
    const struct
    {
        const char* quoi;
        QPointF debut;
        QPointF fin;
        Troncons attendus;
    } cas[] = {
        {"horizontal", {0, 0}, {1000, 0}, {{{0, 0}, {190, 0}}, {{310, 0}, {890, 0}}}},
        {"en sens inverse", {1000, 0}, {0, 0}, {{{890, 0}, {310, 0}}, {{190, 0}, {0, 0}}}},
        {"qui frôle sans toucher", {0, 61}, {1000, 61}, {{{0, 61}, {1000, 61}}}},
        {"tout entier dans une boîte", {220, 0}, {280, 0}, {}},
        {"en biais par un coin",
         {150, -100},
         {350, 100},
         {{{150, -100}, {190, -60}}, {{310, 60}, {350, 100}}}},
        {"vertical entre deux boîtes", {400, -100}, {400, 300}, {{{400, -100}, {400, 300}}}},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.quoi);
        const Troncons obtenus = TronconsLibres(boites, c.debut, c.fin, 10);
        ASSERT_EQ(obtenus.size(), c.attendus.size());
        for (std::size_t i = 0; i < obtenus.size(); ++i)
        {
            EXPECT_NEAR(obtenus[i].first.x(), c.attendus[i].first.x(), 1e-9) << i;
            EXPECT_NEAR(obtenus[i].first.y(), c.attendus[i].first.y(), 1e-9) << i;
            EXPECT_NEAR(obtenus[i].second.x(), c.attendus[i].second.x(), 1e-9) << i;
            EXPECT_NEAR(obtenus[i].second.y(), c.attendus[i].second.y(), 1e-9) << i;
        }
    }
    // Le morceau entre deux boîtes plus court que la marge n'est pas tracé.
    const std::vector<QRectF> serrees = {QRectF(100, -10, 100, 20), QRectF(215, -10, 100, 20)};
    EXPECT_EQ(TronconsLibres(serrees, {0, 0}, {400, 0}, 10).size(), 2u);
}

TEST_F(PageThemeEssai, TexteAjusteAuCorpsMinimalPuisEcourte)
{
    page.FontSize = 8;
    const QString court = QStringLiteral("Nord - Noir");
    EXPECT_EQ(AjusteTexte(page, court, page.TextWidth(court) + 1), court);
    EXPECT_EQ(page.FontSize, 8);

    const QString long_ = QStringLiteral("Saison intermédiaire - Estomac/duodénum");
    page.FontSize = 8;
    const double place = page.TextWidth(long_) * 0.7;
    const QString ajuste = AjusteTexte(page, long_, place);
    EXPECT_EQ(ajuste, long_) << "réduit sans être écourté";
    EXPECT_LT(page.FontSize, 8);
    EXPECT_GE(page.FontSize, kCorpsMinimal);
    EXPECT_LE(page.TextWidth(ajuste), place);

    page.FontSize = 8;
    const QString ecourte = AjusteTexte(page, long_, place / 3);
    EXPECT_EQ(page.FontSize, kCorpsMinimal);
    EXPECT_TRUE(ecourte.endsWith(QStringLiteral("…")));
    EXPECT_LE(page.TextWidth(ecourte), place / 3);
}

TEST_F(PageThemeEssai, BoitesDesTextesTournesEtDesImages)
{
    page.FontSize = 6;
    page.TextAngle = 900;
    InscritTexteSimple(page, 10, 50, QStringLiteral("Printemps - Poumon"));
    page.TextAngle = 0;
    const page::OpTexte& t = derniere<page::OpTexte>();
    const QRectF boite = BoiteTexte(t);
    // Écrit vers le haut : la boîte monte de la longueur du texte au-dessus de son point.
    EXPECT_NEAR(boite.bottom(), t.y, 1);
    EXPECT_NEAR(boite.height(), t.largeur, 1);
    EXPECT_NEAR(boite.width(), t.hauteur, 1);

    const std::vector<QRectF> autour = BoitesOccupees(page, boite.adjusted(-10, -10, 10, 10));
    ASSERT_EQ(autour.size(), 1u);
    EXPECT_TRUE(BoitesOccupees(page, QRectF(0, 0, 10, 10)).empty());
}

TEST_F(PageThemeEssai, BoitesOccupeesSontCellesDeLaFeuilleQuiTouchentLaZoneDansSonOrdre)
{
    // Une image haute de plusieurs lignes, un texte sur quelques lignes, dont une au-dessus de la
    // feuille, et une image au-delà de son bas.
    const auto image = [this](double x1, double y1, double x2, double y2)
    {
        page.X1 = x1;
        page.Y1 = y1;
        page.X2 = x2;
        page.Y2 = y2;
        page.Picture(page::Image{QStringLiteral("essai.svg"), 0, 0, false});
    };
    image(5000, 100, 6000, 4000);
    for (double y : {-300.0, 200.0, 1500.0, 3000.0})
    {
        page.CurrentX = 1000;
        page.CurrentY = y;
        page.Text(QStringLiteral("Ligne"));
    }
    image(100, 90000, 200, 90100);

    std::vector<QRectF> toutes;
    for (const page::BoiteFeuille& b : page.boitesFeuilleCourante())
        toutes.push_back(b.boite);
    ASSERT_EQ(toutes.size(), 6u);
    // Les boîtes gardées par la page sont celles de toute la feuille.
    for (const QRectF& zone :
         {QRectF(0, 1400, 8000, 300), QRectF(0, -400, 8000, 200), QRectF(0, 0, 8000, 5000),
          QRectF(0, 89000, 8000, 2000), QRectF(7000, 0, 100, 100)})
    {
        std::vector<QRectF> attendues;
        std::copy_if(toutes.begin(), toutes.end(), std::back_inserter(attendues),
                     [&zone](const QRectF& b) { return b.intersects(zone); });
        EXPECT_EQ(BoitesOccupees(page, zone), attendues) << zone.y();
    }
}

} // namespace
