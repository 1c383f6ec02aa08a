#pragma once

#include "chart/astres/PlacementAstres.h"
#include "chart/periodes/ServicesPeriodes.h"
#include "platform/db/Recordset.h"
#include "platform/page/ControlePage.h"
#include "shared/Contexte.h"
#include "shared/Resultat.h"

#include <QString>

// Les pages que le thème ajoute à son document quand ModeCalendrier est mis : calendriers de la
// semaine, du mois ou de l'année chinoise, ou analyse structurelle de la date d'étude.
namespace theme
{

// Les pages que la fenêtre des modules et la fenêtre de recherche demandent.
enum class PageCalendrier
{
    Semaine,
    Mois,
    Annee,
    AnalyseStructurelle,
};

// Prépare le prochain thème à ajouter ces pages : les deux méthodes (astres mobiles, portails)
// mises, décennie à recalculer, drapeaux de la page et grille des clics. L'appelant enfonce les
// deux boutons des méthodes et appelle ensuite AfficheTheme.
void DemandePagesCalendrier(Contexte& ctx, PageCalendrier page);

// Ce que l'en-tête montre de la personne du thème.
struct PersonneCalendrier
{
    QString Nom;
    QString Prenom;
    QString Destin;
    bool homme = true; // « sexe » vaut « M »
    QString cleImageAnnee;
    QString infoBulleAnnee;
    QString cleImageHeure;
    QString infoBulleHeure;
};

// Ce que les pages lisent et écrivent, pris au thème qui les ajoute.
struct ChantierCalendrier
{
    page::ControlePage& page;
    Contexte& ctx;
    plateforme::Recordset& HEXAGRAMMES;
    TraceAstres& trace;
    periodes::ServicesPeriodes& services;
    const periodes::NaissanceTheme& naissance;
    PersonneCalendrier personne;
    // Date du calendrier d'étude quand les pages commencent : le jour de toutes les pages.
    ValeurDate DateCalendrierEtude;
    // La date et l'heure d'étude que l'utilisateur a posées, corrigées, « jj/mm/aaaa hh:mm », pour
    // l'en-tête : les jours des pages passent par le même calcul et ne doivent pas la remplacer.
    QString TexteDateEtude;

    // Périodes et portails de la date d'étude du panneau, sans rien tracer.
    Resultat<void> CalculeJour();
    // L'hexagramme d'un cadre, sous son coin bas droit ; il prend la place libre la plus proche
    // sous le cadre, ses légendes écourtées s'il le faut, sans recouvrir les textes déjà écrits.
    void DessineHexagramme(const TypeCadre& cadre, int palaisHaut, int palaisBas, bool sens,
                           bool sensEntier = false);
};

// Les pages, à la suite du thème : en-tête, corps et pied de chacune ; puis la date d'étude, son
// heure et ses portails remis comme avant.
Resultat<void> AjoutePagesCalendrier(ChantierCalendrier& chantier);

// Rang de la semaine d'une date dans son année civile, la semaine du 1er janvier étant la
// semaine 1 et chaque semaine commençant le jour donné (1 lundi … 7 dimanche) : les lignes de la
// grille d'un mois.
int NumeroSemaine(ValeurDate date, int premierJour);
// Numéro de semaine que lit un lecteur français (norme ISO 8601 : semaines du lundi, la semaine 1
// est celle du premier jeudi de janvier ; le 1er janvier 2027 est de la semaine 53 de 2026).
int NumeroSemaineIso(ValeurDate date);

// Phase de la Lune d'un jour de la lunaison [debut, suivante[ : pourcentage écoulé (jours
// entiers), libellé de l'en-tête (ses blancs de queue compris), trigramme et numéro 1 à 8.
struct PhaseLune
{
    float pourcentage = 0;
    QString libelle;
    QString cleTrigramme;
    int numero = 1;
};
PhaseLune CalculePhaseLune(ValeurDate debutMois, ValeurDate moisSuivant, ValeurDate jour);
// La phase de la date d'étude calculée en dernier : celle de son jour chinois dans sa lunaison (une
// première heure commencée la veille au soir est du lendemain). L'en-tête des pages et la
// recherche la lisent toutes deux ici.
PhaseLune PhaseDateEtude(const ResultatsCalendrier& cal);

// Le premier jour du mois d'une date, à 0 h.
ValeurDate PremierDuMois(ValeurDate date);

// Le texte en capitale initiale (« lundi » → « Lundi »).
QString PremiereMajuscule(const QString& texte);

// Corps des pages, dessinés entre l'en-tête et le pied.
// La rangée du haut (décennie, année et mois d'étude) commune à l'analyse structurelle et à la
// semaine ; le cadre de l'année de la décennie seulement pour l'analyse.
void DessineCadresPeriodes(ChantierCalendrier& c);
Resultat<void> DessineAnalyseStructurelle(ChantierCalendrier& c);
Resultat<void> DessineCalendrierSemaine(ChantierCalendrier& c);
// Page P du calendrier du mois ou de l'année ; rend le nombre de jours du mois.
Resultat<int> DessineCalendrierMois(ChantierCalendrier& c, int P);

} // namespace theme
