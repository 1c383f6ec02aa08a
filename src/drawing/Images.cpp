/*
 * Loads the SVG images compiled into the program and places them on a ControlePage. ChargeImage
 * reads each key once, under a mutex, into a static map of porters whose size in twips comes from
 * the SVG's default size. RenduImage draws the same file into a pixmap for the screen. Each Place…
 * procedure turns a per-cent point into twips through PositionX and PositionY, writes the
 * rectangle into X1, Y1, X2 and Y2, calls Picture, then moves the current position to one corner
 * of that rectangle.
 */
#include "drawing/Images.h"

#include "drawing/PagePourcent.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

// Hors de tout espace de noms, comme le veut Q_INIT_RESOURCE : les images sont compilées dans
// une bibliothèque statique, dont l'éditeur de liens écarterait sinon l'enregistrement.
static void EnregistreImages()
{
    Q_INIT_RESOURCE(Images);
}

namespace dessin
{

namespace
{

// Coordonnées du coin haut gauche (x1, y1) et de la taille (l, h) : pose le rectangle et
// dessine l'image.
void Dessine(ControlePage& planche, const Image& porteur, double x1, double y1, double l, double h)
{
    // Picture takes only the porter, so the rectangle reaches it through the four page fields,
    // which are set first.
    planche.X1 = x1;
    planche.Y1 = y1;
    planche.X2 = x1 + l;
    planche.Y2 = y1 + h;
    planche.Picture(porteur);
}

void VaEnHautAGauche(ControlePage& planche)
{
    planche.CurrentX = planche.X1;
    planche.CurrentY = planche.Y1;
}

void VaEnBasADroite(ControlePage& planche)
{
    planche.CurrentX = planche.X2;
    planche.CurrentY = planche.Y2;
}

} // namespace

void EnregistreImagesCompilees()
{
    // The language initialises a function-local static only once, even across threads. The comma
    // operator runs the registration and then stores true, so later calls do nothing.
    static const bool enregistrees = (EnregistreImages(), true);
    Q_UNUSED(enregistrees);
}

Image ChargeImage(const QString& cle)
{
    EnregistreImagesCompilees();
    // Lire la taille d'un dessin demande d'analyser tout le fichier SVG : chaque image n'est lue
    // qu'une fois par programme. Les images sont compilées dans le programme, elles ne changent
    // pas pendant qu'il tourne ; leur nombre est celui des fichiers livrés, la mémoire est bornée.
    static QMutex garde;
    static QHash<QString, Image> lues;
    // The lock covers lookup, file reading and insertion, so two threads asking for the same key
    // read its file only once.
    const QMutexLocker verrou(&garde);
    if (const auto trouvee = lues.constFind(cle); trouvee != lues.constEnd())
        return *trouvee;
    const QString source = QStringLiteral(":/images/%1.svg").arg(cle);
    // An unknown key returns an empty porter without storing it, so every such call checks the
    // file again.
    if (!QFile::exists(source))
        return Image{};
    const QSvgRenderer rendu(source);
    const QSize taille = rendu.defaultSize();
    // Pixels become twips at kTwipsParPixel per pixel. insert returns an iterator to the stored
    // porter, and that porter is what is returned.
    return *lues.insert(cle, Image{source, taille.width() * page::kTwipsParPixel,
                                   taille.height() * page::kTwipsParPixel, false});
}

QPixmap RenduImage(const QString& cle, QSize taille)
{
    // The pixmap is cleared before anything else, so an unknown key, whose renderer is not valid,
    // still yields a transparent image of the requested size.
    QPixmap image(taille);
    image.fill(Qt::transparent);
    QSvgRenderer rendu(ChargeImage(cle).source);
    if (!rendu.isValid())
        return image;
    QSizeF naturelle = rendu.defaultSize();
    // The natural size is fitted inside the target size. A 100×50 drawing in 64×64 becomes 64×32,
    // and the offset ((64 − 64) / 2, (64 − 32) / 2) = (0, 16) centres it.
    naturelle.scale(taille, Qt::KeepAspectRatio);
    QPainter peintre(&image);
    rendu.render(&peintre, QRectF(QPointF((taille.width() - naturelle.width()) / 2,
                                          (taille.height() - naturelle.height()) / 2),
                                  naturelle));
    return image;
}

void PlaceIconeAstre(ControlePage& planche, double x, double y, const Image& porteur, const QString& texte,
                     int k, double echelle, bool aDroite)
{
    // Example with echelle 1 and a porter 200 wide. With k = 2 on the right side, the icon goes at
    // x − text width − 400. With k = 2 on the left side, it goes at x + 200, the first icon
    // sitting at x.
    const double gauche = aDroite
                              ? PositionX(planche, x) - planche.TextWidth(texte) - echelle * k * porteur.Width
                              : PositionX(planche, x) + echelle * (k - 1) * porteur.Width;
    Dessine(planche, porteur, gauche, PositionY(planche, y), echelle * porteur.Width,
            echelle * porteur.Height);
    VaEnHautAGauche(planche);
}

void PlaceImage(ControlePage& planche, double x, double y, const Image& porteur)
{
    Dessine(planche, porteur, PositionX(planche, x), PositionY(planche, y), porteur.Width, porteur.Height);
    VaEnBasADroite(planche);
}

void PlaceImageCentree(ControlePage& planche, double x, double y, const Image& porteur)
{
    // Moving half the width to the left centres the image on x; its top stays at y.
    Dessine(planche, porteur, PositionX(planche, x) - porteur.Width / 2, PositionY(planche, y), porteur.Width,
            porteur.Height);
    VaEnBasADroite(planche);
}

void PlaceImagePage(ControlePage& planche, double x, double y, const Image& porteur)
{
    // No margin is added, so 0 % is the edge of the page, although the percentages still scale by
    // the printable width and height.
    Dessine(planche, porteur, x * LargeurImprimable(planche) / 100.0, y * HauteurImprimable(planche) / 100.0,
            porteur.Width, porteur.Height);
    VaEnHautAGauche(planche);
}

void PlaceImageEchelle(ControlePage& planche, double x, double y, Image& porteur, double f)
{
    // Stretch is raised only for this drawing, but the scaled size stays in the porter: two calls
    // with f = 2 draw the second one at four times the natural size.
    porteur.Stretch = true;
    porteur.Width *= f;
    porteur.Height *= f;
    Dessine(planche, porteur, PositionX(planche, x), PositionY(planche, y), porteur.Width, porteur.Height);
    VaEnHautAGauche(planche);
    porteur.Stretch = false;
}

void PlaceVignette(ControlePage& planche, double x, double y, const Image& porteur)
{
    Dessine(planche, porteur, PositionX(planche, x) - porteur.Width / 5, PositionY(planche, y),
            porteur.Width / 5, porteur.Height / 5);
    VaEnHautAGauche(planche);
}

void PlaceTrigramme(ControlePage& planche, double echelle, double x, double y, const Image& porteur)
{
    const double s = echelle;
    // The size ignores the porter's own size. At echelle 0.5 the rectangle is 170×80 twips, with
    // its right edge at x.
    Dessine(planche, porteur, PositionX(planche, x) - 340 * s, PositionY(planche, y), 340 * s, 160 * s);
    VaEnHautAGauche(planche);
}

void PlaceImageLarge(ControlePage& planche, double echelle, double x, double y, const Image& porteur)
{
    const double s = echelle;
    Dessine(planche, porteur, PositionX(planche, x) - 680 * s, PositionY(planche, y), 680 * s, 400 * s);
    VaEnHautAGauche(planche);
}

void PlaceImageCarree(ControlePage& planche, double x, double y, const Image& porteur)
{
    Dessine(planche, porteur, PositionX(planche, x) - 840, PositionY(planche, y), 840, 840);
    VaEnHautAGauche(planche);
}

} // namespace dessin
