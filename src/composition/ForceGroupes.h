#pragma once

#include "composition/EtatComposition.h"
#include "composition/ReferenceComposition.h"

#include <QString>

struct VueTheme;

namespace composition
{

// Force de chaque groupe d'astres dans le palais (1 à 12), son opposé et ses deux trigones : une
// phrase par groupe présent à 50 % au moins, puis « \par ». Choisit le profil dominant parmi les
// groupes 1 à 9 et laisse tous les résultats dans l'état. Le secteur de l'appelant ne change rien
// au résultat.
QString RedigeForceGroupes(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat,
                           int NumSecteur, int NumPalais);

} // namespace composition
