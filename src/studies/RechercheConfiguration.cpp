#include "studies/RechercheConfiguration.h"

#include "calendar/JourChinois.h"
#include "calendar/NouvellesLunes.h"
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/periodes/Ages.h"
#include "chart/periodes/Decennies.h"
#include "chart/periodes/PeriodesEtude.h"
#include "shared/Contexte.h"
#include "shared/Journal.h"
#include "shared/Panneaux.h"
#include "shared/Reglages.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "shared/Texte.h"

#include <QVector>
#include <cmath>
#include <optional>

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

// L'heure légale du lieu d'étude corrigée comme pour le thème, ni réglage ni message de zone.
periodes::HeuresLegalesEtude LegalesDuLieu(const Contexte& ctx, const LieuEtudeRecherche& lieu)
{
    return periodes::HeuresLegalesEtude(
        [&ctx, &lieu](ValeurDate legale)
        {
            return calendrier::CalculeCorrectionLegale(lieu.periodes, legale, lieu.ville,
                                                       ctx.reglages.ZoneDateEtude);
        },
        ctx.panneauEtude.TexteDecalageLieu);
}

// La minute légale d'un morceau d'heure qui, tapée comme date d'étude, revient à ce morceau : sa
// première minute, sauf dans l'heure que la nuit du retour à l'heure d'hiver fait passer deux
// fois, où la correction lit l'heure tapée comme son premier passage.
std::optional<ValeurDate> MinuteTapable(periodes::HeuresLegalesEtude& legales,
                                        const calendrier::HeureDuJour& h)
{
    for (ValeurDate solaire = h.debut.plusMinutes(1); solaire < h.fin; solaire = solaire.plusMinutes(30))
    {
        const ValeurDate legale = legales.Legale(solaire);
        if (calendrier::ArrondiMinute(legales.Solaire(legale)) == calendrier::ArrondiMinute(solaire))
            return legale;
    }
    return std::nullopt;
}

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
    return periodes::AnneeDeAge(calendrier::Calendrier(ctx), ctx.lieux.DateNaissanceCorrigee, age);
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

