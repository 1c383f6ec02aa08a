#pragma once

#include "calendar/Calendrier.h"
#include "calendar/TableArbres.h"
#include "shared/Options.h"
#include "shared/Resultat.h"
#include "shared/ValeurDate.h"

#include <QString>

// Les douze heures doubles du jour et le pilier de l'heure. Sans l'option d'heure, l'heure 1
// court de 23 h à 1 h ; avec elle, de 0 h à 2 h.
namespace calendrier
{

// Heure double (1 à 12) d'une heure du jour ; les secondes ne comptent pas.
int NumeroHeureChinoise(const Options& options, ValeurDate Heure);

// Numéro dans le cycle de la première heure d'un jour, par le tronc du jour (comparé en
// capitales) ; 0 pour un tronc inconnu.
int PremiereHeureDuJour(const QString& TroncJour);

// Le pilier de l'heure trouvé : l'heure double et sa ligne de la table ARBRES.
struct PilierHeure
{
    int heure = 0;
    int numero = 0; // numéro du couple dans le cycle (1 à 60)
    const FicheArbre* ligne = nullptr;
};

// Pilier de l'heure d'une date-heure pour le tronc de son jour. L'appelant en garde les textes
// (RempliTextesPilier) et le numéro.
Resultat<PilierHeure> CalculHeureChinoise(Calendrier cal, const QString& TroncJour, ValeurDate Heure);

} // namespace calendrier
