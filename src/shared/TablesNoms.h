#pragma once

#include "shared/Tableau.h"

#include <QString>
#include <array>

// Tables de noms et de constantes construites une fois (TablesNoms::standard, à la création du
// Contexte), lues par tous les sous-systèmes ; rien ne les écrit ensuite.
struct TablesNoms
{
    // Numéro du trigramme, dans l'ordre Qián, Zhèn, Kǎn, Gèn, Kūn, Xùn, Lí, Duì.
    // TableHexagrammes[inférieur][supérieur] = numéro de l'hexagramme (suite du roi Wen).
    std::array<std::array<int, 8>, 8> TableHexagrammes{};
    // Termes périodiques de la correction des équinoxes et solstices (Meeus, table 27.C) :
    // entrée 3k-2 = A, 3k-1 = B (degrés), 3k = C (degrés par siècle julien), k = 1 à 24.
    Tableau<double, 72> TermesEquinoxe;
    Tableau<QString, 5> NomsElements;
    Tableau<QString, 10> NomsElementsCycle;
    Tableau<QString, 10> ExcesInsuffisance;
    Tableau<QString, 30> NomsTroncs;
    Tableau<QString, 12> NomsAnimaux;
    Tableau<QString, 12> NomsBranches;
    Tableau<QString, 12> NomsHeures;
    Tableau<QString, 12> NomsPalais;
    Tableau<int, 6> CodesSymboles;

    // Les tables telles que le démarrage les remplit.
    static TablesNoms standard();
};
