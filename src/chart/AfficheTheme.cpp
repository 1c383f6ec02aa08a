#include "chart/AfficheTheme.h"

#include "calendar/HeureLegale.h"
#include "calendar/MoisLunaire.h"
#include "calendar/PilierAnneeEtude.h"
#include "calendar/PilierHeure.h"
#include "calendar/PilierJour.h"
#include "chart/AspectsPalais.h"
#include "chart/BureauElement.h"
#include "chart/DessinPalais.h"
#include "chart/Hexagramme.h"
#include "chart/Maisons.h"
#include "chart/astres/DessinAstres.h"
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/palais/VarPalais.h"
#include "chart/periodes/Decennies.h"
#include "chart/periodes/PeriodesEtude.h"
#include "chart/periodes/Portails.h"
#include "drawing/Documents.h"
#include "drawing/Emplacements.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "shared/Contexte.h"
#include "shared/DrapeauPortee.h"
#include "shared/Environnement.h"
#include "shared/Journal.h"
#include "shared/Panneaux.h"
#include "shared/PersonneCourante.h"
#include "shared/Reglages.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/Texte.h"

#include <QStringBuilder>
#include <optional>

namespace theme
{

namespace
{
const QString kRetour = QStringLiteral("\r");

QString Champ(const plateforme::Recordset& personne, const char* nom)
{
    return texte::NettoieTexte(personne.Fields(QLatin1String(nom)));
}

// Dossier des copies PDF de la personne : « Nom Prénom ».
QString DossierPersonne(const plateforme::Recordset& personne)
{
    return Champ(personne, "Nom") + QLatin1Char(' ') + Champ(personne, "Prenom");
}

// Ce que le pilier de l'année lit de la personne : sa fiche et le panneau de naissance.
calendrier::PersonneNaissance PersonneDuTheme(const Contexte& ctx,
                                              const plateforme::ControlesDonnees& donnees)
{
    const plateforme::Recordset& p = donnees.PERSONNE;
    calendrier::PersonneNaissance personne;
    personne.homme = Champ(p, "sexe").compare(QStringLiteral("M"), Qt::CaseInsensitive) == 0;
    personne.nom = Champ(p, "Nom");
    personne.prenom = Champ(p, "Prenom");
    personne.dateCorrigee = ctx.panneauNaissance.TexteDateCorrigee;
    personne.heureLegale = Champ(p, "heure").left(5);
    personne.corrige = ctx.panneauNaissance.Corrige;
    personne.pays = donnees.NomPaysNaissance;
    personne.ville = Champ(p, "Ville");
    return personne;
}

// Texte du centre d'un pilier : l'en-tête donné, puis les noms de sa ligne de la table ARBRES.
QString TextePilier(const QString& entete, const FicheArbre& ligne)
{
    return entete % QStringLiteral(", ") % ligne.ArbreChinois % QLatin1Char(' ') % ligne.Tronc % kRetour %
           QLatin1Char(' ') % ligne.Arbre % QLatin1Char(' ') % ligne.nomTronc % kRetour % QLatin1Char(' ') %
           ligne.Qualite % QStringLiteral(" - ") % ligne.Element % kRetour % QLatin1Char(' ') %
           ligne.NomArbre;
}

// Remet à zéro tout ce qu'un thème précédent a laissé et que celui-ci va récrire.
void EffaceThemePrecedent(Contexte& ctx)
{
    ResultatsCalendrier& cal = ctx.calendrier;
    cal.TexteAnneeEtude.clear();
    cal.anneeEtude.Tronc.clear();
    cal.anneeEtude.Arbre.clear();
    cal.BrancheCycleAnneeEtude.clear();
    cal.ElementArbreEtude.clear();

    EcritHeuresPalais(ctx.palais.TabPalais, ctx.options.HeuresDarinko);
    EffaceAstresTheme(ctx.astres, ctx.palais.TabPalais, ctx.palais.TabPalaisAnnexes);
    // Les astres 105 à 114 aussi : aucun thème ne doit montrer le palais d'une autre personne.
    for (int n = 105; n <= TablesAstres::kNombre; ++n)
        ctx.astres.PalaisAstre(n) = 0;
    ctx.astres.PalaisAstrePivot = 0;
    ctx.astres.PalaisAstre36 = 0;
    ctx.theme.zones.efface();
}

// Réglage de la page et début du document.
void CommenceDocument(page::ControlePage& planche)
{
    dessin::RemetMargeGauche(planche);
    planche.setOrientation(page::ControlePage::kPaysage);
    planche.Action(page::ActionPage::NouveauDocument);
    dessin::RemetMargeGauche(planche);
    planche.FontName = QStringLiteral("Times New Roman");
}

// Les deux traits et les sept textes du centre, placés depuis les cases des portails.
void DessineCentre(const Contexte& ctx, page::ControlePage& planche)
{
    dessin::DessineLigne(planche, 50, 43, 50, 48);
    dessin::DessineLigne(planche, 50, 52, 50, 58);

    const TypeCadre& c4 = ctx.palais.CoordPortails(4);
    const TypeCadre& c5 = ctx.palais.CoordPortails(5);
    const TypeCadre& c7 = ctx.palais.CoordPortails(7);
    const ResultatsCalendrier& cal = ctx.calendrier;
    const struct
    {
        const QString& texte;
        double taille;
        double x;
        double y;
    } textes[] = {
        {cal.TexteNom, 11, c5.X2 + 0.5, c5.Y1 + 0.5},
        {cal.TexteNaissance, 5, c5.X2 + 0.5, c5.Y1 + 2.5},
        {cal.TexteAnneeChinoise, 5, c5.X2 + 0.5, c5.Y1 + 5.5},
        {cal.TexteQualiteCosmique, 7, c5.X2 + (c7.X2 - c5.X2) / 2, c5.Y2 - 2},
        {cal.TexteMoisChinois, 5, c5.X2 + 0.5, c4.Y1 + 2.5},
        {ctx.theme.TexteJourChinois, 5, c7.X2 + 0.5, c5.Y1 + 5.5},
        {ctx.theme.TexteHeureChinoise, 5, c7.X2 + 0.5, c4.Y1 + 2.5},
    };
    // Chaque texte descend sous ce qui occupe déjà sa place (le nom en 11 points déborde sur la
    // ligne suivante) ; chacune de ses lignes s'écourte avant ce qui la suit à droite.
    const double droite = dessin::PositionX(planche, c7.X2 + 12.5 - 0.3);
    for (const auto& t : textes)
    {
        planche.FontSize = t.taille;
        const double hauteur = dessin::HauteurLigne(planche);
        const double x = dessin::PositionX(planche, t.x);
        const QStringList lignes = t.texte.split(kRetour);
        const std::vector<QRectF> occupees =
            dessin::BoitesOccupees(planche, dessin::ZoneTwips(planche, c5.X2, c5.Y1, c7.X2 + 12.5, c4.Y2));
        double y = dessin::PositionY(planche, t.y);
        double largeur = 0;
        for (int i = 0; i < lignes.size(); ++i)
            largeur = std::max(largeur,
                               std::min(planche.TextWidth(lignes[i]),
                                        dessin::FinLibre(planche, x, y + i * hauteur, droite, hauteur) - x));
        while (!dessin::EstLibre(occupees,
                                 QRectF(x, y, largeur, hauteur * static_cast<double>(lignes.size()))) &&
               y < dessin::PositionY(planche, c4.Y2))
            y += hauteur / 4;
        QStringList ecourtees;
        for (int i = 0; i < lignes.size(); ++i)
            ecourtees << dessin::ElideTexte(
                planche, lignes[i], dessin::FinLibre(planche, x, y + i * hauteur, droite, hauteur) - x);
        dessin::EcritLignes(planche, QPointF(x, y), ecourtees, hauteur);
    }
}

// Les piliers de la naissance, de l'année à l'heure, et ce que la fiche en reçoit.
Resultat<PiliersNaissance> CalculePiliers(Contexte& ctx, const plateforme::ControlesDonnees& donnees)
{
    const ValeurDate naissance = ctx.lieux.DateNaissanceCorrigee;
    const calendrier::AnneeChinoise annee =
        calendrier::AnneeChinoiseDe(calendrier::Calendrier(ctx), naissance);

    Resultat<calendrier::AnneeNatale> natale = calendrier::CalculArbreAnnee(
        calendrier::Calendrier(ctx), ctx.calendrier, annee.annee, PersonneDuTheme(ctx, donnees));
    if (!natale)
        return natale.erreur();
    PiliersNaissance piliers;
    piliers.annee = natale.valeur();
    // Le destin tel que la fiche le rend : le thème le lit ici, sans relire la fiche.
    piliers.annee.Destin = texte::SansBlancs(piliers.annee.Destin);
    ResultatsCalendrier& cal = ctx.calendrier;
    const DecalageReference lieu = ctx.lieux.decalageReference(Lieux::Naissance);
    const Resultat<calendrier::MoisNaissance> mois =
        calendrier::CalculMoisChinois(calendrier::Calendrier(ctx), naissance, lieu, cal.TroncAnnee);
    if (!mois)
        return mois.erreur();
    cal.MoisChinNaissance = mois->mois;
    cal.JourChinNaissance = mois->jour;
    cal.NumSigneMois = mois->NumSigneMois;
    cal.TexteMoisChinois = mois->TexteMoisChinois;

    const Resultat<const FicheArbre*> jour =
        calendrier::CalculJourChinois(calendrier::Calendrier(ctx), naissance, lieu);
    if (!jour)
        return jour.erreur();
    calendrier::RempliTextesPilier(calendrier::Calendrier(ctx), cal.jourEtude, *jour.valeur());
    ResultatsTheme& theme = ctx.theme;
    theme.TroncJourNaissance = jour.valeur()->Tronc;
    theme.TexteJourChinois =
        TextePilier(QStringLiteral("Jour chinois : ") + QString::number(ctx.calendrier.JourChinNaissance),
                    *jour.valeur());

    const Resultat<calendrier::PilierHeure> heure =
        calendrier::CalculHeureChinoise(calendrier::Calendrier(ctx), theme.TroncJourNaissance, naissance);
    if (!heure)
        return heure.erreur();
    cal.NumJourChin = heure->numero;
    calendrier::RempliTextesPilier(calendrier::Calendrier(ctx), cal.heureEtude, *heure->ligne);
    const FicheArbre& ligneHeure = *heure.valeur().ligne;
    theme.HeureChinNaissance = heure.valeur().heure;
    piliers.HEURECHIN = theme.HeureChinNaissance;
    piliers.NUMJOURCHIN = ctx.calendrier.NumJourChin;
    piliers.Remarque = ligneHeure.Arbre + QLatin1Char(' ') + ligneHeure.nomTronc;

    theme.TexteHeureChinoise = TextePilier(
        QStringLiteral("Heure chinoise : ") + QString::number(theme.HeureChinNaissance), ligneHeure);
    return piliers;
}

NaissanceAstres NaissancePourAstres(const Contexte& ctx, const QString& qualitecosm)
{
    NaissanceAstres n;
    n.NumCuc = ctx.theme.NumCuc;
    n.JourChinNaissance = ctx.calendrier.JourChinNaissance;
    n.MoisChinNaissance = ctx.calendrier.MoisChinNaissance;
    n.HeureChinNaissance = ctx.theme.HeureChinNaissance;
    n.TroncAnnee = ctx.calendrier.TroncAnnee;
    n.BrancheAnnee = ctx.calendrier.BrancheAnnee;
    n.NumBrancheAnnee = ctx.calendrier.NumBrancheAnnee;
    n.qualitecosm = qualitecosm;
    n.NumPalaisDestin = ctx.theme.NumPalaisDestin;
    n.NumPalaisMaturite = ctx.theme.NumPalaisMaturite;
    return n;
}

// Ce que les périodes d'étude demandent : la correction de l'heure d'étude par les périodes du
// pays d'étude et sa ville, dont les avertissements vont à `corrections`, le tracé des
// hexagrammes des portails, et la fenêtre.
struct PeriodesDuTheme
{
    PeriodesDuTheme(Contexte& ctx, plateforme::ControlesDonnees& donnees, ServicesTheme& theme,
                    calendrier::SuitesCorrections& corrections)
        : services{theme.dialogues, {}, theme.Cal322_Click, {}, theme.MontreDecennie}
    {
        if (Resultat<calendrier::PeriodesLegales> lues = calendrier::LisPeriodes(donnees.CORRDATE2))
            periodesEtude = lues.valeur();
        else
            qCWarning(journal::theme, "Périodes du pays d'étude illisibles : %s",
                      qPrintable(lues.erreur().detail));
        // La ville d'étude ne change pas pendant un thème : lue une fois, pour toutes les heures
        // que ses pages corrigent.
        villeEtude = calendrier::LisVilleCourante(donnees.VillesEtude);
        services.CorrigeHeureLegaleEtude = [this, &ctx, &corrections](ValeurDate legale)
        {
            const calendrier::CorrectionLegale c = calendrier::AppliqueHeureLegaleEtude(
                ctx.lieux, ctx.panneauEtude.zones, ctx.reglages.ZoneDateEtude, periodesEtude, legale,
                villeEtude);
            corrections.retiens(c);
            return c;
        };
        services.DessineHexagramme = [&ctx, &donnees](page::ControlePage& page, ZonesDessinees& zones,
                                                      double x, double y, int palaisHaut, int palaisBas,
                                                      bool sens, double echelle, const QRectF& cadre)
        {
            DessineHexagramme(page, ctx, zones, donnees.HEXAGRAMMES, x, y, palaisHaut, palaisBas, sens,
                              echelle, cadre);
        };
    }
    PeriodesDuTheme(const PeriodesDuTheme&) = delete;
    PeriodesDuTheme& operator=(const PeriodesDuTheme&) = delete;

