#pragma once

#include "shared/Tableau.h"
#include "shared/ValeurDate.h"

#include <QString>

// Heures et minutes à ajouter à l'heure solaire d'un lieu pour atteindre le méridien de
// référence, où le calendrier date les nouvelles lunes.
struct DecalageReference
{
    float heures = 0;
    float minutes = 0;
};

// Décalages des deux lieux (élément 1 le lieu de naissance, élément 2 le lieu d'étude) et état
// de la correction de l'heure légale.
struct Lieux
{
    static constexpr int Naissance = 1;
    static constexpr int Etude = 2;

    // Avec d le décalage de la ville en h.mn, h = trunc(d) et m = (d - h) x 100 (non arrondi) :
    // minutes et heures à ajouter pour atteindre le méridien de référence (7 h 45 à l'est).
    // Écrits, avec la longitude, par calendrier::CalculeDecalageLieu (la naissance, depuis
    // CorrigeDate) et personnes::ChoisitVilleEtude (l'étude).
    Tableau<float, 2> DecalMinutesRef;
    Tableau<float, 2> DecalHeuresRef;
    Tableau<float, 2> DecalMinutes;
    Tableau<float, 2> DecalHeures;
    DecalageReference decalageReference(int lieu) const
    {
        return {DecalHeuresRef(lieu), DecalMinutesRef(lieu)};
    }
    // Longitude du lieu en degrés, est positif.
    Tableau<double, 2> LongitudeLieu;

    // Date de naissance corrigée (heure solaire du lieu), ou telle que saisie sans correction ;
    // calendrier::CorrigeDate.
    ValeurDate DateNaissanceCorrigee;

    // Pourquoi la date de naissance corrigée ne peut pas servir (aucune période, ville sans
    // décalage connu) ; vide quand elle est sûre. Le thème n'est pas dressé sur une date devinée.
    // calendrier::CorrigeDate.
    QString RefusNaissance;
    // Une date d'étude sans période pendant l'action en cours : le thème ne se dresse pas.
    // Levé par calendrier::AppliqueHeureLegale, baissé par UneActionUtilisateur.
    bool EtudeSansPeriode = false;
    // Vrai pendant que la correction (AppliqueHeureLegale) choisit un élément d'une liste de
    // zones : le gestionnaire de la liste ne fait alors rien.
    bool RemplissageZones = false;

    // Avertissements une seule fois par action de l'utilisateur : calendrier::UneActionUtilisateur
    // compte les actions et remet les drapeaux ; les alertes de HeureLegale.cpp les lèvent.
    int actionsEnCours = 0;
    bool alerteZoneDonnee = false;
    bool alertePeriodeDonnee = false;
    bool alerteSansFichierDonnee = false;
};
