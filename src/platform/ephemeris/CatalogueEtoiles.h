#pragma once

#include <optional>

// Les quatre étoiles de référence de l'uranologie : positions et mouvements propres à
// l'époque J2000 (repère ICRS, réduction Hipparcos de 2007), et leur position apparente à une
// date.
namespace plateforme
{

struct EtoileCatalogue
{
    int code; // code de l'étoile pour la bibliothèque (26 à 29)
    const char* nom;
    double ascensionDroite;    // degrés, J2000
    double declinaison;        // degrés, J2000
    double mouvementPropreAD;  // millisecondes d'arc par an, multiplié par cos(déclinaison)
    double mouvementPropreDec; // millisecondes d'arc par an
};

const EtoileCatalogue* TrouveEtoile(int code);

struct PositionEquatoriale
{
    double ascensionDroite; // degrés, 0 à 360
    double declinaison;     // degrés
};

// Vitesse de la Terre autour du Soleil, en unités astronomiques par jour, sur l'équateur J2000,
// et nutation du jour : ce que la réduction demande aux éphémérides.
struct EtatTerre
{
    double vitesse[3];
    double obliquiteMoyenne;  // degrés
    double obliquiteVraie;    // degrés
    double nutationLongitude; // degrés
};

// Position apparente de l'étoile à l'instant jjTT (jour julien en temps terrestre) : mouvement
// propre depuis J2000, aberration annuelle, précession (IAU 1976), nutation ; rapportée à
// l'équateur vrai et à l'équinoxe de la date.
PositionEquatoriale PositionApparente(const EtoileCatalogue& etoile, double jjTT, const EtatTerre& terre);

} // namespace plateforme
