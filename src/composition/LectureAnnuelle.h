#pragma once

#include "composition/EtatComposition.h"
#include "composition/ReferenceComposition.h"

#include <QString>

struct VueTheme;

// Les copies que l'année d'étude place de nouveau se lisent comme les événements de cette année,
// chacune par son texte de l'année (sorte 4) dans le secteur où elle passe, jamais par les textes
// de naissance.
namespace composition
{

// Le palais (1 à 12) où l'année d'étude pose la copie de l'astre, 0 sans copie.
int PalaisCopieAnnuelle(const VueTheme& ctx, int numAstre);

// « En 2026, le Tigre Blanc de l'année passe aux Parents : … » pour la copie de l'astre, lue dans la
// section de palais en cours s'il y en a une ; vide sans copie ou sans texte (averti au journal).
QString LectureAnnuelle(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat,
                        int numAstre);

// Les lectures des neuf copies de l'année, une par paragraphe, dans l'ordre où l'année les pose.
QString LecturesDeLAnnee(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat);

} // namespace composition
