#pragma once

#include "platform/page/ControlePage.h"

#include <QVector>

struct Contexte;
struct TypeCadre;
struct ZonesDessinees;

// Les cases des palais sur la page du thème.
namespace theme
{

// Le palais à k pas de p sur la couronne des douze : ((p + k - 1) mod 12) + 1.
int PalaisDecale(int p, int k);
// Les palais partenaires de p pour l'étude d'un bit de ModeSelectionPalais (1 opposition,
// 2 trigone, 4 carré, 8 voisins, 16 sextile, 32 quinconce, 64 équilatéraux), dans leur ordre.
QVector<int> PartenairesEtude(int bit, int p);

// Le corps en points d'un texte de taille donnée à l'échelle F d'un palais : un cadre réduit garde
// ses textes lisibles, jamais sous le corps minimal.
double CorpsAEchelle(double taille, double F);

// Case du palais p dans le cadre donné : le fond gris pâle du palais choisi dans la fenêtre des
// palais et rose pâle de ses partenaires quand une étude y est pressée, sinon rose pâle pour le
// palais de la décennie en cours ; le rectangle (sauf en `copie` d'un palais dans un cadre des pages de
// périodes) et les quatre textes fixes de sa branche, à l'échelle FacteurEchelle. Rend la page en texte
// droit, au corps de 10 à l'échelle, couleur de texte d'avant. Relève dans `zones` la case, son en-tête et
// son secteur.
void DessinePalais(page::ControlePage& planche, const Contexte& ctx, ZonesDessinees& zones, int p,
                   const TypeCadre& cadre, bool copie = false);

// Les douze cases de palais du thème, dans leurs rectangles CoordPalais.
void CreationVarPalais(page::ControlePage& planche, const Contexte& ctx, ZonesDessinees& zones);

} // namespace theme
