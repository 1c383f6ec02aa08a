#pragma once

#include <QLoggingCategory>

// Les catégories du journal, une par sous-système, nommées « kelan.<sous-système> » : on les règle
// sans rien reconstruire, par exemple QT_LOGGING_RULES="kelan.echange.debug=true" pour voir les
// détails des échanges, ou "kelan.rapports.warning=false" pour taire les avertissements des rapports.
namespace journal
{

Q_DECLARE_LOGGING_CATEGORY(plateforme)
Q_DECLARE_LOGGING_CATEGORY(calendrier)
Q_DECLARE_LOGGING_CATEGORY(dessin)
Q_DECLARE_LOGGING_CATEGORY(theme)
Q_DECLARE_LOGGING_CATEGORY(personnes)
Q_DECLARE_LOGGING_CATEGORY(composition)
Q_DECLARE_LOGGING_CATEGORY(uranologie)
Q_DECLARE_LOGGING_CATEGORY(medical)
Q_DECLARE_LOGGING_CATEGORY(rapports)
Q_DECLARE_LOGGING_CATEGORY(etudes)
Q_DECLARE_LOGGING_CATEGORY(echange)
Q_DECLARE_LOGGING_CATEGORY(principal)

} // namespace journal
