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

QString TexteNaissance(const PersonneNaissance& p)
{
    QString t =
        p.homme ? QStringLiteral("Homme : YANG     Né le : ") : QStringLiteral("Femme : YIN      Née le : ");
    t += p.dateCorrigee % QStringLiteral(" (Solaire)- ") % p.heureLegale % QStringLiteral(" (Légale)") %
         kRetour;
    if (p.corrige)
        t += QStringLiteral("Pays : ") % p.pays % QStringLiteral(" - Ville : ") % p.ville;
    else
        t += p.ville;
    return t;
}

} // namespace

ValeurDate DateNouvelAnChinois(Contexte& ctx, int annee)
{
    return DateNouvelleLune(ctx, LunaisonNouvelAn(ctx, annee)).dateSeule();
}

bool DansAnneeOuverte(const Options& options, ValeurDate instant, ValeurDate nouvelAn)
{
    const ValeurDate debut = options.HeuresDarinko ? nouvelAn : nouvelAn.plusHeures(-1);
    return instant >= debut;
}

AnneeChinoise AnneeChinoiseDe(Contexte& ctx, ValeurDate instant)
{
    AnneeChinoise a;
    a.DateNouvelAn = DateNouvelAnChinois(ctx, instant.annee());
    a.annee = a.DateNouvelAn.annee() - (DansAnneeOuverte(ctx.options, instant, a.DateNouvelAn) ? 0 : 1);
    return a;
}

Resultat<AnneeNatale> CalculArbreAnnee(Contexte& ctx, int Annee, const PersonneNaissance& personne)
{
    const int n = NumeroCycleAnnee(Annee);
    const Resultat<const FicheArbre*> trouvee = ArbreParNumero(ctx.arbres, n);
    if (!trouvee)
        return trouvee.erreur();
    const FicheArbre& ligne = *trouvee.valeur();
    const QString arbre = texte::NettoieTexte(ligne.Arbre);
    const QString nomTronc = texte::NettoieTexte(ligne.nomTronc);
    const QString qualite = texte::NettoieTexte(ligne.Qualite);
    const QString element = texte::NettoieTexte(ligne.Element);
    const QString nomArbre = texte::NettoieTexte(ligne.NomArbre);

    ResultatsCalendrier& r = ctx.calendrier;
    r.BrancheAnnee = texte::NettoieTexte(ligne.ArbreChinois);
    r.NumBrancheAnnee = NumeroBrancheCycle(n);
    r.TroncAnnee = texte::NettoieTexte(ligne.Tronc);
    r.NomTroncAnnee = nomTronc;
    r.NumTroncAnnee = NumeroTroncCycle(n);
    const int palais = PalaisDeLAnimal(ctx.palais.TabPalais, arbre);
    if (palais > 0)
        r.NuanceBrancheAnnee = texte::NettoieTexte(ctx.palais.TabPalais(palais).NuanceElement);
    r.TexteNom = personne.nom % QLatin1Char(' ') % personne.prenom;
    r.TexteNaissance = TexteNaissance(personne);
    r.TexteAnneeChinoise = QStringLiteral("Année Chinoise : ") % r.BrancheAnnee % QLatin1Char(' ') %
                           r.TroncAnnee % kRetour % QLatin1Char(' ') % arbre % QLatin1Char(' ') % nomTronc %
                           kRetour % QStringLiteral(" Qualité : ") % qualite % QStringLiteral(", ") %
                           element % kRetour % QStringLiteral(" Destin : ") % nomArbre;
    r.ElementNatal = element;
    r.NumElementNatal = NumeroElement(element);
    r.TroncAnneeNatale = r.TroncAnnee;
    r.NomArbreNatal = nomArbre;

    // Le sens du thème : cohérent pour un homme d'une année YANG ou une femme d'une année YIN.
    const QString polarite = qualite.toUpper();
    const bool coherente =
        personne.homme ? polarite == QStringLiteral("YANG") : polarite == QStringLiteral("YIN");
    r.TexteQualiteCosmique = coherente ? QStringLiteral("Qualité cosmique : Cohérente")
                                       : QStringLiteral("Qualité cosmique : Incohérente");

    AnneeNatale a;
    a.SECTEURPERSO = ligne.Numsigne;
    a.NUMMOISCHIN = n;
    a.ANNEECHIN = arbre % QLatin1Char(' ') % nomTronc;
    a.Destin = nomArbre;
    a.qualitecosm = coherente ? QStringLiteral("C") : QStringLiteral("I");
    a.cleImage = QStringLiteral("S") % QString::number(ligne.Numsigne);
    a.infoBulle = a.ANNEECHIN;
    a.etiquette = QString::number(n);
    return a;
}

Resultat<void> EcritAnneeNatale(plateforme::Recordset& PERSONNE, const AnneeNatale& annee)
{
    if (PERSONNE.position() < 0)
        return faitErreur(
            QStringLiteral("Aucune personne n'est choisie : son année chinoise n'est pas enregistrée."),
            PERSONNE.table());
    PERSONNE.Edit();
    PoseAnneeNatale(PERSONNE, annee);
    return PERSONNE.Update();
}

void PoseAnneeNatale(plateforme::Recordset& PERSONNE, const AnneeNatale& annee)
{
    PERSONNE.setField(QStringLiteral("SECTEURPERSO"), annee.SECTEURPERSO);
    PERSONNE.setField(QStringLiteral("NUMMOISCHIN"), annee.NUMMOISCHIN);
    PERSONNE.setField(QStringLiteral("ANNEECHIN"), annee.ANNEECHIN);
    PERSONNE.setField(QStringLiteral("Destin"), annee.Destin);
    PERSONNE.setField(QStringLiteral("qualitecosm"), annee.qualitecosm);
}

} // namespace calendrier
