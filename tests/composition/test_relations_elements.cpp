// Relations entre les cinq éléments, les troncs et les branches.
#include "composition/RelationsElements.h"

#include <gtest/gtest.h>

namespace
{

using composition::CalculeRelationElements;
using composition::DecritRelationElements;
using composition::DetermineEtatEnergie;

// One row of the table: two element words, the relation code expected from CalculeRelationElements
// in mode 1, and the verb and energy state the two other functions must return for the same pair.
struct CasElements
{
    const char* a;
    const char* b;
    int code;
    const char* verbe;
    const char* etat;
};

// Codes 1 to 5 go with the verbs generates, is generated by, same element, is afflicted by and
// afflicts. Letter case is ignored, but the unaccented Metal, an empty word or a trailing space
// give 0 with an empty verb and state.
TEST(RelationsElements, MotsDElementsEtLeurTexte)
{
    const CasElements cas[] = {
        {"Eau", "bois", 1, "génère", "Continuellement rechargée"},
        {"Bois", "Eau", 2, "est généré par", "Ralentie"},
        {"Feu", "Feu", 3, "est de même élément que (double)", "Doublée"},
        {"Bois", "Métal", 4, "est affligé par", "Épuisée"},
        {"Métal", "Bois", 5, "afflige", "Détruite"},
        {"TERRE", "métal", 1, "génère", "Continuellement rechargée"},
        {"Terre", "Eau", 5, "afflige", "Détruite"},
        {"Metal", "Bois", 0, "", ""},
        {"", "Bois", 0, "", ""},
        {"Bois ", "Feu", 0, "", ""},
    };
    for (const CasElements& c : cas)
    {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(CalculeRelationElements(a, b, 1), c.code) << c.a << " / " << c.b;
        EXPECT_EQ(DecritRelationElements(a, b), QString::fromUtf8(c.verbe)) << c.a << " / " << c.b;
        EXPECT_EQ(DetermineEtatEnergie(a, b), QString::fromUtf8(c.etat)) << c.a << " / " << c.b;
    }
}

// The mode sets what the names are. In mode 0, A must be a stem and B a branch, so Tî given for A
// gives 0. GIAP and Tî give 2, as Bois and Eau do above, and an unknown name gives 0.
TEST(RelationsElements, TroncsEtBranchesSelonLeMode)
{
    const struct
    {
        const char* a;
        const char* b;
        int mode;
        int code;
    } cas[] = {
        {"GIAP", "Tî", 0, 2},   // bois et eau : l'eau engendre le bois
        {"CANH", "DAU", 0, 3},  // métal et métal
        {"giap", "ngo", 0, 1},  // la casse ne compte pas
        {"Tî", "GIAP", 0, 0},   // une branche donnée pour A
        {"GIAP", "CANH", 1, 0}, // des troncs pris pour des éléments
        {"NHAM", "BINH", 2, 5}, {"TI", "TÎ", 3, 3},   {"SUU", "HOI", 3, 5},
        {"THAN", "DAN", 3, 5},  {"XYZ", "DAN", 3, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CalculeRelationElements(QString::fromUtf8(c.a), QString::fromUtf8(c.b), c.mode), c.code)
            << c.a << " / " << c.b << " mode " << c.mode;
}

} // namespace
