#pragma once

#include "platform/page/ControlePage.h"

#include <QString>

struct Contexte;

// Les pages du thème, des calendriers et des diagrammes se dessinent en pour cent de la zone
// imprimable : 0 son bord gauche ou haut, 100 son bord droit ou bas. Chaque calcul relit la
// taille de la page et ses marges, si bien qu'une nouvelle orientation vaut au calcul suivant.
namespace dessin
{

using page::ControlePage;

double LargeurImprimable(const ControlePage& planche);
double HauteurImprimable(const ControlePage& planche);
// Position en twips d'une abscisse ou d'une ordonnée en pour cent.
double PositionX(const ControlePage& planche, double x);
double PositionY(const ControlePage& planche, double y);
// Marge gauche de repos : 1 % de la largeur de toute la page.
void RemetMargeGauche(ControlePage& planche);

// Cercle de centre (x, y) et de rayon r pour cent de la hauteur imprimable.
void DessineCercle(ControlePage& planche, double x, double y, double r);
void DessineRectangle(ControlePage& planche, double x1, double y1, double x2, double y2);
void DessineLigne(ControlePage& planche, double x1, double y1, double x2, double y2);
void TraceLigne(ControlePage& planche, double x1, double y1, double x2, double y2);
// Cadre de quatre traits : gauche et haut à la couleur de l'élément, droite et bas à celle de
// l'animal ; le stylo garde la couleur de l'animal.
void DessineCadreBicolore(ControlePage& planche, Contexte& ctx, double x1, double y1, double x2, double y2,
                          const QString& animal, const QString& element);

} // namespace dessin
