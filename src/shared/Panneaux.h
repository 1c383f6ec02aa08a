#pragma once

#include "shared/ValeurDate.h"

#include <QString>
#include <QStringList>
#include <optional>

// Modèles des contrôles de la fenêtre principale que les procédures lisent ou écrivent ; les
// fenêtres les tiennent à jour dans les deux sens. Chaque champ dit qui l'écrit ; « la fenêtre »
// est FenetrePrincipale::lisPanneauNaissance ou lisPanneauEtude, qui copie les contrôles.

// Liste déroulante triée des zones spéciales d'un lieu : ses éléments dans l'ordre affiché,
// l'élément choisi et sa visibilité.
struct ListeZones
{
    QStringList elements; // calendrier::AppliqueHeureLegale, qui la remplit
    int selection = -1;   // -1 : aucun élément choisi ; la fenêtre, AppliqueHeureLegale
    bool visible = false; // AppliqueHeureLegale

    void vide()
    {
        elements.clear();
        selection = -1;
    }
    // La liste est triée : l'élément prend sa place dans l'ordre alphabétique.
    void ajoute(const QString& element)
    {
        auto place = elements.begin();
        while (place != elements.end() && place->compare(element, Qt::CaseInsensitive) <= 0)
            ++place;
        elements.insert(place, element);
    }
    QString texte() const { return selection >= 0 ? elements.at(selection) : QString(); }
};

// Panneau de naissance de la personne : zone de date, heure, case « Corrige », libellés
// « Décalage lieu », « Date corrigée » et « Correction été/Hiver », cadre « Zones spéciales ».
struct PanneauNaissance
{
    // Date de la zone de naissance, lue une fois par la fenêtre quand elle est tapée ; rien quand
    // la zone est vide.
    std::optional<ValeurDate> Date;
    ValeurDate Heure;    // heure de naissance (fraction du jour) ; la fenêtre
    bool Corrige = true; // case « Corrige » ; la fenêtre
    // Libellés : la fenêtre (décalage), puis calendrier::CorrigeDate et la correction légale
    // (AppliqueHeureLegale, CalculeCorrectionLegale).
    QString TexteDecalageLieu;     // « Décalage lieu : » décalage de la ville en h.mn
    QString TexteDateCorrigee;     // « Date corrigée »
    QString TexteCorrectionSaison; // « Correction été/Hiver »
    // Cadre « Zones spéciales » et ses options « Occupée » et « Libre » : AppliqueHeureLegale.
    bool CadreZonesActif = false;
    bool OptionsZoneActives = false;
    ListeZones zones;  // zone du lieu de naissance
    bool Homme = true; // option « Homme » (sinon « Femme ») ; la fenêtre, FenetrePrincipale::changeSexe
};

// Panneau d'étude : calendrier, zone de date, heure, pays, ville et zone du lieu d'étude.
struct PanneauEtude
{
    // Calendrier et heure d'étude : le démarrage (l'instant présent), personnes::ChargeConfig,
    // puis la fenêtre.
    ValeurDate DateCalendrier;
    // Date de la zone d'étude, lue une fois par la fenêtre (et posée par personnes::CorrigeDateEtude) ;
    // rien quand la zone est vide.
    std::optional<ValeurDate> Date;
    ValeurDate Heure;   // heure d'étude (fraction du jour)
    QString TextePays;  // pays d'étude ; la fenêtre
    QString TexteVille; // ville d'étude ; la fenêtre
    ListeZones zones;   // zone du lieu d'étude
    // « Date étude prévisionnelle » : date-heure corrigée ; periodes::DateEtudeSolaire.
    QString TexteDateEtudeCorrigee;
    // Décalage de la ville d'étude en h.mn : la fenêtre, personnes::ChoisitVilleEtude, DateEtudeSolaire.
    QString TexteDecalageLieu;
    ValeurDate DateEtudeCorrigee; // heure solaire du lieu d'étude ; personnes::CorrigeDateEtude
};
