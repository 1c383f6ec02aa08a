#pragma once

#include "calendar/Calendrier.h"
#include "calendar/TableArbres.h"
#include "shared/Lieux.h"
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

// Mois et jour lunaires de naissance et pilier du mois, que le thème garde.
struct MoisNaissance
{
    int mois = 0; // un mois intercalaire porte le numéro du mois qu'il répète
    int jour = 0;
    int NumSigneMois = 0;
    QString TexteMoisChinois;  // « Mois chinois : m, … » au centre du thème
    int MoisIntercalaire = -2; // mois que répète l'année décidée en dernier, -2 sans
};

// Mois et jour lunaires d'une naissance (heure solaire du lieu de naissance, lieu son décalage
// au méridien de référence) et pilier du mois pour le tronc de l'année de naissance. Le jour est
// le jour civil de la naissance (23 h 30 compte pour ce jour-là), sauf la veille du Nouvel An :
// sans l'option d'heure, l'année change à 23 h et la naissance de cette heure est du 1er jour du
// 1er mois.
Resultat<MoisNaissance> CalculMoisChinois(Calendrier cal, ValeurDate naissance, DecalageReference lieu,
                                          const QString& troncAnnee);

// Le mois lunaire d'une date d'étude.
struct MoisEtude
{
    int mois = 0;
    int jour = 0;
    const FicheArbre* pilier = nullptr; // ligne du pilier du mois
    ValeurDate debut;                   // nouvelle lune qui ouvre le mois
    ValeurDate suivant;                 // celle qui ouvre le mois suivant
    int MoisIntercalaire = -2;          // mois que répète l'année du mois, -2 sans
    int anneeDuMois = 0;                // année chinoise où le mois commence
};

// Mois et jour lunaires d'une date-heure d'étude (heure solaire du lieu d'étude, lieu son
// décalage au méridien de référence), pilier du mois et nouvelles lunes qui bornent le mois : le
// mois est celui de son jour chinois (JourChinoisDe), qui commence le jour de sa nouvelle lune.
Resultat<MoisEtude> CalculMoisChinoisEtude(Calendrier cal, ValeurDate dateEtude, DecalageReference lieu);
// Le même pour un jour chinois.
Resultat<MoisEtude> MoisDuJourChinois(Calendrier cal, ValeurDate jour);

// Garde le mois d'étude dans les résultats du calendrier.
void GardeMoisEtude(Calendrier cal, ResultatsCalendrier& r, const MoisEtude& m);

} // namespace calendrier
