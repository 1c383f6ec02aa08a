#include "drawing/ui/VuePagesPdf.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace dessin
{

namespace
{

// Marge autour des pages et entre elles, en pixels logiques.
constexpr int kEcart = 12;
// Côté d'un carreau gardé, en pixels de l'écran : un défilement ne rend que la bande qui paraît.
constexpr int kCote = 256;
// Les paliers de « Agrandir » et « Réduire ».
constexpr std::array kPaliers{0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

} // namespace

VuePagesPdf::VuePagesPdf(QPdfDocument* document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document)
{
    // Barre verticale toujours là : la largeur de la vue ne dépend pas du zoom, et « Pleine
    // largeur » ne fait pas paraître et disparaître la barre d'un calcul à l'autre.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    connect(document_, &QPdfDocument::statusChanged, this,
            [this](QPdfDocument::Status etat)
            {
                if (etat == QPdfDocument::Status::Ready)
                    documentPret();
            });
    if (document_->status() == QPdfDocument::Status::Ready)
        documentPret();
}

void VuePagesPdf::documentPret()
{
    carreaux_.clear();
    pageCourante_ = 0;
    metAuZoom(ajustement_ == Ajustement::Aucun ? zoom_ : zoomAjuste(), QPoint(0, 0));
    verticalScrollBar()->setValue(0);
    Q_EMIT pageCouranteChange(pageCourante_);
}

double VuePagesPdf::pixelsParPoint() const
{
    return zoom_ * logicalDpiY() / 72.0;
}

double VuePagesPdf::zoomAjuste() const
{
    const int nombre = document_->pageCount();
    if (nombre == 0)
        return zoom_;
    // Un pixel de moins que la place : un arrondi ne fait pas paraître la barre horizontale.
    const double largeur = viewport()->width() - 2 * kEcart - 1;
    const double hauteur = viewport()->height() - 2 * kEcart - 1;
    const double pointsEnPixels = logicalDpiY() / 72.0;
    if (ajustement_ == Ajustement::PageEntiere)
    {
        const QSizeF page =
            document_->pagePointSize(std::clamp(pageCourante_, 0, nombre - 1)) * pointsEnPixels;
        return std::min(largeur / page.width(), hauteur / page.height());
    }
    double plusLarge = 0;
    for (int p = 0; p < nombre; ++p)
        plusLarge = std::max(plusLarge, document_->pagePointSize(p).width());
    return largeur / (plusLarge * pointsEnPixels);
}

void VuePagesPdf::metEnPage()
{
    const double facteur = pixelsParPoint();
    pages_.clear();
    int haut = kEcart;
    int largeurMax = 0;
    for (int p = 0; p < document_->pageCount(); ++p)
    {
        const QSizeF points = document_->pagePointSize(p);
        const QSize taille(std::max(1, qRound(points.width() * facteur)),
                           std::max(1, qRound(points.height() * facteur)));
        pages_.emplace_back(QPoint(0, haut), taille);
        haut += taille.height() + kEcart;
        largeurMax = std::max(largeurMax, taille.width());
    }
    contenu_ = QSize(largeurMax + 2 * kEcart, haut);
    for (QRect& page : pages_)
        page.moveLeft((contenu_.width() - page.width()) / 2);

    const QSize place = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, contenu_.width() - place.width()));
    horizontalScrollBar()->setPageStep(place.width());
    horizontalScrollBar()->setSingleStep(40);
    verticalScrollBar()->setRange(0, std::max(0, contenu_.height() - place.height()));
    verticalScrollBar()->setPageStep(place.height());
    verticalScrollBar()->setSingleStep(40);
}

QPoint VuePagesPdf::origineContenu() const
{
    // Un contenu plus étroit que la vue s'y centre.
    const int centrage = std::max(0, (viewport()->width() - contenu_.width()) / 2);
    return {centrage - horizontalScrollBar()->value(), -verticalScrollBar()->value()};
}

QRect VuePagesPdf::vue() const
{
    return QRect(-origineContenu(), viewport()->size());
}

QList<int> VuePagesPdf::pagesVisibles() const
{
    QList<int> visibles;
    const QRect zone = vue();
    for (int p = 0; p < static_cast<int>(pages_.size()); ++p)
        if (pages_[p].intersects(zone))
            visibles.append(p);
    return visibles;
}

QList<int> VuePagesPdf::pagesGardees() const
{
    std::set<int> pages;
    for (const auto& [cle, carreau] : carreaux_)
        pages.insert(std::get<0>(cle));
    return QList<int>(pages.begin(), pages.end());
}

qint64 VuePagesPdf::octetsGardes() const
{
    qint64 octets = 0;
    for (const auto& [cle, carreau] : carreaux_)
        octets += carreau.image.sizeInBytes();
    return octets;
}

