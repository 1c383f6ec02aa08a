#include "calendar/DecalageLieu.h"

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

// Rien de saisi : l'invite « __/__/____ » seule (ou un texte vide).
bool zoneDateVide(const QString& texte)
{
    for (const QChar c : texte)
        if (c != QLatin1Char(' ') && c != QLatin1Char('/'))
            return false;
    return true;
}

// La date de la zone « jj/mm/aaaa » ; une erreur en français quand elle n'existe pas.
Resultat<ValeurDate> lisDateNaissance(const QString& texte)
{
    const Resultat<ValeurDate> lue = ValeurDate::lisJJMMAAAA(texte);
    if (!lue)
        return faitErreur(
            QStringLiteral("La date de naissance « %1 » n'existe pas. Corrigez le jour, le mois "
                           "ou l'année (jj/mm/aaaa) : rien n'a été enregistré.")
                .arg(texte.trimmed()));
    if (lue->annee() < kAnneeMinimale || lue->annee() > kAnneeMaximale)
        return faitErreur(
            QStringLiteral("L'année de naissance doit être comprise entre %1 et %2 : rien n'a été "
                           "enregistré.")
                .arg(kAnneeMinimale)
                .arg(kAnneeMaximale));
    return lue;
}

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

bool CalculeDecalageNaissance(Contexte& ctx, const plateforme::Recordset& personne)
{
    const std::optional<double> decalage = DecalageFiche(personne.Fields(QStringLiteral("DECALAGE")));
    CalculeDecalageLieu(ctx.lieux, Lieux::Naissance, decalage.value_or(0.0));
    return decalage.has_value();
}

QString TexteDecalageLieu(const QVariant& DECALAGE)
{
    const std::optional<double> decalage = DecalageFiche(DECALAGE);
    return decalage ? texte::FormatDecimal2(*decalage) : kDecalageInconnu;
}

Resultat<void> CorrigeDate(Contexte& ctx, int SiCorrige, const PeriodesLegales& periodesNaissance,
                           const VilleCourante& villeNaissance, plateforme::Recordset& personne,
                           ServicesFenetre& services)
{
    PanneauNaissance& panneau = ctx.panneauNaissance;
    if (zoneDateVide(panneau.TexteDate))
        return {};
    ctx.lieux.RefusNaissance.clear();
    const Resultat<ValeurDate> jour = lisDateNaissance(panneau.TexteDate);
    if (!jour)
    {
        services.dialogues.message(jour.erreur().message, plateforme::Boutons::Ok,
                                   QStringLiteral("Avertissement"));
        return jour.erreur();
    }
    const ValeurDate::Parties heure = panneau.Heure.parties();
    ValeurDate date = jour->plusMinutes(heure.heure * 60 + heure.minute);

    if (SiCorrige == 1)
    {
        const CorrectionLegale c =
            CorrigeHeureLegale(ctx, periodesNaissance, date, villeNaissance, Lieux::Naissance,
                               personne.Fields(QStringLiteral("ZONELIBRE")), services);
        date = c.resultat;
        // Le décalage de la ville vient de la fiche et non du libellé, qu'une période sans
        // correction de lieu met à 0.00.
        const QVariant decalage = personne.Fields(QStringLiteral("DECALAGE"));
        if (c.SansCorrectionLieu)
            panneau.TexteDecalageLieu = QStringLiteral("0.00");
        else
        {
            panneau.TexteDecalageLieu = TexteDecalageLieu(decalage);
            date = date.plusMinutes(MinutesHMn(DecalageFiche(decalage).value_or(0.0)));
        }
        // Ni période ni décalage devinés : la date se garde, mais aucun thème ne se dresse dessus.
        if (!c.periodeTrouvee)
            ctx.lieux.RefusNaissance = TexteSansPeriode(jour->plusMinutes(heure.heure * 60 + heure.minute));
        else if (!c.SansCorrectionLieu && !DecalageFiche(decalage))
            ctx.lieux.RefusNaissance = kSansDecalage;
    }
    else
    {
        // L'heure saisie est solaire : aucune correction d'été ou d'hiver, quelle que soit celle de
        // la personne montrée avant.
        panneau.TexteCorrectionSaison = QStringLiteral("Aucun");
    }

    if (ctx.lieux.RefusNaissance.isEmpty())
    {
        ctx.lieux.DateNaissanceCorrigee = date;
        panneau.TexteDateCorrigee = date.formatJJMMAAAAHHmm();
    }
    else
        panneau.TexteDateCorrigee.clear();

    const QString zone = panneau.zones.texte();
    personne.Edit();
    const ValeurDate::Parties j = jour->parties();
    personne.setField(QStringLiteral("Date"), QStringLiteral("%1-%2-%3")
                                                  .arg(j.annee, 4, 10, QLatin1Char('0'))
                                                  .arg(j.mois, 2, 10, QLatin1Char('0'))
                                                  .arg(j.jour, 2, 10, QLatin1Char('0')));
    personne.setField(QStringLiteral("heure"), panneau.Heure.formatHHmm());
    personne.setField(QStringLiteral("CORRIGE"), panneau.Corrige ? 1 : 0);
    personne.setField(QStringLiteral("ZONELIBRE"), zone.isEmpty() ? QStringLiteral("A") : zone.left(1));
    return personne.Update();
}

} // namespace calendrier
