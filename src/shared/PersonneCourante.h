#pragma once

#include <QString>

// Ce qui suit la personne montrée par la fenêtre principale.
struct PersonneCourante
{
    // Nom et prénom sans blancs de la dernière personne cliquée dans la liste :
    // FenetrePrincipale::cliqueListe, InitCarac, premiereActivation.
    QString NomCourant;
    QString PrenomCourant;
    // L'avertissement sur l'heure solaire a déjà été donné pour cette personne : levé par
    // theme::AfficheTheme, baissé par FenetrePrincipale::MajCarac.
    bool AvertiHeureSolaire = false;
    // Étude de palais de la fenêtre des palais (FenetrePalais::cliquePalais, cliqueEtude) : remise
    // à zéro à chaque changement de personne (cliqueListe), par personnes::CorrigeDateEtude et par
    // theme::ChoisitDestinSansChoix.
    int ModeSelectionPalais = 0;
    int NumPalaisSelectionne = 0;
};
