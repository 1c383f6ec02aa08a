#include "calendar/DecalageLieu.h"
#include "calendar/HeureLegale.h"
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/periodes/PeriodesEtude.h"
#include "chart/test_theme_essai.h"
#include "shared/Lieux.h"
#include "shared/Panneaux.h"
#include "shared/Reglages.h"
#include "shared/ResultatsPeriodes.h"
#include "studies/RechercheConfiguration.h"

#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <set>
#include <tuple>

// Chaque résultat d'une recherche, retapé comme date d'étude sur le panneau, doit donner au thème
// les portails cherchés : pour des naissances, des villes de chaque fichier de pays et des
// configurations tirées au hasard, avec et sans les heures Darinko.

namespace
{

using namespace etudes;

const char* const kPays[] = {"Belgique", "Canada", "Chine", "France", "Luxembourg", "Suisse", "Viêt Nam"};

// Ce que le thème dit de la date d'étude du panneau : les quatre portails et l'heure chinoise.
struct DateRetapee
{
    std::array<int, 4> portails{};
    std::array<int, 4> heureChinoise{}; // année, mois, jour et heure chinois
};

class RechercheRetapee : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programme.prepare());
        ctx.modes.MethodePortails = true;
    }

    // Le pays ouvert sur une base, ses périodes lues et sa ville de rang donné (ou nommée) courante.
    static calendrier::VilleCourante OuvrePays(plateforme::BaseDonnees& base, plateforme::Recordset& periodes,
                                               plateforme::Recordset& villes, const QString& pays,
                                               const DossierEssai& dossier, std::mt19937& hasard,
                                               const QString& ville = {})
    {
        EXPECT_TRUE(base.ouvre(dossier.fichier(pays + QStringLiteral(".pys"))).ok()) << qPrintable(pays);
        periodes = plateforme::Recordset::ouvre(base, QStringLiteral("DECALAGE")).valeur();
        villes = plateforme::Recordset::ouvre(base, pays).valeur();
        villes.MoveFirst();
        if (!ville.isEmpty())
            EXPECT_TRUE(villes.FindFirst(QStringLiteral("Ville"), ville)) << qPrintable(ville);
        else
            for (int k = std::uniform_int_distribution<int>(0, villes.RecordCount() - 1)(hasard); k > 0; --k)
                villes.MoveNext();
        return calendrier::LisVilleCourante(villes);
    }

    // La naissance légale ramenée à l'heure solaire du lieu, comme le panneau de naissance.
    void Naissance(const QString& pays, ValeurDate legale, std::mt19937& hasard, const QString& ville = {})
    {
        plateforme::ControlesDonnees& d = programme.donnees;
        const calendrier::VilleCourante v =
            OuvrePays(d.paysNaissance, d.CORRDATE, d.VillesNaissance, pays, programme.dossier, hasard, ville);
        const calendrier::CorrectionLegale c =
            calendrier::CalculeCorrectionLegale(calendrier::LisPeriodes(d.CORRDATE).valeur(), legale, v, {});
        ctx.lieux.DateNaissanceCorrigee =
            c.SansCorrectionLieu ? c.resultat : c.resultat.plusMinutes(calendrier::MinutesHMn(v.decalage));
        calendrier::CalculeDecalageLieu(ctx.lieux, Lieux::Naissance, v.decalage);
        lieuNaissance =
            pays + QLatin1Char('/') + d.VillesNaissance.Fields(QStringLiteral("Ville")).toString();
    }

    // Le pays et la ville d'étude du panneau.
    void LieuEtude(const QString& pays, std::mt19937& hasard, const QString& ville = {})
    {
        plateforme::ControlesDonnees& d = programme.donnees;
        const calendrier::VilleCourante v =
            OuvrePays(d.paysEtude, d.CORRDATE2, d.VillesEtude, pays, programme.dossier, hasard, ville);
        ctx.panneauEtude.TexteDecalageLieu = QString::number(v.decalage);
        calendrier::CalculeDecalageLieu(ctx.lieux, Lieux::Etude, v.decalage);
        lieuEtude = pays + QLatin1Char('/') + d.VillesEtude.Fields(QStringLiteral("Ville")).toString();
    }

    // La date tapée sur le panneau d'étude, puis le thème dessiné pour elle : ce que la recherche
    // lit du thème (naissance, décennie) vient de là.
    DateRetapee Dessine(ValeurDate legale)
    {
        TapeDateEtude(legale);
        EXPECT_TRUE(programme.dresse().ok()) << qPrintable(legale.formatJJMMAAAAHHmm());
        return Lue();
    }

    // La date tapée sur le panneau d'étude, puis ses périodes calculées comme le thème les
    // calcule : heure d'étude corrigée par le pays et la ville d'étude, puis les portails.
    DateRetapee Retape(ValeurDate legale)
    {
        TapeDateEtude(legale);
        const plateforme::ControlesDonnees& d = programme.donnees;
        const calendrier::PeriodesLegales periodes =
            calendrier::LisPeriodes(programme.donnees.CORRDATE2).valeur();
        periodes::ServicesPeriodes services{programme.dialogues, {}, {}, {}, {}};
        services.CorrigeHeureLegaleEtude = [&](ValeurDate l)
        {
            return calendrier::AppliqueHeureLegaleEtude(ctx.lieux, ctx.panneauEtude.zones,
                                                        ctx.reglages.ZoneDateEtude, periodes, l,
                                                        calendrier::LisVilleCourante(d.VillesEtude));
        };
        periodes::NaissanceTheme naissance;
        naissance.HeureChinNaissance = ctx.theme.HeureChinNaissance;
        naissance.NumCuc = ctx.theme.NumCuc;
        EXPECT_TRUE(periodes::CalculePortailsEtude(ctx, ctx.calendrier.BrancheAnnee, naissance, services,
                                                   theme::MethodesChoisies(ctx.modes))
                        .ok())
            << qPrintable(legale.formatJJMMAAAAHHmm());
        return Lue();
    }

    void TapeDateEtude(ValeurDate legale)
    {
        ctx.panneauEtude.DateCalendrier = legale.dateSeule();
        ctx.panneauEtude.Date = legale.dateSeule();
        ctx.panneauEtude.Heure = ValeurDate(legale.heureSeule());
    }

    DateRetapee Lue() const
    {
        const ResultatsPeriodes& r = ctx.periodes;
        return {{r.PortailAnnee, r.PortailMois, r.PortailJour, r.PortailHeure},
                {ctx.calendrier.AnneeEtudeChin, ctx.calendrier.MoisChinEtude, ctx.calendrier.JourChinEtude,
                 ctx.periodes.HeureChinEtude}};
    }

    // Les palais cherchés, un par niveau, avec leur parité.
    SelectionRecherche Selection(const std::array<int, 4>& palais)
    {
        SelectionRecherche s;
        for (std::size_t k = 0; k < 4; ++k)
        {
            const QString texte = CritereRecherchePalais(ctx.palais.TabPalais, s, palais[k], true);
            s.niveaux[k].parite = texte.startsWith(QLatin1Char('+')) ? 1 : 2;
            for (int e = 1; e <= 5; ++e)
                if (ctx.noms.NomsElements(e) == texte.mid(1))
                    s.niveaux[k].element = e;
        }
        return s;
    }

    // Une naissance donnée en heure solaire, dans une ville de décalage « h.mn » donné.
    void NaissanceSolaire(ValeurDate solaire, double decalage, bool homme)
    {
        ctx.lieux.DateNaissanceCorrigee = solaire;
        calendrier::CalculeDecalageLieu(ctx.lieux, Lieux::Naissance, decalage);
        ctx.panneauNaissance.Homme = homme;
        lieuNaissance = QStringLiteral("%1 h.mn").arg(decalage);
    }

    // Ce qui distingue une heure chinoise de la date d'étude calculée en dernier : sa lunaison, son
    // jour lunaire et son numéro.
    using CleHeure = std::tuple<double, int, int>;
    CleHeure Cle() const
    {
        return {ctx.calendrier.DateDebutMoisEtude.dateSeule().serie(), ctx.calendrier.JourChinEtude,
                ctx.periodes.HeureChinEtude};
    }
    bool Repond(const SelectionRecherche& s, const DateRetapee& r) const
    {
        for (int niveau = 1; niveau <= 4; ++niveau)
        {
            const CibleNiveau cible = CibleDuNiveau(ctx.noms, s, niveau);
            if (CritereRecherchePalais(ctx.palais.TabPalais, s,
                                       r.portails[static_cast<std::size_t>(niveau - 1)],
                                       cible.parite) != cible.texte)
                return false;
        }
        return PhaseAdmise(s.phase, theme::PhaseDateEtude(ctx.calendrier).numero);
    }

    // Le jour chinois d'une heure.
    static ValeurDate JourDe(const CleHeure& cle)
    {
        return ValeurDate(std::get<0>(cle)).plusJours(std::get<1>(cle) - 1);
    }

    // Les heures chinoises que le thème montre répondant à la configuration, la date d'étude
    // retapée de vingt en vingt minutes légales de [debut, fin[ (une heure que le jour coupe a
    // toujours un morceau d'une heure au moins) ; seules comptent celles des jours chinois qui y
    // tiennent entiers, de debut + 1 à fin - 1.
    std::set<CleHeure> HeuresQuiRepondent(const SelectionRecherche& s, ValeurDate debut, ValeurDate fin)
    {
        std::set<CleHeure> cles;
        for (ValeurDate legale = debut; legale < fin; legale = legale.plusMinutes(20))
            if (Repond(s, Retape(legale)) && debut.plusJours(1) <= JourDe(Cle()) &&
                JourDe(Cle()) < fin.plusJours(-1))
                cles.insert(Cle());
        return cles;
    }

    // Les heures des résultats retapés, des jours chinois de [debut, fin[.
    std::set<CleHeure> HeuresDesResultats(const std::vector<ValeurDate>& dates, ValeurDate debut,
                                          ValeurDate fin)
    {
        std::set<CleHeure> cles;
        for (const ValeurDate date : dates)
        {
            Retape(date);
            if (debut <= JourDe(Cle()) && JourDe(Cle()) < fin)
                cles.insert(Cle());
        }
        return cles;
    }

    // Les résultats de la recherche sur les années chinoises données, chacun retapé : ses
    // portails répondent, et sa page montre la phase cherchée.
    std::vector<ValeurDate> RetapeResultats(const SelectionRecherche& s, int annee, const QString& cas,
                                            int nombreAnnees = 1, QStringList* progression = nullptr)
    {
        const PanneauEtude avant = ctx.panneauEtude;
        SuiviRecherche suivi;
        if (progression)
            suivi.Progression = [progression](const QString& texte) { *progression << texte; };
        const Resultat<TrouveesRecherche> t =
            RechercheConfiguration(ctx, s, LieuEtudeDuTheme(programme.donnees), {annee, nombreAnnees}, suivi);
        EXPECT_TRUE(t.ok()) << qPrintable(cas);
        if (!t)
            return {};
        // La recherche ne touche pas au panneau d'étude.
        EXPECT_EQ(ctx.panneauEtude.Date, avant.Date) << qPrintable(cas);
        EXPECT_EQ(ctx.panneauEtude.Heure, avant.Heure) << qPrintable(cas);
        EXPECT_EQ(ctx.panneauEtude.TexteDateEtudeCorrigee.toStdString(),
                  avant.TexteDateEtudeCorrigee.toStdString())
            << qPrintable(cas);

        std::cout << qPrintable(cas) << " : " << t.valeur().nombre << " résultats retapés\n";
        std::vector<ValeurDate> dates;
        for (int k = 1; k <= t.valeur().nombre; ++k)
        {
            const ValeurDate date = t.valeur().DatesTrouvees(k);
            dates.push_back(date);
            const DateRetapee r = Retape(date);
            EXPECT_TRUE(Repond(s, r))
                << qPrintable(cas) << " : " << qPrintable(date.formatJJMMAAAAHHmm()) << ", portails "
                << r.portails[0] << "/" << r.portails[1] << "/" << r.portails[2] << "/" << r.portails[3];
        }
        return dates;
    }

    // L'heure chinoise de la graine est parmi celles des résultats.
    void GraineTrouvee(const std::vector<ValeurDate>& dates, ValeurDate graine, const QString& cas)
    {
        Retape(graine);
        const CleHeure cle = Cle();
        const std::set<CleHeure> trouvees = HeuresDesResultats(dates, ValeurDate(-1e6), ValeurDate(1e7));
        EXPECT_TRUE(trouvees.count(cle)) << qPrintable(cas) << " : l'heure de la graine n'est pas trouvée";
    }

    QString Description(bool darinko) const
    {
        return QStringLiteral("née à %1 le %2, étude à %3%4")
            .arg(lieuNaissance, ctx.lieux.DateNaissanceCorrigee.formatJJMMAAAAHHmm(), lieuEtude,
                 darinko ? QStringLiteral(", heures Darinko") : QString());
    }

    ProgrammeThemeEssai programme;
    Contexte& ctx = programme.ctx;
    QString lieuNaissance;
    QString lieuEtude;
};

