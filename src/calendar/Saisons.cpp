#include "calendar/Saisons.h"

#include "calendar/JoursJuliens.h"

namespace calendrier
{

namespace
{

// Instant moyen du point cardinal n, polynômes valables de l'an 1000 à l'an 3000 et employés
// pour toute année (Y en millénaires depuis 2000).
double InstantMoyen(int n, double Y)
{
    const double Y2 = Y * Y;
    const double Y3 = Y2 * Y;
    const double Y4 = Y3 * Y;
    switch (n)
    {
    case kEquinoxeMars:
        return 2451623.80984 + 365242.37404 * Y + 0.05169 * Y2 - 0.00411 * Y3 - 0.00057 * Y4;
    case kSolsticeJuin:
        return 2451716.56767 + 365241.62603 * Y + 0.00325 * Y2 + 0.00888 * Y3 - 0.00030 * Y4;
    case kEquinoxeSeptembre:
        return 2451810.21715 + 365242.01767 * Y - 0.11575 * Y2 + 0.00337 * Y3 + 0.00078 * Y4;
    default:
        return 2451900.05952 + 365242.74049 * Y - 0.06223 * Y2 - 0.00823 * Y3 + 0.00032 * Y4;
    }
}

} // namespace

double CorrigeSaison(const Calendrier& cal, double JDE0)
{
    const double T = (JDE0 - 2451545) / 36525;
    const double W = 35999.373 * T - 2.47;
    const double deltaLambda = 1 + 0.0334 * CosDegres(W) + 0.0007 * CosDegres(2 * W);
    const Tableau<double, 72>& termes = cal.noms.TermesEquinoxe;
    double S = 0;
    for (int i = 1; i <= 24; ++i)
        S += termes(3 * i - 2) * CosDegres(termes(3 * i - 1) + termes(3 * i) * T);
    // Le fuseau est compté à rebours (l'est négatif) : -8 porte l'instant huit heures plus tard.
    return JDE0 + 0.00001 * S / deltaLambda - cal.options.FuseauChine / 24.0;
}

ValeurDate InstantSaisonCardinale(const Calendrier& cal, int Annee, int n)
{
    const double Y = (Annee - 2000) / 1000.0;
    const double JDE = CorrigeSaison(cal, InstantMoyen(n, Y));
    const DateJulienne d = ConvertitJourJulienDate(JDE);
    return ComposeDateSaison(d.mois, d.jour, d.annee);
}

ValeurDate DateSaisonCardinale(const Calendrier& cal, int Annee, int n)
{
    return InstantSaisonCardinale(cal, Annee, n).dateSeule();
}

} // namespace calendrier
