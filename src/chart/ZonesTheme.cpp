#include "chart/ZonesTheme.h"

#include "drawing/Emplacements.h"

namespace theme
{

ReleveBoites::ReleveBoites(const page::ControlePage& page)
    : page_(page), feuille_(page.nombreFeuilles()), debut_(page.boitesFeuilleCourante().size())
{
}

QRectF ReleveBoites::boite() const
{
    const std::vector<page::BoiteFeuille>& boites = page_.boitesFeuilleCourante();
    if (page_.nombreFeuilles() != feuille_ || boites.size() <= debut_)
        return {};
    QRectF reunion;
    for (std::size_t i = debut_; i < boites.size(); ++i)
        reunion = reunion.united(boites[i].boite.normalized());
    // Des twips depuis le coin de la feuille au pour cent de la surface imprimable.
    const double gauche = dessin::PourcentLargeur(page_, reunion.left() - page_.MarginLeft);
    const double haut = dessin::PourcentHauteur(page_, reunion.top() - page_.MarginTop);
    return QRectF(gauche, haut, dessin::PourcentLargeur(page_, reunion.width()),
                  dessin::PourcentHauteur(page_, reunion.height()));
}

QRectF RectanglePourcent(double x1, double y1, double x2, double y2)
{
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}

namespace
{

// QRectF::intersects pour deux boîtes normalisées (celles que ReleveBoites rend), écrit en ligne :
// chaque astre posé se compare à tous ceux de sa feuille, des milliers de fois par thème.
bool SeRecouvrent(const QRectF& a, const QRectF& b)
{
    return !a.isEmpty() && !b.isEmpty() && a.left() < b.right() && b.left() < a.right() &&
           a.top() < b.bottom() && b.top() < a.bottom();
}

} // namespace

int SorteDeBarre(const QString& marque)
{
    return marque.startsWith(QLatin1String("B/N")) ? 10 : 1;
}

void NoteZone(ZonesDessinees& zones, const page::ControlePage& page, SorteZone sorte, int numero, int palais,
              const QRectF& boite)
{
    ZoneDessinee zone{sorte, numero, palais, page.nombreFeuilles(), boite};
    if (sorte == SorteZone::Astre)
        // La boîte d'un texte descend sous sa ligne : celle d'un astre finit où commence celle de
        // l'astre de la ligne d'en dessous, pour que le pointeur y nomme l'astre de sa ligne.
        for (ZoneDessinee& autre : zones.zones)
        {
            if (autre.sorte != SorteZone::Astre || autre.feuille != zone.feuille ||
                !SeRecouvrent(autre.boite, zone.boite))
                continue;
            if (autre.boite.top() < zone.boite.top())
                autre.boite.setBottom(zone.boite.top());
            else if (zone.boite.top() < autre.boite.top())
                zone.boite.setBottom(autre.boite.top());
        }
    zones.ajoute(zone);
}

} // namespace theme
