#pragma once

#include "shared/Tableau.h"
#include "shared/ZonesDessinees.h"

#include <QString>

// Ce que le thème calcule et garde pour les rapports, l'inspecteur et les fenêtres d'étude.
struct ResultatsTheme
{
    // Palais du Destin (où commencent les maisons) et palais du corps (« Maturité »), 1 à 12.
    int NumPalaisDestin = 0;
    int NumPalaisMaturite = 0;
    // Bureau des éléments, 2 (Eau) à 6 (Feu), et le nom de son élément.
    int NumCuc = 0;
    QString ElementSecteurNatal;
    // L'hexagramme du centre du thème.
    int NumHexagrammeDestin = 0;
    // Palais montré dans chaque case (colonne, ligne) de la page, 0 sans palais.
    Tableau<Tableau<int, 4>, 4> GrillePalais;

    // Piliers du jour et de l'heure de naissance, et les textes du centre qui les décrivent.
    QString TroncJourNaissance;
    int HeureChinNaissance = 0;
    QString TexteJourChinois;
    QString TexteHeureChinoise;

    // Ce que le tracé a posé et où, pour l'inspecteur.
    ZonesDessinees zones;
};
