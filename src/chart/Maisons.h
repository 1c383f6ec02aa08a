#pragma once

#include "platform/page/ControlePage.h"
#include "shared/Contexte.h"

// Les deux palais que désignent le mois lunaire et l'heure chinoise de naissance : le Destin,
// d'où partent les douze maisons, et le palais du corps (« Maturité »).
namespace theme
{

// Palais du Destin, 1 à 12, pour le mois lunaire et l'heure chinoise (1 à 12 chacun).
int PalaisDestin(int mois, int heure);
// Palais du corps, 1 à 12, pour le mois lunaire et l'heure chinoise.
int PalaisMaturite(int mois, int heure);

// Écrit le nom de chaque maison dans son palais (fiche et page), « Personnalité » en rouge
// sombre au palais du Destin. Sans palais choisi pour les études, choisit le Destin.
void InscritNomsPalais(page::ControlePage& planche, Contexte& ctx);
// Calcule le palais du corps et y écrit « Maturité » sous le nom de sa maison.
void PlacePalaisMaturite(page::ControlePage& planche, Contexte& ctx, int mois, int heure);

// Trigramme (1 Qián à 8 Duì, ordre de la table des hexagrammes) d'un palais ; sens vrai pour
// une personne de qualité cosmique « C ». 0 pour un palais hors de 1 à 12.
int CalculeTrigramme(int palais, bool sens);

} // namespace theme
