#include "calendar/JourChinois.h"

#include "calendar/PilierHeure.h"
#include "calendar/PilierJour.h"

#include <algorithm>
#include <cmath>

namespace calendrier
{

ValeurDate ArrondiMinute(ValeurDate instant)
{
    return ValeurDate(std::round(instant.serie() * 1440.0) / 1440.0);
}

ValeurDate JourChinoisDe(const Options& options, ValeurDate solaire, DecalageReference lieu)
{
    // Sans les heures dès minuit, une heure à partir de 23 h compte pour le lendemain.
    const ValeurDate compte =
        options.HeuresDarinko ? VersMeridienReference(options, solaire, lieu) : solaire.plusHeures(1);
    return ArrondiMinute(compte).dateSeule();
}

ValeurDate DebutJourChinois(const Options& options, ValeurDate jour, DecalageReference lieu)
{
    const ValeurDate minuit = jour.dateSeule();
    if (!options.HeuresDarinko)
        return ArrondiMinute(minuit.plusHeures(-1));
    // Le minuit du méridien de référence ramené au lieu : le décalage dans l'autre sens.
    return ArrondiMinute(minuit.plusHeures(-lieu.heures).plusMinutes(-std::round(lieu.minutes)));
}

ValeurDate MilieuJourChinois(const Options& options, ValeurDate jour, DecalageReference lieu)
{
    return DebutJourChinois(options, jour, lieu).plusHeures(12);
}

std::vector<HeureDuJour> HeuresDuJourChinois(const Options& options, ValeurDate jour, DecalageReference lieu)
{
    const ValeurDate debutJour = DebutJourChinois(options, jour, lieu);
    const ValeurDate finJour = DebutJourChinois(options, jour.dateSeule().plusJours(1), lieu);
    // Les heures commencent aux heures paires (heures dès minuit) ou impaires de l'heure solaire :
    // la première est celle qui contient le début du jour.
    const ValeurDate grille = jour.dateSeule().plusHeures(options.HeuresDarinko ? -48 : -49);
    const double minutes = std::round((debutJour.serie() - grille.serie()) * 1440.0);
    const ValeurDate premiere = grille.plusMinutes(120.0 * std::floor(minutes / 120.0));

    std::vector<HeureDuJour> heures;
    for (int k = 0; k < 13; ++k)
    {
        const ValeurDate debut = ArrondiMinute(premiere.plusHeures(2.0 * k));
        if (debut >= finJour)
            break;
        heures.push_back({NumeroHeureChinoise(options, debut.plusMinutes(1)), std::max(debut, debutJour),
                          std::min(ArrondiMinute(debut.plusHeures(2)), finJour), debut});
    }
    return heures;
}

} // namespace calendrier
