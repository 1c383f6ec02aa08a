// Les calculs du calendrier et du thème se lient et tournent sans les bibliothèques des fenêtres :
// ce programme est lié sans --as-needed, si bien que toute bibliothèque de sa ligne de liaison est
// chargée ; Qt6::Widgets ne doit pas y être.
#include "calendar/NouvellesLunes.h"
#include "chart/palais/VarPalais.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

namespace
{

bool chargee(const std::string& bibliotheque)
{
    std::ifstream carte("/proc/self/maps");
    std::string ligne;
    while (std::getline(carte, ligne))
        if (ligne.find(bibliotheque) != std::string::npos)
            return true;
    return false;
}

} // namespace

int main()
{
    if (chargee("libQt6Widgets"))
    {
        std::fputs("Qt6::Widgets est lié aux calculs du calendrier et du thème.\n", stderr);
        return 1;
    }
    // Nouvelle lune du 6 janvier 2000 (jour julien 2451550,26) et palais du Rat, en bas à droite.
    const double jourJulien = calendrier::CalculeLunaison(0);
    PalaisTheme palais;
    theme::InitVarPalais(palais, false);
    if (std::fabs(jourJulien - 2451550.26) > 0.01 || palais.CoordPalais(1).X1 != 50)
    {
        std::fputs("Les calculs liés sans les fenêtres ne rendent pas ce qu'on attend.\n", stderr);
        return 1;
    }
    return 0;
}
