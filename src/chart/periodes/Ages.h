#pragma once

#include "shared/Contexte.h"
#include "shared/ValeurDate.h"

// Les âges de la personne : l'âge grégorien en années révolues, et l'âge Souei, 1 dans l'année
// chinoise de naissance et un an de plus à chaque Nouvel An chinois.
namespace periodes
{

// Année (nommée par l'année grégorienne de son Nouvel An) où la personne du thème a l'âge Souei
// donné, d'après la date de naissance corrigée. Écrit CorrectionNouvelAn.
int AnneeDeAge(Contexte& ctx, int age);

// Âge en années révolues à la date d'étude ; un 29 février d'étude d'une année qui n'en a pas
// compte pour le 1er mars.
int AgeGregorien(ValeurDate naissance, ValeurDate etude);

} // namespace periodes
