#pragma once

#include "calendar/TableArbres.h"
#include "shared/Contexte.h"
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
    const FicheArbre* ligne = nullptr;
};

// Pilier de l'heure d'une date-heure pour le tronc de son jour : écrit NumJourChin et les
// textes du pilier de l'heure (ctx.calendrier.heureEtude).
Resultat<PilierHeure> CalculHeureChinoise(Contexte& ctx, const QString& TroncJour, ValeurDate Heure);

// Heure double de la date d'étude, gardée dans ctx.HeureChinEtude.
void CalculHeureChinEtude(Contexte& ctx, ValeurDate DateHeureCalcul);

// Texte de la plage de l'heure double NumHeure (13 vaut 1) en heure légale, quand l'heure
// solaire DateSolaire correspond à l'heure légale DateLegale : « 00:51–02:51 ». Texte vide
// pour un numéro qui ne se ramène pas à 1 à 12.
QString TexteIntervalleHeure(const Options& options, ValeurDate DateLegale, ValeurDate DateSolaire,
                             int NumHeure);

} // namespace calendrier
