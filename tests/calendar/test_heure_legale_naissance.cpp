/*
 * Checks how a typed birth date and legal time become a corrected solar date through CorrigeDate,
 * and how CalculeDecalageLieu and CalculeDecalageNaissance fill the place offsets. The Naissance
 * fixture opens a test database holding one person whose city offset DECALAGE is 0.09 (h.mn). It
 * sets the birth panel to 14 July 2009 at 14:00 and passes the record's ZONELIBRE and DECALAGE
 * fields to CorrigeDate, along with the periods built by periodes(). Each test then reads the
 * corrected date, the panel texts and the refusal text left in the context. fixeDecalage must
 * reopen the record, because CorrigeDate reads field values from the open recordset.
 */
#include "calendar/DecalageLieu.h"
#include "shared/Contexte.h"
#include "shared/Lieux.h"
#include "shared/Panneaux.h"
#include "shared/Reglages.h"
#include "support/DossierEssai.h"

#include <gtest/gtest.h>

using namespace calendrier;

namespace
{

// Hour and minute default to 0, so dt(2009, 7, 14) is midnight.
ValeurDate dt(int a, int m, int j, int h = 0, int mi = 0)
{
    return ValeurDate::depuis(a, m, j, h, mi);
}

// Les dates se comparent à la minute : les calculs en jours fractionnaires ne sont pas exacts.
QString aLaMinute(ValeurDate d)
{
    return d.formatJJMMAAAAHHmm();
}

// Dates before 1880, between 1881 and 1900, or from 2100 on fall in no period, which is how the
// 1850 test gets its warning.
PeriodesLegales periodes()
{
    // Décalage légal fixe de 1 h, sauf en 1880 où l'heure est celle du lieu.
    PeriodeLegale lieu;
    lieu.bornee = true;
    lieu.debut = dt(1880, 1, 1);
    lieu.fin = dt(1881, 1, 1);
    lieu.decalage = code::Aucun;
    // Copying lieu keeps bornee true, so only the bounds and the offset need setting.
    PeriodeLegale fixe = lieu;
    fixe.debut = dt(1900, 1, 1);
    fixe.fin = dt(2100, 1, 1);
    fixe.decalage = 1;
    return {lieu, fixe};
}

// Une liste de personnes d'essai avec une fiche courante.
class Naissance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test stops if opening or inserting fails, and every later step assumes exactly one
        // row in Personnelle.
        ASSERT_TRUE(base.ouvre(dossier.fichier(QStringLiteral("Nebor.MDB"))).ok());
        ASSERT_TRUE(base.execute(QStringLiteral("INSERT INTO Personnelle (Nom, Prenom, Date, heure, CORRIGE, "
                                                "ZONELIBRE, DECALAGE) VALUES ('Lin', 'Mai', '1970-01-01', "
                                                "'00:00', 0, 'A', 0.09)"))
                        .ok());
        relis();
        ctx.panneauNaissance.Date = ValeurDate::depuis(2009, 7, 14);
        // Time is held as a fraction of a day, so 14/24 is 14:00.
        ctx.panneauNaissance.Heure = ValeurDate(14.0 / 24.0);
    }

    // MoveFirst puts the recordset on the single inserted row, whose fields corrige() passes on.
    void relis()
    {
        auto r = plateforme::Recordset::ouvre(base, QStringLiteral("Personnelle"));
        ASSERT_TRUE(r.ok());
        personne = std::move(r).valeur();
        personne.MoveFirst();
    }

    void fixeDecalage(const QVariant& v)
    {
        // A bound parameter lets the tests store a number, a string such as "2,20" or a null
        // QVariant.
        ASSERT_TRUE(base.execute(QStringLiteral("UPDATE Personnelle SET DECALAGE = ?"), {v}).ok());
        relis();
    }

    // siCorrige is passed straight to CorrigeDate: with 1 the panel time is treated as legal time,
    // and with 0 as solar time, as the tests below show.
    Resultat<std::optional<Avertissement>> corrige(int siCorrige = 1)
    {
        return CorrigeDate(ctx.lieux, ctx.panneauNaissance, siCorrige, periodes(), VilleCourante{},
                           personne.Fields(QStringLiteral("ZONELIBRE")),
                           personne.Fields(QStringLiteral("DECALAGE")));
    }

    // Members are destroyed in reverse order of declaration, so the recordset goes before the
    // database, and the database before the test folder.
    DossierEssai dossier;
    plateforme::BaseDonnees base;
    plateforme::Recordset personne;
    Contexte ctx;
};

