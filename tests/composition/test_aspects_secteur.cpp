// Aspects d'un secteur et d'un astre : emprunt des primaires, secteurs 3 et 8, ancêtres, parcours.
#include "ContexteEssai.h"
#include "composition/AspectsSecteur.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/TablesAstres.h"
#include "shared/VueTheme.h"

#include <gtest/gtest.h>

namespace
{

using composition::EtatComposition;
using composition::LigneAspect;
using composition::ReferenceComposition;

LigneAspect Regle(int type, int numero, const QString& combinaison, const QString& exclusion = {})
{
    return {type, numero, true, combinaison, exclusion, QStringLiteral("Texte %1.").arg(numero)};
}

const QString kSecteur =
    QStringLiteral("{\\par\\par\\fs20{\\fs20\\b\\ul Aspects du secteur}\\par    {\\fs20\\i\\ul "
                   "Signification donnée par les astres primaires} : \\par{\\b ");
const QString kSignifications =
    QStringLiteral("{\\fs20\\par\\par    {\\fs20\\i\\ul Significations données par les "
                   "astres du palais : }\\par ");

const QString kEmprunt =
    QStringLiteral("{\\i Le palais n'a pas d'astre majeur : il se lit par ceux du palais opposé.}\\par ");

class AspectsSecteur : public ::testing::Test
{
protected:
    AspectsSecteur()
    {
        // Palais 2 sans astre majeur, son opposé 8 en a deux ; le palais 7 porte 12 et 40.
        PoseGauche(ctx, 2, 1, 33);
        PosePrimaire(ctx, 8, 1, 64, 5);
        PosePrimaire(ctx, 8, 2, 8, 4);
        PosePrimaire(ctx, 7, 1, 12, 3);
        PoseDroite(ctx, 7, 2, 40);
        ctx.calendrier.ElementNatal = QStringLiteral("Feu");
    }

    QString Secteur(int secteur, int palais)
    {
        return composition::RedigeAspectsSecteur(ctx.vueTheme(), reference, etat, secteur, palais);
    }
    QString Astre(const QString& code, int secteur, int palais)
    {
        return composition::TrouveAspectsAstre(ctx.vueTheme(), reference, etat, code, secteur, palais);
    }

