#include "persons/OptionsAffichage.h"

namespace personnes
{

namespace
{
void appelle(const std::function<void()>& f)
{
    if (f)
        f();
}
} // namespace

void CocheCaseAffichage(Contexte& ctx, int index, bool coche, const ReactionsCases& reactions)
{
    if (index < 0 || index > 5 || ctx.cases.Affichage[index] == coche)
        return;
    ctx.cases.Affichage[index] = coche;
    Options& o = ctx.options;
    switch (index)
    {
    case CasesAffichage::LangueFrancaise:
        o.Langue = !coche;
        break;
    case CasesAffichage::Brillance:
        o.AffBrillance = coche;
        break;
    case CasesAffichage::Influence:
        o.AffFaste = coche;
        // « Influence » et « Qualité » ne sont jamais cochées ensemble.
        if (coche)
            CocheCaseAffichage(ctx, CasesAffichage::Qualite, false, reactions);
        appelle(reactions.refaitHierarchie);
        break;
    case CasesAffichage::Couleur:
        o.AffCouleurElement = coche;
        break;
    case CasesAffichage::Qualite:
        o.AffYinYang = coche;
        if (coche)
            CocheCaseAffichage(ctx, CasesAffichage::Influence, false, reactions);
        break;
    case CasesAffichage::Couples:
        o.AffCouple = coche;
        ctx.cases.CoupleAstre = coche;
        break;
    }
    appelle(reactions.sauveReglages);
}

void CocheCaseHeures(Contexte& ctx, bool coche, const ReactionsCases& reactions)
{
    if (ctx.cases.HeuresDarinko == coche)
        return;
    ctx.cases.HeuresDarinko = coche;
    ctx.options.HeuresDarinko = coche;
    ctx.options.MeridienRefHeures = -7;
    ctx.options.MeridienRefMinutes = -45;
    ctx.options.DecalageHeureCalendrier = 1;
    appelle(reactions.sauveReglages);
    ctx.modes.DecennieFixee = false;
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

void ChoisitGroupe(Contexte& ctx, int position, const QString& texte)
{
    if (texte == QStringLiteral("Aucun"))
    {
        ctx.GroupeEnEvidence = false;
        return;
    }
    const int groupe = position - 1;
    if (groupe < 1 || groupe > TablesGroupes::kNombre)
        return;
    ctx.GroupeEnEvidence = true;
    ctx.NumGroupeSel = ctx.groupes.NumGroupes(groupe);
}

} // namespace personnes
