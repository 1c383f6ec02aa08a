#pragma once

#include "shared/Palais.h"

// Les faits fixes des douze palais et les rectangles du thème, en pour cent de la surface
// imprimable. Le tracé des palais et de la couronne des portails se fait sur la page du thème.
namespace theme
{

// Au démarrage, avant tout thème : les faits fixes de chaque branche, les rectangles des
// palais et les cases de la couronne des portails (la case k à côté du palais k) ; les plages
// horaires suivent l'option d'heure.
void InitVarPalais(PalaisTheme& palais, bool HeuresDarinko);

// Plage horaire de chaque palais : « 23 h à 1 h » pour le Rat sans l'option d'heure, « 0 h à 2 h »
// avec elle. Le thème la récrit à chaque tracé.
void EcritHeuresPalais(TabPalaisType& palais, bool HeuresDarinko);

// Les cadres des pages de périodes et d'analyse structurelle, et leur place sur cette page.
void CreationVarCalendrier(PalaisTheme& palais);

} // namespace theme
