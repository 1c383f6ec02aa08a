#include "calendar/MoisLunaire.h"

#include "calendar/JourChinois.h"
#include "calendar/NouvellesLunes.h"
#include "calendar/PilierAnnee.h"
#include "calendar/PilierJour.h"
#include "calendar/TermesSolaires.h"

#include <QStringBuilder>
#include <charconv>
#include <cmath>

namespace calendrier
{

namespace
{

int JoursEntre(ValeurDate debut, ValeurDate fin)
{
    return static_cast<int>(std::lround(fin.serie() - debut.serie()));
}

// Le mois trouvé : la lunaison qui l'ouvre, son numéro et le mois intercalaire de l'année
// décidée en dernier.
struct MoisTrouve
{
    int lunaison = 0;
    int mois = 0;
    int MoisIntercalaire = -2;
};

// Marche sur les lunaisons depuis la première de l'année de l'instant. Un mois commence
// heuresAvance heures avant 0 h le jour de sa nouvelle lune. Le mois intercalaire est décidé à
// la lunaison du Nouvel An, et de nouveau à la deuxième lunaison quand decideDeNouveau.
Resultat<MoisTrouve> TrouveMoisLunaire(Calendrier cal, ValeurDate instant, int heuresAvance,
                                       bool decideDeNouveau)
{
    const int annee = instant.annee();
    const LunaisonsAnnee lunaisons = LunaisonsDeLAnnee(cal, annee);
    const int N0 = lunaisons.premiere;
    int intercalaire = -2;
    const auto decide = [&](int anneeDecidee) -> Resultat<void>
    {
        const Resultat<AnneeCalendrier> decidee = CalculeMoisIntercalaire(cal, anneeDecidee);
        if (!decidee)
            return decidee.erreur();
        intercalaire = decidee->MoisIntercalaire;
        return {};
    };
    int c = 0; // numéro du mois, plus un
    int f = 0; // rang de la lunaison du Nouvel An depuis N0
    for (int i = 0; i < LunaisonsAnnee::kJours; ++i)
    {
        const ValeurDate NL = lunaisons.jours[static_cast<std::size_t>(i)];
        if (i == 0)
        {
            // La première lunaison de l'année ouvre l'année chinoise, ou ouvre encore le dernier
            // mois de la précédente quand le Nouvel An est la suivante.
            if (lunaisons.nouvelAn == N0)
            {
                if (Resultat<void> fait = decide(annee); !fait)
                    return fait.erreur();
                c = 1;
                f = 0;
            }
            else
            {
                c = 0;
                f = 1;
            }
        }
        if (i == 1 && (decideDeNouveau || c == 1))
        {
            if (Resultat<void> fait = decide(instant < NL ? annee - 1 : annee); !fait)
                return fait.erreur();
        }
        if (instant < NL.plusHeures(-heuresAvance))
        {
            int m = c - 1;
            if (m < 1)
                m += 12;
            return MoisTrouve{N0 + i - 1, m, intercalaire};
        }
        // La lunaison qui suit le mois intercalaire en reprend le numéro.
        if (i - f != intercalaire)
            ++c;
    }
    return faitErreur(QStringLiteral("Erreur : Le mois chinois n'a pas été trouvé"),
                      QStringLiteral("instant %1").arg(instant.formatJJMMAAAAHHmm()));
}

} // namespace

int NumeroTroncPremierMois(int troncAnnee)
{
    // Les troncs d'année vont par paires à cinq rangs d'écart (GIAP et KY…) ; le premier mois
    // de la paire k (0 à 4) a le tronc de rang 2k + 3, ramené dans les dix.
    if (troncAnnee < 1 || troncAnnee > 10)
        return 0;
    return (2 * ((troncAnnee - 1) % 5) + 2) % 10 + 1;
}

QString TroncPremierMois(const QString& troncAnnee)
{
    return TroncNumero(NumeroTroncPremierMois(NumeroTronc(troncAnnee)));
}

Resultat<const FicheArbre*> PilierDuMois(const TableArbres& table, const QString& troncAnnee, int mois)
{
    const Resultat<const FicheArbre*> premier =
        ArbrePremierMoisDuTronc(table, NumeroTroncPremierMois(NumeroTronc(troncAnnee)));
    if (!premier)
        return premier;
    int p = (premier.valeur()->num + mois - 1) % 60;
    if (p == 0)
        p = 60;
    return ArbreParNumero(table, p);
}

QString SuiteTexteMoisChinois(const FicheArbre& ligne)
{
    const QChar retour = QLatin1Char('\r');
    return QStringLiteral(", ") % ligne.ArbreChinois % QLatin1Char(' ') % ligne.Tronc % retour %
           QLatin1Char(' ') % TexteArbre(ligne) % retour % QLatin1Char(' ') % TexteQualite(ligne) % retour %
           QLatin1Char(' ') % ligne.NomArbre;
}

Resultat<MoisNaissance> CalculMoisChinois(Calendrier cal, ValeurDate naissance, DecalageReference lieu,
                                          const QString& troncAnnee)
{
    ValeurDate D = VersMeridienReference(cal.options, naissance, lieu);
    // Sans l'option d'heure, l'année change à 23 h la veille du Nouvel An : une naissance de
    // cette dernière heure est du premier jour du premier mois, comme de l'année qui commence.
    if (!cal.options.HeuresDarinko)
    {
        const ValeurDate nouvelAn = DateNouvelAnChinois(cal, D.plusHeures(1).annee());
        if (D < nouvelAn && DansAnneeOuverte(cal.options, D, nouvelAn))
            D = nouvelAn;
    }
    const Resultat<MoisTrouve> trouve = TrouveMoisLunaire(cal, D, 0, false);
    if (!trouve)
        return trouve.erreur();
    const int m = trouve->mois;
    const ValeurDate debut = DateNouvelleLune(cal, trouve->lunaison).dateSeule();
    const Resultat<const FicheArbre*> pilier = PilierDuMois(cal.arbres, troncAnnee, m);
    if (!pilier)
        return pilier.erreur();
    const FicheArbre& ligne = *pilier.valeur();
    char chiffres[12];
    const char* finChiffres = std::to_chars(chiffres, chiffres + sizeof chiffres, m).ptr;
    MoisNaissance r;
    r.TexteMoisChinois = QStringLiteral("Mois chinois : ") %
                         QLatin1StringView(chiffres, finChiffres - chiffres) % ligne.tire.suiteTexteMois;
    r.mois = m;
    r.jour = JoursEntre(debut, D.dateSeule()) + 1;
    r.NumSigneMois = ligne.Numsigne;
    r.MoisIntercalaire = trouve->MoisIntercalaire;
    return r;
}

Resultat<MoisEtude> CalculMoisChinoisEtude(Calendrier cal, ValeurDate dateEtude, DecalageReference lieu)
{
    return MoisDuJourChinois(cal, JourChinoisDe(cal.options, dateEtude, lieu));
}

Resultat<MoisEtude> MoisDuJourChinois(Calendrier cal, ValeurDate jour)
{
    // Le mois et le jour se lisent sur le même jour entier : un instant ne peut pas être avant la
    // nouvelle lune pour le mois et déjà son jour pour le quantième.
    const Resultat<MoisTrouve> trouve = TrouveMoisLunaire(cal, jour.dateSeule(), 0, true);
    if (!trouve)
        return trouve.erreur();
    MoisEtude r;
    r.mois = trouve->mois;
    r.MoisIntercalaire = trouve->MoisIntercalaire;
    r.debut = DateNouvelleLune(cal, trouve->lunaison);
    r.suivant = DateNouvelleLune(cal, trouve->lunaison + 1);
    const ValeurDate debut = r.debut.dateSeule();
    r.jour = JoursEntre(debut, jour.dateSeule()) + 1;

    // Le tronc est celui de l'année chinoise où le mois commence : un mois ouvert en janvier
    // avant le Nouvel An appartient encore à l'année précédente.
    r.anneeDuMois = debut.annee() - (debut < DateNouvelAnChinois(cal, debut.annee()) ? 1 : 0);
    const Resultat<const FicheArbre*> annee = ArbreParNumero(cal.arbres, NumeroCycleAnnee(r.anneeDuMois));
    if (!annee)
        return annee.erreur();
    const Resultat<const FicheArbre*> pilier = PilierDuMois(cal.arbres, annee.valeur()->Tronc, r.mois);
    if (!pilier)
        return pilier.erreur();
    r.pilier = pilier.valeur();
    return r;
}

void GardeMoisEtude(Calendrier cal, ResultatsCalendrier& r, const MoisEtude& m)
{
    r.MoisChinEtude = m.mois;
    r.JourChinEtude = m.jour;
    RempliTextesPilier(cal, r.moisEtude, *m.pilier);
    r.DateDebutMoisEtude = m.debut;
    r.DateDebutMoisSuivant = m.suivant;
    r.MoisIntercalaire = m.MoisIntercalaire;
}

} // namespace calendrier
