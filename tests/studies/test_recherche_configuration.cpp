/*
 * Tests the search for dates whose chart matches a chosen configuration, and the pieces it is
 * built from. Those pieces are the text criterion for a palace in element or star mode, the target
 * of each of the four levels, the moon phase of a day, the start age of a decade and the first
 * year searched. ChantierRecherche supplies a context with stars placed in palaces, runs the
 * search, and enumerates matching dates by brute force for comparison. Later tests cover the
 * result cap, a year rejected outright, and cancellation through the progress callbacks.
 */
#include "ChantierRecherche.h"
#include "chart/periodes/Decennies.h"
#include "shared/ResultatsPeriodes.h"
#include "studies/RechercheConfiguration.h"

#include <gtest/gtest.h>

using namespace etudes;

namespace
{

// Builds an element-mode selection from four (element, parity) level targets plus a moon phase,
// which defaults to 1.
SelectionRecherche Elements(std::array<NiveauRecherche, 4> niveaux, int phase = 1)
{
    SelectionRecherche s;
    s.niveaux = niveaux;
    s.phase = phase;
    return s;
}

// Builds a star-mode selection: the star number, and whether the opposite palace or the trine
// palaces also count.
SelectionRecherche Astre(int numAstre, bool oppose, bool trigone)
{
    SelectionRecherche s;
    s.ModeRecherche = kRechercheAstre;
    s.NumAstreRecherche = numAstre;
    s.PalaisOppose = oppose;
    s.PalaisTrigone = trigone;
    return s;
}

} // namespace

TEST(CritereRecherchePalais, ModeElementsDonneElementEtSigneSiLaPariteCompte)
{
    const TabPalaisType palais;
    const SelectionRecherche s;
    struct Cas
    {
        int palais;
        bool parite;
        const char* attendu;
    };
    // Palace 1 is yang Eau ("+Eau") and palace 12 is yin Eau ("-Eau"); without parity the sign is
    // omitted. Palaces 0 and 13 are out of range and give an empty string.
    for (const Cas& c :
         {Cas{1, true, "+Eau"}, Cas{1, false, "Eau"}, Cas{12, true, "-Eau"}, Cas{5, false, "Terre"},
          Cas{11, false, "Terre"}, Cas{2, false, "Terre"}, Cas{8, false, "Terre"}, Cas{8, true, "-Terre"},
          Cas{9, true, "+Métal"}, Cas{6, true, "-Feu"}, Cas{0, true, ""}, Cas{13, false, ""}})
        EXPECT_EQ(CritereRecherchePalais(palais, s, c.palais, c.parite), QString::fromUtf8(c.attendu))
            << c.palais << (c.parite ? " avec" : " sans") << " parité";
}

TEST(CritereRecherchePalais, ModeAstreCherchePalaisEtPartenairesDemandes)
{
    ChantierRecherche c;
    c.poseAstre(6, 42, 2, 25); // dernière ligne de la colonne de droite, hors du compte du palais
    c.poseAstre(8, 43, 1, 3);  // colonne du centre
    c.poseAstre(12, 44, 0, 1);
    struct Cas
    {
        int astre;
        bool oppose, trigone;
        int palais;
        const char* attendu;
    };
    // Pour le palais 12 : l'opposé est 6, les trigones 4 et 8.
    for (const Cas& k :
         {Cas{44, false, false, 12, "44"}, Cas{42, false, false, 12, ""}, Cas{42, true, false, 12, "42"},
          Cas{42, false, true, 12, ""}, Cas{43, false, true, 12, "43"}, Cas{43, true, false, 12, ""},
          Cas{43, true, true, 12, "43"}, Cas{42, true, true, 0, ""}, Cas{44, false, false, 6, ""}})
        EXPECT_EQ(CritereRecherchePalais(c.ctx.palais.TabPalais, Astre(k.astre, k.oppose, k.trigone),
                                         k.palais, false),
                  QString::fromUtf8(k.attendu))
            << "astre " << k.astre << " palais " << k.palais;
}

TEST(CibleDuNiveau, SigneEtElementDuNiveauOuNumeroDeLAstre)
{
    const TablesNoms noms = TablesNoms::standard();
    // {5, 1} gives "+Eau" and {1, 2} gives "-Bois"; parity 0 drops the sign and sets parite to
    // false.
    const SelectionRecherche s = Elements({NiveauRecherche{5, 1}, {1, 2}, {4, 0}, {3, 0}});
    struct Cas
    {
        int niveau;
        const char* texte;
        bool parite;
    };
    for (const Cas& c :
         {Cas{1, "+Eau", true}, Cas{2, "-Bois", true}, Cas{3, "Métal", false}, Cas{4, "Terre", false}})
    {
        const CibleNiveau cible = CibleDuNiveau(noms, s, c.niveau);
        EXPECT_EQ(cible.texte, QString::fromUtf8(c.texte)) << c.niveau;
        EXPECT_EQ(cible.parite, c.parite) << c.niveau;
    }
    // In star mode the target text is the star number, and parity never applies, whatever the
    // level.
    const CibleNiveau astre = CibleDuNiveau(noms, Astre(42, true, true), 3);
    EXPECT_EQ(astre.texte, QStringLiteral("42"));
    EXPECT_FALSE(astre.parite);
}

