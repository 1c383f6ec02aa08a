/*
 * Maps a clock time to one of the twelve double hours, then offsets it by the day's trunk to reach
 * the hour's row among the sixty couples of the ARBRES table.
 */
#include "calendar/PilierHeure.h"

namespace calendrier
{

int NumeroHeureChinoise(const Options& options, ValeurDate Heure)
{
    // s is written as hhmm, so s / 200 halves the hour: 13:45 gives 1345, and without the option
    // (1345 + 100) / 200 + 1 = 8.
    const int s = Heure.heure() * 100 + Heure.minute();
    if (options.HeuresDarinko)
        return s / 200 + 1;
    if (s < 100 || s >= 2300)
        return 1;
    return (s + 100) / 200 + 1;
}

int PremiereHeureDuJour(const QString& TroncJour)
{
    // Les troncs vont par paires à cinq rangs d'écart : GIAP et KY, AT et CANH…
    const int tronc = NumeroTronc(TroncJour);
    // GIAP or KY give 1, AT or CANH give 13, and so on up to 49, so adding hour 12 reaches at most
    // 60.
    return tronc == 0 ? 0 : ((tronc - 1) % 5) * 12 + 1;
}

Resultat<PilierHeure> CalculHeureChinoise(Calendrier cal, const QString& TroncJour, ValeurDate Heure)
{
    const int b = NumeroHeureChinoise(cal.options, Heure);
    const int premiere = PremiereHeureDuJour(TroncJour);
    if (premiere == 0)
        return faitErreur(
            QStringLiteral("Le tronc du jour « %1 » est inconnu : l'heure chinoise n'est pas calculée.")
                .arg(TroncJour));
    const int numero = premiere + b - 1;
    const Resultat<const FicheArbre*> ligne = ArbreParNumero(cal.arbres, numero);
    if (!ligne)
        return ligne.erreur();
    return PilierHeure{b, numero, ligne.valeur()};
}

} // namespace calendrier