TEST_F(RechercheRetapee, ChaqueResultatDonneLesPortailsCherches)
{
    std::mt19937 hasard(20261215);
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); };
    for (int tirage = 0; tirage < 2 * static_cast<int>(std::size(kPays)); ++tirage)
    {
        const bool darinko = tirage % 2 == 1;
        ctx.options.HeuresDarinko = darinko;
        const QString paysEtude = QString::fromUtf8(kPays[tirage / 2]);
        Naissance(
            QString::fromUtf8(kPays[entre(0, std::size(kPays) - 1)]),
            ValeurDate::depuis(entre(1940, 2000), entre(1, 12), entre(1, 28), entre(0, 23), entre(0, 59)),
            hasard);
        ctx.panneauNaissance.Homme = entre(0, 1) == 1;
        LieuEtude(paysEtude, hasard);

        // Une date d'étude au hasard : ses quatre portails, avec leur parité, font la configuration.
        const ValeurDate graine =
            ValeurDate::depuis(entre(2025, 2045), entre(1, 12), entre(1, 28), entre(0, 23), entre(0, 59));
        const DateRetapee cible = Dessine(graine);
        const QString cas = Description(darinko) + QStringLiteral(", graine ") + graine.formatJJMMAAAAHHmm();
        const std::vector<ValeurDate> dates =
            RetapeResultats(Selection(cible.portails), cible.heureChinoise[0], cas);
        GraineTrouvee(dates, graine, cas);
    }
}

