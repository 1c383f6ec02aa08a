#pragma once

#include "composition/EtatComposition.h"
#include "composition/ReferenceComposition.h"

#include <QString>

struct VueTheme;

namespace composition
{

// Les règles de combinaison d'une période (ASPECTS de sorte 3) qui valent pour le secteur
// (1 à 13) et le palais (1 à 12) étudiés, l'année de naissance et l'année d'étude : un titre puis,
// par règle retenue, son numéro, le rappel de ses conditions et son texte. Palais 0 : texte vide,
// sans toucher aux règles retenues.
QString EvalueCombinaisons(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat,
                           int NumSecteur, int NumPalais);

} // namespace composition
