#include "platform/ephemeris/Ephemerides.h"
#include "platform/ephemeris/EphemeridesSuisses.h"
#include "shared/ValeurDate.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace plateforme;

namespace
{

// Paris, 2° 20' 14" est.
constexpr double kParis = 2.0 + 20.0 / 60 + 14.0 / 3600;

// Minutes depuis le début du mois d'un tampon AAAAMMJJHHMM.
int MinutesDuTampon(double tampon)
{
    const long long t = std::llround(tampon);
    return static_cast<int>((t / 10000 % 100) * 1440 + (t / 100 % 100) * 60 + t % 100);
}

TEST(EphemeridesUranologie, PassagesEtAscensionsDroitesDuVingtMars2024APAris)
{
    ASSERT_EQ(PrepareEphemerides(), SourceEphemerides::Fichiers);
    EphemeridesSuisses eph;
    // Valeurs de référence calculées indépendamment (bibliothèque « Astronomy Engine »,
    // mêmes positions J2000 et mouvements propres) : heure solaire moyenne de Paris du passage
    // au méridien et ascension droite apparente de la date.
    const struct
    {
        int etoile;
        int jour, heure, minute;
        double ascensionDroite;
    } cas[] = {
        {astre::Niao, 20, 22, 14, 152.4188},
        {astre::Huo, 20, 4, 38, 247.7244},
        {astre::Xu, 20, 10, 14, 331.9301},
        {astre::Mao, 20, 15, 54, 57.2273},
    };
    // Le tampon porte en plus le décalage de Paris, 9 minutes à l'est.
    const int decalage = static_cast<int>(std::round(kParis * 4));
    ASSERT_EQ(decalage, 9);
    for (const auto& c : cas)
    {
        const Resultat<double> tampon = eph.CalculeDateTransit(kParis, 2024, 3, 20, c.etoile);
        ASSERT_TRUE(tampon.ok()) << c.etoile;
        EXPECT_EQ(std::llround(tampon.valeur()) / 10000, 20240320) << c.etoile;
        EXPECT_NEAR(MinutesDuTampon(tampon.valeur()) - decalage, (c.jour * 24 + c.heure) * 60 + c.minute, 1)
            << c.etoile;
        const Resultat<double> ad = eph.CalculeRAAstre(kParis, 2024, 3, 20, c.etoile);
        ASSERT_TRUE(ad.ok());
        EXPECT_NEAR(ad.valeur() * 180 / std::numbers::pi, c.ascensionDroite, 0.1 / 60) << c.etoile;
    }
}

TEST(EphemeridesUranologie, StationDeMarsEtElongationDeVenus)
{
    EphemeridesSuisses eph;
    // Mars s'arrête puis part en rétrogradation le 7 décembre 2024 (almanachs publiés) : le
    // dernier jour où son ascension droite croît encore en est à un jour au plus.
    double avant = eph.CalculeVitessePlanete(kParis, 2024, 11, 20, astre::Mars, astre::Niao).valeur();
    int jourStation = 0;
    for (int j = 0; j < 40 && jourStation == 0; ++j)
    {
        const ValeurDate::Parties p = ValeurDate::depuis(2024, 11, 21).plusJours(j).parties();
        const double angle =
            eph.CalculeVitessePlanete(kParis, p.annee, p.mois, p.jour, astre::Mars, astre::Niao).valeur();
        if (angle < avant)
            jourStation = static_cast<int>(ValeurDate::depuis(p.annee, p.mois, p.jour).serie() - 1 -
                                           ValeurDate::depuis(2024, 12, 7).serie());
        avant = angle;
    }
    EXPECT_LE(std::abs(jourStation), 1);

    // Plus grande élongation de Vénus de l'année d'uranologie 2024 (aucune ne tombe dans
    // l'année civile) : le 10 janvier 2025, à l'est du Soleil.
    double plusGrande = 0;
    ValeurDate jourMax;
    for (int j = 0; j < 60; ++j)
    {
        const ValeurDate jour = ValeurDate::depuis(2024, 12, 10).plusJours(j);
        const double e = eph.Elongation(jour.jourJulien() + 0.5, astre::Venus).valeur();
        if (e > plusGrande)
        {
            plusGrande = e;
            jourMax = jour;
        }
    }
    EXPECT_LE(std::abs(jourMax.serie() - ValeurDate::depuis(2025, 1, 10).serie()), 1);
    EXPECT_NEAR(plusGrande, 47.2, 0.2);
}

TEST(EphemeridesUranologie, DemandesRefuseesAvecUnMessageClair)
{
    EphemeridesSuisses eph;
    const struct
    {
        int annee, mois, jour, planete, etoile;
        const char* dansLeMessage;
    } cas[] = {
        {999, 12, 31, astre::Mars, astre::Niao, "999"},
        {3002, 1, 1, astre::Mars, astre::Niao, "3002"},
        {2024, 2, 30, astre::Mars, astre::Niao, "n'existe pas"},
        {2024, 3, 20, 3, astre::Niao, "astre"},
        {2024, 3, 20, astre::Mars, 30, "astre"},
    };
    for (const auto& c : cas)
    {
        const auto r = eph.PlaneteAuCiel(kParis, c.annee, c.mois, c.jour, c.planete, c.etoile);
        ASSERT_FALSE(r.ok()) << c.dansLeMessage;
        EXPECT_TRUE(r.erreur().message.contains(QString::fromUtf8(c.dansLeMessage)))
            << qPrintable(r.erreur().message);
    }
    EXPECT_FALSE(eph.CalculeDateTransit(kParis, 3002, 1, 1, astre::Huo).ok());
    EXPECT_FALSE(eph.CalculeRAAstre(kParis, 2024, 1, 1, 25).ok());
    // Les bornes elles-mêmes sont permises.
    EXPECT_TRUE(eph.CalculeDateTransit(kParis, 1000, 1, 1, astre::Mao).ok());
    EXPECT_TRUE(eph.CalculeVitessePlanete(kParis, 3001, 12, 31, astre::Saturne, astre::Niao).ok());
}

// La visibilité suit l'arc de vision : au passage de Régulus, Mercure à moins de 10° du Soleil
// n'est pas au ciel, Jupiter à plusieurs dizaines de degrés l'est.
TEST(EphemeridesUranologie, VisibiliteSelonLElongation)
{
    EphemeridesSuisses eph;
    const double instant = eph.InstantTransit(kParis, 2024, 3, 20, astre::Niao).valeur();
    for (int planete : {astre::Mercure, astre::Venus, astre::Mars, astre::Jupiter, astre::Saturne})
    {
        const double elongation = eph.Elongation(instant, planete).valeur();
        const double auCiel = eph.PlaneteAuCiel(kParis, 2024, 3, 20, planete, astre::Niao).valeur();
        const double arc = planete == astre::Mercure   ? 10
                           : planete == astre::Venus   ? 5
                           : planete == astre::Mars    ? 11.5
                           : planete == astre::Jupiter ? 9
                                                       : 11;
        EXPECT_EQ(auCiel, elongation > arc ? 1.0 : 0.0) << planete << " " << elongation;
    }
}

} // namespace
