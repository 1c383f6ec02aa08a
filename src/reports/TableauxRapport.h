#pragma once

#include "platform/page/ControlePage.h"

// Les tableaux des rapports : l'en-tête et la première colonne en gras, et la troisième colonne
// aussi dans un tableau d'assistants.
namespace rapports
{

bool CelluleEnGras(long ligne, long colonne, bool TableauAssistantsEnCours);

// Donne à la page l'événement de cellule des rapports ; `TableauAssistantsEnCours` est lu à
// chaque cellule et doit vivre aussi longtemps que la page.
void InstalleCellulesRapport(page::ControlePage& planche, const bool& TableauAssistantsEnCours);

// Ajoute un tableau d'assistants : TableauAssistantsEnCours est vrai le temps de l'ajout
// seulement, et la taille de police de la page reste à 7.
void AjouteTableauAssistants(page::ControlePage& planche, bool& TableauAssistantsEnCours,
                             const page::Tableau& tableau);

} // namespace rapports
