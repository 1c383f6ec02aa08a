#pragma once

#include <QString>

class QLabel;

namespace plateforme
{

// Les noms, Destins, villes, listes et commentaires viennent des fiches, donc parfois d'un
// partenaire : Qt lirait « <font …> » ou « <a href=…> » comme de la mise en forme ou un lien.
// Toute étiquette, bulle ou boîte de message qui peut en montrer un le montre tel quel.

// L'étiquette montre son texte comme il est écrit, sans jamais le lire comme du HTML.
void EnTexteSimple(QLabel& etiquette);
// Une bulle (setToolTip, QToolTip::showText) qui se lit comme le texte donné, en typographie
// française.
QString BulleSimple(const QString& texte);

} // namespace plateforme
