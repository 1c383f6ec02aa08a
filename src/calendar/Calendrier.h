#pragma once

#include "shared/Arbres.h"
#include "shared/Options.h"
#include "shared/Palais.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/TablesNoms.h"

struct Contexte;

namespace calendrier
{

// Ce que les calculs du calendrier lisent sans le changer (options d'heure, constantes des
// équinoxes, table des soixante couples, animaux des palais) et le cache des dates d'années et de
// lunaisons déjà calculées. La date et le lieu d'un calcul lui sont passés à part, et il rend ses
// résultats : l'appelant garde ce qui doit durer.
struct Calendrier
{
    const Options& options;
    const TablesNoms& noms;
    const TableArbres& arbres;
    const TabPalaisType& palais;
    CacheCalendrier& cache;

    // Les mêmes, pris au contexte du programme : un appelant passe simplement son contexte.
    explicit Calendrier(const Contexte& ctx);
};

} // namespace calendrier
