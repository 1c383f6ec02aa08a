#include "platform/ephemeris/TableTermesSolaires.h"

namespace plateforme
{

namespace
{

// Pour chaque année de la table, les termes 1 à 12 écrits jour × 10000 + heure × 100 + minute.
constexpr int kTermes[kDerniereAnneeTableTermes - kPremiereAnneeTableTermes + 1][12] = {
#include "platform/ephemeris/TableTermesSolairesDonnees.h"
};

} // namespace

std::optional<ValeurDate::Parties> TermeDeLaTable(int annee, int n)
{
    if (annee < kPremiereAnneeTableTermes || annee > kDerniereAnneeTableTermes || n < 1 || n > 12)
        return std::nullopt;
    const int t = kTermes[annee - kPremiereAnneeTableTermes][n - 1];
    return ValeurDate::Parties{annee, n % 12 + 1, t / 10000, t / 100 % 100, t % 100, 0};
}

} // namespace plateforme