TEST_F(Naissance, HeureLegaleDevientHeureSolaire)
{
    // Worked example: 14:00 legal minus the fixed 1 h is 13:00, and adding the city's 0 h 09 gives
    // 13:09 solar; the season label shows the −1 h.
    const auto r = corrige();
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.valeur().has_value());
    EXPECT_EQ(aLaMinute(ctx.lieux.DateNaissanceCorrigee), aLaMinute(dt(2009, 7, 14, 13, 9)));
    EXPECT_EQ(ctx.panneauNaissance.TexteDateCorrigee, QStringLiteral("14/07/2009 13:09"));
    EXPECT_EQ(ctx.panneauNaissance.TexteDecalageLieu, QStringLiteral("0.09"));
    EXPECT_EQ(ctx.panneauNaissance.TexteCorrectionSaison, QStringLiteral("-1.00 h.mn"));
}

TEST_F(Naissance, UneDateSansPeriodeRendSonAvertissementALaFenetre)
{
    // 1850 lies before the 1880 period, so CorrigeDate returns a warning rather than an error.
    ctx.panneauNaissance.Date = dt(1850, 7, 14);
    const auto r = corrige();
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(r.valeur().has_value());
    EXPECT_EQ(r.valeur()->message, TexteSansPeriode(dt(1850, 7, 14, 14)));
    EXPECT_EQ(ctx.lieux.RefusNaissance, r.valeur()->message);
    EXPECT_TRUE(ctx.panneauNaissance.TexteDateCorrigee.isEmpty());
}

TEST_F(Naissance, DecalagesDeVille)
{
    struct Cas
    {
        QVariant decalage;
        ValeurDate attendue;
        const char* label1;
    };
    // Cases run in order against one fixture: 2.15 gives 13:00 + 2:15 = 15:15, −0.3 gives 12:30,
    // and "2,20" with a comma is read as 2 h 20, giving 15:20. Both unknown-offset cases rely on
    // that 15:20 still sitting in DateNaissanceCorrigee from the case before.
    const Cas cas[] = {
        {2.15, dt(2009, 7, 14, 15, 15), "2.15"},
        {-0.3, dt(2009, 7, 14, 12, 30), "-0.30"},
        {QStringLiteral("2,20"), dt(2009, 7, 14, 15, 20), "2.20"},
        // Sans décalage connu, aucune date corrigée n'est devinée : la précédente reste, le thème
        // est refusé.
        {QVariant(), dt(2009, 7, 14, 15, 20), "0.00 (inconnu)"},
        {QStringLiteral("abc"), dt(2009, 7, 14, 15, 20), "0.00 (inconnu)"},
    };
    for (const Cas& c : cas)
    {
        fixeDecalage(c.decalage);
        ASSERT_TRUE(corrige().ok());
        EXPECT_EQ(aLaMinute(ctx.lieux.DateNaissanceCorrigee), aLaMinute(c.attendue))
            << qPrintable(c.decalage.toString());
        EXPECT_EQ(ctx.panneauNaissance.TexteDecalageLieu, QString::fromLatin1(c.label1));
        const bool connu = QString::fromLatin1(c.label1) != QStringLiteral("0.00 (inconnu)");
        // A known offset clears the refusal text and fills the corrected-date text; an unknown
        // offset does the reverse.
        EXPECT_EQ(ctx.lieux.RefusNaissance.isEmpty(), connu);
        EXPECT_EQ(ctx.panneauNaissance.TexteDateCorrigee.isEmpty(), !connu);
    }
}

TEST_F(Naissance, PeriodeSansCorrectionDeLieuPuisRetourDuDecalage)
{
    // 1880 falls in the code::Aucun period, so the typed 14:00 is kept unchanged with a 0.00 place
    // label.
    ctx.panneauNaissance.Date = ValeurDate::depuis(1880, 7, 14);
    ASSERT_TRUE(corrige().ok());
    EXPECT_EQ(aLaMinute(ctx.lieux.DateNaissanceCorrigee), aLaMinute(dt(1880, 7, 14, 14)));
    EXPECT_EQ(ctx.panneauNaissance.TexteDecalageLieu, QStringLiteral("0.00"));
    EXPECT_EQ(ctx.panneauNaissance.TexteCorrectionSaison, QStringLiteral("Aucun"));

    // Le libellé à 0.00 ne fait pas perdre le décalage de la ville à la date suivante.
    ctx.panneauNaissance.Date = ValeurDate::depuis(1980, 7, 14);
    ASSERT_TRUE(corrige().ok());
    EXPECT_EQ(aLaMinute(ctx.lieux.DateNaissanceCorrigee), aLaMinute(dt(1980, 7, 14, 13, 9)));
    EXPECT_EQ(ctx.panneauNaissance.TexteDecalageLieu, QStringLiteral("0.09"));
}

