// Âges Souei et grégorien, décennie courante et son cycle.
#include "chart/periodes/Ages.h"
#include "chart/periodes/Decennies.h"
#include "shared/Lieux.h"
#include "shared/ResultatsPeriodes.h"
#include "test_periodes_commun.h"

#include <gtest/gtest.h>

using namespace periodes;

TEST(Ages, AnneeDUnAgeSouei)
{
    const struct
    {
        int annee, mois, jour, heure, minute;
        bool darinko;
        int correction;
        int age, anneeAttendue;
    } cas[] = {
        {1990, 3, 10, 12, 0, false, 1, 1, 1990},
        {1990, 3, 10, 12, 0, false, 1, 6, 1995},
        // Avant le Nouvel An du 27 janvier 1990 : encore l'année chinoise 1989.
        {1990, 1, 10, 12, 0, false, 2, 1, 1989},
        // 23 h 30 la veille du Nouvel An : déjà la nouvelle année sans l'option d'heure, pas avec.
        {1990, 1, 26, 23, 30, false, 1, 1, 1990},
        {1990, 1, 26, 23, 30, true, 2, 1, 1989},
        {1990, 1, 26, 22, 59, false, 2, 1, 1989},
    };
    for (const auto& c : cas)
    {
        ChantierPeriodes ch;
        ch.ctx.options.HeuresDarinko = c.darinko;
        ch.naitLe(c.annee, c.mois, c.jour, c.heure, c.minute);
        SCOPED_TRACE(ch.ctx.lieux.DateNaissanceCorrigee.formatJJMMAAAAHHmm().toStdString());
        const ValeurDate naissance = ch.ctx.lieux.DateNaissanceCorrigee;
        EXPECT_EQ(AnneeDeAge(calendrier::Calendrier(ch.ctx), naissance, c.age), c.anneeAttendue);
        EXPECT_EQ(CorrectionNouvelAn(calendrier::Calendrier(ch.ctx), naissance), c.correction);
    }
}

TEST(Ages, AgeGregorienAuxAnniversaires)
{
    const ValeurDate naissance = ValeurDate::depuis(1970, 6, 10);
    EXPECT_EQ(AgeGregorien(naissance, ValeurDate::depuis(2009, 6, 9)), 38);
    EXPECT_EQ(AgeGregorien(naissance, ValeurDate::depuis(2009, 6, 10)), 39);
    // Un 29 février d'étude lu dans une année sans lui devient le 1er mars.
    EXPECT_EQ(AgeGregorien(ValeurDate::depuis(1971, 3, 1), ValeurDate::depuis(2000, 2, 29)), 29);
    EXPECT_EQ(AgeGregorien(ValeurDate::depuis(1971, 3, 2), ValeurDate::depuis(2000, 2, 29)), 28);
}

TEST(Decennies, PalaisDUnePeriode)
{
    EXPECT_EQ(CalculePalaisPeriode(11, true, 3), 1);
    EXPECT_EQ(CalculePalaisPeriode(11, false, 3), 9);
    EXPECT_EQ(CalculePalaisPeriode(1, false, 14), 12);
    EXPECT_EQ(CalculePalaisPeriode(5, true, 13), 5);
    for (int n = 1; n <= 25; ++n)
    {
        EXPECT_GE(CalculePalaisPeriode(12, true, n), 1);
        EXPECT_LE(CalculePalaisPeriode(1, false, n), 12);
    }
}

// Première année de la première décennie 1973 (bureau 4, né après le Nouvel An 1970).
TEST(Decennies, DecennieEtCycleDUneAnneeDEtude)
{
    const struct
    {
        int anneeEtude, decennie, cycle;
    } cas[] = {{2009, 4, 1},        {1973, 1, 1},  {1972, 12, -2}, {1973 + 120, 1, 2},
               {1973 + 119, 12, 1}, {1853, 1, -2}, {1852, 12, -3}};
    for (const auto& c : cas)
    {
        const DecennieCourante d = DecennieDeAnnee(c.anneeEtude, 1973);
        EXPECT_EQ(d.NumDecennie, c.decennie) << c.anneeEtude;
        EXPECT_EQ(d.CycleDecennies, c.cycle) << c.anneeEtude;
    }
}