VuePagesPdf::Repere VuePagesPdf::repereEn(QPoint pointDeVue) const
{
    if (pages_.empty())
        return {};
    const QPoint point = pointDeVue - origineContenu();
    // Un point dans l'écart entre deux pages compte pour la page qui suit.
    int p = 0;
    while (p + 1 < static_cast<int>(pages_.size()) && point.y() > pages_[p].bottom())
        ++p;
    // Hors de la page (marge, écart au-dessus d'elle), la place sort de 0 à 1 : la marge du haut
    // du document reste en vue quand la fenêtre ou le zoom change.
    const QRect& page = pages_[p];
    return {p, QPointF((point.x() - page.left()) / double(page.width()),
                       (point.y() - page.top()) / double(page.height()))};
}

void VuePagesPdf::amene(const Repere& repere, QPoint pointDeVue)
{
    if (repere.page >= static_cast<int>(pages_.size()))
        return;
    const QRect& page = pages_[repere.page];
    const QPointF point =
        QPointF(page.topLeft()) + QPointF(repere.place.x() * page.width(), repere.place.y() * page.height());
    horizontalScrollBar()->setValue(qRound(point.x() - pointDeVue.x()));
    verticalScrollBar()->setValue(qRound(point.y() - pointDeVue.y()));
    suitPageCourante();
}

void VuePagesPdf::metAuZoom(double zoom, QPoint pointFixe)
{
    const Repere repere = repereEn(pointFixe);
    zoom = std::clamp(zoom, kZoomMin, kZoomMax);
    if (zoom != zoom_)
    {
        zoom_ = zoom;
        carreaux_.clear();
    }
    metEnPage();
    amene(repere, pointFixe);
    viewport()->update();
    Q_EMIT zoomChange(zoom_);
}

void VuePagesPdf::changeZoom(double zoom)
{
    ajustement_ = Ajustement::Aucun;
    metAuZoom(zoom, viewport()->rect().center());
}

void VuePagesPdf::agrandit()
{
    const auto palier =
        std::find_if(kPaliers.begin(), kPaliers.end(), [this](double z) { return z > zoom_ * 1.001; });
    changeZoom(palier == kPaliers.end() ? kZoomMax : *palier);
}

void VuePagesPdf::reduit()
{
    const auto palier =
        std::find_if(kPaliers.rbegin(), kPaliers.rend(), [this](double z) { return z < zoom_ / 1.001; });
    changeZoom(palier == kPaliers.rend() ? kZoomMin : *palier);
}

void VuePagesPdf::ajuste(Ajustement ajustement)
{
    ajustement_ = ajustement;
    metAuZoom(ajustement_ == Ajustement::Aucun ? zoom_ : zoomAjuste(), viewport()->rect().center());
    if (ajustement_ == Ajustement::PageEntiere)
        montrePage(pageCourante_);
}

void VuePagesPdf::montrePage(int page)
{
    if (pages_.empty())
        return;
    defileVers(pages_[std::clamp(page, 0, static_cast<int>(pages_.size()) - 1)].top() - kEcart);
}

void VuePagesPdf::defileVers(int haut)
{
    verticalScrollBar()->setValue(haut);
    suitPageCourante();
}

void VuePagesPdf::suitPageCourante()
{
    if (pages_.empty())
        return;
    // Aux deux bouts du document, la première ou la dernière page, même petites.
    const QScrollBar* barre = verticalScrollBar();
    int page = repereEn(viewport()->rect().center()).page;
    if (barre->value() == barre->minimum())
        page = 0;
    else if (barre->value() == barre->maximum())
        page = static_cast<int>(pages_.size()) - 1;
    if (page != pageCourante_)
    {
        pageCourante_ = page;
        Q_EMIT pageCouranteChange(page);
    }
}

void VuePagesPdf::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
    suitPageCourante();
}

void VuePagesPdf::resizeEvent(QResizeEvent* evenement)
{
    QAbstractScrollArea::resizeEvent(evenement);
    // Ce qui était en haut de la vue y reste.
    metAuZoom(ajustement_ == Ajustement::Aucun ? zoom_ : zoomAjuste(), QPoint(0, 0));
    if (ajustement_ == Ajustement::PageEntiere)
        montrePage(pageCourante_);
}

void VuePagesPdf::keyPressEvent(QKeyEvent* evenement)
{
    const int haut = verticalScrollBar()->value();
    const int ecran = viewport()->height();
    // Quand le haut de la page voisine est à moins d'un écran, on y va ; sinon on avance d'un
    // écran moins un dixième, pour que la dernière ligne lue reste en vue. Rien n'est sauté.
    const int pas = std::max(1, ecran * 9 / 10);
    switch (evenement->key())
    {
    case Qt::Key_PageDown:
    {
        int cible = haut + pas;
        for (const QRect& page : pages_)
            if (page.top() - kEcart > haut)
            {
                if (page.top() - kEcart <= haut + ecran)
                    cible = page.top() - kEcart;
                break;
            }
        defileVers(cible);
        break;
    }
    case Qt::Key_PageUp:
    {
        int cible = haut - pas;
        for (auto page = pages_.rbegin(); page != pages_.rend(); ++page)
            if (page->top() - kEcart < haut)
            {
                if (page->top() - kEcart >= haut - ecran)
                    cible = page->top() - kEcart;
                break;
            }
        defileVers(cible);
        break;
    }
    case Qt::Key_Home:
        montrePage(0);
        break;
    case Qt::Key_End:
        montrePage(static_cast<int>(pages_.size()) - 1);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(evenement);
        return;
    }
    evenement->accept();
}

