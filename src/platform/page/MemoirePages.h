#pragma once

namespace page
{

// Chaque tracé enregistre ses feuilles (quelques mégaoctets pour une année de calendrier) puis
// libère celles du tracé précédent. Rendue au système à chaque fois, cette mémoire était reprise
// page de mémoire par page de mémoire au tracé suivant, ce qui coûtait plus que le tracé lui-même :
// le processus la garde pour la réutiliser. À appeler une fois, au démarrage.
void GardeLaMemoireDesPages();

} // namespace page
