#pragma once

#include "shared/Resultat.h"
#include "shared/ValeurDate.h"

#include <QString>

// Appels à la bibliothèque d'éphémérides astronomiques (Swiss Ephemeris), sous les noms et
// avec les résultats qu'attend le calendrier.
namespace plateforme
{

// Dossier des fichiers de données installés par Debian (swe-standard-data).
inline const QString kDossierEphemerides = QStringLiteral("/usr/share/libswe/ephe");

enum class SourceEphemerides
{
    Fichiers,   // fichiers de données de la bibliothèque
    Analytique, // éphémérides analytiques intégrées, quand les fichiers manquent
};

// Indique à la bibliothèque où lire ses fichiers de données, une fois au démarrage. Sans ces
// fichiers, elle calcule avec ses éphémérides analytiques intégrées, un peu moins précises.
// Le premier appel d'éphémérides le fait de lui-même avec le dossier de Debian s'il n'a pas eu
// lieu.
SourceEphemerides PrepareEphemerides(const QString& dossier = kDossierEphemerides);
// Drapeau de la source choisie pour les calculs de la bibliothèque (fichiers ou analytique).
int DrapeauEphemerides();

// Terme principal n (1 à 12) de l'année : l'instant où la longitude géocentrique apparente du
// Soleil atteint 330° + 30° × (n - 1), qui tombe dans le mois (n mod 12) + 1. Ses date, heure
// et minute (tronquée, secondes à 0) sont celles du temps dynamique lu comme du temps
// universel, avant tout passage au méridien de référence. Lu dans la table des termes
// (TableTermesSolaires) pour ses années quand les fichiers de données sont la source, calculé
// sinon.
Resultat<ValeurDate::Parties> CalculeDateZhongQi(int annee, int n);
// Le même terme toujours calculé, par la méthode de Newton sur la position du Soleil : ce qui a
// écrit la table, et ce que ses essais comparent à elle.
Resultat<ValeurDate::Parties> ResoutDateZhongQi(int annee, int n);

} // namespace plateforme
