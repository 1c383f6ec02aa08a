// Les combinaisons de la période dans l'analyse par secteur, sur des naissances tirées au sort :
// chaque case de secteur doit en trouver plusieurs, comme un livre de référence en donnerait pour
// un thème ordinaire. Les chiffres de chaque secteur sont écrits pour qui récrit ses règles.
#include "chart/GrillePalais.h"
#include "composition/Combinaisons.h"
#include "reports/Interpretation.h"
#include "reports/rapports_essai.h"
#include "shared/VueTheme.h"
#include "support/NaissanceEssai.h"

#include <QSet>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>

namespace
{

constexpr int kNaissances = 200;
// Le seuil : en moyenne deux règles par case, et au moins une dans neuf cases sur dix.
constexpr double kMoyenneMin = 2.0;
constexpr double kPartAvecRegleMin = 0.9;

// Les secteurs dont les règles ne sont pas encore écrites : l'essai les mesure sans les juger,
// mais un secteur de cette liste qui passe déjà le seuil doit en sortir.
const QSet<int> secteursEnAttente{};

// Ce qu'un secteur a reçu sur toutes les naissances ; le secteur est celui de la case (13 pour la
// Maturité, lue avec les règles du secteur de son palais).
struct Mesure
{
    int cases = 0;
    int regles = 0;
    int casesAvecRegle = 0;

    double moyenne() const { return cases > 0 ? double(regles) / cases : 0; }
    double partAvecRegle() const { return cases > 0 ? double(casesAvecRegle) / cases : 0; }
    bool passe() const { return moyenne() >= kMoyenneMin && partAvecRegle() >= kPartAvecRegleMin; }
};

class CombinaisonsPeriode : public ::testing::Test, public ProgrammeThemeEssai
{
protected:
    void SetUp() override
    {
        auto pret = PrepareRapports(*this);
        ASSERT_TRUE(pret.ok()) << pret.erreur().detail.toStdString();
        reference = std::move(pret).valeur();
        const Resultat<void> serie = PrepareSerieDeThemes(*this);
        ASSERT_TRUE(serie.ok()) << serie.erreur().detail.toStdString();
        theme::InitGrillePalais(ctx.theme, static_cast<int>(theme::ModeGrille::Theme));
        // Comme la touche « Analyse » avant l'interprétation.
        ctx.modes.MethodeAstresMobiles = true;
        ctx.modes.MethodePortails = true;
    }

    // Comme la touche « Analyse » : la naissance posée, la décennie cherchée à nouveau pour
    // chaque thème, à la date d'étude donnée.
    void choisit(const NaissanceEssai& naissance, ValeurDate etude)
    {
        const Resultat<void> posee = PoseNaissance(*this, naissance);
        ASSERT_TRUE(posee.ok()) << posee.erreur().detail.toStdString();
        ctx.panneauEtude.Date = etude.dateSeule();
        ctx.panneauEtude.DateCalendrier = etude.dateSeule();
        ctx.panneauEtude.Heure = ValeurDate(0.5);
    }

    composition::ReferenceComposition reference;
    composition::EtatComposition etat;
};

TEST_F(CombinaisonsPeriode, ChaqueCaseDeSecteurTrouvePlusieursCombinaisons)
{
    // Les avertissements des thèmes tirés au sort ne sont pas l'objet de l'essai.
    struct Silence
    {
        QtMessageHandler precedent =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        ~Silence() { qInstallMessageHandler(precedent); }
    } silence;
    std::mt19937 hasard(20261215);
    std::uniform_int_distribution<int> annee(1900, 2050), mois(1, 12), jour(1, 28), heure(0, 23),
        minute(0, 59), ageEtude(0, 80), jourEtude(0, 364);
    std::array<Mesure, 14> parSecteur{}; // indice 1 à 13
    for (int i = 0; i < kNaissances; ++i)
    {
        const bool homme = hasard() % 2 == 0;
        const int a = annee(hasard);
        // Tirés de la minute au mois : l'ordre de toujours, d'où les mêmes naissances.
        const int mn = minute(hasard), hh = heure(hasard), jj = jour(hasard), mm = mois(hasard);
        const ValeurDate naissance = ValeurDate::depuis(a, mm, jj, hh, mn);
        const ValeurDate etude = ValeurDate::depuis(a + ageEtude(hasard), 1, 1).plusJours(jourEtude(hasard));
        choisit({homme, naissance}, etude);
        const Resultat<theme::AffichageTheme> affiche = dresse();
        ASSERT_TRUE(affiche.ok()) << naissance.formatJJMMAAAAHHmm().toStdString() << " : "
                                  << affiche.erreur().detail.toStdString();
        for (const rapports::CaseSecteur& c : rapports::OrdreSecteurs(ctx))
        {
            // Comme l'analyse par secteur : les règles du secteur du palais de la case.
            const int n = (c.palais - ctx.theme.NumPalaisDestin + 12) % 12 + 1;
            composition::EvalueCombinaisons(ctx.vueTheme(), reference, etat, n, c.palais);
            const int retenues = int(etat.AspectsRetenus.count(u','));
            Mesure& m = parSecteur[static_cast<std::size_t>(c.secteur)];
            ++m.cases;
            m.regles += retenues;
            m.casesAvecRegle += retenues > 0 ? 1 : 0;
        }
    }

    Mesure total;
    std::printf("secteur  cases  règles/case  cases avec règle\n");
    for (int s = 1; s <= 13; ++s)
    {
        const Mesure& m = parSecteur[static_cast<std::size_t>(s)];
        std::printf("%7d  %5d  %11.2f  %15.0f %%%s\n", s, m.cases, m.moyenne(), 100 * m.partAvecRegle(),
                    secteursEnAttente.contains(s) ? "  (en attente)" : "");
        total.cases += m.cases;
        total.regles += m.regles;
        total.casesAvecRegle += m.casesAvecRegle;
    }
    std::printf("  total  %5d  %11.2f  %15.0f %%\n", total.cases, total.moyenne(),
                100 * total.partAvecRegle());

    for (int s = 1; s <= 13; ++s)
    {
        const Mesure& m = parSecteur[static_cast<std::size_t>(s)];
        if (secteursEnAttente.contains(s))
            EXPECT_FALSE(m.passe()) << "le secteur " << s
                                    << " passe le seuil : qu'il sorte de la liste d'attente";
        else
        {
            EXPECT_GE(m.moyenne(), kMoyenneMin) << "secteur " << s;
            EXPECT_GE(m.partAvecRegle(), kPartAvecRegleMin) << "secteur " << s;
        }
    }
}

} // namespace
