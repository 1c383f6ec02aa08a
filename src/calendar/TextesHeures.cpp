#include "calendar/TextesHeures.h"

#include <QLocale>
#include <cmath>

namespace calendrier
{

namespace
{

// L'heure solaire du lieu d'étude : le tampon moins le décalage de la ville d'étude.
ValeurDate heureSolaire(const Lieux& lieux, double DateNum)
{
    const QString chiffres = QString::number(DateNum, 'f', 0);
    const auto champ = [&](int position, int longueur) { return chiffres.mid(position, longueur).toInt(); };
    const ValeurDate instant =
        DateSerie(champ(0, 4), champ(4, 2), champ(6, 2)).plusMinutes(champ(8, 2) * 60 + champ(10, 2));
    return instant.plusMinutes(-std::round(lieux.DecalMinutes(Lieux::Etude)))
        .plusHeures(-lieux.DecalHeures(Lieux::Etude));
}

// « dd mmmm yyyy à hh:mm », mois en français.
QString formatJourHeure(ValeurDate d)
{
    const ValeurDate::Parties p = d.parties();
    return QStringLiteral("%1 %2 %3 à %4")
        .arg(p.jour, 2, 10, QLatin1Char('0'))
        .arg(QLocale(QLocale::French).monthName(p.mois, QLocale::LongFormat))
        .arg(p.annee, 4, 10, QLatin1Char('0'))
        .arg(d.formatHHmm());
}

QString texteLegal(const Lieux& lieux, ValeurDate solaire, const CorrectionLegale& c)
{
    // Le décalage légal en vigueur à cet instant, en minutes entières.
    const double minutes = std::round((solaire.serie() - c.resultat.serie()) * 1440.0);
    // L'heure légale se compte depuis le temps universel : l'heure solaire moins le décalage de la
    // ville, sauf pour une période qui ignore la ville (heure légale et solaire y sont confondues).
    const ValeurDate base = c.SansCorrectionLieu
                                ? solaire
                                : solaire.plusMinutes(-std::round(lieux.DecalMinutes(Lieux::Etude)))
                                      .plusHeures(-lieux.DecalHeures(Lieux::Etude));
    return formatJourHeure(base.plusMinutes(minutes));
}

} // namespace

QString TexteHeureSolaireLegale(double DateNum, const Lieux& lieux, const CorrigeHeureEtude& corrige)
{
    const ValeurDate solaire = heureSolaire(lieux, DateNum);
    const CorrectionLegale c = corrige(solaire);
    const QString legale = texteLegal(lieux, solaire, c);
    // Sans période du pays à cette date, aucune heure légale n'est devinée.
    if (!c.periodeTrouvee)
        return formatJourHeure(solaire) +
               QStringLiteral(" Heure solaire (heure légale inconnue à cette date).");
    return formatJourHeure(solaire) + QStringLiteral(" Heure solaire,  ") + legale +
           QStringLiteral(" Heure légale.");
}

} // namespace calendrier
