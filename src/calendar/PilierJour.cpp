#include "calendar/PilierJour.h"

#include "shared/Arithmetique.h"

#include <cmath>

namespace calendrier
{

namespace
{

// Jours de retard du calendrier grégorien sur le compte julien avant l'année y : 10 jusqu'en
// 1700, un de plus après chaque année séculaire non multiple de 400.
int CorrectionSeculaire(int y)
{
    return static_cast<int>(arith::Int((y - 1) / 100.0) - arith::Int((y - 1) / 400.0)) - 2;
}

int JourDeLAnnee(const ValeurDate::Parties& p)
{
    int jours = p.jour;
    for (int mois = 1; mois < p.mois; ++mois)
        jours += ValeurDate::joursDansMois(p.annee, mois);
    return jours;
}

} // namespace

int NumeroJourCycle(ValeurDate jour)
{
    static const ValeurDate kReforme = ValeurDate::depuis(1582, 10, 15);
    const ValeurDate::Parties p = jour.parties();
    const int y = p.annee;
    // Le compte julien : 5 jours par an de plus que 360, et un par année bissextile passée.
    const int base = static_cast<int>(arith::ModuloPositif(
                         5L * y + static_cast<long>(arith::Int((y - 1) / 4.0)) + 7, 60)) +
                     1;
    int jourJulien = JourDeLAnnee(p);
    // Avant la réforme, le jour de l'année se compte dans le calendrier julien, où 1500 ou 1300
    // ont leur 29 février.
    if (jour < kReforme && p.mois > 2 && y % 4 == 0 && !ValeurDate::bissextile(y))
        ++jourJulien;
    const int n = (base + jourJulien) % 60;
    const int c = jour < kReforme ? 0 : CorrectionSeculaire(y);
    int numero = n - c;
    while (numero < 1)
        numero += 60;
    return numero;
}

ValeurDate VersMeridienReference(const Contexte& ctx, ValeurDate instant, int lieu)
{
    if (!ctx.options.HeuresDarinko)
        return instant;
    return instant.plusHeures(ctx.lieux.DecalHeuresRef(lieu))
        .plusMinutes(std::round(ctx.lieux.DecalMinutesRef(lieu)));
}

Resultat<const FicheArbre*> CalculJourChinois(Contexte& ctx, ValeurDate DateJour)
{
    const ValeurDate d = VersMeridienReference(ctx, DateJour, Lieux::Naissance);
    const Resultat<const FicheArbre*> ligne = ArbreParNumero(ctx.arbres, NumeroJourCycle(d));
    if (ligne)
        RempliTextesPilier(ctx, ctx.calendrier.jourEtude, *ligne.valeur());
    return ligne;
}

} // namespace calendrier
