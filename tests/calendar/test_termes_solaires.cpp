#include "calendar/TermesSolaires.h"
#include "shared/Contexte.h"

#include <gtest/gtest.h>

using namespace calendrier;

namespace
{

ValeurDate J(int jour, int mois, int annee = 2023)
{
    return ValeurDate::depuis(annee, mois, jour);
}

// L'année 2023 : termes principaux 1 à 11 aux indices pairs 6 à 26, mois depuis le Nouvel An
// du 22 janvier ; première nouvelle lune après le solstice de 2022 le lendemain (D1 = 1).
struct Annee2023
{
    TableTermes T;
    DebutsMois NL;
    int D1 = 1;

    Annee2023()
    {
        T(2) = J(22, 12, 2022);
        const ValeurDate termes[] = {J(19, 2), J(21, 3), J(20, 4),  J(21, 5),  J(21, 6), J(23, 7),
                                     J(23, 8), J(23, 9), J(24, 10), J(22, 11), J(22, 12)};
        for (int m = 1; m <= 11; ++m)
            T(2 * m + 4) = termes[m - 1];
        const ValeurDate mois[] = {J(22, 1),  J(20, 2),  J(22, 3),      J(20, 4), J(19, 5),
                                   J(18, 6),  J(18, 7),  J(16, 8),      J(15, 9), J(15, 10),
                                   J(13, 11), J(13, 12), J(11, 1, 2024)};
        for (int j = 1; j <= 13; ++j)
            NL(j) = mois[j - 1];
    }
};

} // namespace

TEST(TermesSolaires, JoursDesTermesPrincipaux2023)
{
    Contexte ctx;
    // Le terme 9 tombe le 23 octobre à 16 h 22 (temps dynamique) : le 24 sur le méridien de
    // référence.
    const ValeurDate attendus[] = {J(19, 2), J(21, 3), J(20, 4),  J(21, 5),  J(21, 6),  J(23, 7),
                                   J(23, 8), J(23, 9), J(24, 10), J(22, 11), J(22, 12), J(20, 1)};
    for (int n = 1; n <= 12; ++n)
    {
        const Resultat<ValeurDate> jour = DateZhongQi(calendrier::Calendrier(ctx), 2023, n);
        ASSERT_TRUE(jour.ok()) << n;
        EXPECT_EQ(jour.valeur().formatJJMMAAAAHHmm(), attendus[n - 1].formatJJMMAAAAHHmm()) << "terme " << n;
    }
}

TEST(TermesSolaires, DecisionSurLesTermesEtLesLunaisons)
{
    // Aucun mois n'a deux termes ; le terme 3 tombe le jour où commence le mois 4, le mois 3
    // en est privé : la lunaison du 22 mars répète le deuxième mois.
    const Annee2023 a;
    EXPECT_EQ(DecideMoisIntercalaire(a.T, a.NL, a.D1), 2);

    // Le mois 2 privé de son terme donne 2, comme le mois 3.
    Annee2023 sansTerme2;
    sansTerme2.T(8) = J(22, 3);
    EXPECT_EQ(DecideMoisIntercalaire(sansTerme2.T, sansTerme2.NL, sansTerme2.D1), 2);

    // Le solstice dans le mois 11, qui reçoit aussi le terme 10 : avec une nouvelle lune le
    // jour du solstice ou plus de 11 jours après, l'année n'a pas de mois intercalaire, quels
    // que soient les décomptes ; sinon le mois 11 aux deux termes se répète.
    Annee2023 solsticeAuMois11;
    solsticeAuMois11.T(26) = J(12, 12);
    const struct
    {
        int D1, attendu;
    } cas[] = {{0, -2}, {1, 11}, {11, 11}, {12, -2}, {20, -2}};
    for (const auto& c : cas)
        EXPECT_EQ(DecideMoisIntercalaire(solsticeAuMois11.T, solsticeAuMois11.NL, c.D1), c.attendu)
            << "D1 " << c.D1;
}

