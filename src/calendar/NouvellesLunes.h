#pragma once

#include "calendar/Calendrier.h"
#include "shared/ValeurDate.h"

// Nouvelles lunes : instant d'une nouvelle lune par son numéro (numérotation de Brown :
// lunaison 1 le 17 janvier 1923, 953 le 6 janvier 2000), première lunaison d'une année,
// date-heure sur le méridien de référence et lunaison du Nouvel An chinois.
// Les instants sont des jours juliens des éphémérides lus comme du temps universel.
namespace calendrier
{

// Bornes des numéros de lunaison : de la mi-décembre de l'an 0 au 10 avril 9999.
inline constexpr int kPremiereLunaison = -23772;
inline constexpr int kDerniereLunaison = 99890;
// Lunaison 953, nouvelle lune du 6 janvier 2000 : origine du décompte k de la méthode.
inline constexpr int kLunaisonOrigine = 953;

// Jour julien de la nouvelle lune k (k = 0 le 6 janvier 2000), méthode des phases de la Lune
// de J. Meeus, coefficients de la première édition (1991).
double CalculePhaseLune(double k);
double CalculeLunaison(int k);

// Lunaison de la première nouvelle lune dont l'instant (sans décalage de méridien) tombe dans
// l'année grégorienne donnée (1 à 9999).
int PremiereLunaisonAnnee(Calendrier cal, int Annee);

// Date et heure, à la minute, de la nouvelle lune sur le méridien de référence (l'instant
// tronqué à la minute plus 7 h 45 mn). Au-delà de la dernière lunaison, la dernière.
ValeurDate DateNouvelleLune(Calendrier cal, int NumLunaison);

// Lunaison qui ouvre l'année chinoise commençant dans l'année grégorienne donnée, comptée par
// les termes principaux (jours sur le méridien de référence) : le onzième mois contient le
// solstice d'hiver, et les mois le suivent, un mois sans terme principal répétant le précédent
// dans une année de treize lunaisons. Quand les éphémérides ne donnent pas ces termes, la règle
// approchée : la première lunaison de l'année, ou la suivante quand la première, plus l'heure
// du calendrier, tombe du 1er au 21 janvier.
int LunaisonNouvelAn(Calendrier cal, int Annee);

// Première lunaison, lunaison et jour du Nouvel An, et jours des quatorze nouvelles lunes qui
// suivent la première, de l'année grégorienne donnée, gardés ensemble dans le cache.
LunaisonsAnnee LunaisonsDeLAnnee(Calendrier cal, int Annee);

} // namespace calendrier
