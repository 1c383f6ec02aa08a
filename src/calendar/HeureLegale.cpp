#include "calendar/HeureLegale.h"

#include "shared/Arithmetique.h"
#include "shared/Journal.h"
#include "shared/Lieux.h"
#include "shared/Panneaux.h"
#include "shared/Texte.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace calendrier
{

namespace
{

// Plus grand nombre lisible d'une période : décalages et codes de règle (-100 à -300).
constexpr double kBornePeriode = 1000.0;

const QString kTitreZone = QStringLiteral("Sélection zone spéciale");
const QString kMessageZone = QStringLiteral(
    "Vous devez sélectionner la zone où se trouve le lieu de naissance ou de vie. En effet, la date "
    "d'étude correspond à une période où le pays considéré a connu des régimes horaires différents sur "
    "son territoire.");
const QString kSuffixeHMn = QStringLiteral(" h.mn");

// Borne d'une période : texte « aaaa-mm-jj[ hh:mm[:ss]] » (T permis pour l'espace) ou nombre de
// jours. Vide : rien. Lue à la main : un pays a des centaines de bornes, lues à chaque ouverture.
Resultat<std::optional<ValeurDate>> lisBorne(const QVariant& valeur)
{
    if (valeur.isNull())
        return std::optional<ValeurDate>();
    if (valeur.typeId() != QMetaType::QString)
    {
        bool ok = false;
        const double serie = valeur.toDouble(&ok);
        if (ok && std::isfinite(serie) && std::abs(serie) <= kBornePeriode * 10000)
            return std::optional<ValeurDate>(ValeurDate(serie));
    }
    const QString lu = valeur.toString();
    const QStringView borne = QStringView(lu).trimmed();
    if (borne.isEmpty())
        return std::optional<ValeurDate>();
    const qsizetype n = borne.size();
    const bool forme = (n == 10 || n == 16 || n == 19) && borne[4] == u'-' && borne[7] == u'-' &&
                       (n == 10 || ((borne[10] == u' ' || borne[10] == u'T') && borne[13] == u':')) &&
                       (n != 19 || borne[16] == u':');
    // Les chiffres de borne[debut, debut + longueur) en nombre ; -1 s'il y a autre chose.
    const auto chiffres = [&](qsizetype debut, qsizetype longueur)
    { return texte::LisChiffres(borne.mid(debut, longueur)).value_or(-1); };
    const int a = forme ? chiffres(0, 4) : -1, mo = forme ? chiffres(5, 2) : -1,
              j = forme ? chiffres(8, 2) : -1;
    const int h = n >= 16 ? chiffres(11, 2) : 0, mi = n >= 16 ? chiffres(14, 2) : 0,
              s = n == 19 ? chiffres(17, 2) : 0;
    if (!forme || a < 0 || mo < 0 || j < 0 || h < 0 || mi < 0 || s < 0 || !ValeurDate::dateValide(a, mo, j) ||
        h > 23 || mi > 59 || s > 59)
        return faitErreur(
            QStringLiteral("Le fichier du pays contient une date de période illisible : « %1 ».").arg(borne));
    return std::optional<ValeurDate>(ValeurDate::depuis(a, mo, j, h, mi, s));
}

bool couvre(const PeriodeLegale& p, ValeurDate d)
{
    return p.bornee && p.debut <= d && d < p.fin;
}

// Paramètre d'une liste : le nombre en tête de son texte, 0 s'il manque.
double parametre(const QStringList& liste, int position)
{
    return position < liste.size() ? LisNombreEnTete(liste.at(position)) : 0.0;
}

int parametreEntier(const QStringList& liste, int position)
{
    return static_cast<int>(arith::CInt(parametre(liste, position)));
}

// Les lettres des listes se comparent exactement : minuscules, sans blancs.
bool lettre(const QStringList& liste, int position, QLatin1Char attendue)
{
    return position < liste.size() && liste.at(position) == QString(attendue);
}

// Jour de la semaine compté du dimanche (1) au samedi (7).
int jourSemaineDimanche(ValeurDate d)
{
    return d.jourSemaine() % 7 + 1;
}

// Le jour de semaine « jour » de rang « rang » en partant de base (exclue), vers l'avant
// (sens 1) ou vers l'arrière (sens -1), sur 31 jours au plus, à « heures » heures ; la base à
// 0 h quand le rang n'est pas atteint.
ValeurDate chercheJour(ValeurDate base, int sens, int jour, int rang, int heures)
{
    int compte = 0;
    for (int k = 1; k <= 31; ++k)
    {
        const ValeurDate d = base.plusJours(sens * k);
        if (jourSemaineDimanche(d) == jour && ++compte == rang)
            return d.plusHeures(heures);
    }
    return base;
}

void appliqueDecalage(CorrectionLegale& r, ValeurDate d, double hmn)
{
    r.resultat = d.plusMinutes(-MinutesHMn(hmn));
    r.TexteCorrectionSaison = FormatHeuresCorrection(-hmn) + kSuffixeHMn;
}

// Aucune période ne couvre la date : aucun décalage deviné, la date reste telle quelle et
// l'appelant la refuse.
void sansPeriode(CorrectionLegale& r, ValeurDate d)
{
    r.periodeTrouvee = false;
    r.resultat = d;
    r.TexteCorrectionSaison = QStringLiteral("Aucune période");
}

} // namespace

Resultat<PeriodesLegales> LisPeriodes(plateforme::Recordset& DECALAGE)
{
    PeriodesLegales periodes;
    periodes.reserve(static_cast<std::size_t>(DECALAGE.RecordCount()));
    for (DECALAGE.MoveFirst(); !DECALAGE.estEOF(); DECALAGE.MoveNext())
    {
        auto debut = lisBorne(DECALAGE.Fields(QStringLiteral("debut")));
        if (!debut)
            return debut.erreur();
        auto fin = lisBorne(DECALAGE.Fields(QStringLiteral("fin")));
        if (!fin)
            return fin.erreur();
        PeriodeLegale p;
        p.bornee = debut->has_value() && fin->has_value();
        if (p.bornee)
        {
            p.debut = **debut;
            p.fin = **fin;
        }
        p.decalage = DECALAGE.Fields(QStringLiteral("decalage")).toDouble();
        // Un décalage d'heures ou un code de règle (-100 à -300) ; au-delà, la table est illisible.
        if (!std::isfinite(p.decalage) || std::abs(p.decalage) > kBornePeriode)
            return faitErreur(QStringLiteral("La table des heures légales contient un décalage illisible."),
                              QString::number(p.decalage));
        p.ZONE = texte::NettoieTexte(DECALAGE.Fields(QStringLiteral("ZONE")));
        const auto liste = [&](const QString& champ)
        { return texte::Decoupe(DECALAGE.Fields(champ).toString(), QStringLiteral(",")); };
        p.comment = liste(QStringLiteral("comment"));
        p.correction = liste(QStringLiteral("correction"));
        periodes.push_back(std::move(p));
    }
    DECALAGE.MoveFirst();
    return periodes;
}

VilleCourante LisVilleCourante(const plateforme::Recordset& villes)
{
    VilleCourante v;
    v.NumPays = villes.Fields(QStringLiteral("NumPays")).toInt();
    v.decalage = texte::LisNombre(villes.Fields(QStringLiteral("decalage")).toString());
    if (!texte::DecalageLisible(v.decalage))
        v.decalage = 0.0;
    return v;
}

double LisNombreEnTete(QStringView texte)
{
    // Un paramètre de règle est un mois, un jour, une heure ou un décalage : jamais 1e30.
    const double valeur = LisNombreSaisi(texte);
    return std::abs(valeur) <= kBornePeriode ? valeur : 0.0;
}

double LisNombreSaisi(QStringView texte)
{
    // Lu sans allocation : la correction lit ses paramètres à chaque appel.
    char chiffres[64];
    std::size_t n = 0;
    qsizetype i = 0;
    while (i < texte.size() && texte[i].isSpace())
        ++i;
    const auto prend = [&](bool garde)
    {
        if (garde && i < texte.size() && n < sizeof chiffres)
            chiffres[n++] = static_cast<char>(texte[i++].unicode());
        return garde;
    };
    if (i < texte.size() && texte[i] == u'+')
        ++i;
    else
        prend(i < texte.size() && texte[i] == u'-');
    bool avecChiffres = false;
    while (prend(i < texte.size() && texte[i].isDigit() && texte[i].unicode() < 128))
        avecChiffres = true;
    if (prend(i < texte.size() && texte[i] == u'.'))
        while (prend(i < texte.size() && texte[i].isDigit() && texte[i].unicode() < 128))
            avecChiffres = true;
    double valeur = 0.0;
    if (avecChiffres)
        std::from_chars(chiffres, chiffres + n, valeur);
    return valeur;
}

ValeurDate DateSerie(int annee, int mois, int jour)
{
    const int moisTotal = annee * 12 + (mois - 1);
    const int a = static_cast<int>(std::floor(moisTotal / 12.0));
    return ValeurDate::depuis(a, moisTotal - a * 12 + 1, 1).plusJours(jour - 1);
}

int MinutesHMn(double hmn)
{
    const texte::HeuresMinutes hm = texte::DecoupeHMn(hmn);
    return hm.heures * 60 + hm.minutes;
}

QString FormatHeuresCorrection(double heures)
{
    const double arrondi = std::round(heures * 100.0) / 100.0;
    QString t = QString::number(std::fabs(arrondi), 'f', 2);
    if (t.startsWith(QLatin1Char('0')))
        t.remove(0, 1);
    return arrondi < 0.0 ? QLatin1Char('-') + t : t;
}

CorrectionLegale CalculeCorrectionLegale(const PeriodesLegales& Periodes, ValeurDate DateHeure,
                                         const VilleCourante& ville, const QString& zoneMemorisee)
{
    CorrectionLegale r;
    const ValeurDate d = DateHeure;
    const int n = static_cast<int>(Periodes.size());
    if (n == 0)
    {
        // Aucun fichier de pays lu (les essais sans pays d'étude) : l'ancienne correction d'une
        // heure, la même pour le thème, les pages et la recherche. Un fichier lu qui ne couvre pas
        // la date, lui, la fait refuser.
        appliqueDecalage(r, d, 1.0);
        r.periodeTrouvee = true;
        return r;
    }

    // La période qui couvre la date : la dernière, dans l'ordre de la table, de celles qui
    // commencent au plus tard à cette date.
    int courant = 0;
    while (courant < n && !(Periodes[courant].bornee && Periodes[courant].debut > d))
        ++courant;
    if (courant == n)
        courant = n - 1;
    while (courant >= 0 && !couvre(Periodes[courant], d))
        --courant;
    if (courant < 0)
    {
        sansPeriode(r, d);
        return r;
    }
    r.periodeTrouvee = true;

    // Période à zones : la ligne de la zone du lieu, ou la première ligne de la période.
    int premiere = courant;
    if (!Periodes[courant].ZONE.isEmpty())
    {
        r.avecZones = true;
        r.legendes = Periodes[courant].comment;
        premiere = 0;
        while (!(Periodes[premiere].bornee && Periodes[premiere].fin > d))
            ++premiere;
        r.cleZone = ville.NumPays > 0 ? QString::number(ville.NumPays) : zoneMemorisee.trimmed();
        courant = premiere;
        // Seules les lignes de la période couverte comptent, jamais celles d'une période suivante.
        for (int i = premiere; !r.cleZone.isEmpty() && i < n && Periodes[i].debut <= d; ++i)
            if (Periodes[i].ZONE == r.cleZone && couvre(Periodes[i], d))
            {
                courant = i;
                break;
            }
    }

    const PeriodeLegale& ligne = Periodes[courant];
    const int codeLigne = static_cast<int>(ligne.decalage);
    const bool regleEte = ligne.decalage == code::EteDernierJour ||
                          ligne.decalage == code::EtePremierOuDernier || ligne.decalage == code::EteRang ||
                          ligne.decalage == code::EteZones;
    if (ligne.decalage == code::Aucun)
    {
        r.SansCorrectionLieu = true;
        r.resultat = d;
        r.TexteCorrectionSaison = QStringLiteral("Aucun");
        return r;
    }
    if (ligne.decalage == code::DeuxCorrections)
    {
        const QStringList& p = ligne.correction;
        const int heures = ville.decalage < parametre(p, 0) ? parametreEntier(p, 1) : parametreEntier(p, 2);
        r.resultat = d.plusHeures(heures);
        r.TexteCorrectionSaison = FormatHeuresCorrection(heures) + kSuffixeHMn;
        return r;
    }
    if (!regleEte)
    {
        appliqueDecalage(r, d, ligne.decalage);
        return r;
    }

    // Règle d'heure d'été.
    // Dans une période à zones, comment tient les légendes : la règle est alors dans correction.
    const QStringList& p =
        codeLigne == code::EtePremierOuDernier || codeLigne == code::EteZones || !ligne.ZONE.isEmpty()
            ? ligne.correction
            : ligne.comment;
    int codeRegle = codeLigne;
    if (codeLigne == code::EteZones)
    {
        // La règle d'une période à zones se lit sur la ligne de la zone du lieu, dans la période ;
        // sans elle, la date n'est couverte par aucune période.
        int zone = courant;
        while (zone >= premiere && (r.cleZone.isEmpty() || Periodes[zone].ZONE != r.cleZone))
            --zone;
        if (zone < premiere)
        {
            sansPeriode(r, d);
            return r;
        }
        codeRegle = static_cast<int>(Periodes[zone].decalage);
    }
    const double standard = parametre(p, 0);
    const double ete = parametre(p, 1);
    const int jour = parametreEntier(p, 2);
    const int moisDebut = parametreEntier(p, 3);
    const int moisFin = parametreEntier(p, 4);
    const int heureDebut = parametreEntier(p, 5);
    const int heureFin = parametreEntier(p, 6);
    const int annee = d.annee();

    ValeurDate debut;
    if ((codeRegle == code::EtePremierOuDernier && lettre(p, 9, QLatin1Char('p'))) ||
        codeRegle == code::EteRang)
    {
        const int rang = codeRegle == code::EteRang ? parametreEntier(p, 7) : 1;
        debut = chercheJour(DateSerie(annee, moisDebut, 0), 1, jour, rang, heureDebut);
    }
    else
        debut = chercheJour(DateSerie(annee, moisDebut + 1, 1), -1, jour, 1, heureDebut);

    ValeurDate fin;
    if (codeRegle == code::EteRang && !lettre(p, 8, QLatin1Char('d')))
        fin = chercheJour(DateSerie(annee, moisFin, 0), 1, jour, 1, heureFin);
    else
        fin = chercheJour(DateSerie(annee, moisFin + 1, 1), -1, jour, 1, heureFin);

    // Hémisphère sud : l'été va du début à la fin en passant par le Nouvel An.
    const bool enEte = moisDebut > moisFin ? (d >= debut || d < fin) : (debut <= d && d < fin);
    appliqueDecalage(r, d, enEte ? ete : standard);
    return r;
}

namespace
{

std::optional<Avertissement> alerteZone(Lieux& lieux)
{
    if (lieux.actionsEnCours > 0)
    {
        if (lieux.alerteZoneDonnee)
            return std::nullopt;
        lieux.alerteZoneDonnee = true;
    }
    return Avertissement{kTitreZone, kMessageZone};
}

// Dit au journal, une fois par action (chaque heure d'une page de calendrier est corrigée), que
// l'heure légale n'a pas de pays.
void alerteSansFichier(Lieux& lieux)
{
    if (lieux.actionsEnCours > 0)
    {
        if (lieux.alerteSansFichierDonnee)
            return;
        lieux.alerteSansFichierDonnee = true;
    }
    qCWarning(journal::calendrier, "Heure légale corrigée d'une heure : aucun fichier de pays lu.");
}

std::optional<Avertissement> alertePeriode(Lieux& lieux, ValeurDate d)
{
    if (lieux.actionsEnCours > 0)
    {
        if (lieux.alertePeriodeDonnee)
            return std::nullopt;
        lieux.alertePeriodeDonnee = true;
    }
    return Avertissement{QStringLiteral("Heure légale"), TexteSansPeriode(d)};
}

} // namespace

namespace
{

// Ce que la correction d'un lieu écrit, quel qu'il soit : les avertissements du lieu et la liste
// des zones de son panneau, remplie et choisie dans une période à zones, vidée et cachée hors
// d'elle. zoneMemorisee : la zone retenue pour ce lieu quand sa ville n'en donne pas.
CorrectionLegale appliqueAuLieu(Lieux& lieux, ListeZones& zones, bool naissance,
                                const PeriodesLegales& Periodes, ValeurDate DateHeure,
                                const VilleCourante& ville, const QString& zoneMemorisee)
{
    CorrectionLegale c = CalculeCorrectionLegale(Periodes, DateHeure, ville, zoneMemorisee);
    if (Periodes.empty())
        alerteSansFichier(lieux);
    else if (!c.periodeTrouvee)
    {
        if (!naissance)
            lieux.EtudeSansPeriode = true;
        c.avertissement = alertePeriode(lieux, DateHeure);
    }

    if (c.avecZones)
    {
        zones.vide();
        for (const QString& legende : c.legendes)
            zones.ajoute(legende);
        zones.visible = true;
        lieux.RemplissageZones = true;
        for (int i = 0; !c.cleZone.isEmpty() && i < zones.elements.size(); ++i)
            if (zones.elements.at(i).left(1) == c.cleZone)
            {
                zones.selection = i;
                break;
            }
        lieux.RemplissageZones = false;
        if (zones.selection < 0)
            c.avertissement = alerteZone(lieux);
    }
    else if (c.periodeTrouvee)
    {
        // Une liste cachée ne garde aucune zone : la fiche n'en reçoit pas une d'une autre date.
        zones.vide();
        zones.visible = false;
    }
    return c;
}

} // namespace

CorrectionLegale AppliqueHeureLegaleNaissance(Lieux& lieux, PanneauNaissance& panneau,
                                              const PeriodesLegales& Periodes, ValeurDate DateHeure,
                                              const VilleCourante& ville, const QVariant& ZONELIBRE)
{
    const CorrectionLegale c = appliqueAuLieu(lieux, panneau.zones, true, Periodes, DateHeure, ville,
                                              texte::NettoieTexte(ZONELIBRE));
    // Le cadre des zones est celui du panneau de naissance : seul ce lieu le commande.
    if (c.avecZones)
    {
        panneau.CadreZonesActif = true;
        panneau.OptionsZoneActives = true;
    }
    else if (c.periodeTrouvee)
        panneau.CadreZonesActif = false;
    panneau.TexteCorrectionSaison = c.TexteCorrectionSaison;
    return c;
}

CorrectionLegale AppliqueHeureLegaleEtude(Lieux& lieux, ListeZones& zones, QString& ZoneDateEtude,
                                          const PeriodesLegales& Periodes, ValeurDate DateHeure,
                                          const VilleCourante& ville)
{
    CorrectionLegale c = appliqueAuLieu(lieux, zones, false, Periodes, DateHeure, ville, ZoneDateEtude);
    if (!c.avecZones && c.periodeTrouvee && !ZoneDateEtude.isEmpty())
    {
        ZoneDateEtude.clear();
        c.reglagesChanges = true;
    }
    return c;
}

void SuitesCorrections::retiens(const CorrectionLegale& c)
{
    if (c.avertissement &&
        std::find(avertissements.begin(), avertissements.end(), *c.avertissement) == avertissements.end())
        avertissements.push_back(*c.avertissement);
    reglagesChanges = reglagesChanges || c.reglagesChanges;
}

QString TexteSansPeriode(ValeurDate DateHeure)
{
    return QStringLiteral("Le fichier du pays n'a aucune période d'heure légale pour le %1 : cette date "
                          "n'est pas corrigée et le thème n'est pas dressé. Choisissez une date que le "
                          "fichier couvre.")
        .arg(DateHeure.formatJJMMAAAAHHmm());
}

UneActionUtilisateur::UneActionUtilisateur(Lieux& lieux) : lieux_(lieux)
{
    if (lieux_.actionsEnCours++ == 0)
    {
        lieux_.alerteZoneDonnee = false;
        lieux_.alertePeriodeDonnee = false;
        lieux_.alerteSansFichierDonnee = false;
        lieux_.EtudeSansPeriode = false;
    }
}

UneActionUtilisateur::~UneActionUtilisateur()
{
    --lieux_.actionsEnCours;
}

} // namespace calendrier
