// Force des groupes d'astres dans un palais et profil dominant.
#include "ContexteEssai.h"
#include "composition/ForceGroupes.h"
#include "shared/TablesAstres.h"
#include "shared/VueTheme.h"

#include <gtest/gtest.h>

namespace
{

using composition::EtatComposition;
using composition::LigneGroupe;
using composition::ReferenceComposition;

LigneGroupe Groupe(int numordre, const QString& liste, double min = 0, double max = 0)
{
    LigneGroupe g;
    g.numordre = numordre;
    g.numgroupe = QString::number(numordre);
    g.Nom = QStringLiteral("Groupe%1 ").arg(numordre); // le blanc final est ôté dans les phrases
    g.listeAstres = liste;
    for (const QString& code : liste.split(u',', Qt::SkipEmptyParts))
        g.astres.append(composition::NumeroCodeAstre(code));
    g.BrillanceMin = min;
    g.BrillanceMax = max;
    g.Description = QStringLiteral("Profil %1 avec %2%.").arg(numordre).arg(QStringLiteral("%10"));
    return g;
}

// 35 groupes vides d'astres, sauf ceux que le test remplace.
ReferenceComposition Reference(std::initializer_list<LigneGroupe> groupes)
{
    ReferenceComposition r;
    for (int k = 1; k <= 35; ++k)
        r.groupes.append(Groupe(k, QString()));
    for (const LigneGroupe& g : groupes)
        r.groupes[g.numordre - 1] = g;
    return r;
}

class ForceGroupes : public ::testing::Test
{
protected:
    Contexte ctx = ContexteEssai();
    EtatComposition etat;

