/*
 * Computes the study side of a chart from the panel's date and hour. Legal time is corrected to
 * solar time, and the solar instant gives the Chinese year, month, day and hour with their
 * pillars. These feed the four gates (year, month, day, hour) and their hexagrams.
 * CalculePortailsEtude drives the path DateEtudeSolaire, then CalculeEtude (EtudeDuJour, then
 * EtudeALHeure, each ending in CalculePortails), and writes into ctx.periodes and ctx.calendrier;
 * CalculePeriodesEtude then draws the result. HeuresLegalesEtude goes back from solar to legal
 * time for the hour ranges, keeping small per-day caches of offsets.
 */
#include "chart/periodes/PeriodesEtude.h"

#include "calendar/HeureLegale.h"
#include "calendar/PilierAnneeEtude.h"
#include "calendar/PilierJour.h"
#include "calendar/TableArbres.h"
#include "chart/Hexagramme.h"
#include "chart/periodes/Portails.h"
#include "shared/Contexte.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "shared/Texte.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace periodes
{

namespace
{

// Le décalage de la ville d'étude tel que le panneau le montre (« h.mn », point décimal) pour
// une correction : nul quand la période n'en veut pas.
QString DecalageVilleMontre(const calendrier::CorrectionLegale& c, const QString& texteDecalage)
{
    // With SansCorrectionLieu the shown offset becomes 0.00, and DateEtudeSolaire writes that back
    // to the panel.
    if (c.SansCorrectionLieu)
        return QStringLiteral("0.00");
    return QString(texteDecalage).replace(QLatin1Char(','), QLatin1Char('.'));
}

// L'heure solaire du lieu d'étude : l'heure corrigée plus le décalage de la ville.
ValeurDate HeureSolaireEtude(const calendrier::CorrectionLegale& c, const QString& texteDecalage)
{
    return c.resultat.plusMinutes(
        calendrier::MinutesHMn(texte::LisNombre(DecalageVilleMontre(c, texteDecalage))));
}

// Le nom français d'un mois de 1 à 12, lu une fois pour le programme : chaque jour des pages de
// calendrier en demande un.
const QString& NomMois(int mois)
{
    // Built once, on the first call; mois must lie in 1 to 12 and is read at index mois - 1.
    static const std::array<QString, 12> kNoms = []
    {
        const QLocale francais(QLocale::French);
        std::array<QString, 12> noms;
        for (int m = 1; m <= 12; ++m)
            noms[static_cast<std::size_t>(m - 1)] = francais.monthName(m, QLocale::LongFormat);
        return noms;
    }();
    return kNoms[static_cast<std::size_t>(mois - 1)];
}

} // namespace

// Takes the panel's date plus its hour and minute as legal time, stores it, corrects it with the
// given function, then adds the city offset. It also rewrites the panel's offset and
// corrected-date texts, so later readers of TexteDecalageLieu see the normalised form. A missing
// date returns an error before anything is stored.
Resultat<ValeurDate> DateEtudeSolaire(Contexte& ctx, const calendrier::CorrigeHeureEtude& corrige)
{
    const std::optional<ValeurDate> jour = ctx.panneauEtude.Date;
    if (!jour)
        return faitErreur(QStringLiteral("La date d'étude n'est pas saisie : tapez-la (jj/mm/aaaa)."));
    const ValeurDate::Parties heure = ctx.panneauEtude.Heure.parties();
    // Stored before correction, because CalculePortailsEtude takes the entered day from it.
    ctx.periodes.DateEtudeLegale = jour->plusMinutes(heure.heure * 60 + heure.minute);
    const calendrier::CorrectionLegale c = corrige(ctx.periodes.DateEtudeLegale);
    // Reads the offset text before the next line overwrites it.
    const ValeurDate solaire = HeureSolaireEtude(c, ctx.panneauEtude.TexteDecalageLieu);
    ctx.panneauEtude.TexteDecalageLieu = DecalageVilleMontre(c, ctx.panneauEtude.TexteDecalageLieu);
    ctx.panneauEtude.TexteDateEtudeCorrigee = solaire.formatJJMMAAAAHHmm();
    return solaire;
}

// Looks the name up ignoring case. numBranche receives 1 to 12; an unknown name gives 0 both there
// and as the result.
int PalaisDepartPetitePeriode(const QString& Branche, int& numBranche)
{
    // Les noms en majuscules, faits une fois : chaque jour des pages de calendrier en cherche un.
    static const std::array<QString, 12> kBranches = []
    {
        const char* const noms[12] = {"Tî",  "Suu", "Dan",  "Mao", "Thin", "Ty",
                                      "Ngo", "Mui", "Than", "Dau", "Tuat", "Hoi"};
        std::array<QString, 12> majuscules;
        for (std::size_t k = 0; k < 12; ++k)
            majuscules[k] = QString::fromUtf8(noms[k]).toUpper();
        return majuscules;
    }();
    const QString cherchee = Branche.toUpper();
    numBranche = 0;
    for (int k = 1; k <= 12; ++k)
        if (kBranches[static_cast<std::size_t>(k - 1)] == cherchee)
        {
            numBranche = k;
            break;
        }
    if (numBranche == 0)
        return 0;
    // Example: branch 1 gives 1 mod 4 = 1, so palace 11; branch 3 gives 8; branches 4, 8 and 12
    // give 2.
    const int depart[4] = {2, 11, 8, 5}; // selon b mod 4 = 0, 1, 2, 3
    return depart[numBranche % 4];
}

Portails CalculePortails(const EntreesPortails& e)
{
    // Restes de divisions entières, tous de dividendes positifs ou nuls pour des entrées de 1 à 12.
    Portails p;
    const int S = e.S;
    const int b = e.b;
    const int y = e.y;
    // Example for a man with S = 2, b = 1, y = 5: (2 - 1 + 5 + 11) mod 12 + 1 = 6. A woman with
    // the same inputs gets 10.
    if (e.homme)
        p.annee = ((S - b + y + 11) % 12) + 1;
    else
        p.annee = ((((S + b - 1) % 12) - y + 11) % 12 + 1) % 12 + 1;
    const int c = p.annee;
    // Continuing with c = 6, birth month 3, birth hour 1 and study month 4: (6 - 3 + 12) mod 12 =
    // 3, then (1 + 3 - 1) mod 12 = 3, then (4 + 3 - 1) mod 12 + 1 = 7.
    p.mois =
        ((e.MoisChinEtude + ((e.HeureChinNaissance + ((c - e.MoisChinNaissance + 12) % 12) - 1) % 12) - 1) %
         12) +
        1;
    // Each later gate counts on from the one before: study day 10 with month gate 7 gives (10 + 7
    // - 2) mod 12 + 1 = 4, and study hour 5 then gives hour gate 8.
    p.jour = ((e.JourChinEtude + p.mois - 2) % 12) + 1;
    p.heure = ((e.HeureChinEtude + p.jour - 2) % 12) + 1;
    // The month gate taken back to Chinese month 1: gate 7 in month 4 gives 4, and when the study
    // month is 1 this equals the month gate.
    p.palaisMois1 = ((p.mois - e.MoisChinEtude + 12) % 12) + 1;
    return p;
}

// Gathers the birth inputs of the gates. b comes through the out parameter of
// PalaisDepartPetitePeriode, and lieu is the birth place used later to count the day pillar.
NaissancePortails NaissancePourPortails(const Contexte& ctx, const QString& Branche, int HeureChinNaissance)
{
    NaissancePortails n;
    n.S = PalaisDepartPetitePeriode(Branche, n.b);
    // Un nom inconnu garde le palais de départ précédent.
    if (n.S == 0)
        n.S = ctx.periodes.PalaisDepartPetitePeriode;
    n.homme = ctx.panneauNaissance.Homme;
    n.MoisChinNaissance = ctx.calendrier.MoisChinNaissance;
    n.HeureChinNaissance = HeureChinNaissance;
    n.lieu = ctx.lieux.decalageReference(Lieux::Naissance);
    return n;
}

// Day-level part of the study: Chinese year, next New Year, month and day, year pillar and branch,
// then gates from these. EtudeALHeure adds the hour and computes the gates again. Any failing
// calendar step returns its error unchanged.
Resultat<EtudeCalculee> EtudeDuJour(calendrier::Calendrier cal, const NaissancePortails& naissance,
                                    ValeurDate jourChinois)
{
    EtudeCalculee e;
    e.jourChinois = jourChinois.dateSeule();
    e.annee = calendrier::AnneeDuJourChinois(cal, e.jourChinois);
    e.DateLuneSuivante = calendrier::DateNouvelAnChinois(cal, e.annee.annee + 1);
    const Resultat<calendrier::MoisEtude> mois = calendrier::MoisDuJourChinois(cal, e.jourChinois);
    if (!mois)
        return mois.erreur();
    e.mois = mois.valeur();
    // The cycle number of the year gives both the year pillar's record and the branch y used by
    // the gates.
    const int cycle = calendrier::NumeroCycleAnnee(e.annee.annee);
    const Resultat<const FicheArbre*> pilierAnnee = calendrier::ArbreParNumero(cal.arbres, cycle);
    if (!pilierAnnee)
        return pilierAnnee.erreur();
    e.pilierAnnee = pilierAnnee.valeur();
    e.brancheAnnee = calendrier::NumeroBrancheCycle(cycle);

    EntreesPortails& entrees = e.entrees;
    entrees.S = naissance.S;
    entrees.b = naissance.b;
    entrees.y = e.brancheAnnee;
    entrees.homme = naissance.homme;
    entrees.MoisChinNaissance = naissance.MoisChinNaissance;
    entrees.HeureChinNaissance = naissance.HeureChinNaissance;
    entrees.MoisChinEtude = e.mois.mois;
    entrees.JourChinEtude = e.mois.jour;
    e.portails = CalculePortails(entrees);
    return e;
}

// Works on a copy of e and returns it, so the day-level result passed in is left as it was.
Resultat<EtudeCalculee> EtudeALHeure(calendrier::Calendrier cal, const NaissancePortails& naissance,
                                     EtudeCalculee e, ValeurDate solaire)
{
    e.solaire = solaire;
    e.heure = calendrier::NumeroHeureChinoise(cal.options, solaire);
    // Le jour se compte au lieu de naissance, pour la date d'étude aussi.
    const Resultat<const FicheArbre*> jour = calendrier::CalculJourChinois(cal, solaire, naissance.lieu);
    if (!jour)
        return jour.erreur();
    e.pilierJour = jour.valeur();
    // The hour pillar depends on the stem of the day pillar just found, so this order is required.
    const Resultat<calendrier::PilierHeure> heure =
        calendrier::CalculHeureChinoise(cal, e.pilierJour->Tronc, solaire);
    if (!heure)
        return heure.erreur();
    e.pilierHeure = heure.valeur();
    e.entrees.HeureChinEtude = e.heure;
    e.portails = CalculePortails(e.entrees);
    return e;
}

Resultat<EtudeCalculee> CalculeEtude(calendrier::Calendrier cal, const NaissancePortails& naissance,
                                     DecalageReference lieuEtude, ValeurDate solaire)
{
    // The day is found at the study place here, while EtudeALHeure counts the day pillar at the
    // birth place.
    const Resultat<EtudeCalculee> jour =
        EtudeDuJour(cal, naissance, calendrier::JourChinoisDe(cal.options, solaire, lieuEtude));
    if (!jour)
        return jour;
    return EtudeALHeure(cal, naissance, jour.valeur(), solaire);
}

TextesPilier TextesDuPilier(calendrier::Calendrier cal, const FicheArbre& ligne)
{
    TextesPilier textes;
    calendrier::RempliTextesPilier(cal, textes, ligne);
    return textes;
}

// The city offset is turned into minutes once, with a default correction; Solaire then decides per
// instant whether to apply it.
HeuresLegalesEtude::HeuresLegalesEtude(std::function<calendrier::CorrectionLegale(ValeurDate)> corrige,
                                       const QString& texteDecalageVille)
    : corrige_(std::move(corrige)),
      minutesVille_(calendrier::MinutesHMn(
          texte::LisNombre(DecalageVilleMontre(calendrier::CorrectionLegale(), texteDecalageVille))))
{
}

ValeurDate HeuresLegalesEtude::Solaire(ValeurDate legale) const
{
    // Le décalage de la ville, lu une fois : HeureSolaireEtude le relirait à chaque heure.
    const calendrier::CorrectionLegale c = corrige_(legale);
    return c.SansCorrectionLieu ? c.resultat : c.resultat.plusMinutes(minutesVille_);
}

// Fixed-point search for the offset of legal time from solar time. Example with a constant
// correction of -40 minutes: starting from 0, legal 10:00 gives solar 9:20, so 40 minutes are
// missing and the offset becomes 40; legal 10:40 then gives solar 10:00 and 40 is returned. At
// most six tries are made.
double HeuresLegalesEtude::ecartCalcule(ValeurDate solaire, double suppose) const
{
    // L'écart de l'heure solaire à l'heure légale, refait tant que l'heure légale essayée n'est
    // pas dans la même période que l'heure cherchée (nuits de changement d'heure). Quand il
    // oscille entre deux valeurs, l'instant est dans l'heure que la nuit du retour à l'heure
    // d'hiver fait passer deux fois : c'est le second passage, au plus petit des écarts essayés.
    double ecart = suppose;
    double plusPetit = std::numeric_limits<double>::infinity();
    for (int essai = 0; essai < 6; ++essai)
    {
        const ValeurDate legale = calendrier::ArrondiMinute(solaire.plusMinutes(ecart));
        // Serial dates count days, so multiplying by 1440 gives minutes; rounding drops
        // floating-point noise.
        const double manque = std::round((solaire.serie() - Solaire(legale).serie()) * 1440.0);
        if (manque == 0)
            return ecart;
        ecart += manque;
        plusPetit = std::min(plusPetit, ecart);
    }
    return plusPetit;
}

// Finds where the offset changes between two instants by halving. Equal ends add nothing, and an
// interval of one minute or less records its end with the new offset. A 1440-minute day takes
// about eleven halvings to reach one minute. Entries are appended left part first, so they stay in
// time order.
void HeuresLegalesEtude::chercheChangements(EcartsJour& e, ValeurDate debut, double ecartDebut,
                                            ValeurDate fin, double ecartFin) const
{
    if (ecartDebut == ecartFin)
        return;
    const double minutes = std::round((fin.serie() - debut.serie()) * 1440.0);
    if (minutes <= 1)
    {
        e.ecarts.emplace_back(fin, ecartFin);
        return;
    }
    const ValeurDate milieu = calendrier::ArrondiMinute(debut.plusMinutes(std::floor(minutes / 2)));
    const double ecartMilieu = ecartCalcule(milieu, ecartDebut);
    chercheChangements(e, debut, ecartDebut, milieu, ecartMilieu);
    chercheChangements(e, milieu, ecartMilieu, fin, ecartFin);
}

// Offsets at the start of a day, cached for up to four days, oldest dropped first. A day not yet
// cached is searched from the offset of the last cached entry, or from 0 when there is none.
double HeuresLegalesEtude::ecartDebutDuJour(ValeurDate jour)
{
    double suppose = 0;
    for (const auto& [debut, ecart] : debuts_)
    {
        if (debut == jour)
            return ecart;
        suppose = ecart;
    }
    if (debuts_.size() >= 4)
        debuts_.erase(debuts_.begin());
    debuts_.emplace_back(jour, ecartCalcule(jour, suppose));
    return debuts_.back().second;
}

// Per-day list of (instant, offset) pairs, cached for three days. The returned reference points
// into jours_, so it is only usable until the next call, which may erase or append.
const HeuresLegalesEtude::EcartsJour& HeuresLegalesEtude::ecartsDuJour(ValeurDate jour)
{
    for (const EcartsJour& e : jours_)
        if (e.jour == jour)
            return e;
    if (jours_.size() >= 3)
        jours_.erase(jours_.begin());
    // Les écarts aux deux bouts du jour, et l'instant d'un changement d'heure cherché par moitiés
    // entre eux : une correction par jour, quelques-unes de plus la nuit d'un changement d'heure,
    // et non une par heure.
    EcartsJour e{jour, {}};
    const double ecartDebut = ecartDebutDuJour(jour);
    e.ecarts.emplace_back(jour, ecartDebut);
    // Ends at the next day's start, which ecartDebutDuJour caches, so the following day reuses it.
    chercheChangements(e, jour, ecartDebut, jour.plusJours(1), ecartDebutDuJour(jour.plusJours(1)));
    jours_.push_back(std::move(e));
    return jours_.back();
}

// Uses the last entry whose start is not after the rounded instant. Example: entries 00:00 with 0
// and 03:00 with 60 give 02:59 plus 0 minutes, and 03:00 plus 60.
ValeurDate HeuresLegalesEtude::Legale(ValeurDate solaire)
{
    const ValeurDate instant = calendrier::ArrondiMinute(solaire);
    const EcartsJour& e = ecartsDuJour(instant.dateSeule());
    double ecart = e.ecarts.front().second;
    for (const auto& [depuis, valeur] : e.ecarts)
        if (depuis <= instant)
            ecart = valeur;
    return calendrier::ArrondiMinute(instant.plusMinutes(ecart));
}

// Computes only the study year: it sets DateEtudeJour and AnneeEtudeChin from the corrected study
// date, with the day taken at the study place. DetermineDecennie calls it before the decades.
Resultat<int> AnneeEtudeDuPanneau(Contexte& ctx, ServicesPeriodes& services)
{
    const Resultat<ValeurDate> etude = DateEtudeSolaire(ctx, services.CorrigeHeureLegaleEtude);
    if (!etude)
        return etude.erreur();
    ctx.periodes.DateEtudeJour = etude.valeur();
    const ValeurDate jour =
        calendrier::JourChinoisDe(ctx.options, etude.valeur(), ctx.lieux.decalageReference(Lieux::Etude));
    ctx.calendrier.AnneeEtudeChin = calendrier::AnneeDuJourChinois(calendrier::Calendrier(ctx), jour).annee;
    return ctx.calendrier.AnneeEtudeChin;
}

// Legal start and end of each Chinese hour of the day, stored at index numero - 1; each end is the
// legal time of start plus two hours. An hour number returned twice keeps its last text, and one
// never returned stays empty.
std::array<QString, 12> IntervallesHeuresJour(const Options& options, DecalageReference lieuEtude,
                                              HeuresLegalesEtude& legales, ValeurDate jour)
{
    std::array<QString, 12> textes;
    for (const calendrier::HeureDuJour& h : calendrier::HeuresDuJourChinois(options, jour, lieuEtude))
        textes[static_cast<std::size_t>(h.numero - 1)] =
            legales.Legale(h.debutHeure).formatHHmm() + QStringLiteral("–") +
            legales.Legale(h.debutHeure.plusHeures(2)).formatHHmm();
    return textes;
}

// One piece per hour number, with its legal start, sorted by solar start.
std::vector<HeureEtude> HeuresDuJourEtude(const Options& options, DecalageReference lieuEtude,
                                          HeuresLegalesEtude& legales, ValeurDate jour)
{
    std::vector<HeureEtude> heures;
    for (const calendrier::HeureDuJour& morceau : calendrier::HeuresDuJourChinois(options, jour, lieuEtude))
    {
        const HeureEtude h{morceau, legales.Legale(morceau.debut)};
        const auto meme =
            std::find_if(heures.begin(), heures.end(),
                         [&](const HeureEtude& autre) { return autre.heure.numero == morceau.numero; });
        if (meme == heures.end())
        {
            heures.push_back(h);
            continue;
        }
        const auto duJour = [&](const HeureEtude& e) { return e.debutLegal.dateSeule() == jour.dateSeule(); };
        const auto duree = [](const HeureEtude& e) { return e.heure.fin.serie() - e.heure.debut.serie(); };
        // Prefers the piece whose legal start falls on the requested day; when both or neither do,
        // it keeps the longer one.
        if (duJour(h) != duJour(*meme) ? duJour(h) : duree(h) > duree(*meme))
            *meme = h;
    }
    std::sort(heures.begin(), heures.end(),
              [](const HeureEtude& a, const HeureEtude& b) { return a.heure.debut < b.heure.debut; });
    return heures;
}

// Resets the four hexagram numbers and stores the start palace. When the gates method is off, it
// returns a ring with only S, b and homme set. Otherwise it fills the study results in ctx and
// returns the ring with gates, hour ranges and hexagrams. The first failing step returns its
// error, and earlier writes stay in place.
Resultat<CouronnePortails> CalculePortailsEtude(Contexte& ctx, const QString& Branche,
                                                const NaissanceTheme& naissance, ServicesPeriodes& services,
                                                const theme::Methodes& methodes)
{
    ResultatsPeriodes& r = ctx.periodes;
    ResultatsCalendrier& cal = ctx.calendrier;
    const NaissancePortails n = NaissancePourPortails(ctx, Branche, naissance.HeureChinNaissance);
    CouronnePortails couronne;
    r.PalaisDepartPetitePeriode = n.S;
    r.NumHexagrammeAnnee = 0;
    r.NumHexagrammeMois = 0;
    r.NumHexagrammeJour = 0;
    r.NumHexagrammeHeure = 0;
    couronne.entrees.S = n.S;
    couronne.entrees.b = n.b;
    couronne.entrees.homme = n.homme;
    couronne.methodePortails = methodes.portails;
    if (!methodes.portails)
        return couronne;

    // Copied before DateEtudeSolaire rewrites the panel text, so HeuresLegalesEtude gets the
    // offset as entered.
    const QString decalageVille = ctx.panneauEtude.TexteDecalageLieu;
    const Resultat<ValeurDate> etude = DateEtudeSolaire(ctx, services.CorrigeHeureLegaleEtude);
    if (!etude)
        return etude.erreur();
    const ValeurDate T = etude.valeur();
    const DecalageReference lieuEtude = ctx.lieux.decalageReference(Lieux::Etude);
    const Resultat<EtudeCalculee> fait = CalculeEtude(calendrier::Calendrier(ctx), n, lieuEtude, T);
    if (!fait)
        return fait.erreur();
    const EtudeCalculee& e = fait.valeur();

    couronne.jourSaisi = r.DateEtudeLegale.dateSeule();
    couronne.T = T;
    r.DateEtudeJour = T;
    r.DateHeureEtude = T;
    cal.AnneeEtudeChin = e.annee.annee;
    r.DatePremiereLune = e.annee.DateNouvelAn;
    r.DateLuneSuivante = e.DateLuneSuivante;
    r.NomMoisEtude = NomMois(T.mois());
    r.HeureChinEtude = e.heure;
    calendrier::GardeMoisEtude(calendrier::Calendrier(ctx), cal, e.mois);
    if (Resultat<QString> tronc =
            calendrier::CalculTroncAnneeEtude(calendrier::Calendrier(ctx), cal, e.annee.annee);
        !tronc)
        return tronc.erreur();
    if (Resultat<int> branche =
            calendrier::CalculArbreAnneeEtude(calendrier::Calendrier(ctx), cal, e.annee.annee);
        !branche)
        return branche.erreur();
    calendrier::RempliTextesPilier(calendrier::Calendrier(ctx), cal.jourEtude, *e.pilierJour);
    r.TroncJourEtude = e.pilierJour->Tronc;
    cal.NumJourChin = e.pilierHeure.numero;
    calendrier::RempliTextesPilier(calendrier::Calendrier(ctx), cal.heureEtude, *e.pilierHeure.ligne);

    couronne.entrees = e.entrees;
    couronne.portails = e.portails;
    r.PortailAnnee = e.portails.annee;
    r.PortailMois = e.portails.mois;
    r.PortailJour = e.portails.jour;
    r.PortailHeure = e.portails.heure;
    // Built per call, so its offset caches last only for this chart.
    HeuresLegalesEtude legales(services.CorrigeHeureLegaleEtude, decalageVille);
    couronne.heures = IntervallesHeuresJour(ctx.options, lieuEtude, legales, e.jourChinois);
    // La plage de l'heure d'étude, chaque bout à l'heure légale de son propre instant : la
    // couronne, les pages et les rapports la disent telle quelle.
    r.TexteHeureEtude = couronne.heures[static_cast<std::size_t>(e.heure - 1)];
    couronne.hexagrammes =
        CalculeHexagrammesPortails(ctx.noms, e.portails, r.NumPalaisDecennieFixee, e.entrees.homme);
    r.NumHexagrammeAnnee = couronne.hexagrammes[0].numero;
    r.NumHexagrammeMois = couronne.hexagrammes[1].numero;
    r.NumHexagrammeJour = couronne.hexagrammes[2].numero;
    r.NumHexagrammeHeure = couronne.hexagrammes[3].numero;
    return couronne;
}

// Each gate's hexagram sits over the previous gate, in the forward direction. The year gate sits
// over the fixed decade palace, with its direction given by homme.
std::array<HexagrammePortail, 4> CalculeHexagrammesPortails(const TablesNoms& noms, const Portails& portails,
                                                            int NumPalaisDecennieFixee, bool homme)
{
    std::array<HexagrammePortail, 4> h{{
        {RolePortail::Annee, portails.annee, NumPalaisDecennieFixee, homme, 0},
        {RolePortail::Mois, portails.mois, portails.annee, true, 0},
        {RolePortail::Jour, portails.jour, portails.mois, true, 0},
        {RolePortail::Heure, portails.heure, portails.jour, true, 0},
    }};
    for (HexagrammePortail& p : h)
        p.numero = theme::NumeroHexagramme(noms, p.palais, p.palaisBas, p.sens);
    return h;
}

// Computes the ring, then draws it; on error nothing is drawn. The date texts are stored and shown
// only when CalculeTextesDateEtude returns a value.
Resultat<void> CalculePeriodesEtude(page::ControlePage& page, Contexte& ctx, const QString& Branche,
                                    const NaissanceTheme& naissance, ServicesPeriodes& services,
                                    const theme::Methodes& methodes)
{
    const Resultat<CouronnePortails> couronne =
        CalculePortailsEtude(ctx, Branche, naissance, services, methodes);
    if (!couronne)
        return couronne.erreur();
    DessineCouronnePortails(page, ctx, couronne.valeur(), services.DessineHexagramme, ctx.theme.zones);
    if (const std::optional<TextesDateEtude> textes = CalculeTextesDateEtude(ctx, methodes))
    {
        ctx.periodes.LibelleAnneeEtude = textes->LibelleAnneeEtude;
        ctx.periodes.TexteDateEtude = textes->TexteDateEtude;
        AfficheDateEtude(page, ctx, *textes);
    }
    return {};
}

} // namespace periodes
