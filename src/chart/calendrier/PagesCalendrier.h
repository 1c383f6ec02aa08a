#pragma once

#include "chart/astres/PlacementAstres.h"
#include "chart/periodes/PeriodesEtude.h"
#include "chart/periodes/ServicesPeriodes.h"
#include "platform/db/Recordset.h"
#include "platform/page/ControlePage.h"
#include "shared/Resultat.h"

#include <QString>

struct Contexte;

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

// Ce que les pages lisent et écrivent, pris au thème qui les ajoute. La date d'étude, ses piliers
// et ses portails sont ceux que le thème vient de calculer et de garder dans le contexte ; les
// autres jours et heures des pages se calculent comme valeurs (JoursEtude), sans rien y écrire.
struct ChantierCalendrier
{
    page::ControlePage& page;
    Contexte& ctx;
    plateforme::Recordset& HEXAGRAMMES;
    TraceAstres& trace;
    periodes::ServicesPeriodes& services;
    const periodes::NaissanceTheme& naissance;
    PersonneCalendrier personne;

    // L'hexagramme d'un cadre, sous son coin bas droit, aux sept dixièmes de sa taille ; il prend la place
    // libre la plus proche sous le cadre, ses légendes écourtées s'il le faut, sans recouvrir les textes déjà
    // écrits.
    void DessineHexagramme(const TypeCadre& cadre, int palaisHaut, int palaisBas, bool sens,
                           bool sensEntier = false);
};

// Les jours et les heures des pages, calculés comme le thème calcule sa date d'étude : la
// naissance du thème, le lieu d'étude et ses heures légales.
class JoursEtude
{
public:
    JoursEtude(const Contexte& ctx, const periodes::NaissanceTheme& naissance,
               periodes::ServicesPeriodes& services);

    Resultat<periodes::EtudeCalculee> aSolaire(ValeurDate solaire) const;
    Resultat<periodes::EtudeCalculee> aLegale(ValeurDate legale) const;
    // Le jour chinois, puis une heure solaire de ce jour (periodes::EtudeDuJour, EtudeALHeure).
    Resultat<periodes::EtudeCalculee> duJour(ValeurDate jour) const;
    Resultat<periodes::EtudeCalculee> aHeure(const periodes::EtudeCalculee& jour, ValeurDate solaire) const;
    // Les douze heures du jour chinois, dans l'ordre de leurs débuts.
    std::vector<periodes::HeureEtude> heures(ValeurDate jour);

    const Contexte& ctx;
    const periodes::NaissancePortails naissance;
    const DecalageReference lieuEtude;
    periodes::HeuresLegalesEtude legales;
};

// Les pages, à la suite du thème : en-tête, corps et pied de chacune. Le panneau d'étude et ce que
// le thème a calculé de la date d'étude restent tels quels.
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
// La phase d'une date d'étude : celle de son jour chinois dans sa lunaison (une première heure
// commencée la veille au soir est du lendemain). L'en-tête des pages et la recherche la lisent
// toutes deux ici.
PhaseLune PhaseDuJourChinois(const calendrier::MoisEtude& mois, ValeurDate jourChinois);
// Celle de la date d'étude du thème.
PhaseLune PhaseDateEtude(const ResultatsCalendrier& cal);

// Le premier jour du mois d'une date, à 0 h.
ValeurDate PremierDuMois(ValeurDate date);

// Le haut (pour cent) d'une ligne voulue en y, repoussée sous le dernier texte écrit avec un point
// de blanc : à ces corps, les hauteurs en pour cent serrent les lignes plus que leur police.
double SousDernierTexte(const page::ControlePage& planche, double y);

// Le texte en capitale initiale (« lundi » → « Lundi »).
QString PremiereMajuscule(const QString& texte);

// Corps des pages, dessinés entre l'en-tête et le pied.
// La rangée du haut (décennie, année et mois d'étude) commune à l'analyse structurelle et à la
// semaine ; le cadre de l'année de la décennie seulement pour l'analyse.
void DessineCadresPeriodes(ChantierCalendrier& c, const PhaseLune& phase);
void DessineAnalyseStructurelle(ChantierCalendrier& c);
Resultat<void> DessineCalendrierSemaine(ChantierCalendrier& c, JoursEtude& jours);
// Page P du calendrier du mois ou de l'année : les jours chinois du mois civil. Rend le dernier.
Resultat<ValeurDate> DessineCalendrierMois(ChantierCalendrier& c, JoursEtude& jours, int P);

} // namespace theme
