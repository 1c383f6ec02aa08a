#include "persons/DateEtude.h"

#include "calendar/DecalageLieu.h"
#include "chart/periodes/PeriodesEtude.h"
#include "shared/Contexte.h"
#include "shared/Lieux.h"
#include "shared/Options.h"
#include "shared/Panneaux.h"
#include "shared/PersonneCourante.h"
#include "shared/Reglages.h"
#include "shared/Texte.h"

namespace personnes
{

namespace
{

const QString kDecalageNul = QStringLiteral("0.00");

} // namespace

bool ChoisitVilleEtude(PanneauEtude& etude, Lieux& lieux, plateforme::Recordset& villes, const QString& nom)
{
    if (villes.estOuvert() && villes.FindFirst(QStringLiteral("Ville"), nom))
    {
        double decalage = texte::LisNombre(villes.Fields(QStringLiteral("decalage")).toString());
        if (!texte::DecalageLisible(decalage))
            decalage = 0.0;
        etude.TexteDecalageLieu = QString::number(decalage);
        calendrier::CalculeDecalageLieu(lieux, Lieux::Etude, decalage);
        return true;
    }
    // Aucune ville : la date d'étude ne reçoit pas le décalage de la ville d'avant.
    etude.TexteDecalageLieu = kDecalageNul;
    lieux.DecalMinutesRef(Lieux::Etude) = 0;
    lieux.DecalHeuresRef(Lieux::Etude) = 0;
    lieux.DecalMinutes(Lieux::Etude) = 0;
    lieux.DecalHeures(Lieux::Etude) = 0;
    lieux.LongitudeLieu(Lieux::Etude) = 0;
    return false;
}

QString VilleEtudeOuPremiere(plateforme::Recordset& villes, const QString& nom)
{
    if (!villes.estOuvert() || villes.RecordCount() == 0)
        return nom;
    const plateforme::Recordset::Signet courante = villes.Bookmark();
    if (!villes.FindFirst(QStringLiteral("Ville"), nom))
        villes.MoveFirst();
    const QString ville = villes.Fields(QStringLiteral("Ville")).toString();
    if (courante < 0 || !villes.allerAuSignet(courante))
        villes.MoveFirst();
    return ville;
}

std::optional<calendrier::Avertissement> CorrigeDateEtude(Contexte& ctx,
                                                          const calendrier::PeriodesLegales& periodesEtude,
                                                          const calendrier::VilleCourante& ville)
{
    // Le prochain thème prend le palais du Destin et recalcule la décennie en cours.
    ctx.personne.NumPalaisSelectionne = 0;
    ctx.personne.ModeSelectionPalais = 0;
    ctx.modes.DecennieFixee = false;

    PanneauEtude& etude = ctx.panneauEtude;
    etude.Date = etude.DateCalendrier;
    // Le calcul du thème pour la date du panneau : périodes du pays d'étude, puis la ville.
    std::optional<calendrier::Avertissement> avertissement;
    const auto corrige = [&](ValeurDate legale)
    {
        const calendrier::CorrectionLegale c = calendrier::AppliqueHeureLegaleEtude(
            ctx.lieux, ctx.panneauEtude.zones, ctx.reglages.ZoneDateEtude, periodesEtude, legale, ville);
        avertissement = c.avertissement;
        return c;
    };
    const Resultat<ValeurDate> solaire = periodes::DateEtudeSolaire(ctx, corrige);
    // La zone vient d'être écrite depuis le calendrier : elle se lit toujours.
    const ValeurDate date = solaire ? solaire.valeur() : etude.DateEtudeCorrigee;
    etude.DateEtudeCorrigee = date;
    return avertissement;
}

} // namespace personnes
