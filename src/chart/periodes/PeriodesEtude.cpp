#include "chart/periodes/PeriodesEtude.h"

#include "calendar/HeureLegale.h"
#include "calendar/MoisLunaire.h"
#include "calendar/PilierAnnee.h"
#include "calendar/PilierAnneeEtude.h"
#include "calendar/PilierHeure.h"
#include "calendar/PilierJour.h"
#include "chart/periodes/Portails.h"
#include "shared/Texte.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <utility>

namespace periodes
{

namespace
{

// Le décalage de la ville d'étude tel que le panneau le montre (« h.mn », point décimal) pour
// une correction : nul quand la période n'en veut pas.
QString DecalageVilleMontre(const calendrier::CorrectionLegale& c, const QString& texteDecalage)
{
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

// Nouvel An qui ouvre l'année chinoise de l'instant, et cette année.
calendrier::AnneeChinoise anneeChinoiseOuverte(Contexte& ctx, ValeurDate instant)
{
    calendrier::AnneeChinoise a = calendrier::AnneeChinoiseDe(ctx, instant);
    if (a.annee != a.DateNouvelAn.annee())
        a.DateNouvelAn = calendrier::DateNouvelAnChinois(ctx, a.annee);
    return a;
}

} // namespace

Resultat<ValeurDate> DateEtudeSolaire(Contexte& ctx, ServicesPeriodes& services)
{
    const Resultat<ValeurDate> jour = ValeurDate::lisJJMMAAAA(ctx.panneauEtude.TexteDate);
    if (!jour)
        return faitErreur(QStringLiteral("La date d'étude « %1 » n'existe pas : corrigez-la (jj/mm/aaaa).")
                              .arg(ctx.panneauEtude.TexteDate.trimmed()));
    const ValeurDate::Parties heure = ctx.panneauEtude.Heure.parties();
    ctx.periodes.DateEtudeLegale = jour->plusMinutes(heure.heure * 60 + heure.minute);
    const calendrier::CorrectionLegale c = services.CorrigeHeureLegaleEtude(ctx.periodes.DateEtudeLegale);
    const ValeurDate solaire = HeureSolaireEtude(c, ctx.panneauEtude.TexteDecalageLieu);
    ctx.panneauEtude.TexteDecalageLieu = DecalageVilleMontre(c, ctx.panneauEtude.TexteDecalageLieu);
    ctx.panneauEtude.TexteDateEtudeCorrigee = solaire.formatJJMMAAAAHHmm();
    return solaire;
}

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
    if (e.homme)
        p.annee = ((S - b + y + 11) % 12) + 1;
    else
        p.annee = ((((S + b - 1) % 12) - y + 11) % 12 + 1) % 12 + 1;
    const int c = p.annee;
    p.mois =
        ((e.MoisChinEtude + ((e.HeureChinNaissance + ((c - e.MoisChinNaissance + 12) % 12) - 1) % 12) - 1) %
         12) +
        1;
    p.jour = ((e.JourChinEtude + p.mois - 2) % 12) + 1;
    p.heure = ((e.HeureChinEtude + p.jour - 2) % 12) + 1;
    p.palaisMois1 = ((p.mois - e.MoisChinEtude + 12) % 12) + 1;
    return p;
}

Resultat<std::optional<CouronnePortails>> CalculePortailsEtude(Contexte& ctx, const QString& Branche,
                                                               const NaissanceTheme& naissance,
                                                               ServicesPeriodes& services)
{
    ResultatsPeriodes& r = ctx.periodes;
    CouronnePortails couronne;
    EntreesPortails& e = couronne.entrees;
    const int S = PalaisDepartPetitePeriode(Branche, e.b);
    // Un nom inconnu garde le palais de départ précédent.
    if (S != 0)
        r.PalaisDepartPetitePeriode = S;
    e.S = r.PalaisDepartPetitePeriode;
    e.homme = ctx.panneauNaissance.Homme;
    if (!ctx.modes.MethodePortails)
        return std::optional<CouronnePortails>(couronne);

    // La date-heure d'étude : celle du panneau. Les pages de calendrier et la recherche y tapent
    // chaque jour et chaque heure qu'elles examinent (EtudeTapee) : un seul chemin pour tous.
    const Resultat<ValeurDate> etude = DateEtudeSolaire(ctx, services);
    if (!etude)
        return etude.erreur();
    const ValeurDate T = etude.valeur();
    couronne.jourSaisi = r.DateEtudeLegale.dateSeule();
    couronne.T = T;
    ctx.panneauEtude.TexteDateEtudeCorrigee = T.formatJJMMAAAAHHmm();
    r.DateEtudeJour = T;

    const calendrier::AnneeChinoise annee = anneeChinoiseOuverte(ctx, T);
    ctx.calendrier.AnneeEtudeChin = annee.annee;
    if (r.CalculPourDecennie)
        return std::optional<CouronnePortails>();

    if (!r.PortailsSansTrace)
        r.DateHeureEtude = T;
    r.DatePremiereLune = annee.DateNouvelAn;
    r.NomMoisEtude = NomMois(T.mois());

    ctx.HeureChinEtude = calendrier::NumeroHeureChinoise(ctx.options, T);
    const Resultat<calendrier::MoisEtude> mois =
        calendrier::CalculMoisChinoisEtude(ctx, T, ctx.lieux.decalageReference(Lieux::Etude));
    if (!mois)
        return mois.erreur();
    calendrier::GardeMoisEtude(ctx, ctx.calendrier, mois.valeur());
    r.DateLuneSuivante = calendrier::DateNouvelAnChinois(ctx, annee.annee + 1);
    if (Resultat<QString> tronc = calendrier::CalculTroncAnneeEtude(ctx, ctx.calendrier, annee.annee); !tronc)
        return tronc.erreur();
    const Resultat<int> brancheEtude = calendrier::CalculArbreAnneeEtude(ctx, ctx.calendrier, annee.annee);
    if (!brancheEtude)
        return brancheEtude.erreur();
    // Le jour se compte au lieu de naissance, pour la date d'étude aussi.
    const Resultat<const FicheArbre*> jour =
        calendrier::CalculJourChinois(ctx, T, ctx.lieux.decalageReference(Lieux::Naissance));
    if (!jour)
        return jour.erreur();
    calendrier::RempliTextesPilier(ctx, ctx.calendrier.jourEtude, *jour.valeur());
    r.TroncJourEtude = jour.valeur()->Tronc;
    const Resultat<calendrier::PilierHeure> heure = calendrier::CalculHeureChinoise(ctx, r.TroncJourEtude, T);
    if (!heure)
        return heure.erreur();
    ctx.calendrier.NumJourChin = heure->numero;
    calendrier::RempliTextesPilier(ctx, ctx.calendrier.heureEtude, *heure->ligne);

    e.y = brancheEtude.valeur();
    e.MoisChinNaissance = ctx.calendrier.MoisChinNaissance;
    e.HeureChinNaissance = naissance.HeureChinNaissance;
    e.MoisChinEtude = mois->mois;
    e.JourChinEtude = mois->jour;
    e.HeureChinEtude = ctx.HeureChinEtude;
    couronne.portails = CalculePortails(e);
    r.PortailAnnee = couronne.portails.annee;
    r.PortailMois = couronne.portails.mois;
    r.PortailJour = couronne.portails.jour;
    r.PortailHeure = couronne.portails.heure;
    if (r.PortailsSansTrace)
        return std::optional<CouronnePortails>();
    couronne.heures = IntervallesHeuresJour(ctx, services, T);
    // La plage de l'heure d'étude, chaque bout à l'heure légale de son propre instant : la
    // couronne, les pages et les rapports la disent telle quelle.
    r.TexteHeureEtude = couronne.heures[static_cast<std::size_t>(ctx.HeureChinEtude - 1)];
    return std::optional<CouronnePortails>(couronne);
}

namespace
{

// Minutes dont le jour chinois devance l'heure solaire du lieu d'étude : le méridien de
// référence avec les heures Darinko (le jour du mois lunaire, qui fait le portail du jour, se
// compte là), une heure sans elles (la première heure commence la veille à 23 h).
double AvanceJourChinois(const Contexte& ctx)
{
    const ValeurDate x = ValeurDate::depuis(2000, 1, 1);
    const ValeurDate auMeridien =
        calendrier::VersMeridienReference(ctx.options, x, ctx.lieux.decalageReference(Lieux::Etude));
    const double meridien = std::round((auMeridien.serie() - x.serie()) * 1440.0);
    return meridien + (ctx.options.HeuresDarinko ? 0 : 60);
}

ValeurDate ArrondiMinute(ValeurDate d)
{
    return ValeurDate(std::round(d.serie() * 1440.0) / 1440.0);
}

} // namespace

ValeurDate JourChinoisDe(const Contexte& ctx, ValeurDate solaire)
{
    return ArrondiMinute(solaire.plusMinutes(AvanceJourChinois(ctx))).dateSeule();
}

std::array<ValeurDate, 12> DebutsHeuresJourChinois(const Contexte& ctx, ValeurDate jour)
{
    // Les heures commencent aux heures paires (Darinko) ou impaires de l'heure solaire ; celles
    // du jour sont les douze dont la première minute tombe dans le jour chinois.
    const double avance = AvanceJourChinois(ctx);
    const ValeurDate grille = jour.dateSeule().plusMinutes(ctx.options.HeuresDarinko ? 0 : -60);
    const double premier = std::ceil((-avance + (ctx.options.HeuresDarinko ? 0 : 60) - 1) / 120.0);
    std::array<ValeurDate, 12> debuts;
    for (std::size_t k = 0; k < 12; ++k)
        debuts[k] = grille.plusMinutes(120.0 * (premier + static_cast<double>(k)));
    return debuts;
}

ValeurDate LegaleDeSolaire(const Contexte& ctx, ServicesPeriodes& services, ValeurDate solaire)
{
    const QString& decalage = ctx.panneauEtude.TexteDecalageLieu;
    // L'écart de l'heure solaire à l'heure légale, refait tant que l'heure légale essayée n'est
    // pas dans la même période que l'heure cherchée (nuits de changement d'heure). Quand il
    // oscille entre deux valeurs, l'instant est dans l'heure que la nuit du retour à l'heure
    // d'hiver fait passer deux fois, et la correction lit l'heure légale comme son premier
    // passage : c'est le second, au plus petit écart, celui de la nouvelle période.
    double ecart = 0;
    double plusPetit = 0;
    bool juste = false;
    for (int essai = 0; essai < 4 && !juste; ++essai)
    {
        plusPetit = essai == 0 ? ecart : std::min(plusPetit, ecart);
        const ValeurDate legale = ArrondiMinute(solaire.plusMinutes(ecart));
        const ValeurDate retour = HeureSolaireEtude(services.CorrigeHeureLegaleEtude(legale), decalage);
        const double manque = std::round((solaire.serie() - retour.serie()) * 1440.0);
        juste = manque == 0;
        if (!juste)
            ecart += manque;
    }
    return ArrondiMinute(solaire.plusMinutes(juste ? ecart : plusPetit));
}

std::array<QString, 12> IntervallesHeuresJour(const Contexte& ctx, ServicesPeriodes& services,
                                              ValeurDate solaire)
{
    std::array<QString, 12> textes;
    for (const ValeurDate debut : DebutsHeuresJourChinois(ctx, JourChinoisDe(ctx, solaire)))
    {
        const int n = calendrier::NumeroHeureChinoise(ctx.options, debut.plusMinutes(1));
        textes[static_cast<std::size_t>(n - 1)] =
            LegaleDeSolaire(ctx, services, debut).formatHHmm() + QStringLiteral("–") +
            LegaleDeSolaire(ctx, services, debut.plusHeures(2)).formatHHmm();
    }
    return textes;
}

EtudeTapee::EtudeTapee(Contexte& ctx, const QString& Branche, const NaissanceTheme& naissance,
                       ServicesPeriodes& services)
    : ctx_(ctx), panneau_(ctx.panneauEtude), branche_(Branche), naissance_(naissance), services_(services)
{
}

EtudeTapee::~EtudeTapee()
{
    ctx_.panneauEtude = panneau_;
    // Une date du panneau illisible n'a pas de portails : le thème l'a déjà dit.
    (void)calcule();
}

Resultat<void> EtudeTapee::prepare(ValeurDate legale)
{
    ctx_.panneauEtude.TexteDate = legale.formatJJMMAAAA();
    ctx_.panneauEtude.Heure = ValeurDate(legale.heureSeule());
    ++nombre;
    return calcule();
}

Resultat<ValeurDate> EtudeTapee::prepareSolaire(ValeurDate solaire)
{
    ValeurDate legale;
    for (int essai = 0; essai < 3; ++essai)
    {
        legale = ArrondiMinute(solaire.plusMinutes(ecart_));
        if (Resultat<void> fait = prepare(legale); !fait)
            return fait.erreur();
        const double ecart = std::round((legale.serie() - ctx_.periodes.DateEtudeJour.serie()) * 1440.0);
        if (ecart == ecart_)
            break;
        ecart_ = ecart;
    }
    return legale;
}

Resultat<void> EtudeTapee::calcule()
{
    const bool sansTrace = std::exchange(ctx_.periodes.PortailsSansTrace, true);
    const Resultat<std::optional<CouronnePortails>> fait =
        CalculePortailsEtude(ctx_, branche_, naissance_, services_);
    ctx_.periodes.PortailsSansTrace = sansTrace;
    if (!fait)
        return fait.erreur();
    return {};
}

Resultat<void> CalculePeriodesEtude(page::ControlePage& page, Contexte& ctx, const QString& Branche,
                                    const NaissanceTheme& naissance, ServicesPeriodes& services)
{
    const Resultat<std::optional<CouronnePortails>> couronne =
        CalculePortailsEtude(ctx, Branche, naissance, services);
    if (!couronne)
        return couronne.erreur();
    if (couronne.valeur())
    {
        DessineCouronnePortails(page, ctx, *couronne.valeur(), services.DessineHexagramme);
        if (const std::optional<TextesDateEtude> textes = CalculeTextesDateEtude(ctx))
        {
            ctx.periodes.LibelleAnneeEtude = textes->LibelleAnneeEtude;
            ctx.periodes.TexteDateEtude = textes->TexteDateEtude;
            AfficheDateEtude(page, ctx, *textes);
        }
    }
    return {};
}

} // namespace periodes
