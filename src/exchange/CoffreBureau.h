#pragma once

#include "exchange/ReglagesEchange.h"

#include <QHash>

namespace echange
{

// Le coffre de secrets du bureau (service « Kelan »). Quand le bureau n'en a pas, ou qu'il ne
// répond pas dans le délai, les mots de passe ne vivent que le temps de la séance. Jamais de
// repli sur un fichier en clair.
class CoffreBureau : public CoffreSecrets
{
public:
    QString lis(const QString& cle) const override;
    void garde(const QString& cle, const QString& valeur) override;

private:
    mutable QHash<QString, QString> seance_;
    mutable bool disponible_ = true;
};

} // namespace echange
