/*
 * Screen-free helpers for the report window: the trimmed partner site, the footer string, and the
 * page view size clamped against negative values.
 */
#include "reports/FenetreRapportRegles.h"

namespace rapports
{

QString AdresseSitePartenaire(const Reglages& reglages)
{
    return reglages.SiteCredits.trimmed();
}

QString PiedDePage(const QString& sitePartenaire)
{
    // With an empty site the result is "||page %d", so the left part of the footer stays blank.
    return sitePartenaire + QStringLiteral("||page %d");
}

QSizeF TailleVueRapport(double largeurInterieure, double hauteurInterieure)
{
    // Only negative values are replaced. A width of 10 gives 10 − 15 = −5, which becomes 100,
    // while exactly 0 stays 0.
    const auto positive = [](double v) { return v < 0 ? 100.0 : v; };
    return QSizeF(positive(largeurInterieure - kGaucheVueRapport),
                  positive(hauteurInterieure - kHauteurBarreRapport));
}

} // namespace rapports
