#pragma once

#include "platform/ephemeris/BibliothequeEphemerides.h"

#include <unordered_map>

namespace plateforme
{

// Les éphémérides de l'uranologie sur Swiss Ephemeris, les étoiles tirées de notre catalogue.
//
// Choix de calcul :
// - l'instant d'un jour est celui du passage au méridien du lieu de l'étoile que l'appel
//   nomme (le premier après minuit, heure solaire moyenne du lieu) ;
// - l'angle d'une planète est son ascension droite apparente de la date, dans le même repère
//   que celle des étoiles ;
// - une planète est au ciel quand son élongation dépasse son arc de vision (Mercure 10°,
//   Vénus 5°, Mars 11,5°, Jupiter 9°, Saturne 11°) à cet instant ; la latitude n'y joue pas ;
// - le tampon de passage est l'heure solaire moyenne du lieu plus le décalage du lieu
//   (longitude / 15 heures, en minutes entières) : l'appelant, qui ôte ce décalage, lit
//   l'heure solaire vraie du passage.
class EphemeridesSuisses : public BibliothequeEphemerides
{
public:
    Resultat<double> PlaneteAuCiel(double longitude, int annee, int mois, int jour, int planete,
                                   int etoile) override;
    Resultat<double> CalculeVitessePlanete(double longitude, int annee, int mois, int jour, int planete,
                                           int etoile) override;
    Resultat<double> CalculeDateTransit(double longitude, int annee, int mois, int jour, int etoile) override;
    Resultat<double> CalculeRAAstre(double longitude, int annee, int mois, int jour, int etoile) override;

    // Instant (jour julien en temps universel) du passage de l'étoile au méridien du lieu ce
    // jour-là.
    Resultat<double> InstantTransit(double longitude, int annee, int mois, int jour, int etoile);
    // Élongation de la planète (distance angulaire au Soleil, degrés) à l'instant jjTU.
    Resultat<double> Elongation(double jjTU, int planete);
    // Ascension droite apparente de la planète (degrés) à l'instant jjTU.
    Resultat<double> AscensionDroitePlanete(double jjTU, int planete);
    // Ascension droite apparente de l'étoile (degrés) à l'instant jjTU.
    Resultat<double> AscensionDroiteEtoile(double jjTU, int etoile);

private:
    // Passages déjà calculés : un jour en demande plusieurs (angle et visibilité de cinq
    // planètes). Vidé quand la longitude change.
    double longitudeMemoire_ = 0;
    std::unordered_map<long long, double> transits_;
};

} // namespace plateforme
