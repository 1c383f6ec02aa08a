#include "platform/ephemeris/CatalogueEtoiles.h"

#include "platform/ephemeris/BibliothequeEphemerides.h"

#include <cmath>
#include <numbers>
#include <swephexp.h>

namespace plateforme
{

namespace
{

constexpr double kDegre = std::numbers::pi / 180.0;
// Vitesse de la lumière en unités astronomiques par jour.
constexpr double kLumiere = 173.1446326846693;

// Heures, minutes, secondes (ou degrés, minutes, secondes d'arc) en degrés.
constexpr double Sexagesimal(double a, double m, double s, double facteur)
{
    return (a + m / 60.0 + s / 3600.0) * facteur;
}

// Positions et mouvements propres de la nouvelle réduction des données Hipparcos (2007).
const EtoileCatalogue kEtoiles[] = {
    {astre::Niao, "Régulus", Sexagesimal(10, 8, 22.311, 15), Sexagesimal(11, 58, 1.95, 1), -248.73, 5.59},
    {astre::Huo, "Antarès", Sexagesimal(16, 29, 24.4597, 15), -Sexagesimal(26, 25, 55.2094, 1), -12.11,
     -23.30},
    {astre::Xu, "iota du Verseau", Sexagesimal(22, 6, 26.22742, 15), -Sexagesimal(13, 52, 10.8615, 1), 36.89,
     -58.99},
    {astre::Mao, "Alcyone", Sexagesimal(3, 47, 29.0765, 15), Sexagesimal(24, 6, 18.494, 1), 19.34, -43.67},
};

} // namespace

const EtoileCatalogue* TrouveEtoile(int code)
{
    for (const EtoileCatalogue& e : kEtoiles)
        if (e.code == code)
            return &e;
    return nullptr;
}

PositionEquatoriale PositionApparente(const EtoileCatalogue& etoile, double jjTT, const EtatTerre& terre)
{
    // Mouvement propre, linéaire sur les coordonnées : au plus quelques minutes d'arc en mille ans.
    const double annees = (jjTT - 2451545.0) / 365.25;
    const double dec0 = etoile.declinaison + etoile.mouvementPropreDec * annees / 3.6e6;
    const double ad0 = etoile.ascensionDroite +
                       etoile.mouvementPropreAD * annees / 3.6e6 / std::cos(etoile.declinaison * kDegre);

    // Aberration annuelle au premier ordre : la direction penche vers la vitesse de la Terre.
    double u[3] = {std::cos(dec0 * kDegre) * std::cos(ad0 * kDegre),
                   std::cos(dec0 * kDegre) * std::sin(ad0 * kDegre), std::sin(dec0 * kDegre)};
    for (int i = 0; i < 3; ++i)
        u[i] += terre.vitesse[i] / kLumiere;
    const double ad1 = std::atan2(u[1], u[0]);
    const double dec1 = std::atan2(u[2], std::hypot(u[0], u[1]));

    // Précession de J2000 à l'équinoxe moyen de la date (angles ζ, z, θ de l'IAU 1976, en
    // secondes d'arc, t en siècles juliens).
    const double t = (jjTT - 2451545.0) / 36525.0;
    const double zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t * t * t) / 3600.0 * kDegre;
    const double z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t * t * t) / 3600.0 * kDegre;
    const double theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t * t * t) / 3600.0 * kDegre;
    const double a = std::cos(dec1) * std::sin(ad1 + zeta);
    const double b =
        std::cos(theta) * std::cos(dec1) * std::cos(ad1 + zeta) - std::sin(theta) * std::sin(dec1);
    const double c =
        std::sin(theta) * std::cos(dec1) * std::cos(ad1 + zeta) + std::cos(theta) * std::sin(dec1);
    const double ad2 = (std::atan2(a, b) + z) / kDegre;
    const double dec2 = std::asin(c) / kDegre;

    // Nutation : sur l'écliptique moyen de la date la longitude gagne Δψ, puis retour sur
    // l'équateur vrai.
    double equateur[3] = {ad2, dec2, 1.0};
    double ecliptique[3];
    swe_cotrans(equateur, ecliptique, terre.obliquiteMoyenne);
    ecliptique[0] += terre.nutationLongitude;
    swe_cotrans(ecliptique, equateur, -terre.obliquiteVraie);
    return {swe_degnorm(equateur[0]), equateur[1]};
}

} // namespace plateforme