    QString redige(const ReferenceComposition& r, int palais)
    {
        return composition::RedigeForceGroupes(ctx.vueTheme(), r, etat, 1, palais);
    }
};

TEST_F(ForceGroupes, PartDesAstresPresentsEtPhrases)
{
    // Palais 1 et ses palais examinés 7, 5, 9.
    PoseGauche(ctx, 1, 1, 10);
    PoseDroite(ctx, 7, 3, 11);
    PoseGauche(ctx, 5, 2, 12);
    PoseGauche(ctx, 2, 1, 13); // palais voisin : pas examiné
    const ReferenceComposition r = Reference({
        Groupe(10, "A10,A11,A40"),                         // 2 sur 3 : 67 %
        Groupe(11, "A12,A41"),                             // 1 sur 2 : 50 %
        Groupe(12, "A10,A11,A12,A13,A41,A42,A43,A44,A45"), // 3 sur 9 : 33 %
        Groupe(13, "A10,A40,A41,A42,A43,A44,A45,A46"),     // 1 sur 8 : 12 % (pair le plus proche)
        Groupe(14, "A10,A11,A12,A40,A41,A42,A43,A44"),     // 3 sur 8 : 38 %
        Groupe(15, "A10,A10,A40"),                         // doublon : 1 au compte, 3 au diviseur
    });
    const QString texte = redige(r, 1);
    EXPECT_EQ(texte, "Groupe {\\b Groupe10} : s'exprime à {\\b 67%} de sa force.\\par "
                     "Groupe {\\b Groupe11} : s'exprime à {\\b 50%} de sa force.\\par \\par ");
    EXPECT_EQ(etat.PctGroupe(12), 33);
    EXPECT_EQ(etat.PctGroupe(13), 12);
    EXPECT_EQ(etat.PctGroupe(14), 38);
    EXPECT_EQ(etat.PctGroupe(15), 33);
    EXPECT_EQ(etat.GroupesActifs, "G10,G11,");
}

TEST_F(ForceGroupes, BrillanceDesGroupes)
{
    PosePrimaire(ctx, 1, 1, 20, 1);
    PosePrimaire(ctx, 1, 2, 21, 3);
    PoseGauche(ctx, 5, 1, 22, 5);
    PoseGauche(ctx, 9, 1, 20, 5); // déjà vu avec la brillance 1 : compté une fois, brillance 1
    ctx.astres.PalaisBarreCoupe = 9;
    const ReferenceComposition r = Reference({
        Groupe(10, "A20,A21,A22", 0, 6), // −1 + 1 + 3 = 3 : brillant à 50 %
        Groupe(11, "A20,A99", -2, 6),    // −1 : éteint à 50 %
        Groupe(12, "A20,A22", 0, 0),     // aucune mesure de brillance
        Groupe(13, "A20,A99", 0, 6),     // somme négative sans minimum : rien
        Groupe(14, "A99,A30", 0, 4),     // la barre n'ajoute rien : 0 %
    });
    const QString texte = redige(r, 1);
    EXPECT_EQ(texte,
              "Groupe {\\b Groupe10} : s'exprime à {\\b 100%} de sa force. Brillant à {\\b 50%}\\par "
              "Groupe {\\b Groupe11} : s'exprime à {\\b 100%} de sa force. Éteint à {\\b 50%}\\par "
              "Groupe {\\b Groupe12} : s'exprime à {\\b 100%} de sa force.\\par "
              "Groupe {\\b Groupe13} : s'exprime à {\\b 100%} de sa force.\\par "
              "Groupe {\\b Groupe14} : s'exprime à {\\b 50%} de sa force. Brillant à {\\b 0%}\\par \\par ");
    EXPECT_EQ(etat.BrillanceGroupe(10), 3);
}

TEST_F(ForceGroupes, LeGroupe28NEstJamaisMesure)
{
    PoseGauche(ctx, 1, 1, 50);
    const ReferenceComposition r = Reference({Groupe(28, "A50")});
    EXPECT_EQ(redige(r, 1), "\\par ");
    EXPECT_EQ(etat.PctGroupe(28), 0);
}

TEST_F(ForceGroupes, BarresDuPalaisEtDeSesTrigones)
{
    const struct
    {
        int coupe;
        int neant;
        int palais;
        int barre;
    } cas[] = {
        {12, 0, 1, 1},               // la Coupe qui part de 12 couvre 1
        {7, 0, 1, 0},                // sur l'opposé seulement : rien
        {5, 9, 1, 2},                // trigones 5 puis 9 : la dernière rencontrée
        {9, 5, 1, 1},  {1, 1, 1, 2}, // sur le même palais, le Néant l'emporte
        {0, 0, 1, 0},
    };
    for (const auto& c : cas)
    {
        ctx.astres.PalaisBarreCoupe = c.coupe;
        ctx.astres.PalaisBarreNeant = c.neant;
        redige(Reference({}), c.palais);
        EXPECT_EQ(etat.BarreGroupe, c.barre) << c.coupe << " / " << c.neant;
    }
    // La barre de l'opposé compte pourtant pour les groupes.
    ctx.astres.PalaisBarreCoupe = 7;
    ctx.astres.PalaisBarreNeant = 0;
    redige(Reference({Groupe(10, "A99")}), 1);
    EXPECT_EQ(etat.PctGroupe(10), 100);
}

TEST_F(ForceGroupes, ProfilDominantParmiLesNeufPremiers)
{
    PoseGauche(ctx, 1, 1, 60);
    PoseGauche(ctx, 1, 2, 61);
    PoseGauche(ctx, 1, 3, 62);
    PoseGauche(ctx, 1, 4, 63);
    LigneGroupe trois = Groupe(3, "A60,A61,A62,A64,A65");
    trois.DescripMeta = QStringLiteral("Méta de %60%");
    ReferenceComposition r = Reference({
        trois,                            // 60 %
        Groupe(5, "A60,A61,A62,A66,A67"), // 60 % aussi : le plus petit numéro l'emporte
        Groupe(2, "A60,A70"),             // 50 %
        Groupe(12, "A60"),                // 100 %, mais hors des profils
    });
    redige(r, 1);
    EXPECT_EQ(etat.GroupeDominant, 3);
    EXPECT_EQ(etat.PctGroupeDominant, 60);
    EXPECT_EQ(etat.ProfilDominant,
              "{\\par\\par\\fs28 Votre profil dominant est : {\\fs36\\b Groupe3 } \\par\\par\\fs24 "
              "Profil 3 avec l'{\\b Astre 10}. \\par\\par {\\b Aspects Métaphysiques du groupe : }\\par\\par "
              "Méta de l'{\\b Astre 60}\\par\\par\\par}");

    // Sans texte métaphysique, pas d'en-tête.
    r.groupes[2].DescripMeta = QString();
    redige(r, 1);
    EXPECT_EQ(etat.ProfilDominant, "{\\par\\par\\fs28 Votre profil dominant est : {\\fs36\\b Groupe3 } "
                                   "\\par\\par\\fs24 Profil 3 avec l'{\\b Astre 10}.\\par\\par\\par}");
}

TEST_F(ForceGroupes, AucunProfilPresentNeGardeRienDuThemePrecedent)
{
    PoseGauche(ctx, 1, 1, 60);
    const ReferenceComposition r = Reference({Groupe(4, "A60")});
    redige(r, 1);
    ASSERT_EQ(etat.GroupeDominant, 4);
    ASSERT_FALSE(etat.ProfilDominant.isEmpty());

    // Un autre palais, où aucun profil n'a d'astre.
    redige(r, 2);
    EXPECT_EQ(etat.GroupeDominant, 0);
    EXPECT_EQ(etat.PctGroupeDominant, 0);
    EXPECT_EQ(etat.ProfilDominant, "");
    EXPECT_EQ(etat.PctGroupe(4), 0);
}

TEST_F(ForceGroupes, DonneesHorsDesBornes)
{
    PoseGauche(ctx, 1, 1, 60);
    ReferenceComposition r = Reference({Groupe(4, "A60")});
    r.groupes.append(Groupe(36, "A60"));         // numordre hors des 35 : ignoré
    r.groupes[5] = Groupe(6, "A0,A200,B12,A60"); // codes sans astre : comptent au diviseur
    EXPECT_EQ(redige(r, 1), "Groupe {\\b Groupe4} : s'exprime à {\\b 100%} de sa force.\\par \\par ");
    EXPECT_EQ(etat.PctGroupe(6), 25);
    for (int palais : {0, 13, -1})
    {
        EXPECT_EQ(redige(r, palais), "\\par ") << palais;
        EXPECT_EQ(etat.GroupeDominant, 0);
    }
}

} // namespace
