// Date d'étude et quatre portails : le calcul.
#include "chart/periodes/PeriodesEtude.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsPeriodes.h"
#include "test_periodes_commun.h"

#include <gtest/gtest.h>

using namespace periodes;

// The branch name maps to the starting palace S, and the four values 11, 8, 5 and 2 repeat every
// four branches. For example, "Thin" is branch 5 and gets 11, like "Tî". The branch index is also
// written to b.
TEST(Portails, PalaisDeDepartParBrancheNatale)
{
    const struct
    {
        const char* branche;
        int b, S;
    } cas[] = {{"Tî", 1, 11},   {"Suu", 2, 8},  {"Dan", 3, 5},   {"Mao", 4, 2},
               {"Thin", 5, 11}, {"TY", 6, 8},   {"ngo", 7, 5},   {"Mui", 8, 2},
               {"Than", 9, 11}, {"Dau", 10, 8}, {"Tuat", 11, 5}, {"Hoi", 12, 2}};
    for (const auto& c : cas)
    {
        // b starts at -1, so each check proves the function wrote b, not that it kept its old
        // value.
        int b = -1;
        EXPECT_EQ(PalaisDepartPetitePeriode(QString::fromUtf8(c.branche), b), c.S) << c.branche;
        EXPECT_EQ(b, c.b) << c.branche;
    }
    int b = -1;
    // An unknown name gets 0 both as the palace and in b.
    EXPECT_EQ(PalaisDepartPetitePeriode(QStringLiteral("Chat"), b), 0);
    EXPECT_EQ(b, 0);
}

// With S = 11, b = 1 and y = 5, a man advances y - b = 4 palaces: (10 + 4) % 12 + 1 = 3. A woman
// goes back 4: (10 - 4) % 12 + 1 = 7.
TEST(Portails, ExemplesDesQuatrePortails)
{
    EntreesPortails e;
    e.S = 11;
    e.b = 1;
    e.y = 5;
    e.MoisChinNaissance = 5;
    e.HeureChinNaissance = 2;
    e.MoisChinEtude = 8;
    e.JourChinEtude = 15;
    e.HeureChinEtude = 4;
    EXPECT_EQ(CalculePortails(e).annee, 3);
    e.homme = false;
    EXPECT_EQ(CalculePortails(e).annee, 7);

    // c = 3, mois de naissance 5, heure 2, mois d'étude 8 : mois 7, jour 9, heure 12.
    e.homme = true;
    // Only the year depends on sex in this example, so switching back to a man restores the year 3
    // that the month, day and hour start from.
    const Portails p = CalculePortails(e);
    EXPECT_EQ(p.mois, 7);
    EXPECT_EQ(p.jour, 9);
    EXPECT_EQ(p.heure, 12);
    EXPECT_EQ(p.palaisMois1, 12);
}

// L'année part de S et avance (homme) ou recule (femme) de y - b palais, toujours dans 1 à 12 ;
// l'année de naissance elle-même tombe en S pour les deux sexes.
TEST(Portails, AnneeDeLaPetitePeriodeSurTouteLesBranches)
{
    // S takes only the four values that PalaisDepartPetitePeriode can return. The expected value
    // adds 12 before the second modulo because C++ % keeps the sign of a negative left operand.
    // For example, S = 2, b = 12, y = 1 for a man gives 1 - 11 = -10, then -10 % 12 = -10, then
    // (-10 + 12) % 12 + 1 = 3.
    for (int S : {2, 5, 8, 11})
        for (int b = 1; b <= 12; ++b)
            for (int y = 1; y <= 12; ++y)
                for (bool homme : {true, false})
                {
                    EntreesPortails e;
                    e.S = S;
                    e.b = b;
                    e.y = y;
                    e.homme = homme;
                    const int attendu = ((S - 1 + (homme ? 1 : -1) * (y - b)) % 12 + 12) % 12 + 1;
                    const Portails p = CalculePortails(e);
                    ASSERT_EQ(p.annee, attendu) << S << " " << b << " " << y << " " << homme;
                    // The other inputs keep their defaults, so the hour is only checked to stay in
                    // the 1 to 12 range.
                    ASSERT_GE(p.heure, 1);
                    ASSERT_LE(p.heure, 12);
                    if (y == b)
                    {
                        ASSERT_EQ(p.annee, S);
                    }
                }
}

