#include "chart/calendrier/CouleursPages.h"
#include "chart/calendrier/DessinsCalendrier.h"
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/periodes/PeriodesEtude.h"
#include "drawing/Couleurs.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"

#include <QLocale>

namespace theme
{

using namespace couleurs;

namespace
{

// Les douze heures chinoises du jour, chacune tapée comme date d'étude à sa première minute
// légale : pour chaque palais, l'heure dont le portail y tombe, son élément et l'heure légale de
// son début, prise dans la période d'heure légale de son propre instant (nuits de changement
// d'heure). Les portails du jour sont ensuite ceux de son heure de midi.
Resultat<void> RempliHeuresJour(Contexte& ctx, periodes::ServicesPeriodes& services,
                                periodes::EtudeTapee& tapee, ValeurDate jour, JourCase& cellule)
{
    ResultatsPeriodes& r = ctx.periodes;
    const std::array<ValeurDate, 12> debuts = periodes::DebutsHeuresJourChinois(ctx, jour);
    for (const ValeurDate debut : debuts)
    {
        const Resultat<ValeurDate> legale = tapee.prepareSolaire(debut.plusMinutes(1));
        if (!legale)
            return legale.erreur();
        const int s = r.PortailHeure;
        r.ElementsHeuresJour(s) = ctx.calendrier.heureEtude.Element;
        r.NumerosHeuresJour(s) = ctx.HeureChinEtude;
        cellule.DebutsHeures[static_cast<std::size_t>(s - 1)] =
            periodes::LegaleDeSolaire(ctx, services, debut).formatHHmm();
    }
    const Resultat<ValeurDate> midi = tapee.prepareSolaire(debuts[6].plusMinutes(1));
    if (!midi)
        return midi.erreur();
    return {};
}

} // namespace

Resultat<int> DessineCalendrierMois(ChantierCalendrier& c, int P)
{
    Contexte& ctx = c.ctx;
    ResultatsPeriodes& r = ctx.periodes;
    page::ControlePage& planche = c.page;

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
    planche.FontSize = 22;
    planche.FontBold = true;
    planche.TextColor = kAzur;
    const QLocale francais(QLocale::French);
    dessin::InscritTexteCentrePage(
        planche, 23,
        PremiereMajuscule(francais.monthName(premier.mois(), QLocale::LongFormat)) +
            QStringLiteral(" %1").arg(premier.annee()));
    planche.FontSize = 16;
    for (int k = 1; k <= 7; ++k)
        dessin::InscritTexte(planche, 10 + 12.5 * (k - 1), 30,
                             PremiereMajuscule(francais.dayName(k, QLocale::LongFormat)));
    dessin::DessineLigne(planche, 8, 33, 95, 33);

    if (P == 1)
    {
        r.DebutAnneeChinPage = r.DatePremiereLune;
        r.FinAnneeChinPage = r.DateLuneSuivante;
    }
    planche.FontBold = false;
    planche.TextColor = kVert;
    planche.FontSize = 7;
    const int F = NumeroSemaine(premier, 1);
    periodes::EtudeTapee tapee(ctx, ctx.calendrier.BrancheAnnee, c.naissance, c.services);

    for (int X = 1; X <= jours; ++X)
    {
        r.IndexJourCalendrier = X;
        const ValeurDate jour = r.JoursCalendrier(X);
        JourCase cellule;
        if (Resultat<void> heures = RempliHeuresJour(ctx, c.services, tapee, jour, cellule); !heures)
            return heures.erreur();
        const ResultatsCalendrier& cal = ctx.calendrier;
        cellule.XJour = 10 + 12.5 * (jour.jourSemaine() - 1);
        cellule.YJour = 35 + 10 * (NumeroSemaine(jour, 1) - F);
        cellule.CouleurAnnee = dessin::CouleurElement(cal.anneeEtude.Element).value_or(0);
        cellule.CouleurMois = dessin::CouleurElement(cal.moisEtude.Element).value_or(0);
        cellule.CouleurJour = dessin::CouleurElement(cal.jourEtude.Element).value_or(0);
        cellule.NumPalaisAnnee = r.PortailAnnee;
        cellule.NumPalaisMois = r.PortailMois;
        cellule.NumPalaisJour = r.PortailJour;
        cellule.JourMois = X;
        DessineJourCalendrier(planche, ctx, cellule);
    }
    return jours;
}

} // namespace theme
