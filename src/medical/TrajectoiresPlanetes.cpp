#include "medical/TextesUranologie.h"
#include "medical/Uranologie.h"

#include <cmath>

namespace medical
{

namespace
{

// Sous ce changement d'angle d'un jour (degrés), une planète est dite stationnaire.
constexpr double kSeuilStation = 0.18;

// Ce que le pas d'un jour retient pour une planète, d'un jour au suivant de la saison.
struct SuiviPlanete
{
    bool angleLu = false;
    double angle = 0;       // angle du jour en main
    double ecartVeille = 0; // changement d'angle du jour précédent
    int etat = mouvement::AucunVu;
};

QString LigneMouvement(const QString& date, const QString& mouvementRtf, double ecart)
{
    return QStringLiteral(" Le ") + date + QStringLiteral(" Trajectoire ") + mouvementRtf +
           QStringLiteral(", Vitesse : ") + FormatNombre(ecart, 0, 3) + QStringLiteral(" \\par ");
}

} // namespace

Resultat<void> DetermineTrajectoirePlanete(Contexte& ctx, DonneesUranologie& u, ServicesUranologie& services,
                                           ValeurDate DateDebSaison, ValeurDate DateFinSaison, int Saison,
                                           int EtoileRef)
{
    const double longitude = ctx.lieux.LongitudeLieu(Lieux::Etude);
    plateforme::BibliothequeEphemerides& eph = services.ephemerides;
    const auto auCiel = [&](ValeurDate jour, int planete) -> Resultat<bool>
    {
        const ValeurDate::Parties p = jour.parties();
        Resultat<double> r = eph.PlaneteAuCiel(longitude, p.annee, p.mois, p.jour, planete, EtoileRef);
        if (!r)
            return r.erreur();
        return r.valeur() == 1.0;
    };
    const auto angle = [&](ValeurDate jour, int planete) -> Resultat<double>
    {
        const ValeurDate::Parties p = jour.parties();
        return eph.CalculeVitessePlanete(longitude, p.annee, p.mois, p.jour, planete,
                                         plateforme::astre::Niao);
    };

    // La série de jours au ciel qui finit le premier jour de l'année, sur le mois qui précède.
    if (u.IndJour == 1)
    {
        for (int d = -31; d <= 0; ++d)
            for (int planete : kPlanetes)
            {
                Resultat<bool> visible = auCiel(DateDebSaison.plusJours(d), planete);
                if (!visible)
                    return visible.erreur();
                int& compte = u.JourPlanete(1).NbJoursCiel(planete);
                compte = visible.valeur() ? compte + 1 : 0;
            }
    }

    // La fenêtre des modules avance sa barre moins souvent que celle des chapitres.
    const int pasProgression = ctx.modes.ModeUranologie ? 20 : 9;
    int pasFaits = 0;
    Tableau<SuiviPlanete, 10> suivi;
    const int debut = static_cast<int>(std::floor(DateDebSaison.serie()));
    const int fin = static_cast<int>(std::floor(DateFinSaison.serie()));
    for (int t = 0; debut + t < fin; ++t)
    {
        if (!Tableau<TypeJourPlanete, kNbJoursUranologie>::contient(u.IndJour))
            return faitErreur(
                QStringLiteral("L'année d'uranologie dépasse les %1 jours prévus.").arg(kNbJoursUranologie),
                QStringLiteral("enregistrement %1").arg(u.IndJour));
        const ValeurDate jour = ValeurDate(debut + t);
        const ValeurDate lendemain = jour.plusJours(1);
        const QString date = FormatJourMoisAnnee(lendemain, ctx.SeparateurDate);
        TypeJourPlanete& enregistrement = u.JourPlanete(u.IndJour);
        for (int planete : kPlanetes)
        {
            SuiviPlanete& s = suivi(planete);
            if (!s.angleLu)
            {
                Resultat<double> a = angle(jour, planete);
                if (!a)
                    return a.erreur();
                s.angle = a.valeur();
                s.angleLu = true;
            }
            if (u.IndJour > 1)
            {
                Resultat<bool> visible = auCiel(jour, planete);
                if (!visible)
                    return visible.erreur();
                enregistrement.NbJoursCiel(planete) =
                    visible.valeur() ? u.JourPlanete(u.IndJour - 1).NbJoursCiel(planete) + 1 : 0;
            }
            enregistrement.PositionPlanete(planete) = s.angle;

            Resultat<double> b = angle(lendemain, planete);
            if (!b)
                return b.erreur();
            double ecart = b.valeur() - s.angle;
            // Passage par 0° / 360°.
            if (std::abs(ecart) > 300)
                ecart += ecart > 0 ? -360 : 360;

            QString& texte = u.TextePlanete(planete)(Saison);
            if (std::abs(ecart) < kSeuilStation && s.etat != mouvement::AucunVu &&
                ((s.ecartVeille < 0 && ecart >= 0) || (s.ecartVeille > 0 && ecart < 0)))
                texte += QStringLiteral(" Le ") + date +
                         QStringLiteral(" Changement de sens de la Trajectoire \\par ");
            s.ecartVeille = ecart;
            if (ecart > 0 && s.etat <= 0)
            {
                texte += LigneMouvement(date, QStringLiteral("{\\b Normale}"), ecart);
                s.etat = mouvement::Direct;
            }
            if (ecart < 0 && s.etat >= 0)
            {
                texte += LigneMouvement(date, QStringLiteral("{\\b Rétrograde}"), ecart);
                s.etat = mouvement::Retrograde;
            }
            if (std::abs(ecart) <= kSeuilStation &&
                (s.etat == mouvement::Direct || s.etat == mouvement::Retrograde))
            {
                texte += LigneMouvement(date, QStringLiteral("{\\b Stationnaire}"), ecart);
                s.etat *= 2;
            }
            enregistrement.Trajectoire(planete) = s.etat;
            s.angle = b.valeur();

            if (planete == plateforme::astre::Saturne)
            {
                enregistrement.NumJour = u.IndJour;
                ++u.IndJour;
            }
            if (++pasFaits > pasProgression)
            {
                if (services.progression.avance)
                    services.progression.avance(ctx.modes.ModeUranologie ? 1.0 : 0.1);
                if (services.progression.cedeEvenements)
                    services.progression.cedeEvenements();
                pasFaits = 0;
            }
        }
    }
    return {};
}

} // namespace medical
