#pragma once

#include "shared/Lieux.h"
#include "shared/Options.h"
#include "shared/ValeurDate.h"

#include <vector>

// Le jour et l'heure chinois d'une heure solaire du lieu d'étude : la seule règle des changements
// de jour et d'heure de la date d'étude, que suivent le thème, les pages de calendrier et la
// recherche. Avec les heures dès minuit, le jour se compte de minuit à minuit au méridien de
// référence, où les nouvelles lunes sont datées ; sans elles, de 23 h la veille à 23 h, à l'heure
// solaire du lieu. L'heure double se lit toujours à l'heure solaire du lieu. Les instants se
// prennent à la minute la plus proche : un minuit exact appartient au jour qui commence.
namespace calendrier
{

ValeurDate ArrondiMinute(ValeurDate instant);

// Le jour chinois (sa date, à 0 h) de l'heure solaire d'un lieu, donné par son décalage au
// méridien de référence.
ValeurDate JourChinoisDe(const Options& options, ValeurDate solaire, DecalageReference lieu);

// L'heure solaire du lieu à laquelle commence le jour chinois `jour`.
ValeurDate DebutJourChinois(const Options& options, ValeurDate jour, DecalageReference lieu);

// Le milieu du jour chinois `jour` (heure solaire du lieu) : l'instant qui le représente, loin des
// changements de jour, d'année et de pilier du jour.
ValeurDate MilieuJourChinois(const Options& options, ValeurDate jour, DecalageReference lieu);

// Une heure double d'un jour chinois : son numéro, l'heure solaire du lieu où elle commence
// dans ce jour et celle où elle y finit, et l'heure solaire où commence l'heure entière.
struct HeureDuJour
{
    int numero = 0;
    ValeurDate debut;
    ValeurDate fin;
    ValeurDate debutHeure;
};

// Les heures du jour chinois `jour`, dans l'ordre du temps : douze, ou treize morceaux quand le
// jour ne commence pas avec une heure (heures dès minuit, lieu loin du méridien de référence) ;
// l'heure qu'il coupe y tient alors deux morceaux, l'un au début du jour et l'autre à sa fin, de
// mêmes portails.
std::vector<HeureDuJour> HeuresDuJourChinois(const Options& options, ValeurDate jour, DecalageReference lieu);

} // namespace calendrier
