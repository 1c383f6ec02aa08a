#pragma once

#include "platform/ephemeris/BibliothequeEphemerides.h"
#include "platform/page/ControlePage.h"
#include "shared/Resultat.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/Tableau.h"
#include "shared/ValeurDate.h"

#include <QString>
#include <functional>

struct Contexte;

namespace plateforme
{
struct ControlesDonnees;
class Recordset;
} // namespace plateforme
namespace calendrier
{
struct SuitesCorrections;
} // namespace calendrier

// L'uranologie chinoise de l'année d'étude : passages des quatre étoiles de référence aux
// points des saisons, trajectoires des cinq planètes visibles, graphe de l'année, bilan
// planétaire du jour d'étude et dates des changements de mouvement.
namespace uranologie
{

// Planètes dans l'ordre fixe de l'uranologie (codes des éphémérides) ; les tables sont
// indicées par ces codes, de 1 à 10.
constexpr int kPlanetes[5] = {plateforme::astre::Mercure, plateforme::astre::Venus, plateforme::astre::Mars,
                              plateforme::astre::Jupiter, plateforme::astre::Saturne};
constexpr int kNbJoursUranologie = 400;

// États du mouvement d'une planète.
namespace mouvement
{
constexpr int AucunVu = 0;
constexpr int Direct = 1;
constexpr int Retrograde = -1;
constexpr int StationnaireApresDirect = 2;
constexpr int StationnaireApresRetrograde = -2;
} // namespace mouvement

// Un jour de l'année d'uranologie : l'enregistrement n porte le jour n - 1 compté depuis le
// début du printemps (JourDeLEnregistrement).
struct TypeJourPlanete
{
    Tableau<int, 10> NbJoursCiel;        // jours de suite au ciel, jusqu'à ce jour compris
    Tableau<double, 10> PositionPlanete; // angle du jour, degrés
    Tableau<int, 10> Trajectoire;        // état du mouvement, du pas de ce jour au lendemain
    int NumJour = 0;                     // numéro de l'enregistrement
};

// Ce que l'uranologie laisse après elle, jusqu'à la suivante.
struct DonneesUranologie
{
    // Saisons de l'année d'uranologie, d'un début du printemps au suivant.
    DatesSaisons saisons;
    Tableau<TypeJourPlanete, kNbJoursUranologie> JourPlanete;
    int IndJour = 1;
    // Changements de mouvement datés, en texte riche : planète 1 à 10, saison 1 à 4.
    Tableau<Tableau<QString, 4>, 10> TextePlanete;
    // Ascensions droites des étoiles de référence, en degrés de 0 à 360 : le repère des angles
    // des planètes, pour que le graphe montre entre une planète et une étoile l'écart du ciel.
    double AngleNiao = 0;
    double AngleHuo = 0;
    double AngleXu = 0;
    double AngleMao = 0;
};

// La fenêtre dont la barre suit l'uranologie : celle des modules, qui écrit l'uranologie seule
// dans la fenêtre des documents, ou celle des chapitres, dont l'interprétation en fait un
// chapitre.
enum class BarreUranologie
{
    Chapitres,
    Modules
};

// La barre de progression que la fenêtre appelante relie ; chaque fonction peut rester vide.
// Son rythme dépend de la fenêtre : la barre des modules gagne 1 après les passages puis 1 tous
// les 21 pas de planète ; celle des chapitres passe à 6 puis gagne 0,1 tous les 10 pas.
struct ProgressionUranologie
{
    std::function<void(double pas)> avance;
    std::function<void(double valeur)> fixe;
    // Laisse la fenêtre traiter ses événements en attente (repeindre).
    std::function<void()> cedeEvenements;
    BarreUranologie barre = BarreUranologie::Chapitres;
};

// Ce que l'uranologie demande autour d'elle.
struct ServicesUranologie
{
    plateforme::BibliothequeEphemerides& ephemerides;
    // Texte de l'heure solaire puis de l'heure légale d'un tampon de passage au lieu d'étude.
    std::function<QString(double tampon)> TexteHeureSolaireLegale;
    // Paragraphe d'ouverture (ligne de la table ASPECTS de TypeAspect -12).
    QString introduction;
    ProgressionUranologie progression;
};

// Années d'étude dont l'uranologie peut être calculée : au plus l'an 3000, au moins la première
// année des éphémérides.
constexpr int kPremiereAnneeUranologie = plateforme::kPremiereAnneeEphemerides;
constexpr int kDerniereAnneeUranologie = 3000;
// Message (titré « ATTENTION ») qui refuse l'uranologie d'une année hors de ces bornes ; vide
// quand l'année est permise.
QString RefusAnneeUranologie(int annee);

// Le jour que porte un enregistrement rempli (NumJour de 1 à L), debut étant le début du
// printemps de l'année.
ValeurDate JourDeLEnregistrement(ValeurDate debut, const TypeJourPlanete& jour);
// Numéro de l'enregistrement (1 à L) qui porte le jour donné, 0 quand il est hors de l'année :
// le graphe et le bilan y lisent le ciel du jour d'étude.
int EnregistrementDuJour(const DonneesUranologie& u, ValeurDate debut, ValeurDate jour, int L);

// Suit les cinq planètes jour par jour sur une saison, de DateDebSaison jusqu'à la veille de
// DateFinSaison, à partir de l'enregistrement IndJour ; EtoileRef est le code de l'étoile de la
// saison (26 à 29) et Saison (1 à 4) la colonne des textes.
// Le pas d'un jour au lendemain est direct ou rétrograde ; il est stationnaire quand la planète
// avance de moins du dixième de son train moyen (Mercure et Vénus 0,0986° par jour, Mars
// 0,0524°, Jupiter 0,0083°, Saturne 0,0033°) et le jour où elle fait demi-tour. Chaque saison
// s'ouvre sur l'état de son premier pas, chaque changement d'état est daté, et chaque
// demi-tour a sa ligne « Changement de sens », d'une saison à l'autre aussi.
Resultat<void> DetermineTrajectoirePlanete(const Contexte& ctx, DonneesUranologie& u,
                                           ServicesUranologie& services, ValeurDate DateDebSaison,
                                           ValeurDate DateFinSaison, int Saison, int EtoileRef);

// Dessine l'année sur une nouvelle page : L est la longueur de l'année en jours (au moins 3),
// les enregistrements 1 à L de la table des jours sont lus, chacun à la ligne de son jour, les
// saisons de u en bandes.
void DessineUranologie(page::ControlePage& planche, const Contexte& ctx, const DonneesUranologie& u, int L);

// Écrit l'uranologie de l'année aux saisons données dans la page, dont le document est commencé
// et reste ouvert. Lit ce que le dernier thème a laissé : date d'étude et son texte, longitude du
// lieu d'étude.
Resultat<void> TraiteUranologie(page::ControlePage& planche, const Contexte& ctx, DonneesUranologie& u,
                                const DatesSaisons& saisons, ServicesUranologie& services);

// La même, telle que le programme l'appelle : éphémérides de Swiss Ephemeris, heures du pays
// et de la ville d'étude (CORRDATE2, VillesEtude), ouverture lue dans ASPECTS. Les avertissements
// des heures corrigées vont à `corrections`, que la fenêtre montre ensuite.
Resultat<void> TraiteUranologie(page::ControlePage& planche, Contexte& ctx, DonneesUranologie& u,
                                plateforme::ControlesDonnees& donnees,
                                calendrier::SuitesCorrections& corrections,
                                ProgressionUranologie progression);

// Paragraphe d'ouverture : Description de la première ligne d'ASPECTS de TypeAspect -12, sans
// blancs autour ; vide (et noté au journal) quand la ligne manque.
QString IntroductionUranologie(plateforme::Recordset& ASPECTS);

// Copie « Uranologie.pdf » du document de la page dans le dossier de la personne (nom et
// prénom sans blancs autour, joints par un blanc) ; rend le chemin écrit.
Resultat<QString> SauveUranologiePdf(const page::ControlePage& planche, const Contexte& ctx,
                                     const QString& nom, const QString& prenom);

} // namespace uranologie
