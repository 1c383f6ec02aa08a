#include "chart/calendrier/PagesCalendrier.h"

#include "chart/GrillePalais.h"
#include "chart/Hexagramme.h"
#include "chart/calendrier/CouleursPages.h"
#include "chart/periodes/PeriodesEtude.h"
#include "drawing/Emplacements.h"
#include "drawing/Images.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "shared/Contexte.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsPeriodes.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace theme
{

using namespace couleurs;

namespace
{

// Bas (twips) du dernier texte écrit sur la feuille.
double BasDernierTexte(const page::ControlePage& planche)
{
    const auto& ops = planche.feuilleCourante().operations;
    for (auto it = ops.rbegin(); it != ops.rend(); ++it)
        if (const auto* t = std::get_if<page::OpTexte>(&*it))
            return t->y + t->hauteur;
    return planche.MarginTop;
}

// L'en-tête de chaque page : année, signe de l'année, pilier et qualité de l'année d'étude,
// semaine, date d'étude, âges, phase de la Lune, puis la personne entre ses deux signes.
void DessineEnTete(ChantierCalendrier& c, int P, const PhaseLune& phase)
{
    page::ControlePage& planche = c.page;
    Contexte& ctx = c.ctx;
    const ResultatsCalendrier& cal = ctx.calendrier;
    const QString& dateEtude = ctx.panneauEtude.TexteDateEtudeCorrigee;

    planche.FontSize = 45;
    planche.TextColor = kRougeFonce;
    // L'année du mois de la page ; sur une page seule, celle du mois du Nouvel An de l'année d'étude.
    const int annee = PremierDuMois(ctx.periodes.DatePremiereLune).plusMois(P - 1).annee();
    dessin::InscritTexteDroite(planche, 98, 0, QString::number(annee));
    dessin::PlaceImage(planche, 1, 1, dessin::ChargeImage(QStringLiteral("S%1").arg(cal.NumSigneAnneeEtude)));

    planche.TextColor = kVert;
    planche.FontSize = 20;
    dessin::InscritTexteCentrePage(planche, 0, QStringLiteral("Année ") + cal.anneeEtude.TexteArbre);
    dessin::InscritTexteCentrePage(planche, SousDernierTexte(planche, 4), cal.anneeEtude.TexteQualite);
    planche.FontSize = 10;
    dessin::InscritTexteCentrePage(planche, SousDernierTexte(planche, 8),
                                   cal.BrancheCycleAnneeEtude + QStringLiteral(" de ") +
                                       cal.anneeEtude.Tronc);
    if (!ctx.modes.CalendrierMensuel)
    {
        // Sous l'année, que ses 45 points font descendre plus bas que 8 %, et au-dessus de la date
        // d'étude : réduite s'il le faut.
        const double bas = BasDernierTexte(planche);
        const double sousAnnee = dessin::PourcentHauteur(planche, bas - planche.MarginTop);
        planche.FontSize = 15;
        while (planche.FontSize > dessin::kCorpsMinimal &&
               dessin::HauteurLigne(planche) >
                   dessin::PositionY(planche, 12.5) - std::max(bas, dessin::PositionY(planche, 8)))
            planche.FontSize -= 0.5;
        const int semaine = NumeroSemaineIso(ctx.panneauEtude.DateCalendrier);
        dessin::InscritTexteDroite(planche, 98, std::max(8.0, sousAnnee),
                                   QStringLiteral("Semaine : %1 ").arg(semaine));
    }

    // Les quatre lignes de la date d'étude, au pas de 2 % au-dessus de l'échelle de la Lune : le
    // corps descend tant qu'elles se toucheraient.
    planche.FontSize = 10;
    while (planche.FontSize > dessin::kCorpsMinimal &&
           dessin::HauteurLigne(planche) + 20 > dessin::PositionY(planche, 2) - dessin::PositionY(planche, 0))
        planche.FontSize -= 0.5;
    planche.TextColor = kVertFonce;
    dessin::InscritTexteDroite(planche, 98, 12.5, QStringLiteral("Date étude : ") + dateEtude);
    dessin::InscritTexteDroite(planche, 98, 14.5,
                               QStringLiteral("Âge (grégorien) : %1").arg(ctx.periodes.AgeGregorien));
    dessin::InscritTexteDroite(
        planche, 98, 16.5, QStringLiteral("Âge (%1) : %2").arg(UniteAgeChinois()).arg(ctx.periodes.AgeSouei));
    // Le trigramme de la phase au bout de la ligne, à demi-taille : le texte finit avant lui.
    const double E = 0.5;
    const double gaucheTrigramme = dessin::PositionX(planche, 98.5 - E / 2) - 680 * E;
    dessin::InscritTexteDroite(planche,
                               dessin::PourcentLargeur(planche, gaucheTrigramme - 60 - planche.MarginLeft),
                               18.5, QStringLiteral("Phase lune : ") + phase.libelle.trimmed());
    dessin::PlaceImageLarge(planche, E, 98.5 - E / 2, 18.5 + E / 2, dessin::ChargeImage(phase.cleTrigramme));

    const PersonneCalendrier& p = c.personne;
    page::Image signeAnnee = dessin::ChargeImage(p.cleImageAnnee);
    page::Image signeHeure = dessin::ChargeImage(p.cleImageHeure);
    // Le bloc de la personne, centré, tient entre les deux signes à gauche du bloc de la date
    // d'étude : un nom trop long s'écourte.
    constexpr double kBlanc = 120; // twips entre un signe et le texte
    const double PW = planche.PageWidth();
    double droiteBloc = dessin::PositionX(planche, 98);
    for (const QString& t :
         {QStringLiteral("Date étude : ") + dateEtude, QStringLiteral("Phase lune : ") + phase.libelle})
        droiteBloc = std::min(droiteBloc, dessin::PositionX(planche, 98) - planche.TextWidth(t));
    const double largeurMax =
        2 * (droiteBloc - PW / 2) - 2 * (std::max(signeAnnee.Width, signeHeure.Width) / 2 + 2 * kBlanc);
    planche.TextColor = kRougeFonce;
    planche.FontSize = 20;
    const QString ligneNom = dessin::ElideTexte(planche, p.Nom + QLatin1Char(' ') + p.Prenom, largeurMax);
    // Le bloc réunit les boîtes des lignes écrites (une ligne vide n'en laisse pas).
    QRectF bloc;
    const auto ajouteAuBloc = [&planche, &bloc](std::size_t avant)
    {
        const auto& ops = planche.feuilleCourante().operations;
        for (std::size_t i = avant; i < ops.size(); ++i)
            if (const auto* t = std::get_if<page::OpTexte>(&ops[i]))
                bloc = bloc.isNull() ? dessin::BoiteTexte(*t) : bloc.united(dessin::BoiteTexte(*t));
    };
    std::size_t avant = planche.feuilleCourante().operations.size();
    dessin::InscritTexteCentrePage(planche, 12, ligneNom);
    ajouteAuBloc(avant);
    planche.TextColor = 0;
    planche.FontSize = 10;
    for (const auto& [y, texte] :
         {std::pair{16.0, dessin::ElideTexte(planche, p.Destin, largeurMax)},
          std::pair{18.0,
                    dessin::ElideTexte(planche, p.infoBulleAnnee + QStringLiteral(" - ") + p.infoBulleHeure,
                                       largeurMax)}})
    {
        avant = planche.feuilleCourante().operations.size();
        dessin::InscritTexteCentrePage(planche, SousDernierTexte(planche, y), texte);
        ajouteAuBloc(avant);
    }

    // Les deux signes encadrent le bloc de la personne, à la moitié de leur taille, un blanc entre.
    if (bloc.isNull())
        bloc = QRectF(PW / 2, 0, 0, 0);
    dessin::PlaceImageEchelle(
        planche,
        dessin::PourcentLargeur(planche, bloc.left() - kBlanc - signeAnnee.Width / 2 - planche.MarginLeft),
        12, signeAnnee, 0.5);
    dessin::PlaceImageEchelle(planche,
                              dessin::PourcentLargeur(planche, bloc.right() + kBlanc - planche.MarginLeft),
                              12, signeHeure, 0.5);
}

void DessinePied(page::ControlePage& planche)
{
    planche.TextColor = kGris;
    planche.FontSize = 6;
    planche.FontBold = true;
    dessin::InscritTexteCentrePage(planche, 95,
                                   QStringLiteral("Calendrier établi par le logiciel Kelan version %1.%2.%3")
                                       .arg(KELAN_VERSION_MAJEURE)
                                       .arg(KELAN_VERSION_MINEURE)
                                       .arg(KELAN_VERSION_REVISION));
    planche.FontBold = false;
}

// La page P : en-tête, corps, pied. Rend, pour les calendriers mensuels, le dernier jour de la
// page ; rien sinon.
Resultat<std::optional<ValeurDate>> DessinePage(ChantierCalendrier& c, JoursEtude& jours, int P)
{
    Contexte& ctx = c.ctx;
    c.page.NewPage();
    c.page.TextColor = kRougeFonce;
    c.page.FontSize = 45;
    c.page.FontBold = true;

    const PhaseLune phase = PhaseDateEtude(ctx.calendrier);
    DessineEnTete(c, P, phase);
    c.page.FontBold = false;

    std::optional<ValeurDate> dernier;
    if (ctx.modes.CalendrierMensuel)
    {
        const Resultat<ValeurDate> mois = DessineCalendrierMois(c, jours, P);
        if (!mois)
            return mois.erreur();
        dernier = mois.valeur();
    }
    else
    {
        DessineCadresPeriodes(c, phase);
        if (ctx.modes.AnalyseStructurelle)
            DessineAnalyseStructurelle(c);
        else if (Resultat<void> semaine = DessineCalendrierSemaine(c, jours); !semaine)
            return semaine.erreur();
    }
    DessinePied(c.page);
    return dernier;
}

// Le calendrier de l'année s'arrête au mois du Nouvel An suivant, ou au mois d'avant quand ce
// Nouvel An tombe le premier du mois.
bool DernierePage(ValeurDate dernierJour, ValeurDate finAnnee)
{
    const ValeurDate fin = finAnnee.dateSeule();
    if (dernierJour.annee() == fin.annee() && dernierJour.mois() == fin.mois())
        return true;
    return dernierJour.dateSeule().plusJours(1) == fin;
}

} // namespace

double SousDernierTexte(const page::ControlePage& planche, double y)
{
    return std::max(y, dessin::PourcentHauteur(planche, BasDernierTexte(planche) + 20 - planche.MarginTop));
}

void DemandePagesCalendrier(Contexte& ctx, PageCalendrier page)
{
    Modes& m = ctx.modes;
    m.MethodeAstresMobiles = true;
    m.MethodePortails = true;
    m.DecennieFixee = false;
    m.ModeCalendrier = true;
    m.CalendrierMensuel = page == PageCalendrier::Mois || page == PageCalendrier::Annee;
    m.CalendrierAnnuel = page == PageCalendrier::Annee;
    m.AnalyseStructurelle = page == PageCalendrier::AnalyseStructurelle;
    const ModeGrille grille = m.AnalyseStructurelle ? ModeGrille::AnalyseStructurelle : ModeGrille::Theme;
    InitGrillePalais(ctx.theme, static_cast<int>(grille));
}

JoursEtude::JoursEtude(const Contexte& c, const periodes::NaissanceTheme& n,
                       periodes::ServicesPeriodes& services)
    : ctx(c), naissance(periodes::NaissancePourPortails(c, c.calendrier.BrancheAnnee, n.HeureChinNaissance)),
      lieuEtude(c.lieux.decalageReference(Lieux::Etude)),
      legales(services.CorrigeHeureLegaleEtude, c.panneauEtude.TexteDecalageLieu)
{
}

Resultat<periodes::EtudeCalculee> JoursEtude::aSolaire(ValeurDate solaire) const
{
    return periodes::CalculeEtude(calendrier::Calendrier(ctx), naissance, lieuEtude, solaire);
}

Resultat<periodes::EtudeCalculee> JoursEtude::aLegale(ValeurDate legale) const
{
    return aSolaire(legales.Solaire(legale));
}

Resultat<periodes::EtudeCalculee> JoursEtude::duJour(ValeurDate jour) const
{
    return periodes::EtudeDuJour(calendrier::Calendrier(ctx), naissance, jour);
}

Resultat<periodes::EtudeCalculee> JoursEtude::aHeure(const periodes::EtudeCalculee& jour,
                                                     ValeurDate solaire) const
{
    return periodes::EtudeALHeure(calendrier::Calendrier(ctx), naissance, jour, solaire);
}

std::vector<periodes::HeureEtude> JoursEtude::heures(ValeurDate jour)
{
    return periodes::HeuresDuJourEtude(ctx.options, lieuEtude, legales, jour);
}

void ChantierCalendrier::DessineHexagramme(const TypeCadre& cadre, int palaisHaut, int palaisBas, bool sens,
                                           bool sensEntier)
{
    // La bande sous le cadre, de la hauteur de l'hexagramme et de ses deux légendes (pour cent) ;
    // une ligne de plus quand le sens peut se couper en deux.
    const double hauteurSousCadre = sensEntier ? 6 : 3;
    const QRectF sous(QPointF(cadre.X1, cadre.Y2), QPointF(cadre.X2, cadre.Y2 + hauteurSousCadre));
    theme::DessineHexagramme(page, ctx, ctx.theme.zones, HEXAGRAMMES, cadre.X2, cadre.Y2, palaisHaut,
                             palaisBas, sens, 0.7, sous, sensEntier);
}

int NumeroSemaine(ValeurDate date, int premierJour)
{
    const ValeurDate premierJanvier = ValeurDate::depuis(date.annee(), 1, 1);
    // Jours du 1er janvier depuis le début de sa semaine.
    const int avance = (premierJanvier.jourSemaine() - premierJour + 7) % 7;
    const int jourAnnee = static_cast<int>(date.dateSeule().serie() - premierJanvier.serie());
    return (jourAnnee + avance) / 7 + 1;
}

int NumeroSemaineIso(ValeurDate date)
{
    return QDate(date.annee(), date.mois(), date.jour()).weekNumber();
}

PhaseLune CalculePhaseLune(ValeurDate debutMois, ValeurDate moisSuivant, ValeurDate jour)
{
    struct Phase
    {
        double borne;
        const char* libelle;
        const char* cle;
        int numero;
    };
    static const Phase kPhases[] = {
        {6.25, "4/4 d'Obscurité       ", "T9", 1},   {18.75, "1/4 de Lumière        ", "T4", 2},
        {31.25, "1/2 de Lumière        ", "T7", 3},  {43.75, "3/4 de Lumière        ", "T10", 4},
        {56.25, "4/4 de Lumière        ", "T12", 5}, {68.75, "1/4 d'Obscurité        ", "T3", 6},
        {81.25, "1/2 d'Obscurité        ", "T1", 7}, {93.75, "3/4 d'Obscurité        ", "T6", 8},
    };
    const double d = std::floor(jour.serie()) - std::floor(debutMois.serie());
    const double L = std::floor(moisSuivant.serie()) - std::floor(debutMois.serie());
    PhaseLune phase;
    // Une lunaison a 29 ou 30 jours ; un intervalle dégénéré ne doit pas diviser par zéro.
    phase.pourcentage = L > 1 ? static_cast<float>(d / (L - 1) * 100) : 0.0f;
    for (const Phase& p : kPhases)
        if (phase.pourcentage < p.borne)
        {
            phase.libelle = QString::fromUtf8(p.libelle);
            phase.cleTrigramme = QString::fromLatin1(p.cle);
            phase.numero = p.numero;
            return phase;
        }
    phase.libelle = QStringLiteral("4/4 d'Obscurité        ");
    phase.cleTrigramme = QStringLiteral("T9");
    phase.numero = 1;
    return phase;
}

PhaseLune PhaseDuJourChinois(const calendrier::MoisEtude& mois, ValeurDate jourChinois)
{
    return CalculePhaseLune(mois.debut, mois.suivant, jourChinois);
}

PhaseLune PhaseDateEtude(const ResultatsCalendrier& cal)
{
    const ValeurDate jourChinois = cal.DateDebutMoisEtude.dateSeule().plusJours(cal.JourChinEtude - 1);
    return CalculePhaseLune(cal.DateDebutMoisEtude, cal.DateDebutMoisSuivant, jourChinois);
}

ValeurDate PremierDuMois(ValeurDate date)
{
    return ValeurDate::depuis(date.annee(), date.mois(), 1);
}

QString PremiereMajuscule(const QString& texte)
{
    return texte.isEmpty() ? texte : texte.left(1).toUpper() + texte.mid(1);
}

Resultat<void> AjoutePagesCalendrier(ChantierCalendrier& c)
{
    Contexte& ctx = c.ctx;
    c.ctx.periodes.progression.fixe(0);
    JoursEtude jours(ctx, c.naissance, c.services);
    const int nombrePages = ctx.modes.CalendrierAnnuel ? 14 : 1;
    for (int P = 1; P <= nombrePages; ++P)
    {
        const Resultat<std::optional<ValeurDate>> page = DessinePage(c, jours, P);
        if (!page)
            return page.erreur();
        if (!page.valeur() || DernierePage(*page.valeur(), ctx.periodes.DateLuneSuivante))
            break;
    }
    c.ctx.periodes.progression.fixe(100);
    return {};
}

} // namespace theme
