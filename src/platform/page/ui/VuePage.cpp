#include "platform/page/ui/VuePage.h"

#include "platform/page/Peintre.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>
#include <algorithm>

namespace page
{

namespace
{

// Écart entre les feuilles et autour d'elles, en pixels.
constexpr int kEcart = 16;
// Un texte de ce corps, en points, garde au moins kPixelsTexteLisible pixels au zoom lisible.
constexpr double kCorpsLisible = 10;
constexpr double kPixelsTexteLisible = 9;

} // namespace

// La surface qui porte les feuilles dans la zone défilante.
class SurfaceFeuilles : public QWidget
{
public:
    explicit SurfaceFeuilles(VuePage& vue) : QWidget(&vue), vue_(vue) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent* evenement) override
    {
        QPainter peintre(this);
        peintre.fillRect(rect(), QColor(128, 128, 128));
        const Document& document = vue_.page_.document();
        const double e = vue_.echelle();
        for (int i = 0; i < document.feuilles.size(); ++i)
        {
            const QRectF cadre = vue_.cadreFeuille(i);
            if (!cadre.intersects(evenement->rect()))
                continue;
            peintre.fillRect(cadre.translated(3, 3), QColor(80, 80, 80));
            peintre.fillRect(cadre, Qt::white);
            peintre.save();
            peintre.setClipRect(cadre);
            peintre.translate(cadre.topLeft());
            peintre.scale(e, e);
            PeintFeuille(peintre, document.feuilles[i], logicalDpiY());
            peintre.restore();
        }
    }

    void mouseMoveEvent(QMouseEvent* evenement) override
    {
        if (const auto point = vue_.pointSous(evenement->position().toPoint()))
            Q_EMIT vue_.sourisDeplacee(point->feuille, point->x, point->y);
        QWidget::mouseMoveEvent(evenement);
    }

private:
    VuePage& vue_;
};

VuePage::VuePage(ControlePage& page, QWidget* parent) : QScrollArea(parent), page_(page)
{
    surface_ = new SurfaceFeuilles(*this);
    setWidget(surface_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    connect(&page_, &ControlePage::documentChange, this,
            [this]
            {
                if (mode_ == kPageEntiere)
                    ajustePageEntiere();
                else if (mode_ == kLargeurPage)
                    ajusteLargeurPage();
                metEnPage();
            });
    metEnPage();
}

double VuePage::pixelsParTwipA100() const
{
    // La taille réelle de la feuille, agrandie s'il le faut pour que le plus petit corps d'une page
    // se lise sur au moins kPixelsLisibles : à 96 points par pouce, 5 points ne font que 6,7 pixels.
    return std::max(surface_->logicalDpiX() / kTwipsParPouce, kPixelsLisibles / (kCorpsMinimal * 20));
}

double VuePage::echelle() const
{
    return zoom_ / 100.0 * pixelsParTwipA100();
}

void VuePage::setZoom(double pourcent)
{
    mode_ = kZoomLibre;
    const double borne = qBound(kZoomMin, pourcent, kZoomMax);
    if (borne == zoom_)
        return;
    zoom_ = borne;
    metEnPage();
    Q_EMIT zoomChange(zoom_);
}

double VuePage::zoomLisible() const
{
    return 100.0 * kPixelsTexteLisible / (kCorpsLisible * 20 * pixelsParTwipA100());
}

double VuePage::largeurPourFeuilles(int largeurVue) const
{
    // La barre verticale est comptée même absente : la feuille n'a pas à rétrécir quand un
    // document s'allonge. Un pixel de plus pour l'arrondi de la surface.
    return largeurVue - 2 * frameWidth() - verticalScrollBar()->sizeHint().width() - 2 * kEcart - 1;
}

int VuePage::largeurLisible() const
{
    const double feuille = ControlePage::kLargeurA4 * zoomLisible() / 100.0 * pixelsParTwipA100();
    return qCeil(feuille) + qRound(width() - largeurPourFeuilles(width()));
}

void VuePage::setZoomMode(int mode)
{
    mode_ = mode == kPageEntiere || mode == kLargeurPage ? mode : kZoomLibre;
    if (mode_ == kPageEntiere)
        ajustePageEntiere();
    else if (mode_ == kLargeurPage)
        ajusteLargeurPage();
}

void VuePage::prendZoomAjuste(double pourcent)
{
    const double borne = qBound(kZoomMin, pourcent, kZoomMax);
    if (borne != zoom_)
    {
        zoom_ = borne;
        Q_EMIT zoomChange(zoom_);
    }
    metEnPage();
}

void VuePage::ajustePageEntiere()
{
    const Document& document = page_.document();
    if (document.feuilles.isEmpty())
        return;
    const Feuille& feuille = document.feuilles.first();
    const QSize place = viewport()->size() - QSize(2 * kEcart, 2 * kEcart);
    const double pixelsParTwip = pixelsParTwipA100();
    prendZoomAjuste(100.0 * qMin(place.width() / (feuille.largeur * pixelsParTwip),
                                 place.height() / (feuille.hauteur * pixelsParTwip)));
}

void VuePage::ajusteLargeurPage()
{
    double largeur = 0;
    for (const Feuille& f : page_.document().feuilles)
        largeur = qMax(largeur, f.largeur);
    if (largeur <= 0)
        largeur = ControlePage::kLargeurA4;
    const double zoom = 100.0 * largeurPourFeuilles(width()) / (largeur * pixelsParTwipA100());
    prendZoomAjuste(qMax(zoom, zoomLisible()));
}

QRectF VuePage::cadreFeuille(int indice) const
{
    const Document& document = page_.document();
    const double e = echelle();
    double largeurMax = 0;
    for (const Feuille& f : document.feuilles)
        largeurMax = qMax(largeurMax, f.largeur * e);
    double y = kEcart;
    for (int i = 0; i < indice; ++i)
        y += document.feuilles[i].hauteur * e + kEcart;
    const Feuille& feuille = document.feuilles[indice];
    const double x = kEcart + (largeurMax - feuille.largeur * e) / 2;
    return QRectF(x, y, feuille.largeur * e, feuille.hauteur * e);
}

void VuePage::metEnPage()
{
    const Document& document = page_.document();
    const double e = echelle();
    double largeur = 0;
    double hauteur = kEcart;
    for (const Feuille& f : document.feuilles)
    {
        largeur = qMax(largeur, f.largeur * e);
        hauteur += f.hauteur * e + kEcart;
    }
    surface_->resize(qCeil(largeur + 2 * kEcart), qCeil(hauteur));
    surface_->update();
}

std::optional<PointFeuille> VuePage::pointSous(QPoint surface) const
{
    const double e = echelle();
    for (int i = 0; i < page_.document().feuilles.size(); ++i)
    {
        const QRectF cadre = cadreFeuille(i);
        if (cadre.contains(surface))
            return PointFeuille{i, (surface.x() - cadre.left()) / e, (surface.y() - cadre.top()) / e};
    }
    return std::nullopt;
}

QPointF VuePage::surfaceDe(const PointFeuille& point) const
{
    if (point.feuille < 0 || point.feuille >= page_.document().feuilles.size())
        return {};
    const double e = echelle();
    return cadreFeuille(point.feuille).topLeft() + QPointF(point.x * e, point.y * e);
}

void VuePage::resizeEvent(QResizeEvent* evenement)
{
    QScrollArea::resizeEvent(evenement);
    if (mode_ == kPageEntiere)
        ajustePageEntiere();
    else if (mode_ == kLargeurPage)
        ajusteLargeurPage();
}

} // namespace page
