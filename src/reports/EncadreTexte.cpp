#include "reports/EncadreTexte.h"

namespace rapports
{

void EncadreTexte(page::ControlePage& vsprinter, double Largeur, double Hauteur, const QString& TexteRtf)
{
    vsprinter.BrushColor = 0xE0E0E0;
    vsprinter.BrushStyle = 0;
    const int styloAvant = vsprinter.PenStyle;
    vsprinter.PenStyle = 5;
    vsprinter.IndentLeft = 100;
    vsprinter.SpaceAfter = 0;

    const double largeurImprimable = vsprinter.PageWidth() - vsprinter.MarginLeft - vsprinter.MarginRight;
    const double hauteurImprimable = vsprinter.PageHeight() - vsprinter.MarginTop - vsprinter.MarginBottom;
    const double largeur = Largeur * largeurImprimable / 100;
    const double hauteur = Hauteur * hauteurImprimable / 100;

    vsprinter.TextBox(TexteRtf, vsprinter.CurrentX, vsprinter.CurrentY, largeur, hauteur, true, true, true);
    if (vsprinter.CurrentY + vsprinter.TextHei() > vsprinter.PageHeight())
        vsprinter.NewPage();
    vsprinter.TextBox(TexteRtf, vsprinter.CurrentX, vsprinter.CurrentY, largeur, hauteur, true, false, true);

    vsprinter.PenStyle = styloAvant;
    vsprinter.CurrentY += vsprinter.TextHei();
}

} // namespace rapports