namespace
{

// Une date d'étude (heure solaire, sans option d'heure) et ce que les almanachs en disent.
struct DateEtude
{
    const char* date;
    int heure, minute;
    int anneeChinoise;
    // The year's branch index, used below as y: 4 for 2023 and 5 for 2024.
    int brancheAnnee;
    int moisLunaire, jourLunaire;
    // The index of the two-hour period, where 1 starts at 23 h. Noon gives 7, 22:59 gives 12 and
    // 23:00 gives 1.
    int heureChinoise;
    // The new-year dates that open the study's Chinese year and the next one, compared in
    // "jj/mm/aaaa" form.
    const char* premiereLune;
    const char* luneSuivante;
};

const DateEtude kDates[] = {
    // Veille du Nouvel An 2024 (10 février) : encore l'année du Chat, 12e mois, 30e jour.
    {"09/02/2024", 12, 0, 2023, 4, 12, 30, 7, "22/01/2023", "10/02/2024"},
    // 22 h 59 la veille : toujours l'année 2023 ; 23 h : déjà 2024, premier jour du premier mois.
    {"09/02/2024", 22, 59, 2023, 4, 12, 30, 12, "22/01/2023", "10/02/2024"},
    {"09/02/2024", 23, 0, 2024, 5, 1, 1, 1, "10/02/2024", "29/01/2025"},
    {"10/02/2024", 12, 0, 2024, 5, 1, 1, 7, "10/02/2024", "29/01/2025"},
    // Janvier avant le Nouvel An : l'année précédente, et le Nouvel An suivant est celui de
    // l'année civile.
    {"15/01/2024", 8, 0, 2023, 4, 12, 5, 5, "22/01/2023", "10/02/2024"},
    // 2023 répète son deuxième mois : le 10 mars est dans le deuxième mois, le 25 mars dans le
    // mois intercalaire, qui porte le même numéro.
    {"10/03/2023", 12, 0, 2023, 4, 2, 19, 7, "22/01/2023", "10/02/2024"},
    {"25/03/2023", 12, 0, 2023, 4, 2, 4, 7, "22/01/2023", "10/02/2024"},
    {"25/04/2023", 12, 0, 2023, 4, 3, 6, 7, "22/01/2023", "10/02/2024"},
};

} // namespace

// Pour un homme né une année du Rat, au cinquième mois lunaire, à la deuxième heure.
TEST(Portails, DatesDEtudeAutourDuNouvelAnEtDuMoisIntercalaire)
{
    for (const DateEtude& d : kDates)
    {
        // Each date gets a fresh workspace, so no result from an earlier date can satisfy a check.
        ChantierPeriodes c;
        c.naissance.HeureChinNaissance = 2;
        c.ctx.calendrier.MoisChinNaissance = 5;
        c.etudie(QString::fromLatin1(d.date), d.heure, d.minute);
        // CalculePortailsEtude fills both the calendar results and the period results of the
        // context, which the checks below read back.
        const auto couronne = CalculePortailsEtude(c.ctx, QStringLiteral("Tî"), c.naissance, c.services);
        ASSERT_TRUE(couronne.ok()) << d.date;
        const Contexte& ctx = c.ctx;
        SCOPED_TRACE(QStringLiteral("%1 %2:%3").arg(d.date).arg(d.heure).arg(d.minute).toStdString());
        EXPECT_EQ(ctx.calendrier.AnneeEtudeChin, d.anneeChinoise);
        EXPECT_EQ(ctx.calendrier.MoisChinEtude, d.moisLunaire);
        EXPECT_EQ(ctx.calendrier.JourChinEtude, d.jourLunaire);
        EXPECT_EQ(ctx.HeureChinEtude, d.heureChinoise);
        EXPECT_EQ(ctx.periodes.DatePremiereLune.formatJJMMAAAA(), d.premiereLune);
        EXPECT_EQ(ctx.periodes.DateLuneSuivante.formatJJMMAAAA(), d.luneSuivante);

        // The expected portals are rebuilt with CalculePortails from the almanac values. S = 11
        // and b = 1 are what "Tî" yields above.
        EntreesPortails e;
        e.S = 11;
        e.b = 1;
        e.y = d.brancheAnnee;
        e.MoisChinNaissance = 5;
        e.HeureChinNaissance = 2;
        e.MoisChinEtude = d.moisLunaire;
        e.JourChinEtude = d.jourLunaire;
        e.HeureChinEtude = d.heureChinoise;
        const Portails attendu = CalculePortails(e);
        EXPECT_EQ(ctx.periodes.PortailAnnee, attendu.annee);
        EXPECT_EQ(ctx.periodes.PortailMois, attendu.mois);
        EXPECT_EQ(ctx.periodes.PortailJour, attendu.jour);
        EXPECT_EQ(ctx.periodes.PortailHeure, attendu.heure);
        // The legal advance is 0 and the place offset is "0.00", so the study date-time equals the
        // corrected day date.
        EXPECT_EQ(ctx.periodes.DateHeureEtude, ctx.periodes.DateEtudeJour);
        EXPECT_EQ(ctx.panneauEtude.TexteDateEtudeCorrigee, ctx.periodes.DateEtudeJour.formatJJMMAAAAHHmm());
    }
}

