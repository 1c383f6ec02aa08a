/*
 * Stores a moment as a serial day count: the integer part counts days from 30/12/1899 and the
 * fraction is the time of day. Conversion to and from civil parts goes through a proleptic
 * Gregorian day number counted from 1/1/1970, shifted by 25569. Every method that splits a value
 * first rounds it to the whole second, so parties, jourSemaine and dateSeule always agree on which
 * day it is.
 */
#include "shared/ValeurDate.h"

#include "shared/Texte.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringBuilder>
#include <cmath>

namespace
{

// Nombre de jours depuis le 1/1/1970 d'une date grégorienne proleptique
// (méthode des ères de 400 ans).
long joursDepuisCivil(long a, int m, int j)
{
    // The year is made to start in March, so February's leap day falls at its end: 15/2/2000 is
    // counted in year 1999.
    a -= m <= 2 ? 1 : 0;
    // This is a floor division for negative years: a = -1 gives era -1, not 0.
    const long ere = (a >= 0 ? a : a - 399) / 400;
    const long anneeDeLEre = a - ere * 400;
    // Months are numbered March = 0 to February = 11, and (153 * mp + 2) / 5 gives the days before
    // each one: February (11) gives 337.
    const long jourDeLAnnee = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
    const long jourDeLEre = anneeDeLEre * 365 + anneeDeLEre / 4 - anneeDeLEre / 100 + jourDeLAnnee;
    // Each 400-year era has 146097 days, and subtracting 719468 makes 1/1/1970 day 0.
    return ere * 146097 + jourDeLEre - 719468;
}

void civilDepuisJours(long z, long& a, int& m, int& j)
{
    z += 719468;
    // The same floor division as above keeps days before the first era in the right era.
    const long ere = (z >= 0 ? z : z - 146096) / 146097;
    const long jourDeLEre = z - ere * 146097;
    const long anneeDeLEre =
        (jourDeLEre - jourDeLEre / 1460 + jourDeLEre / 36524 - jourDeLEre / 146096) / 365;
    const long jourDeLAnnee = jourDeLEre - (365 * anneeDeLEre + anneeDeLEre / 4 - anneeDeLEre / 100);
    const long mp = (5 * jourDeLAnnee + 2) / 153;
    j = static_cast<int>(jourDeLAnnee - (153 * mp + 2) / 5 + 1);
    // Positions below 10 are March to December; the rest are January and February, whose year is
    // moved forward again.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    a = anneeDeLEre + ere * 400 + (m <= 2 ? 1 : 0);
}

// Adding this turns the day count from 1970 into a serial: depuis(1970, 1, 1) gives 25569.0.
constexpr long kJours1899Au1970 = 25569; // 30/12/1899 → 1/1/1970

// « jj/mm/aaaa » et « hh:mm » ajoutés à `texte`.
void ajouteJJMMAAAA(QString& texte, const ValeurDate::Parties& p)
{
    texte::AjouteChiffres(texte, p.jour, 2);
    texte += QLatin1Char('/');
    texte::AjouteChiffres(texte, p.mois, 2);
    texte += QLatin1Char('/');
    texte::AjouteChiffres(texte, p.annee, 4);
}

void ajouteHHmm(QString& texte, const ValeurDate::Parties& p)
{
    texte::AjouteChiffres(texte, p.heure, 2);
    texte += QLatin1Char(':');
    texte::AjouteChiffres(texte, p.minute, 2);
}

} // namespace

bool ValeurDate::bissextile(int annee)
{
    // 1900 is not a leap year; 2000 is.
    return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}

int ValeurDate::joursDansMois(int annee, int mois)
{
    static constexpr int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Returning 0 for an out-of-range month makes dateValide reject every day.
    if (mois < 1 || mois > 12)
        return 0;
    return mois == 2 && bissextile(annee) ? 29 : jours[mois - 1];
}

bool ValeurDate::dateValide(int annee, int mois, int jour)
{
    return annee >= 1 && annee <= 9999 && mois >= 1 && mois <= 12 && jour >= 1 &&
           jour <= joursDansMois(annee, mois);
}

ValeurDate ValeurDate::depuis(int annee, int mois, int jour, int heure, int minute, int seconde)
{
    // No validation is done here, and the time becomes a fraction of a day: depuis(2000, 1, 1, 12)
    // gives 36526.5.
    const long jours = joursDepuisCivil(annee, mois, jour) + kJours1899Au1970;
    return ValeurDate(static_cast<double>(jours) + (heure * 3600.0 + minute * 60.0 + seconde) / 86400.0);
}

long ValeurDate::secondesDuJour() const
{
    // Arrondi à la seconde pour que 0,999999… d'un jour ne donne pas 23:59:59 par erreur.
    const double secondesTotales = std::round(serie_ * 86400.0);
    // Flooring before subtracting keeps the result between 0 and 86399 for negative serials: -0.25
    // gives 64800 (18:00).
    const double jours = std::floor(secondesTotales / 86400.0);
    return static_cast<long>(secondesTotales - jours * 86400.0);
}

