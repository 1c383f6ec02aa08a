#pragma once

// Ce que les fenêtres d'études gardent d'une ouverture à l'autre, tenu par la fenêtre principale.
namespace etudes
{

struct EtatEtudes
{
    // Position, dans la liste des sélections, de la dernière sélection choisie : chaque
    // ouverture de la fenêtre des astres la réapplique.
    int IndexSelectionAstres = 0;
};

} // namespace etudes
