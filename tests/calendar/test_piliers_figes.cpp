// Résultats figés des piliers et des dates lunaires, de 1900 à 2100 : tout ce que le calendrier
// écrit pour un jour (nombres et textes), comparé à ce que le calcul donnait quand le fichier a
// été écrit. Une accélération du calcul ne doit rien y changer. Après un changement voulu des
// résultats, KELAN_ECRIT_FIGES=1 récrit le fichier, à relire avant de l'enregistrer.
#include "calendar/MoisLunaire.h"
#include "calendar/PilierAnnee.h"
#include "calendar/PilierAnneeEtude.h"
#include "calendar/PilierHeure.h"
#include "calendar/PilierJour.h"
#include "support/ResultatsFiges.h"
#include "test_piliers_contexte.h"

#include <QCryptographicHash>
#include <QStringList>
#include <gtest/gtest.h>

using namespace calendrier;

namespace
{

const QString kFichier = QStringLiteral(KELAN_SOURCES "/tests/calendar/piliers_figes.txt");

QString Date(ValeurDate d)
{
    return d.formatJJMMAAAAHHmm();
}

void AjoutePilier(QStringList& champs, const TextesPilier& t)
{
    champs << t.TexteArbre << t.Arbre << t.TexteQualite << t.Element << t.NomArbre << t.Tronc << t.NomTronc
           << t.ElementTronc << t.Branche << t.NuanceBranche;
}

// Tout ce qu'un jour fait écrire, une valeur par champ ; une erreur s'écrit à sa place.
QStringList ChampsDuJour(Contexte& ctx, ValeurDate instant, const PersonneNaissance& personne)
{
    QStringList champs;
    const auto erreur = [&](const Erreur& e) { champs << QStringLiteral("ERREUR ") + e.message; };
    ResultatsCalendrier& r = ctx.calendrier;

    const AnneeChinoise chinoise = AnneeChinoiseDe(calendrier::Calendrier(ctx), instant);
    champs << QString::number(chinoise.annee) << Date(chinoise.DateNouvelAn);
    if (const Resultat<AnneeNatale> a =
            CalculArbreAnnee(calendrier::Calendrier(ctx), ctx.calendrier, chinoise.annee, personne))
        champs << QString::number(a->SECTEURPERSO) << QString::number(a->NUMMOISCHIN) << a->ANNEECHIN
               << a->Destin << a->qualitecosm << a->cleImage << a->infoBulle << a->etiquette;
    else
        erreur(a.erreur());
    champs << r.BrancheAnnee << QString::number(r.NumBrancheAnnee) << r.TroncAnnee << r.NomTroncAnnee
           << QString::number(r.NumTroncAnnee) << r.NuanceBrancheAnnee << r.ElementNatal
           << QString::number(r.NumElementNatal) << r.TroncAnneeNatale << r.NomArbreNatal << r.TexteNom
           << r.TexteNaissance << r.TexteAnneeChinoise << r.TexteQualiteCosmique;

    // Chaque résultat gardé là où le thème le garde.
    if (const Resultat<MoisNaissance> m =
            CalculMoisChinois(calendrier::Calendrier(ctx), instant,
                              ctx.lieux.decalageReference(Lieux::Naissance), r.TroncAnnee))
    {
        r.MoisChinNaissance = m->mois;
        r.JourChinNaissance = m->jour;
        champs << QString::number(m->mois) << QString::number(m->jour) << QString::number(m->NumSigneMois)
               << m->TexteMoisChinois << QString::number(m->MoisIntercalaire);
    }
    else
        erreur(m.erreur());

    const Resultat<const FicheArbre*> jour = CalculJourChinois(calendrier::Calendrier(ctx), instant,
                                                               ctx.lieux.decalageReference(Lieux::Naissance));
    if (jour)
    {
        RempliTextesPilier(calendrier::Calendrier(ctx), r.jourEtude, *jour.valeur());
        champs << QString::number(jour.valeur()->num);
        if (const Resultat<PilierHeure> h =
                CalculHeureChinoise(calendrier::Calendrier(ctx), jour.valeur()->Tronc, instant))
        {
            r.NumJourChin = h->numero;
            RempliTextesPilier(calendrier::Calendrier(ctx), r.heureEtude, *h->ligne);
            champs << QString::number(h->heure) << QString::number(h->ligne->num);
        }
        else
            erreur(h.erreur());
    }
    else
        erreur(jour.erreur());
    champs << QString::number(r.NumJourChin);
    AjoutePilier(champs, r.jourEtude);
    AjoutePilier(champs, r.heureEtude);

    if (const Resultat<MoisEtude> e = CalculMoisChinoisEtude(calendrier::Calendrier(ctx), instant,
                                                             ctx.lieux.decalageReference(Lieux::Etude)))
    {
        if (const Resultat<QString> t =
                CalculTroncAnneeEtude(calendrier::Calendrier(ctx), ctx.calendrier, e->anneeDuMois);
            !t)
            erreur(t.erreur());
        GardeMoisEtude(calendrier::Calendrier(ctx), r, e.valeur());
    }
    else
        erreur(e.erreur());
    champs << QString::number(r.MoisChinEtude) << QString::number(r.JourChinEtude)
           << Date(r.DateDebutMoisEtude) << Date(r.DateDebutMoisSuivant);
    AjoutePilier(champs, r.moisEtude);

    if (const Resultat<AnneeEtude> e = CalculAnneeEtude(calendrier::Calendrier(ctx), ctx.calendrier, instant))
        champs << QString::number(e->AnneeEtudeChin) << QString::number(e->branche)
               << QString::number(e->tronc);
    else
        erreur(e.erreur());
    if (const Resultat<QString> t =
            CalculTroncAnneeEtude(calendrier::Calendrier(ctx), ctx.calendrier, chinoise.annee))
        champs << t.valeur();
    else
        erreur(t.erreur());
    champs << QString::number(r.NumCycleAnneeEtude) << r.TexteNumAnneeEtude << r.BrancheCycleAnneeEtude
           << QString::number(r.NumSigneAnneeEtude) << r.ElementArbreEtude << r.QualiteAnneeEtude
           << r.TexteAnneeEtude;
    AjoutePilier(champs, r.anneeEtude);
    return champs;
}

// Une ligne par jour : la date, les nombres les plus parlants, puis l'empreinte de tous les
// champs (un texte changé se voit à l'empreinte, sa valeur au débogueur).
QString LigneDuJour(Contexte& ctx, ValeurDate instant, const PersonneNaissance& personne)
{
    const QStringList champs = ChampsDuJour(ctx, instant, personne);
    const QByteArray empreinte =
        QCryptographicHash::hash(champs.join(QChar(0x1F)).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    // L'année chinoise, le mois et le jour lunaires, le pilier de l'heure, puis l'empreinte.
    return QStringLiteral("%1 %2 %3/%4 h%5 %6")
        .arg(Date(instant), champs.value(0), QString::number(ctx.calendrier.MoisChinNaissance),
             QString::number(ctx.calendrier.JourChinNaissance), QString::number(ctx.calendrier.NumJourChin),
             QString::fromLatin1(empreinte));
}

// Les jours parcourus : tous les onze jours de 1900 à 2100, à une heure qui tourne sur la
// journée, avec et sans l'option d'heure, pour un homme et pour une femme.
QStringList LignesCalculees()
{
    Contexte ctx = ContexteAvecArbres();
    PersonneNaissance personne;
    personne.nom = QStringLiteral("Durand");
    personne.prenom = QStringLiteral("Anne");
    personne.dateCorrigee = QStringLiteral("01/02/1950 10:20");
    personne.heureLegale = QStringLiteral("10:40");
    personne.pays = QStringLiteral("France");
    personne.ville = QStringLiteral("Lyon");

    QStringList lignes;
    const ValeurDate premier = ValeurDate::depuis(1900, 1, 1);
    const ValeurDate fin = ValeurDate::depuis(2101, 1, 1);
    for (int i = 0; premier.plusJours(11.0 * i) < fin; ++i)
    {
        const ValeurDate instant = premier.plusJours(11.0 * i).plusMinutes((i * 97) % 1440);
        ctx.options.HeuresDarinko = i % 3 == 0;
        personne.homme = i % 2 == 0;
        personne.corrige = i % 5 != 0;
        lignes << LigneDuJour(ctx, instant, personne);
    }
    return lignes;
}

} // namespace

TEST(PiliersFiges, Jours1900A2100)
{
    const QStringList calculees = LignesCalculees();
    VerifieResultatsFiges(kFichier, calculees);
}
