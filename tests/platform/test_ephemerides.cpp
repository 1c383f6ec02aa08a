/*
 * Tests for the solar-term calculation: PrepareEphemerides picks a data source, files or the
 * analytic fallback, and CalculeDateZhongQi returns the instant of principal term n (1 to 12) of a
 * year as a result with ok, valeur and erreur. PrepareEphemerides runs before any calculation. One
 * test switches to the analytic source by pointing at an empty directory, then restores the files.
 * Another compares every entry that TermeDeLaTable returns with ResoutDateZhongQi and can rewrite
 * the table's data file from the results.
 */
#include "platform/ephemeris/Ephemerides.h"
#include "platform/ephemeris/TableTermesSolaires.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using plateforme::CalculeDateZhongQi;
using InstantTerme = ValeurDate::Parties;

namespace
{

// Folds day, hour and minute into one count, so instants compare to the minute and seconds are
// ignored; year and month are checked separately. For day 18 at 22:35: (18·24 + 22)·60 + 35 =
// 27215.
int MinutesDe(const InstantTerme& t)
{
    return ((t.jour * 24) + t.heure) * 60 + t.minute;
}

} // namespace

TEST(Ephemerides, TermesPrincipauxEnTempsDynamique)
{
    ASSERT_EQ(plateforme::PrepareEphemerides(), plateforme::SourceEphemerides::Fichiers);
    const struct
    {
        int annee, n;
        InstantTerme attendu;
    } cas[] = {
        // Longitude 330° : « eau de pluie », en février.
        {2023, 1, {2023, 2, 18, 22, 35, 0}},
        // Longitude 210° : le 23 octobre au soir en temps dynamique.
        {2023, 9, {2023, 10, 23, 16, 22, 0}},
        // Le terme 12, à 300°, tombe en janvier de l'année demandée.
        {2023, 12, {2023, 1, 20, 8, 30, 0}},
    };
    for (const auto& c : cas)
    {
        const auto r = CalculeDateZhongQi(c.annee, c.n);
        ASSERT_TRUE(r.ok()) << c.n;
        const InstantTerme& t = r.valeur();
        EXPECT_EQ(t.annee, c.attendu.annee);
        EXPECT_EQ(t.mois, c.attendu.mois);
        EXPECT_EQ(MinutesDe(t), MinutesDe(c.attendu)) << "terme " << c.n;
    }
}

TEST(Ephemerides, DemandesImpossibles)
{
    // Any n outside 1..12 is rejected.
    for (int n : {0, 13, -1})
        EXPECT_FALSE(CalculeDateZhongQi(2023, n).ok()) << n;
    // Au-delà des fichiers de données (vers l'an 5400), une erreur et non une date fausse.
    const auto loin = CalculeDateZhongQi(6000, 1);
    ASSERT_FALSE(loin.ok());
    // The error message names the requested year.
    EXPECT_TRUE(loin.erreur().message.contains(QStringLiteral("6000")));
}

TEST(Ephemerides, SansFichiersLesEphemeridesAnalytiques)
{
    QTemporaryDir vide;
    ASSERT_EQ(plateforme::PrepareEphemerides(vide.path()), plateforme::SourceEphemerides::Analytique);
    const auto analytique = CalculeDateZhongQi(2023, 9);
    ASSERT_EQ(plateforme::PrepareEphemerides(), plateforme::SourceEphemerides::Fichiers);
    const auto fichiers = CalculeDateZhongQi(2023, 9);
    ASSERT_TRUE(analytique.ok());
    ASSERT_TRUE(fichiers.ok());
    // The analytic result must fall within one minute of the file-based one.
    EXPECT_NEAR(MinutesDe(analytique.valeur()), MinutesDe(fichiers.valeur()), 1);
}

// Chaque terme de la table est celui que le calcul trouve. Avec KELAN_ECRIT_TERMES=1, l'essai
// récrit les données de la table d'après le calcul, à relire avant de les enregistrer.
TEST(Ephemerides, TableDesTermesEgaleAuCalcul)
{
    ASSERT_EQ(plateforme::PrepareEphemerides(), plateforme::SourceEphemerides::Fichiers);
    QStringList lignes{QStringLiteral("// Écrit par l'essai des termes solaires (KELAN_ECRIT_TERMES=1) : ne "
                                      "pas modifier à la main.")};
    int ecarts = 0;
    for (int annee = plateforme::kPremiereAnneeTableTermes; annee <= plateforme::kDerniereAnneeTableTermes;
         ++annee)
    {
        QStringList termes;
        for (int n = 1; n <= 12; ++n)
        {
            const auto calcule = plateforme::ResoutDateZhongQi(annee, n);
            ASSERT_TRUE(calcule.ok()) << annee << " " << n;
            const InstantTerme& t = calcule.valeur();
            ASSERT_EQ(t.annee, annee);
            // Term n falls in month n % 12 + 1: term 1 in February, term 12 in January of the same
            // year.
            ASSERT_EQ(t.mois, n % 12 + 1);
            // Each term is written as day·10000 + hour·100 + minute; for example, the 18th at
            // 22:35 gives 182235.
            termes << QString::number(t.jour * 10000 + t.heure * 100 + t.minute);
            const std::optional<InstantTerme> lu = plateforme::TermeDeLaTable(annee, n);
            if (!lu || lu->mois != t.mois || MinutesDe(*lu) != MinutesDe(t))
                ++ecarts;
        }
        lignes << QStringLiteral("    {%1}, // %2").arg(termes.join(QStringLiteral(", "))).arg(annee);
    }
    // With the variable set, the test writes the data file and returns without checking the
    // differences.
    if (qEnvironmentVariableIsSet("KELAN_ECRIT_TERMES"))
    {
        QFile f(QStringLiteral(KELAN_SOURCES "/src/platform/ephemeris/TableTermesSolairesDonnees.h"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((lignes.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    EXPECT_EQ(ecarts, 0);
    // Years just outside the table's bounds have no entry.
    EXPECT_FALSE(plateforme::TermeDeLaTable(plateforme::kPremiereAnneeTableTermes - 1, 1));
    EXPECT_FALSE(plateforme::TermeDeLaTable(plateforme::kDerniereAnneeTableTermes + 1, 1));
}
