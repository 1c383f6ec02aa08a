#pragma once

#include "shared/ValeurDate.h"

#include <QString>

// Formats des dates et des nombres de l'uranologie (mois en toutes lettres, en français).
namespace uranologie
{

// « 05 avril 2024 ».
QString FormatJourMoisAnneeLong(ValeurDate date);
// « 05/avril/2024 », avec le séparateur de dates de l'utilisateur.
QString FormatJourMoisAnnee(ValeurDate date, const QString& separateur);
// Nombre à virgule, au moins `minDecimales` et au plus `maxDecimales` chiffres après elle
// (« 0.### » donne 1,2 ou 0,125 ; « 0.0# » donne 12,0 ou 12,25).
QString FormatNombre(double valeur, int minDecimales, int maxDecimales);

} // namespace uranologie
