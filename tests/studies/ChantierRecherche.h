#pragma once

#include "calendar/NouvellesLunes.h"
#include "calendar/test_piliers_contexte.h"
#include "chart/periodes/PeriodesEtude.h"
#include "platform/dialogs/Dialogues.h"
#include "shared/Panneaux.h"
#include "shared/Reglages.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "studies/RechercheConfiguration.h"

#include <string>
#include <vector>

// Ce qu'un thème dessiné laisse à la recherche : un homme né en 1978, année « Ngo », au 5e mois
// lunaire et à la 7e heure, bureau de l'élément 3, dans sa 4e décennie. Le pays d'étude n'a
// aucune période d'heure légale (une heure retirée) et la ville d'étude avance de 47 minutes :
// la première heure chinoise commence la veille à 23 h 13 légales.
struct ChantierRecherche
{
    ChantierRecherche()
    {
        ctx.modes.MethodePortails = true;
        ctx.modes.MethodeAstresMobiles = true;
        ctx.panneauEtude.TexteDecalageLieu = QStringLiteral("0.47");
        ctx.panneauNaissance.Homme = true;
        ctx.lieux.DateNaissanceCorrigee = ValeurDate::depuis(1978, 6, 10, 12, 0);
        ctx.calendrier.BrancheAnnee = QStringLiteral("Ngo");
        ctx.calendrier.MoisChinNaissance = 5;
        ctx.theme.HeureChinNaissance = 7;
        ctx.theme.NumCuc = 3;
        ctx.periodes.CycleDecennies = 1;
        ctx.NumDecennie = 4;
    }

    // Un astre posé sur une ligne de la colonne donnée (0 gauche, 1 centre, 2 droite) d'un palais.
    void poseAstre(int palais, int numAstre, int colonne = 0, int ligne = 1)
    {
        TypePalais& p = ctx.palais.TabPalais(palais);
        (colonne == 0   ? p.AstresSecondaires
         : colonne == 1 ? p.AstresPrimaires
                        : p.AstresTertiaires)(ligne) = numAstre;
    }

    Resultat<etudes::TrouveesRecherche> cherche(const etudes::SelectionRecherche& s, int premiereAnnee,
                                                int nombreAnnees = 10,
                                                const etudes::SuiviRecherche& suivi = {})
    {
        return etudes::RechercheConfiguration(ctx, s, lieu, {premiereAnnee, nombreAnnees}, suivi);
    }

    // Les portails de la date-heure légale tapée sur le panneau d'étude, comme pour le thème.
    void retape(ValeurDate legale)
    {
        periodes::ServicesPeriodes services{dialogues, {}, {}, {}, {}};
        services.CorrigeHeureLegaleEtude = [this](ValeurDate l) {
            return calendrier::CalculeCorrectionLegale(lieu.periodes, l, lieu.ville,
                                                       ctx.reglages.ZoneDateEtude);
        };
        periodes::NaissanceTheme naissance;
        naissance.HeureChinNaissance = ctx.theme.HeureChinNaissance;
        ctx.panneauEtude.Date = legale.dateSeule();
        ctx.panneauEtude.Heure = ValeurDate(legale.heureSeule());
        EXPECT_TRUE(
            periodes::CalculePortailsEtude(ctx, ctx.calendrier.BrancheAnnee, naissance, services).ok());
    }

    // Tous les jours des années chinoises [premiereAnnee, premiereAnnee + nombreAnnees[, un par un
    // à midi, treizièmes mois compris ; pour ceux qui répondent aux trois premiers niveaux, les
    // heures chinoises dont le portail répond, à leur première minute légale : la veille à
    // 23 h 14, puis toutes les deux heures. Au plus `maximum` résultats.
    std::vector<std::string> forceBrute(const etudes::SelectionRecherche& s, int premiereAnnee,
                                        int nombreAnnees, std::size_t maximum = etudes::kMaxDatesTrouvees)
    {
        using namespace calendrier;
        auto repond = [&](int palais, int niveau)
        {
            const etudes::CibleNiveau cible = etudes::CibleDuNiveau(ctx.noms, s, niveau);
            return etudes::CritereRecherchePalais(ctx.palais.TabPalais, s, palais, cible.parite) ==
                   cible.texte;
        };

        std::vector<std::string> trouvees;
        const ValeurDate debut =
            DateNouvelleLune(calendrier::Calendrier(ctx),
                             LunaisonNouvelAn(calendrier::Calendrier(ctx), premiereAnnee))
                .dateSeule();
        const ValeurDate fin =
            DateNouvelleLune(calendrier::Calendrier(ctx),
                             LunaisonNouvelAn(calendrier::Calendrier(ctx), premiereAnnee + nombreAnnees))
                .dateSeule();
        const ResultatsPeriodes& r = ctx.periodes;
        for (ValeurDate jour = debut; jour < fin && trouvees.size() < maximum; jour = jour.plusJours(1))
        {
            retape(jour.plusHeures(12));
            if (!repond(r.PortailAnnee, 1) || !repond(r.PortailMois, 2) || !repond(r.PortailJour, 3))
                continue;
            const int phase = etudes::PhaseDuJour(ctx.calendrier.DateDebutMoisEtude,
                                                  ctx.calendrier.DateDebutMoisSuivant, jour);
            if (!etudes::PhaseAdmise(s.phase, phase))
                continue;
            for (int i = 0; i < 12 && trouvees.size() < maximum; ++i)
            {
                const ValeurDate heure = jour.plusHeures(2 * i - 1).plusMinutes(14);
                retape(heure);
                if (repond(r.PortailHeure, 4))
                    trouvees.push_back(heure.formatJJMMAAAAHHmm().toStdString());
            }
        }
        return trouvees;
    }

    Contexte ctx = ContexteAvecArbres();
    plateforme::DialoguesScriptes dialogues;
    etudes::LieuEtudeRecherche lieu;
};

// Les résultats tels que la liste les montre, à la minute.
inline std::vector<std::string> Dates(const etudes::TrouveesRecherche& t)
{
    std::vector<std::string> dates;
    for (int k = 1; k <= t.nombre; ++k)
        dates.push_back(t.DatesTrouvees(k).formatJJMMAAAAHHmm().toStdString());
    return dates;
}
