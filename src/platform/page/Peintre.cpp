#include "platform/page/Peintre.h"

#include "platform/page/MemoirePages.h"
#include "platform/page/Polices.h"
#include "platform/page/ProprietesPdf.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSvgRenderer>
#include <memory>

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

// Un dessin SVG analysé. Ceux des ressources du programme sont compilés dedans et ne changent
// pas : chacun n'est analysé qu'une fois par programme, puis repeint à chaque page (écran, PDF)
// depuis son arbre gardé. Leur nombre est celui des fichiers livrés, la mémoire est bornée.
// Un fichier du disque peut changer entre deux peintures : il est relu à chaque peinture.
std::shared_ptr<QSvgRenderer> RenduSvg(const QString& source)
{
    if (!source.startsWith(u':'))
        return std::make_shared<QSvgRenderer>(source);
    // Jamais détruits : un rendu détruit après l'application graphique toucherait des polices
    // qui n'existent plus.
    static QMutex* const garde = new QMutex;
    static auto* const analyses = new QHash<QString, std::shared_ptr<QSvgRenderer>>;
    const QMutexLocker verrou(garde);
    auto& rendu = (*analyses)[source];
    if (!rendu)
        rendu = std::make_shared<QSvgRenderer>(source);
    return rendu;
}

// Les images d'une feuille, cherchées une fois par peinture (dessins des ressources : RenduSvg).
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
                rendu = RenduSvg(op.source);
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
    QHash<QString, std::shared_ptr<QSvgRenderer>> svg_;
    QHash<QString, QImage> matricielles_;
};

// Pose la police des textes. Chaque changement de police fait rechercher par Qt le moteur de
// la police : la police n'est reposée que quand elle change d'un texte à l'autre.
class PolicePosee
{
public:
    explicit PolicePosee(int dpi) : dpi_(dpi) {}

    void pose(QPainter& peintre, const Police& police)
    {
        if (posee_ && *posee_ == police)
            return;
        peintre.setFont(PoliceQt(police, dpi_));
        posee_ = &police;
    }

private:
    int dpi_;
    const Police* posee_ = nullptr;
};

void PeinsTexte(QPainter& peintre, const OpTexte& op, PolicePosee& police)
{
    police.pose(peintre, op.police);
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

// L'écrivain PDF de Qt (et l'impression, qui passe par lui) prend deux tampons de 16 Mo pour
// compresser chaque page et les rend aussitôt : la mémoire gardée pour les feuilles les garde
// aussi, pour un appelant qui ne l'a pas demandée au démarrage.
void GardeTamponsPdf()
{
    static const bool regle = []
    {
        GardeLaMemoireDesPages();
        return true;
    }();
    Q_UNUSED(regle);
}

} // namespace

void PeintFeuille(QPainter& peintre, const Feuille& feuille, int dpi)
{
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setRenderHint(QPainter::TextAntialiasing);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    Images images;
    PolicePosee police(dpi);
    for (const Operation& operation : feuille.operations)
    {
        if (const auto* texte = std::get_if<OpTexte>(&operation))
            PeinsTexte(peintre, *texte, police);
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
    GardeTamponsPdf();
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
    // Titre et auteur dans les propriétés (voir MetadonneesXmp).
    const QString titre = document.titre.isEmpty() ? QFileInfo(chemin).completeBaseName() : document.titre;
    ecrivain.setTitle(titre);
    ecrivain.setCreator(QStringLiteral("Kelan"));
    ecrivain.setDocumentXmpMetadata(MetadonneesXmp(titre));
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
