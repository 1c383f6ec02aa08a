/*
 * Builds the Chinese uranology report as RTF pages. The second TraiteUranologie overload picks the
 * seasons of the study year and wires ephemerides, legal-time text and progress into
 * ServicesUranologie, then calls the first overload. That overload resets DonneesUranologie,
 * writes the star transit times and stores the four star angles, and runs the four seasonal planet
 * passes. It then draws the graph and adds the planetary summary and trajectory-date pages. A
 * failing calculation returns its error at once, so pages already written stay on the planche.
 */
#include "calendar/TermesSolaires.h"
#include "calendar/TextesHeures.h"
#include "drawing/AidesTexte.h"
#include "drawing/Documents.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "platform/db/ControlesDonnees.h"
#include "platform/ephemeris/EphemeridesSuisses.h"
#include "shared/Contexte.h"
#include "shared/Environnement.h"
#include "shared/Journal.h"
#include "shared/Lieux.h"
#include "shared/Options.h"
#include "shared/Panneaux.h"
#include "shared/Reglages.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/Texte.h"
#include "shared/VueTheme.h"
#include "uranology/Uranologie.h"

#include <QtGlobal>
#include <cmath>
#include <numbers>

namespace uranologie
{

namespace
{

// Les auteurs des algorithmes d'éphémérides sur lesquels reposent nos calculs.
const QString kAuteurs = QStringLiteral("Dieter Koch et Alois Treindl (Swiss Ephemeris)");

// Appends the ephemeris credit line and then two closing braces, which close the double brace that
// each report block opens at its start.
QString Credit(const QString& avant)
{
    return avant + QStringLiteral("Calculs effectués suivant les algorithmes de ") + kAuteurs +
           QStringLiteral("}}");
}

// One transit line: a label, the season date it is computed for, and the RTF suffix that ends the
// line.
struct LignePassage
{
    const char* libelle;
    // A member pointer into DatesSaisons, read through s.*(date) in LignesPassages.
    ValeurDate DatesSaisons::*date; // nul : la date d'étude
    const char* fin;
};

// One season block: RTF title, star, four transit lines, and the date whose right ascension is
// stored into the member named by angle.
struct BlocPassages
{
    const char* titre;
    int etoile;
    LignePassage lignes[4];
    ValeurDate DatesSaisons::*dateAngle;
    double DonneesUranologie::*angle;
};

// One block per season, in spring, summer, autumn, winter order; each block's last line has a null
// date, so it uses the study date.
const BlocPassages kBlocs[4] = {
    {" \\ql\\fs22{\\b\\ul Transits du Printemps, étoile L'Oiseau - Niao (Régulus - Alpha du Lion)} \\par ",
     plateforme::astre::Niao,
     {{"Début Printemps : ", &DatesSaisons::DateDebutPrintemps, " \\par "},
      {"Équinoxe Printemps : ", &DatesSaisons::DateEquinoxePrintemps, " \\par "},
      {"Fin Printemps, début Été : ", &DatesSaisons::DateDebutEte, " \\par\\par "},
      {"Aujourd'hui : ", nullptr, " \\par\\par "}},
     &DatesSaisons::DateEquinoxePrintemps,
     &DonneesUranologie::AngleNiao},
    {" \\ql\\fs22{\\b\\ul Transits de l'Été, étoile Le Feu - Huo (Antarès - Alpha du Scorpion)} \\par ",
     plateforme::astre::Huo,
     {{"Fin Printemps, début Été : ", &DatesSaisons::DateDebutEte, " \\par "},
      {"Solstice d'Été : ", &DatesSaisons::DateSolsticeEte, " \\par "},
      {"Fin Été, début Automne : ", &DatesSaisons::DateDebutAutomne, " \\par\\par "},
      {"Aujourd'hui : ", nullptr, " \\par\\par "}},
     &DatesSaisons::DateSolsticeEte,
     &DonneesUranologie::AngleHuo},
    {" \\ql\\fs22{\\b\\ul Transits de l'Automne, étoile Le Vide - Xu (Iota du Verseau)} \\par ",
     plateforme::astre::Xu,
     {{"Fin Été, début Automne : ", &DatesSaisons::DateDebutAutomne, " \\par "},
      {"Équinoxe de l'Automne : ", &DatesSaisons::DateEquinoxeAutomne, " \\par "},
      {"Fin Automne, début Hiver : ", &DatesSaisons::DateDebutHiver, " \\par\\par "},
      {"Aujourd'hui : ", nullptr, " \\par\\par "}},
     &DatesSaisons::DateEquinoxeAutomne,
     &DonneesUranologie::AngleXu},
    {" \\ql\\fs22{\\b\\ul Transits de l'Hiver, étoile Le Sceau Solaire - Mao (Êta du Taureau)} \\par ",
     plateforme::astre::Mao,
     {{"Fin Automne, début Hiver : ", &DatesSaisons::DateDebutHiver, " \\par "},
      {"Solstice d'Hiver : ", &DatesSaisons::DateSolsticeHiver, " \\par "},
      {"Fin Hiver : ", &DatesSaisons::DateDebutPrintempsSuivant, " \\par "},
      {"Aujourd'hui : ", nullptr, " \\par "}},
     &DatesSaisons::DateSolsticeHiver,
     &DonneesUranologie::AngleMao},
};

// Planètes du bilan et des dates, de la plus lente à la plus rapide.
struct PlaneteRapport
{
    int planete;
    const char* nomBilan;
    const char* nomTitre;
};
// Shared by Bilan and DatesTrajectoires, so both list the planets in the same order.
const PlaneteRapport kPlanetesRapport[5] = {
    {plateforme::astre::Saturne, "{\\b Saturne}", "Saturne"},
    {plateforme::astre::Jupiter, "{\\b Jupiter}", "Jupiter"},
    {plateforme::astre::Mars, "{\\b Mars}", "Mars"},
    {plateforme::astre::Venus, "{\\b Vénus}", "Vénus"},
    {plateforme::astre::Mercure, "{\\b Mercure}", "Mercure"},
};

// Maps a trajectory state to bold RTF text.
QString TexteMouvement(int etat)
{
    switch (etat)
    {
    case mouvement::Direct:
        return QStringLiteral("{\\b Normale}");
    case mouvement::StationnaireApresDirect:
        return QStringLiteral("{\\b Stationnaire normale}");
    case mouvement::StationnaireApresRetrograde:
        return QStringLiteral("{\\b Stationnaire rétrograde}");
    case mouvement::Retrograde:
        return QStringLiteral("{\\b Rétrograde}");
    default:
        // Aucun mouvement relevé depuis le début de la saison : un texte neutre, jamais celui
        // de la planète précédente.
        return QStringLiteral("{\\b non encore relevée}");
    }
}

// For each block, computes the four transit times, then the star's right ascension at the block's
// solstice or equinox. On the first ephemeris error it returns that error and discards the text,
// but angles already stored in u for earlier blocks remain.
Resultat<QString> LignesPassages(const Contexte& ctx, DonneesUranologie& u, ServicesUranologie& services)
{
    const DatesSaisons& s = u.saisons;
    const double longitude = ctx.lieux.LongitudeLieu(Lieux::Etude);
    QString texte;
    for (const BlocPassages& bloc : kBlocs)
    {
        texte += QString::fromUtf8(bloc.titre);
        for (const LignePassage& ligne : bloc.lignes)
        {
            // A null member pointer selects the study day instead of a season date.
            const ValeurDate::Parties p =
                (ligne.date ? s.*(ligne.date) : ctx.periodes.DateEtudeJour).parties();
            Resultat<double> tampon =
                services.ephemerides.CalculeDateTransit(longitude, p.annee, p.mois, p.jour, bloc.etoile);
            if (!tampon)
                return tampon.erreur();
            // Each transit result is turned into legal solar-time text by the service callback,
            // which also records the correction applied.
            texte += QString::fromUtf8(ligne.libelle) + services.TexteHeureSolaireLegale(tampon.valeur()) +
                     QString::fromUtf8(ligne.fin);
        }
        const ValeurDate::Parties p = (s.*(bloc.dateAngle)).parties();
        Resultat<double> radians =
            services.ephemerides.CalculeRAAstre(longitude, p.annee, p.mois, p.jour, bloc.etoile);
        if (!radians)
            return radians.erreur();
        // Converts radians to degrees in [0, 360): for example, -0.5 rad gives -28.65°, which fmod
        // leaves negative, and adding 360 gives 331.35°.
        double degres = std::fmod(radians.valeur() * 180.0 / std::numbers::pi, 360.0);
        if (degres < 0)
            degres += 360.0;
        u.*(bloc.angle) = degres;
    }
    return texte;
}

QString Bilan(const Contexte& ctx, const DonneesUranologie& u, int longueur)
{
    QString texte = QStringLiteral(
        "{{\\qc\\fs40\\qc  \\par\\ql\\fs38{\\b\\ul Bilan planétaire de la date d'étude} \\par ");
    // A result of zero or less means the study day has no record, so the summary keeps only its
    // title and credit.
    const int n = EnregistrementDuJour(u, u.saisons.DateDebutPrintemps, ctx.periodes.DateEtudeJour, longueur);
    if (n > 0)
    {
        const TypeJourPlanete& jour = u.JourPlanete(n);
        for (const PlaneteRapport& p : kPlanetesRapport)
        {
            const int jours = jour.NbJoursCiel(p.planete);
            // Planets with no days in the sky are left out entirely.
            if (jours <= 0)
                continue;
            texte += QStringLiteral("La planète ") + QString::fromUtf8(p.nomBilan) +
                     QStringLiteral(" est au ciel depuis ") + QString::number(jours) +
                     QStringLiteral(" jours.\\par Évolution ") + TexteMouvement(jour.Trajectoire(p.planete)) +
                     QStringLiteral(".\\par\\par ");
        }
    }
    return Credit(texte + QStringLiteral("\\fs18\\par "));
}

QString DatesTrajectoires(const DonneesUranologie& u)
{
    QString texte = QStringLiteral(
        "{{\\qc\\fs38\\qc {\\b\\ul Dates importantes des trajectoires planétaires}\\par\\par ");
    // Only the first planet title skips the two leading paragraph breaks.
    bool premiere = true;
    for (const PlaneteRapport& p : kPlanetesRapport)
    {
        texte +=
            (premiere ? QStringLiteral(" \\ql\\fs22{\\b\\ul Observation de la trajectoire de ")
                      : QStringLiteral(" \\par\\par\\ql\\fs22{\\b\\ul Observation de la trajectoire de ")) +
            QString::fromUtf8(p.nomTitre) + QStringLiteral("} \\par ");
        premiere = false;
        // Seasons are read at indices 1 to 4, in spring, summer, autumn, winter order.
        const Tableau<QString, 4>& saisons = u.TextePlanete(p.planete);
        texte += QStringLiteral(" \\ql\\fs20{\\b\\ul Printemps} \\par ") + saisons(1) +
                 QStringLiteral(" \\par\\ql\\fs20{\\b\\ul Été} \\par ") + saisons(2) +
                 QStringLiteral(" \\par\\ql\\fs20{\\b\\ul Automne} \\par ") + saisons(3) +
                 QStringLiteral(" \\par\\ql\\fs20{\\b\\ul Hiver} \\par ") + saisons(4);
    }
    return Credit(texte + QStringLiteral(" \\fs18\\par\\par  "));
}

} // namespace

// Returns an empty string when the year lies in the valid range, otherwise a two-line message
// separated by a carriage return.
QString RefusAnneeUranologie(int annee)
{
    if (annee > kDerniereAnneeUranologie)
        return QStringLiteral("La date d'étude est hors de la plage de validité des calculs !\r"
                              "Choisissez une date inférieure à l'an 3000.");
    if (annee < kPremiereAnneeUranologie)
        return QStringLiteral("La date d'étude est inférieure à la plage de validité des algorithmes !\r"
                              "Choisir une date postérieure à l'an %1.")
            .arg(kPremiereAnneeUranologie);
    return {};
}

Resultat<void> TraiteUranologie(page::ControlePage& planche, const Contexte& ctx, DonneesUranologie& u,
                                const DatesSaisons& saisons, ServicesUranologie& services)
{
    // Clears all earlier results so that angles and day records from a previous run cannot leak
    // into this report.
    u = DonneesUranologie{};
    u.saisons = saisons;
    const DatesSaisons& s = u.saisons;

    QString texte =
        QStringLiteral("{{ \\par\\qc\\fs40\\qc {\\b\\qc Éléments d'Uranologie Chinoise } \\par\\par"
                       " \\ql\\fs18{\\i ") +
        services.introduction +
        QStringLiteral("   } \\par\\par  \\ql\\fs22{\\b\\ul Date d'étude : } \\par ") +
        ctx.periodes.TexteDateEtude + QStringLiteral(" \\par\\par ");
    // Must run before the season passes, because it fills the four star angles in u.
    Resultat<QString> passages = LignesPassages(ctx, u, services);
    if (!passages)
        return passages.erreur();
    texte += passages.valeur();

    // In module mode the bar advances by one step; otherwise it is set to step 6. Each callback is
    // called only if it is set.
    if (services.progression.barre == BarreUranologie::Modules)
    {
        if (services.progression.avance)
            services.progression.avance(1);
    }
    else if (services.progression.fixe)
        services.progression.fixe(6);
    planche.TextRTF(Credit(texte + QStringLiteral(" \\fs18\\par  ")));

    // Whole days between the two spring starts, from the floors of both serial dates: serials
    // 100.7 and 465.2 give 465 − 100 = 365.
    const int longueur = static_cast<int>(std::floor(s.DateDebutPrintempsSuivant.serie()) -
                                          std::floor(s.DateDebutPrintemps.serie()));
    // Below 3 days, or above what kNbJoursUranologie allows, the seasons are treated as unknown
    // and nothing more is drawn.
    if (longueur < 3 || longueur > kNbJoursUranologie)
        return faitErreur(QStringLiteral("Les saisons de l'année d'étude ne sont pas connues."),
                          QStringLiteral("année d'uranologie de %1 jours").arg(longueur));
    // Reset to 1 before the season passes.
    u.IndJour = 1;
    // Each season runs from its own start to the next season's start; winter ends at the next
    // spring start, so together the four cover exactly the longueur days.
    const struct
    {
        ValeurDate debut, fin;
        int etoile;
    } etapes[4] = {
        {s.DateDebutPrintemps, s.DateDebutEte, plateforme::astre::Niao},
        {s.DateDebutEte, s.DateDebutAutomne, plateforme::astre::Huo},
        {s.DateDebutAutomne, s.DateDebutHiver, plateforme::astre::Xu},
        {s.DateDebutHiver, s.DateDebutPrintempsSuivant, plateforme::astre::Mao},
    };
    // Season numbers 1 to 4 are passed in order; the first failing pass ends the report.
    for (int saison = 1; saison <= 4; ++saison)
    {
        const auto& z = etapes[saison - 1];
        if (auto r = DetermineTrajectoirePlanete(ctx, u, services, z.debut, z.fin, saison, z.etoile); !r)
            return r;
    }

    DessineUranologie(planche, ctx, u, longueur);
    // Sous le graphe : à 94 % comptés sans la marge du haut, ce texte couvrirait les degrés de
    // l'axe ; il part juste sous eux, marges comprises.
    dessin::PositionneTexte(planche, 10, 94);
    planche.CurrentX = dessin::PositionX(planche, 10);
    planche.CurrentY = dessin::PositionY(planche, 91.5);
    planche.TextRTF(Credit(QStringLiteral(" \\ql\\fs22{\\b\\ul Date d'étude : } \\par\\fs18 ") +
                           ctx.periodes.TexteDateEtude + QStringLiteral(" \\par \\fs18\\par ")));
    // The graph page ends here; the summary and trajectory dates each get their own sheet.
    planche.Action(page::ActionPage::NouvelleFeuille);

    planche.TextRTF(Bilan(ctx, u, longueur));
    planche.Action(page::ActionPage::NouvelleFeuille);
    planche.TextRTF(DatesTrajectoires(u));
    return {};
}

Resultat<void> TraiteUranologie(page::ControlePage& planche, Contexte& ctx, DonneesUranologie& u,
                                plateforme::ControlesDonnees& donnees,
                                calendrier::SuitesCorrections& corrections, ProgressionUranologie progression)
{
    // Les saisons de l'année d'étude. L'année d'uranologie va d'un début du printemps au suivant :
    // une date d'étude de janvier ou des premiers jours de février appartient à celle qui a
    // commencé l'année civile d'avant.
    const ValeurDate etude = ctx.periodes.DateEtudeJour;
    // If this first computation fails, the test below is false and the error is returned
    // unchanged.
    Resultat<AnneeCalendrier> annee =
        calendrier::CalculeMoisIntercalaire(calendrier::Calendrier(ctx), etude.annee());
    if (annee && etude.dateSeule() < annee->saisons.DateDebutPrintemps.dateSeule())
        annee = calendrier::CalculeMoisIntercalaire(calendrier::Calendrier(ctx), etude.annee() - 1);
    if (!annee)
        return annee.erreur();
    // Periods are read before any text is built, so a read failure stops the report before
    // anything is drawn.
    Resultat<calendrier::PeriodesLegales> periodes = calendrier::LisPeriodes(donnees.CORRDATE2);
    if (!periodes)
        return periodes.erreur();
    const calendrier::VilleCourante ville = calendrier::LisVilleCourante(donnees.VillesEtude);
    // Les heures légales de toute l'uranologie sont une seule action : l'avertissement de zone
    // inconnue n'apparaît qu'une fois.
    calendrier::UneActionUtilisateur action(ctx.lieux);
    // The ephemerides, periods, city and action are locals captured by reference in services; they
    // stay valid because services is used only inside this call.
    plateforme::EphemeridesSuisses ephemerides;
    QString introduction = IntroductionUranologie(donnees.ASPECTS);
    // Star names in the introduction are marked in RTF with the current theme before it is stored
    // in services.
    dessin::MarqueNomsAstresRtf(ctx.vueTheme(), introduction);
    ServicesUranologie services{
        ephemerides,
        [&](double tampon)
        {
            return calendrier::TexteHeureSolaireLegale(
                tampon, ctx.lieux,
                [&](ValeurDate solaire)
                {
                    const calendrier::CorrectionLegale c = calendrier::AppliqueHeureLegaleEtude(
                        ctx.lieux, ctx.panneauEtude.zones, ctx.reglages.ZoneDateEtude, periodes.valeur(),
                        solaire, ville);
                    // Every correction computed for a transit time is kept in corrections for the
                    // caller.
                    corrections.retiens(c);
                    return c;
                });
        },
        introduction, std::move(progression)};
    return TraiteUranologie(planche, ctx, u, annee->saisons, services);
}

QString IntroductionUranologie(plateforme::Recordset& ASPECTS)
{
    // Requires an open recordset that has a TypeAspect field; otherwise it skips the search and
    // only logs the warning.
    if (ASPECTS.estOuvert() && ASPECTS.aChamp(QStringLiteral("TypeAspect")))
    {
        // Rewinds before the search so that an earlier cursor position cannot hide the row.
        ASPECTS.MoveFirst();
        if (ASPECTS.FindFirst(QStringLiteral("TypeAspect"), -12))
            return texte::NettoieTexte(ASPECTS.Fields(QStringLiteral("Description")));
    }
    qCWarning(journal::uranologie,
              "Uranologie : la ligne d'ASPECTS de TypeAspect -12 manque, l'ouverture reste vide.");
    return {};
}

Resultat<QString> SauveUranologiePdf(const page::ControlePage& planche, const Contexte& ctx,
                                     const QString& nom, const QString& prenom)
{
    // The PDF goes in the application directory, under a name made of the trimmed last name, a
    // space, and the trimmed first name.
    return dessin::SauvePdfDossier(planche, ctx.environnement.RepertoireAppli,
                                   nom.trimmed() + QLatin1Char(' ') + prenom.trimmed(),
                                   QStringLiteral("Uranologie.pdf"));
}

} // namespace uranologie
