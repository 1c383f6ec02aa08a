/*
 * Turns dates and numbers into French text for the uranology report: month names come from the
 * French locale, days are padded to two digits, and numbers use a comma with trimmed trailing
 * zeros.
 */
#include "uranology/TextesUranologie.h"

#include <QLocale>
#include <cmath>

namespace uranologie
{

namespace
{

QString NomMois(int mois)
{
    // Month numbers 1 to 12 give the French full month name from the locale, independent of the
    // user's locale.
    return QLocale(QLocale::French).monthName(mois, QLocale::LongFormat);
}

} // namespace

QString FormatJourMoisAnneeLong(ValeurDate date)
{
    const ValeurDate::Parties p = date.parties();
    // Day padded to two digits: day 5 of month 4 in 2024 gives the text shown in the header.
    return QStringLiteral("%1 %2 %3").arg(p.jour, 2, 10, QLatin1Char('0')).arg(NomMois(p.mois)).arg(p.annee);
}

QString FormatJourMoisAnnee(ValeurDate date, const QString& separateur)
{
    const ValeurDate::Parties p = date.parties();
    return QStringLiteral("%1").arg(p.jour, 2, 10, QLatin1Char('0')) + separateur + NomMois(p.mois) +
           separateur + QString::number(p.annee);
}

QString FormatNombre(double valeur, int minDecimales, int maxDecimales)
{
    const double echelle = std::pow(10.0, maxDecimales);
    // Rounds at maxDecimales: 0.1254 with 3 decimals gives round(125.4) / 1000 = 0.125.
    double arrondi = std::round(valeur * echelle) / echelle;
    // A tiny negative value such as −0.001 rounded to 2 decimals gives −0.0; assigning zero avoids
    // the minus sign.
    if (arrondi == 0)
        arrondi = 0; // pas de « -0 »
    QString texte = QString::number(arrondi, 'f', maxDecimales);
    // Zéros de queue au-delà du minimum demandé, puis la virgule si plus rien ne la suit.
    const int point = static_cast<int>(texte.indexOf(QLatin1Char('.')));
    int garde = static_cast<int>(texte.size());
    // With min 1 and max 2, "12.00" loses one zero to give "12.0"; with min 0 and max 3, "1.200"
    // becomes "1.2".
    while (garde > point + 1 + minDecimales && texte.at(garde - 1) == QLatin1Char('0'))
        --garde;
    // With min 0, "0.00" is trimmed to "0." and then drops the point, giving "0".
    if (garde == point + 1)
        --garde;
    texte.truncate(garde);
    return texte.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace uranologie