    calendrier::PeriodesLegales periodesEtude;
    calendrier::VilleCourante villeEtude;
    periodes::ServicesPeriodes services;
};

// Ce que les rapports, les pages de calendrier et l'inspecteur lisent des décennies du thème.
void GardeDecennies(ResultatsPeriodes& r, const periodes::DecenniesTheme& d)
{
    r.NumPalaisDecennieCourante = d.NumPalaisDecennieCourante;
    r.NumPalaisDecennieFixee = d.NumPalaisDecennieFixee;
    r.NumPalaisAnneeDecennie = d.NumPalaisAnneeDecennie;
    r.TexteAnneeDecennie = d.TexteAnneeDecennie;
    r.TexteFinDecennie = d.TexteFinDecennie;
    r.NumHexagrammeDecennie = d.NumHexagrammeDecennie;
}

periodes::NaissanceTheme NaissancePourPeriodes(const Contexte& ctx, const QString& qualitecosm,
                                               const QString& destin)
{
    periodes::NaissanceTheme n;
    n.NumPalaisDestin = ctx.theme.NumPalaisDestin;
    n.NumPalaisMaturite = ctx.theme.NumPalaisMaturite;
    n.NumCuc = ctx.theme.NumCuc;
    n.HeureChinNaissance = ctx.theme.HeureChinNaissance;
    n.qualitecosm = qualitecosm;
    n.Destin = destin;
    return n;
}

// Les astres annuels de l'année de la date d'étude, puis le panneau de la date d'étude.
Resultat<void> PlaceAstresAnneeEtude(Contexte& ctx, page::ControlePage& planche, ChantierAstres& chantier,
                                     periodes::ServicesPeriodes& services, const Methodes& methodes)
{
    const Resultat<ValeurDate> etude = periodes::DateEtudeSolaire(ctx, services.CorrigeHeureLegaleEtude);
    if (!etude)
        return etude.erreur();
    const Resultat<calendrier::AnneeEtude> annee =
        calendrier::CalculAnneeEtude(calendrier::Calendrier(ctx), ctx.calendrier, etude.valeur(),
                                     ctx.lieux.decalageReference(Lieux::Etude));
    if (!annee)
        return annee.erreur();
    PlaceAstresAnnuels(chantier, annee.valeur().branche, annee.valeur().tronc);
    // Le panneau dit le mois lunaire de l'étude et le mois doublé de son année, et les textes de
    // l'année où ce mois commence : les portails les ont déjà calculés, sinon ils le sont ici.
    if (!methodes.portails)
    {
        const Resultat<calendrier::MoisEtude> mois = calendrier::CalculMoisChinoisEtude(
            calendrier::Calendrier(ctx), etude.valeur(), ctx.lieux.decalageReference(Lieux::Etude));
        if (!mois)
            return mois.erreur();
        if (Resultat<QString> tronc = calendrier::CalculTroncAnneeEtude(calendrier::Calendrier(ctx),
                                                                        ctx.calendrier, mois->anneeDuMois);
            !tronc)
            return tronc.erreur();
        calendrier::GardeMoisEtude(calendrier::Calendrier(ctx), ctx.calendrier, mois.valeur());
    }
    if (const std::optional<periodes::TextesDateEtude> textes =
            periodes::CalculeTextesDateEtude(ctx, methodes))
    {
        ctx.periodes.LibelleAnneeEtude = textes->LibelleAnneeEtude;
        ctx.periodes.TexteDateEtude = textes->TexteDateEtude;
        periodes::AfficheDateEtude(planche, ctx, *textes);
    }
    return {};
}

// Ce que l'en-tête des pages de calendrier montre de la personne et de ses deux signes.
PersonneCalendrier PersonnePourCalendrier(const plateforme::Recordset& personne,
                                          const PiliersNaissance& piliers)
{
    PersonneCalendrier p;
    p.Nom = Champ(personne, "Nom");
    p.Prenom = Champ(personne, "Prenom");
    p.Destin = piliers.annee.Destin;
    p.homme = Champ(personne, "sexe") == QLatin1String("M");
    p.cleImageAnnee = piliers.annee.cleImage;
    p.infoBulleAnnee = piliers.annee.infoBulle;
    p.cleImageHeure = QStringLiteral("S%1").arg(piliers.HEURECHIN);
    p.infoBulleHeure = piliers.Remarque;
    return p;
}

// Le thème, dont `affichage` reçoit au fur et à mesure ce que la fenêtre en fera.
Resultat<void> DessineTheme(Contexte& ctx, plateforme::ControlesDonnees& donnees, page::ControlePage& planche,
                            ServicesTheme& services, TraceAstres& trace, const DemandeTheme& demande,
                            AffichageTheme& affichage)
{
    const Methodes& methodes = demande.methodes;
    EffaceThemePrecedent(ctx);
    CommenceDocument(planche);
    PeriodesDuTheme periodesDuTheme(ctx, donnees, services, affichage.corrections);
    periodes::ServicesPeriodes& sp = periodesDuTheme.services;

    Resultat<PiliersNaissance> piliers = CalculePiliers(ctx, donnees);
    if (!piliers)
        return piliers.erreur();
    affichage.piliers = piliers.valeur();

    ResultatsTheme& theme = ctx.theme;
    const QString qualitecosm = piliers->annee.qualitecosm;
    const bool sensDirect = qualitecosm == QStringLiteral("C");
    const int mois = ctx.calendrier.MoisChinNaissance;
    theme.NumPalaisDestin = PalaisDestin(mois, theme.HeureChinNaissance);
    CalculeNumCuc(theme, ctx.palais.TabPalais, ctx.calendrier.TroncAnnee, theme.NumPalaisDestin, sensDirect);

    const QString destin = piliers->annee.Destin;
    periodes::NaissanceTheme naissance = NaissancePourPeriodes(ctx, qualitecosm, destin);
    if (!methodes.decennieFixee)
    {
        // La décennie déterminée reste fixée pour les thèmes suivants, jusqu'à ce que la date
        // d'étude, les options ou la personne changent.
        ctx.modes.DecennieFixee = true;
        const Resultat<bool> decennie = periodes::DetermineDecennie(ctx, naissance, sp);
        if (!decennie)
            return decennie.erreur();
        // Le programme se ferme : le thème s'arrête là.
        if (!decennie.valeur())
            return {};
    }

    CreationVarPalais(planche, ctx, ctx.theme.zones);
    CreationVarCalendrier(ctx.palais);
    periodes::TracePortails(planche, ctx, ctx.theme.zones);
    planche.TextColor = 0;

    NommeMaisons(ctx.palais, ctx.noms, theme.NumPalaisDestin);
    ChoisitDestinSansChoix(ctx.personne, theme.NumPalaisDestin);
    InscritNomsPalais(planche, ctx);
    // « Maturité » s'écrit après l'hexagramme de la décennie, pour prendre la place qu'il laisse.
    theme.NumPalaisMaturite = PalaisMaturite(mois, theme.HeureChinNaissance);
    naissance.NumPalaisMaturite = theme.NumPalaisMaturite;
    const periodes::DecenniesTheme decennies = periodes::CalculeDecennies(ctx, naissance);
    GardeDecennies(ctx.periodes, decennies);
    periodes::TraceDecennies(planche, ctx, naissance, decennies, sp.DessineHexagramme, ctx.theme.zones);
    PlacePalaisMaturite(planche, ctx);

    const TypeCadre& c8 = ctx.palais.CoordPortails(8);
    theme.NumHexagrammeDestin =
        DessineHexagramme(planche, ctx, theme.zones, donnees.HEXAGRAMMES, c8.X2, c8.Y2, theme.NumPalaisDestin,
                          theme.NumPalaisMaturite, sensDirect, 1.0);
    theme.zones.nommeDernierHexagramme(SorteZone::HexagrammeDestin, theme.NumPalaisDestin);
    // Les textes du centre après l'hexagramme, pour s'arrêter avant lui.
    planche.TextColor = 0;
    planche.FontBold = false;
    planche.FontItalic = false;
    DessineCentre(ctx, planche);

    if (Resultat<void> periodesEtude = periodes::CalculePeriodesEtude(
            planche, ctx, ctx.calendrier.BrancheAnnee, naissance, sp, methodes);
        !periodesEtude)
        return periodesEtude.erreur();

    ChantierAstres chantier{ctx.astres, ctx.palais.TabPalais, ctx.palais.CoordPalais, ctx.options, ctx.noms,
                            &trace};
    // Les astres s'écrivent une fois tous placés, annuels compris : chaque palais prend alors le
    // pas de ses lignes.
    struct PasseAstres
    {
        TraceAstres& trace;
        ~PasseAstres() { trace.termine(); }
    } passe{trace};
    trace.commence();
    PlaceAstresTheme(chantier, NaissancePourAstres(ctx, qualitecosm));

    if (ctx.personne.ModeSelectionPalais > 0 && ctx.personne.NumPalaisSelectionne > 0)
        TraceAspectsPalais(planche, ctx);
    if (methodes.astresMobiles)
        if (Resultat<void> annuels = PlaceAstresAnneeEtude(ctx, planche, chantier, sp, methodes); !annuels)
            return annuels.erreur();
    trace.termine();
    if (ctx.cases.CoupleAstre)
        TraceCouplesAstres(planche, ctx, ctx.astres.IndexCouleurCouple);
    if (demande.pagesCalendrier)
    {
        ChantierCalendrier calendrier{planche,
                                      ctx,
                                      donnees.HEXAGRAMMES,
                                      trace,
                                      sp,
                                      naissance,
                                      PersonnePourCalendrier(donnees.PERSONNE, piliers.valeur()),
                                      *demande.pagesCalendrier};
        if (Resultat<void> pages = AjoutePagesCalendrier(calendrier); !pages)
            return pages.erreur();
    }

    // Une date d'étude qu'aucune période ne couvre a son message : pas de thème sur elle.
    if (ctx.lieux.EtudeSansPeriode)
        return {};
    planche.Action(page::ActionPage::FinDocument);
    affichage.dossierPdf = DossierPersonne(donnees.PERSONNE);
    affichage.pagesCalendrier = demande.pagesCalendrier.has_value();
    // Le calendrier n'est pas un thème : sa copie, c'est l'utilisateur qui la veut ou non.
    if (!affichage.pagesCalendrier)
        if (Resultat<QString> copie =
                dessin::SauvePdfDossier(planche, ctx.environnement.RepertoireAppli, affichage.dossierPdf,
                                        QStringLiteral("Theme.pdf")))
            affichage.cheminPdf = copie.valeur();

    affichage.barreEtat = periodes::TexteStatutDestin(QString(), destin, ctx.periodes.AgeSouei);
    affichage.dessine = true;
    return {};
}
} // namespace

std::optional<calendrier::Avertissement>
AvertissementHeureSolaire(const Modes& modes, const PanneauNaissance& naissance, PersonneCourante& personne)
{
    if (modes.FinProgramme || modes.ThemeEnCours || naissance.Corrige || personne.AvertiHeureSolaire)
        return std::nullopt;
    personne.AvertiHeureSolaire = true;
    return calendrier::Avertissement{QStringLiteral("Avertissement"),
                                     QStringLiteral("Attention, l'heure de naissance saisie est l'heure "
                                                    "solaire.") +
                                         kRetour + QStringLiteral("Si ce n’est pas le cas, corrigez-la.")};
}

AffichageTheme AfficheTheme(Contexte& ctx, plateforme::ControlesDonnees& donnees, page::ControlePage& planche,
                            ServicesTheme& services, TraceAstres& trace, const DemandeTheme& demande)
{
    AffichageTheme affichage;
    // Un seul thème à la fois : les événements laissés passer pendant le calcul pourraient en
    // relancer un autre sur les mêmes données.
    if (ctx.modes.FinProgramme || ctx.modes.ThemeEnCours)
        return affichage;
    DrapeauPortee enCours(ctx.modes.ThemeEnCours);
    if (donnees.PERSONNE.estBOF() || donnees.PERSONNE.estEOF())
    {
        affichage.erreur = Erreur{QStringLiteral("Aucune personne n’est choisie."),
                                  QStringLiteral("PERSONNE sans ligne courante")};
        return affichage;
    }
    // L'heure de naissance n'a pu être corrigée (aucune période, ville sans décalage connu) : pas
    // de thème sur une heure devinée.
    if (!ctx.lieux.RefusNaissance.isEmpty())
    {
        affichage.erreur =
            Erreur{ctx.lieux.RefusNaissance, QStringLiteral("heure de naissance non corrigée")};
        return affichage;
    }

    plateforme::SablierPortee sablier(services.dialogues);
    // Le thème corrige la date d'étude plusieurs fois (décennie, portails, astres annuels, et
    // chaque jour des pages de calendrier) : une zone inconnue n'est signalée qu'une fois.
    calendrier::UneActionUtilisateur uneAction(ctx.lieux);
    if (Resultat<void> dessine = DessineTheme(ctx, donnees, planche, services, trace, demande, affichage);
        !dessine)
    {
        affichage.dessine = false;
        affichage.erreur = dessine.erreur();
    }
    // Un thème interrompu laisse un document complet, même partiel, sur la page.
    if (!affichage.dessine && !planche.document().termine)
        planche.Action(page::ActionPage::FinDocument);
    return affichage;
}

} // namespace theme
