#pragma once

#include "platform/page/ControlePage.h"

struct Contexte;
struct PalaisTheme;
struct PersonneCourante;
struct TablesNoms;

// Les deux palais que désignent le mois lunaire et l'heure chinoise de naissance : le Destin,
// d'où partent les douze maisons, et le palais du corps (« Maturité »).
namespace theme
{

// Palais du Destin, 1 à 12, pour le mois lunaire et l'heure chinoise (1 à 12 chacun).
int PalaisDestin(int mois, int heure);
// Palais du corps, 1 à 12, pour le mois lunaire et l'heure chinoise.
int PalaisMaturite(int mois, int heure);

// Donne à chaque palais le nom de sa maison, « Personnalité » au palais du Destin.
void NommeMaisons(PalaisTheme& palais, const TablesNoms& noms, int NumPalaisDestin);
// Sans palais choisi pour les études, choisit le Destin : les boutons de la fenêtre des palais
// suivent ces deux valeurs quand elle s'ouvre.
void ChoisitDestinSansChoix(PersonneCourante& personne, int NumPalaisDestin);
// Écrit dans chaque palais le nom que NommeMaisons lui a donné, en rouge sombre au palais du Destin.
void InscritNomsPalais(page::ControlePage& planche, const Contexte& ctx);
// Écrit « Maturité » sous le nom de la maison du palais du corps (NumPalaisMaturite, déjà calculé).
void PlacePalaisMaturite(page::ControlePage& planche, const Contexte& ctx);

// Trigramme (1 Qián à 8 Duì, ordre de la table des hexagrammes) d'un palais ; sens vrai pour
// une personne de qualité cosmique « C ». 0 pour un palais hors de 1 à 12.
int CalculeTrigramme(int palais, bool sens);

} // namespace theme
