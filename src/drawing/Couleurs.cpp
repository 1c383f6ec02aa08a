#include "drawing/Couleurs.h"

#include <array>

namespace dessin
{

namespace
{

// Les noms en QStringView : leur longueur est connue à la compilation, pas recomptée à chaque
// comparaison (une par heure de chaque case de calendrier).
struct Element
{
    QStringView nom;
    page::Couleur couleur;
    page::Couleur fond;
};

// Dans l'ordre des rangs 0 à 4 ; couleurs &HBBGGRR. La Terre (jaune) et le Métal (bleu clair)
// sont assombris à teinte égale pour se lire sur le blanc (contraste WCAG d'au moins 4,5).
constexpr std::array<Element, 5> kElements = {{
    {u"Eau", 0x40090A, 0xE0E0E0},
    {u"Bois", 0x529A62, 0xEEFDF1},
    {u"Feu", 0x0040C0, 0xEAEAFD},
    {u"Terre", 0x15777C, 0xD9F3FB},
    {u"Métal", 0x84795C, 0xFDFDEA},
}};

// L'animal et le rang de l'élément dont il prend la couleur ; la chèvre s'écrit des deux façons.
struct Animal
{
    QStringView nom;
    int element;
};

constexpr std::array<Animal, 13> kAnimaux = {{
    {u"RAT", 0},
    {u"SANGLIER", 0},
    {u"TIGRE", 1},
    {u"CHAT", 1},
    {u"SERPENT", 2},
    {u"CHEVAL", 2},
    {u"DRAGON", 3},
    {u"CHEVRE", 3},
    {u"CHÈVRE", 3},
    {u"CHIEN", 3},
    {u"BUFFLE", 3},
    {u"SINGE", 4},
    {u"COQ", 4},
}};

} // namespace

int RangElement(const QString& element)
{
    for (std::size_t i = 0; i < kElements.size(); ++i)
    {
        if (element == kElements[i].nom)
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<page::Couleur> CouleurElement(const QString& element)
{
    const int rang = RangElement(element);
    if (rang < 0)
        return std::nullopt;
    return kElements[static_cast<std::size_t>(rang)].couleur;
}

std::optional<page::Couleur> CouleurAnimal(const QString& animal)
{
    for (const Animal& a : kAnimaux)
    {
        if (animal == a.nom)
            return kElements[static_cast<std::size_t>(a.element)].couleur;
    }
    return std::nullopt;
}

std::optional<page::Couleur> CouleurFondElement(const QString& element)
{
    const int rang = RangElement(element);
    if (rang < 0)
        return std::nullopt;
    return kElements[static_cast<std::size_t>(rang)].fond;
}

} // namespace dessin
