#include "calendar/PilierHeure.h"
#include "calendar/TableArbres.h"
#include "chart/calendrier/CouleursPages.h"
#include "chart/calendrier/DessinsCalendrier.h"
#include "chart/calendrier/PagesCalendrier.h"
#include "drawing/Couleurs.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"

#include <QLocale>

namespace theme
{

using namespace couleurs;

namespace
{

// Pour chaque palais, l'heure chinoise du jour dont le portail y tombe : l'heure n se tient
// n - 1 palais après celui du portail de la première heure. Seule la dernière heure est calculée
// en entier ; des autres, l'élément suffit, et la branche qu'elles écrivent quand un palais porte
// leur animal : le pilier de l'heure d'étude reste ainsi tel que le calcul de chacune à son tour
// le laissait.
Resultat<void> RempliHeuresJour(Contexte& ctx, ValeurDate jour)
{
    ResultatsPeriodes& r = ctx.periodes;
    const int premiere = calendrier::PremiereHeureDuJour(r.TroncJourEtude);
    for (int n = 1; n <= 12; ++n)
    {
        const ValeurDate heure = jour.plusHeures(2 * (n - 1));
        const int s = ((n - 1 + r.PortailHeure - 1) % 12) + 1;
        if (n == 12 || premiere == 0)
        {
            // Un tronc inconnu s'y signale aussi.
            const Resultat<calendrier::PilierHeure> entiere =
                calendrier::CalculHeureChinoise(ctx, r.TroncJourEtude, heure);
            if (!entiere)
                return entiere.erreur();
            r.ElementsHeuresJour(s) = ctx.calendrier.heureEtude.Element;
            r.NumerosHeuresJour(s) = n;
            continue;
        }
        const Resultat<const FicheArbre*> ligne = calendrier::ArbreParNumero(
            ctx.arbres, premiere + calendrier::NumeroHeureChinoise(ctx.options, heure) - 1);
        if (!ligne)
            return ligne.erreur();
        calendrier::AppliquePalaisDuCouple(ctx, ctx.calendrier.heureEtude, *ligne.valeur());
        r.ElementsHeuresJour(s) = ligne.valeur()->Element;
        r.NumerosHeuresJour(s) = n;
    }
    return {};
}

} // namespace

Resultat<int> DessineCalendrierMois(ChantierCalendrier& c, int P)
{
    Contexte& ctx = c.ctx;
    ResultatsPeriodes& r = ctx.periodes;
    page::ControlePage& v = c.page;

    if (ctx.modes.CalendrierAnnuel)
    {
        c.ctx.periodes.progression.avance(100.0 / 14);
        r.JoursCalendrier(1) = PremierDuMois(r.DatePremiereLune).plusMois(P - 1);
    }
    else
    {
        c.ctx.periodes.progression.avance(50);
        r.JoursCalendrier(1) = PremierDuMois(c.DateCalendrierEtude);
    }
    const ValeurDate premier = r.JoursCalendrier(1);
    const int jours = ValeurDate::joursDansMois(premier.annee(), premier.mois());
    for (int X = 2; X <= jours; ++X)
        r.JoursCalendrier(X) = premier.plusJours(X - 1);

    r.PortailsSansTrace = true;
    v.FontSize = 22;
    v.FontBold = true;
    v.TextColor = kAzur;
    const QLocale francais(QLocale::French);
    dessin::InscritTexteCentrePage(
        v, ctx, 23,
        PremiereMajuscule(francais.monthName(premier.mois(), QLocale::LongFormat)) +
            QStringLiteral(" %1").arg(premier.annee()));
    v.FontSize = 16;
    for (int k = 1; k <= 7; ++k)
        dessin::InscritTexte(v, ctx, 10 + 12.5 * (k - 1), 30,
                             PremiereMajuscule(francais.dayName(k, QLocale::LongFormat)));
    dessin::DessineLigne(v, 8, 33, 95, 33);

    if (P == 1)
    {
        r.DebutAnneeChinPage = r.DatePremiereLune;
        r.FinAnneeChinPage = r.DateLuneSuivante;
    }
    v.FontBold = false;
    v.TextColor = kVert;
    v.FontSize = 7;
    const int F = NumeroSemaine(premier, 1);
    HeuresDebutJour heuresDebut;

    for (int X = 1; X <= jours; ++X)
    {
        r.IndexJourCalendrier = X;
        if (Resultat<void> jour = c.CalculeJour(); !jour)
            return jour.erreur();
        if (Resultat<void> heures = RempliHeuresJour(ctx, r.JoursCalendrier(X)); !heures)
            return heures.erreur();
        const ValeurDate jour = r.JoursCalendrier(X);
        const ResultatsCalendrier& cal = ctx.calendrier;
        JourCase cellule;
        cellule.XJour = 10 + 12.5 * (jour.jourSemaine() - 1);
        cellule.YJour = 35 + 10 * (NumeroSemaine(jour, 1) - F);
        cellule.CouleurAnnee = dessin::CouleurElement(ctx, cal.anneeEtude.Element).value_or(0);
        cellule.CouleurMois = dessin::CouleurElement(ctx, cal.moisEtude.Element).value_or(0);
        cellule.CouleurJour = dessin::CouleurElement(ctx, cal.jourEtude.Element).value_or(0);
        cellule.NumPalaisAnnee = r.PortailAnnee;
        cellule.NumPalaisMois = r.PortailMois;
        cellule.NumPalaisJour = r.PortailJour;
        cellule.JourMois = X;
        DessineJourCalendrier(v, ctx, cellule, heuresDebut);
    }
    return jours;
}

} // namespace theme
