#include "chart/calendrier/CouleursPages.h"
#include "chart/calendrier/DessinsCalendrier.h"
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/periodes/PeriodesEtude.h"
#include "drawing/Couleurs.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "shared/Contexte.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsPeriodes.h"

#include <QLocale>
#include <cmath>
#include <vector>

namespace theme
{

using namespace couleurs;

namespace
{

// Le texte « hh:mm » d'une minute du jour, fait une fois pour le programme : chaque case du
// calendrier en écrit douze, partagés plutôt que refaits.
const QString& TexteHeureMinute(ValeurDate instant)
{
    static const std::vector<QString> kTextes = []
    {
        std::vector<QString> textes;
        textes.reserve(24 * 60);
        for (int minute = 0; minute < 24 * 60; ++minute)
            textes.push_back(ValeurDate::depuis(2000, 1, 1, minute / 60, minute % 60).formatHHmm());
        return textes;
    }();
    const ValeurDate::Parties p = instant.parties();
    return kTextes[static_cast<std::size_t>(p.heure * 60 + p.minute)];
}

// La case d'un jour chinois : ses portails de l'année, du mois et du jour, calculés en son milieu,
// et pour chaque palais l'heure dont le portail y tombe, son élément et l'heure légale de son
// début. Chaque heure est calculée à l'instant où la case la fait commencer, comme le thème la
// calcule.
Resultat<void> RempliJour(JoursEtude& jours, ValeurDate jour, JourCase& cellule)
{
    const Resultat<periodes::EtudeCalculee> duJour = jours.duJour(jour);
    if (!duJour)
        return duJour.erreur();
    const Resultat<periodes::EtudeCalculee> milieu = jours.aHeure(
        duJour.valeur(), calendrier::MilieuJourChinois(jours.ctx.options, jour, jours.lieuEtude));
    if (!milieu)
        return milieu.erreur();
    const periodes::EtudeCalculee& j = milieu.valeur();
    cellule.CouleurAnnee = dessin::CouleurElement(j.pilierAnnee->Element).value_or(0);
    cellule.CouleurMois = dessin::CouleurElement(j.mois.pilier->Element).value_or(0);
    cellule.CouleurJour = dessin::CouleurElement(j.pilierJour->Element).value_or(0);
    cellule.NumPalaisAnnee = j.portails.annee;
    cellule.NumPalaisMois = j.portails.mois;
    cellule.NumPalaisJour = j.portails.jour;
    cellule.nouvelleLune = j.mois.debut.dateSeule() == jour.dateSeule();
    for (const periodes::HeureEtude& h : jours.heures(jour))
    {
        const Resultat<periodes::EtudeCalculee> calcul = jours.aHeure(duJour.valeur(), h.heure.debut);
        if (!calcul)
            return calcul.erreur();
        const periodes::EtudeCalculee& e = calcul.valeur();
        HeureCase& heure = cellule.heures[static_cast<std::size_t>(e.portails.heure - 1)];
        heure.numero = e.heure;
        heure.element = e.pilierHeure.ligne->Element;
        heure.debut = TexteHeureMinute(h.debutLegal);
        heure.ecartJours =
            static_cast<int>(std::lround(h.debutLegal.dateSeule().serie() - jour.dateSeule().serie()));
    }
    return {};
}

} // namespace

Resultat<ValeurDate> DessineCalendrierMois(ChantierCalendrier& c, JoursEtude& jours, int P)
{
    Contexte& ctx = c.ctx;
    const ResultatsPeriodes& r = ctx.periodes;
    page::ControlePage& planche = c.page;

    ValeurDate premier;
    if (ctx.modes.CalendrierAnnuel)
    {
        c.ctx.periodes.progression.avance(100.0 / 14);
        premier = PremierDuMois(r.DatePremiereLune).plusMois(P - 1);
    }
    else
    {
        c.ctx.periodes.progression.avance(50);
        premier = PremierDuMois(ctx.panneauEtude.DateCalendrier);
    }
    const int nombreJours = ValeurDate::joursDansMois(premier.annee(), premier.mois());

    // Les cases d'abord : la légende de l'italique, sous le titre, n'est écrite que s'il sert.
    std::vector<JourCase> cases;
    bool veille = false;
    bool lendemain = false;
    const int F = NumeroSemaine(premier, 1);
    for (int X = 1; X <= nombreJours; ++X)
    {
        JourCase& cellule = cases.emplace_back();
        cellule.jour = premier.plusJours(X - 1);
        cellule.debutAnnee = r.DatePremiereLune;
        cellule.finAnnee = r.DateLuneSuivante;
        if (Resultat<void> fait = RempliJour(jours, cellule.jour, cellule); !fait)
            return fait.erreur();
        for (const HeureCase& h : cellule.heures)
        {
            veille = veille || h.ecartJours < 0;
            lendemain = lendemain || h.ecartJours > 0;
        }
        cellule.XJour = 10 + 12.5 * (cellule.jour.jourSemaine() - 1);
        cellule.YJour = 35 + 10 * (NumeroSemaine(cellule.jour, 1) - F);
    }

    planche.FontSize = 22;
    planche.FontBold = true;
    planche.TextColor = kAzur;
    const QLocale francais(QLocale::French);
    dessin::InscritTexteCentrePage(
        planche, 23,
        PremiereMajuscule(francais.monthName(premier.mois(), QLocale::LongFormat)) +
            QStringLiteral(" %1").arg(premier.annee()));
    planche.FontBold = false;
    if (veille || lendemain)
    {
        planche.TextColor = kVert;
        planche.FontSize = 7;
        planche.FontItalic = true;
        const QString quand = veille && lendemain ? QStringLiteral("la veille ou le lendemain")
                              : veille            ? QStringLiteral("la veille")
                                                  : QStringLiteral("le lendemain");
        dessin::InscritTexteCentrePage(
            planche, SousDernierTexte(planche, 0),
            QStringLiteral("Les heures en italique commencent %1 du jour de leur case.").arg(quand));
        planche.FontItalic = false;
        planche.TextColor = kAzur;
    }
    planche.FontSize = 16;
    planche.FontBold = true;
    for (int k = 1; k <= 7; ++k)
        dessin::InscritTexte(planche, 10 + 12.5 * (k - 1), 30,
                             PremiereMajuscule(francais.dayName(k, QLocale::LongFormat)));
    dessin::DessineLigne(planche, 8, 33, 95, 33);

    planche.FontBold = false;
    planche.TextColor = kVert;
    planche.FontSize = 7;
    for (const JourCase& cellule : cases)
        DessineJourCalendrier(planche, ctx, cellule);
    return premier.plusJours(nombreJours - 1);
}

} // namespace theme
