#pragma once

#include "shared/ValeurDate.h"

#include <optional>

// Les termes principaux des années 1850 à 2150 tels que ResoutDateZhongQi les trouve avec les
// fichiers de données de la bibliothèque, écrits une fois pour toutes : une date lunaire n'attend
// plus la recherche sur les éphémérides (plusieurs positions du Soleil par terme). Les essais
// comparent chaque terme de la table au calcul ; KELAN_ECRIT_TERMES=1 leur fait récrire les
// données (TableTermesSolairesDonnees.h) après un changement voulu du calcul.
namespace plateforme
{

inline constexpr int kPremiereAnneeTableTermes = 1850;
inline constexpr int kDerniereAnneeTableTermes = 2150;

// Le terme principal n (1 à 12) de l'année, dans le mois (n mod 12) + 1, ou rien hors de la
// table.
std::optional<ValeurDate::Parties> TermeDeLaTable(int annee, int n);

} // namespace plateforme
