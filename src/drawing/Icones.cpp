/*
 * Builds every icon of the program on one QIconEngine subclass, which paints a size only when Qt
 * first asks for it and keeps the result in a map keyed by width, height and mode. Icone turns a
 * CleIcone into a resource path through SourceIcone and wraps an SVG rendering of that path in a
 * painter function; IconePeinte wraps any such function in the engine. Disabled and selected looks
 * are derived from the normal pixmap of the same size, so within one engine the painter function
 * runs at most once per size.
 */
#include "drawing/Icones.h"

#include "drawing/Images.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>
#include <tuple>

namespace dessin
{

namespace
{

// Une icône estompée : en gris, à demi transparente, lisible sans appeler le clic.
QPixmap Estompee(const QPixmap& normale)
{
    // Converting to 32-bit ARGB lets each scan line be read as an array of QRgb, one entry per
    // pixel, whatever the format of the source pixmap.
    QImage image = normale.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
    {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            // qGray merges the three channels into one level. Alpha keeps two fifths of its value
            // in integer arithmetic: 255 becomes 510 / 5 = 102, so an opaque pixel ends about 40 %
            // opaque and a transparent one stays at 0.
            const int gris = qGray(ligne[x]);
            ligne[x] = qRgba(gris, gris, gris, qAlpha(ligne[x]) * 2 / 5);
        }
    }
    return QPixmap::fromImage(std::move(image));
}

// Une icône choisie (ligne en surbrillance d'une liste) : voilée de la couleur de surbrillance,
// comme le style le fait des images.
QPixmap Choisie(const QPixmap& normale)
{
    QImage image = normale.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QColor voile = QGuiApplication::palette().color(QPalette::Normal, QPalette::Highlight);
    voile.setAlphaF(0.3f);
    QPainter peintre(&image);
    // SourceAtop lays the veil only where the icon already has pixels, weighted by their alpha, so
    // the transparent background stays transparent.
    peintre.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    peintre.fillRect(image.rect(), voile);
    // The painter is ended so it releases the image before the image is handed to
    // QPixmap::fromImage.
    peintre.end();
    return QPixmap::fromImage(std::move(image));
}

// Le moteur de toutes les icônes du programme : il peint à la demande et garde chaque taille
// peinte. Qt copie le moteur quand l'icône est modifiée ; les tailles déjà peintes suivent.
class MoteurIcone final : public QIconEngine
{
public:
    explicit MoteurIcone(PeintreIcone peintre) : peintre_(std::move(peintre)) {}

    QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override
    {
        // An empty size, such as 0×16, gets a null pixmap, which is not cached.
        if (taille.isEmpty())
            return QPixmap();
        // Survolée, l'icône reste la même ; inactive ou choisie, elle est tirée de l'icône normale.
        if (mode == QIcon::Active)
            mode = QIcon::Normal;
        // The state (on or off) is not part of the key, so both states share one pixmap for each
        // size and mode.
        const auto cle = std::tuple{taille.width(), taille.height(), mode};
        if (const auto trouvee = peintes_.constFind(cle); trouvee != peintes_.constEnd())
            return *trouvee;
        QPixmap image;
        // The derived modes call pixmap once more with Normal, which caches the normal pixmap as
        // well; a later Normal request at this size then finds it in the map.
        if (mode == QIcon::Disabled)
            image = Estompee(pixmap(taille, QIcon::Normal, etat));
        else if (mode == QIcon::Selected)
            image = Choisie(pixmap(taille, QIcon::Normal, etat));
        else
        {
            // A new QPixmap has undefined content, so it is cleared to transparent before the
            // painter function draws on it.
            image = QPixmap(taille);
            image.fill(Qt::transparent);
            QPainter peintre(&image);
            peintre.setRenderHint(QPainter::Antialiasing);
            peintre.setRenderHint(QPainter::SmoothPixmapTransform);
            // The painter function receives the whole pixmap as its square, in device pixels.
            peintre_(peintre, QRect(QPoint(0, 0), taille));
        }
        // Each distinct size and mode asked for stays in the map for the life of the engine.
        peintes_.insert(cle, image);
        return image;
    }

    void paint(QPainter* peintre, const QRect& rect, QIcon::Mode mode, QIcon::State etat) override
    {
        // Qt gives rect in logical pixels. Multiplying by the device pixel ratio asks for a pixmap
        // at device resolution: 16×16 on a screen with ratio 2 gives 32×32, which drawPixmap fits
        // back into rect.
        const qreal ratio = peintre->device() ? peintre->device()->devicePixelRatioF() : 1.0;
        peintre->drawPixmap(rect, pixmap(rect.size() * ratio, mode, etat));
    }

