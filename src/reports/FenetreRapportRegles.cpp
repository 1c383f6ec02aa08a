#include "reports/FenetreRapportRegles.h"

#include "platform/settings/MagasinReglages.h"

namespace rapports
{

QString AdresseSitePartenaire(const plateforme::MagasinReglages& magasin)
{
    return magasin.lis(QStringLiteral("SORVANEL"), QStringLiteral("Config"), QStringLiteral("SiteCredits"))
        .trimmed();
}

QString PiedDePage(const QString& sitePartenaire)
{
    return sitePartenaire + QStringLiteral("||page %d");
}

QSizeF TailleVueRapport(double largeurInterieure, double hauteurInterieure)
{
    const auto positive = [](double v) { return v < 0 ? 100.0 : v; };
    return QSizeF(positive(largeurInterieure - kGaucheVueRapport),
                  positive(hauteurInterieure - kHauteurBarreRapport));
}

} // namespace rapports
