#pragma once

#include "platform/db/BaseDonnees.h"

#include <QStringList>

// Les invariants des tables de référence sur lesquels la composition des textes et les
// rapports s'appuient sans les relire : rend une ligne par faute trouvée, rien quand tout va.
QStringList FautesDonneesReference(plateforme::BaseDonnees& base);
