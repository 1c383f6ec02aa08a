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

TEST_F(PageThemeEssai, TexteAjusteAuCorpsMinimalPuisEcourte)
{
    page.FontSize = 8;
    const QString court = QStringLiteral("Nord - Noir");
    EXPECT_EQ(AjusteTexte(page, court, page.TextWidth(court) + 1), court);
    EXPECT_EQ(page.FontSize, 8);

    const QString long_ = QStringLiteral("Saison Intermédiaire - Estomac/duodénum");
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

} // namespace
