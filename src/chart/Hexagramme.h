#pragma once

#include "platform/db/Recordset.h"
#include "platform/page/ControlePage.h"

#include <QRectF>

struct Contexte;
struct TablesNoms;
struct ZonesDessinees;

// L'hexagramme du Yi King que forment deux palais.
namespace theme
{

// Clé de l'image du trigramme d'un palais : « T » et son numéro, suivi de « 2 » pour les palais
// 2, 5, 8 et 11 dans le sens inverse (le seul où leur trigramme change).
QString CleTrigramme(int palais, bool sens);

// Numéro de l'hexagramme (table des hexagrammes) que forment les trigrammes de deux palais ; 0 quand
// l'un des palais est hors de 1 à 12.
int NumeroHexagramme(const TablesNoms& noms, int palaisHaut, int palaisBas, bool sens);

// Dessine le trigramme du palais du haut au-dessus de celui du palais du bas, à gauche de x et
// sous y (pour cent), à l'échelle `echelle` (1 : 340 × 160 twips par trigramme) ; écrit à leur gauche le sens
// court de l'hexagramme (table HEXAGRAMMES) et son numéro, qu'elle rend (0 sans hexagramme). La page finit en
// taille 8. Les deux légendes ont au moins le corps minimal. Quand une case (pour cent) est donnée, tout
// l'hexagramme y cherche la place libre la plus proche de la sienne, légendes écourtées à la moitié de la
// case ; avec `sensSurDeuxLignes`, un sens trop large se coupe d'abord en deux lignes. L'hexagramme est
// relevé dans `zones`, sans rôle.
int DessineHexagramme(page::ControlePage& planche, const Contexte& ctx, ZonesDessinees& zones,
                      plateforme::Recordset& HEXAGRAMMES, double x, double y, int palaisHaut, int palaisBas,
                      bool sens, double echelle, const QRectF& cadre = QRectF(),
                      bool sensSurDeuxLignes = false);

} // namespace theme
