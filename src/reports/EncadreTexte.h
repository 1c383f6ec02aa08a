#pragma once

#include "platform/page/ControlePage.h"

#include <QString>

// Ce que les rapports posent sur leurs pages en plus du texte qui coule.
namespace rapports
{

// Texte riche dans une boîte gris clair sans contour, à la position courante. `Largeur` est en
// pour cent de la largeur imprimable, `Hauteur` en pour cent de la hauteur imprimable ; une boîte
// plus basse que son texte grandit jusqu'à lui. Quand le texte mesuré passerait le bas de la
// feuille (le bord de la feuille, non la marge), la boîte va en haut de la feuille suivante.
// La position courante finit au haut de la boîte plus la hauteur du texte ; le pinceau gris, le
// retrait de 100 twips et l'espace après nul restent en vigueur pour la suite.
void EncadreTexte(page::ControlePage& planche, double Largeur, double Hauteur, const QString& TexteRtf);

} // namespace rapports