// With the hour option, the Chinese day starts at midnight. So 23:30 on the eve is still 2023,
// where the previous test already gives 2024 at 23:00.
TEST(Portails, AvecLOptionDHeureLAnneeCommenceAMinuit)
{
    ChantierPeriodes c;
    c.ctx.options.HeuresDarinko = true;
    c.etudie(QStringLiteral("09/02/2024"), 23, 30);
    ASSERT_TRUE(CalculePortailsEtude(c.ctx, QStringLiteral("Tî"), c.naissance, c.services).ok());
    EXPECT_EQ(c.ctx.calendrier.AnneeEtudeChin, 2023);
    c.etudie(QStringLiteral("10/02/2024"), 0, 0);
    ASSERT_TRUE(CalculePortailsEtude(c.ctx, QStringLiteral("Tî"), c.naissance, c.services).ok());
    EXPECT_EQ(c.ctx.calendrier.AnneeEtudeChin, 2024);
}

TEST(Portails, DecalageDeLaVilleDEtude)
{
    ChantierPeriodes c;
    // Noon legal time minus the one-hour legal advance gives 11:00. The "-0,30" place offset then
    // brings it to 10:30, and the label is rewritten with a dot.
    c.avanceLegaleHeures = 1;
    c.ctx.panneauEtude.TexteDecalageLieu = QStringLiteral("-0,30");
    c.etudie(QStringLiteral("10/06/2009"), 12, 0);
    ASSERT_TRUE(CalculePortailsEtude(c.ctx, QStringLiteral("Tî"), c.naissance, c.services).ok());
    EXPECT_EQ(c.ctx.panneauEtude.TexteDecalageLieu, "-0.30");
    EXPECT_EQ(c.ctx.periodes.DateEtudeLegale.formatJJMMAAAAHHmm(), "10/06/2009 12:00");
    EXPECT_EQ(c.ctx.periodes.DateEtudeJour.formatJJMMAAAAHHmm(), "10/06/2009 10:30");

    // Une période sans correction de lieu : le libellé passe à 0.00 et rien n'est ajouté.
    c.services.CorrigeHeureLegaleEtude = [&](ValeurDate legale)
    {
        // A correction flagged SansCorrectionLieu is used as returned (11:00). The place offset is
        // ignored and its label reset.
        calendrier::CorrectionLegale sansLieu;
        sansLieu.resultat = legale.plusHeures(-1);
        sansLieu.SansCorrectionLieu = true;
        return sansLieu;
    };
    ASSERT_TRUE(CalculePortailsEtude(c.ctx, QStringLiteral("Tî"), c.naissance, c.services).ok());
    EXPECT_EQ(c.ctx.panneauEtude.TexteDecalageLieu, "0.00");
    EXPECT_EQ(c.ctx.periodes.DateEtudeJour.formatJJMMAAAAHHmm(), "10/06/2009 11:00");
}

TEST(Portails, UneZoneDEtudeVideEstRefusee)
{
    ChantierPeriodes c;
    c.etudie(QStringLiteral("10/06/2009"));
    // Only the panel date is emptied; the calendar date stays set, yet the call must still fail
    // with a message.
    c.ctx.panneauEtude.Date.reset();
    const auto r = CalculePortailsEtude(c.ctx, QStringLiteral("Tî"), c.naissance, c.services);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.erreur().message.contains("n'est pas saisie"));
}

TEST(Portails, LesDecenniesNeCalculentQueLAnnee)
{
    ChantierPeriodes c;
    c.etudie(QStringLiteral("10/06/2009"));
    ASSERT_TRUE(CalculePortailsEtude(c.ctx, QStringLiteral("Tî"), c.naissance, c.services).ok());
    // This snapshot shows that the year-only call below leaves the portals and the study time
    // untouched.
    const ResultatsPeriodes avant = c.ctx.periodes;

    c.etudie(QStringLiteral("10/06/2015"));
    // AnneeEtudeDuPanneau returns the Chinese study year and stores it in the calendar results.
    // The 2015 study date moves only that value.
    const Resultat<int> annee = AnneeEtudeDuPanneau(c.ctx, c.services);
    ASSERT_TRUE(annee.ok());
    EXPECT_EQ(annee.valeur(), 2015);
    EXPECT_EQ(c.ctx.calendrier.AnneeEtudeChin, 2015);
    EXPECT_EQ(c.ctx.periodes.PortailAnnee, avant.PortailAnnee);
    EXPECT_EQ(c.ctx.periodes.PortailHeure, avant.PortailHeure);
    EXPECT_EQ(c.ctx.periodes.DateHeureEtude, avant.DateHeureEtude);
}

TEST(Portails, SansLaMethodeSeulLePalaisDeDepartEstCalcule)
{
    ChantierPeriodes c;
    // Without the portal method, "Dan" (branch 3) still sets the starting palace to 5. The year
    // portal and the Chinese study year stay at 0.
    c.ctx.modes.MethodePortails = false;
    c.etudie(QStringLiteral("10/06/2009"));
    const auto r = CalculePortailsEtude(c.ctx, QStringLiteral("Dan"), c.naissance, c.services);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(c.ctx.periodes.PalaisDepartPetitePeriode, 5);
    EXPECT_EQ(c.ctx.periodes.PortailAnnee, 0);
    EXPECT_EQ(c.ctx.calendrier.AnneeEtudeChin, 0);
}
