#include "calendar/PilierJour.h"

#include "shared/Arithmetique.h"

#include <cmath>

namespace calendrier
{

namespace
{

int JourDeLAnnee(const ValeurDate::Parties& p)
{
    int jours = p.jour;
    for (int mois = 1; mois < p.mois; ++mois)
        jours += ValeurDate::joursDansMois(p.annee, mois);
    return jours;
}

// Avant la réforme, le cycle se compte dans le calendrier julien : 5 jours par an de plus que
// 360, un par année bissextile passée, puis le jour de l'année, où 1500 ou 1300 ont leur 29
// février.
int NumeroJourCycleJulien(const ValeurDate::Parties& p)
{
    const int y = p.annee;
    const int base = static_cast<int>(arith::ModuloPositif(
                         5L * y + static_cast<long>(arith::Int((y - 1) / 4.0)) + 7, 60)) +
                     1;
    int jourJulien = JourDeLAnnee(p);
    if (p.mois > 2 && y % 4 == 0 && !ValeurDate::bissextile(y))
        ++jourJulien;
    const int n = (base + jourJulien) % 60;
    return n == 0 ? 60 : n;
}

} // namespace

int NumeroJourCycle(ValeurDate jour)
{
    static const ValeurDate kReforme = ValeurDate::depuis(1582, 10, 15);
    if (jour < kReforme)
        return NumeroJourCycleJulien(jour.parties());
    // Depuis la réforme, le cycle suit le compte des jours : le 1er janvier 2000 est le 55e.
    return static_cast<int>(arith::ModuloPositif(static_cast<long>(jour.dateSeule().serie()) + 8, 60)) + 1;
}

ValeurDate VersMeridienReference(const Options& options, ValeurDate instant, DecalageReference lieu)
{
    if (!options.HeuresDarinko)
        return instant;
    return instant.plusHeures(lieu.heures).plusMinutes(std::round(lieu.minutes));
}

Resultat<const FicheArbre*> CalculJourChinois(Calendrier cal, ValeurDate DateJour, DecalageReference lieu)
{
    return ArbreParNumero(cal.arbres, NumeroJourCycle(VersMeridienReference(cal.options, DateJour, lieu)));
}

} // namespace calendrier
