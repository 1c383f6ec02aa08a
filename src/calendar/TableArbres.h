#pragma once

#include "calendar/Calendrier.h"
#include "platform/db/Recordset.h"
#include "shared/Arbres.h"
#include "shared/Palais.h"
#include "shared/Resultat.h"
#include "shared/ResultatsCalendrier.h"

#include <QString>

// Les soixante couples du cycle sexagésimal : lecture de la table ARBRES et recherches d'un
// pilier. La ligne n a le tronc ((n - 1) mod 10) + 1 (GIAP = 1) et la branche ((n - 1) mod 12) + 1
// (Tî, le Rat, = 1). Une recherche qui ne trouve pas sa ligne rend une erreur de données de
// référence au lieu de lire une autre ligne.
namespace calendrier
{

// Lit toutes les lignes de la table ARBRES, dans leur ordre de stockage.
Resultat<TableArbres> ChargeArbres(plateforme::Recordset& Arbre);

// La première ligne dont num vaut n.
Resultat<const FicheArbre*> ArbreParNumero(const TableArbres& table, int n);

// La ligne du premier mois d'une année : la branche du Tigre (« Dan ») avec le tronc donné.
Resultat<const FicheArbre*> ArbrePremierMois(const TableArbres& table, const QString& tronc);

// La même ligne par le numéro du tronc (1 à 10), sans parcours de la table.
Resultat<const FicheArbre*> ArbrePremierMoisDuTronc(const TableArbres& table, int tronc);

// Numéro dans le cycle (1 à 60) de l'année chinoise nommée par l'année grégorienne de son
// Nouvel An : 1984 est la première année d'un cycle.
int NumeroCycleAnnee(int annee);
// Numéro (1 à 10) d'un tronc céleste, comparé en capitales (« GIAP » = 1 … « QUY » = 10) ; 0
// pour un autre texte. Et le tronc d'un numéro 1 à 10, en capitales.
int NumeroTronc(const QString& tronc);
QString TroncNumero(int numero);

// Numéros du tronc (1 à 10) et de la branche (1 à 12) d'un numéro du cycle.
int NumeroTroncCycle(int n);
int NumeroBrancheCycle(int n);

// « nomTronc Arbre » et « Qualite - Element » d'un couple, tels que stockés (assemblés au
// chargement).
QString TexteArbre(const FicheArbre& ligne);
QString TexteQualite(const FicheArbre& ligne);

// Premier palais (1 à 12) dont l'animal, sans blancs et en capitales, est l'animal du couple
// (sans blancs) ; 0 quand aucun ne l'est. Le second avec l'animal tiré de la ligne au chargement.
int PalaisDeLAnimal(const TabPalaisType& palais, const QString& arbre);
int PalaisDeLAnimal(const TabPalaisType& palais, const FicheArbre& ligne);

// Donne à cible le texte source, sans toucher au compteur de partage quand cible le partage
// déjà : un pilier récrit le plus souvent les mêmes textes de la table que la veille.
void RecopieTexte(QString& cible, const QString& source);

// Le palais de l'animal du couple dans les palais du calendrier, comme PalaisDeLAnimal, gardé par
// couple dans le cache du calendrier tant que les animaux des palais ne changent pas.
int PalaisDuCouple(Calendrier cal, const FicheArbre& ligne);

// Remplit tous les textes d'un pilier depuis sa ligne, la branche et sa nuance seulement quand
// un palais porte l'animal du couple.
void RempliTextesPilier(Calendrier cal, TextesPilier& textes, const FicheArbre& ligne);
// La branche et la nuance seules, quand un palais porte l'animal du couple.
void AppliquePalaisDuCouple(Calendrier cal, TextesPilier& textes, const FicheArbre& ligne);

} // namespace calendrier
