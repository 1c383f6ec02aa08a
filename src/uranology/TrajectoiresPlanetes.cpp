#include "shared/Contexte.h"
#include "shared/Lieux.h"
#include "uranology/TextesUranologie.h"
#include "uranology/Uranologie.h"

#include <cmath>

namespace uranologie
{

namespace
{

// Train moyen de chaque planète, en degrés par jour : Mercure et Vénus accompagnent le Soleil,
// les autres parcourent le ciel en leur révolution sidérale.
double MouvementMoyen(int planete)
{
    switch (planete)
    {
    case plateforme::astre::Mars:
        return 360.0 / 686.98;
    case plateforme::astre::Jupiter:
        return 360.0 / 4332.59;
    case plateforme::astre::Saturne:
        return 360.0 / 10759.22;
    default:
        return 360.0 / 365.2564;
    }
}

// Une planète qui avance de moins du dixième de son train moyen est à l'arrêt apparent, comme
// le notent les almanachs autour de ses demi-tours.
constexpr double kFractionStation = 0.1;

// Ce que le pas d'un jour retient pour une planète, d'un jour au suivant de la saison.
struct SuiviPlanete
{
    bool angleLu = false;
    double angle = 0; // angle du jour en main
};

int Sens(int etat)
{
    return etat > 0 ? 1 : etat < 0 ? -1 : 0;
}

QString LigneMouvement(const QString& date, const QString& mouvementRtf, double ecart)
{
    return QStringLiteral(" Le ") + date + QStringLiteral(" Trajectoire ") + mouvementRtf +
           QStringLiteral(", Vitesse : ") + FormatNombre(ecart, 0, 3) + QStringLiteral(" \\par ");
}

QString TexteEtat(int etat)
{
    if (etat == mouvement::Direct)
        return QStringLiteral("{\\b Normale}");
    if (etat == mouvement::Retrograde)
        return QStringLiteral("{\\b Rétrograde}");
    return QStringLiteral("{\\b Stationnaire}");
}

// État du pas d'un jour : direct ou rétrograde, stationnaire (du signe de son dernier mouvement)
// quand il est plus lent que le seuil de la planète ou qu'il fait demi-tour.
int EtatDuMouvement(int planete, double ecart, int etatVeille)
{
    const int sensVeille = Sens(etatVeille);
    // Un jour immobile garde le sens de la veille.
    const int sens = ecart > 0 ? 1 : ecart < 0 ? -1 : sensVeille;
    if (sens == 0)
        return mouvement::AucunVu;
    const bool demiTour = sensVeille != 0 && sens != sensVeille;
    if (demiTour || std::abs(ecart) <= kFractionStation * MouvementMoyen(planete))
        return 2 * sens;
    return sens;
}

} // namespace

ValeurDate JourDeLEnregistrement(ValeurDate debut, const TypeJourPlanete& jour)
{
    return debut.dateSeule().plusJours(jour.NumJour - 1);
}

int EnregistrementDuJour(const DonneesUranologie& u, ValeurDate debut, ValeurDate jour, int L)
{
    for (int n = 1; n <= L && n <= kNbJoursUranologie; ++n)
    {
        const TypeJourPlanete& j = u.JourPlanete(n);
        if (j.NumJour > 0 && JourDeLEnregistrement(debut, j) == jour.dateSeule())
            return n;
    }
    return 0;
}

Resultat<void> DetermineTrajectoirePlanete(const Contexte& ctx, DonneesUranologie& u,
                                           ServicesUranologie& services, ValeurDate DateDebSaison,
                                           ValeurDate DateFinSaison, int Saison, int EtoileRef)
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

    // La série de jours au ciel qui finit le premier jour de l'année, comptée depuis son vrai
    // début : on remonte jour par jour jusqu'au dernier jour où la planète n'était pas au ciel.
    // Mars, la plus longue à rejoindre le Soleil, reste visible moins de deux ans.
    if (u.IndJour == 1)
    {
        constexpr int kJoursRemontesAuPlus = 800;
        for (int planete : kPlanetes)
        {
            int& compte = u.JourPlanete(1).NbJoursCiel(planete);
            compte = 0;
            for (int d = 0; d < kJoursRemontesAuPlus; ++d)
            {
                Resultat<bool> visible = auCiel(DateDebSaison.plusJours(-d), planete);
                if (!visible)
                    return visible.erreur();
                if (!visible.valeur())
                    break;
                ++compte;
            }
        }
    }

    // La fenêtre des modules avance sa barre moins souvent que celle des chapitres.
    const bool barreModules = services.progression.barre == BarreUranologie::Modules;
    const int pasProgression = barreModules ? 20 : 9;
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

            // L'état de la veille, pris dans la table : un demi-tour se voit aussi d'une saison à
            // la suivante.
            const int etatVeille = u.IndJour > 1 ? u.JourPlanete(u.IndJour - 1).Trajectoire(planete)
                                                 : static_cast<int>(mouvement::AucunVu);
            const int etat = EtatDuMouvement(planete, ecart, etatVeille);
            QString& texte = u.TextePlanete(planete)(Saison);
            if (Sens(etatVeille) != 0 && Sens(etat) != Sens(etatVeille))
                texte += QStringLiteral(" Le ") + date +
                         QStringLiteral(" Changement de sens de la Trajectoire \\par ");
            // Chaque saison s'ouvre sur le mouvement de son premier jour ; ensuite, seuls les
            // changements (direct, stationnaire, rétrograde) sont datés.
            const bool stationVeille = std::abs(etatVeille) == 2;
            const bool station = std::abs(etat) == 2;
            if (etat != mouvement::AucunVu && (t == 0 || (station ? !stationVeille : etat != etatVeille)))
                texte += LigneMouvement(date, TexteEtat(etat), ecart);
            enregistrement.Trajectoire(planete) = etat;
            s.angle = b.valeur();

            if (planete == plateforme::astre::Saturne)
            {
                enregistrement.NumJour = u.IndJour;
                ++u.IndJour;
            }
            if (++pasFaits > pasProgression)
            {
                if (services.progression.avance)
                    services.progression.avance(barreModules ? 1.0 : 0.1);
                if (services.progression.cedeEvenements)
                    services.progression.cedeEvenements();
                pasFaits = 0;
            }
        }
    }
    return {};
}

} // namespace uranologie