ValeurDate::Parties ValeurDate::parties() const
{
    // The day uses the same rounding as the seconds, so 0.9999999 becomes day 1 at 00:00:00 rather
    // than day 0 at 23:59:59.
    const double jours = std::floor(std::round(serie_ * 86400.0) / 86400.0);
    long secondes = secondesDuJour();
    Parties p;
    long a = 0;
    civilDepuisJours(static_cast<long>(jours) - kJours1899Au1970, a, p.mois, p.jour);
    p.annee = static_cast<int>(a);
    p.heure = static_cast<int>(secondes / 3600);
    secondes %= 3600;
    p.minute = static_cast<int>(secondes / 60);
    p.seconde = static_cast<int>(secondes % 60);
    return p;
}

int ValeurDate::jourSemaine() const
{
    // Le 30/12/1899 était un samedi (6).
    const long jours = static_cast<long>(std::floor(std::round(serie_ * 86400.0) / 86400.0));
    // Serial 0 gives 6 and serial 1 gives 7, so 1 is Monday and 7 is Sunday; adding 7 keeps
    // negative days in 0 to 6.
    return static_cast<int>(((jours + 5) % 7 + 7) % 7) + 1;
}

ValeurDate ValeurDate::dateSeule() const
{
    // Le jour de parties(), sans passer par le calendrier : arrondi à la seconde, puis jour
    // entier (+ 0.0 pour que le jour 0 ne soit pas -0.0).
    return ValeurDate(std::floor(std::round(serie_ * 86400.0) / 86400.0) + 0.0);
}

double ValeurDate::heureSeule() const
{
    // This is the raw fraction of the day, which is not rounded to the second the way parties()
    // is.
    return serie_ - dateSeule().serie_;
}

ValeurDate ValeurDate::plusMois(int mois) const
{
    Parties p = parties();
    // Months are counted from year 0: 31/1/2023 plus 1 gives February 2023, and the day is then
    // clamped to 28.
    int total = p.annee * 12 + (p.mois - 1) + mois;
    p.annee = total / 12;
    p.mois = total % 12 + 1;
    p.jour = std::min(p.jour, joursDansMois(p.annee, p.mois));
    return depuis(p);
}

Resultat<ValeurDate> ValeurDate::lisJJMMAAAA(const QString& texte)
{
    const QStringList champs = texte.split(QLatin1Char('/'));
    // Un champ trop long ou vide ne se lit pas : -1.
    const auto champ = [&champs](int i, int longueurMin, int longueurMax)
    {
        // Each field is trimmed, and one outside its length range reads as -1, which dateValide
        // rejects. The year must have four digits, so "1/2/99" fails.
        const QString c = champs[i].trimmed();
        const std::optional<int> n =
            c.size() >= longueurMin && c.size() <= longueurMax ? texte::LisChiffres(c) : std::nullopt;
        return n.value_or(-1);
    };
    if (champs.size() == 3)
    {
        const int j = champ(0, 1, 2);
        const int mo = champ(1, 1, 2);
        const int a = champ(2, 4, 4);
        if (dateValide(a, mo, j))
            return depuis(a, mo, j);
    }
    return faitErreur(QStringLiteral("La date « %1 » n'existe pas.").arg(texte.trimmed()));
}

std::optional<ValeurDate> ValeurDate::lisHHmm(const QString& texte)
{
    // The pattern takes one or two hour digits, two minute digits, optional seconds and
    // surrounding blanks. The result is a time fraction on day 0.
    static const QRegularExpression forme(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*$"));
    const auto m = forme.match(texte);
    if (!m.hasMatch())
        return std::nullopt;
    const int h = m.captured(1).toInt();
    const int mi = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    // This rejects "24:00" and "7:60".
    if (h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return ValeurDate((h * 3600.0 + mi * 60.0 + s) / 86400.0);
}

ValeurDate ValeurDate::maintenant()
{
    // Local time is used, and milliseconds are dropped.
    const QDateTime t = QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime h = t.time();
    return depuis(d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second());
}

QString ValeurDate::formatJJMMAAAA() const
{
    QString texte;
    texte.reserve(10);
    ajouteJJMMAAAA(texte, parties());
    return texte;
}

QString ValeurDate::formatHHmm() const
{
    QString texte;
    texte.reserve(5);
    ajouteHHmm(texte, parties());
    return texte;
}

QString ValeurDate::formatJJMMAAAAHHmm() const
{
    // A single parties() call supplies both halves, so the date and the time come from the same
    // rounding.
    const Parties p = parties();
    QString texte;
    texte.reserve(16);
    ajouteJJMMAAAA(texte, p);
    texte += QLatin1Char(' ');
    ajouteHHmm(texte, p);
    return texte;
}
