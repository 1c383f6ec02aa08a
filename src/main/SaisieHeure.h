#pragma once

#include <QString>
#include <QTime>
#include <optional>

namespace principal
{

// L'heure que forment les caractères tapés dans une zone d'heure depuis qu'elle a été prise :
// « 7 », « 07 », « 745 », « 0745 », « 7:45 », « 07h45 », « 7h », « 14:3 » (minutes en cours de
// frappe)… Trois chiffres se lisent « HH:M » quand les deux premiers forment une heure, « H:MM »
// sinon. Rien quand le texte ne peut pas être le début d'une heure (heure au-delà de 23,
// minutes au-delà de 59, autre caractère).
std::optional<QTime> LisHeureTapee(const QString& tape);

} // namespace principal
