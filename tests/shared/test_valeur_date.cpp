/*
 * Checks the date value, stored as a serial number of days with the time of day as the fraction.
 * It covers the round trip between the serial and year, month and day, text formats and weekday,
 * cutting to the date alone, and the strict reading of typed dates and times. It also checks the
 * rounding helpers named after older functions and small text helpers: trimming, splitting,
 * decimal formatting and digit-only parsing.
 */
#include "shared/Arithmetique.h"
#include "shared/Texte.h"
#include "shared/ValeurDate.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(ValeurDate, OrigineEtJoursConnus)
{
    struct Cas
    {
        int a, m, j;
        double serie;
    };
    // Day 0 is 30 Dec 1899, so 1 Jan 1900 is 2 and dates before the origin are negative, down to
    // -115858 for 15 Oct 1582.
    const Cas cas[] = {
        {1899, 12, 30, 0},   {1900, 1, 1, 2},         {2000, 1, 1, 36526},
        {1970, 1, 1, 25569}, {1582, 10, 15, -115858}, {1899, 12, 29, -1},
    };
    for (const Cas& c : cas)
    {
        EXPECT_DOUBLE_EQ(ValeurDate::depuis(c.a, c.m, c.j).serie(), c.serie)
            << c.a << "-" << c.m << "-" << c.j;
        // Each serial is turned back into parts, so the conversion must be exact both ways.
        const auto p = ValeurDate(c.serie).parties();
        EXPECT_EQ(p.annee, c.a);
        EXPECT_EQ(p.mois, c.m);
        EXPECT_EQ(p.jour, c.j);
    }
}

TEST(ValeurDate, HeureAvant1899EtFormats)
{
    const ValeurDate d = ValeurDate::depuis(1891, 3, 15, 6, 30);
    EXPECT_EQ(d.formatJJMMAAAAHHmm(), "15/03/1891 06:30");
    EXPECT_EQ(ValeurDate::depuis(2024, 2, 29, 23, 59).formatJJMMAAAAHHmm(), "29/02/2024 23:59");
    // Going by the trailing comment, a Thursday gives 4.
    EXPECT_EQ(ValeurDate::depuis(2024, 2, 29).jourSemaine(), 4); // jeudi
}

TEST(ValeurDate, DateSeuleEstLeJourDesParties)
{
    // La date seule est celle que donnent les parties, arrondies à la seconde : une heure à une
    // demi-seconde de minuit passe au lendemain, avant 1899 comme après, et le jour 0 reste +0.
    for (double serie : {0.0, -0.0, 1.0 - 0.4 / 86400, 1.0 - 0.6 / 86400, -1.25, -0.2 / 86400, 36525.999999,
                         73050.5, -693593.75, 2958465.99})
    {
        // Near midnight the time rounds to the second: 1 - 0.4/86400 is 0.4 s short of day 1,
        // rounds up and lands on day 1, while 0.6 s short stays on day 0.
        const ValeurDate d(serie);
        const ValeurDate::Parties p = d.parties();
        const ValeurDate attendue = ValeurDate::depuis(p.annee, p.mois, p.jour);
        EXPECT_EQ(d.dateSeule().serie(), attendue.serie()) << serie;
        // Rules out a date-only value of -0.0 wherever the expected serial is zero, such as for
        // the -0.0 and -0.2 s inputs.
        EXPECT_FALSE(std::signbit(d.dateSeule().serie()) && attendue.serie() == 0) << serie;
    }
}

TEST(ValeurDate, LectureStricte)
{
    // Texte lu, date attendue (nullptr : refusé, avec le message de la date).
    const struct
    {
        const char* texte;
        const char* date;
    } cas[] = {
        {"29/02/2024", "29/02/2024"}, {" 1/ 2/1990", "01/02/1990"}, // blancs de l'invite d'une zone de date
        {"1/2/1990", "01/02/1990"},   {"29/02/2023", nullptr},      {"31/02/2009", nullptr},
        {"  /  /    ", nullptr},      {"15/06/198 ", nullptr}, // l'année se lit en quatre chiffres
        {"015/06/1975", nullptr},     {"15-06-1975", nullptr},      {"15/06/1975/", nullptr},
        {"١٥/06/1975", nullptr}, // chiffres d'une autre écriture
    };
    for (const auto& c : cas)
    {
        const QString texte = QString::fromUtf8(c.texte);
        const Resultat<ValeurDate> lue = ValeurDate::lisJJMMAAAA(texte);
        if (c.date)
            EXPECT_EQ(lue ? lue->formatJJMMAAAA() : lue.erreur().message, c.date) << c.texte;
        else
            EXPECT_EQ(lue ? lue->formatJJMMAAAA() : lue.erreur().message,
                      QStringLiteral("La date « %1 » n'existe pas.").arg(texte.trimmed()))
                << c.texte;
    }
    // Hours run from 00 to 23, so "24:00" is refused.
    EXPECT_FALSE(ValeurDate::lisHHmm("24:00").has_value());
    EXPECT_EQ(ValeurDate::lisHHmm("07:05")->formatHHmm(), "07:05");
}

