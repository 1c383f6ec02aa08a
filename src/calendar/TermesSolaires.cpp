#include "calendar/TermesSolaires.h"

#include "calendar/NouvellesLunes.h"
#include "calendar/Saisons.h"
#include "platform/ephemeris/Ephemerides.h"
#include "shared/Journal.h"

#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <vector>

namespace calendrier
{

namespace
{

// Nombre de jours entre deux dates sans heure.
int JoursEntre(ValeurDate debut, ValeurDate fin)
{
    return static_cast<int>(std::lround(fin.serie() - debut.serie()));
}

bool DansLeMois(ValeurDate jour, const DebutsMois& NL, int mois)
{
    return NL(mois) <= jour && jour < NL(mois + 1);
}

// Les équinoxes et solstices, puis les débuts de saison à mi-chemin des points qui les encadrent.
TableTermes PlacePointsCardinaux(const Calendrier& cal, int Annee)
{
    TableTermes T;
    T(2) = DateSaisonCardinale(cal, Annee - 1, kSolsticeDecembre);
    T(8) = DateSaisonCardinale(cal, Annee, kEquinoxeMars);
    T(14) = DateSaisonCardinale(cal, Annee, kSolsticeJuin);
    T(20) = DateSaisonCardinale(cal, Annee, kEquinoxeSeptembre);
    T(26) = DateSaisonCardinale(cal, Annee, kSolsticeDecembre);
    for (int debut : {5, 11, 17, 23})
        T(debut) = T(debut - 3).plusJours(JoursEntre(T(debut - 3), T(debut + 3)) / 2);
    return T;
}

DatesSaisons SaisonsDesTermes(const TableTermes& T)
{
    DatesSaisons s;
    s.DateEquinoxePrintemps = T(8);
    s.DateSolsticeEte = T(14);
    s.DateEquinoxeAutomne = T(20);
    s.DateSolsticeHiver = T(26);
    s.DateDebutPrintemps = T(5);
    s.DateDebutEte = T(11);
    s.DateDebutAutomne = T(17);
    s.DateDebutHiver = T(23);
    // Le printemps suivant reprend la moitié de l'hiver précédent.
    s.DateDebutPrintempsSuivant = T(26).plusJours(JoursEntre(T(2), T(8)) / 2);
    return s;
}

// Jours entre le solstice d'hiver de l'année précédente et la première nouvelle lune qui le
// suit (à partir de 0 h le jour du solstice).
int JoursSolsticeNouvelleLune(Calendrier cal, int Annee, ValeurDate solstice)
{
    int n = PremiereLunaisonAnnee(cal, Annee - 1);
    while (n < kDerniereLunaison && DateNouvelleLune(cal, n) < solstice)
        ++n;
    return JoursEntre(solstice, DateNouvelleLune(cal, n).dateSeule());
}

// La décision accordée au nombre de lunaisons qui séparent le Nouvel An du suivant, pour que
// les numéros des mois se suivent d'une année à l'autre : douze, aucun mois ne se répète ;
// treize sans mois décidé, la première lunaison sans terme principal se répète (la dernière à
// défaut).
int AccordeAuxLunaisons(Calendrier cal, int decision, const TableTermes& T, int Annee, int nouvelAn)
{
    const int lunaisons = LunaisonNouvelAn(cal, Annee + 1) - nouvelAn;
    if (lunaisons == 12)
        return -2;
    if (lunaisons != 13 || decision > 0)
        return decision;
    // Les termes principaux de l'année, puis ceux de janvier et février suivants.
    std::vector<ValeurDate> termes;
    for (int m = 1; m <= 11; ++m)
        termes.push_back(T(2 * m + 4));
    for (const auto& [annee, n] : {std::pair{Annee + 1, 12}, std::pair{Annee + 1, 1}})
        if (const Resultat<ValeurDate> jour = DateZhongQi(cal, annee, n))
            termes.push_back(jour.valeur());
    for (int j = 1; j <= 12; ++j)
    {
        const ValeurDate debut = DateNouvelleLune(cal, nouvelAn + j).dateSeule();
        const ValeurDate fin = DateNouvelleLune(cal, nouvelAn + j + 1).dateSeule();
        if (std::none_of(termes.begin(), termes.end(), [&](ValeurDate t) { return debut <= t && t < fin; }))
            return j;
    }
    return 12;
}

} // namespace

Resultat<ValeurDate> DateZhongQi(Calendrier cal, int Annee, int n)
{
    CacheCalendrier& cache = cal.cache;
    cache.accorde(cal.options);
    const std::pair<int, int> cle{Annee, n};
    if (const auto connu = cache.termesPrincipaux.find(cle); connu != cache.termesPrincipaux.end())
        return connu->second;

    const Resultat<ValeurDate::Parties> instant = plateforme::CalculeDateZhongQi(Annee, n);
    if (!instant)
        return instant.erreur();
    const ValeurDate::Parties& t = instant.valeur();
    const int minutes =
        (t.heure - cal.options.MeridienRefHeures) * 60 + t.minute - cal.options.MeridienRefMinutes;
    const ValeurDate jour = ValeurDate::depuis(t.annee, t.mois, t.jour).plusMinutes(minutes).dateSeule();
    cache.termesPrincipaux.emplace(cle, jour);
    return jour;
}

int DecideMoisIntercalaire(const TableTermes& T, const DebutsMois& NL, int D1)
{
    // Le dernier mois qui reçoit deux termes principaux (termes 1 à 11).
    int moisDeuxTermes = 0;
    for (int j = 1; j <= 12; ++j)
    {
        int termes = 0;
        for (int m = 1; m <= 11; ++m)
            if (DansLeMois(T(2 * m + 4), NL, j))
                ++termes;
        if (termes >= 2)
            moisDeuxTermes = j;
    }
    if ((D1 == 0 || D1 > 11) && DansLeMois(T(26), NL, 11))
        return -2;
    if (moisDeuxTermes > 0)
        return moisDeuxTermes;
    // Le premier mois privé de son terme principal : le mois d'avant se répète.
    for (int a = 2; a <= 11; ++a)
        if (!DansLeMois(T(2 * a + 4), NL, a))
            return a == 2 ? 2 : a - 1;
    return -2;
}

Resultat<AnneeCalendrier> CalculeMoisIntercalaire(Calendrier cal, int Annee)
{
    cal.cache.accorde(cal.options);
    if (const auto connue = cal.cache.annees.find(Annee); connue != cal.cache.annees.end())
        return connue->second;

    TableTermes T = PlacePointsCardinaux(cal, Annee);
    AnneeCalendrier annee{SaisonsDesTermes(T), -2};

    // Les termes principaux hors équinoxes et solstices viennent des éphémérides.
    for (int n : {1, 3, 4, 6, 7, 9, 10})
    {
        const Resultat<ValeurDate> jour = DateZhongQi(cal, Annee, n);
        if (!jour)
        {
            qCWarning(journal::calendrier).noquote()
                << "Mois intercalaire de" << Annee << "non calculé :" << jour.erreur().detail;
            return jour.erreur();
        }
        T(2 * n + 4) = jour.valeur();
    }

    const int D1 = JoursSolsticeNouvelleLune(cal, Annee, T(2));
    const int nouvelAn = LunaisonNouvelAn(cal, Annee);
    DebutsMois NL;
    for (int j = 1; j <= 13; ++j)
        NL(j) = DateNouvelleLune(cal, nouvelAn + j - 1).dateSeule();

    annee.MoisIntercalaire = AccordeAuxLunaisons(cal, DecideMoisIntercalaire(T, NL, D1), T, Annee, nouvelAn);
    cal.cache.annees.emplace(Annee, annee);
    return annee;
}

} // namespace calendrier
