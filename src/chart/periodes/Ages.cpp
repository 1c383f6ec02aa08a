#include "chart/periodes/Ages.h"

#include "calendar/HeureLegale.h"
#include "calendar/PilierAnnee.h"

namespace periodes
{

int AnneeDeAge(Contexte& ctx, int age)
{
    const ValeurDate naissance = ctx.lieux.DateNaissanceCorrigee;
    const ValeurDate nouvelAn = calendrier::DateNouvelAnChinois(ctx, naissance.annee());
    ctx.periodes.CorrectionNouvelAn = calendrier::DansAnneeOuverte(ctx.options, naissance, nouvelAn) ? 1 : 2;
    return naissance.annee() + age - ctx.periodes.CorrectionNouvelAn;
}

int AgeGregorien(ValeurDate naissance, ValeurDate etude)
{
    const ValeurDate::Parties n = naissance.parties();
    const ValeurDate::Parties e = etude.parties();
    // L'anniversaire de l'année d'étude, les jours en trop reportés sur le mois suivant.
    const ValeurDate anniversaire = calendrier::DateSerie(n.annee, e.mois, e.jour);
    const int age = e.annee - n.annee;
    return anniversaire < naissance.dateSeule() ? age - 1 : age;
}

} // namespace periodes
