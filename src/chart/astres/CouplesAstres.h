#pragma once

#include "chart/astres/PlacementAstres.h"

#include <QString>
#include <vector>

namespace theme
{

// Une extrémité du trait d'un couple : le point d'ancrage du texte de l'astre, en pour cent de
// la surface imprimable, et de quoi refaire le texte tel que le thème l'écrit. Le tracé y ajoute
// la moitié de la largeur du texte quand il commence en x, et l'en retranche quand il finit en x.
struct ExtremiteCouple
{
    double x = 0;
    double y = 0;
    bool texteFinitEnX = false;
    int astre = 0;
    int palais = 0; // palais de l'astre, dont la brillance s'écrit

    // Le texte n'est fait que par qui le lit : la liste des couples se calcule à chaque thème,
    // le tracé seul en mesure les textes.
    QString texte(const TablesAstres& astres, const Options& options) const;
};

// Un trait entre les deux astres d'un couple placés dans le thème.
struct CoupleAstres
{
    int astre = 0;
    int partenaire = 0;
    int indexCouleur = 0;
    Couleur couleur = 0;
    ExtremiteCouple debut;
    ExtremiteCouple fin;
};

// Couleur du trait d'indice 0 à 14 du cycle des couples.
Couleur CouleurCouple(int index);

// Les traits à tirer entre les couples d'astres placés, chaque couple une fois, dans l'ordre des
// astres 1 à 104. Chaque trait prend la couleur suivante du cycle, qui continue d'un thème à
// l'autre : IndexCouleurCouple est celle du dernier trait tiré.
std::vector<CoupleAstres> ListeCouplesAstres(const TablesAstres& astres, const TabPalaisType& palais,
                                             const Tableau<TypeCadre, 12>& cadres, int& IndexCouleurCouple);

} // namespace theme
