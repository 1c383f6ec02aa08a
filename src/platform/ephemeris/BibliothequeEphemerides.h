#pragma once

#include "shared/Resultat.h"

// Ce que l'uranologie demande à la bibliothèque d'éphémérides : angle et visibilité des cinq
// planètes visibles à l'œil nu, passage au méridien et ascension droite de quatre étoiles de
// référence. Chaque appel reçoit la longitude du lieu d'étude (degrés, est positif) puis le
// jour (année, mois, jour du calendrier grégorien) ; l'heure n'est jamais donnée.
namespace plateforme
{

// Codes des planètes et des étoiles, tels que les passent les appelants.
namespace astre
{
constexpr int Mercure = 1;
constexpr int Venus = 2;
constexpr int Mars = 4;
constexpr int Jupiter = 5;
constexpr int Saturne = 6;

constexpr int Niao = 26; // Régulus, alpha du Lion
constexpr int Huo = 27;  // Antarès, alpha du Scorpion
constexpr int Xu = 28;   // iota du Verseau
constexpr int Mao = 29;  // eta du Taureau (Alcyone)
} // namespace astre

// Années que couvrent nos calculs : la précession de nos formules vaut mille ans de part et
// d'autre de l'an 2000, et le tampon de passage (AAAAMMJJHHMM) veut une année de quatre
// chiffres. L'année qui suit l'an 3000 reste permise : l'uranologie de l'an 3000 s'achève au
// printemps 3001.
constexpr int kPremiereAnneeEphemerides = 1000;
constexpr int kDerniereAnneeEphemerides = 3001;

class BibliothequeEphemerides
{
public:
    virtual ~BibliothequeEphemerides() = default;

    // 1.0 quand la planète est au ciel ce jour-là pour l'étoile de la saison, 0.0 sinon.
    virtual Resultat<double> PlaneteAuCiel(double longitude, int annee, int mois, int jour, int planete,
                                           int etoile) = 0;
    // Angle de la planète ce jour-là, en degrés de 0 à 360 ; il croît quand elle va directe.
    virtual Resultat<double> CalculeVitessePlanete(double longitude, int annee, int mois, int jour,
                                                   int planete, int etoile) = 0;
    // Passage de l'étoile au méridien ce jour-là, en nombre dont les douze chiffres se lisent
    // AAAAMMJJHHMM.
    virtual Resultat<double> CalculeDateTransit(double longitude, int annee, int mois, int jour,
                                                int etoile) = 0;
    // Ascension droite de l'étoile ce jour-là, en radians.
    virtual Resultat<double> CalculeRAAstre(double longitude, int annee, int mois, int jour, int etoile) = 0;
};

} // namespace plateforme
