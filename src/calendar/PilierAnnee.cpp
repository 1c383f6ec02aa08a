#include "calendar/PilierAnnee.h"

#include "calendar/Elements.h"
#include "calendar/NouvellesLunes.h"
#include "shared/Texte.h"

#include <QStringBuilder>

namespace calendrier
{

namespace
{

const QChar kRetour = QLatin1Char('\r');

// Assemblé en une seule allocation.
QString TexteNaissance(const PersonneNaissance& p)
{
    const QString sexe =
        p.homme ? QStringLiteral("Homme : YANG     Né le : ") : QStringLiteral("Femme : YIN      Née le : ");
    if (p.corrige)
        return sexe % p.dateCorrigee % QStringLiteral(" (solaire) – ") % p.heureLegale %
               QStringLiteral(" (légale)") % kRetour % QStringLiteral("Pays : ") % p.pays %
               QStringLiteral(" - Ville : ") % p.ville;
    return sexe % p.dateCorrigee % QStringLiteral(" (solaire) – ") % p.heureLegale %
           QStringLiteral(" (légale)") % kRetour % p.ville;
}

} // namespace

ValeurDate DateNouvelAnChinois(Calendrier cal, int annee)
{
    return LunaisonsDeLAnnee(cal, annee).jourNouvelAn;
}

bool DansAnneeOuverte(const Options& options, ValeurDate instant, ValeurDate nouvelAn)
{
    const ValeurDate debut = options.HeuresDarinko ? nouvelAn : nouvelAn.plusHeures(-1);
    return instant >= debut;
}

AnneeChinoise AnneeChinoiseDe(Calendrier cal, ValeurDate instant)
{
    AnneeChinoise a;
    a.DateNouvelAn = DateNouvelAnChinois(cal, instant.annee());
    a.annee = a.DateNouvelAn.annee() - (DansAnneeOuverte(cal.options, instant, a.DateNouvelAn) ? 0 : 1);
    return a;
}

AnneeChinoise AnneeDuJourChinois(Calendrier cal, ValeurDate jour)
{
    AnneeChinoise a;
    a.DateNouvelAn = DateNouvelAnChinois(cal, jour.annee());
    a.annee = a.DateNouvelAn.annee();
    if (jour.dateSeule() < a.DateNouvelAn)
    {
        --a.annee;
        a.DateNouvelAn = DateNouvelAnChinois(cal, a.annee);
    }
    return a;
}

QString TexteAnneeChinoise(const FicheArbre& ligne)
{
    using texte::NettoieTexte;
    return QStringLiteral("Année Chinoise : ") % NettoieTexte(ligne.ArbreChinois) % QLatin1Char(' ') %
           NettoieTexte(ligne.Tronc) % kRetour % QLatin1Char(' ') % NettoieTexte(ligne.Arbre) %
           QLatin1Char(' ') % NettoieTexte(ligne.nomTronc) % kRetour % QStringLiteral(" Qualité : ") %
           NettoieTexte(ligne.Qualite) % QStringLiteral(", ") % NettoieTexte(ligne.Element) % kRetour %
           QStringLiteral(" Destin : ") % NettoieTexte(ligne.NomArbre);
}

Resultat<AnneeNatale> CalculArbreAnnee(Calendrier cal, ResultatsCalendrier& r, int Annee,
                                       const PersonneNaissance& personne)
{
    const int n = NumeroCycleAnnee(Annee);
    const Resultat<const FicheArbre*> trouvee = ArbreParNumero(cal.arbres, n);
    if (!trouvee)
        return trouvee.erreur();
    // Les textes de la ligne, sans blancs et assemblés, sont tirés au chargement de la table.
    const FicheArbre::Tire& ligne = trouvee.valeur()->tire;

    RecopieTexte(r.BrancheAnnee, ligne.ArbreChinois);
    r.NumBrancheAnnee = NumeroBrancheCycle(n);
    RecopieTexte(r.TroncAnnee, ligne.Tronc);
    RecopieTexte(r.NomTroncAnnee, ligne.nomTronc);
    r.NumTroncAnnee = NumeroTroncCycle(n);
    const int palais = PalaisDuCouple(cal, *trouvee.valeur());
    if (palais > 0)
        r.NuanceBrancheAnnee = texte::SansBlancs(cal.palais(palais).NuanceElement);
    r.TexteNom = personne.nom % QLatin1Char(' ') % personne.prenom;
    r.TexteNaissance = TexteNaissance(personne);
    RecopieTexte(r.TexteAnneeChinoise, ligne.texteAnneeChinoise);
    RecopieTexte(r.ElementNatal, ligne.Element);
    r.NumElementNatal = ligne.numElement;
    RecopieTexte(r.TroncAnneeNatale, r.TroncAnnee);
    RecopieTexte(r.NomArbreNatal, ligne.NomArbre);

    // Le sens du thème : cohérent pour un homme d'une année YANG ou une femme d'une année YIN.
    const bool coherente = personne.homme ? ligne.yang : ligne.yin;
    r.TexteQualiteCosmique = coherente ? QStringLiteral("Qualité cosmique : Cohérente")
                                       : QStringLiteral("Qualité cosmique : Incohérente");

    AnneeNatale a;
    a.SECTEURPERSO = trouvee.valeur()->Numsigne;
    a.NUMMOISCHIN = n;
    a.ANNEECHIN = ligne.anneeChinoise;
    a.Destin = ligne.NomArbre;
    a.qualitecosm = coherente ? QStringLiteral("C") : QStringLiteral("I");
    a.cleImage = ligne.cleImage;
    a.infoBulle = a.ANNEECHIN;
    a.etiquette = ligne.numero;
    return a;
}

} // namespace calendrier
