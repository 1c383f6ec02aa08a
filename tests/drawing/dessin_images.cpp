/*
 * Checks that each image placement helper records an image operation with the expected twip
 * rectangle, leaves the current position at the expected corner and keeps the left margin
 * unchanged. Placement reuses the landscape theme page and adds a 600 by 400 carrier image, and
 * image() reads the last recorded OpImage. Further tests cover astre icons placed on either side
 * of a text, the scale helper that shrinks its carrier on every call, and the size each
 * application image key loads with.
 */
#include "drawing/dessin_essai.h"

using namespace dessin;

namespace
{

struct Placement : PageThemeEssai
{
    const page::OpImage& image() const { return derniere<page::OpImage>(); }

    // The 600 by 400 size keeps the expected sizes easy to trace; a factor of 0.5 gives 300 by
    // 200.
    Image porteur{QStringLiteral(":/images/S1.svg"), 600, 400, false};
};

} // namespace

TEST_F(Placement, RectanglesEtPositionCourante)
{
    // X and Y are the twip position of 40% and 30% inside the printable area. W and H serve only
    // PlaceImagePage, whose percents count from the page corner.
    const double X = PositionX(page, 40), Y = PositionY(page, 30);
    const double W = LargeurImprimable(page), H = HauteurImprimable(page);
    enum class Apres
    {
        HautGauche,
        BasDroite,
    };
    // Each case gives the expected corners and the corner where the current position must land.
    // Only PlaceImage and PlaceImageCentree keep the carrier's 600 by 400 size. The other helpers
    // use fixed or factor-driven sizes that end at X, such as 120 by 80 for PlaceVignette.
    const struct
    {
        const char* nom;
        std::function<void()> place;
        double x1, y1, x2, y2;
        Apres apres;
    } cas[] = {
        {"PlaceImage", [&] { PlaceImage(page, 40, 30, porteur); }, X, Y, X + 600, Y + 400, Apres::BasDroite},
        {"PlaceImageCentree", [&] { PlaceImageCentree(page, 40, 30, porteur); }, X - 300, Y, X + 300, Y + 400,
         Apres::BasDroite},
        {"PlaceImagePage", [&] { PlaceImagePage(page, 40, 30, porteur); }, 40 * W / 100, 30 * H / 100,
         40 * W / 100 + 600, 30 * H / 100 + 400, Apres::HautGauche},
        {"PlaceVignette", [&] { PlaceVignette(page, 40, 30, porteur); }, X - 120, Y, X, Y + 80,
         Apres::HautGauche},
        {"PlaceTrigramme", [&] { PlaceTrigramme(page, 0.5, 40, 30, porteur); }, X - 170, Y, X, Y + 80,
         Apres::HautGauche},
        {"PlaceImageLarge", [&] { PlaceImageLarge(page, 0.5, 40, 30, porteur); }, X - 340, Y, X, Y + 200,
         Apres::HautGauche},
        {"PlaceImageCarree", [&] { PlaceImageCarree(page, 40, 30, porteur); }, X - 840, Y, X, Y + 840,
         Apres::HautGauche},
    };
    for (const auto& c : cas)
    {
        // The margin is read before each call, so every helper must leave it exactly as it found
        // it.
        const double margeAvant = page.MarginLeft;
        c.place();
        const auto& op = image();
        EXPECT_DOUBLE_EQ(op.x1, c.x1) << c.nom;
        EXPECT_DOUBLE_EQ(op.y1, c.y1) << c.nom;
        EXPECT_DOUBLE_EQ(op.x2, c.x2) << c.nom;
        EXPECT_DOUBLE_EQ(op.y2, c.y2) << c.nom;
        EXPECT_EQ(op.source, porteur.source) << c.nom;
        const bool basDroite = c.apres == Apres::BasDroite;
        EXPECT_DOUBLE_EQ(page.CurrentX, basDroite ? c.x2 : c.x1) << c.nom;
        EXPECT_DOUBLE_EQ(page.CurrentY, basDroite ? c.y2 : c.y1) << c.nom;
        EXPECT_EQ(page.MarginLeft, margeAvant) << c.nom;
    }
}

