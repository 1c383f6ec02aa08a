#pragma once

#include "calendar/HeureLegale.h"
#include "platform/db/Recordset.h"
#include "shared/Lieux.h"
#include "shared/Panneaux.h"

#include <QString>
#include <optional>

struct Contexte;

// Le lieu et la date d'étude du panneau d'étude (ctx.panneauEtude), sans ses contrôles.
namespace personnes
{

// Ville d'étude : la ville de ce nom (sans égard à la casse) devient la ligne courante de la
// table des villes du pays d'étude et donne le décalage du lieu d'étude. Sans ville de ce nom,
// le lieu d'étude n'a aucun décalage (libellé « 0.00 », décalages à 0) ; rend faux.
bool ChoisitVilleEtude(PanneauEtude& etude, Lieux& lieux, plateforme::Recordset& villes, const QString& nom);

// La ville d'étude à montrer quand le lieu d'étude se choisit sans l'utilisateur (au démarrage,
// au changement de pays) : la ville de ce nom dans la table des villes du pays d'étude, sinon la
// première ville de la table (la capitale dans les fichiers livrés) : sans ville, l'heure dite
// solaire ne serait que le temps universel. Une table vide rend le nom tel quel.
QString VilleEtudeOuPremiere(plateforme::Recordset& villes, const QString& nom);

// Date d'étude corrigée : la date du calendrier d'étude et l'heure d'étude, heure légale du pays
// d'étude, deviennent l'heure solaire du lieu d'étude (temps universel, puis décalage de la
// ville). Met à jour la zone de date, le libellé de la date corrigée et les zones du lieu
// d'étude ; l'étude de palais et la décennie fixée repartent de zéro. Rend l'avertissement de la
// correction, que la fenêtre montre avant d'enregistrer les réglages.
std::optional<calendrier::Avertissement> CorrigeDateEtude(Contexte& ctx,
                                                          const calendrier::PeriodesLegales& periodesEtude,
                                                          const calendrier::VilleCourante& ville);

} // namespace personnes