void VuePagesPdf::wheelEvent(QWheelEvent* evenement)
{
    if (!(evenement->modifiers() & Qt::ControlModifier))
    {
        QAbstractScrollArea::wheelEvent(evenement);
        return;
    }
    if (evenement->angleDelta().y() > 0)
        agrandit();
    else if (evenement->angleDelta().y() < 0)
        reduit();
    evenement->accept();
}

void VuePagesPdf::rendsCarreauxManquants(int page, const QRect& grille, QSize taillePage, qreal ratio)
{
    QRect manquants;
    for (int rangee = grille.top(); rangee <= grille.bottom(); ++rangee)
        for (int colonne = grille.left(); colonne <= grille.right(); ++colonne)
            if (!carreaux_.contains({page, colonne, rangee}))
                manquants |= QRect(colonne, rangee, 1, 1);
    if (manquants.isEmpty())
        return;
    // Un seul rendu pour tous : chaque rendu relit la page entière, ce qui coûte, sur une page
    // de calendrier, autant que de peindre un carreau.
    const QRect zone =
        QRect(manquants.topLeft() * kCote, manquants.size() * kCote) & QRect(QPoint(), taillePage);
    QPdfDocumentRenderOptions options;
    options.setScaledSize(taillePage);
    options.setScaledClipRect(zone);
    const QImage rendu = document_->render(page, zone.size(), options);
    for (int rangee = manquants.top(); rangee <= manquants.bottom(); ++rangee)
        for (int colonne = manquants.left(); colonne <= manquants.right(); ++colonne)
        {
            const QRect carreau = QRect(colonne * kCote, rangee * kCote, kCote, kCote) & zone;
            QImage image = rendu.copy(carreau.translated(-zone.topLeft()));
            image.setDevicePixelRatio(ratio);
            const QRectF place(QPointF(pages_[page].topLeft()) + QPointF(carreau.topLeft()) / ratio,
                               QSizeF(carreau.size()) / ratio);
            carreaux_.try_emplace({page, colonne, rangee}, Carreau{std::move(image), place});
        }
    Q_EMIT pageRendue(page, zone.size());
}

void VuePagesPdf::oublieCarreauxLoin()
{
    // Gardés : ce qui tient à un écran de la vue, dans chaque sens.
    const QRect zone = vue();
    const QRectF proche = zone.adjusted(-zone.width(), -zone.height(), zone.width(), zone.height());
    std::erase_if(carreaux_,
                  [&proche](const auto& entree) { return !entree.second.zone.intersects(proche); });
}

void VuePagesPdf::paintEvent(QPaintEvent* evenement)
{
    QPainter peintre(viewport());
    peintre.fillRect(evenement->rect(), palette().color(QPalette::Dark));
    const qreal ratio = viewport()->devicePixelRatioF();
    if (ratio != ratioCarreaux_)
    {
        carreaux_.clear();
        ratioCarreaux_ = ratio;
    }
    const QPoint origine = origineContenu();
    const QRect aPeindre = evenement->rect() & viewport()->rect();
    for (int p : pagesVisibles())
    {
        const QRect page = pages_[p].translated(origine);
        const QRect partie = (page & aPeindre).translated(-page.topLeft());
        if (partie.isEmpty())
            continue;
        peintre.fillRect(page & aPeindre, Qt::white);
        // Les carreaux se comptent en pixels de l'écran, à partir du coin de la page.
        const QSize taillePage(qRound(page.width() * ratio), qRound(page.height() * ratio));
        const QRect partieEcran =
            QRect(QPoint(int(std::floor(partie.left() * ratio)), int(std::floor(partie.top() * ratio))),
                  QPoint(int(std::ceil((partie.right() + 1) * ratio)) - 1,
                         int(std::ceil((partie.bottom() + 1) * ratio)) - 1)) &
            QRect(QPoint(), taillePage);
        // Division entière : QPoint / int arrondirait au carreau d'à côté.
        const QRect grille(QPoint(partieEcran.left() / kCote, partieEcran.top() / kCote),
                           QPoint(partieEcran.right() / kCote, partieEcran.bottom() / kCote));
        rendsCarreauxManquants(p, grille, taillePage, ratio);
        for (int rangee = grille.top(); rangee <= grille.bottom(); ++rangee)
            for (int colonne = grille.left(); colonne <= grille.right(); ++colonne)
                peintre.drawImage(QPointF(page.topLeft()) + QPointF(colonne, rangee) * (kCote / ratio),
                                  carreaux_.at({p, colonne, rangee}).image);
    }
    oublieCarreauxLoin();
}

} // namespace dessin
