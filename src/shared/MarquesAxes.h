#pragma once

#include <QHash>
#include <QString>
#include <QVector>
#include <utility>

// Les marques d'axes des textes de référence : « ⟦axe+ phrase⟧ » (côté Plus de la table AXES) ou
// « ⟦axe- phrase⟧ » (côté Moins). Elles ne s'impriment jamais telles quelles.
namespace texte
{

// Les axes et côtés que marque un texte, dans l'ordre du texte.
QVector<std::pair<QString, int>> AxesDuTexte(const QString& texte);

// Le texte sans ses marques d'axes, toutes ses phrases gardées.
QString DefaitMarquesAxes(const QString& texte);

// Le texte où chaque phrase marquée ne reste que si son côté est celui que cotes donne à son axe
// (un axe absent de cotes garde ses phrases).
QString GardeCotes(const QString& texte, const QHash<QString, int>& cotes);

} // namespace texte