TEST_F(RechercheRetapee, PremiereHeureDuSoirEtNuitDuChangementDHeure)
{
    std::mt19937 hasard(1);
    struct Cas
    {
        const char* pays;
        const char* ville;
        ValeurDate graine;
        bool darinko;
    };
    // Hanoï : la première heure commence à 22 h 57 la veille. Paris : la nuit du retour à l'heure
    // d'hiver, la première heure commence à 0 h 51 d'heure d'été ; avec l'option, le jour chinois
    // change au méridien de référence, l'après-midi de Paris.
    for (const Cas& c : {Cas{"Viêt Nam", "Hà Nội", ValeurDate::depuis(2032, 10, 7, 23, 30), false},
                         Cas{"France", "Paris", ValeurDate::depuis(2030, 10, 27, 1, 30), false},
                         Cas{"France", "Paris", ValeurDate::depuis(2030, 10, 27, 21, 30), true},
                         Cas{"Chine", "Shanghai", ValeurDate::depuis(2031, 2, 10, 8, 30), true}})
    {
        ctx.options.HeuresDarinko = c.darinko;
        Naissance(QStringLiteral("Viêt Nam"), ValeurDate::depuis(1987, 7, 6, 19, 57), hasard,
                  QStringLiteral("Hà Nội"));
        ctx.panneauNaissance.Homme = true;
        LieuEtude(QString::fromUtf8(c.pays), hasard, QString::fromUtf8(c.ville));
        const DateRetapee cible = Dessine(c.graine);
        const QString cas =
            Description(c.darinko) + QStringLiteral(", graine ") + c.graine.formatJJMMAAAAHHmm();
        const std::vector<ValeurDate> dates =
            RetapeResultats(Selection(cible.portails), cible.heureChinoise[0], cas);
        GraineTrouvee(dates, c.graine, cas);
    }
}

