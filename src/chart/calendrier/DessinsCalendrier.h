#pragma once

#include "chart/astres/PlacementAstres.h"
#include "platform/page/ControlePage.h"
#include "shared/ValeurDate.h"

#include <QString>
#include <array>

struct Contexte;

// Les dessins propres aux pages de périodes et de calendrier : le palais copié dans un grand
// cadre, la lune et sa règle, la case d'un jour du calendrier du mois.
namespace theme
{

// Le palais p du thème copié avec ses astres dans le cadre k de CadresCentreTheme, à l'échelle
// FacteurEchelle : plage de sa décennie, textes de sa branche, bandeau de trois titres (celui du
// milieu en gras), nom de la maison, « Maturité », cadre, astres et marques des barres. Le
// bandeau est gris pour un jour hors de la lunaison d'étude (horsLunaison) et, sur la page
// d'analyse structurelle, pour tout cadre autre que 1 et 6 ; rose sinon.
void DessinePalaisPeriode(page::ControlePage& planche, Contexte& ctx, TraceAstres& trace, int p, int k,
                          const QString& gauche, const QString& milieu, const QString& droite,
                          bool horsLunaison = false);

// Image de la phase de Lune (1 nouvelle lune à 8), 200 × 200 twips, centrée sur x, haut en y.
void DessineLune(page::ControlePage& planche, double x, double y, int phase);
// Règle de la lunaison entre x1 et x2, ses traits montant depuis 320 twips au-dessus de y : un
// trait bleu au milieu de chacune des huit divisions, un trait rouge foncé deux fois plus court
// entre elles et aux deux bouts.
void DessineEchelleLune(page::ControlePage& planche, double x1, double x2, double y);

// L'heure chinoise dont le portail tombe dans un palais de la case.
struct HeureCase
{
    int numero = 0; // 1 à 12
    QString element;
    QString debut;      // heure légale de son début, « hh:mm »
    int ecartJours = 0; // jours de la date de la case à celle de ce début (-1 : la veille)
};

// Ce que montre la case d'un jour chinois.
struct JourCase
{
    double XJour = 0; // coin haut gauche, en pour cent
    double YJour = 0;
    ValeurDate jour;
    page::Couleur CouleurAnnee = 0;
    page::Couleur CouleurMois = 0;
    page::Couleur CouleurJour = 0;
    int NumPalaisAnnee = 0;
    int NumPalaisMois = 0;
    int NumPalaisJour = 0;
    std::array<HeureCase, 12> heures; // par palais
    // Les Nouvels Ans de l'année chinoise des pages et de la suivante.
    ValeurDate debutAnnee;
    ValeurDate finAnnee;
    bool nouvelleLune = false; // le jour ouvre une lunaison
};

// La case d'un jour : les douze palais en couronne (celui de la décennie en cours en rose pâle),
// les lettres « A », « M », « J » des portails de l'année, du mois et du jour, dans chaque palais
// l'heure chinoise dont le portail y tombe et l'heure légale de son début, le numéro du jour au
// milieu (gris foncé hors de l'année chinoise des pages) et un gros point le jour de la nouvelle
// lune.
void DessineJourCalendrier(page::ControlePage& planche, Contexte& ctx, const JourCase& jour);

} // namespace theme
