#pragma once

class QCoreApplication;

namespace plateforme
{

// Installe les traductions françaises des textes propres à Qt (boutons des boîtes de dialogue,
// dialogue d'impression, menus des zones de texte). Rend faux si elles sont introuvables : les
// fenêtres restent alors dans la langue de Qt, sans autre conséquence.
bool ChargeTraductionsQt(QCoreApplication& application);

} // namespace plateforme