    QIconEngine* clone() const override { return new MoteurIcone(*this); }
    QString key() const override { return QStringLiteral("KelanPeinte"); }
    // An empty painter function makes the icon count as null.
    bool isNull() override { return !peintre_; }

private:
    PeintreIcone peintre_;
    QMap<std::tuple<int, int, QIcon::Mode>, QPixmap> peintes_;
};

} // namespace

QString SourceIcone(CleIcone cle)
{
    // Every icon except the calendar lives under :/images/icones/, with the key's name in camel
    // case and a .svg suffix.
    const auto dessin = [](const char* nom)
    { return QStringLiteral(":/images/icones/%1.svg").arg(QLatin1String(nom)); };
    switch (cle)
    {
    case CleIcone::Aide:
        return dessin("aide");
    case CleIcone::Ajoute:
        return dessin("ajoute");
    case CleIcone::AjoutePersonne:
        return dessin("ajoutePersonne");
    case CleIcone::Apercu:
        return dessin("apercu");
    case CleIcone::AstresMobiles:
        return dessin("astresMobiles");
    case CleIcone::Calcule:
        return dessin("calcule");
    case CleIcone::Calendrier:
        // L'image du calendrier de l'année, celle de la fenêtre des modules.
        return QStringLiteral(":/images/moduleAnnee.svg");
    case CleIcone::Caracteristiques:
        return dessin("caracteristiques");
    case CleIcone::Commentaires:
        return dessin("commentaires");
    case CleIcone::Disque:
        return dessin("disque");
    case CleIcone::Disquette:
        return dessin("disquette");
    case CleIcone::Exporte:
        return dessin("exporte");
    case CleIcone::Flash:
        return dessin("flash");
    case CleIcone::Importe:
        return dessin("importe");
    case CleIcone::Imprime:
        return dessin("imprime");
    case CleIcone::Info:
        return dessin("info");
    case CleIcone::Internet:
        return dessin("internet");
    case CleIcone::Interpretation:
        return dessin("interpretation");
    case CleIcone::ListeAstres:
        return dessin("listeAstres");
    case CleIcone::ListePersonnes:
        return dessin("listePersonnes");
    case CleIcone::Modele:
        return dessin("modele");
    case CleIcone::Modifie:
        return dessin("modifie");
    case CleIcone::Ordinateur:
        return dessin("ordinateur");
    case CleIcone::Palais:
        return dessin("palais");
    case CleIcone::Pieces:
        return dessin("pieces");
    case CleIcone::PleinePage:
        return dessin("pleinePage");
    case CleIcone::Portail:
        return dessin("portail");
    case CleIcone::Quitte:
        return dessin("quitte");
    case CleIcone::Recherche:
        return dessin("recherche");
    case CleIcone::Reseau:
        return dessin("reseau");
    case CleIcone::Retour:
        return dessin("retour");
    case CleIcone::SuiteBarre:
        return dessin("suiteBarre");
    case CleIcone::SuiteBarreBas:
        return dessin("suiteBarreBas");
    case CleIcone::Supprime:
        return dessin("supprime");
    case CleIcone::SupprimePersonne:
        return dessin("supprimePersonne");
    case CleIcone::Transfert:
        return dessin("transfert");
    case CleIcone::Valide:
        return dessin("valide");
    }
    // This line is reached only when cle holds a value that no case names; the path is then empty.
    return QString();
}

QIcon Icone(CleIcone cle)
{
    // Resources must be registered before any path under :/ can be read, and registration costs
    // nothing after the first call.
    EnregistreImagesCompilees();
    // Le dessin n'est lu qu'au rendu d'une taille : créer l'icône ne coûte rien.
    return IconePeinte(
        [source = SourceIcone(cle)](QPainter& peintre, const QRect& carre)
        {
            QSvgRenderer rendu(source);
            // The drawing keeps its proportions inside the square instead of being stretched to
            // fill it.
            rendu.setAspectRatioMode(Qt::KeepAspectRatio);
            rendu.render(&peintre, carre);
        });
}

QIcon IconePeinte(PeintreIcone peintre)
{
    // QIcon takes ownership of the engine.
    return QIcon(new MoteurIcone(std::move(peintre)));
}

} // namespace dessin
