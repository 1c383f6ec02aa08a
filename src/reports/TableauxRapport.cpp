#include "reports/TableauxRapport.h"

namespace rapports
{

bool CelluleEnGras(long ligne, long colonne, bool TableauAssistantsEnCours)
{
    return ligne == 0 || colonne == 1 || (TableauAssistantsEnCours && colonne == 3);
}

void InstalleCellulesRapport(page::ControlePage& vsprinter, const bool& TableauAssistantsEnCours)
{
    page::ControlePage* page = &vsprinter;
    const bool* assistants = &TableauAssistantsEnCours;
    vsprinter.CelluleTableau = [page, assistants](long ligne, long colonne, const QString&, bool& traitee)
    {
        traitee = true;
        page->FontBold = CelluleEnGras(ligne, colonne, *assistants);
    };
}

void AjouteTableauAssistants(page::ControlePage& vsprinter, bool& TableauAssistantsEnCours,
                             const page::Tableau& tableau)
{
    TableauAssistantsEnCours = true;
    vsprinter.FontSize = 7;
    vsprinter.AjouteTableau(tableau);
    TableauAssistantsEnCours = false;
}

} // namespace rapports
