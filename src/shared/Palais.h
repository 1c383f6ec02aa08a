#pragma once

#include "shared/Tableau.h"

#include <QString>

// Un palais du thème : les faits fixes de sa branche terrestre (remplis au démarrage par
// theme::InitVarPalais, les heures récrites par EcritHeuresPalais quand l'option d'heure change)
// et ce que chaque thème y écrit (nom de maison, début de décennie, colonnes d'astres). Les textes
// sont gardés sans blancs autour ; les longueurs données sont leurs longueurs maximales.
struct TypePalais
{
    static constexpr int kLignes = 25;

    QString NomSecteur;     // 50 : nom de la maison (« Personnalité »…) ; theme::NommeMaisons
    QString Parite;         // 1 : "+" branche impaire, "-" branche paire
    QString ElementBranche; // 10
    QString NuanceElement;  // 30
    QString Heures;         // 9 : « 23 h à 1 h »
    int NumMois = 0;        // mois lunaire de la branche
    QString SaisonOrgane;   // 50
    QString Direction;      // 25
    QString Couleur;        // 20
    QString Animal;         // 10 : « Rat »… ; mis en capitales, c'est l'animal (Arbre) de la table ARBRES
    QString Trigramme;      // 10
    int DebutDecennie = 0;  // âge où commence la décennie de ce palais (theme::CalculeNumCuc)

    // Colonnes d'astres : le placement (PlacementAstres.cpp), vidées par EffaceAstresTheme.
    // Colonne de gauche : astres secondaires, drapeau annuel et brillance de chaque ligne.
    Tableau<int, kLignes> AstresSecondaires;
    Tableau<int, kLignes> AnnuelsSecondaires;
    Tableau<int, kLignes> BrillancesSecondaires;
    int NbLignesGauche = 0;
    // Astres primaires dans l'ordre de placement.
    Tableau<int, kLignes> AstresPrimaires;
    Tableau<int, kLignes> BrillancesPrimaires;
    int NbPrimaires = 0;
    // Colonne de droite : astres tertiaires.
    Tableau<int, kLignes> AstresTertiaires;
    Tableau<int, kLignes> AnnuelsTertiaires;
    Tableau<int, kLignes> BrillancesTertiaires;
    int NbLignesDroite = 0;
};

// Rectangle en pour cent de la surface imprimable.
struct TypeCadre
{
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
};

// Les douze palais, indicés par branche terrestre (1 = Tî, le Rat … 12 = Hoi, le Cochon).
using TabPalaisType = Tableau<TypePalais, 12>;
// Les copies de palais des cadres des pages de périodes et d'analyse structurelle.
using TabPalaisAnnexesType = Tableau<TypePalais, 10>;

// Les palais du thème et les rectangles où la page les place, en pour cent de la surface
// imprimable. Le carré du thème a 4 × 4 cases de 25 % : les douze palais en couronne, les
// douze cases des portails en couronne intérieure de 12,5 %, le centre de 37,5 à 62,5.
struct PalaisTheme
{
    TabPalaisType TabPalais;
    // Copies remplies par les pages de périodes (theme::CopieAstresPalais).
    TabPalaisAnnexesType TabPalaisAnnexes;

    // Rectangles des palais et cases des portails (la case k touchant le palais k), fixés au
    // démarrage par theme::InitVarPalais.
    Tableau<TypeCadre, 12> CoordPalais;
    Tableau<TypeCadre, 12> CoordPortails;
    // Les tables suivantes sont remplies par chaque thème (theme::CreationVarCalendrier ; nulles
    // avant le premier).
    // Cadres des pages de périodes et d'analyse structurelle ; la page de la semaine en déplace
    // (DessineCalendrierSemaine).
    Tableau<TypeCadre, 10> CadresCentreTheme;
    // Cadre montré dans chaque case (colonne, ligne) de la page d'analyse structurelle, 0 sans cadre.
    Tableau<Tableau<int, 4>, 4> OrdreCadresTheme;
};
