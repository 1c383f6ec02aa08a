#pragma once

#include <QString>
#include <QToolBar>
#include <functional>

namespace page
{

// La barre des fenêtres qui montrent un document : « Imprime », « Pelorin » (le site partenaire)
// et « Quitter », le texte à côté de l'icône pour qu'elle se comprenne sans bulle. Chaque bouton
// rend sa clé à la fonction donnée. Le bouton du site reste caché tant qu'aucune adresse n'est
// donnée (MontreSitePartenaire).
QToolBar* BarreDocument(QWidget* fenetre, std::function<void(const QString&)> clic);

// Montre le bouton « Pelorin » d'une barre, l'adresse en bulle, quand une adresse est réglée ; le
// cache sinon.
void MontreSitePartenaire(QToolBar* barre, const QString& adresse);

} // namespace page
