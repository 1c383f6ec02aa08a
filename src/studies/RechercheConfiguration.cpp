#include "studies/RechercheConfiguration.h"

#include "calendar/NouvellesLunes.h"
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/periodes/Ages.h"
#include "chart/periodes/Decennies.h"
#include "chart/periodes/PeriodesEtude.h"
#include "shared/Texte.h"

#include <QVector>

namespace etudes
{

namespace
{

// Élément et parité de chaque palais, par branche.
const char* const kElementsPalais[12] = {"+Eau", "-Terre", "+Bois",  "-Bois",  "+Terre", "-Feu",
                                         "+Feu", "-Terre", "+Métal", "-Métal", "+Terre", "-Eau"};

// L'astre est-il sur l'une des 25 lignes des trois colonnes du palais ? Toutes les lignes
// comptent, pas seulement celles que le palais remplit.
bool AstreDansPalais(const TypePalais& p, int numAstre)
{
    for (int ligne = 1; ligne <= TypePalais::kLignes; ++ligne)
        if (p.AstresSecondaires(ligne) == numAstre || p.AstresTertiaires(ligne) == numAstre ||
            p.AstresPrimaires(ligne) == numAstre)
            return true;
    return false;
}

// Remet les drapeaux du calcul sans tracé en rendant la main, par tous les chemins.
class CalculSansTrace
{
public:
    explicit CalculSansTrace(Contexte& ctx) : ctx_(ctx) {}
    ~CalculSansTrace()
    {
        ctx_.periodes.PortailsSansTrace = false;
        ctx_.modes.AnalyseStructurelle = false;
    }
    CalculSansTrace(const CalculSansTrace&) = delete;
    CalculSansTrace& operator=(const CalculSansTrace&) = delete;

private:
    Contexte& ctx_;
};

// Les portails d'un jour candidat (à 0 h), calculés sans tracé : ni panneau d'étude, ni
// réglage, ni message de zone ; l'heure légale du lieu d'étude est corrigée comme pour le thème.
class Candidats
{
public:
    Candidats(Contexte& ctx, plateforme::Dialogues& dialogues, const LieuEtudeRecherche& lieu)
        : ctx_(ctx), services_{dialogues, {}, {}, {}, {}}
    {
        services_.CorrigeHeureLegaleEtude = [&ctx, &lieu](ValeurDate legale)
        {
            const calendrier::CorrectionLegale c = calendrier::CalculeCorrectionLegale(
                lieu.periodes, legale, lieu.ville, ctx.reglages.ZoneDateEtude);
            ctx.lieux.SansCorrectionLieu = c.SansCorrectionLieu;
            return c.resultat;
        };
        naissance_.HeureChinNaissance = ctx.theme.HeureChinNaissance;
        naissance_.NumCuc = ctx.theme.NumCuc;
    }

    Resultat<void> prepare(ValeurDate jour)
    {
        ResultatsPeriodes& r = ctx_.periodes;
        r.PortailsSansTrace = true;
        ctx_.modes.AnalyseStructurelle = false;
        r.IndexJourCalendrier = 1;
        r.JoursCalendrier(1) = jour;
        dernier = jour;
        ++nombre;
        const Resultat<std::optional<periodes::CouronnePortails>> fait =
            periodes::CalculePortailsEtude(ctx_, ctx_.calendrier.BrancheAnnee, naissance_, services_);
        if (!fait)
            return fait.erreur();
        return {};
    }

