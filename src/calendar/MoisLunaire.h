#pragma once

#include "calendar/TableArbres.h"
#include "shared/Contexte.h"
#include "shared/Resultat.h"
#include "shared/ValeurDate.h"

#include <QString>

// Mois et jour lunaires de la naissance et de la date d'étude, et le pilier du mois. Les mois
// se comptent depuis la lunaison du Nouvel An ; un mois intercalaire porte le numéro du mois
// qu'il répète, et son pilier.
namespace calendrier
{

// Tronc du premier mois d'une année d'après le tronc de l'année (comparé en capitales) ; vide
// pour un tronc inconnu.
QString TroncPremierMois(const QString& troncAnnee);
// Le même par les numéros des troncs (1 à 10) ; 0 pour un autre numéro.
int NumeroTroncPremierMois(int troncAnnee);

// Ligne du pilier du mois numéro mois (1 à 12) d'une année de tronc troncAnnee.
Resultat<const FicheArbre*> PilierDuMois(const TableArbres& table, const QString& troncAnnee, int mois);

// Le texte du pilier du mois au centre du thème (« Mois chinois : m, … ») après le numéro du
// mois, d'après la ligne du pilier : assemblé au chargement de la table.
QString SuiteTexteMoisChinois(const FicheArbre& ligne);

// Mois et jour lunaires de la date de naissance corrigée (ctx.lieux, heure solaire du lieu de
// naissance) et pilier du mois, pour le tronc de l'année de naissance (ctx.calendrier.TroncAnnee,
// écrit juste avant par CalculArbreAnnee). Le jour est le jour civil de la naissance (23 h 30
// compte pour ce jour-là), sauf la veille du Nouvel An : sans l'option d'heure, l'année change
// à 23 h et la naissance de cette heure est du 1er jour du 1er mois. Décide aussi le mois
// intercalaire de l'année traitée (ctx.calendrier).
Resultat<void> CalculMoisChinois(Contexte& ctx);

// Mois et jour lunaires d'une date-heure d'étude (heure solaire du lieu d'étude), pilier du mois
// et nouvelles lunes qui bornent le mois. Sans l'option d'heure, le jour commence à 23 h la
// veille. Récrit aussi les textes de l'année d'étude pour l'année du mois (CalculTroncAnneeEtude).
Resultat<void> CalculMoisChinoisEtude(Contexte& ctx, ValeurDate dateEtude);

} // namespace calendrier