    Contexte ctx = ContexteEssai();
    ReferenceComposition reference;
    EtatComposition etat;
};

TEST_F(AspectsSecteur, EmpruntDesPrimairesDeLOppose)
{
    reference.aspects = {
        Regle(1, 1, QStringLiteral("S5,P2,A64")), Regle(1, 2, QStringLiteral("S5,P8,A64,A8")),
        Regle(2, 3, QStringLiteral("S5,P8,A33")), Regle(2, 4, QStringLiteral("S5,P2,A33,A8"))};
    EXPECT_EQ(Secteur(5, 2), kSecteur + "{\\b Astre 64},{\\b Astre 8}} : \\par " + kEmprunt + "Texte 2.}" +
                                 kSignifications +
                                 "{\\b {\\b Astre 33},{\\b Astre 8}}\\par Texte 4.\\par\\par}");
    EXPECT_EQ(etat.AspectsRetenus, "2,4,");

    // Palais 3 et son opposé 9 sans astre majeur : rien n'est emprunté, rien ne le prétend.
    reference.aspects = {Regle(1, 1, QStringLiteral("S5,P0"))};
    EXPECT_EQ(Secteur(5, 3), kSecteur + "} : \\par Texte 1.}");

    // En secteur 8, rien n'est emprunté et la règle de secteur n'est pas cherchée.
    reference.aspects = {Regle(1, 1, QStringLiteral("S8,P0")), Regle(2, 5, QStringLiteral("S8,P0,A33")),
                         Regle(2, 6, QStringLiteral("S8,P2,A64"))};
    EXPECT_EQ(Secteur(8, 2),
              "{\\fs20\\par\\par    {\\fs20\\i\\ul Significations données par les astres du palais : }\\par "
              "{\\b {\\b Astre 33}}\\par Texte 5.\\par\\par}");
}

TEST_F(AspectsSecteur, JetonsDesReglesEtParcoursDuSecteur)
{
    const struct
    {
        const char* combinaison;
        bool convient;
    } cas[] = {
        {"S4,P0", true},         {"S4,P7", true},      {"S4,P3", false},        {"S4,A12,P0", false},
        {"S4,P0,A12,A40", true}, {"S4,P0,A13", false}, {"S4,P3,P7,A12,", true}, {"S4,P0,G5", true},
        {"S4,p7", false},        {"S4,P0,a12", true},  {"S4,P0,A1", false},
    };
    for (const auto& c : cas)
    {
        reference.aspects = {Regle(1, 9, QString::fromUtf8(c.combinaison))};
        EXPECT_EQ(!Secteur(4, 7).isEmpty(), c.convient) << c.combinaison;
    }
    // La règle d'un autre secteur met fin au parcours du secteur 1.
    reference.aspects = {Regle(1, 1, QStringLiteral("S1,P3")), Regle(1, 2, QStringLiteral("S10,P0,A12")),
                         Regle(1, 3, QStringLiteral("S1,P0"))};
    EXPECT_EQ(Secteur(1, 7), "");
    EXPECT_EQ(Secteur(10, 7), kSecteur + "{\\b Astre 12}} : \\par Texte 2.}");
}

TEST_F(AspectsSecteur, ExclusionsPalaisZeroEtBarres)
{
    ctx.astres.PalaisBarreNeant = 6;
    reference.aspects = {Regle(1, 12, QStringLiteral("S4,P0"), QStringLiteral("12")),
                         Regle(2, 2, QStringLiteral("S4,P0,A105"), QStringLiteral("12")),
                         Regle(2, 3, QStringLiteral("S4,P0,A105"), QStringLiteral("1,,")),
                         Regle(2, 4, QStringLiteral("S4,P0,A105"), QStringLiteral("3"))};
    Secteur(4, 7);
    EXPECT_EQ(etat.AspectsRetenus, "12,3,");
    etat.AspectsRetenus = QStringLiteral("5,");
    EXPECT_EQ(Secteur(4, 0), "");
    EXPECT_EQ(etat.AspectsRetenus, "5,");
    EXPECT_EQ(Secteur(4, 6).count("Texte"), 2);
    EXPECT_EQ(Secteur(4, 5).count("Texte"), 1); // le Néant couvre 6 et 7, pas 5
}

TEST_F(AspectsSecteur, AncetresEnSecteur3)
{
    reference.aspects = {{100, 0, false, QStringLiteral("64"), {}, QStringLiteral("Aïeul de %64%.")},
                         {100, 0, false, QStringLiteral("8"), {}, QStringLiteral("Aïeule.")}};
    PoseGauche(ctx, 8, 1, 33); // sans texte des ancêtres
    EXPECT_EQ(Secteur(3, 8),
              "{{\\fs20\\b\\ul Aspects des ancêtres et de leur tombe}\\par "
              "{\\fs20 Aïeul de l'{\\b Astre 64}.}\\par "
              "{\\fs20 Aïeule.\\par{\\i Comparez les éléments des deux étoiles avec votre élément de "
              "naissance (Feu) pour connaître l'ancêtre ou les ancêtres en relation avec le natif.}}"
              "\\par }");
    EXPECT_EQ(Secteur(4, 8), "");
}

TEST_F(AspectsSecteur, AspectsDUnAstre)
{
    reference.aspects = {Regle(1, 1, QStringLiteral("S5,P0,A40")),
                         Regle(1, 2, QStringLiteral("S5,P0,A12")),
                         Regle(2, 3, QStringLiteral("S5,P3,P7,A12,A40")),
                         Regle(2, 7, QStringLiteral("S5,P3,A12")),
                         Regle(2, 4, QStringLiteral("S5,P0,A12"), QStringLiteral("7")),
                         Regle(2, 5, QStringLiteral("S5,P0,A40,A99")),
                         Regle(2, 6, QStringLiteral("S5,P0,A40"), QStringLiteral("1"))};
    // La première règle de secteur qui convient ne nomme pas 12 : pas de texte de secteur. La
    // variante du palais 3 ne vaut pas au palais 7, où la règle générale qu'elle remplace reste.
    EXPECT_EQ(Astre(QStringLiteral("A12"), 5, 7), "{Texte 3.\\par\\par Texte 4.\\par\\par }");
    EXPECT_EQ(etat.AspectsRetenus, "3,4,");
    // Pour 40, la règle de secteur le nomme et exclut la règle 6.
    EXPECT_EQ(Astre(QStringLiteral("A40"), 5, 7), "{Texte 1.}\\par\\par {Texte 3.\\par\\par }");
    EXPECT_EQ(etat.AspectsRetenus, "1,3,");
    EXPECT_EQ(Astre(QStringLiteral("A77"), 5, 7), "{}");
    EXPECT_EQ(etat.AspectsRetenus, "");
    // Pas d'emprunt : le palais 2 sans astre majeur ne porte pas 64.
    reference.aspects = {Regle(1, 1, QStringLiteral("S8,P0,A64")),
                         Regle(2, 2, QStringLiteral("S8,P0,A33,A64"))};
    EXPECT_EQ(Astre(QStringLiteral("A33"), 8, 2), "{}");
    EXPECT_EQ(Astre(QStringLiteral("A64"), 8, 8), "{Texte 1.}\\par\\par {}");
}

} // namespace
