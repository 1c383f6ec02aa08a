#include "platform/page/Peintre.h"

#include "platform/page/Polices.h"

#include <QHash>
#include <QImage>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSvgRenderer>
#include <memory>
#include <unordered_map>

namespace page
{

namespace
{

QColor VersQColor(Couleur c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

QPen VersQPen(const Stylo& stylo)
{
    Qt::PenStyle style = Qt::SolidLine;
    switch (stylo.style)
    {
    case 1:
        style = Qt::DashLine;
        break;
    case 2:
        style = Qt::DotLine;
        break;
    case 3:
        style = Qt::DashDotLine;
        break;
    case 4:
        style = Qt::DashDotDotLine;
        break;
    case 5:
        style = Qt::NoPen;
        break;
    default:
        break;
    }
    // Une largeur nulle donne le trait le plus fin que l'appareil sache tracer.
    QPen pen(VersQColor(stylo.couleur), qMax(0.0, stylo.largeur), style);
    return pen;
}

QBrush VersQBrush(const Pinceau& pinceau)
{
    return pinceau.style == 0 ? QBrush(VersQColor(pinceau.couleur)) : QBrush(Qt::NoBrush);
}

// Les images d'une feuille, chargées une fois par peinture.
class Images
{
public:
    void peins(QPainter& peintre, const OpImage& op)
    {
        const QRectF cadre = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
        if (op.source.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        {
            auto& rendu = svg_[op.source];
            if (!rendu)
                rendu = std::make_unique<QSvgRenderer>(op.source);
            if (rendu->isValid())
                rendu->render(&peintre, cadre);
            return;
        }
        auto trouvee = matricielles_.find(op.source);
        if (trouvee == matricielles_.end())
            trouvee = matricielles_.insert(op.source, QImage(op.source));
        if (!trouvee->isNull())
            peintre.drawImage(cadre, *trouvee);
    }

private:
    std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> svg_;
    QHash<QString, QImage> matricielles_;
};

void PeinsTexte(QPainter& peintre, const OpTexte& op, int dpi)
{
    peintre.setFont(PoliceQt(op.police, dpi));
    peintre.setPen(VersQColor(op.couleur));
    if (op.angle % 3600 == 0)
    {
        peintre.drawText(QPointF(op.x, op.y + op.ascendante), op.texte);
        return;
    }
    peintre.save();
    peintre.translate(op.x, op.y);
    peintre.rotate(-op.angle / 10.0);
    peintre.drawText(QPointF(0, op.ascendante), op.texte);
    peintre.restore();
}

} // namespace

void PeintFeuille(QPainter& peintre, const Feuille& feuille, int dpi)
{
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setRenderHint(QPainter::TextAntialiasing);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    Images images;
    for (const Operation& operation : feuille.operations)
    {
        if (const auto* texte = std::get_if<OpTexte>(&operation))
            PeinsTexte(peintre, *texte, dpi);
        else if (const auto* cercle = std::get_if<OpCercle>(&operation))
        {
            peintre.setPen(VersQPen(cercle->stylo));
            peintre.setBrush(VersQBrush(cercle->pinceau));
            peintre.drawEllipse(QPointF(cercle->x, cercle->y), cercle->rayon, cercle->rayon);
        }
        else if (const auto* rectangle = std::get_if<OpRectangle>(&operation))
        {
            peintre.setPen(VersQPen(rectangle->stylo));
            peintre.setBrush(VersQBrush(rectangle->pinceau));
            peintre.drawRect(
                QRectF(QPointF(rectangle->x1, rectangle->y1), QPointF(rectangle->x2, rectangle->y2))
                    .normalized());
        }
        else if (const auto* ligne = std::get_if<OpLigne>(&operation))
        {
            peintre.setPen(VersQPen(ligne->stylo));
            peintre.drawLine(QPointF(ligne->x1, ligne->y1), QPointF(ligne->x2, ligne->y2));
        }
        else if (const auto* polygone = std::get_if<OpPolygone>(&operation))
        {
            peintre.setPen(VersQPen(polygone->stylo));
            peintre.setBrush(VersQBrush(polygone->pinceau));
            QPolygonF points;
            for (const auto& [x, y] : polygone->sommets)
                points << QPointF(x, y);
            peintre.drawPolygon(points);
        }
        else if (const auto* image = std::get_if<OpImage>(&operation))
            images.peins(peintre, *image);
    }
    peintre.restore();
}

bool PeintDocument(const Document& document, QPagedPaintDevice& appareil,
                   const std::function<void(const Feuille&)>& prepareFeuille)
{
    if (document.feuilles.isEmpty())
        return false;
    prepareFeuille(document.feuilles.first());
    QPainter peintre;
    if (!peintre.begin(&appareil))
        return false;
    const int dpi = appareil.logicalDpiY();
    for (qsizetype i = 0; i < document.feuilles.size(); ++i)
    {
        if (i > 0)
        {
            prepareFeuille(document.feuilles[i]);
            appareil.newPage();
        }
        peintre.resetTransform();
        peintre.scale(dpi / kTwipsParPouce, dpi / kTwipsParPouce);
        PeintFeuille(peintre, document.feuilles[i], dpi);
    }
    return peintre.end();
}

Resultat<void> EcritPdf(const Document& document, const QString& chemin)
{
    QPdfWriter ecrivain(chemin);
    ecrivain.setCreator(QStringLiteral("Kelan"));
    ecrivain.setResolution(1200);
    const auto tailleFeuille = [&ecrivain](const Feuille& f)
    {
        ecrivain.setPageSize(QPageSize(QSizeF(f.largeur / kTwipsParPouce, f.hauteur / kTwipsParPouce),
                                       QPageSize::Inch, QString(), QPageSize::ExactMatch));
        ecrivain.setPageMargins(QMarginsF(0, 0, 0, 0));
    };
    if (!PeintDocument(document, ecrivain, tailleFeuille))
        return faitErreur(QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(chemin),
                          QStringLiteral("QPdfWriter n'a pas pu écrire %1").arg(chemin));
    return {};
}

} // namespace page
