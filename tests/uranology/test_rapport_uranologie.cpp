/*
 * Checks the report that TraiteUranologie writes to a page, using scripted ephemerides instead of
 * real ones. RapportEssai bundles the context, the 2024 season dates, the output data, a fresh
 * page document and services that record every progression call. A test builds the fixture,
 * changes the scripted sky or the study date, then calls ecrit, which runs the report and returns
 * the page text; bilan then cuts the planetary-summary section out of that same page. The tests
 * cover the order of the sections, star angles, the study-day summary, progression, error
 * propagation and the refused years.
 */
#include "shared/Contexte.h"
#include "shared/ResultatsPeriodes.h"
#include "support/OperationsPage.h"
#include "support/TypographieRelue.h"
#include "uranology/EphemeridesScriptees.h"
#include "uranology/Uranologie.h"

#include <gtest/gtest.h>
#include <numbers>
#include <numeric>

using namespace uranologie;
namespace astre = plateforme::astre;

namespace
{

// Un texte de la page tel que TexteDe le relit.
QString Lu(const char* texte)
{
    // Runs the expected text through the same typography that TexteDe applies, so literal
    // fragments can be compared with the page text.
    return TypographieRelue(QString::fromUtf8(texte));
}

// Les saisons de 2024 (début du printemps le 4 février) et une date d'étude le 1er mars.
struct RapportEssai
{
    Contexte ctx;
    EphemeridesScriptees eph;
    DatesSaisons saisons;
    DonneesUranologie u;
    page::ControlePage page;
    std::vector<double> progression;
    // The time formatter wraps the raw stamp in brackets with no decimals, which is why expected
    // lines read like "[202402041226]". Steps are pushed as they come, while values from the
    // second callback are pushed negated so a test can tell them apart.
    ServicesUranologie services{eph,
                                [](double tampon) { return QStringLiteral("[%1]").arg(tampon, 0, 'f', 0); },
                                QStringLiteral("Le ciel des anciens se lit au fil des saisons."),
                                {[this](double pas) { progression.push_back(pas); },
                                 [this](double valeur) { progression.push_back(-valeur); },
                                 {}}};