// Une recherche avec une phase de la Lune : chaque résultat, ouvert sur sa page d'analyse
// structurelle, montre la phase cherchée, même celui d'une première heure commencée la veille au
// soir, quand la veille est encore d'une autre phase.
TEST_F(RechercheRetapee, LaPageDeChaqueResultatMontreLaPhaseCherchee)
{
    std::mt19937 hasard(1);
    const char* const kPhases[8] = {"4/4 d'Obscurité", "1/4 de Lumière", "1/2 de Lumière",
                                    "3/4 de Lumière",  "4/4 de Lumière", "1/4 d'Obscurité",
                                    "1/2 d'Obscurité", "3/4 d'Obscurité"};
    ctx.options.HeuresDarinko = false;
    Naissance(QStringLiteral("Viêt Nam"), ValeurDate::depuis(1987, 7, 6, 19, 57), hasard,
              QStringLiteral("Hà Nội"));
    ctx.panneauNaissance.Homme = true;
    LieuEtude(QStringLiteral("Viêt Nam"), hasard, QStringLiteral("Hà Nội"));
    // Le troisième jour d'une lunaison (« 1/4 de Lumière ») commence la veille à 23 h, encore au
    // deuxième (« 4/4 d'Obscurité »).
    Dessine(ValeurDate::depuis(2032, 10, 20, 12, 0));
    const ValeurDate graine = ctx.calendrier.DateDebutMoisEtude.dateSeule().plusJours(1).plusHeures(23.5);
    const DateRetapee cible = Dessine(graine);
    SelectionRecherche s = Selection(cible.portails);
    s.phase = 3;
    const QString cas = QStringLiteral("graine ") + graine.formatJJMMAAAAHHmm();
    const std::vector<ValeurDate> dates = RetapeResultats(s, cible.heureChinoise[0], cas);
    ASSERT_TRUE(std::any_of(dates.begin(), dates.end(), [](ValeurDate d) { return d.heure() >= 22; }))
        << qPrintable(cas);
    for (const ValeurDate date : dates)
    {
        TapeDateEtude(date);
        ASSERT_TRUE(
            programme.dresse(theme::DemandePagesCalendrier(ctx, theme::PageCalendrier::AnalyseStructurelle))
                .ok());
        const page::Feuille& feuille = programme.page.document().feuilles.at(1);
        int phaseLue = 0;
        for (const page::OpTexte& t : OperationsDe<page::OpTexte>(feuille))
            for (int k = 0; k < 8; ++k)
                if (t.texte ==
                    QStringLiteral("Phase lune\u00A0: ") + QString::fromUtf8(kPhases[k]).replace('\'', u'’'))
                    phaseLue = k + 1;
        EXPECT_EQ(phaseLue, 2) << qPrintable(date.formatJJMMAAAAHHmm());
    }
}

