#include "shared/Contexte.h"
#include "uranology/EphemeridesScriptees.h"
#include "uranology/Uranologie.h"

#include <gtest/gtest.h>
#include <vector>

using namespace uranologie;
namespace astre = plateforme::astre;

namespace
{

// Une saison d'essai de quelques jours pour Mars, dont les angles sont donnés jour par jour
// (jour 0 = début de saison) ; les autres planètes avancent d'un degré par jour.
struct SaisonEssai
{
    Contexte ctx;
    EphemeridesScriptees eph;
    DonneesUranologie u;
    int avances = 0;
    int cedes = 0;
    ServicesUranologie services{eph, {}, {}, {[this](double) { ++avances; }, {}, [this] { ++cedes; }}};

    void anglesDeMars(std::vector<double> angles)
    {
        eph.angles[astre::Mars] = [angles](int j) { return angles.at(static_cast<std::size_t>(j)); };
    }
    // Les jours de la saison sont ceux des angles moins le dernier (l'angle du lendemain).
    Resultat<void> suit(int jours, int saison = 1)
    {
        return DetermineTrajectoirePlanete(ctx, u, services, eph.origine, eph.origine.plusJours(jours),
                                           saison, astre::Niao);
    }
    const QString& texteMars(int saison = 1) { return u.TextePlanete(astre::Mars)(saison); }
};

int Occurrences(const QString& texte, const QString& motif)
{
    return static_cast<int>(texte.count(motif));
}

TEST(Trajectoires, EtatsEtLignesDuMouvement)
{
    // Mars : train moyen 0,524° par jour, stationnaire sous 0,0524°.
    const struct
    {
        const char* nom;
        std::vector<double> angles;
        int etatFinal;
        std::vector<const char*> lignes; // motifs, dans l'ordre attendu
    } cas[] = {
        // Le passage de 359,5° à 0,7° est un mouvement direct de 1,2°, sans ligne de plus.
        {"passage de 360 en direct", {358.3, 359.5, 0.7}, 1, {"Trajectoire {\\b Normale}, Vitesse : 1,2 "}},
        {"passage de 0 en rétrograde",
         {1.9, 0.7, 359.5},
         -1,
         {"Trajectoire {\\b Rétrograde}, Vitesse : -1,2 "}},
        // Un jour immobile depuis l'état 0 n'écrit rien.
        {"immobile", {20, 20}, 0, {}},
        // Un pas lent d'emblée : stationnaire, dans le sens de son pas.
        {"lent d'emblée", {20, 20.03}, 2, {"{\\b Stationnaire}, Vitesse : 0,03 "}},
        // Un pas lent qui n'est lent que pour une planète rapide : Mars va encore son train à
        // 0,1° par jour.
        {"lent mais au-dessus du seuil", {20, 20.1, 20.2}, 1, {"{\\b Normale}, Vitesse : 0,1 "}},
        // Un demi-tour en douceur : la station, le changement de sens (sans nouvelle ligne de
        // station), puis la rétrogradation quand la planète reprend son train.
        {"demi-tour lent",
         {20, 21, 21.5, 21.52, 21.5, 21.0},
         -1,
         {"{\\b Normale}, Vitesse : 1 ", "{\\b Stationnaire}, Vitesse : 0,02 ",
          "Changement de sens de la Trajectoire", "{\\b Rétrograde}, Vitesse : -0,5 "}},
        // Un demi-tour brusque, sans jour lent : le jour du demi-tour est la station.
        {"demi-tour brusque",
         {20, 21, 20, 19},
         -1,
         {"{\\b Normale}", "Changement de sens de la Trajectoire", "{\\b Stationnaire}, Vitesse : -1 ",
          "{\\b Rétrograde}, Vitesse : -1 "}},
        // La station ne dure pas : la vitesse reprise, la planète est de nouveau directe.
        {"reprise après station",
         {20, 20.03, 21},
         1,
         {"{\\b Stationnaire}", "{\\b Normale}, Vitesse : 0,97 "}},
        // Un jour immobile garde le sens de la veille : le demi-tour se date au premier pas
        // qui repart dans l'autre sens.
        {"arrêt puis recul",
         {20, 21, 21, 20, 19},
         -1,
         {"{\\b Normale}", "{\\b Stationnaire}, Vitesse : 0 ", "Changement de sens de la Trajectoire",
          "{\\b Rétrograde}, Vitesse : -1 "}},
    };
    for (const auto& c : cas)
    {
        SaisonEssai s;
        s.anglesDeMars(c.angles);
        ASSERT_TRUE(s.suit(static_cast<int>(c.angles.size()) - 1).ok()) << c.nom;
        const int dernier = static_cast<int>(c.angles.size()) - 1;
        EXPECT_EQ(s.u.JourPlanete(dernier).Trajectoire(astre::Mars), c.etatFinal) << c.nom;
        int position = 0;
        for (const char* motif : c.lignes)
        {
            const int trouve = static_cast<int>(s.texteMars().indexOf(QString::fromUtf8(motif), position));
            EXPECT_GE(trouve, 0) << c.nom << " : " << motif << "\n" << qPrintable(s.texteMars());
            position = std::max(position, trouve + 1);
        }
        EXPECT_EQ(Occurrences(s.texteMars(), QStringLiteral(" Le ")), static_cast<int>(c.lignes.size()))
            << c.nom << "\n"
            << qPrintable(s.texteMars());
    }
}

// Le seuil de la station suit le train de chaque planète : 0,01° par jour est l'arrêt pour
// Mars, la marche ordinaire pour Saturne.
TEST(Trajectoires, SeuilDeStationSelonLaPlanete)
{
    SaisonEssai s;
    for (int planete : {astre::Mars, astre::Saturne})
        s.eph.angles[planete] = [](int j) { return 100 + 0.01 * j; };
    ASSERT_TRUE(s.suit(3).ok());
    EXPECT_EQ(s.u.JourPlanete(3).Trajectoire(astre::Mars), 2);
    EXPECT_EQ(s.u.JourPlanete(3).Trajectoire(astre::Saturne), 1);
}

// Un demi-tour au passage d'une saison à l'autre a sa ligne, au début de la nouvelle saison,
// qui s'ouvre comme chacune sur le mouvement de son premier jour.
TEST(Trajectoires, DemiTourAuPassageDesSaisons)
{
    SaisonEssai s;
    s.anglesDeMars({20, 21, 22, 21, 20});
    ASSERT_TRUE(s.suit(2, 1).ok());
    ASSERT_TRUE(DetermineTrajectoirePlanete(s.ctx, s.u, s.services, s.eph.origine.plusJours(2),
                                            s.eph.origine.plusJours(4), 2, astre::Huo)
                    .ok());
    EXPECT_FALSE(s.texteMars(1).contains(QStringLiteral("Changement de sens")));
    EXPECT_TRUE(s.texteMars(2).startsWith(
        QStringLiteral(" Le 07/février/2024 Changement de sens de la Trajectoire \\par  Le 07/février/2024 "
                       "Trajectoire {\\b Stationnaire}")))
        << qPrintable(s.texteMars(2));
    EXPECT_TRUE(s.texteMars(2).contains(QStringLiteral("Le 08/février/2024 Trajectoire {\\b Rétrograde}")));
}

TEST(Trajectoires, LigneDateeDuLendemainEtAnglesEnregistres)
{
    SaisonEssai s;
    s.anglesDeMars({100, 101, 102});
    ASSERT_TRUE(s.suit(2).ok());
    // La ligne du premier pas porte la date du lendemain, avec le séparateur de l'utilisateur.
    EXPECT_TRUE(s.texteMars().startsWith(QStringLiteral(" Le 05/février/2024 Trajectoire {\\b Normale}")))
        << s.texteMars().toStdString();
    EXPECT_EQ(s.u.JourPlanete(1).PositionPlanete(astre::Mars), 100);
    EXPECT_EQ(s.u.JourPlanete(2).PositionPlanete(astre::Mars), 101);
    EXPECT_EQ(s.u.JourPlanete(2).NumJour, 2);
    EXPECT_EQ(s.u.IndJour, 3);
    // Chaque angle n'est demandé qu'une fois : 3 jours × 5 planètes.
    EXPECT_EQ(s.eph.appelsAngle, 15);
}

TEST(Trajectoires, JoursAuCielAvantLAnneeEtDUneSaisonALAutre)
{
    SaisonEssai s;
    // Vénus au ciel les 5 derniers jours avant l'année (jours -4 à 0), puis les jours 1 à 3 ;
    // Mars au ciel le jour -20 seulement.
    for (int j = -4; j <= 3; ++j)
        s.eph.auCiel.insert({astre::Venus, j});
    s.eph.auCiel.insert({astre::Mars, -20});
    // Jupiter au ciel depuis plus de trois mois : sa série se compte depuis son vrai début.
    for (int j = -120; j <= 0; ++j)
        s.eph.auCiel.insert({astre::Jupiter, j});
    ASSERT_TRUE(s.suit(2, 1).ok());
    EXPECT_EQ(s.u.JourPlanete(1).NbJoursCiel(astre::Venus), 5);
    EXPECT_EQ(s.u.JourPlanete(1).NbJoursCiel(astre::Mars), 0);
    EXPECT_EQ(s.u.JourPlanete(1).NbJoursCiel(astre::Jupiter), 121);
    EXPECT_EQ(s.u.JourPlanete(2).NbJoursCiel(astre::Venus), 6);
    // La saison suivante reprend au jour 2, sans recompter le mois d'avant.
    const int appels = s.eph.appelsCiel;
    ASSERT_TRUE(DetermineTrajectoirePlanete(s.ctx, s.u, s.services, s.eph.origine.plusJours(2),
                                            s.eph.origine.plusJours(5), 2, astre::Huo)
                    .ok());
    EXPECT_EQ(s.eph.appelsCiel - appels, 3 * 5);
    EXPECT_EQ(s.u.JourPlanete(3).NbJoursCiel(astre::Venus), 7);
    EXPECT_EQ(s.u.JourPlanete(4).NbJoursCiel(astre::Venus), 8);
    EXPECT_EQ(s.u.JourPlanete(5).NbJoursCiel(astre::Venus), 0);
    // Les textes de la seconde saison vont dans sa colonne, repartis de l'état 0.
    EXPECT_TRUE(s.texteMars(2).contains(QStringLiteral("{\\b Normale}")));
}

TEST(Trajectoires, ProgressionSelonLaFenetre)
{
    for (bool modules : {false, true})
    {
        SaisonEssai s;
        double total = 0;
        s.services.progression.avance = [&](double pas)
        {
            ++s.avances;
            total += pas;
        };
        s.services.progression.barre = modules ? BarreUranologie::Modules : BarreUranologie::Chapitres;
        ASSERT_TRUE(s.suit(42).ok());
        // 42 jours × 5 planètes = 210 pas : la barre avance tous les 21 pas dans la fenêtre
        // des modules (de 1), tous les 10 sinon (de 0,1), et la fenêtre se repeint autant.
        const int attendu = modules ? 210 / 21 : 210 / 10;
        EXPECT_EQ(s.avances, attendu) << modules;
        EXPECT_EQ(s.cedes, attendu) << modules;
        EXPECT_NEAR(total, attendu * (modules ? 1.0 : 0.1), 1e-9);
    }
}

TEST(Trajectoires, UneAnneeTropLongueEstRefusee)
{
    SaisonEssai s;
    s.u.IndJour = kNbJoursUranologie;
    const auto r = s.suit(3);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.erreur().message.contains(QStringLiteral("400")));
}

} // namespace