// Mois intercalaires des almanachs publics (le nombre du mois répété ; -2 sans mois intercalaire).
TEST(TermesSolaires, MoisIntercalaireDesAlmanachs)
{
    const struct
    {
        int annee, almanach;
    } almanachs[] = {
        {1900, 8},  {1903, 5}, {1906, 4},  {1909, 2}, {1911, 6}, {1914, 5}, {1917, 2},  {1919, 7},
        {1922, 5},  {1925, 4}, {1928, 2},  {1930, 6}, {1933, 5}, {1936, 3}, {1938, 7},  {1941, 6},
        {1944, 4},  {1947, 2}, {1949, 7},  {1952, 5}, {1955, 3}, {1957, 8}, {1960, 6},  {1963, 4},
        {1966, 3},  {1968, 7}, {1971, 5},  {1974, 4}, {1976, 8}, {1979, 6}, {1982, 4},  {1984, 10},
        {1985, -2}, {1987, 6}, {1990, 5},  {1993, 3}, {1995, 8}, {1998, 5}, {2000, -2}, {2001, 4},
        {2004, 2},  {2006, 7}, {2009, 5},  {2012, 4}, {2014, 9}, {2017, 6}, {2020, 4},  {2021, -2},
        {2022, -2}, {2023, 2}, {2024, -2}, {2025, 6}, {2028, 5}, {2031, 3}, {2033, 11}, {2036, 6},
        {2039, 5},  {2042, 2}, {2044, 7},  {2047, 5}, {2050, 3}, {2052, 8}, {2055, 6},  {2058, 4},
        {2061, 3},  {2063, 7}, {2066, 5},  {2069, 4}, {2071, 8},
    };
    // Les écarts, tous dus au méridien de référence (116°15' E, un quart d'heure avant l'heure
    // de la Chine) : 1987, le terme 7 tombe le 24 août à 0 h 09 à l'heure de la Chine, le 23 à
    // 23 h 55 ici, dans la lunaison du 26 juillet ; le mois 8 est alors le premier privé de son
    // terme et c'est le septième mois qui se répète, non le sixième.
    const struct
    {
        int annee, calcule;
    } ecarts[] = {{1987, 7}};

    Contexte ctx;
    for (const auto& a : almanachs)
    {
        int attendu = a.almanach;
        for (const auto& e : ecarts)
            if (e.annee == a.annee)
                attendu = e.calcule;
        const Resultat<AnneeCalendrier> annee = CalculeMoisIntercalaire(calendrier::Calendrier(ctx), a.annee);
        ASSERT_TRUE(annee.ok()) << a.annee;
        EXPECT_EQ(annee->MoisIntercalaire, attendu) << a.annee;
    }
}

TEST(TermesSolaires, DatesDesSaisons)
{
    Contexte ctx;
    const Resultat<AnneeCalendrier> annee = CalculeMoisIntercalaire(calendrier::Calendrier(ctx), 2023);
    ASSERT_TRUE(annee.ok());
    const DatesSaisons& s = annee->saisons;
    EXPECT_EQ(s.DateEquinoxePrintemps, J(21, 3));
    EXPECT_EQ(s.DateSolsticeEte, J(21, 6));
    EXPECT_EQ(s.DateEquinoxeAutomne, J(23, 9));
    EXPECT_EQ(s.DateSolsticeHiver, J(22, 12));
    // Mi-chemins, arrondis au jour inférieur : 89 jours de l'hiver donnent 44.
    EXPECT_EQ(s.DateDebutPrintemps, J(4, 2));
    EXPECT_EQ(s.DateDebutEte, J(6, 5));
    EXPECT_EQ(s.DateDebutAutomne, J(7, 8));
    EXPECT_EQ(s.DateDebutHiver, J(7, 11));
    // Le printemps suivant reprend l'hiver précédent : 22 décembre + 44 jours.
    EXPECT_EQ(s.DateDebutPrintempsSuivant, J(4, 2, 2024));
}

TEST(TermesSolaires, UneAnneeGardeeRedonneSesResultats)
{
    Contexte frais;
    const Resultat<AnneeCalendrier> calculee = CalculeMoisIntercalaire(calendrier::Calendrier(frais), 2023);
    ASSERT_TRUE(calculee.ok());

    Contexte ctx;
    ASSERT_TRUE(CalculeMoisIntercalaire(calendrier::Calendrier(ctx), 2023).ok());
    const Resultat<AnneeCalendrier> suivante = CalculeMoisIntercalaire(calendrier::Calendrier(ctx), 2024);
    ASSERT_TRUE(suivante.ok());
    EXPECT_EQ(suivante->MoisIntercalaire, -2);
    const Resultat<AnneeCalendrier> gardee = CalculeMoisIntercalaire(calendrier::Calendrier(ctx), 2023);
    ASSERT_TRUE(gardee.ok());
    EXPECT_EQ(gardee->MoisIntercalaire, 2);
    EXPECT_EQ(gardee->saisons, calculee->saisons);
}

TEST(TermesSolaires, AnneeHorsDesEphemerides)
{
    // Les fichiers de données s'arrêtent vers l'an 5400 : l'erreur est rendue, et l'année
    // n'est pas gardée.
    Contexte ctx;
    ASSERT_TRUE(CalculeMoisIntercalaire(calendrier::Calendrier(ctx), 2023).ok());
    const Resultat<AnneeCalendrier> r = CalculeMoisIntercalaire(calendrier::Calendrier(ctx), 6000);
    ASSERT_FALSE(r.ok());
    EXPECT_FALSE(r.erreur().message.isEmpty());
    EXPECT_FALSE(CalculeMoisIntercalaire(calendrier::Calendrier(ctx), 6000).ok());
    EXPECT_FALSE(DateZhongQi(calendrier::Calendrier(ctx), 6000, 1).ok());
}