TEST_F(Naissance, SansCorrectionLHeureSaisieEstSolaire)
{
    ctx.panneauNaissance.TexteDecalageLieu = QStringLiteral("intact");
    ctx.panneauNaissance.TexteCorrectionSaison = QStringLiteral("intact");
    ctx.panneauNaissance.Corrige = false;
    // With siCorrige 0 the typed 14:00 is taken as solar and copied as is, and the place label
    // keeps whatever it held.
    ASSERT_TRUE(corrige(0).ok());
    EXPECT_EQ(aLaMinute(ctx.lieux.DateNaissanceCorrigee), aLaMinute(dt(2009, 7, 14, 14)));
    EXPECT_EQ(ctx.panneauNaissance.TexteDecalageLieu, QStringLiteral("intact"));
    // Aucune correction d'été ou d'hiver : rien de celle de la personne montrée avant.
    EXPECT_EQ(ctx.panneauNaissance.TexteCorrectionSaison, QStringLiteral("Aucun"));
}

TEST_F(Naissance, ZoneDeDateVideNeChangeRien)
{
    // An emptied date gives no warning and leaves the earlier corrected date in place.
    ctx.panneauNaissance.Date.reset();
    ctx.lieux.DateNaissanceCorrigee = dt(1999, 1, 1);
    const auto r = corrige();
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.valeur().has_value());
    EXPECT_EQ(aLaMinute(ctx.lieux.DateNaissanceCorrigee), aLaMinute(dt(1999, 1, 1)));
}

TEST_F(Naissance, UneAnneeHorsDesBornesEstRefusee)
{
    // 200 and 9999 lie outside the 300–9998 range named in the error, so the call fails and the
    // corrected date is not touched.
    for (const ValeurDate jour : {dt(200, 1, 1), dt(9999, 1, 1)})
    {
        ctx.panneauNaissance.Date = jour;
        ctx.lieux.DateNaissanceCorrigee = dt(1999, 1, 1);
        const auto r = corrige();
        ASSERT_FALSE(r.ok()) << jour.annee();
        EXPECT_TRUE(r.erreur().message.contains(QStringLiteral("entre 300 et 9998"))) << jour.annee();
        EXPECT_EQ(aLaMinute(ctx.lieux.DateNaissanceCorrigee), aLaMinute(dt(1999, 1, 1)));
    }
}

TEST_F(Naissance, LaCorrectionDeNaissanceGardeLaZoneDEtude)
{
    // Correcting the birth must leave the study date zone as it was.
    ctx.reglages.ZoneDateEtude = QStringLiteral("1");
    ASSERT_TRUE(corrige().ok());
    EXPECT_EQ(ctx.reglages.ZoneDateEtude, QStringLiteral("1"));
}

TEST(DecalageNaissance, ElementUnDesDecalagesDeLieu)
{
    struct Cas
    {
        double decalage;
        float heuresRef, minutesRef;
        double longitude;
    };
    // Expectations follow one arithmetic: heuresRef is 7 minus the offset's hours and minutesRef
    // is 45 minus its minutes (2.2 gives 5 and 25, −1.3 gives 8 and 75). The longitude is the
    // offset in hours times 15 (2 h 20 gives 35, −1 h 30 gives −22.5).
    for (const Cas& c : {Cas{2.2, 5, 25, 35}, Cas{-1.3, 8, 75, -22.5}, Cas{0, 7, 45, 0}})
    {
        Lieux lieux;
        CalculeDecalageLieu(lieux, Lieux::Naissance, c.decalage);
        EXPECT_FLOAT_EQ(lieux.DecalHeuresRef(1), c.heuresRef) << c.decalage;
        EXPECT_FLOAT_EQ(lieux.DecalMinutesRef(1), c.minutesRef) << c.decalage;
        EXPECT_NEAR(lieux.LongitudeLieu(1), c.longitude, 1e-4) << c.decalage;
        EXPECT_EQ(lieux.DecalHeures(2), 0.0f) << "l'élément du lieu d'étude ne bouge pas";
    }
}

TEST_F(Naissance, DecalageVideCompteZero)
{
    // Preset to 12 so the test shows that an empty DECALAGE resets the minutes to 0 instead of
    // leaving them.
    ctx.lieux.DecalMinutes(1) = 12;
    fixeDecalage(QVariant());
    // Returns false for an empty offset but still fills the reference values, here 45 minutes, the
    // same as for an offset of 0.
    EXPECT_FALSE(CalculeDecalageNaissance(ctx.lieux, personne));
    EXPECT_EQ(ctx.lieux.DecalMinutes(1), 0.0f);
    EXPECT_EQ(ctx.lieux.DecalMinutesRef(1), 45.0f);
    fixeDecalage(2.2);
    EXPECT_TRUE(CalculeDecalageNaissance(ctx.lieux, personne));
    EXPECT_FLOAT_EQ(ctx.lieux.DecalHeuresRef(1), 5.0f);
}

} // namespace
