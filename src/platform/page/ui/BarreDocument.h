#pragma once

#include <QString>
#include <QToolBar>

#include <functional>

namespace page
{

// La barre des fenêtres qui montrent un document : « Imprime », « Pelorin » (le site dont le
// nom est donné) et « Quitter », le texte à côté de l'icône pour qu'elle se comprenne sans bulle.
// Chaque bouton rend sa clé à la fonction donnée.
QToolBar* BarreDocument(QWidget* fenetre, const QString& texteSite, std::function<void(const QString&)> clic);

} // namespace page
