#pragma once

#include "shared/Options.h"

#include <optional>

// Ce qu'une commande demande au thème qu'elle fait dresser : les méthodes de son tracé et les pages
// qui le suivent. Le thème le reçoit en paramètre et ne lit aucun drapeau posé pour lui.
namespace theme
{

// Les méthodes avec lesquelles un thème se dessine.
struct Methodes
{
    bool astresMobiles = false; // astres de l'année d'étude
    bool portails = false;      // portails de la date d'étude et leurs hexagrammes
    // Faux : le thème détermine d'abord la décennie de la date d'étude (NumDecennie), puis la note
    // fixée dans Modes::DecennieFixee ; vrai : il garde celle qui est choisie.
    bool decennieFixee = false;
};

// Celles des boutons de la fenêtre principale, telles que l'utilisateur les a laissées.
inline Methodes MethodesChoisies(const Modes& modes)
{
    return {modes.MethodeAstresMobiles, modes.MethodePortails, modes.DecennieFixee};
}

// Celles que les rapports et les recherches imposent à leur thème : astres mobiles, portails et
// décennie de la date d'étude.
inline constexpr Methodes kMethodesEtude{true, true, false};

// Les pages que la fenêtre des modules et la fenêtre de recherche font ajouter au thème.
enum class PageCalendrier
{
    Semaine,
    Mois,
    Annee,
    AnalyseStructurelle,
};

struct DemandeTheme
{
    Methodes methodes;
    // Les pages de calendrier ou d'analyse structurelle qui suivent le thème dans son document ;
    // aucune pour le thème seul.
    std::optional<PageCalendrier> pagesCalendrier = std::nullopt;
};

} // namespace theme
