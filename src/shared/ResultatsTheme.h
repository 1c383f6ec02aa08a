#pragma once

#include "shared/Tableau.h"
#include "shared/ZonesDessinees.h"

#include <QString>

// Ce que le thème calcule et garde pour les rapports, l'inspecteur et les fenêtres d'étude.
// Tout s'écrit pendant le tracé d'un thème (theme::DessineTheme et ce qu'il appelle), sauf dit.
struct ResultatsTheme
{
    // Palais du Destin (où commencent les maisons) et palais du corps (« Maturité »), 1 à 12 ;
    // DessineTheme.
    int NumPalaisDestin = 0;
    int NumPalaisMaturite = 0;
    // Bureau des éléments, 2 (Eau) à 6 (Feu), et le nom de son élément ; theme::CalculeNumCuc.
    int NumCuc = 0;
    QString ElementSecteurNatal;
    // L'hexagramme du centre du thème ; DessineTheme.
    int NumHexagrammeDestin = 0;
    // Palais montré dans chaque case (colonne, ligne) de la page, 0 sans palais ;
    // theme::InitGrillePalais, appelé par la fenêtre principale et la fenêtre des modules.
    Tableau<Tableau<int, 4>, 4> GrillePalais;

    // Piliers du jour et de l'heure de naissance, et les textes du centre qui les décrivent ;
    // theme::CalculePiliers.
    QString TroncJourNaissance;
    int HeureChinNaissance = 0;
    QString TexteJourChinois;
    QString TexteHeureChinoise;

    // Ce que le tracé a posé et où, pour l'inspecteur : chaque fonction qui dessine, par le
    // ZonesDessinees& qu'elle reçoit ; vidé à chaque thème.
    ZonesDessinees zones;
};