// Les recherches de la demande. Chaque résultat retapé répond ; chaque heure que le thème montre
// répondre, la date d'étude retapée de dix en dix minutes sur quelques semaines, est trouvée.
TEST_F(RechercheRetapee, ChaqueHeureQueLeThemeMontreEstTrouvee)
{
    std::mt19937 hasard(1);
    const auto astre = [](int numero)
    {
        SelectionRecherche s;
        s.ModeRecherche = kRechercheAstre;
        s.NumAstreRecherche = numero;
        s.PalaisOppose = true;
        s.PalaisTrigone = true;
        return s;
    };
    const auto elements = [](std::array<int, 4> rangs, int phase)
    {
        SelectionRecherche s;
        for (std::size_t k = 0; k < 4; ++k)
            s.niveaux[k] = NiveauRecherche{rangs[k], 0};
        s.phase = phase;
        return s;
    };
    const struct
    {
        const char* nom;
        ValeurDate naissance; // heure solaire
        double decalageNaissance;
        bool homme;
        const char* pays;
        const char* ville;
        bool darinko;
        SelectionRecherche selection;
        int annee;                         // année chinoise cherchée
        ValeurDate debut, fin;             // heures légales parcourues
        std::vector<ValeurDate> attendues; // heures légales que la liste doit donner
    } cas[] = {
        // À l'ouest du méridien de référence, le jour change avant minuit.
        {"Strasbourg, astre 7",
         ValeurDate::depuis(1931, 2, 8, 9, 33),
         8.06,
         true,
         "France",
         "Strasbourg",
         true,
         astre(7),
         1982,
         ValeurDate::depuis(1983, 1, 10),
         ValeurDate::depuis(1983, 1, 18),
         {}},
        // La première heure d'un mois lunaire, au minuit du méridien de référence.
        {"Pékin, Terre partout",
         ValeurDate::depuis(1970, 6, 10, 12, 0),
         7.46,
         true,
         "Chine",
         "Pékin",
         true,
         elements({3, 3, 3, 3}, 1),
         2015,
         ValeurDate::depuis(2015, 3, 17),
         ValeurDate::depuis(2015, 3, 23),
         {ValeurDate::depuis(2015, 3, 20, 0, 30), ValeurDate::depuis(2015, 6, 16, 0, 30),
          ValeurDate::depuis(2015, 9, 13, 0, 30), ValeurDate::depuis(2015, 12, 11, 0, 30)}},
        {"Canton, phase 4/4 de lumière",
         ValeurDate::depuis(1976, 12, 21, 0, 37),
         7.33,
         false,
         "Chine",
         "Canton",
         false,
         elements({3, 5, 3, 5}, 6),
         2012,
         ValeurDate::depuis(2013, 1, 20),
         ValeurDate::depuis(2013, 2, 2),
         {}},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.nom);
        ctx.options.HeuresDarinko = c.darinko;
        NaissanceSolaire(c.naissance, c.decalageNaissance, c.homme);
        LieuEtude(QString::fromUtf8(c.pays), hasard, QString::fromUtf8(c.ville));
        Dessine(c.debut.plusJours(3).plusHeures(12));
        QStringList progression;
        const std::vector<ValeurDate> dates =
            RetapeResultats(c.selection, c.annee, QString::fromUtf8(c.nom), 1, &progression);
        EXPECT_EQ(HeuresDesResultats(dates, c.debut.plusJours(1), c.fin.plusJours(-1)),
                  HeuresQuiRepondent(c.selection, c.debut, c.fin));
        const std::set<CleHeure> trouvees = HeuresDesResultats(dates, ValeurDate(-1e6), ValeurDate(1e7));
        for (const ValeurDate attendue : c.attendues)
        {
            Retape(attendue);
            EXPECT_TRUE(trouvees.count(Cle())) << qPrintable(attendue.formatJJMMAAAAHHmm());
        }
        // La progression nomme le mois des dates qu'elle donne ensuite.
        QString mois;
        for (const QString& texte : progression)
            if (texte.contains(QStringLiteral("Mois trouvé : ")))
                mois = texte.section(QStringLiteral("Mois trouvé : "), 1);
            else if (texte.contains(QStringLiteral(" date : ")))
            {
                const QString date = texte.section(QStringLiteral(" date : "), 1);
                const Resultat<ValeurDate> jour = ValeurDate::lisJJMMAAAA(date.left(10));
                ASSERT_TRUE(jour.ok());
                const auto heure = ValeurDate::lisHHmm(date.mid(11));
                ASSERT_TRUE(heure);
                Retape(jour->plusJours(heure->heureSeule()));
                EXPECT_EQ(ctx.calendrier.DateDebutMoisEtude.formatJJMMAAAA(), mois) << qPrintable(texte);
            }
    }
}

