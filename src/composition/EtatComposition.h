#pragma once

#include "shared/Tableau.h"

#include <QString>

namespace composition
{

// Ce que les procédures de composition laissent derrière elles pour leurs appelants : la liste
// des règles retenues pendant une évaluation et les résultats de la force des groupes, que
// l'analyse Flash relit après l'appel.
struct EtatComposition
{
    static constexpr int kGroupes = 35;

    // Numéros des règles retenues dans l'évaluation en cours, chacun suivi d'une virgule.
    QString AspectsRetenus;

    Tableau<int, kGroupes> PctGroupe;       // par numordre : part des astres du groupe présents
    Tableau<int, kGroupes> BrillanceGroupe; // par numordre : somme des (brillance − 2)
    QString GroupesActifs;                  // « G » numordre « , » pour chaque groupe à 50 % ou plus
    int BarreGroupe = 0;                    // 1 Barre de Coupe, 2 Barre de Néant sur le palais ou un trigone
    int PctGroupeDominant = 0;
    int GroupeDominant = 0; // numordre 1 à 9, 0 quand aucun profil n'est présent
    QString ProfilDominant;
};

} // namespace composition
