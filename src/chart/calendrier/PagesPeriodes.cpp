#include "chart/GrillePalais.h"
#include "chart/calendrier/CouleursPages.h"
#include "chart/calendrier/DessinsCalendrier.h"
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/periodes/Ages.h"
#include "chart/periodes/Decennies.h"
#include "chart/periodes/PeriodesEtude.h"
#include "drawing/Couleurs.h"
#include "drawing/Emplacements.h"
#include "drawing/Textes.h"
#include "shared/Contexte.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsPeriodes.h"

#include <QLocale>
#include <algorithm>

namespace theme
{

using namespace couleurs;

namespace
{

// « Lundi  04/mars/2024 » : le jour de la semaine et la date, mois en toutes lettres.
QString TitreJour(ValeurDate jour)
{
    const QLocale francais(QLocale::French);
    return PremiereMajuscule(francais.dayName(jour.jourSemaine(), QLocale::LongFormat)) +
           QStringLiteral("  ") +
           QStringLiteral("%1/%2/%3")
               .arg(jour.jour(), 2, 10, QLatin1Char('0'))
               .arg(francais.monthName(jour.mois(), QLocale::LongFormat))
               .arg(jour.annee(), 4, 10, QLatin1Char('0'));
}

// Les deux lignes du pilier d'une période sous son cadre, dans la couleur de l'élément donné.
void InscritPilierSousCadre(ChantierCalendrier& c, const TypeCadre& cadre, const TextesPilier& pilier,
                            const QString& element, double taille, double ecart, bool italique = false)
{
    c.page.FontSize = taille;
    c.page.TextColor = dessin::CouleurElement(element).value_or(0);
    c.page.FontBold = false;
    c.page.FontItalic = italique;
    dessin::InscritTexte(c.page, cadre.X1, cadre.Y2 + 0.5,
                         pilier.TexteArbre + QStringLiteral("   ") + pilier.TexteQualite);
    // La seconde ligne ne remonte jamais sur la première.
    const double sousPremiere = 0.5 + dessin::PourcentHauteur(c.page, dessin::HauteurLigne(c.page));
    dessin::InscritTexte(c.page, cadre.X1, cadre.Y2 + std::max(ecart, sousPremiere), pilier.NomArbre);
    c.page.FontBold = false;
    c.page.FontItalic = false;
}

// Un jour hors de la lunaison de la date d'étude : avant sa nouvelle lune ou après la suivante.
bool HorsLunaison(const ResultatsCalendrier& cal, ValeurDate jour)
{
    return jour < cal.DateDebutMoisEtude || jour > cal.DateDebutMoisSuivant;
}

// Palais du bas de l'hexagramme de la décennie : le Destin avant 30 ans chinois, le corps ensuite.
int PalaisBasDecennie(const Contexte& ctx)
{
    const int courant = ctx.periodes.NumPalaisDecennieCourante;
    const int debut =
        ctx.palais.TabPalais.contient(courant) ? ctx.palais.TabPalais(courant).DebutDecennie : 0;
    return debut < 30 ? ctx.theme.NumPalaisDestin : ctx.theme.NumPalaisMaturite;
}

} // namespace

void DessineCadresPeriodes(ChantierCalendrier& c, const PhaseLune& phase)
{
    Contexte& ctx = c.ctx;
    const ResultatsPeriodes& r = ctx.periodes;
    const ResultatsCalendrier& cal = ctx.calendrier;
    const Tableau<TypeCadre, 10>& cadres = ctx.palais.CadresCentreTheme;
    page::ControlePage& planche = c.page;
    // Les bandeaux de la rangée du haut suivent le premier jour du mois du Nouvel An de l'année
    // d'étude.
    const bool horsLunaison = HorsLunaison(cal, PremierDuMois(r.DatePremiereLune));

    DessinePalaisPeriode(planche, ctx, c.trace, r.NumPalaisDecennieFixee, 1, r.TexteAnneeDecennie,
                         QStringLiteral("Décennie"), r.TexteFinDecennie, horsLunaison);
    planche.TextColor = kRougeFonce;
    planche.FontSize = 10;
    // Les âges du début et de la fin de la décennie, chacun avec l'année où la personne l'a, comme
    // le thème les écrit.
    const int a1 = periodes::AgeDebutDecennie(r.CycleDecennies, ctx.NumDecennie, ctx.theme.NumCuc);
    const int a2 = a1 + 9;
    const auto annee = [&ctx](int age)
    { return periodes::AnneeDeAge(calendrier::Calendrier(ctx), ctx.lieux.DateNaissanceCorrigee, age); };
    dessin::InscritTexte(planche, cadres(1).X1 + 10.5, cadres(1).Y2 - 2.5,
                         QStringLiteral("<%1-%2>").arg(a1).arg(annee(a1)));
    // La seconde borne au-dessus de la première, sans jamais la toucher.
    const double auDessus =
        cadres(1).Y2 - 2.5 - dessin::PourcentHauteur(planche, dessin::HauteurLigne(planche) + 20);
    dessin::InscritTexte(planche, cadres(1).X1 + 10.5, std::min(cadres(1).Y2 - 4.5, auDessus),
                         QStringLiteral("<%1-%2>").arg(a2).arg(annee(a2)));
    planche.TextColor = 0;
    c.DessineHexagramme(cadres(1), r.NumPalaisDecennieCourante, PalaisBasDecennie(ctx),
                        c.naissance.coherente());

    if (ctx.modes.AnalyseStructurelle)
        DessinePalaisPeriode(planche, ctx, c.trace, r.NumPalaisAnneeDecennie, 6,
                             QStringLiteral("Année de la Décennie"), QString(), QString());

    planche.FontSize = 8;
    DessinePalaisPeriode(planche, ctx, c.trace, r.PortailAnnee, 2, r.DatePremiereLune.formatJJMMAAAA(),
                         QStringLiteral("Année %1").arg(cal.AnneeEtudeChin),
                         r.DateLuneSuivante.formatJJMMAAAA(), horsLunaison);
    planche.FontSize = 8;
    planche.TextColor = dessin::CouleurElement(cal.anneeEtude.ElementTronc).value_or(0);
    planche.FontBold = false;
    planche.FontItalic = false;
    dessin::InscritTexte(planche, cadres(2).X1, cadres(2).Y2, r.LibelleAnneeEtude);
    c.DessineHexagramme(cadres(2), r.PortailAnnee, r.NumPalaisDecennieFixee, c.personne.homme);

    DessinePalaisPeriode(planche, ctx, c.trace, r.PortailMois, 3, cal.DateDebutMoisEtude.formatJJMMAAAA(),
                         PremiereMajuscule(r.NomMoisEtude), cal.DateDebutMoisSuivant.formatJJMMAAAA(),
                         horsLunaison);
    const TypeCadre& mois = cadres(3);
    planche.BrushColor = 0;
    planche.PenColor = 0;
    // La Lune se tient au-dessus du cadre, à la part de sa largeur que le jour a parcourue.
    DessineLune(planche, mois.X2 - (mois.X2 - mois.X1) * (100 - phase.pourcentage) / 100, mois.Y1 - 4.2,
                phase.numero);
    DessineEchelleLune(planche, mois.X1, mois.X2, mois.Y1);
    InscritPilierSousCadre(c, mois, cal.moisEtude, cal.moisEtude.ElementTronc, 8, 1.7);
    c.DessineHexagramme(mois, r.PortailMois, r.PortailAnnee, true);
}

void DessineAnalyseStructurelle(ChantierCalendrier& c)
{
    // Le jour et l'heure d'étude, tels que le thème les a calculés.
    Contexte& ctx = c.ctx;
    const ResultatsPeriodes& r = ctx.periodes;
    const ResultatsCalendrier& cal = ctx.calendrier;
    const Tableau<TypeCadre, 10>& cadres = ctx.palais.CadresCentreTheme;

    c.ctx.periodes.progression.fixe(30);
    c.page.TextColor = kVert;
    c.page.FontSize = 7;
    c.page.FontItalic = false;
    ctx.FacteurEchelle = 1;

    DessinePalaisPeriode(c.page, ctx, c.trace, r.PortailJour, 4, TitreJour(r.DateHeureEtude), QString(),
                         QString());
    InscritPilierSousCadre(c, cadres(4), cal.jourEtude, cal.jourEtude.ElementTronc, 8, 1.7);
    c.DessineHexagramme(cadres(4), r.PortailJour, r.PortailMois, true);
    c.ctx.periodes.progression.avance(35);

    c.page.TextColor = kVert;
    c.page.FontSize = 7;
    DessinePalaisPeriode(c.page, ctx, c.trace, r.PortailHeure, 5, r.TexteHeureEtude, QString(), QString());
    InscritPilierSousCadre(c, cadres(5), cal.heureEtude, cal.heureEtude.ElementTronc, 8, 1.7);
    c.DessineHexagramme(cadres(5), r.PortailHeure, r.PortailJour, true);
    c.ctx.periodes.progression.avance(35);

    InitGrillePalais(ctx.theme, static_cast<int>(ModeGrille::AnalyseStructurelle),
                     PalaisPeriodesEtude{r.NumPalaisDecennieFixee, r.NumPalaisAnneeDecennie, r.PortailAnnee,
                                         r.PortailMois, r.PortailJour, r.PortailHeure});
}

Resultat<void> DessineCalendrierSemaine(ChantierCalendrier& c, JoursEtude& jours)
{
    Contexte& ctx = c.ctx;
    const ResultatsCalendrier& cal = ctx.calendrier;
    InitGrillePalais(ctx.theme, static_cast<int>(ModeGrille::Theme));

    // Du lundi au dimanche de la semaine de la date d'étude, chaque jour à l'heure d'étude.
    const ValeurDate T = ctx.panneauEtude.DateCalendrier;
    const ValeurDate lundi =
        T.dateSeule().plusJours(1 - T.jourSemaine() + ctx.panneauEtude.Heure.heureSeule());

    c.ctx.periodes.progression.fixe(30);
    c.page.TextColor = kVert;
    c.page.FontSize = 7;
    c.page.FontItalic = true;
    dessin::InscritTexte(
        c.page, 1, 62,
        QStringLiteral("Les jours dont le titre est sur fond gris ne font pas partie du même "
                       "mois que la date d'étude"));
    c.page.FontItalic = false;

    for (int k = 1; k <= 7; ++k)
    {
        const double X1 = static_cast<int>(92.0 / 7 * (k - 1) + k);
        const TypeCadre cadre{X1, 65, X1 + 13, 85};
        ctx.palais.CadresCentreTheme(k + 3) = cadre;
        const ValeurDate jour = lundi.plusJours(k - 1);
        const Resultat<periodes::EtudeCalculee> calcul = jours.aLegale(jour);
        if (!calcul)
            return calcul.erreur();
        const periodes::EtudeCalculee& e = calcul.valeur();
        const TextesPilier pilier = periodes::TextesDuPilier(calendrier::Calendrier(ctx), *e.pilierJour);
        ctx.FacteurEchelle = 0.5;
        DessinePalaisPeriode(c.page, ctx, c.trace, e.portails.jour, k + 3, TitreJour(jour), QString(),
                             QString(), HorsLunaison(cal, jour));
        InscritPilierSousCadre(c, cadre, pilier, pilier.Element, 5, 1.2, true);
        // Sous les jours de la semaine, le sens s'imprime en entier, sur deux lignes s'il le faut.
        c.DessineHexagramme(cadre, e.portails.jour, e.portails.mois, true, true);
        ctx.FacteurEchelle = 1;
        c.ctx.periodes.progression.avance(10);
    }
    return {};
}

} // namespace theme
