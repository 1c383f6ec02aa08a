#pragma once

#include "chart/periodes/PeriodesEtude.h"
#include "chart/periodes/ServicesPeriodes.h"
#include "platform/page/ControlePage.h"

struct Contexte;

// La couronne des portails au centre du thème : douze cases de 12,5 %, la case k à côté du
// palais k.
namespace periodes
{

// Dessine vides et numérotées les cases de la couronne, et note leurs zones et celle du centre.
void TracePortails(page::ControlePage& page, const Contexte& ctx, ZonesDessinees& zones);

// Remplit la couronne : dans chaque case l'année de la petite période qui y tombe et, avec la
// méthode des portails, l'année, le mois, le jour et l'heure qu'elle représente ; les quatre
// portails encadrés aux couleurs de leurs piliers, avec leurs textes et leurs hexagrammes.
// Les hexagrammes sont relevés dans `zones` avec leur rôle.
void DessineCouronnePortails(page::ControlePage& page, const Contexte& ctx, const CouronnePortails& couronne,
                             const DessineHexagrammeFn& DessineHexagramme, ZonesDessinees& zones);

// Le libellé de l'année d'étude en troncs et branches (et son mois intercalaire), et le texte riche
// de la date d'étude que les rapports reprennent ; rien quand le thème ne montre pas la date
// d'étude (ni astres mobiles ni portails, ou année d'étude pas encore calculée).
struct TextesDateEtude
{
    QString LibelleAnneeEtude;
    QString TexteDateEtude;
};
std::optional<TextesDateEtude> CalculeTextesDateEtude(const Contexte& ctx);

// Les trois lignes de la date d'étude au centre du thème : la date et son mois lunaire, le libellé
// de l'année, le mouvement central de l'année. Le thème garde ces textes pour les rapports
// (ResultatsPeriodes).
void AfficheDateEtude(page::ControlePage& page, const Contexte& ctx, const TextesDateEtude& textes);

} // namespace periodes
