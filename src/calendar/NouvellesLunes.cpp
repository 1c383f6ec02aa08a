#include "calendar/NouvellesLunes.h"

#include "calendar/JoursJuliens.h"
#include "calendar/TermesSolaires.h"
#include "shared/Arithmetique.h"

#include <cmath>
#include <optional>

namespace calendrier
{

namespace
{

// Termes périodiques de la nouvelle lune : amplitude en jours, puissance de E qui la module, et
// multiples de M, M', F et Ω dont le sinus est pris.
struct TermePeriodique
{
    double amplitude;
    int puissanceE;
    int multiples[4];
};

// clang-format off
constexpr TermePeriodique kTermesNouvelleLune[25] = {
    //  amplitude  E     M  M'  F  Ω
    {-0.40720, 0, { 0, 1,  0, 0}},
    { 0.17241, 1, { 1, 0,  0, 0}},
    { 0.01608, 0, { 0, 2,  0, 0}},
    { 0.01039, 0, { 0, 0,  2, 0}},
    { 0.00739, 1, {-1, 1,  0, 0}},
    {-0.00514, 1, { 1, 1,  0, 0}},
    { 0.00208, 2, { 2, 0,  0, 0}},
    {-0.00111, 0, { 0, 1, -2, 0}},
    {-0.00057, 0, { 0, 1,  2, 0}},
    { 0.00056, 1, { 1, 2,  0, 0}},
    {-0.00042, 0, { 0, 3,  0, 0}},
    { 0.00042, 1, { 1, 0,  2, 0}},
    { 0.00038, 1, { 1, 0, -2, 0}},
    {-0.00024, 1, {-1, 2,  0, 0}},
    {-0.00017, 0, { 0, 0,  0, 1}},
    {-0.00007, 0, { 2, 1,  0, 0}},
    { 0.00004, 0, { 0, 2, -2, 0}},
    { 0.00004, 0, { 3, 0,  0, 0}},
    { 0.00003, 0, { 1, 1, -2, 0}},
    { 0.00003, 0, { 0, 2,  2, 0}},
    {-0.00003, 0, { 1, 1,  2, 0}},
    { 0.00003, 0, {-1, 1,  2, 0}},
    {-0.00002, 0, {-1, 1, -2, 0}},
    {-0.00002, 0, { 1, 3,  0, 0}},
    { 0.00002, 0, { 0, 4,  0, 0}},
};
// clang-format on

// Arguments planétaires A1 à A14 des corrections additionnelles : constante et coefficient de k
// (degrés), avec l'amplitude de la correction en jours. A1 a de plus un terme en T².
struct CorrectionPlanetaire
{
    double constante;
    double parLunaison;
    double amplitude;
};

constexpr CorrectionPlanetaire kCorrections[14] = {
    {299.77, 0.107408, 0.000325},  {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110}, {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060},  {154.84, 7.306860, 0.000056}, {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042},  {291.34, 1.844379, 0.000040}, {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023},
};

int AnneeDeLaLunaison(int numLunaison)
{
    TypeDateCalendrier r;
    ConvertitJourJulien(CalculeLunaison(numLunaison - kLunaisonOrigine), r);
    return r.AnneeCal + 1900;
}

// Recherche par dichotomie sur les numéros de lunaison, puis recul jusqu'à la première de
// l'année.
int ChercheePremiereLunaison(int annee)
{
    int bas = kPremiereLunaison;
    int haut = kDerniereLunaison;
    int n = bas + (haut - bas) / 2;
    // Une année hors de 1 à 9999 n'est jamais trouvée : l'intervalle se referme alors sur une
    // borne au lieu de boucler sans fin.
    for (int essais = 0; essais < 64; ++essais)
    {
        const int anneeN = AnneeDeLaLunaison(n);
        if (anneeN == annee)
            break;
        if (anneeN > annee)
        {
            haut = n;
            n = bas + (n - bas) / 2;
        }
        else
        {
            bas = n;
            n = n + (haut - n) / 2;
        }
    }
    while (n > kPremiereLunaison && AnneeDeLaLunaison(n - 1) == annee)
        --n;
    return n;
}

// La lunaison qui contient un jour (sans heure) : un jour de nouvelle lune est du mois qui
// commence ce jour-là.
int LunaisonDuJour(Calendrier cal, ValeurDate jour)
{
    // La veille de la première nouvelle lune de l'année est encore dans une lunaison de décembre.
    int n = PremiereLunaisonAnnee(cal, jour.annee()) - 1;
    while (n < kDerniereLunaison && DateNouvelleLune(cal, n + 1).dateSeule() <= jour)
        ++n;
    return n;
}

// Le premier mois de l'année chinoise qui commence dans l'année grégorienne donnée, d'après les
// termes principaux sur le méridien de référence : le onzième mois contient le solstice d'hiver ;
// le premier mois vient deux lunaisons après celui de l'année précédente, trois quand les deux
// solstices encadrent treize lunaisons et que la première lunaison sans terme principal est la
// onzième ou la douzième (répétées). Rien quand les éphémérides ne donnent pas ces termes.
std::optional<int> PremierMoisParLesTermes(Calendrier cal, int Annee)
{
    const Resultat<ValeurDate> solsticePrecedent = DateZhongQi(cal, Annee - 1, 11);
    const Resultat<ValeurDate> solstice = DateZhongQi(cal, Annee, 11);
    if (!solsticePrecedent || !solstice)
        return std::nullopt;
    const int onzieme = LunaisonDuJour(cal, solsticePrecedent.valeur());
    const int lunaisons = LunaisonDuJour(cal, solstice.valeur()) - onzieme;
    if (lunaisons == 12)
        return onzieme + 2;
    if (lunaisons != 13)
        return std::nullopt;
    // Les termes principaux qui peuvent tomber dans les deux lunaisons qui suivent le onzième
    // mois : ceux de janvier (300°), février (330°) et mars (0°).
    ValeurDate termes[3];
    int t = 0;
    for (int n : {12, 1, 2})
    {
        const Resultat<ValeurDate> jour = DateZhongQi(cal, Annee, n);
        if (!jour)
            return std::nullopt;
        termes[t++] = jour.valeur();
    }
    for (int k = onzieme + 1; k <= onzieme + 2; ++k)
    {
        const ValeurDate debut = DateNouvelleLune(cal, k).dateSeule();
        const ValeurDate fin = DateNouvelleLune(cal, k + 1).dateSeule();
        bool avecTerme = false;
        for (const ValeurDate& terme : termes)
            avecTerme = avecTerme || (debut <= terme && terme < fin);
        if (!avecTerme)
            return onzieme + 3;
    }
    return onzieme + 2;
}

} // namespace

double CalculePhaseLune(double k)
{
    const double T = k / 1236.85;
    const double T2 = T * T;
    const double T3 = T2 * T;
    const double T4 = T3 * T;

    const double JDE =
        2451550.09765 + 29.530588853 * k + 0.0001337 * T2 - 0.000000150 * T3 + 0.00000000073 * T4;
    const double E = 1 - 0.002516 * T - 0.0000074 * T2;
    const double M = NormaliseAngle(2.5534 + 29.10535669 * k - 0.0000218 * T2 - 0.00000011 * T3);
    const double Mp =
        NormaliseAngle(201.5643 + 385.81693528 * k + 0.0107438 * T2 + 0.00001239 * T3 - 0.000000058 * T4);
    const double F =
        NormaliseAngle(160.7108 + 390.67050274 * k - 0.0016341 * T2 - 0.00000227 * T3 + 0.000000011 * T4);
    const double Omega = NormaliseAngle(124.7746 - 1.5637558 * k + 0.0020691 * T2 + 0.00000215 * T3);

    // Les 25 termes périodiques de la nouvelle lune.
    const double angles[4] = {M, Mp, F, Omega};
    const double puissancesE[3] = {1, E, E * E};
    double termes = 0;
    for (const TermePeriodique& t : kTermesNouvelleLune)
    {
        double argument = 0;
        for (int i = 0; i < 4; ++i)
            argument += t.multiples[i] * angles[i];
        termes += t.amplitude * puissancesE[t.puissanceE] * std::sin(argument);
    }

    // Les 14 corrections additionnelles des arguments planétaires.
    for (int i = 0; i < 14; ++i)
    {
        const CorrectionPlanetaire& c = kCorrections[i];
        double argument = c.constante + c.parLunaison * k;
        if (i == 0)
            argument -= 0.009173 * T2;
        termes += c.amplitude * std::sin(NormaliseAngle(argument));
    }
    return JDE + termes;
}

double CalculeLunaison(int k)
{
    return CalculePhaseLune(k);
}

int PremiereLunaisonAnnee(Calendrier cal, int Annee)
{
    CacheCalendrier& cache = cal.cache;
    cache.accorde(cal.options);
    const auto trouvee = cache.premieresLunaisons.find(Annee);
    if (trouvee != cache.premieresLunaisons.end())
        return trouvee->second;
    const int n = ChercheePremiereLunaison(Annee);
    cache.premieresLunaisons.emplace(Annee, n);
    return n;
}

ValeurDate DateNouvelleLune(Calendrier cal, int NumLunaison)
{
    const int n = std::min(NumLunaison, kDerniereLunaison);
    CacheCalendrier& cache = cal.cache;
    cache.accorde(cal.options);
    const auto trouvee = cache.nouvellesLunes.find(n);
    if (trouvee != cache.nouvellesLunes.end())
        return trouvee->second;

    TypeDateCalendrier r;
    ConvertitJourJulien(CalculeLunaison(n - kLunaisonOrigine), r);
    // Heure et minute tronquées, portées au méridien de référence ; les secondes sont perdues.
    const int minutes =
        (r.HeureCal - cal.options.MeridienRefHeures) * 60 + r.MinuteCal - cal.options.MeridienRefMinutes;
    const ValeurDate date =
        ValeurDate::depuis(r.AnneeCal + 1900, r.MoisCal + 1, r.JourCal).plusMinutes(minutes);
    cache.nouvellesLunes.emplace(n, date);
    return date;
}

int LunaisonNouvelAn(Calendrier cal, int Annee)
{
    CacheCalendrier& cache = cal.cache;
    cache.accorde(cal.options);
    if (const auto connue = cache.lunaisonsNouvelAn.find(Annee); connue != cache.lunaisonsNouvelAn.end())
        return connue->second;

    int lunaison = 0;
    if (const std::optional<int> parLesTermes = PremierMoisParLesTermes(cal, Annee))
        lunaison = *parLesTermes;
    else
    {
        // Sans éphémérides pour ces années, la règle approchée : une première nouvelle lune du
        // 1er au 21 janvier (heure du calendrier ajoutée) ouvre encore l'année précédente.
        const int N = PremiereLunaisonAnnee(cal, Annee);
        const ValeurDate::Parties d =
            DateNouvelleLune(cal, N).plusHeures(cal.options.DecalageHeureCalendrier).parties();
        lunaison = d.mois == 1 && d.jour <= 21 ? N + 1 : N;
    }
    cache.lunaisonsNouvelAn.emplace(Annee, lunaison);
    return lunaison;
}

LunaisonsAnnee LunaisonsDeLAnnee(Calendrier cal, int Annee)
{
    CacheCalendrier& cache = cal.cache;
    cache.accorde(cal.options);
    if (const auto connue = cache.lunaisonsAnnees.find(Annee); connue != cache.lunaisonsAnnees.end())
        return connue->second;

    LunaisonsAnnee l;
    l.premiere = PremiereLunaisonAnnee(cal, Annee);
    l.nouvelAn = LunaisonNouvelAn(cal, Annee);
    l.jourNouvelAn = DateNouvelleLune(cal, l.nouvelAn).dateSeule();
    for (int i = 0; i < LunaisonsAnnee::kJours; ++i)
        l.jours[static_cast<std::size_t>(i)] = DateNouvelleLune(cal, l.premiere + i).dateSeule();
    cache.lunaisonsAnnees.emplace(Annee, l);
    return l;
}

} // namespace calendrier
