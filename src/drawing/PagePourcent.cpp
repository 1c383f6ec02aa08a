/*
 * Converts per-cent coordinates of the printable area into twips and draws circles, lines,
 * rectangles and a two-coloured frame through these conversions. DessineRectangle and DessineLigne
 * first reset the left margin to 1 % of the page width, so their positions ignore any earlier
 * change to that margin. TraceLigne passes straight to DessineLigne.
 */
#include "drawing/PagePourcent.h"

#include "drawing/Couleurs.h"

namespace dessin
{

double LargeurImprimable(const ControlePage& planche)
{
    return planche.PageWidth() - planche.MarginLeft - planche.MarginRight;
}

double HauteurImprimable(const ControlePage& planche)
{
    return planche.PageHeight() - planche.MarginTop - planche.MarginBottom;
}

double PositionX(const ControlePage& planche, double x)
{
    // Example: a page 11900 twips wide with margins of 119 on each side has a printable width of
    // 11662, so 50 % gives 119 + 50 × 11662 / 100 = 5950.
    return planche.MarginLeft + x * LargeurImprimable(planche) / 100.0;
}

double PositionY(const ControlePage& planche, double y)
{
    return planche.MarginTop + y * HauteurImprimable(planche) / 100.0;
}

void RemetMargeGauche(ControlePage& planche)
{
    planche.MarginLeft = planche.PageWidth() / 100.0;
}

void DessineCercle(ControlePage& planche, double x, double y, double r)
{
    // r is measured in per cent of the printable height, so the radius in twips equals a vertical
    // distance of r %.
    planche.DrawCircle(PositionX(planche, x), PositionY(planche, y), r * HauteurImprimable(planche) / 100.0);
}

void DessineRectangle(ControlePage& planche, double x1, double y1, double x2, double y2)
{
    // The margin is reset before the conversions below, because they read MarginLeft and it moves
    // where x1 and x2 land.
    RemetMargeGauche(planche);
    planche.DrawRectangle(PositionX(planche, x1), PositionY(planche, y1), PositionX(planche, x2),
                          PositionY(planche, y2));
}

void DessineLigne(ControlePage& planche, double x1, double y1, double x2, double y2)
{
    RemetMargeGauche(planche);
    planche.Drawline(PositionX(planche, x1), PositionY(planche, y1), PositionX(planche, x2),
                     PositionY(planche, y2));
}

void TraceLigne(ControlePage& planche, double x1, double y1, double x2, double y2)
{
    DessineLigne(planche, x1, y1, x2, y2);
}

void DessineCadreBicolore(ControlePage& planche, double x1, double y1, double x2, double y2,
                          const QString& animal, const QString& element)
{
    const double gauche = PositionX(planche, x1);
    const double haut = PositionY(planche, y1);
    const double droite = PositionX(planche, x2);
    const double bas = PositionY(planche, y2);
    // Un nom inconnu donne un trait noir.
    planche.PenColor = CouleurElement(element).value_or(0);
    // The left edge rises from the bottom to the top and the top edge runs right, drawing one
    // corner in the element's colour; the last two traits draw the opposite corner in the animal's
    // colour.
    planche.Drawline(gauche, bas, gauche, haut);
    planche.Drawline(gauche, haut, droite, haut);
    planche.PenColor = CouleurAnimal(animal).value_or(0);
    planche.Drawline(droite, haut, droite, bas);
    planche.Drawline(droite, bas, gauche, bas);
}

} // namespace dessin
