// Règles de combinaison d'une période : chaque classe de jetons, les crochets et les exclusions.
#include "ContexteEssai.h"
#include "composition/Combinaisons.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "shared/VueTheme.h"

#include <gtest/gtest.h>

namespace
{

using composition::EtatComposition;
using composition::LigneAspect;
using composition::ReferenceComposition;

// Builds one rule from its sort, number, combination, exclusion and text. When no text is passed,
// or a null QString is passed, the text becomes "Texte N." with the rule's number, which is where
// the expected "Texte 9." comes from.
LigneAspect Regle(int type, int numero, const QString& combinaison, const QString& exclusion = {},
                  const QString& texte = {})
{
    // The test is isNull() and not isEmpty(), so an empty but non-null text is kept as it is.
    return {type,        numero,    true,
            combinaison, exclusion, texte.isNull() ? QStringLiteral("Texte %1.").arg(numero) : texte};
}

// Each TEST_F gets a fresh fixture, so the theme, the reference and the retained list never carry
// over between tests.
class Combinaisons : public ::testing::Test
{
protected:
    // Sets up palace 1 as the palace under study, with its trigones 5 and 9 and its opposite 7. It
    // also fills the year and natal fields that the first two segments of a combination are
    // checked against.
    Combinaisons()
    {
        // Every astre from 1 to 114 gets the same element first, so only the astres a test changes
        // take part in a concordance or discordance.
        for (int n = 1; n <= 114; ++n)
            reference.astres(n).numelem = 3; // Feu
        // Palais 1 : astres 12 (brillance 4) et 40 (2) ; trigones 5 et 9, opposé 7.
        PosePrimaire(ctx, 1, 1, 12, 4);
        PoseGauche(ctx, 1, 1, 40, 2);
        PosePrimaire(ctx, 5, 1, 20, 5);
        // Astre 30 is placed with PoseGauche, not PosePrimaire, so trigone 9 holds no major astre;
        // the "T,SAM" case relies on this.
        PoseGauche(ctx, 9, 1, 30, 1);
        PoseGauche(ctx, 7, 1, 50, 3);
        // Palace 5 as maturity is why "VM" is accepted with sector 13 and rejected with sector 2.
        ctx.theme.NumPalaisDestin = 1;
        ctx.theme.NumPalaisMaturite = 5;
        // Decade palace 3 is what turns the label of "VS1" into "Décennie" when both sector and
        // palace are 3.
        ctx.periodes.NumPalaisDecennieCourante = 3;
        // Tronc 3 and branche 4 accept "T3" and "B4" in the first segment; "B6" is rejected.
        ctx.calendrier.NumTroncAnnee = 3;
        ctx.calendrier.NumBrancheAnnee = 4;
        ctx.calendrier.NumElementNatal = 1;     // Eau : le Métal concorde, la Terre est discordante
        ctx.calendrier.NumCycleAnneeEtude = 13; // tronc 3, branche 1
        // A woman's chart, so "F" is accepted and "H" is rejected.
        ctx.panneauNaissance.Homme = false;
        // Group "5" holds 12 and 40 from palace 1, 20 from trigone 5, and 77, which appears
        // nowhere. That gives 2 of 4 = 50 % for "G5", 3 of 4 = 75 % once "T,C" adds trigone 5, and
        // 0 % for the opposite palace, which holds only 50. "G6" names no group, so it is
        // rejected.
        composition::LigneGroupe g;
        g.numgroupe = QStringLiteral("5");
        g.Nom = QStringLiteral("Cinq");
        g.listeAstres = QStringLiteral("A12,A40,A20,A77");
        reference.groupes.append(g);
    }

