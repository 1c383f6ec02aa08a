#include "calendar/DecalageLieu.h"

#include "shared/Lieux.h"
#include "shared/Panneaux.h"
#include "shared/Texte.h"

#include <cmath>

namespace calendrier
{

namespace
{

const QString kDecalageInconnu = QStringLiteral("0.00 (inconnu)");
const QString kSansDecalage =
    QStringLiteral("La ville de naissance n'a pas de décalage connu : choisissez-la, ou ajoutez-la avec sa "
                   "longitude, par le bouton « … ».");

} // namespace

std::optional<double> DecalageFiche(const QVariant& DECALAGE)
{
    if (DECALAGE.isNull())
        return std::nullopt;
    bool ok = false;
    const double v = texte::LisNombre(DECALAGE.toString(), &ok);
    return ok && texte::DecalageLisible(v) ? std::optional<double>(v) : std::nullopt;
}

void CalculeDecalageLieu(Lieux& lieux, int lieu, double decalage)
{
    // Simple précision, comme les tableaux : 2.2 donne 20 minutes à la précision près.
    const float heures = static_cast<float>(std::trunc(decalage));
    const float minutes = static_cast<float>((decalage - std::trunc(decalage)) * 100.0);
    lieux.DecalMinutesRef(lieu) = 45.0f - minutes;
    lieux.DecalHeuresRef(lieu) = 7.0f - heures;
    lieux.DecalMinutes(lieu) = minutes;
    lieux.DecalHeures(lieu) = heures;
    // 15 degrés par heure.
    lieux.LongitudeLieu(lieu) = (lieux.DecalMinutes(lieu) / 60.0 + lieux.DecalHeures(lieu)) * 120.0 / 8.0;
}

bool CalculeDecalageNaissance(Lieux& lieux, const plateforme::Recordset& personne)
{
    const std::optional<double> decalage = DecalageFiche(personne.Fields(QStringLiteral("DECALAGE")));
    CalculeDecalageLieu(lieux, Lieux::Naissance, decalage.value_or(0.0));
    return decalage.has_value();
}

QString TexteDecalageLieu(const QVariant& DECALAGE)
{
    const std::optional<double> decalage = DecalageFiche(DECALAGE);
    return decalage ? texte::FormatDecimal2(*decalage) : kDecalageInconnu;
}

Resultat<std::optional<Avertissement>> CorrigeDate(Lieux& lieux, PanneauNaissance& panneau, int SiCorrige,
                                                   const PeriodesLegales& periodesNaissance,
                                                   const VilleCourante& villeNaissance,
                                                   const QVariant& ZONELIBRE, const QVariant& DECALAGE)
{
    if (!panneau.Date)
        return std::optional<Avertissement>();
    const ValeurDate jour = panneau.Date->dateSeule();
    if (jour.annee() < kAnneeMinimale || jour.annee() > kAnneeMaximale)
        return faitErreur(QStringLiteral("L'année de naissance doit être comprise entre %1 et %2 : rien n'a "
                                         "été enregistré.")
                              .arg(kAnneeMinimale)
                              .arg(kAnneeMaximale));
    lieux.RefusNaissance.clear();
    const ValeurDate::Parties heure = panneau.Heure.parties();
    const ValeurDate legale = jour.plusMinutes(heure.heure * 60 + heure.minute);
    ValeurDate date = legale;
    std::optional<Avertissement> avertissement;

    if (SiCorrige == 1)
    {
        const CorrectionLegale c =
            AppliqueHeureLegaleNaissance(lieux, panneau, periodesNaissance, date, villeNaissance, ZONELIBRE);
        avertissement = c.avertissement;
        date = c.resultat;
        // Le décalage de la ville vient de la fiche et non du libellé, qu'une période sans
        // correction de lieu met à 0.00.
        if (c.SansCorrectionLieu)
            panneau.TexteDecalageLieu = QStringLiteral("0.00");
        else
        {
            panneau.TexteDecalageLieu = TexteDecalageLieu(DECALAGE);
            date = date.plusMinutes(MinutesHMn(DecalageFiche(DECALAGE).value_or(0.0)));
        }
        // Ni période ni décalage devinés : la date se garde, mais aucun thème ne se dresse dessus.
        if (!c.periodeTrouvee)
            lieux.RefusNaissance = TexteSansPeriode(legale);
        else if (!c.SansCorrectionLieu && !DecalageFiche(DECALAGE))
            lieux.RefusNaissance = kSansDecalage;
    }
    else
    {
        // L'heure saisie est solaire : aucune correction d'été ou d'hiver, quelle que soit celle de
        // la personne montrée avant.
        panneau.TexteCorrectionSaison = QStringLiteral("Aucun");
    }

    if (lieux.RefusNaissance.isEmpty())
    {
        lieux.DateNaissanceCorrigee = date;
        panneau.TexteDateCorrigee = date.formatJJMMAAAAHHmm();
    }
    else
        panneau.TexteDateCorrigee.clear();
    return avertissement;
}

} // namespace calendrier
