#pragma once

#include "calendar/HeureLegale.h"
#include "platform/db/ControlesDonnees.h"
#include "shared/Palais.h"
#include "shared/Resultat.h"
#include "shared/Tableau.h"
#include "shared/TablesNoms.h"
#include "shared/ValeurDate.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

struct Contexte;

// La recherche de configuration : dans les dix années de la décennie en cours de la personne,
// les dates et heures chinoises où les portails de l'année, du mois, du jour et de l'heure
// tombent sur des palais qui répondent à la configuration choisie. Elle avance niveau par niveau
// (années, puis mois lunaires des années gardées, puis les jours chinois de ces mois et leurs
// heures) et calcule chaque candidat comme le thème calcule sa date d'étude, par les mêmes jours et
// heures chinois que les pages de calendrier ; rien n'est écrit, ni panneau, ni réglage.
namespace etudes
{

// Quelle recherche la fenêtre offre (ModeRecherche).
constexpr int kRechercheElements = 1; // quatre éléments prédéterminés
constexpr int kRechercheAstre = 2;    // un astre donné
constexpr int kMaxDatesTrouvees = 200;

// Un niveau du mode 1 : un élément et, au besoin, une parité.
struct NiveauRecherche
{
    int element = 1; // rang 1 à 5 : « Bois », « Feu », « Terre », « Métal », « Eau »
    int parite = 0;  // 0 « Parité indif. », 1 « Yang », 2 « Yin »
};

// La configuration choisie dans la fenêtre.
struct SelectionRecherche
{
    int ModeRecherche = kRechercheElements;
    // Niveaux 1 « Métaphysique » (année) à 4 « Corporel » (heure).
    std::array<NiveauRecherche, 4> niveaux{};
    // Position, comptée depuis 1, de l'élément choisi de la liste des phases : 1 « Indiférent »,
    // 2 à 9 les phases 1 à 8 ; le nombre d'éléments plus un quand aucun n'est choisi ; 1 pour
    // une liste vide (mode 2).
    int phase = 1;
    int NumAstreRecherche = 0;
    bool PalaisOppose = false;  // « Palais opposé »
    bool PalaisTrigone = false; // « Palais au trigone »
};

// Le test d'un palais (branche 1 à 12). Mode 1 : l'élément du palais, précédé de son signe
// (« +Eau ») quand la parité compte. Mode 2 : le numéro de l'astre cherché quand il siège dans
// le palais ou dans un partenaire demandé (l'opposé, les deux trigones), vide sinon. Un palais
// hors de 1 à 12 donne le texte vide.
QString CritereRecherchePalais(const TabPalaisType& TabPalais, const SelectionRecherche& s, int palais,
                               bool parite);

// Ce qu'un niveau attend du test de son portail.
struct CibleNiveau
{
    QString texte;
    bool parite = false;
};
CibleNiveau CibleDuNiveau(const TablesNoms& noms, const SelectionRecherche& s, int niveau);

// Phase (1 à 8) du jour dans la lunaison [debutMois, moisSuivant[, en jours entiers ; et si la
// phase choisie en position t de la liste des phases l'admet.
int PhaseDuJour(ValeurDate debutMois, ValeurDate moisSuivant, ValeurDate jour);
bool PhaseAdmise(int t, int phase);

// Première année grégorienne de la décennie en cours : celle où la personne a l'âge Souei du
// début de la décennie (cycle, rang de la décennie et bureau de l'élément du dernier thème).
int PremiereAnneeRecherche(const Contexte& ctx);

// Le lieu d'étude tel que le thème le corrige : les périodes d'heure légale du pays d'étude et
// la ville d'étude courante. Lu une fois par recherche.
struct LieuEtudeRecherche
{
    calendrier::PeriodesLegales periodes;
    calendrier::VilleCourante ville;
};
LieuEtudeRecherche LieuEtudeDuTheme(plateforme::ControlesDonnees& donnees);

// Les années parcourues : dix depuis la première de la décennie dans le programme.
struct PlageRecherche
{
    int premiereAnnee = 0;
    int nombreAnnees = 10;
};

// Ce que la recherche dit en avançant. Après chaque texte de progression (où la fenêtre laisse
// passer les événements), elle lit Annulee et s'arrête quand il est vrai.
struct SuiviRecherche
{
    std::function<void(const QString&)> Progression;
    std::function<bool()> Annulee;
};

struct TrouveesRecherche
{
    // Les résultats dans l'ordre trouvé, la date vide (0) après le dernier.
    Tableau<ValeurDate, kMaxDatesTrouvees> DatesTrouvees;
    int nombre = 0;
    bool anneeGardee = false; // au moins une année a passé le premier niveau
    bool annulee = false;
    int candidats = 0; // dates-heures calculées
};

// La recherche. Le thème de la personne doit avoir été dessiné juste avant, avec les astres
// mobiles et les portails : elle en lit la naissance, la décennie et, en mode 2, les astres des
// palais. Un résultat est la première minute légale d'une heure chinoise, telle que les pages de
// calendrier la font commencer ; retapé comme date d'étude, il donne les quatre portails cherchés.
Resultat<TrouveesRecherche> RechercheConfiguration(const Contexte& ctx, const SelectionRecherche& s,
                                                   const LieuEtudeRecherche& lieu, PlageRecherche plage,
                                                   const SuiviRecherche& suivi);

// Les lignes de la liste des résultats : « date : jj/mm/aaaa hh:mm » par résultat, ou la seule
// ligne « Pas de solution... » quand aucune année n'a passé le premier niveau.
QStringList LignesResultats(const TrouveesRecherche& t);
inline const QString kPasDeSolution = QStringLiteral("Pas de solution...");

} // namespace etudes
