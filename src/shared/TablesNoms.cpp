/*
 * Builds, once, the name and constant tables that every subsystem reads, and returns them by value
 * from standard(). Most tables are filled in list order through a local helper that writes indices
 * 1, 2, 3 and so on. A few are generated by loops because they repeat a short cycle. The hexagram
 * grid is a plain nested std::array, so unlike the other fields it is indexed from 0.
 */
#include "shared/TablesNoms.h"

#include <initializer_list>

namespace
{

// Each value goes to the next index, starting at 1. A list longer than N trips Tableau's bounds
// assertion; a shorter one leaves the remaining entries at their value-initialised default.
template <class T, int N> void remplis(Tableau<T, N>& t, std::initializer_list<T> valeurs)
{
    int i = 1;
    for (const T& v : valeurs)
        t(i++) = v;
}

} // namespace

TablesNoms TablesNoms::standard()
{
    TablesNoms t;
    // Rows and columns count from 0 here, so row 0, column 0 gives hexagram 1 and row 4, column 4
    // gives 2.
    t.TableHexagrammes = {{
        {1, 34, 5, 26, 11, 9, 14, 43},
        {25, 51, 3, 27, 24, 42, 21, 17},
        {6, 40, 29, 4, 7, 59, 64, 47},
        {33, 62, 39, 52, 15, 53, 56, 31},
        {12, 16, 8, 23, 2, 20, 35, 45},
        {44, 32, 48, 18, 46, 57, 50, 28},
        {13, 55, 63, 22, 36, 37, 30, 49},
        {10, 54, 60, 41, 19, 61, 38, 58},
    }};

    // Meeus, Astronomical Algorithms, table 27.C : A, B (degrés), C (degrés par siècle).
    remplis(t.TermesEquinoxe,
            {485.0, 324.96, 1934.136,   203.0, 337.23, 32964.467, 199.0, 342.08, 20.186,
             182.0, 27.85,  445267.112, 156.0, 73.14,  45036.886, 136.0, 171.52, 22518.443,
             77.0,  222.54, 65928.934,  74.0,  296.72, 3034.906,  70.0,  243.58, 9037.513,
             58.0,  119.81, 33718.147,  52.0,  297.17, 150.678,   50.0,  21.02,  2281.226,
             45.0,  247.54, 29929.562,  44.0,  325.15, 31555.956, 29.0,  60.93,  4443.417,
             18.0,  155.12, 67555.328,  17.0,  288.79, 4562.452,  16.0,  198.04, 62894.029,
             14.0,  199.76, 31436.921,  12.0,  95.39,  14577.848, 12.0,  287.11, 31931.756,
             12.0,  320.81, 34777.259,  9.0,   227.73, 1222.114,  8.0,   15.45,  16859.074});

    // The explicit QString argument is required, because a braced list of string literals would
    // otherwise deduce T as const char* and clash with the Tableau's QString.
    remplis<QString>(t.NomsElements, {"Bois", "Feu", "Terre", "Métal", "Eau"});
    // This list starts from Eau while NomsElements starts from Bois, so the same element has
    // different indices in the two tables: Eau is 5 in NomsElements but 1 and 6 here.
    remplis<QString>(t.NomsElementsCycle,
                     {"Eau", "Bois", "Feu", "Terre", "Métal", "Eau", "Bois", "Feu", "Terre", "Métal"});
    // Odd indices get "en Insuffisance" and even ones "en Excès", so 1 gives Insuffisance and 2
    // gives Excès.
    for (int i = 1; i <= 10; ++i)
        t.ExcesInsuffisance(i) = i % 2 == 1 ? QStringLiteral("en Insuffisance") : QStringLiteral("en Excès");
    // Le huitième tronc s'écrit « Tan » en casse mixte : c'est la forme de la table.
    const QString troncs[] = {"GIAP", "AT", "BINH", "DINH", "MAU", "KY", "CANH", "Tan", "NHAM", "QUY"};
    // (i - 1) % 10 repeats the ten names three times: i = 11 gives "GIAP" again and i = 30 gives
    // "QUY".
    for (int i = 1; i <= 30; ++i)
        t.NomsTroncs(i) = troncs[(i - 1) % 10];
    remplis<QString>(t.NomsAnimaux, {"RAT", "BUFFLE", "TIGRE", "CHAT", "DRAGON", "SERPENT", "CHEVAL",
                                     "CHÈVRE", "SINGE", "COQ", "CHIEN", "SANGLIER"});
    remplis<QString>(t.NomsBranches,
                     {"Tî", "Suu", "Dan", "Mao", "Thin", "Ty", "Ngo", "Mui", "Than", "Dau", "Tuat", "Hoi"});
    // La première heure s'écrit « TI » là où la première branche s'écrit « Tî ».
    remplis<QString>(t.NomsHeures,
                     {"TI", "Suu", "Dan", "Mao", "Thin", "Ty", "Ngo", "Mui", "Than", "Dau", "Tuat", "Hoi"});
    remplis<QString>(t.NomsPalais,
                     {"Personnalité", "Parents", "Individualité", "Possessions", "Travail", "Entourage",
                      "Vie Sociale", "Santé", "Finances", "Progénitures", "Amour", "Collatéraux"});
    remplis(t.CodesSymboles, {78, 94, 109, 110, 58, 30});
    return t;
}
