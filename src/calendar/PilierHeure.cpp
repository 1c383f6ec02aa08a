#include "calendar/PilierHeure.h"

#include <cmath>

namespace calendrier
{

namespace
{

QString FormatMinutesDuJour(int minutes)
{
    const int m = ((minutes % 1440) + 1440) % 1440;
    return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

int NumeroHeureChinoise(const Options& options, ValeurDate Heure)
{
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
    return tronc == 0 ? 0 : ((tronc - 1) % 5) * 12 + 1;
}

Resultat<PilierHeure> CalculHeureChinoise(Contexte& ctx, const QString& TroncJour, ValeurDate Heure)
{
    const int b = NumeroHeureChinoise(ctx.options, Heure);
    const int premiere = PremiereHeureDuJour(TroncJour);
    if (premiere == 0)
        return faitErreur(
            QStringLiteral("Le tronc du jour « %1 » est inconnu : l'heure chinoise n'est pas calculée.")
                .arg(TroncJour));
    const int numero = premiere + b - 1;
    const Resultat<const FicheArbre*> ligne = ArbreParNumero(ctx.arbres, numero);
    if (!ligne)
        return ligne.erreur();
    ctx.calendrier.NumJourChin = numero;
    RempliTextesPilier(ctx, ctx.calendrier.heureEtude, *ligne.valeur());
    return PilierHeure{b, ligne.valeur()};
}

void CalculHeureChinEtude(Contexte& ctx, ValeurDate DateHeureCalcul)
{
    ctx.HeureChinEtude = NumeroHeureChinoise(ctx.options, DateHeureCalcul);
}

QString TexteIntervalleHeure(const Options& options, ValeurDate DateLegale, ValeurDate DateSolaire,
                             int NumHeure)
{
    const int r = (NumHeure - 1) % 12 + 1; // reste du signe du dividende
    if (r < 1 || r > 12)
        return {};
    // Début nominal en minutes depuis minuit : 23 h pour l'heure 1 sans l'option, 0 h avec.
    const int debut = (options.HeuresDarinko ? 2 * r - 2 : 2 * r - 3) * 60;
    // Minutes entières de l'heure solaire à l'heure légale.
    const long long secondes = std::llround((DateLegale.serie() - DateSolaire.serie()) * 86400.0);
    const int m = static_cast<int>(secondes / 60);
    return FormatMinutesDuJour(debut + m) + QStringLiteral("–") + FormatMinutesDuJour(debut + 120 + m);
}

} // namespace calendrier
