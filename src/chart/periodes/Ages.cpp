/*
 * Derives ages from a birth date: CorrectionNouvelAn compares the birth with its civil year's
 * Chinese New Year, AnneeDeAge builds on it, and AgeGregorien counts completed years.
 */
#include "chart/periodes/Ages.h"

#include "calendar/HeureLegale.h"
#include "calendar/PilierAnnee.h"

namespace periodes
{

int CorrectionNouvelAn(calendrier::Calendrier cal, ValeurDate naissance)
{
    const ValeurDate nouvelAn = calendrier::DateNouvelAnChinois(cal, naissance.annee());
    return calendrier::DansAnneeOuverte(cal.options, naissance, nouvelAn) ? 1 : 2;
}

int AnneeDeAge(calendrier::Calendrier cal, ValeurDate naissance, int age)
{
    // Example: born after New Year 2000, the correction is 1, so age 1 falls in 2000 and age 10 in
    // 2009.
    return naissance.annee() + age - CorrectionNouvelAn(cal, naissance);
}

int AgeGregorien(ValeurDate naissance, ValeurDate etude)
{
    const ValeurDate::Parties n = naissance.parties();
    const ValeurDate::Parties e = etude.parties();
    // L'anniversaire de l'année d'étude, les jours en trop reportés sur le mois suivant.
    const ValeurDate anniversaire = calendrier::DateSerie(n.annee, e.mois, e.jour);
    const int age = e.annee - n.annee;
    // Compares whole dates: born 2000-05-10 and studied 2020-05-09, the anniversary 2000-05-09 is
    // earlier, so the age is 19.
    return anniversaire < naissance.dateSeule() ? age - 1 : age;
}

} // namespace periodes