Resultat<TrouveesRecherche> RechercheConfiguration(const Contexte& ctx, const SelectionRecherche& s,
                                                   const LieuEtudeRecherche& lieu, PlageRecherche plage,
                                                   const SuiviRecherche& suivi)
{
    periodes::HeuresLegalesEtude legales = LegalesDuLieu(ctx, lieu);
    const periodes::NaissancePortails naissance =
        periodes::NaissancePourPortails(ctx, ctx.calendrier.BrancheAnnee, ctx.theme.HeureChinNaissance);
    const DecalageReference lieuEtude = ctx.lieux.decalageReference(Lieux::Etude);
    TrouveesRecherche t;
    // Chaque candidat est un jour chinois, puis une heure solaire du lieu d'étude dans ce jour,
    // calculés comme le thème calcule sa date d'étude.
    const auto jourChinois = [&](ValeurDate jour)
    {
        ++t.candidats;
        return periodes::EtudeDuJour(calendrier::Calendrier(ctx), naissance, jour);
    };
    const auto heureDuJour = [&](const periodes::EtudeCalculee& jour, ValeurDate solaire)
    {
        ++t.candidats;
        return periodes::EtudeALHeure(calendrier::Calendrier(ctx), naissance, jour, solaire);
    };
    // Le texte de progression, puis la main aux événements ; faux quand la recherche est annulée.
    const auto annonce = [&suivi, &t](const QString& texte)
    {
        if (suivi.Progression)
            suivi.Progression(texte);
        t.annulee = suivi.Annulee && suivi.Annulee();
        return !t.annulee;
    };
    const auto portailRepond = [&ctx, &s](int palais, const CibleNiveau& cible)
    { return CritereRecherchePalais(ctx.palais.TabPalais, s, palais, cible.parite) == cible.texte; };
    const CibleNiveau niveau1 = CibleDuNiveau(ctx.noms, s, 1);
    const CibleNiveau niveau2 = CibleDuNiveau(ctx.noms, s, 2);
    const CibleNiveau niveau3 = CibleDuNiveau(ctx.noms, s, 3);
    const CibleNiveau niveau4 = CibleDuNiveau(ctx.noms, s, 4);

    // Les années dont le portail de l'année répond au premier niveau, prises au jour de leur
    // sixième nouvelle lune, au cœur de l'année chinoise.
    QVector<int> annees;
    for (int j = 0; j < plage.nombreAnnees; ++j)
    {
        const int y = plage.premiereAnnee + j;
        const int lunaison = calendrier::PremiereLunaisonAnnee(calendrier::Calendrier(ctx), y) + 5;
        const Resultat<periodes::EtudeCalculee> e =
            jourChinois(calendrier::DateNouvelleLune(calendrier::Calendrier(ctx), lunaison).dateSeule());
        if (!e)
            return e.erreur();
        if (!portailRepond(e->portails.annee, niveau1))
            continue;
        annees << y;
        if (!annonce(QStringLiteral("Année trouvée : %1").arg(y)))
            return t;
    }
    t.anneeGardee = !annees.isEmpty();

    for (const int y : annees)
    {
        if (!annonce(QStringLiteral("Année en cours : %1").arg(y)))
            return t;
        // Les lunaisons du Nouvel An du calendrier au suivant, treize quand l'année a un mois
        // intercalaire, chacune prise à son premier jour ; les jours d'un mois gardé sont parcourus
        // aussitôt, pour que la progression nomme le mois de ses dates.
        const int nouvelAn = calendrier::LunaisonNouvelAn(calendrier::Calendrier(ctx), y);
        const int lunaisons = calendrier::LunaisonNouvelAn(calendrier::Calendrier(ctx), y + 1) - nouvelAn;
        for (int c = 0; c < lunaisons; ++c)
        {
            const ValeurDate debut =
                calendrier::DateNouvelleLune(calendrier::Calendrier(ctx), nouvelAn + c).dateSeule();
            const Resultat<periodes::EtudeCalculee> mois = jourChinois(debut);
            if (!mois)
                return mois.erreur();
            if (!portailRepond(mois->portails.annee, niveau1) || !portailRepond(mois->portails.mois, niveau2))
                continue;
            if (!annonce(QStringLiteral("Année : %1 Mois trouvé : %2").arg(y).arg(debut.formatJJMMAAAA())))
                return t;
            if (t.nombre >= kMaxDatesTrouvees)
                continue;

            // Chaque jour chinois du mois, puis chacune de ses heures, à l'instant où les pages de
            // calendrier la font commencer : ce que le thème montre à partir de là.
            const ValeurDate fin = mois->mois.suivant.dateSeule();
            for (ValeurDate jour = debut; jour < fin && t.nombre < kMaxDatesTrouvees;
                 jour = jour.plusJours(1))
            {
                const Resultat<periodes::EtudeCalculee> e = jourChinois(jour);
                if (!e)
                    return e.erreur();
                if (!portailRepond(e->portails.annee, niveau1) || !portailRepond(e->portails.mois, niveau2) ||
                    !portailRepond(e->portails.jour, niveau3) ||
                    !PhaseAdmise(s.phase, theme::PhaseDuJourChinois(e->mois, e->jourChinois).numero))
                    continue;
                for (const periodes::HeureEtude& h :
                     periodes::HeuresDuJourEtude(ctx.options, lieuEtude, legales, jour))
                {
                    if (t.nombre >= kMaxDatesTrouvees)
                        break;
                    const Resultat<periodes::EtudeCalculee> heure = heureDuJour(e.valeur(), h.heure.debut);
                    if (!heure)
                        return heure.erreur();
                    if (!portailRepond(heure->portails.heure, niveau4))
                        continue;
                    const std::optional<ValeurDate> resultat = MinuteTapable(legales, h.heure);
                    if (!resultat)
                        continue;
                    t.DatesTrouvees(++t.nombre) = *resultat;
                    if (!annonce(
                            QStringLiteral("Année : %1 date : %2").arg(y).arg(TexteDateHeure(*resultat))))
                        return t;
                }
            }
        }
    }
    return t;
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
