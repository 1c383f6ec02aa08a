#pragma once

#include "composition/EtatComposition.h"
#include "composition/ReferenceComposition.h"

#include <QString>

struct VueTheme;

namespace composition
{

// Les aspects d'un secteur (1 à 13) et du palais (1 à 12) qui le porte : textes des ancêtres en
// secteur 3, règle de secteur par les astres primaires (sauf en secteur 8), puis significations
// des astres. Palais 0 : texte vide, sans toucher aux règles retenues.
QString RedigeAspectsSecteur(const VueTheme& ctx, const ReferenceComposition& reference,
                             EtatComposition& etat, int NumSecteur, int NumPalais);

// Les aspects d'un astre (« A » suivi de son numéro) du palais donné : la règle de secteur quand
// elle le nomme, puis les significations qui le nomment et valent dans ce palais ; « {} » quand
// aucune ne s'applique.
QString TrouveAspectsAstre(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat,
                           const QString& CodeAstre, int NumSecteur, int NumPalais);

} // namespace composition
