#include "drawing/Images.h"

#include "drawing/PagePourcent.h"
#include "shared/Contexte.h"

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

// Les dessins SVG sont à 96 pixels par pouce : 15 twips le pixel.
constexpr double kTwipsParPixel = 15.0;

// Coordonnées du coin haut gauche (x1, y1) et de la taille (l, h) : pose le rectangle et
// dessine l'image.
void Dessine(ControlePage& vsprinter, const Image& porteur, double x1, double y1, double l, double h)
{
    vsprinter.X1 = x1;
    vsprinter.Y1 = y1;
    vsprinter.X2 = x1 + l;
    vsprinter.Y2 = y1 + h;
    vsprinter.Picture(porteur);
}

void VaEnHautAGauche(ControlePage& vsprinter)
{
    vsprinter.CurrentX = vsprinter.X1;
    vsprinter.CurrentY = vsprinter.Y1;
}

void VaEnBasADroite(ControlePage& vsprinter)
{
    vsprinter.CurrentX = vsprinter.X2;
    vsprinter.CurrentY = vsprinter.Y2;
}

} // namespace

void EnregistreImagesCompilees()
{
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
    const QMutexLocker verrou(&garde);
    if (const auto trouvee = lues.constFind(cle); trouvee != lues.constEnd())
        return *trouvee;
    const QString source = QStringLiteral(":/images/%1.svg").arg(cle);
    if (!QFile::exists(source))
        return Image{};
    const QSvgRenderer rendu(source);
    const QSize taille = rendu.defaultSize();
    return *lues.insert(
        cle, Image{source, taille.width() * kTwipsParPixel, taille.height() * kTwipsParPixel, false});
}

QPixmap RenduImage(const QString& cle, QSize taille)
{
    QPixmap image(taille);
    image.fill(Qt::transparent);
    QSvgRenderer rendu(ChargeImage(cle).source);
    if (!rendu.isValid())
        return image;
    QSizeF naturelle = rendu.defaultSize();
    naturelle.scale(taille, Qt::KeepAspectRatio);
    QPainter peintre(&image);
    rendu.render(&peintre, QRectF(QPointF((taille.width() - naturelle.width()) / 2,
                                          (taille.height() - naturelle.height()) / 2),
                                  naturelle));
    return image;
}

void PlaceIconeAstre(ControlePage& vsprinter, const Contexte& ctx, double x, double y, const Image& porteur,
                     const QString& texte, int k)
{
    const double f = ctx.FacteurEchelle;
    const double gauche = ctx.AstreAligneDroite
                              ? PositionX(vsprinter, x) - vsprinter.TextWidth(texte) - f * k * porteur.Width
                              : PositionX(vsprinter, x) + f * (k - 1) * porteur.Width;
    Dessine(vsprinter, porteur, gauche, PositionY(vsprinter, y), f * porteur.Width, f * porteur.Height);
    VaEnHautAGauche(vsprinter);
}

void PlaceImage(ControlePage& vsprinter, double x, double y, const Image& porteur)
{
    Dessine(vsprinter, porteur, PositionX(vsprinter, x), PositionY(vsprinter, y), porteur.Width,
            porteur.Height);
    VaEnBasADroite(vsprinter);
}

void PlaceImageCentree(ControlePage& vsprinter, double x, double y, const Image& porteur)
{
    Dessine(vsprinter, porteur, PositionX(vsprinter, x) - porteur.Width / 2, PositionY(vsprinter, y),
            porteur.Width, porteur.Height);
    VaEnBasADroite(vsprinter);
}

void PlaceImagePage(ControlePage& vsprinter, double x, double y, const Image& porteur)
{
    Dessine(vsprinter, porteur, x * LargeurImprimable(vsprinter) / 100.0,
            y * HauteurImprimable(vsprinter) / 100.0, porteur.Width, porteur.Height);
    VaEnHautAGauche(vsprinter);
}

void PlaceImageEchelle(ControlePage& vsprinter, double x, double y, Image& porteur, double f)
{
    porteur.Stretch = true;
    porteur.Width *= f;
    porteur.Height *= f;
    Dessine(vsprinter, porteur, PositionX(vsprinter, x), PositionY(vsprinter, y), porteur.Width,
            porteur.Height);
    VaEnHautAGauche(vsprinter);
    porteur.Stretch = false;
}

void PlaceVignette(ControlePage& vsprinter, double x, double y, const Image& porteur)
{
    Dessine(vsprinter, porteur, PositionX(vsprinter, x) - porteur.Width / 5, PositionY(vsprinter, y),
            porteur.Width / 5, porteur.Height / 5);
    VaEnHautAGauche(vsprinter);
}

void PlaceTrigramme(ControlePage& vsprinter, const Contexte& ctx, double x, double y, const Image& porteur)
{
    const double s = ctx.EchelleSymboles;
    Dessine(vsprinter, porteur, PositionX(vsprinter, x) - 340 * s, PositionY(vsprinter, y), 340 * s, 160 * s);
    VaEnHautAGauche(vsprinter);
}

void PlaceImageLarge(ControlePage& vsprinter, const Contexte& ctx, double x, double y, const Image& porteur)
{
    const double s = ctx.EchelleSymboles;
    Dessine(vsprinter, porteur, PositionX(vsprinter, x) - 680 * s, PositionY(vsprinter, y), 680 * s, 400 * s);
    VaEnHautAGauche(vsprinter);
}

void PlaceImageCarree(ControlePage& vsprinter, double x, double y, const Image& porteur)
{
    Dessine(vsprinter, porteur, PositionX(vsprinter, x) - 840, PositionY(vsprinter, y), 840, 840);
    VaEnHautAGauche(vsprinter);
}

} // namespace dessin
