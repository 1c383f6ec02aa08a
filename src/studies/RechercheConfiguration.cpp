#include "studies/RechercheConfiguration.h"

#include "calendar/NouvellesLunes.h"
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/periodes/Ages.h"
#include "chart/periodes/Decennies.h"
#include "chart/periodes/PeriodesEtude.h"
#include "shared/Journal.h"
#include "shared/Texte.h"

#include <QVector>
#include <cmath>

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

// Les services du calcul d'une date tapée : l'heure légale du lieu d'étude corrigée comme pour le
// thème, ni réglage, ni message de zone.
struct CalculCandidats
{
    CalculCandidats(Contexte& ctx, plateforme::Dialogues& dialogues, const LieuEtudeRecherche& lieu)
        : services{dialogues, {}, {}, {}, {}}
    {
        services.CorrigeHeureLegaleEtude = [&ctx, &lieu](ValeurDate legale)
        {
            return calendrier::CalculeCorrectionLegale(lieu.periodes, legale, lieu.ville,
                                                       ctx.reglages.ZoneDateEtude);
        };
        naissance.HeureChinNaissance = ctx.theme.HeureChinNaissance;
        naissance.NumCuc = ctx.theme.NumCuc;
    }
    periodes::ServicesPeriodes services;
    periodes::NaissanceTheme naissance;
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

int PremiereAnneeRecherche(const Contexte& ctx)
{
    const int age =
        periodes::AgeDebutDecennie(ctx.periodes.CycleDecennies, ctx.NumDecennie, ctx.theme.NumCuc);
    return periodes::AnneeDeAge(ctx, ctx.lieux.DateNaissanceCorrigee, age);
}

LieuEtudeRecherche LieuEtudeDuTheme(plateforme::ControlesDonnees& donnees)
{
    LieuEtudeRecherche lieu;
    if (Resultat<calendrier::PeriodesLegales> lues = calendrier::LisPeriodes(donnees.CORRDATE2))
        lieu.periodes = lues.valeur();
    else
        qCWarning(journal::etudes, "Périodes du pays d'étude illisibles : %s",
                  qPrintable(lues.erreur().detail));
    lieu.ville = calendrier::LisVilleCourante(donnees.VillesEtude);
    return lieu;
}

Resultat<TrouveesRecherche> RechercheConfiguration(Contexte& ctx, plateforme::Dialogues& dialogues,
                                                   const SelectionRecherche& s,
                                                   const LieuEtudeRecherche& lieu, PlageRecherche plage,
                                                   const SuiviRecherche& suivi)
{
    CalculCandidats calcul(ctx, dialogues, lieu);
    periodes::EtudeTapee candidats(ctx, ctx.calendrier.BrancheAnnee, calcul.naissance, calcul.services);
    const ResultatsPeriodes& r = ctx.periodes;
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
        t.candidats = candidats.nombre;
        return t;
    };
    const auto portailRepond = [&ctx, &s](int palais, const CibleNiveau& cible)
    { return CritereRecherchePalais(ctx.palais.TabPalais, s, palais, cible.parite) == cible.texte; };

    // Les années dont le portail de l'année répond au premier niveau, prises à midi du jour de
    // leur sixième nouvelle lune, au cœur de l'année chinoise.
    const CibleNiveau niveau1 = CibleDuNiveau(ctx.noms, s, 1);
    QVector<int> annees;
    for (int j = 0; j < plage.nombreAnnees; ++j)
    {
        const int y = plage.premiereAnnee + j;
        const int lunaison = calendrier::PremiereLunaisonAnnee(ctx, y) + 5;
        if (Resultat<void> fait =
                candidats.prepare(calendrier::DateNouvelleLune(ctx, lunaison).dateSeule().plusHeures(12));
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
        // Les lunaisons du Nouvel An du calendrier au suivant, prises à midi de leur premier
        // jour : treize quand l'année a un mois intercalaire, sans quoi son dernier mois manquerait.
        const int nouvelAn = calendrier::LunaisonNouvelAn(ctx, y);
        const int lunaisons = calendrier::LunaisonNouvelAn(ctx, y + 1) - nouvelAn;
        QVector<ValeurDate> mois;
        for (int c = 0; c < lunaisons; ++c)
        {
            const ValeurDate debut = calendrier::DateNouvelleLune(ctx, nouvelAn + c).dateSeule();
            if (Resultat<void> fait = candidats.prepare(debut.plusHeures(12)); !fait)
                return fait.erreur();
            if (!portailRepond(r.PortailMois, niveau2))
                continue;
            mois << debut;
            if (!annonce(QStringLiteral("Année : %1 Mois trouvé : %2").arg(y).arg(debut.formatJJMMAAAA())))
                return fin();
        }

        // Chaque heure chinoise du mois gardé, calculée à sa première minute, là où elle commence :
        // le jour chinois n'en est pas toujours le jour civil (première heure de la veille au
        // soir, jour compté au méridien de référence avec les heures Darinko).
        for (const ValeurDate debut : mois)
        {
            // Sans les heures Darinko, le mois commence la veille à 23 h (heure solaire) ; avec
            // elles, à minuit au méridien de référence, jusqu'à un jour avant celui du lieu.
            const ValeurDate premiereHeure =
                ctx.options.HeuresDarinko ? debut.plusJours(-1) : debut.plusHeures(-1);
            for (int h = 0; h < 12 * 33 && t.nombre < kMaxDatesTrouvees; ++h)
            {
                const Resultat<ValeurDate> fait =
                    candidats.prepareSolaire(premiereHeure.plusHeures(2.0 * h).plusMinutes(1));
                if (!fait)
                    return fait.erreur();
                const ValeurDate moisDuJour = ctx.calendrier.DateDebutMoisEtude.dateSeule();
                if (moisDuJour > debut)
                    break;
                if (moisDuJour < debut || !portailRepond(r.PortailAnnee, niveau1) ||
                    !portailRepond(r.PortailMois, niveau2) || !portailRepond(r.PortailJour, niveau3) ||
                    !portailRepond(r.PortailHeure, niveau4))
                    continue;
                // La phase que la page de la date montrera.
                if (!PhaseAdmise(s.phase, theme::PhaseDateEtude(ctx.calendrier).numero))
                    continue;
                const ValeurDate resultat = fait.valeur();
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
