#pragma once

#include "calendar/HeureLegale.h"
#include "calendar/PilierAnnee.h"
#include "chart/DemandeTheme.h"
#include "chart/astres/PlacementAstres.h"
#include "platform/db/ControlesDonnees.h"
#include "platform/dialogs/Dialogues.h"
#include "platform/page/ControlePage.h"
#include "shared/Resultat.h"

#include <QString>
#include <functional>
#include <optional>

struct Contexte;
struct Modes;
struct PanneauNaissance;
struct PersonneCourante;

// La page du thème de la personne courante.
namespace theme
{

// Ce que la fiche de la personne reçoit des piliers de sa naissance ; la fenêtre l'y écrit
// (personnes::EcritPiliersNaissance).
struct PiliersNaissance
{
    // SECTEURPERSO, NUMMOISCHIN, ANNEECHIN, Destin, qualitecosm, et l'image du signe de l'année.
    calendrier::AnneeNatale annee;
    int HEURECHIN = 0;   // signe de l'heure, 1 à 12 : le compagnon de route
    int NUMJOURCHIN = 0; // numéro de l'heure dans le cycle, étiquette de son image
    QString Remarque;    // nom de l'heure (animal puis tronc), bulle de son image
};

// Ce qu'un thème rend à la fenêtre principale. Même manqué ou interrompu, il dit ce qu'il a
// trouvé jusque-là : la fenêtre montre les avertissements, enregistre les réglages et écrit les
// piliers dans la fiche, puis signale l'erreur.
struct AffichageTheme
{
    // Faux quand rien n'a été tracé : programme en fermeture, thème déjà en cours, date d'étude
    // sans période d'heure légale, ou erreur.
    bool dessine = false;
    std::optional<Erreur> erreur;
    // Les piliers de naissance, dès qu'ils sont calculés.
    std::optional<PiliersNaissance> piliers;
    // Avertissements des corrections de la date d'étude, réglages à enregistrer.
    calendrier::SuitesCorrections corrections;
    // Panneau 1 de la barre d'état : « Destin : » et le destin de la personne.
    QString barreEtat;
    // Copie « Theme.pdf » écrite, vide quand elle n'a pas pu l'être ou qu'elle n'est pas faite.
    QString cheminPdf;
    // Des pages de calendrier suivent le thème dans le document : la copie « Theme.pdf » n'est
    // pas écrite, la fenêtre propose celle du calendrier.
    bool pagesCalendrier = false;
    // Dossier des copies PDF de la personne : « Nom Prénom ».
    QString dossierPdf;
};

// Ce que le thème demande à la fenêtre principale.
struct ServicesTheme
{
    plateforme::Dialogues& dialogues;
    // Le calendrier d'étude prend ce jour, comme un clic de l'utilisateur (pages de calendrier).
    std::function<void(ValeurDate)> Cal322_Click;
    // Montre la décennie courante (barre d'état, image et menu du bouton des décennies).
    std::function<void()> MontreDecennie;
};

// L'avertissement que la fenêtre montre avant de demander un thème dont l'heure de naissance
// n'est pas corrigée (elle est dite solaire) : une fois par personne montrée, jamais pendant un
// autre thème ni à la fermeture.
std::optional<calendrier::Avertissement>
AvertissementHeureSolaire(const Modes& modes, const PanneauNaissance& naissance, PersonneCourante& personne);

// Calcule les données chinoises de naissance de la personne courante (ligne courante de
// PERSONNE, date corrigée dans ctx.lieux) et les rend pour sa fiche, dessine tout le thème sur la
// page (un document complet) avec les méthodes de la demande et en garde la copie « Theme.pdf »
// dans son dossier. Quand la demande en a, les pages de calendrier ou d'analyse structurelle
// suivent le thème dans le même document, et aucune copie n'est écrite : c'est à l'appelant de
// proposer la sienne. Les astres placés passent par `trace`, qui les écrit sur la page. La date
// d'étude est celle du panneau d'étude, corrigée par les périodes du pays d'étude (CORRDATE2) et
// la ville d'étude.
[[nodiscard]] AffichageTheme AfficheTheme(Contexte& ctx, plateforme::ControlesDonnees& donnees,
                                          page::ControlePage& planche, ServicesTheme& services,
                                          TraceAstres& trace, const DemandeTheme& demande);

} // namespace theme
