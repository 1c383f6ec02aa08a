/*
 * Sets a solid brush style, then hands the boxed RTF drawing to dessin::EcritTexteEncadre.
 */
#include "reports/EncadreTexte.h"

#include "drawing/Textes.h"

namespace rapports
{

void EncadreTexte(page::ControlePage& planche, double Largeur, double Hauteur, const QString& TexteRtf)
{
    planche.BrushStyle = 0; // fond plein
    dessin::EcritTexteEncadre(planche, Largeur, Hauteur, TexteRtf);
}

} // namespace rapports
