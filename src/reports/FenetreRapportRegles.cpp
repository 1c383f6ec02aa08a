#include "reports/FenetreRapportRegles.h"

#include "platform/settings/MagasinReglages.h"

namespace rapports
{

QString AdresseSiteCredits(const plateforme::MagasinReglages& magasin)
{
    const QString adresse =
        magasin.lis(QStringLiteral("SORVANEL"), QStringLiteral("Config"), QStringLiteral("SiteCredits"))
            .trimmed();
    return adresse.isEmpty() ? kSiteCreditsParDefaut : adresse;
}

QSizeF TailleVueRapport(double largeurInterieure, double hauteurInterieure)
{
    const auto positive = [](double v) { return v < 0 ? 100.0 : v; };
    return QSizeF(positive(largeurInterieure - kGaucheVueRapport),
                  positive(hauteurInterieure - kHauteurBarreRapport));
}

} // namespace rapports
