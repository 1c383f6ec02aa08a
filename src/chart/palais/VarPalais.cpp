/*
 * Loads the fixed data of the twelve palaces into a PalaisTheme. The branch facts of kBranches
 * become QStrings in TabPalais, the palace and gate rectangles (percent of the printable area) go
 * into CoordPalais and CoordPortails, and the hour ranges are written last from the hour option.
 * CreationVarCalendrier separately fills the ten frames of the centre pages and a 4 × 4 grid
 * saying which frame sits in each cell. Every source table is 0-based while the targets are
 * indexed from 1, so entry k - 1 lands in slot k.
 */
#include "chart/palais/VarPalais.h"

namespace theme
{

namespace
{

// Facts of one earthly branch; kBranches holds them from the Rat onward, entry k - 1 for palace k.
// The strings are UTF-8 literals, turned into QString only when copied.
struct FaitsBranche
{
    const char* ElementBranche;
    const char* NuanceElement;
    const char* Parite;
    const char* Animal;
    // In kBranches the month number runs 11, 12, then 1 to 10 from the Rat to the Boar.
    int NumMois;
    const char* SaisonOrgane;
    const char* Direction;
    const char* Couleur;
    const char* Trigramme;
};

// clang-format off
const FaitsBranche kBranches[12] = {
    {"Eau",   "Eau chaude",             "+", "Rat",      11, "Hiver - Foie, vésicule biliaire",           "Nord",                    "Noir",  "Kǎn"},
    {"Terre", "Terre froide",           "-", "Buffle",   12, "Saison intermédiaire - Foie métabolique",  "Direction intermédiaire", "Jaune", "Kǎn"},
    {"Bois",  "Grands arbres secs",     "+", "Tigre",     1, "Printemps - Poumons",                      "Nord-est",                "Vert",  "Xùn"},
    {"Bois",  "Petits arbres mouillés", "-", "Chat",      2, "Printemps - Gros intestin",                "Est",                     "Vert",  "Zhèn"},
    {"Terre", "Terre chaude",           "+", "Dragon",    3, "Saison intermédiaire - Estomac/duodénum",  "Direction intermédiaire", "Jaune", "Zhèn"},
    {"Feu",   "Feu doux",               "-", "Serpent",   4, "Été - Rate (lymphe/leucocytes)",           "Sud-est",                 "Rouge", "Gèn"},
    {"Feu",   "Grand Feu",              "+", "Cheval",    5, "Été - Cœur, encéphale",                    "Sud",                     "Rouge", "Lí"},
    {"Terre", "Terre froide",           "-", "Chèvre",    6, "Saison intermédiaire - Intestin grêle",    "Direction intermédiaire", "Jaune", "Lí"},
    {"Métal", "Métal dur",              "+", "Singe",     7, "Automne - Excrétion urinaire",             "Sud-ouest",               "Blanc", "Kūn"},
    {"Métal", "Métal mou",              "-", "Coq",       8, "Automne - Reins, surrénales",              "Ouest",                   "Blanc", "Duì"},
    {"Terre", "Terre chaude",           "+", "Chien",     9, "Saison intermédiaire - Vasomoteur", "Direction intermédiaire", "Jaune", "Duì"},
    {"Eau",   "Eau froide",             "-", "Sanglier", 10, "Hiver - Trois foyers",                     "Nord-ouest",              "Noir",  "Qián"},
};

// Rectangles des palais (X1, Y1, X2, Y2) : du Rat en bas, troisième colonne, dans le sens des
// aiguilles d'une montre.
const TypeCadre kCoordPalais[12] = {
    {50, 75, 75, 100}, {25, 75, 50, 100}, {0, 75, 25, 100}, {0, 50, 25, 75},
    {0, 25, 25, 50},   {0, 0, 25, 25},    {25, 0, 50, 25},  {50, 0, 75, 25},
    {75, 0, 100, 25},  {75, 25, 100, 50}, {75, 50, 100, 75}, {75, 75, 100, 100},
};

// Each gate is a 12.5 % cell of the ring between 25 and 75, beside its palace: palace 1 at {50,
// 75, 75, 100} has gate 1 at {50, 62.5, 62.5, 75} just above it.
const TypeCadre kCoordPortails[12] = {
    {50, 62.5, 62.5, 75},   {37.5, 62.5, 50, 75},   {25, 62.5, 37.5, 75},   {25, 50, 37.5, 62.5},
    {25, 37.5, 37.5, 50},   {25, 25, 37.5, 37.5},   {37.5, 25, 50, 37.5},   {50, 25, 62.5, 37.5},
    {62.5, 25, 75, 37.5},   {62.5, 37.5, 75, 50},   {62.5, 50, 75, 62.5},   {62.5, 62.5, 75, 75},
};

// Six grands cadres de 29 × 29 sur deux rangées de trois, puis quatre cases de 12,5 %.
const TypeCadre kCadresCentreTheme[10] = {
    {1.5, 25, 30.5, 54}, {35.5, 25, 64.5, 54}, {69.5, 25, 98.5, 54}, {35.5, 61, 64.5, 90},
    {69.5, 61, 98.5, 90}, {1.5, 61, 30.5, 90}, {37.5, 25, 50, 37.5}, {50, 25, 62.5, 37.5},
    {62.5, 25, 75, 37.5}, {62.5, 37.5, 75, 50},
};
// clang-format on

template <int N> void Remplit(Tableau<TypeCadre, N>& cadres, const TypeCadre (&valeurs)[N])
{
    // N is deduced from both arguments, so the table and the array must have the same size at
    // compile time; source index i - 1 fills slot i.
    for (int i = 1; i <= N; ++i)
        cadres(i) = valeurs[i - 1];
}

} // namespace

void InitVarPalais(PalaisTheme& palais, bool HeuresDarinko)
{
    Remplit(palais.CoordPalais, kCoordPalais);
    Remplit(palais.CoordPortails, kCoordPortails);
    for (int i = 1; i <= 12; ++i)
    {
        const FaitsBranche& f = kBranches[i - 1];
        TypePalais& p = palais.TabPalais(i);
        // fromUtf8 decodes the accented letters of the UTF-8 literals.
        p.ElementBranche = QString::fromUtf8(f.ElementBranche);
        p.NuanceElement = QString::fromUtf8(f.NuanceElement);
        p.Parite = QString::fromUtf8(f.Parite);
        p.Animal = QString::fromUtf8(f.Animal);
        p.NumMois = f.NumMois;
        p.SaisonOrgane = QString::fromUtf8(f.SaisonOrgane);
        p.Direction = QString::fromUtf8(f.Direction);
        p.Couleur = QString::fromUtf8(f.Couleur);
        p.Trigramme = QString::fromUtf8(f.Trigramme);
    }
    // Hours come last, through the same function a chart calls again, so both produce the same
    // text.
    EcritHeuresPalais(palais.TabPalais, HeuresDarinko);
}

void EcritHeuresPalais(TabPalaisType& palais, bool HeuresDarinko)
{
    for (int i = 1; i <= 12; ++i)
    {
        // Avec l'option, le palais i couvre de 2i - 2 à 2i heures ; sans elle, une heure plus tôt.
        const int debut = HeuresDarinko ? 2 * i - 2 : (i == 1 ? 23 : 2 * i - 3);
        // Example: the Rat (i = 1) gives 23 to 1 without the option and 0 to 2 with it; the Boar
        // (i = 12) gives 21 to 23 without it and 22 to 24 with it.
        const int fin = HeuresDarinko ? 2 * i : 2 * i - 1;
        palais(i).Heures =
            QString::number(debut) + QStringLiteral(" h à ") + QString::number(fin) + QStringLiteral(" h");
    }
}

void CreationVarCalendrier(PalaisTheme& palais)
{
    Remplit(palais.CadresCentreTheme, kCadresCentreTheme);
    // Rangée 1 : cadres 1, 2, 3 ; rangée 2 : cadres 6, 4, 5 ; les autres cases sans cadre.
    const int ordre[2][3] = {{1, 2, 3}, {6, 4, 5}};
    // OrdreCadresTheme is indexed (column)(row): column 1, row 2 gives ordre[1][0] = 6; column 4,
    // or rows 3 and 4, give 0.
    for (int colonne = 1; colonne <= 4; ++colonne)
        for (int ligne = 1; ligne <= 4; ++ligne)
            palais.OrdreCadresTheme(colonne)(ligne) =
                colonne <= 3 && ligne <= 2 ? ordre[ligne - 1][colonne - 1] : 0;
}

} // namespace theme
