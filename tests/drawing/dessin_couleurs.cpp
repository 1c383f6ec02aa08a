/*
 * Checks the colour lookups for the five elements and the twelve animals. Each element name maps
 * to a text colour, a rank from 0 to 4 and a background colour; names are matched exactly, and an
 * unknown name gives an empty colour and rank -1. Each animal takes the colour of its element.
 * Colours are &HBBGGRR values, red in the low byte, and the Terre and Métal colours must reach the
 * WCAG 2 contrast ratio of 4.5 against white.
 */
#include "drawing/Couleurs.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace dessin;

TEST(Couleurs, ElementsEtTeintes)
{
    const struct
    {
        const char* nom;
        int index;
        page::Couleur couleur;
        page::Couleur fond;
    } cas[] = {
        {"Eau", 0, 0x40090A, 0xE0E0E0},   {"Bois", 1, 0x529A62, 0xEEFDF1},  {"Feu", 2, 0x0040C0, 0xEAEAFD},
        {"Terre", 3, 0x15777C, 0xD9F3FB}, {"Métal", 4, 0x84795C, 0xFDFDEA},
    };
    for (const auto& c : cas)
    {
        const QString nom = QString::fromUtf8(c.nom);
        EXPECT_EQ(CouleurElement(nom), c.couleur) << c.nom;
        EXPECT_EQ(RangElement(nom), c.index) << c.nom;
        EXPECT_EQ(CouleurFondElement(nom), c.fond) << c.nom;
    }
}

TEST(Couleurs, LesNomsSeComparentTelsQuels)
{
    EXPECT_EQ(CouleurElement(QStringLiteral("Feu")), 0x0040C0u);
    // A missing accent, a different case or one extra space is enough to give no match.
    for (const char* nom : {"Metal", "feu", "Feu ", " Eau", "", "FEU"})
    {
        EXPECT_FALSE(CouleurElement(QString::fromUtf8(nom))) << nom;
        EXPECT_EQ(RangElement(QString::fromUtf8(nom)), -1) << nom;
        EXPECT_FALSE(CouleurFondElement(QString::fromUtf8(nom))) << nom;
        EXPECT_FALSE(CouleurAnimal(QString::fromUtf8(nom))) << nom;
    }
}

TEST(Couleurs, AnimauxALaCouleurDeLeurElement)
{
    const struct
    {
        const char* animal;
        page::Couleur couleur;
    } cas[] = {
        {"RAT", 0x40090A},     {"SANGLIER", 0x40090A}, {"TIGRE", 0x529A62},  {"CHAT", 0x529A62},
        {"SERPENT", 0x0040C0}, {"CHEVAL", 0x0040C0},   {"DRAGON", 0x15777C}, {"CHEVRE", 0x15777C},
        {"CHÈVRE", 0x15777C},  {"CHIEN", 0x15777C},    {"BUFFLE", 0x15777C}, {"SINGE", 0x84795C},
        {"COQ", 0x84795C},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CouleurAnimal(QString::fromUtf8(c.animal)), c.couleur) << c.animal;
    EXPECT_FALSE(CouleurAnimal(QStringLiteral("rat")));
}

namespace
{

// Luminance relative d'une couleur &HBBGGRR et contraste de deux couleurs, selon WCAG 2.
double Luminance(page::Couleur c)
{
    const auto canal = [](int v)
    {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // Red is the low byte and blue the high byte: for Feu, 0x0040C0, red is 0xC0, green 0x40 and
    // blue 0.
    return 0.2126 * canal(c & 0xFF) + 0.7152 * canal((c >> 8) & 0xFF) + 0.0722 * canal((c >> 16) & 0xFF);
}

double Contraste(page::Couleur a, page::Couleur b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Adding 0.05 to each side keeps the ratio finite for black; ratios run from 1 to 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST(Couleurs, LesElementsQuiSEcriventSeLisentSurLeBlanc)
{
    // « Lâm Quan » (Terre) et « Bạch Hổ » (Métal) s'écrivent dans la couleur de leur élément.
    for (const char* nom : {"Terre", "Métal"})
    {
        const std::optional<page::Couleur> couleur = CouleurElement(QString::fromUtf8(nom));
        ASSERT_TRUE(couleur) << nom;
        EXPECT_GE(Contraste(*couleur, 0xFFFFFF), 4.5) << nom;
    }
}