TEST(Arithmetique, SemantiqueDesAnciennesFonctions)
{
    // Int rounds down, so -2.5 gives -3, while Fix drops the fraction and gives -2.
    EXPECT_EQ(arith::Int(-2.5), -3);
    EXPECT_EQ(arith::Fix(-2.5), -2);
    // Mod keeps the sign of the dividend: -7 mod 3 is -1.
    EXPECT_EQ(arith::Mod(-7L, 3L), -1);
    // CInt rounds halves to the even neighbour: 2.5 and -2.5 go to 2 and -2, 3.5 to 4; other
    // fractions round to nearest, so 2.6 gives 3.
    EXPECT_EQ(arith::CInt(2.5), 2);
    EXPECT_EQ(arith::CInt(3.5), 4);
    EXPECT_EQ(arith::CInt(-2.5), -2);
    EXPECT_EQ(arith::CInt(2.6), 3);
}

TEST(Texte, NettoieDecoupeEtDecalages)
{
    EXPECT_EQ(texte::NettoieTexte(QVariant(QStringLiteral("  a b "))), "a b");
    // Only plain spaces are trimmed: the tab and the CR LF stay, the trailing space goes.
    EXPECT_EQ(texte::NettoieTexte(QVariant(QStringLiteral("\tligne\r\n "))), "\tligne\r\n");
    EXPECT_EQ(texte::NettoieTexte(QVariant()), "");
    // A variant that is not a string gives an empty string, like a null one.
    EXPECT_EQ(texte::NettoieTexte(QVariant(12)), "");
    EXPECT_TRUE(texte::Decoupe("", ",").isEmpty());
    EXPECT_EQ(texte::Decoupe("A,B", ",").size(), 2);
    EXPECT_EQ(texte::FormatDecimal2(4.5), "4.50");
    // A value that rounds to zero is written without a minus sign.
    EXPECT_EQ(texte::FormatDecimal2(-0.001), "0.00");
    EXPECT_DOUBLE_EQ(texte::LisNombre("4,54"), 4.54);
    // Les minutes d'un « h.mn » sont arrondies, jamais tronquées : 4.54 vaut 4 h 54, pas 4 h 53.
    struct Cas
    {
        double hmn;
        int h, mn;
    };
    // The sign goes on both parts: -1.57 gives -1 h and -57 min, and -0.09 gives 0 h and -9 min.
    for (const Cas c :
         {Cas{4.54, 4, 54}, Cas{-0.09, 0, -9}, Cas{0.29, 0, 29}, Cas{-1.57, -1, -57}, Cas{7.45, 7, 45}})
    {
        const auto r = texte::DecoupeHMn(c.hmn);
        EXPECT_EQ(r.heures, c.h) << c.hmn;
        EXPECT_EQ(r.minutes, c.mn) << c.hmn;
    }
}

TEST(Texte, ChiffresSeuls)
{
    const struct
    {
        const char16_t* texte;
        std::optional<int> lu;
    } cas[] = {
        {u"0", 0},
        {u"007", 7},
        {u"2100", 2100},
        {u"999999999", 999999999},
        {u"", std::nullopt},
        {u"1000000000", std::nullopt},
        {u" 7", std::nullopt},
        {u"-7", std::nullopt},
        {u"+7", std::nullopt},
        {u"1a", std::nullopt},
        {u"١٢", std::nullopt},
    };
    // Only ASCII digits are read, at most nine of them; empty text, a sign, a blank, a letter,
    // Arabic-Indic digits or a ten-digit number give no value.
    for (const auto& c : cas)
        EXPECT_EQ(texte::LisChiffres(QStringView(c.texte)), c.lu)
            << QString::fromUtf16(c.texte).toStdString();
}
