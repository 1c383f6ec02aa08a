#pragma once

#include "shared/ValeurDate.h"

#include <QString>
#include <algorithm>
#include <functional>

// L'unité de l'âge compté à la chinoise (un an à la naissance), écrite en pinyin comme les autres
// mots chinois des pages : « 36 suì ».
inline QString UniteAgeChinois()
{
    return QStringLiteral("suì");
}

// La barre de progression de la fenêtre des modules (0 à 100) pendant les pages de calendrier :
// la valeur avance ici (pages de calendrier et de périodes, uranologie), la fenêtre qui la montre
// pose `montre`.
struct ProgressionCalendrier
{
    double valeur = 0;
    std::function<void(double)> montre;

    void fixe(double v)
    {
        valeur = v;
        if (montre)
            montre(v);
    }
    void avance(double pas) { fixe(std::min(valeur + pas, 100.0)); }
};

// Ce que le thème calcule de la date d'étude : les portails de l'année, du mois, du jour et de
// l'heure, les âges de la personne et ses décennies. Tout est écrit par les fonctions de
// chart/periodes/ pendant le tracé, sauf dit.
struct ResultatsPeriodes
{
    // Palais de départ de la petite période (2, 5, 8 ou 11) selon la branche de l'année natale ;
    // periodes::DetermineDecennie, CalculePortailsEtude.
    int PalaisDepartPetitePeriode = 0;
    // Dates de l'étude : DateEtudeSolaire (la saisie), AnneeEtudeDuPanneau et CalculePortailsEtude.
    ValeurDate DateEtudeLegale;  // date-heure d'étude saisie (heure légale)
    ValeurDate DateEtudeJour;    // date-heure d'étude du calcul (heure solaire du lieu d'étude)
    ValeurDate DateHeureEtude;   // la même, pour la page d'analyse structurelle
    ValeurDate DatePremiereLune; // Nouvel An qui ouvre l'année chinoise d'étude
    ValeurDate DateLuneSuivante; // Nouvel An de l'année suivante
    QString NomMoisEtude;        // mois grégorien de la date d'étude, en toutes lettres
    QString TroncJourEtude;

    // Palais (numéros de branche) des quatre portails ; CalculePortailsEtude.
    int PortailAnnee = 0;
    int PortailMois = 0;
    int PortailJour = 0;
    int PortailHeure = 0;

    // Couronne des portails : heure chinoise (1 à 12) et plage légale de l'heure d'étude,
    // hexagrammes des portails (periodes::CalculePortailsEtude) ; heure 1 au démarrage.
    int HeureChinEtude = 1;
    QString TexteHeureEtude;
    int NumHexagrammeAnnee = 0;
    int NumHexagrammeMois = 0;
    int NumHexagrammeJour = 0;
    int NumHexagrammeHeure = 0;

    // Panneau de la date d'étude : libellé de l'année et le texte riche des rapports ;
    // CalculePeriodesEtude (CalculeTextesDateEtude) ou theme::PlaceAstresAnneeEtude.
    QString LibelleAnneeEtude;
    QString TexteDateEtude;

    // Âges à la date d'étude ; periodes::DetermineDecennie.
    int AgeGregorien = 0;
    int AgeSouei = 0; // 1 dans l'année chinoise de naissance
    // 1 quand la naissance suit le Nouvel An chinois de son année civile, 2 quand elle le précède.
    int CorrectionNouvelAn = 1;

    // Décennies : le cycle de 120 ans de l'année d'étude (1, 2… ; -2, -3… avant la première),
    // écrit par periodes::DetermineDecennie.
    int CycleDecennies = 1;
    // La décennie montrée, 1 à 14 : periodes::DetermineDecennie (celle de la date d'étude), le menu
    // « Décennies » (FenetrePrincipale::choisitDecennie) ; 1 au démarrage.
    int NumDecennie = 1;
    // Ce que periodes::CalculeDecennies rend, gardé par le thème (theme::AfficheTheme) seul.
    int NumPalaisDecennieCourante = 0;
    int NumPalaisDecennieFixee = 0;
    int NumPalaisAnneeDecennie = 0;
    QString TexteAnneeDecennie;
    QString TexteFinDecennie;
    int NumHexagrammeDecennie = 0;

    // Avancée des pages de calendrier ; voir ProgressionCalendrier.
    ProgressionCalendrier progression;
};
