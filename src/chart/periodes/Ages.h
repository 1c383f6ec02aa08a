#pragma once

#include "calendar/Calendrier.h"
#include "shared/ValeurDate.h"

// Les âges de la personne : l'âge grégorien en années révolues, et l'âge Souei, 1 dans l'année
// chinoise de naissance et un an de plus à chaque Nouvel An chinois.
namespace periodes
{

// 1 quand la naissance (heure solaire corrigée) tombe dans l'année chinoise ouverte par le Nouvel
// An de son année civile, 2 quand elle le précède : l'âge Souei vaut l'écart des années plus ce nombre.
int CorrectionNouvelAn(calendrier::Calendrier cal, ValeurDate naissance);

// Année (nommée par l'année grégorienne de son Nouvel An) où une personne née à `naissance`
// (heure solaire corrigée) a l'âge Souei donné.
int AnneeDeAge(calendrier::Calendrier cal, ValeurDate naissance, int age);

// Âge en années révolues à la date d'étude ; un 29 février d'étude d'une année qui n'en a pas
// compte pour le 1er mars.
int AgeGregorien(ValeurDate naissance, ValeurDate etude);

} // namespace periodes
