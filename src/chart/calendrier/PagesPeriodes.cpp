#include "chart/GrillePalais.h"
#include "chart/calendrier/CouleursPages.h"
#include "chart/calendrier/DessinsCalendrier.h"
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/periodes/PeriodesEtude.h"
#include "drawing/Couleurs.h"
#include "drawing/Emplacements.h"
#include "drawing/Textes.h"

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

// Les bornes de la lunaison de la date d'étude, gardées après le cadre du mois : les jours
// calculés ensuite les récrivent.
struct BornesLunaison
{
    ValeurDate debut;
    ValeurDate suivante;

    void remet(ResultatsCalendrier& cal) const
    {
        cal.DateDebutMoisEtude = debut;
        cal.DateDebutMoisSuivant = suivante;
    }
};
BornesLunaison BornesGardees(const ResultatsCalendrier& cal)
{
    return {cal.DateDebutMoisEtude, cal.DateDebutMoisSuivant};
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

void DessineCadresPeriodes(ChantierCalendrier& c)
{
    Contexte& ctx = c.ctx;
    const ResultatsPeriodes& r = ctx.periodes;
    const ResultatsCalendrier& cal = ctx.calendrier;
    const Tableau<TypeCadre, 10>& cadres = ctx.palais.CadresCentreTheme;
    page::ControlePage& planche = c.page;

    DessinePalaisPeriode(planche, ctx, c.trace, r.NumPalaisDecennieFixee, 1, r.TexteAnneeDecennie,
                         QStringLiteral("Décennie"), r.TexteFinDecennie);
    planche.TextColor = kRougeFonce;
    planche.FontSize = 10;
    const int a1 = (ctx.NumDecennie - 1) * 10 + ctx.theme.NumCuc;
    const int a2 = a1 + 9;
    const int y = ctx.lieux.DateNaissanceCorrigee.annee();
    dessin::InscritTexte(planche, cadres(1).X1 + 10.5, cadres(1).Y2 - 2.5,
                         QStringLiteral("<%1-%2>").arg(a1).arg(y + a1));
    // La seconde borne au-dessus de la première, sans jamais la toucher.
    const double auDessus =
        cadres(1).Y2 - 2.5 - dessin::PourcentHauteur(planche, dessin::HauteurLigne(planche) + 20);
    dessin::InscritTexte(planche, cadres(1).X1 + 10.5, std::min(cadres(1).Y2 - 4.5, auDessus),
                         QStringLiteral("<%1-%2>").arg(a2).arg(y + a2));
    planche.TextColor = 0;
    c.DessineHexagramme(cadres(1), r.NumPalaisDecennieCourante, PalaisBasDecennie(ctx),
                        c.naissance.coherente());

    if (ctx.modes.AnalyseStructurelle)
        DessinePalaisPeriode(planche, ctx, c.trace, r.NumPalaisAnneeDecennie, 6,
                             QStringLiteral("Année de la Décennie"), QString(), QString());

    planche.FontSize = 8;
    DessinePalaisPeriode(planche, ctx, c.trace, r.PortailAnnee, 2, r.DatePremiereLune.formatJJMMAAAA(),
                         QStringLiteral("Année %1").arg(cal.AnneeEtudeChin),
                         r.DateLuneSuivante.formatJJMMAAAA());
    planche.FontSize = 8;
    planche.TextColor = dessin::CouleurElement(cal.anneeEtude.ElementTronc).value_or(0);
    planche.FontBold = false;
    planche.FontItalic = false;
    dessin::InscritTexte(planche, cadres(2).X1, cadres(2).Y2, r.LibelleAnneeEtude);
    c.DessineHexagramme(cadres(2), r.PortailAnnee, r.NumPalaisDecennieFixee, c.personne.homme);

    DessinePalaisPeriode(planche, ctx, c.trace, r.PortailMois, 3, cal.DateDebutMoisEtude.formatJJMMAAAA(),
                         PremiereMajuscule(r.NomMoisEtude), cal.DateDebutMoisSuivant.formatJJMMAAAA());
    const TypeCadre& mois = cadres(3);
    planche.BrushColor = 0;
    planche.PenColor = 0;
    // La Lune se tient au-dessus du cadre, à la part de sa largeur que le jour a parcourue.
    DessineLune(planche, mois.X2 - (mois.X2 - mois.X1) * (100 - r.PourcentageLune) / 100, mois.Y1 - 4.2,
                r.NumPhaseLune);
    DessineEchelleLune(planche, mois.X1, mois.X2, mois.Y1);
    InscritPilierSousCadre(c, mois, cal.moisEtude, cal.moisEtude.ElementTronc, 8, 1.7);
    c.DessineHexagramme(mois, r.PortailMois, r.PortailAnnee, true);
}

Resultat<void> DessineAnalyseStructurelle(ChantierCalendrier& c)
{
    Contexte& ctx = c.ctx;
    ResultatsPeriodes& r = ctx.periodes;
    const ResultatsCalendrier& cal = ctx.calendrier;
    const Tableau<TypeCadre, 10>& cadres = ctx.palais.CadresCentreTheme;
    const BornesLunaison bornes = BornesGardees(cal);

    const ValeurDate T = r.DateHeureEtude;
    const int w = T.jourSemaine();
    r.JoursCalendrier(w) = T;
    r.IndexJourCalendrier = w;
    c.ctx.periodes.progression.fixe(30);
    r.PortailsSansTrace = true;
    c.page.TextColor = kVert;
    c.page.FontSize = 7;
    c.page.FontItalic = false;
    if (Resultat<void> jour = c.CalculeJour(); !jour)
        return jour;
    bornes.remet(ctx.calendrier);
    ctx.FacteurEchelle = 1;

    DessinePalaisPeriode(c.page, ctx, c.trace, r.PortailJour, 4, TitreJour(T), QString(), QString());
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
    return {};
}

Resultat<void> DessineCalendrierSemaine(ChantierCalendrier& c)
{
    Contexte& ctx = c.ctx;
    ResultatsPeriodes& r = ctx.periodes;
    const ResultatsCalendrier& cal = ctx.calendrier;
    const BornesLunaison bornes = BornesGardees(cal);
    InitGrillePalais(ctx.theme, static_cast<int>(ModeGrille::Theme));

    // Du lundi au dimanche de la semaine de la date d'étude, chaque jour tapé à l'heure d'étude.
    const ValeurDate T = c.DateCalendrierEtude;
    const ValeurDate heureEtude = ctx.panneauEtude.Heure;
    const ValeurDate lundi = T.dateSeule().plusJours(1 - T.jourSemaine() + heureEtude.heureSeule());
    for (int k = 1; k <= 7; ++k)
        r.JoursCalendrier(k) = lundi.plusJours(k - 1);

    c.ctx.periodes.progression.fixe(30);
    r.PortailsSansTrace = true;
    c.page.TextColor = kVert;
    c.page.FontSize = 7;
    c.page.FontItalic = true;
    dessin::InscritTexte(
        c.page, 1, 62,
        QStringLiteral("Les jours dont le titre est sur fond gris ne font pas partie du même "
                       "mois que la date d'étude"));
    c.page.FontItalic = false;

    periodes::EtudeTapee tapee(ctx, ctx.calendrier.BrancheAnnee, c.naissance, c.services);
    for (int k = 1; k <= 7; ++k)
    {
        const double X1 = static_cast<int>(92.0 / 7 * (k - 1) + k);
        const TypeCadre cadre{X1, 65, X1 + 13, 85};
        ctx.palais.CadresCentreTheme(k + 3) = cadre;
        r.IndexJourCalendrier = k;
        if (Resultat<void> jour = tapee.prepare(r.JoursCalendrier(k)); !jour)
            return jour;
        bornes.remet(ctx.calendrier);
        ctx.FacteurEchelle = 0.5;
        DessinePalaisPeriode(c.page, ctx, c.trace, r.PortailJour, k + 3, TitreJour(r.JoursCalendrier(k)),
                             QString(), QString());
        InscritPilierSousCadre(c, cadre, cal.jourEtude, cal.jourEtude.Element, 5, 1.2, true);
        // Sous les jours de la semaine, le sens s'imprime en entier, sur deux lignes s'il le faut.
        c.DessineHexagramme(cadre, r.PortailJour, r.PortailMois, true, true);
        ctx.FacteurEchelle = 1;
        c.ctx.periodes.progression.avance(10);
    }
    return {};
}

} // namespace theme
