#pragma once

#include "platform/ephemeris/BibliothequeEphemerides.h"
#include "shared/ValeurDate.h"

#include <functional>
#include <map>
#include <set>
#include <utility>

// Éphémérides d'essai, écrites d'avance : l'angle d'une planète est une fonction du jour (en
// jours depuis `origine`), la visibilité un ensemble de (planète, jour), le passage d'une
// étoile tombe à midi pile et son ascension droite est fixe. Chaque appel est compté.
struct EphemeridesScriptees : plateforme::BibliothequeEphemerides
{
    ValeurDate origine = ValeurDate::depuis(2024, 2, 4);
    // Angle par planète ; par défaut 1° par jour depuis 10° × code.
    std::map<int, std::function<double(int jour)>> angles;
    std::set<std::pair<int, int>> auCiel;    // (planète, jour)
    std::map<int, double> ascensionsDroites; // étoile → radians
    int appelsAngle = 0;
    int appelsCiel = 0;

    int Jour(int annee, int mois, int jour) const
    {
        return static_cast<int>(ValeurDate::depuis(annee, mois, jour).serie() - origine.serie());
    }

    Resultat<double> PlaneteAuCiel(double, int annee, int mois, int jour, int planete, int) override
    {
        ++appelsCiel;
        return auCiel.count({planete, Jour(annee, mois, jour)}) ? 1.0 : 0.0;
    }
    Resultat<double> CalculeVitessePlanete(double, int annee, int mois, int jour, int planete, int) override
    {
        ++appelsAngle;
        const int j = Jour(annee, mois, jour);
        if (auto f = angles.find(planete); f != angles.end())
            return f->second(j);
        const double a = 10.0 * planete + j;
        return a - 360.0 * static_cast<int>(a / 360.0);
    }
    Resultat<double> CalculeDateTransit(double, int annee, int mois, int jour, int etoile) override
    {
        // Midi, plus l'étoile en minutes pour distinguer les quatre.
        return ((annee * 100.0 + mois) * 100 + jour) * 10000 + 1200 + etoile;
    }
    Resultat<double> CalculeRAAstre(double, int, int, int, int etoile) override
    {
        if (auto ad = ascensionsDroites.find(etoile); ad != ascensionsDroites.end())
            return ad->second;
        return 0.0;
    }
};