    // Label (ou « rejetée ») de la règle seule, évaluée pour le secteur et le palais.
    QString Evalue(const QString& combinaison, int secteur = 1, int palais = 1)
    {
        // Replaces every rule with a single sort-3 rule numbered 7. This way the label can be
        // found after the marker "{\b0 7} : {\b ".
        reference.aspects = {Regle(3, 7, combinaison)};
        const QString texte =
            composition::EvalueCombinaisons(ctx.vueTheme(), reference, etat, secteur, palais);
        // An empty output means the single rule was not retained.
        if (texte.isEmpty())
            return QStringLiteral("rejetée");
        // The 14 skips the marker itself, which is exactly 14 characters long.
        const qsizetype debut = texte.indexOf(QStringLiteral("{\\b0 7} : {\\b ")) + 14;
        // The label can contain braces of its own, such as "{\b Astre 12}". So it ends at the
        // closing sequence "} : \par ", searched from the start of the label, and not at the first
        // "}".
        return texte.mid(debut, texte.indexOf(QStringLiteral("} : \\par "), debut) - debut);
    }

    Contexte ctx = ContexteEssai();
    ReferenceComposition reference;
    // The state is shared across every call in one test: AspectsRetenus keeps growing from one
    // evaluation to the next.
    EtatComposition etat;
};

// The sort-1 rule "S1,P0" does not appear in the text or in AspectsRetenus. Only the section
// heading appears, and only in the first retained rule's block. "%40%" in rule 4's text is
// replaced by "l'" plus the astre's name. Rule 9 has no palace part, so its label is empty.
TEST_F(Combinaisons, SortieEtTitreDeLaPremiereRegleSeulement)
{
    reference.aspects = {Regle(1, 1, QStringLiteral("S1,P0")),
                         Regle(3, 4, QStringLiteral("N0-A0-A12"), {}, QStringLiteral("Avec %40%.")),
                         Regle(3, 9, QStringLiteral("N0-A0"))};
    EXPECT_EQ(
        composition::EvalueCombinaisons(ctx.vueTheme(), reference, etat, 1, 1),
        "{\\par\\par\\fs20{\\fs20\\b\\ul Combinaisons de la période pour le secteur considéré }\\par {\\b0 "
        "4} : {\\b {\\b Astre 12}} : \\par Avec l'{\\b Astre 40}.}"
        "{\\par\\par\\fs20{\\b0 9} : {\\b } : \\par Texte 9.}");
    EXPECT_EQ(etat.AspectsRetenus, "4,9,");

    // Palace 0 yields empty text and leaves a preset retained list untouched.
    etat.AspectsRetenus = QStringLiteral("1,");
    EXPECT_EQ(composition::EvalueCombinaisons(ctx.vueTheme(), reference, etat, 1, 0), "");
    EXPECT_EQ(etat.AspectsRetenus, "1,");
}

// Going by the cases, tokens of one class act as alternatives within a segment: "T1,T3" passes on
// tronc 3. Every class named must still match: "B6" sinks "T1,T3,B6". The second segment is
// checked against the study year, with tronc 3 and branche 1.
TEST_F(Combinaisons, PartiesNataleEtAnneeDEtude)
{
    const struct
    {
        const char* combinaison;
        bool retenue;
    } cas[] = {
        {"F-A0", true},
        {"H-A0", false},
        {"F,T3-A0", true},
        {"T1,T3,B4-A0", true},
        {"T1,T3,B6-A0", false},
        {"E1-A0", true},
        {"E2,T3-A0", false},
        {"N0,T9-A0", true},
        {"X7-A0", true},
        {"N0-T3", true},
        {"N0-T4", false},
        {"N0-B1", true},
        {"N0-B1,T5", false},
        {"N0-A0,B2", true},
        {"N0-E5", true},
        {"N0", false},
        {"", false},
    };
    // Only acceptance is checked here, for sector 1 and palace 1.
    for (const auto& c : cas)
        EXPECT_EQ(Evalue(QString::fromUtf8(c.combinaison)) != "rejetée", c.retenue) << c.combinaison;
}

// Une ligne par classe de jetons d'une partie de palais : le rappel des conditions, ou « rejetée ».
TEST_F(Combinaisons, JetonsDesPartiesDePalais)
{
    // Each case evaluates the third segment of a combination against palace 1, unless a different
    // sector is given. A list of "P" tokens passes if any one of them names palace 1, so "P3,P1"
    // passes and "P3,P9" fails.
    const struct
    {
        const char* combinaison;
        int secteur;
        const char* label;
    } cas[] = {
        {"N0-A0-P1", 1, "Palais RAT"},
        {"N0-A0-P3,P1,A12", 1, "Palais TIGRE, Palais RAT, {\\b Astre 12}"},
        {"N0-A0-P3,P9,A12", 1, "rejetée"},
        {"N0-A0-P3", 1, "rejetée"},
        {"N0-A0-P13", 1, "rejetée"},
        {"N0-A0-P3,", 1, "rejetée"}, // le jeton vide compte pour la vérification du groupe P
        {"N0-A0-VS1", 1, "Secteur Personnalité"},
        {"N0-A0-VS2", 1, "rejetée"},
        {"N0-A0-VS14", 1, "rejetée"},
        {"N0-A0-VM", 13, "Secteur Maturité"},
        {"N0-A0-VM", 2, "rejetée"},
        {"N0-A0-A12,A40", 1, "{\\b Astre 12}, {\\b Astre 40}"},
        {"N0-A0-A13", 1, "rejetée"},
        {"N0-A0-B3,A12", 1, "{\\b Astre 12}"},
        {"N0-A0-B5,A12", 1, "rejetée"},
        {"N0-A0-B2,A40", 1, "{\\b Astre 40}"},
        {"N0-A0-B2,A12", 1, "rejetée"},
        {"N0-A0-B7,A12", 1, "{\\b Astre 12}"},
        {"N0-A0-B5,E40", 1, "rejetée"}, // le filtre ne s'applique pas à E
        {"N0-A0-E30", 1, "{\\b Sans} {\\b Astre 30}"},
        {"N0-A0-T,A20,E40", 1, "{\\b Astre 20}, {\\b Sans} {\\b Astre 40}"},
        {"N0-A0-T,A12", 1, "rejetée"}, // après T, le palais lui-même n'est plus regardé
        {"N0-A0-T,C,A12", 1, "{\\b Astre 12}"},
        {"N0-A0-O,A50", 1, "{\\b Astre 50}"},
        {"N0-A0-R,E12", 1, "{\\b Sans} {\\b Astre 12}"},
        {"N0-A0-L4,A30", 1, "{\\b Astre 30}"},
        {"N0-A0-D4,A20", 1, "{\\b Astre 20}"},
        {"N0-A0-S5,A20", 1, "Secteur Travail, {\\b Astre 20}"},
        {"N0-A0-S13,A20", 1, "rejetée"},
        {"N0-A0-M,A20", 1, "Secteur Maturité, {\\b Astre 20}"},
        {"N0-A0-SAM", 1, "rejetée"},
        {"N0-A0-T,SAM", 1, "Sans Astres Majeurs"}, // le trigone 9 n'a pas d'astre majeur
        {"N0-A0-A12-O,A50", 1, "{\\b Astre 12}, {\\b Astre 50}"},
        {"N0-A0-A12-A50", 1, "rejetée"},
        {"N0-A0-O,I50", 1, "rejetée"},
        {"N0-A0-G5", 1, "Groupe Cinq 50\u00A0%"},
        {"N0-A0-T,C,G5", 1, "Groupe Cinq 75\u00A0%"},
        {"N0-A0-T,C,N5", 1, "rejetée"},
        {"N0-A0-W5", 1, "rejetée"},
        {"N0-A0-O,Q5", 1, "Groupe Cinq 0\u00A0%"},
        {"N0-A0-N5", 1, "rejetée"},
        {"N0-A0-G6", 1, "rejetée"}, // groupe inconnu
    };
    // The palace is always 1; only the sector changes from case to case.
    for (const auto& c : cas)
        EXPECT_EQ(Evalue(QString::fromUtf8(c.combinaison), c.secteur), QString::fromUtf8(c.label))
            << c.combinaison;
}

TEST_F(Combinaisons, DecennieEtConcordanceElementale)
{
    EXPECT_EQ(Evalue(QStringLiteral("N0-A0-VS1"), 3, 3), "Décennie");
    // With the natal element set to Water in the fixture, "I12" is reported as a concordance and
    // "X40" as a discordance. "X12" is rejected because astre 12 is concordant.
    reference.astres(12).numelem = 5; // Métal : engendre l'Eau natale
    reference.astres(40).numelem = 4; // Terre : contrôle l'Eau
    EXPECT_EQ(Evalue(QStringLiteral("N0-A0-I12,X40")),
              "{\\b Astre 12}=concordance des éléments, {\\b Astre 40}=discordance des éléments");
    EXPECT_EQ(Evalue(QStringLiteral("N0-A0-X12")), "rejetée");
    reference.astres(12).numelem = 1; // Eau : même élément
    EXPECT_EQ(Evalue(QStringLiteral("N0-A0-I12")), "{\\b Astre 12}=concordance des éléments");
}

// In these cases "(" and ")" open and close a bracket, "+" labels as "ou" and "." as "et". Astre 7
// is absent from palace 1 and astre 12 is present, so "E7" ("pas") holds there, while "B5" shuts
// out astre 12.
TEST_F(Combinaisons, Crochets)
{
    const struct
    {
        const char* combinaison;
        const char* label;
    } cas[] = {
        {"N0-A0-(,A12,+,(,A7,.,A40,),)", "[{\\b Astre 12} ou [{\\b Astre 7} et {\\b Astre 40}]]"},
        {"N0-A0-(,A7,+,(,A12,.,A40,),)", "[{\\b Astre 7} ou [{\\b Astre 12} et {\\b Astre 40}]]"},
        {"N0-A0-(,A7,.,A12,)", "rejetée"},
        {"N0-A0-(,A7,A12,)", "rejetée"}, // sans opérateur : « et »
        {"N0-A0-(,A7,+,A30,A12,)", "[{\\b Astre 7} ou {\\b Astre 30} {\\b Astre 12}]"},
        {"N0-A0-(,E7,.,B3,A12,)", "[pas {\\b Astre 7} et {\\b Astre 12}]"},
        {"N0-A0-(,B5,A12,)", "rejetée"},
        {"N0-A0-(,G5,)", "[Groupe Cinq 50\u00A0%]"},
        {"N0-A0-(,A7,),(,A12,)", "[{\\b Astre 7}][{\\b Astre 12}]"}, // le dernier crochet décide
        {"N0-A0-(,A12,),(,A7,)", "rejetée"},
        {"N0-A0-(,A12,),A7", "[{\\b Astre 12}]"}, // hors de tout crochet : ignoré
        {"N0-A0-T,(,A20,)", "[{\\b Astre 20}]"},
        {"N0-A0-(,(,(,(,(,(,(,(,(,(,A7,),),),),),),),),),)", "[[[[[[[[[]]]]]]]]]"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Evalue(QString::fromUtf8(c.combinaison)), QString::fromUtf8(c.label)) << c.combinaison;
}

// Rules are read in order, each checked against the numbers already retained. Rule 10 is kept.
// Rule 11 excludes "10" and is dropped. Rule 2's exclusion "1" matches neither 10 nor 11, and the
// sort-1 rule is never added to the list, so rule 2 is kept. Rule 3 excludes " 2" and is dropped.
// Rule 4 has no combination. The sort -2 entry ends the scan before rule 5.
TEST_F(Combinaisons, ExclusionsEtFinDuParcours)
{
    reference.aspects = {
        Regle(1, 1, QStringLiteral("S1,P0")),
        Regle(3, 10, QStringLiteral("N0-A0"), QStringLiteral("11")),
        Regle(3, 11, QStringLiteral("N0-A0"), QStringLiteral("10")),
        Regle(3, 2, QStringLiteral("N0-A0"), QStringLiteral("1")), // 1 n'est pas 11 ni 10
        Regle(3, 3, QStringLiteral("N0-A0"), QStringLiteral(" 2")),
        Regle(3, 4, QString(), QString()),
        Regle(-2, 1, QString()),
        Regle(3, 5, QStringLiteral("N0-A0")), // après une autre sorte : jamais lue
    };
    // The text is ignored here; only the retained list matters.
    composition::EvalueCombinaisons(ctx.vueTheme(), reference, etat, 1, 1);
    EXPECT_EQ(etat.AspectsRetenus, "10,2,");
}

} // namespace
