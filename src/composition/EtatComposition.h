#pragma once

#include "shared/Tableau.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <utility>

namespace composition
{

// Ce qu'un texte imprimé dans une section de palais affirme sur un axe de AXES (côté +1 ou -1),
// avec l'astre dont il est la lecture (0 : aucun) et sa sorte (1 lecture du secteur par les
// astres primaires, 2 signification, 3 combinaison, 0 description d'astre).
struct AffirmationAxe
{
    QString axe;
    int cote = 0;
    int numAstre = 0;
    int sorte = 0;
};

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

    // Section de palais en cours (0 : hors section, les marques d'axes sont seulement défaites).
    // Premier passage : ReleveAxes vrai, les affirmations se notent ; second passage : chaque axe
    // garde le côté de CotesAxes (0 : aucun des deux, la phrase d'équilibre les pèse).
    int PalaisSection = 0;
    bool ReleveAxes = false;
    QVector<AffirmationAxe> Affirmations;
    QHash<QString, int> CotesAxes;
    QHash<QString, std::pair<double, double>> PoidsPartages; // axe partagé : poids Plus, poids Moins
};

} // namespace composition
