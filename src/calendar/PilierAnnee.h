#pragma once

#include "calendar/Calendrier.h"
#include "calendar/TableArbres.h"
#include "shared/Resultat.h"
#include "shared/ValeurDate.h"

#include <QString>

// L'année chinoise d'un instant et le pilier de l'année de naissance.
namespace calendrier
{

// Jour (à 0 h) du Nouvel An chinois de l'année grégorienne donnée.
ValeurDate DateNouvelAnChinois(Calendrier cal, int annee);

// L'instant est-il dans l'année chinoise qui s'ouvre au Nouvel An donné ? Elle commence à 0 h
// ce jour-là avec l'option d'heure, à 23 h la veille sans elle.
bool DansAnneeOuverte(const Options& options, ValeurDate instant, ValeurDate nouvelAn);

// Année chinoise d'un instant, nommée par l'année grégorienne de son Nouvel An, et le Nouvel An
// de l'année civile de l'instant (même quand l'instant le précède).
struct AnneeChinoise
{
    int annee = 0;
    ValeurDate DateNouvelAn;
};
AnneeChinoise AnneeChinoiseDe(Calendrier cal, ValeurDate instant);
// Année chinoise d'un jour chinois de la date d'étude (JourChinoisDe) et le Nouvel An qui
// l'ouvre : elle commence avec le premier jour de son premier mois.
AnneeChinoise AnneeDuJourChinois(Calendrier cal, ValeurDate jour);

// Ce que le pilier de l'année de naissance lit du panneau de la personne et de sa fiche.
struct PersonneNaissance
{
    bool homme = true;    // option « Homme » choisie (sinon « Femme »)
    QString nom;          // zone du nom
    QString prenom;       // zone du prénom
    QString dateCorrigee; // libellé « Date corrigée » : date et heure solaires de naissance
    QString heureLegale;  // champ heure de la fiche : l'heure légale saisie, « HH:mm »
    bool corrige = true;  // case « Corrige »
    QString pays;         // pays de naissance choisi
    QString ville;        // ville de naissance
};

// Ce que le pilier de l'année de naissance donne à la fiche de la personne (la fenêtre l'y écrit)
// et à l'image du signe de la fenêtre principale.
struct AnneeNatale
{
    int SECTEURPERSO = 0; // numéro du signe de l'année
    int NUMMOISCHIN = 0;  // numéro de l'année dans le cycle (malgré le nom du champ)
    QString ANNEECHIN;    // animal puis nom du tronc
    QString Destin;       // nom de destin
    QString qualitecosm;  // « C » cohérente, « I » incohérente
    QString cleImage;     // image du signe, « S1 » à « S12 »
    QString infoBulle;    // animal puis nom du tronc
    QString etiquette;    // numéro de l'année dans le cycle : l'image retrouve ainsi sa ligne
};

// Texte du pilier de l'année au centre du thème (« Année Chinoise : … »), d'après sa ligne.
QString TexteAnneeChinoise(const FicheArbre& ligne);

// Pilier de l'année chinoise de naissance Annee : écrit les valeurs de l'année de naissance et
// les textes du centre du thème (r) et rend ce que la fiche et l'image reçoivent.
// Le thème calcule ensuite le mois et le jour lunaires de naissance (CalculMoisChinois), à qui il
// passe le tronc de l'année.
Resultat<AnneeNatale> CalculArbreAnnee(Calendrier cal, ResultatsCalendrier& r, int Annee,
                                       const PersonneNaissance& personne);

} // namespace calendrier
