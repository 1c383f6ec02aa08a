#pragma once

#include "calendar/PilierAnnee.h"
#include "chart/DemandeTheme.h"
#include "chart/astres/PlacementAstres.h"
#include "platform/db/ControlesDonnees.h"
#include "platform/dialogs/Dialogues.h"
#include "platform/page/ControlePage.h"
#include "shared/Resultat.h"

#include <QString>
#include <functional>

struct Contexte;

// La page du thème de la personne courante.
namespace theme
{

// Ce que la fenêtre principale montre après un thème.
struct AffichageTheme
{
    // Faux quand rien n'a été tracé : programme en fermeture ou thème déjà en cours.
    bool dessine = false;
    // Image du signe de l'année de naissance.
    calendrier::AnneeNatale annee;
    // Image du signe de l'heure de naissance : clé « S1 » à « S12 », bulle et étiquette.
    QString cleImageHeure;
    QString infoBulleHeure;
    QString etiquetteHeure;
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
    // Enregistre les réglages (la correction de l'heure d'étude peut effacer la zone d'étude).
    std::function<void()> SauveConfig;
    // Le calendrier d'étude prend ce jour, comme un clic de l'utilisateur (pages de calendrier).
    std::function<void(ValeurDate)> Cal322_Click;
    // Montre la décennie courante (barre d'état, image et menu du bouton des décennies).
    std::function<void()> MontreDecennie;
};

// Calcule les données chinoises de naissance de la personne courante (ligne courante de
// PERSONNE, date corrigée dans ctx.lieux), en écrit les champs dans sa fiche, dessine tout le
// thème sur la page (un document complet) avec les méthodes de la demande et en garde la copie
// « Theme.pdf » dans son dossier. Quand la demande en a, les pages de calendrier ou d'analyse
// structurelle suivent le thème dans le même document, et aucune copie n'est écrite : c'est à
// l'appelant de proposer la sienne. Les astres placés passent par `trace`, qui les écrit sur la
// page. La date d'étude est celle du panneau d'étude, corrigée par les périodes du pays d'étude
// (CORRDATE2) et la ville d'étude.
Resultat<AffichageTheme> AfficheTheme(Contexte& ctx, plateforme::ControlesDonnees& donnees,
                                      page::ControlePage& planche, ServicesTheme& services,
                                      TraceAstres& trace, const DemandeTheme& demande);

} // namespace theme
