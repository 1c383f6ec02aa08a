#pragma once

#include "chart/test_theme_essai.h"
#include "composition/ReferenceComposition.h"

#include <utility>

// Le programme d'essai prêt pour les rapports : les tables de référence qu'ils lisent ouvertes
// comme la fenêtre principale les ouvre ; rend les références de la composition.
inline Resultat<composition::ReferenceComposition> PrepareRapports(ProgrammeThemeEssai& p)
{
    if (auto r = p.prepare(); !r)
        return r.erreur();
    for (auto [recordset, table] :
         {std::pair{&p.donnees.ASTRES, "ASTRES"}, std::pair{&p.donnees.CONFIGURATION, "CONFIG"},
          std::pair{&p.donnees.ELEMENTS, "ELEMENTS"}, std::pair{&p.donnees.ASPECTS, "ASPECTS"}})
    {
        auto ouvert = plateforme::Recordset::ouvre(p.donnees.reference, QLatin1String(table));
        if (!ouvert)
            return ouvert.erreur();
        *recordset = std::move(ouvert).valeur();
    }
    return composition::ChargeReferenceComposition(p.donnees.reference);
}