// À l'ouest du méridien de référence (Paris, Montréal), presque dessus (Pékin) et à l'est (Hà
// Nội), avec et sans les heures dès minuit : la configuration d'une date d'étude, cherchée sur son
// année ; chaque résultat retapé répond, et les heures que le thème montre répondre autour de la
// date sont celles de la liste.
TEST_F(RechercheRetapee, DeuxReglesDHeuresEtQuatreVilles)
{
    std::mt19937 hasard(7);
    const struct
    {
        const char* pays;
        const char* ville;
        ValeurDate graine;
    } villes[] = {
        {"France", "Paris", ValeurDate::depuis(2031, 3, 12, 18, 30)},
        {"Canada", "Montréal", ValeurDate::depuis(2031, 11, 2, 13, 10)},
        {"Chine", "Pékin", ValeurDate::depuis(2032, 6, 8, 0, 20)},
        {"Viêt Nam", "Hà Nội", ValeurDate::depuis(2033, 9, 23, 23, 40)},
    };
    for (const auto& v : villes)
        for (const bool darinko : {false, true})
        {
            ctx.options.HeuresDarinko = darinko;
            NaissanceSolaire(ValeurDate::depuis(1987, 7, 6, 19, 57), 7.03, true);
            LieuEtude(QString::fromUtf8(v.pays), hasard, QString::fromUtf8(v.ville));
            const DateRetapee cible = Dessine(v.graine);
            const QString cas =
                Description(darinko) + QStringLiteral(", graine ") + v.graine.formatJJMMAAAAHHmm();
            SCOPED_TRACE(cas.toStdString());
            const SelectionRecherche s = Selection(cible.portails);
            const std::vector<ValeurDate> dates = RetapeResultats(s, cible.heureChinoise[0], cas);
            GraineTrouvee(dates, v.graine, cas);
            const ValeurDate debut = v.graine.dateSeule().plusJours(-3);
            const ValeurDate fin = v.graine.dateSeule().plusJours(4);
            EXPECT_EQ(HeuresDesResultats(dates, debut.plusJours(1), fin.plusJours(-1)),
                      HeuresQuiRepondent(s, debut, fin));
        }
}

} // namespace