    ValeurDate dernier;
    int nombre = 0;

private:
    Contexte& ctx_;
    periodes::ServicesPeriodes services_;
    periodes::NaissanceTheme naissance_;
};

QString TexteDateHeure(ValeurDate d)
{
    return d.formatJJMMAAAAHHmm();
}

} // namespace

QString CritereRecherchePalais(const TabPalaisType& TabPalais, const SelectionRecherche& s, int palais,
                               bool parite)
{
    if (palais < 1 || palais > 12)
        return {};
    if (s.ModeRecherche != kRechercheAstre)
    {
        const QString texte = QString::fromUtf8(kElementsPalais[palais - 1]);
        return parite ? texte : texte.mid(1);
    }
    QVector<int> partenaires{palais};
    if (s.PalaisOppose)
        partenaires << (palais + 5) % 12 + 1;
    if (s.PalaisTrigone)
        partenaires << (palais + 3) % 12 + 1 << (palais + 7) % 12 + 1;
    for (const int p : partenaires)
        if (AstreDansPalais(TabPalais(p), s.NumAstreRecherche))
            return texte::NettoieTexte(QString::number(s.NumAstreRecherche));
    return {};
}

CibleNiveau CibleDuNiveau(const TablesNoms& noms, const SelectionRecherche& s, int niveau)
{
    if (s.ModeRecherche == kRechercheAstre)
        return {texte::NettoieTexte(QString::number(s.NumAstreRecherche)), false};
    const NiveauRecherche& n = s.niveaux.at(static_cast<std::size_t>(niveau - 1));
    const QString signe = n.parite == 1   ? QStringLiteral("+")
                          : n.parite == 2 ? QStringLiteral("-")
                                          : QString();
    return {signe + noms.NomsElements(n.element), n.parite != 0};
}

int PhaseDuJour(ValeurDate debutMois, ValeurDate moisSuivant, ValeurDate jour)
{
    return theme::CalculePhaseLune(debutMois, moisSuivant, jour).numero;
}

bool PhaseAdmise(int t, int phase)
{
    return t == 1 || t == phase + 1;
}

ValeurDate DateResultat(ValeurDate jour, const QString& DebutPremiereHeure, int i)
{
    const QStringList morceaux = DebutPremiereHeure.split(QLatin1Char(':'));
    const QString texteHeure = morceaux.value(0);
    const double H = texte::LisNombre(texteHeure);
    const double M = texte::LisNombre(morceaux.value(1));
    // La première heure qui commence à 23 h est celle de la veille au soir.
    const int veille = texteHeure.trimmed() == QLatin1String("23") ? 1 : 0;
    return jour.dateSeule().plusJours(-veille).plusHeures(H + 2.0 * i).plusMinutes(M + 1);
}

int PremiereAnneeRecherche(Contexte& ctx)
{
    const int age =
        periodes::AgeDebutDecennie(ctx.periodes.CycleDecennies, ctx.NumDecennie, ctx.theme.NumCuc);
    return periodes::AnneeDeAge(ctx, age);
}

LieuEtudeRecherche LieuEtudeDuTheme(plateforme::ControlesDonnees& donnees)
{
    LieuEtudeRecherche lieu;
    if (Resultat<calendrier::PeriodesLegales> lues = calendrier::LisPeriodes(donnees.CORRDATE2))
        lieu.periodes = lues.valeur();
    else
        qWarning("Périodes du pays d'étude illisibles : %s", qPrintable(lues.erreur().detail));
    lieu.ville = calendrier::LisVilleCourante(donnees.Data2);
    return lieu;
}

Resultat<TrouveesRecherche> RechercheConfiguration(Contexte& ctx, plateforme::Dialogues& dialogues,
                                                   const SelectionRecherche& s,
                                                   const LieuEtudeRecherche& lieu, PlageRecherche plage,
                                                   const SuiviRecherche& suivi)
{
    const CalculSansTrace drapeaux(ctx);
    ResultatsPeriodes& r = ctx.periodes;
    Candidats candidats(ctx, dialogues, lieu);
    TrouveesRecherche t;
    // Le texte de progression, puis la main aux événements ; faux quand la recherche est annulée.
    const auto annonce = [&suivi, &t](const QString& texte)
    {
        if (suivi.Progression)
            suivi.Progression(texte);
        t.annulee = suivi.Annulee && suivi.Annulee();
        return !t.annulee;
    };
    const auto fin = [&t, &candidats]
    {
        t.dernierCandidat = candidats.dernier;
        t.candidats = candidats.nombre;
        return t;
    };
    const auto portailRepond = [&ctx, &s](int palais, const CibleNiveau& cible)
    { return CritereRecherchePalais(ctx.palais.TabPalais, s, palais, cible.parite) == cible.texte; };

    // Les années dont le portail de l'année répond au premier niveau, prises à leur sixième
    // nouvelle lune, au cœur de l'année chinoise.
    const CibleNiveau niveau1 = CibleDuNiveau(ctx.noms, s, 1);
    QVector<int> annees;
    for (int j = 0; j < plage.nombreAnnees; ++j)
    {
        const int y = plage.premiereAnnee + j;
        const int lunaison = calendrier::PremiereLunaisonAnnee(ctx, y) + 5;
        if (Resultat<void> fait = candidats.prepare(calendrier::DateNouvelleLune(ctx, lunaison).dateSeule());
            !fait)
            return fait.erreur();
        if (!portailRepond(r.PortailAnnee, niveau1))
            continue;
        annees << y;
        if (!annonce(QStringLiteral("Année trouvée : %1").arg(y)))
            return fin();
    }
    t.anneeGardee = !annees.isEmpty();

    const CibleNiveau niveau2 = CibleDuNiveau(ctx.noms, s, 2);
    const CibleNiveau niveau3 = CibleDuNiveau(ctx.noms, s, 3);
    const CibleNiveau niveau4 = CibleDuNiveau(ctx.noms, s, 4);
    for (const int y : annees)
    {
        if (!annonce(QStringLiteral("Année en cours : %1").arg(y)))
            return fin();
        // Les douze lunaisons depuis le Nouvel An du calendrier ; un treizième mois n'est pas vu.
        const int nouvelAn = calendrier::LunaisonNouvelAn(ctx, y);
        QVector<ValeurDate> mois;
        for (int c = 0; c < 12; ++c)
        {
            const ValeurDate debut = calendrier::DateNouvelleLune(ctx, nouvelAn + c).dateSeule();
            if (Resultat<void> fait = candidats.prepare(debut); !fait)
                return fait.erreur();
            if (!portailRepond(r.PortailMois, niveau2))
                continue;
            mois << debut;
            if (!annonce(QStringLiteral("Année : %1 Mois trouvé : %2").arg(y).arg(debut.formatJJMMAAAA())))
                return fin();
        }

        for (const ValeurDate debut : mois)
            for (int a = 1; a <= 31; ++a)
            {
                const ValeurDate jour = debut.plusJours(a - 1);
                if (Resultat<void> fait = candidats.prepare(jour); !fait)
                    return fait.erreur();
                // Les jours qui suivent la lunaison gardée sont d'un autre mois, dont le portail
                // ne répond pas forcément au deuxième niveau.
                const ValeurDate moisDuJour = ctx.calendrier.DateDebutMoisEtude.dateSeule();
                if (moisDuJour > debut)
                    break;
                if (moisDuJour < debut)
                    continue;
                if (!portailRepond(r.PortailJour, niveau3))
                    continue;
                const int phase =
                    PhaseDuJour(ctx.calendrier.DateDebutMoisEtude, ctx.calendrier.DateDebutMoisSuivant, jour);
                if (!PhaseAdmise(s.phase, phase))
                    continue;
                for (int i = 0; i < 12; ++i)
                {
                    const int palaisHeure = (r.PortailHeure + i - 1) % 12 + 1;
                    if (!portailRepond(palaisHeure, niveau4))
                        continue;
                    if (t.nombre == kMaxDatesTrouvees)
                        break;
                    const ValeurDate resultat = DateResultat(jour, r.DebutPremiereHeure, i);
                    t.DatesTrouvees(++t.nombre) = resultat;
                    if (!annonce(QStringLiteral("Année : %1 date : %2").arg(y).arg(TexteDateHeure(resultat))))
                        return fin();
                }
            }
    }
    return fin();
}

QStringList LignesResultats(const TrouveesRecherche& t)
{
    if (!t.anneeGardee)
        return {kPasDeSolution};
    QStringList lignes;
    for (int k = 1; k <= t.nombre; ++k)
        lignes << QStringLiteral("date : ") + TexteDateHeure(t.DatesTrouvees(k));
    return lignes;
}

} // namespace etudes
