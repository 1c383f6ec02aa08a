#pragma once

#include "calendar/Calendrier.h"
#include "shared/Lieux.h"
#include "shared/Resultat.h"
#include "shared/ValeurDate.h"

#include <QString>

// L'année chinoise de la date d'étude et son pilier, d'où partent les astres annuels.
namespace calendrier
{

// Les piliers de l'année d'étude écrivent leurs textes dans r, que les pages et les rapports lisent.

// Pilier de l'année chinoise annee (nommée par l'année grégorienne de son Nouvel An) : écrit le
// numéro du cycle et les noms de l'année d'étude liés à sa branche, rend la branche (1 à 12).
Resultat<int> CalculArbreAnneeEtude(Calendrier cal, ResultatsCalendrier& r, int annee);
// Écrit les textes de l'année d'étude liés à son tronc, sa qualité, et la branche et sa nuance
// quand un palais porte l'animal de l'année ; rend le tronc (« GIAP » … « QUY »).
Resultat<QString> CalculTroncAnneeEtude(Calendrier cal, ResultatsCalendrier& r, int annee);
// Écrit les textes de l'année d'étude liés à son tronc, sans la qualité, le nom et l'élément du
// tronc ni le palais ; rend le numéro du tronc (1 à 10).
Resultat<int> CalculNumTroncAnnee(Calendrier cal, ResultatsCalendrier& r, int annee);

// Ce que les astres annuels reçoivent de l'année d'étude.
struct AnneeEtude
{
    int AnneeEtudeChin = 0;
    ValeurDate DateNouvelAn; // Nouvel An qui ouvre l'année d'étude
    int branche = 0;         // 1 (Tî) à 12 (Hoi)
    int tronc = 0;           // 1 (GIAP) à 10 (QUY)
};

// Année chinoise de la date d'étude, donnée en heure solaire du lieu d'étude (lieu son décalage au
// méridien de référence), celle de son jour chinois : écrit AnneeEtudeChin et le pilier de
// l'année ; rend ce qu'il faut pour placer les astres annuels.
Resultat<AnneeEtude> CalculAnneeEtude(Calendrier cal, ResultatsCalendrier& r, ValeurDate dateEtudeSolaire,
                                      DecalageReference lieu = {});

} // namespace calendrier
