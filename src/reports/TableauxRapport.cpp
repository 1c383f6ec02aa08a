/*
 * Applies the bold rule to report table cells. The cell handler installed on the page reads a flag
 * through a pointer. AjouteTableauAssistants raises that flag only while it adds an assistants
 * table, so column 3 is bold only in those tables.
 */
#include "reports/TableauxRapport.h"

namespace rapports
{

bool CelluleEnGras(long ligne, long colonne, bool TableauAssistantsEnCours)
{
    return ligne == 0 || colonne == 1 || (TableauAssistantsEnCours && colonne == 3);
}

void InstalleCellulesRapport(page::ControlePage& planche, const bool& TableauAssistantsEnCours)
{
    page::ControlePage* page = &planche;
    const bool* assistants = &TableauAssistantsEnCours;
    planche.CelluleTableau = [page, assistants](long ligne, long colonne, const QString&, bool& traitee)
    {
        traitee = true;
        page->FontBold = CelluleEnGras(ligne, colonne, *assistants);
    };
}

void AjouteTableauAssistants(page::ControlePage& planche, bool& TableauAssistantsEnCours,
                             const page::Tableau& tableau)
{
    TableauAssistantsEnCours = true;
    planche.FontSize = 7;
    planche.AjouteTableau(tableau);
    TableauAssistantsEnCours = false;
}

} // namespace rapports
