#pragma once

#include "shared/ValeurDate.h"

#include <QString>
#include <QStringList>
#include <optional>

// Modèles des contrôles de la fenêtre principale que les procédures lisent ou écrivent ; les
// fenêtres les tiennent à jour dans les deux sens.

// Liste déroulante triée des zones spéciales d'un lieu : ses éléments dans l'ordre affiché,
// l'élément choisi et sa visibilité.
struct ListeZones
{
    QStringList elements;
    int selection = -1; // -1 : aucun élément choisi
    bool visible = false;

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
    ValeurDate Heure;                // heure de naissance (fraction du jour)
    bool Corrige = true;             // case « Corrige »
    QString TexteDecalageLieu;       // « Décalage lieu : » décalage de la ville en h.mn
    QString TexteDateCorrigee;       // « Date corrigée »
    QString TexteCorrectionSaison;   // « Correction été/Hiver »
    bool CadreZonesActif = false;    // cadre « Zones spéciales »
    bool OptionsZoneActives = false; // options « Occupée » et « Libre » du cadre
    ListeZones zones;                // zone du lieu de naissance
    bool Homme = true;               // option « Homme » (sinon « Femme »)
};

// Panneau d'étude : calendrier, zone de date, heure, pays, ville et zone du lieu d'étude.
struct PanneauEtude
{
    ValeurDate DateCalendrier; // calendrier d'étude
    // Date de la zone d'étude, lue une fois par la fenêtre ; rien quand la zone est vide.
    std::optional<ValeurDate> Date;
    ValeurDate Heure;               // heure d'étude (fraction du jour)
    QString TextePays;              // pays d'étude
    QString TexteVille;             // ville d'étude
    ListeZones zones;               // zone du lieu d'étude
    QString TexteDateEtudeCorrigee; // « Date étude prévisionnelle » : date-heure corrigée
    QString TexteDecalageLieu;      // décalage de la ville d'étude en h.mn
    ValeurDate DateEtudeCorrigee;   // heure solaire du lieu d'étude
};
