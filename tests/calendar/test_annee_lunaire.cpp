// Le premier mois de l'année et les numéros des mois de part et d'autre du 1er janvier et du
// Nouvel An, dans et hors des années des almanachs de 1901 à 2100.
#include "calendar/MoisLunaire.h"
#include "calendar/NouvellesLunes.h"
#include "calendar/PilierAnnee.h"
#include "test_piliers_contexte.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace calendrier;

namespace
{

ValeurDate D(int annee, int mois, int jour, int heure = 0, int minute = 0)
{
    return ValeurDate::depuis(annee, mois, jour, heure, minute);
}

ValeurDate NouvelAn(Contexte& ctx, int annee)
{
    return DateNouvelleLune(calendrier::Calendrier(ctx), LunaisonNouvelAn(calendrier::Calendrier(ctx), annee))
        .dateSeule();
}

// Année, mois et jour lunaires d'une naissance calculés comme le thème le fait (l'année
// chinoise de l'instant, puis le mois et le jour), et la première ligne du texte du mois.
struct DateLunaire
{
    int annee = 0, mois = 0, jour = 0;
    QString pilierMois;
};

DateLunaire Naissance(Contexte& ctx, ValeurDate instant)
{
    DateLunaire d;
    d.annee = AnneeChinoiseDe(calendrier::Calendrier(ctx), instant).annee;
    EXPECT_TRUE(CalculArbreAnnee(calendrier::Calendrier(ctx), ctx.calendrier, d.annee, {}).ok());
    const Resultat<MoisNaissance> m =
        CalculMoisChinois(calendrier::Calendrier(ctx), instant, ctx.lieux.decalageReference(Lieux::Naissance),
                          ctx.calendrier.TroncAnnee);
    EXPECT_TRUE(m.ok()) << instant.formatJJMMAAAAHHmm().toStdString();
    if (m)
    {
        d.mois = m->mois;
        d.jour = m->jour;
        d.pilierMois = m->TexteMoisChinois.section(QLatin1Char('\r'), 0, 0);
    }
    return d;
}

// Mois et jour lunaires d'une date d'étude.
std::pair<int, int> Etude(Contexte& ctx, ValeurDate instant)
{
    const Resultat<MoisEtude> m = CalculMoisChinoisEtude(calendrier::Calendrier(ctx), instant,
                                                         ctx.lieux.decalageReference(Lieux::Etude));
    EXPECT_TRUE(m.ok()) << instant.formatJJMMAAAAHHmm().toStdString();
    return m ? std::pair{m->mois, m->jour} : std::pair{0, 0};
}

} // namespace

TEST(AnneeLunaire, NouvelAnDesAlmanachsAvant1901)
{
    // Premiers jours de l'année chinoise de 1880 à 1900 selon les almanachs publics, dont le
    // 21 janvier 1890, une nouvelle lune du 21 janvier qui ouvre l'année (comme en 2099). 1896
    // manque : sa nouvelle lune tombe à minuit, à quelques minutes près selon le méridien.
    const int kJours[][3] = {
        {1880, 2, 10}, {1881, 1, 30}, {1882, 2, 18}, {1883, 2, 8},  {1884, 1, 28},
        {1885, 2, 15}, {1886, 2, 4},  {1887, 1, 24}, {1888, 2, 12}, {1889, 1, 31},
        {1890, 1, 21}, {1891, 2, 9},  {1892, 1, 30}, {1893, 2, 17}, {1894, 2, 6},
        {1895, 1, 26}, {1897, 2, 2},  {1898, 1, 22}, {1899, 2, 10}, {1900, 1, 31},
    };
    Contexte ctx;
    for (const auto& j : kJours)
        EXPECT_EQ(NouvelAn(ctx, j[0]).formatJJMMAAAA().toStdString(),
                  D(j[0], j[1], j[2]).formatJJMMAAAA().toStdString())
            << j[0];
}

TEST(AnneeLunaire, LeNouvelAnResteEntreLe20JanvierEtLe21FevrierDeLAn1000A9998)
{
    // Avec les éphémérides (jusque vers 5400) comme avec la règle approchée au-delà : le Nouvel
    // An tombe entre le 20 janvier et le 21 février, et deux Nouvels Ans se suivent à douze ou
    // treize lunaisons.
    Contexte ctx;
    auto verifie = [&ctx](int annee)
    {
        const ValeurDate jour = NouvelAn(ctx, annee);
        EXPECT_GE(jour, D(annee, 1, 20)) << annee;
        EXPECT_LE(jour, D(annee, 2, 21)) << annee;
        const int lunaisons = LunaisonNouvelAn(calendrier::Calendrier(ctx), annee + 1) -
                              LunaisonNouvelAn(calendrier::Calendrier(ctx), annee);
        EXPECT_TRUE(lunaisons == 12 || lunaisons == 13) << annee << " : " << lunaisons;
    };
    for (int annee = 1000; annee <= 3000; annee += 7)
        verifie(annee);
    for (int annee = 5390; annee <= 5410; ++annee)
        verifie(annee);
    for (int annee = 9990; annee <= 9997; ++annee)
        verifie(annee);
}

