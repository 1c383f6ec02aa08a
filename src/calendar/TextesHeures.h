#pragma once

#include "calendar/HeureLegale.h"
#include "shared/Lieux.h"

#include <QString>
#include <functional>

namespace calendrier
{

// La correction d'une heure solaire du lieu d'étude par les périodes du pays d'étude
// (AppliqueHeureLegaleEtude).
using CorrigeHeureEtude = std::function<CorrectionLegale(ValeurDate)>;

// Texte d'un instant donné par la bibliothèque astronomique en tampon AAAAMMJJHHMM, au lieu
// d'étude : son heure solaire (le tampon moins le décalage de la ville d'étude), « Heure
// solaire, », puis son heure légale : « 25 décembre 2009 à 14:21 Heure solaire, … ».
QString TexteHeureSolaireLegale(double DateNum, const Lieux& lieux, const CorrigeHeureEtude& corrige);

} // namespace calendrier
