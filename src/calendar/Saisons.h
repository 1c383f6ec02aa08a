#pragma once

#include "calendar/Calendrier.h"
#include "shared/ValeurDate.h"

// Équinoxes et solstices d'une année (méthode de J. Meeus : instant moyen polynomial corrigé
// par 24 termes périodiques), au jour du fuseau situé huit heures à l'est de Greenwich.
namespace calendrier
{

// Points cardinaux de l'année.
inline constexpr int kEquinoxeMars = 1;
inline constexpr int kSolsticeJuin = 2;
inline constexpr int kEquinoxeSeptembre = 3;
inline constexpr int kSolsticeDecembre = 4;

// Jour (sans heure) du point cardinal n (1 à 4) de l'année grégorienne Annee.
ValeurDate DateSaisonCardinale(const Calendrier& cal, int Annee, int n);
// Le même point cardinal à la minute.
ValeurDate InstantSaisonCardinale(const Calendrier& cal, int Annee, int n);

// Instant moyen corrigé des termes périodiques puis porté au fuseau de la Chine (jours juliens).
double CorrigeSaison(const Calendrier& cal, double JDE0);

} // namespace calendrier
