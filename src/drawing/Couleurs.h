#pragma once

#include "platform/page/Document.h"

#include <QString>
#include <optional>

// Couleurs des cinq éléments, communes à toutes les pages. Les noms se comparent tels quels :
// casse, accents et blancs comptent.
namespace dessin
{

// Rang d'un élément, de 0 pour "Eau" à 4 pour "Métal" (ordre des images "element0" à
// "element4") ; -1 pour un autre nom.
int RangElement(const QString& element);
// Couleur d'un élément ("Eau", "Bois", "Feu", "Terre", "Métal").
std::optional<page::Couleur> CouleurElement(const QString& element);
// Couleur de l'élément d'un animal, nommé en capitales ("RAT", "CHÈVRE"…).
std::optional<page::Couleur> CouleurAnimal(const QString& animal);
// Teinte pâle de fond d'un élément.
std::optional<page::Couleur> CouleurFondElement(const QString& element);

} // namespace dessin
