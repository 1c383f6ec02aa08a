#include "reports/EncadreTexte.h"

namespace rapports
{

void EncadreTexte(page::ControlePage& planche, double Largeur, double Hauteur, const QString& TexteRtf)
{
    planche.BrushColor = 0xE0E0E0;
    planche.BrushStyle = 0;
    const int styloAvant = planche.PenStyle;
    planche.PenStyle = 5;
    planche.IndentLeft = 100;
    planche.SpaceAfter = 0;

    const double largeurImprimable = planche.PageWidth() - planche.MarginLeft - planche.MarginRight;
    const double hauteurImprimable = planche.PageHeight() - planche.MarginTop - planche.MarginBottom;
    const double largeur = Largeur * largeurImprimable / 100;
    const double hauteur = Hauteur * hauteurImprimable / 100;

    // La boîte ne se coupe pas : elle passe entière à la feuille suivante, avec son titre.
    planche.TextBox(TexteRtf, planche.CurrentX, planche.CurrentY, largeur, hauteur, true, true, true);
    planche.PasseSiPasDePlace(planche.TextHei());
    planche.TextBox(TexteRtf, planche.CurrentX, planche.CurrentY, largeur, hauteur, true, false, true);

    planche.PenStyle = styloAvant;
    planche.CurrentY += planche.TextHei();
}

} // namespace rapports