TEST_F(Placement, ImagePageAuCoinDeLaPageQuellesQueSoientLesMarges)
{
    // Large margins would shift any margin-relative position, yet 0,0 must still land on the page
    // corner.
    page.MarginLeft = 3000;
    page.MarginTop = 2000;
    PlaceImagePage(page, 0, 0, porteur);
    EXPECT_EQ(image().x1, 0);
    EXPECT_EQ(image().y1, 0);
}

TEST_F(Placement, IconesDAstreAGaucheOuADroiteDuTexte)
{
    const QString texte = QStringLiteral("Empereur");
    const double X = PositionX(page, 10);

    // Index 1 with factor 0.5 gives a 300 twip icon that starts at X, and index 2 starts one icon
    // further on. With the last argument true, the icons go left of the text: the first ends one
    // text width before X, and the second ends 300 further left.
    PlaceIconeAstre(page, 10, 5, porteur, texte, 1, 0.5, false);
    EXPECT_DOUBLE_EQ(image().x1, X);
    EXPECT_DOUBLE_EQ(image().x2, X + 300);
    EXPECT_DOUBLE_EQ(image().y2, image().y1 + 200);
    PlaceIconeAstre(page, 10, 5, porteur, texte, 2, 0.5, false);
    EXPECT_DOUBLE_EQ(image().x1, X + 300);
    EXPECT_DOUBLE_EQ(page.CurrentX, X + 300);

    PlaceIconeAstre(page, 10, 5, porteur, texte, 1, 0.5, true);
    EXPECT_DOUBLE_EQ(image().x2, X - page.TextWidth(texte));
    PlaceIconeAstre(page, 10, 5, porteur, texte, 2, 0.5, true);
    EXPECT_DOUBLE_EQ(image().x2, X - page.TextWidth(texte) - 300);
}

TEST_F(Placement, ImageAEchelleRapetisseLePorteurAChaqueAppel)
{
    // The helper resizes the carrier it is given, so sizes compound: 600 becomes 300, then 150,
    // and the height 400 becomes 100 after two calls.
    PlaceImageEchelle(page, 10, 10, porteur, 0.5);
    EXPECT_DOUBLE_EQ(image().x2 - image().x1, 300);
    PlaceImageEchelle(page, 10, 10, porteur, 0.5);
    EXPECT_DOUBLE_EQ(image().x2 - image().x1, 150); // f² de la taille naturelle
    EXPECT_DOUBLE_EQ(image().y2 - image().y1, 100);
    EXPECT_FALSE(porteur.Stretch);
    EXPECT_DOUBLE_EQ(page.CurrentX, image().x1);
}

TEST(ImagesDeLApplication, ChaqueCleDonneUneImageAvecSaTailleNaturelle)
{
    // Twelve S and twelve T keys, four extra T keys, eight moons, five elements and five named
    // images. Each must give a source and a positive size. An unknown key gives an empty source.
    QStringList cles;
    for (int i = 1; i <= 12; ++i)
        cles << QStringLiteral("S%1").arg(i) << QStringLiteral("T%1").arg(i);
    cles << "T22"
         << "T52"
         << "T82"
         << "T112";
    for (int i = 1; i <= 8; ++i)
        cles << QStringLiteral("lune%1").arg(i);
    for (int i = 0; i <= 4; ++i)
        cles << QStringLiteral("element%1").arg(i);
    cles << "astre"
         << "astreAnnuel"
         << "groupe"
         << "marque"
         << "analyseElement";
    for (const QString& cle : cles)
    {
        const Image image = ChargeImage(cle);
        EXPECT_FALSE(image.source.isEmpty()) << cle.toStdString();
        EXPECT_GT(image.Width, 0) << cle.toStdString();
        EXPECT_GT(image.Height, 0) << cle.toStdString();
    }
    EXPECT_EQ(ChargeImage(QStringLiteral("astre")).Width, 240); // icône d'astre de 240 twips
    EXPECT_TRUE(ChargeImage(QStringLiteral("inconnue")).source.isEmpty());
}
