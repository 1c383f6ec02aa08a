/*
 * Finds the sexagenary row of a Chinese year and writes its texts into the calendar results r.
 * CalculAnneeEtude drives the work: it takes the Chinese year of the study date's Chinese day and
 * records it, then runs the branch lookup and after it the trunk lookup. Each lookup turns the
 * year into its cycle number and fetches that row of the ARBRES table. The two trunk lookups share
 * one helper for the texts they have in common, and CalculTroncAnneeEtude also writes the quality,
 * the trunk name and element, and the palace-dependent branch. A missing row stops the call with
 * the table's error, and anything already written to r stays there.
 */
#include "calendar/PilierAnneeEtude.h"

#include "calendar/JourChinois.h"
#include "calendar/PilierAnnee.h"
#include "calendar/TableArbres.h"

#include <QStringBuilder>

namespace calendrier
{

namespace
{

// Les textes que les deux recherches par le tronc écrivent l'une et l'autre.
void RempliTextesTroncAnnee(ResultatsCalendrier& r, const FicheArbre& ligne)
{
    r.anneeEtude.TexteArbre = TexteArbre(ligne);
    r.anneeEtude.TexteQualite = TexteQualite(ligne);
    r.anneeEtude.Element = ligne.Element;
    r.anneeEtude.NomArbre = ligne.NomArbre;
    r.TexteAnneeEtude =
        ligne.nomTronc % QStringLiteral("   ") % TexteQualite(ligne) % QLatin1Char('\r') % ligne.NomArbre;
    r.anneeEtude.Tronc = ligne.Tronc;
}

} // namespace

Resultat<int> CalculArbreAnneeEtude(Calendrier cal, ResultatsCalendrier& r, int annee)
{
    // For 2024, (2024 + 2636) mod 60 = 40, so n = 41: the branch returned is (41 - 1) % 12 + 1 =
    // 5, and the trunk found later is 1.
    const int n = NumeroCycleAnnee(annee);
    const Resultat<const FicheArbre*> trouvee = ArbreParNumero(cal.arbres, n);
    if (!trouvee)
        return trouvee.erreur();
    const FicheArbre& ligne = *trouvee.valeur();
    // Écrit à chaque jour d'un calendrier : sans QString::arg, qui coûte plus que le reste.
    r.TexteNumAnneeEtude = QLatin1Char('(') % QString::number(n) % QLatin1Char(')');
    r.anneeEtude.Arbre = ligne.Arbre;
    r.BrancheCycleAnneeEtude = ligne.ArbreChinois;
    r.NumSigneAnneeEtude = ligne.Numsigne;
    r.ElementArbreEtude = ligne.tire.Element;
    r.NumCycleAnneeEtude = n;
    return NumeroBrancheCycle(n);
}

Resultat<QString> CalculTroncAnneeEtude(Calendrier cal, ResultatsCalendrier& r, int annee)
{
    const Resultat<const FicheArbre*> trouvee = ArbreParNumero(cal.arbres, NumeroCycleAnnee(annee));
    if (!trouvee)
        return trouvee.erreur();
    const FicheArbre& ligne = *trouvee.valeur();
    RempliTextesTroncAnnee(r, ligne);
    r.QualiteAnneeEtude = ligne.Qualite;
    r.anneeEtude.ElementTronc = ligne.tire.elementTronc;
    r.anneeEtude.NomTronc = ligne.nomTronc;
    AppliquePalaisDuCouple(cal, r.anneeEtude, ligne);
    return ligne.Tronc;
}

Resultat<int> CalculNumTroncAnnee(Calendrier cal, ResultatsCalendrier& r, int annee)
{
    const int n = NumeroCycleAnnee(annee);
    const Resultat<const FicheArbre*> trouvee = ArbreParNumero(cal.arbres, n);
    if (!trouvee)
        return trouvee.erreur();
    RempliTextesTroncAnnee(r, *trouvee.valeur());
    return NumeroTroncCycle(n);
}

Resultat<AnneeEtude> CalculAnneeEtude(Calendrier cal, ResultatsCalendrier& r, ValeurDate dateEtudeSolaire,
                                      DecalageReference lieu)
{
    const AnneeChinoise chinoise =
        AnneeDuJourChinois(cal, JourChinoisDe(cal.options, dateEtudeSolaire, lieu));
    // Recorded before the lookups, so it stays set even when one of them fails.
    r.AnneeEtudeChin = chinoise.annee;
    const Resultat<int> branche = CalculArbreAnneeEtude(cal, r, chinoise.annee);
    if (!branche)
        return branche.erreur();
    const Resultat<int> tronc = CalculNumTroncAnnee(cal, r, chinoise.annee);
    if (!tronc)
        return tronc.erreur();
    return AnneeEtude{chinoise.annee, chinoise.DateNouvelAn, branche.valeur(), tronc.valeur()};
}

} // namespace calendrier
