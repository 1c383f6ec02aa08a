#include "shared/Journal.h"

namespace journal
{

Q_LOGGING_CATEGORY(plateforme, "kelan.plateforme")
Q_LOGGING_CATEGORY(calendrier, "kelan.calendrier")
Q_LOGGING_CATEGORY(dessin, "kelan.dessin")
Q_LOGGING_CATEGORY(theme, "kelan.theme")
Q_LOGGING_CATEGORY(personnes, "kelan.personnes")
Q_LOGGING_CATEGORY(composition, "kelan.composition")
Q_LOGGING_CATEGORY(uranologie, "kelan.uranologie")
Q_LOGGING_CATEGORY(medical, "kelan.medical")
Q_LOGGING_CATEGORY(rapports, "kelan.rapports")
Q_LOGGING_CATEGORY(etudes, "kelan.etudes")
Q_LOGGING_CATEGORY(echange, "kelan.echange")
Q_LOGGING_CATEGORY(principal, "kelan.principal")

} // namespace journal
