#pragma once

#include "calendar/Calendrier.h"
#include "calendar/TableArbres.h"
#include "shared/Lieux.h"
#include "shared/Resultat.h"
#include "shared/ValeurDate.h"

// Pilier du jour : la place d'un jour dans le cycle des soixante jours.
namespace calendrier
{

// Numéro (1 à 60) du jour d'une date dans le cycle. Les jours consécutifs du calendrier en
// vigueur ont des numéros consécutifs : une date avant le 15 octobre 1582 est lue comme une
// date du calendrier julien.
int NumeroJourCycle(ValeurDate jour);

// Avec l'option d'heure, l'heure solaire d'un lieu portée au temps moyen du méridien de
// référence (116°15' E), où les nouvelles lunes sont datées, par le décalage du lieu, les
// minutes arrondies à la minute la plus proche ; sans elle, l'instant tel quel.
ValeurDate VersMeridienReference(const Options& options, ValeurDate instant, DecalageReference lieu);

// Ligne du pilier du jour d'une date-heure : avec l'option d'heure, la date est d'abord portée
// au méridien de référence par le décalage du lieu donné (celui de naissance pour toute date,
// celle d'étude comprise). L'appelant en garde les textes (RempliTextesPilier).
Resultat<const FicheArbre*> CalculJourChinois(Calendrier cal, ValeurDate DateJour, DecalageReference lieu);

} // namespace calendrier
