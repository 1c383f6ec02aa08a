/*
 * Keeps the display check boxes, the options they mirror and the highlighted group in step.
 * CocheCaseAffichage and CocheCaseHeures change a box and its option together, then run the
 * callbacks in ReactionsCases. MontreOptionsDansCases copies options into the boxes with no
 * callbacks, and ChoisitGroupe turns a position in the group list into a group code from
 * TablesGroupes.
 */
#include "persons/OptionsAffichage.h"

namespace personnes
{

namespace
{
// An empty callback is skipped, so a caller may leave either reaction unset.
void appelle(const std::function<void()>& f)
{
    if (f)
        f();
}
} // namespace

void CocheCaseAffichage(CasesAffichage& cases, Options& o, int index, bool coche,
                        const ReactionsCases& reactions)
{
    // Indices 0 to 5 are the six boxes. An unchanged state returns at once, and this also ends the
    // recursion between Influence and Qualite: the nested call only unchecks the other box, and
    // unchecking calls nothing further, though it does run sauveReglages a second time.
    if (index < 0 || index > 5 || cases.Affichage[index] == coche)
        return;
    cases.Affichage[index] = coche;
    switch (index)
    {
    case CasesAffichage::LangueFrancaise:
        // The language box is checked when Langue is false, so the flag and the box are always
        // opposite.
        o.Langue = !coche;
        break;
    case CasesAffichage::Brillance:
        o.AffBrillance = coche;
        break;
    case CasesAffichage::Influence:
        o.AffFaste = coche;
        // « Influence » et « Qualité » ne sont jamais cochées ensemble.
        if (coche)
            CocheCaseAffichage(cases, o, CasesAffichage::Qualite, false, reactions);
        appelle(reactions.refaitHierarchie);
        break;
    case CasesAffichage::Couleur:
        o.AffCouleurElement = coche;
        break;
    case CasesAffichage::Qualite:
        o.AffYinYang = coche;
        if (coche)
            CocheCaseAffichage(cases, o, CasesAffichage::Influence, false, reactions);
        break;
    case CasesAffichage::Couples:
        o.AffCouple = coche;
        cases.CoupleAstre = coche;
        break;
    }
    appelle(reactions.sauveReglages);
}

void CocheCaseHeures(CasesAffichage& cases, Options& options, Modes& modes, bool coche,
                     const ReactionsCases& reactions)
{
    if (cases.HeuresDarinko == coche)
        return;
    // The box state goes into the options, and the reference meridian and calendar offset are set
    // to the same fixed values whether the box is checked or cleared.
    cases.HeuresDarinko = coche;
    options.HeuresDarinko = coche;
    options.MeridienRefHeures = -7;
    options.MeridienRefMinutes = -45;
    options.DecalageHeureCalendrier = 1;
    appelle(reactions.sauveReglages);
    modes.DecennieFixee = false;
}

void MontreOptionsDansCases(const Options& o, CasesAffichage& c)
{
    c.Affichage[CasesAffichage::LangueFrancaise] = !o.Langue;
    c.Affichage[CasesAffichage::Brillance] = o.AffBrillance;
    c.Affichage[CasesAffichage::Influence] = o.AffFaste;
    c.Affichage[CasesAffichage::Couleur] = o.AffCouleurElement;
    c.Affichage[CasesAffichage::Qualite] = o.AffYinYang;
    c.Affichage[CasesAffichage::Couples] = o.AffCouple;
    c.CoupleAstre = o.AffCouple;
    c.HeuresDarinko = o.HeuresDarinko;
}

void ChoisitGroupe(Options& options, const TablesGroupes& groupes, int position, const QString& texte)
{
    if (texte == QStringLiteral("Aucun"))
    {
        options.GroupeEnEvidence = false;
        return;
    }
    // Position 2 gives group 1, the first entry of TablesGroupes. Position 1 with any text other
    // than Aucun, or a position past kNombre + 1, changes nothing.
    const int groupe = position - 1;
    if (groupe < 1 || groupe > TablesGroupes::kNombre)
        return;
    options.GroupeEnEvidence = true;
    options.NumGroupeSel = groupes.NumGroupes(groupe);
}

} // namespace personnes