    RapportEssai()
    {
        DatesSaisons& s = saisons;
        s.DateDebutPrintemps = ValeurDate::depuis(2024, 2, 4);
        s.DateEquinoxePrintemps = ValeurDate::depuis(2024, 3, 20);
        s.DateDebutEte = ValeurDate::depuis(2024, 5, 5);
        s.DateSolsticeEte = ValeurDate::depuis(2024, 6, 20);
        s.DateDebutAutomne = ValeurDate::depuis(2024, 8, 7);
        s.DateEquinoxeAutomne = ValeurDate::depuis(2024, 9, 22);
        s.DateDebutHiver = ValeurDate::depuis(2024, 11, 7);
        s.DateSolsticeHiver = ValeurDate::depuis(2024, 12, 21);
        s.DateDebutPrintempsSuivant = ValeurDate::depuis(2025, 2, 3);
        ctx.periodes.DateEtudeJour = ValeurDate::depuis(2024, 3, 1, 12, 0);
        ctx.periodes.TexteDateEtude = QStringLiteral("Samedi 1er mars 2024");
        // Scripted day 0 is therefore 4 February 2024, and auCiel day indexes count from it.
        eph.origine = s.DateDebutPrintemps;
        // The report writes into an open document, so one is started before ecrit.
        page.Action(page::ActionPage::NouveauDocument);
    }
    QString ecrit()
    {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(TraiteUranologie(page, ctx, u, saisons, services).ok());
        return TexteDe(page.document());
    }
    // Le texte du bilan, de son titre aux dates des trajectoires.
    QString bilan() const
    {
        const QString texte = TexteDe(page.document());
        const auto debut = texte.indexOf(QStringLiteral("Bilan planétaire"));
        // The slice ends where the trajectory-dates heading starts, so it holds the summary title
        // and its planet lines only.
        return texte.mid(debut, texte.indexOf(QStringLiteral("Dates importantes")) - debut);
    }
};

TEST(RapportUranologie, OuverturePassagesAnglesEtOrdreDesParties)
{
    RapportEssai r;
    // Right ascensions are given in radians: pi gives 180°, -pi/4 is wrapped to 315°, and Huo is
    // left unset, so it reads 0.
    r.eph.ascensionsDroites[astre::Niao] = std::numbers::pi;
    r.eph.ascensionsDroites[astre::Mao] = -std::numbers::pi / 4;
    const QString texte = r.ecrit();
    const char* ordre[] = {
        "Éléments d'Uranologie Chinoise",
        "Le ciel des anciens se lit au fil des saisons.",
        "Date d'étude : Samedi 1er mars 2024",
        "Transits du Printemps, étoile L'Oiseau - Niao (Régulus - Alpha du Lion)",
        "Début Printemps : [202402041226]",
        "Équinoxe Printemps : [202403201226]",
        "Fin Printemps, début Été : [202405051226]",
        "Aujourd'hui : [202403011226]",
        "Transits de l'Été, étoile Le Feu - Huo (Antarès - Alpha du Scorpion)",
        "Solstice d'Été : [202406201227]",
        "Transits de l'Automne, étoile Le Vide - Xu (Iota du Verseau)",
        "Fin Automne, début Hiver : [202411071228]",
        "Transits de l'Hiver, étoile Le Sceau Solaire - Mao (Êta du Taureau)",
        "Fin Hiver : [202502031229]",
        "Aujourd'hui : [202403011229]",
        "Calculs effectués suivant les algorithmes de",
        "SATURNE = Jaune",
        "Bilan planétaire de la date d'étude",
        "Dates importantes des trajectoires planétaires",
        "Observation de la trajectoire de Saturne",
        "Observation de la trajectoire de Jupiter",
        "Observation de la trajectoire de Mars",
        "Observation de la trajectoire de Vénus",
        "Observation de la trajectoire de Mercure",
    };
    int position = 0;
    for (const char* morceau : ordre)
    {
        // Each search starts at the previous match, so the fragments must appear in the listed
        // order.
        const int trouve = static_cast<int>(texte.indexOf(Lu(morceau), position));
        ASSERT_GE(trouve, 0) << morceau << "\n" << texte.toStdString();
        position = trouve;
    }
    // One "Aujourd'hui" line per season, four in all.
    EXPECT_EQ(texte.count(Lu("Aujourd'hui : ")), 4);
    // Les angles des étoiles sont leurs ascensions droites en degrés, de 0 à 360, comme ceux
    // des planètes.
    EXPECT_DOUBLE_EQ(r.u.AngleNiao, 180);
    EXPECT_DOUBLE_EQ(r.u.AngleMao, 315);
    EXPECT_DOUBLE_EQ(r.u.AngleHuo, 0);
    // Ouverture, graphe, bilan, dates : quatre feuilles au moins.
    EXPECT_GE(r.page.nombreFeuilles(), 4);
    // Une année de 365 jours : 365 × 5 angles, chacun demandé une fois.
    EXPECT_EQ(r.eph.appelsAngle, (365 + 4) * 5);
}

TEST(RapportUranologie, BilanDuJourDEtude)
{
    RapportEssai r;
    // Saturne et Jupiter au ciel depuis le début de l'année ; Jupiter immobile (état 0),
    // Mercure jamais au ciel.
    for (int j = -31; j < 60; ++j)
        for (int planete : {astre::Saturne, astre::Jupiter, astre::Mars})
            r.eph.auCiel.insert({planete, j});
    // A constant angle gives Jupiter no motion, so its state stays 0 and the summary reports its
    // evolution as not yet observed.
    r.eph.angles[astre::Jupiter] = [](int) { return 40.0; };
    r.ecrit();
    const QString bilan = r.bilan();
    // Le ciel du 1er mars lui-même : 32 jours jusqu'au premier jour de l'année, puis 26.
    EXPECT_TRUE(
        bilan.contains(QStringLiteral("La planète Saturne est au ciel depuis 58 jours. Évolution Normale")))
        << bilan.toStdString();
    EXPECT_TRUE(bilan.contains(
        QStringLiteral("La planète Jupiter est au ciel depuis 58 jours. Évolution non encore relevée")))
        << bilan.toStdString();
    EXPECT_LT(bilan.indexOf(QStringLiteral("Saturne")), bilan.indexOf(QStringLiteral("Jupiter")));
    EXPECT_LT(bilan.indexOf(QStringLiteral("Jupiter")), bilan.indexOf(QStringLiteral("Mars")));
    EXPECT_FALSE(bilan.contains(QStringLiteral("Mercure")));
    EXPECT_FALSE(bilan.contains(QStringLiteral("Venus")));
}

// Le bilan couvre chaque jour de l'année, le premier et le dernier compris, et seulement eux.
TEST(RapportUranologie, BilanDesJoursDeLAnneeSeulement)
{
    // The year runs from 4 February 2024 up to, but not including, 3 February 2025. Only the two
    // inside dates should produce "au ciel depuis" lines.
    const struct
    {
        ValeurDate etude;
        bool bilan;
    } cas[] = {
        {ValeurDate::depuis(2023, 6, 1), false}, {ValeurDate::depuis(2024, 2, 3), false},
        {ValeurDate::depuis(2024, 2, 4), true},  {ValeurDate::depuis(2025, 2, 2), true},
        {ValeurDate::depuis(2025, 2, 3), false},
    };
    for (const auto& c : cas)
    {
        RapportEssai r;
        // Saturn is in the sky on every scripted day, so whether a line appears depends only on
        // the study date.
        for (int j = -400; j < 400; ++j)
            r.eph.auCiel.insert({astre::Saturne, j});
        r.ctx.periodes.DateEtudeJour = c.etude;
        const QString texte = r.ecrit();
        // The four season blocks are written whatever the study date.
        EXPECT_EQ(texte.count(Lu("Aujourd'hui : ")), 4);
        const QString bilan = r.bilan();
        EXPECT_TRUE(bilan.contains(Lu("Bilan planétaire de la date d'étude")));
        EXPECT_EQ(bilan.contains(QStringLiteral("au ciel depuis")), c.bilan)
            << c.etude.formatJJMMAAAA().toStdString();
    }
}

TEST(RapportUranologie, ProgressionSelonLaFenetre)
{
    for (bool modules : {false, true})
    {
        RapportEssai r;
        // The bar choice must be set before ecrit, since it decides both the first callback and
        // the step size.
        r.services.progression.barre = modules ? BarreUranologie::Modules : BarreUranologie::Chapitres;
        r.ecrit();
        ASSERT_FALSE(r.progression.empty());
        // Après les passages : +1 dans la fenêtre des modules, la barre des chapitres à 6.
        EXPECT_EQ(r.progression.front(), modules ? 1.0 : -6.0);
        // The first recorded value is the bar setup, so only the later values are summed as steps.
        const double total = std::accumulate(r.progression.begin() + 1, r.progression.end(), 0.0);
        // 1825 pas de planète, comptés à nouveau à chaque saison : quatre restes au plus.
        EXPECT_NEAR(total, modules ? 1825.0 / 21 : 1825.0 / 10 * 0.1, modules ? 4.0 : 0.4) << modules;
    }
}

TEST(RapportUranologie, UneErreurDesEphemeridesArreteLeRapport)
{
    RapportEssai r;
    struct EphemeridesEnPanne : EphemeridesScriptees
    {
        // Every transit-date request fails, so the report stops at its first transit computation.
        Resultat<double> CalculeDateTransit(double, int, int, int, int) override
        {
            return faitErreur(QStringLiteral("Les éphémérides ne couvrent que les années 1000 à 3001."));
        }
    } panne;
    // Reuses the fixture's time formatter and leaves the other services empty.
    ServicesUranologie services{panne, r.services.TexteHeureSolaireLegale, {}, {}};
    const auto resultat = TraiteUranologie(r.page, r.ctx, r.u, r.saisons, services);
    ASSERT_FALSE(resultat.ok());
    // The ephemerides' error message reaches the caller unchanged.
    EXPECT_TRUE(resultat.erreur().message.contains(QStringLiteral("1000")));
}

TEST(RapportUranologie, AnneesRefusees)
{
    const struct
    {
        int annee;
        const char* message;
    } cas[] = {
        {3000, ""},
        {1000, ""},
        {2024, ""},
        {3001, "La date d'étude est hors de la plage de validité des calculs !\r"
               "Choisissez une date inférieure à l'an 3000."},
        {999, "La date d'étude est inférieure à la plage de validité des algorithmes !\r"
              "Choisir une date postérieure à l'an 1000."},
    };
    for (const auto& c : cas)
        EXPECT_EQ(RefusAnneeUranologie(c.annee), QString::fromUtf8(c.message)) << c.annee;
}

} // namespace
