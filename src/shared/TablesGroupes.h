#pragma once

#include "shared/Tableau.h"

#include <QString>

// Les 46 groupes d'astres : les lignes de GROUPES puis celles de TYPEDISPO, remplies à la
// première activation (personnes::ChargeGroupes) ; le groupe k est l'élément k + 1 de la liste
// des groupes (le premier étant « Aucun »).
struct TablesGroupes
{
    static constexpr int kNombre = 46;

    Tableau<QString, kNombre> NumGroupes;
    Tableau<QString, kNombre> NomsGroupes;
};