TEST(PhaseDuJour, HuitPhasesDeLaLunaisonEtPhaseChoisie)
{
    // Lunaison de 30 jours : le pourcentage est 100 × jours écoulés / 29.
    const ValeurDate debut = ValeurDate::depuis(2024, 1, 11, 19, 57);
    const ValeurDate suivant = ValeurDate::depuis(2024, 2, 10, 7, 59);
    struct Cas
    {
        int jours;
        int phase;
    };
    // With the 29-day divisor, day 2 (6.9 %) is phase 2, day 27 (93.1 %) is still phase 8 and day
    // 28 (96.6 %) returns to phase 1.
    for (const Cas& c : {Cas{0, 1}, Cas{1, 1}, Cas{2, 2}, Cas{5, 2}, Cas{6, 3}, Cas{13, 5}, Cas{16, 5},
                         Cas{17, 6}, Cas{23, 7}, Cas{27, 8}, Cas{28, 1}, Cas{29, 1}})
        EXPECT_EQ(PhaseDuJour(debut, suivant, debut.dateSeule().plusJours(c.jours)), c.phase)
            << c.jours << " jours";
    // Lunaison de 29 jours : 27 jours font 96,4 %, 4/4 d'obscurité comme la nouvelle lune.
    EXPECT_EQ(PhaseDuJour(debut, debut.plusJours(29), debut.plusJours(27)), 1);

    struct Choix
    {
        int t, phase;
        bool admise;
    };
    // t = 9 admits phase 8 but not phase 7; t = 10 admits neither phase 8 nor phase 1.
    for (const Choix& c : {Choix{1, 5, true}, Choix{2, 1, true}, Choix{9, 8, true}, Choix{9, 7, false},
                           Choix{10, 8, false}, Choix{10, 1, false}})
        EXPECT_EQ(PhaseAdmise(c.t, c.phase), c.admise) << "t = " << c.t << ", phase " << c.phase;
}

TEST(AgeDebutDecennie, CyclesDeCentVingtAnsEtDecennies)
{
    struct Cas
    {
        int cycle, decennie, cuc, age;
    };
    // Each decade adds 10 years and each cycle 120. Cycle 1, decade 4, start 3 gives 3 + 30 = 33;
    // cycle 2, decade 1, start 5 gives 5 + 120 = 125.
    for (const Cas& c : {Cas{1, 1, 2, 2}, Cas{1, 4, 3, 33}, Cas{1, 12, 6, 116}, Cas{2, 1, 5, 125},
                         Cas{-1, 12, 2, 112}, Cas{-2, 1, 2, -118}, Cas{0, 3, 4, 24}})
        EXPECT_EQ(periodes::AgeDebutDecennie(c.cycle, c.decennie, c.cuc), c.age)
            << c.cycle << ", " << c.decennie << ", " << c.cuc;
}

TEST(PremiereAnneeRecherche, AnneeDeLAgeDuDebutDeLaDecennie)
{
    // Né après le Nouvel An chinois de 1978 (7 février) : l'âge 33 tombe en 1978 + 33 - 1.
    ChantierRecherche c;
    EXPECT_EQ(PremiereAnneeRecherche(c.ctx), 2010);
    // Né avant lui : un an plus tôt.
    c.ctx.lieux.DateNaissanceCorrigee = ValeurDate::depuis(1978, 1, 20, 12, 0);
    EXPECT_EQ(PremiereAnneeRecherche(c.ctx), 2009);
    c.ctx.periodes.CycleDecennies = 2;
    c.ctx.NumDecennie = 1;
    // Cycle 2, decade 1 starts at age 123. A birth before the Chinese New Year takes one year more
    // off, hence -2 instead of -1.
    EXPECT_EQ(PremiereAnneeRecherche(c.ctx), 1978 + 123 - 2);
}