TEST(Decennies, TextesDeLaFenetre)
{
    EXPECT_EQ(TexteStatutDestin("ancien", "Le Sage", 40), "Destin : Le Sage - 40 suì");
    EXPECT_EQ(TexteStatutDestin("ancien", "", 40), "ancien - 40 suì");
    EXPECT_EQ(TexteStatutDestin("ancien", "Le Sage", 0), "Destin : Le Sage");
    EXPECT_EQ(ImageBoutonDecennies(1), 26);
    EXPECT_EQ(ImageBoutonDecennies(12), 37);
    const QStringList menu = LegendesMenuDecennies(2);
    ASSERT_EQ(menu.size(), 14);
    EXPECT_EQ(menu.first(), "Décennie 1 [2-11]");
    EXPECT_EQ(menu.last(), "Décennie 14 [132-141]");
}

namespace
{

// Né le 10 juin 1970 (année Canh Tuất), bureau de l'élément 4, étudié le 10 juin 2009.
struct ChantierDecennie : ChantierPeriodes
{
    ChantierDecennie()
    {
        naitLe(1970, 6, 10);
        ctx.calendrier.BrancheAnnee = QStringLiteral("Tuat");
        naissance.NumCuc = 4;
        etudie(QStringLiteral("10/06/2009"));
    }
};

} // namespace

TEST(Decennies, DetermineDecennieALaDateDEtude)
{
    ChantierDecennie c;
    c.ctx.modes.MethodePortails = false;
    const Resultat<bool> suite = DetermineDecennie(c.ctx, c.naissance, c.services);
    ASSERT_TRUE(suite.ok());
    EXPECT_TRUE(suite.valeur());
    EXPECT_EQ(c.ctx.calendrier.AnneeEtudeChin, 2009);
    EXPECT_EQ(c.ctx.periodes.AgeGregorien, 39);
    EXPECT_EQ(c.ctx.periodes.AgeSouei, 40);
    EXPECT_EQ(c.ctx.NumDecennie, 4);
    EXPECT_EQ(c.ctx.periodes.CycleDecennies, 1);
    EXPECT_EQ(c.decennieMontree, 4);
    EXPECT_EQ(c.dialogues.passages, 1);
    // La méthode des portails reste celle du thème.
    EXPECT_FALSE(c.ctx.modes.MethodePortails);
}

// Les événements qui passent à la fin du calcul voient un thème en cours ; une fermeture
// demandée pendant ce temps arrête le thème.
TEST(Decennies, LePassageDesEvenementsEstGarde)
{
    struct DialoguesFermeture : plateforme::DialoguesScriptes
    {
        Contexte* ctx = nullptr;
        bool themeEnCoursVu = false;
        void laissePasserEvenements() override
        {
            themeEnCoursVu = ctx->modes.ThemeEnCours;
            ctx->modes.FinProgramme = true;
        }
    };
    ChantierDecennie c;
    DialoguesFermeture dialogues;
    dialogues.ctx = &c.ctx;
    ServicesPeriodes services = c.services;
    ServicesPeriodes avecFermeture{dialogues, services.CorrigeHeureLegaleEtude, services.Cal322_Click,
                                   services.DessineHexagramme, services.MontreDecennie};
    const Resultat<bool> suite = DetermineDecennie(c.ctx, c.naissance, avecFermeture);
    ASSERT_TRUE(suite.ok());
    EXPECT_FALSE(suite.valeur());
    EXPECT_TRUE(dialogues.themeEnCoursVu);
    EXPECT_FALSE(c.ctx.modes.ThemeEnCours);

    // Appelé par un thème déjà en cours, le drapeau le reste.
    ChantierDecennie d;
    d.ctx.modes.ThemeEnCours = true;
    ASSERT_TRUE(DetermineDecennie(d.ctx, d.naissance, d.services).ok());
    EXPECT_TRUE(d.ctx.modes.ThemeEnCours);
}
