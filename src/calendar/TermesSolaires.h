#pragma once

#include "calendar/Calendrier.h"
#include "shared/Resultat.h"
#include "shared/Tableau.h"
#include "shared/ValeurDate.h"

// Termes solaires d'une année grégorienne, dates des saisons et mois intercalaire de l'année
// chinoise qui y commence.
namespace calendrier
{

// Jours des termes de l'année depuis le solstice d'hiver de l'année précédente (indice 2) ;
// les termes principaux aux indices pairs, le terme principal m (1 à 11) à l'indice 2m + 4,
// les débuts de saison aux indices 5, 11, 17 et 23. Les autres indices restent inutilisés.
using TableTermes = Tableau<ValeurDate, 26>;
// Jours des treize nouvelles lunes à partir de celle du Nouvel An : le mois j court du jour
// j inclus au jour j + 1 exclu.
using DebutsMois = Tableau<ValeurDate, 13>;

// Jour, sur le méridien de référence, du terme principal n (1 à 12) de l'année, d'après les
// éphémérides (l'instant porté de 7 h 45 mn à l'est). Un terme trouvé est gardé dans le cache du
// calendrier : la recherche des éphémérides est le plus gros du calcul d'une année.
Resultat<ValeurDate> DateZhongQi(Calendrier cal, int Annee, int n);

// Termes de l'année, dates de ses saisons et mois intercalaire de l'année chinoise qui y
// commence. Les résultats d'une année sont gardés dans le cache : un second appel pour la même
// année ne refait aucun calcul. Quand les éphémérides ne donnent pas les termes de l'année,
// l'erreur est rendue.
Resultat<AnneeCalendrier> CalculeMoisIntercalaire(Calendrier cal, int Annee);

// La décision seule, d'après les jours des termes, des débuts de mois et D1, le nombre de jours
// du solstice d'hiver de l'année précédente à la nouvelle lune suivante : le mois (1 à 11) que
// répète le mois intercalaire, ou -2.
int DecideMoisIntercalaire(const TableTermes& T, const DebutsMois& NL, int D1);

} // namespace calendrier