TEST(RechercheConfiguration, TrouveLesDatesDeLaForceBruteEtAucuneAutre)
{
    struct Cas
    {
        const char* nom;
        SelectionRecherche s;
    };
    const Cas cas[] = {
        {"Terre, Terre, Feu, Eau yin", Elements({NiveauRecherche{3, 0}, {3, 0}, {2, 0}, {5, 2}})},
        {"avec la phase 4/4 de lumière", Elements({NiveauRecherche{3, 0}, {3, 0}, {2, 0}, {5, 0}}, 6)},
        {"Bois yang partout", Elements({NiveauRecherche{1, 1}, {1, 1}, {1, 1}, {1, 1}})},
        {"astre et son opposé", Astre(42, true, false)},
    };
    for (const Cas& k : cas)
    {
        ChantierRecherche c;
        // Star 42 in palace 1, so the star-mode case has matching hours.
        c.poseAstre(1, 42);
        const int premiere = PremiereAnneeRecherche(c.ctx);
        const Resultat<TrouveesRecherche> t = c.cherche(k.s, premiere);
        ASSERT_TRUE(t.ok()) << k.nom;
        // Ten years of brute force must give exactly the same dates. Fewer than kMaxDatesTrouvees
        // are expected, so the cap cannot truncate the comparison.
        const std::vector<std::string> attendues = c.forceBrute(k.s, premiere, 10);
        ASSERT_FALSE(attendues.empty()) << k.nom;
        ASSERT_LT(attendues.size(), static_cast<std::size_t>(kMaxDatesTrouvees)) << k.nom;
        EXPECT_EQ(Dates(t.valeur()), attendues) << k.nom;
        EXPECT_TRUE(t.valeur().anneeGardee) << k.nom;
        EXPECT_FALSE(c.ctx.modes.AnalyseStructurelle) << k.nom;
        // L'élagage : bien moins d'heures calculées que les 43 800 de la décennie.
        EXPECT_LT(t.valeur().candidats, 43800 / 4) << k.nom;
        const QStringList lignes = LignesResultats(t.valeur());
        // One result line per date, the first being "date : " followed by the earliest date.
        ASSERT_EQ(lignes.size(), t.valeur().nombre) << k.nom;
        EXPECT_EQ(lignes.first().toStdString(), "date : " + attendues.front()) << k.nom;
    }
}

TEST(RechercheConfiguration, GardeLesDeuxCentsPremiersResultatsEtVaJusquAuBout)
{
    // L'astre est partout : toutes les heures répondent.
    ChantierRecherche c;
    // Star 7 in all twelve palaces makes every hour a match.
    for (int p = 1; p <= 12; ++p)
        c.poseAstre(p, 7);
    const SelectionRecherche s = Astre(7, false, false);
    QStringList progression;
    const Resultat<TrouveesRecherche> t =
        c.cherche(s, 2010, 2, {[&](const QString& texte) { progression << texte; }, {}});
    ASSERT_TRUE(t.ok());
    // The count stops at the cap, and the kept dates are the first ones in time order.
    EXPECT_EQ(t.valeur().nombre, kMaxDatesTrouvees);
    EXPECT_EQ(Dates(t.valeur()), c.forceBrute(s, 2010, 2, kMaxDatesTrouvees));
    // Le 201e résultat n'est pas annoncé, mais la seconde année l'est encore.
    EXPECT_EQ(progression.filter(QStringLiteral(" date : ")).size(), kMaxDatesTrouvees);
    EXPECT_TRUE(progression.contains(QStringLiteral("Année en cours : 2011")));
    EXPECT_EQ(progression.first(), QStringLiteral("Année trouvée : 2010"));
}

TEST(RechercheConfiguration, SansAnneeGardeePasDeSolution)
{
    // Une seule année, dont le portail est un seul palais : « Eau » yang (palais 1) ou yin
    // (palais 12) choisi pour ne pas y répondre.
    ChantierRecherche c;
    c.retape(ValeurDate::depuis(2010, 7, 1, 12, 0));
    const int portail = c.ctx.periodes.PortailAnnee;
    ASSERT_GE(portail, 1);
    const NiveauRecherche eau{5, portail == 1 ? 2 : 1};

    // Only the first level is constrained; the others stay at their defaults.
    const Resultat<TrouveesRecherche> t = c.cherche(Elements({eau, {}, {}, {}}), 2010, 1);
    ASSERT_TRUE(t.ok());
    EXPECT_FALSE(t.valeur().anneeGardee);
    EXPECT_EQ(t.valeur().nombre, 0);
    EXPECT_EQ(LignesResultats(t.valeur()), QStringList{kPasDeSolution});
    // The single year is rejected as one candidate, before any hour inside it is computed.
    EXPECT_EQ(t.valeur().candidats, 1);
}

TEST(RechercheConfiguration, AnnuleeSArreteALaProchaineMainRendue)
{
    ChantierRecherche c;
    const SelectionRecherche s = Elements({NiveauRecherche{3, 0}, {3, 0}, {2, 0}, {5, 2}});
    // A full, uncancelled run serves as the baseline for the counts below.
    const Resultat<TrouveesRecherche> complete = c.cherche(s, 2010);
    ASSERT_TRUE(complete.ok());

    int annonces = 0;
    const Resultat<TrouveesRecherche> t =
        c.cherche(s, 2010, 10, {[&](const QString&) { ++annonces; }, [&] { return annonces >= 6; }});
    ASSERT_TRUE(t.ok());
    EXPECT_TRUE(t.valeur().annulee);
    EXPECT_EQ(annonces, 6);
    EXPECT_LT(t.valeur().candidats, complete.valeur().candidats);
    EXPECT_LT(t.valeur().nombre, complete.valeur().nombre);
}