TEST(AnneeLunaire, Le21Janvier2099OuvreLAnneeEtLesMoisSeSuiventAuTravers1erJanvier)
{
    // La nouvelle lune du 21 janvier 2099 ouvre l'année : la lunaison d'avant, commencée en
    // décembre 2098, est le douzième mois des deux côtés du 1er janvier.
    Contexte ctx = ContexteAvecArbres();
    EXPECT_EQ(NouvelAn(ctx, 2099), D(2099, 1, 21));
    const struct
    {
        ValeurDate instant;
        int annee, mois, jour;
    } cas[] = {
        {D(2098, 12, 25, 12), 2098, 12, 4}, {D(2099, 1, 10, 12), 2098, 12, 20},
        {D(2099, 1, 20, 12), 2098, 12, 30}, {D(2099, 1, 21, 20), 2099, 1, 1},
        {D(2099, 2, 20, 12), 2099, 2, 1},
    };
    for (const auto& c : cas)
    {
        const std::string quand = c.instant.formatJJMMAAAAHHmm().toStdString();
        const DateLunaire n = Naissance(ctx, c.instant);
        EXPECT_EQ(n.annee, c.annee) << quand;
        EXPECT_EQ(n.mois, c.mois) << quand;
        EXPECT_EQ(n.jour, c.jour) << quand;
        EXPECT_EQ(Etude(ctx, c.instant), std::make_pair(c.mois, c.jour)) << quand;
    }
}

TEST(AnneeLunaire, UneLunaisonGardeSonNumeroDuDernierJourDeDecembreAuPremierJanvier)
{
    // Chaque année de 1850 à 2150 : le 31 décembre et le 1er janvier à midi, quand aucune
    // nouvelle lune ne tombe le 1er janvier, sont du même mois, à un jour d'écart ; la veille du
    // Nouvel An est du douzième mois et le Nouvel An le 1er jour du premier.
    Contexte ctx = ContexteAvecArbres();
    for (int annee = 1850; annee <= 2150; ++annee)
    {
        // La première lunaison de l'année se compte en temps universel : celle d'avant peut
        // encore commencer le 1er janvier sur le méridien de référence.
        const int premiere = PremiereLunaisonAnnee(calendrier::Calendrier(ctx), annee);
        if (DateNouvelleLune(calendrier::Calendrier(ctx), premiere).dateSeule() != D(annee, 1, 1) &&
            DateNouvelleLune(calendrier::Calendrier(ctx), premiere - 1).dateSeule() != D(annee, 1, 1))
        {
            const auto decembre = Etude(ctx, D(annee - 1, 12, 31, 12));
            const auto janvier = Etude(ctx, D(annee, 1, 1, 12));
            EXPECT_EQ(janvier.first, decembre.first) << annee;
            EXPECT_EQ(janvier.second, decembre.second + 1) << annee;
            const DateLunaire n = Naissance(ctx, D(annee, 1, 1, 12));
            EXPECT_EQ(n.mois, janvier.first) << annee;
        }
        const ValeurDate nouvelAn = NouvelAn(ctx, annee);
        EXPECT_EQ(Etude(ctx, nouvelAn.plusJours(-1).plusHeures(12)).first, 12) << annee;
        EXPECT_EQ(Etude(ctx, nouvelAn.plusHeures(12)), std::make_pair(1, 1)) << annee;
    }
}

TEST(AnneeLunaire, LHeureDuRatTardiveDeLaVeilleDuNouvelAnEstDuPremierJour)
{
    // Veille du Nouvel An de 2023 (22 janvier) : sans l'option d'heure, l'année change à 23 h,
    // et la naissance de cette heure est du 1er jour du 1er mois (Giáp Dần) ; avant 23 h, ou
    // avec l'option (l'année change à minuit), elle reste du 30e jour du 12e mois de 2022.
    const struct
    {
        ValeurDate instant;
        bool darinko;
        int annee, mois, jour;
        const char* pilierMois;
    } cas[] = {
        {D(2023, 1, 21, 23, 30), false, 2023, 1, 1, "Mois chinois : 1, Dan GIAP"},
        {D(2023, 1, 21, 23, 0), false, 2023, 1, 1, "Mois chinois : 1, Dan GIAP"},
        {D(2023, 1, 21, 22, 59), false, 2022, 12, 30, "Mois chinois : 12, Suu QUY"},
        {D(2023, 1, 21, 23, 30), true, 2022, 12, 30, "Mois chinois : 12, Suu QUY"},
        // Veille de 1985 : le 20 février ouvre l'année d'Ất Sửu (premier mois Mậu Dần).
        {D(1985, 2, 19, 23, 15), false, 1985, 1, 1, "Mois chinois : 1, Dan MAU"},
        // Un soir de veille de nouvelle lune qui n'est pas celle du Nouvel An garde son jour civil.
        {D(2023, 2, 19, 23, 30), false, 2023, 1, 29, "Mois chinois : 1, Dan GIAP"},
    };
    for (const auto& c : cas)
    {
        Contexte ctx = ContexteAvecArbres();
        ctx.options.HeuresDarinko = c.darinko;
        const std::string quand = c.instant.formatJJMMAAAAHHmm().toStdString();
        const DateLunaire n = Naissance(ctx, c.instant);
        EXPECT_EQ(n.annee, c.annee) << quand;
        EXPECT_EQ(n.mois, c.mois) << quand;
        EXPECT_EQ(n.jour, c.jour) << quand;
        EXPECT_EQ(n.pilierMois.toStdString(), c.pilierMois) << quand;
    }
}
