/*
 * Checks the palace studies on the small test theme. Partenaires maps a study bit and a palace to
 * its partner palaces around the ring of twelve. ConstruitListesGroupes builds each group's star
 * list from the star sheets. AfficheEtudePalais fills GroupesTrouves with the stars of each group
 * found in the chosen palace and its partners, and returns the RTF. The tests compare the counts
 * against the RTF headings, the header order, the order of the stars, and what an empty choice
 * gives.
 */
#include "shared/PersonneCourante.h"
#include "studies/EtudePalais.h"
#include "studies/ThemeGroupesEssai.h"

#include <gtest/gtest.h>

namespace
{

using namespace etudes;

// Les groupes trouvés, « groupe:trouvés/taille » séparés par un blanc, 1 à 35 seulement.
QString Comptes(const GroupesTrouves& t, const ListesGroupes& l)
{
    // Only groups 1 to kDernierGroupe are shown, so the D36 to D46 dispositions never appear in
    // these strings.
    QStringList c;
    for (int i = 1; i <= kDernierGroupe; ++i)
        if (t.GroupeTrouve(i))
            c << QStringLiteral("%1:%2/%3").arg(i).arg(t.NbAstresTrouves(i)).arg(l.NbAstresGroupe(i));
    return c.join(QLatin1Char(' '));
}

struct CasPartenaires
{
    int bit;
    int palais;
    QVector<int> attendus;
};

TEST(Partenaires, SuiventLaCouronneDesDouzePalais)
{
    // Partners wrap round twelve: bit 1 gives the opposite palace (1→7, 9→3), bit 2 the two
    // trines, bit 4 the opposite and both squares, bit 8 the two neighbours (12→1, 11). Bit 64
    // pairs mirrors: 1↔2, 3↔12, 7↔8.
    const CasPartenaires cas[] = {
        {1, 1, {7}},      {1, 9, {3}},     {2, 1, {5, 9}},    {4, 1, {7, 4, 10}}, {8, 1, {2, 12}},
        {8, 12, {1, 11}}, {32, 1, {6, 8}}, {16, 12, {2, 10}}, {64, 1, {2}},       {64, 2, {1}},
        {64, 3, {12}},    {64, 7, {8}},    {64, 8, {7}},      {64, 12, {3}},
    };
    for (const CasPartenaires& c : cas)
        EXPECT_EQ(Partenaires(c.bit, c.palais), c.attendus) << "étude " << c.bit << ", palais " << c.palais;
}

TEST(ListesGroupes, UnAstreNeCompteQuUneFoisDansUnGroupe)
{
    const Contexte ctx = ThemeGroupesEssai();
    const ListesGroupes l = ConstruitListesGroupes(ctx.astres, ctx.groupes, TablesGroupes::kNombre);
    // L'astre 4 nomme deux fois le groupe 1 ; le code " 3 " vaut "3" ; "99" n'est d'aucun groupe.
    EXPECT_EQ(l.NbAstresGroupe(1), 3);
    EXPECT_EQ(l.NomsGroupesAstres(1), QStringLiteral("Astre 1, Astre 2, Astre 4"));
    EXPECT_EQ(l.NomsGroupesAstres(3), QStringLiteral("Astre 5"));
    EXPECT_EQ(l.NbAstresGroupe(36), 0); // les dispositions se lisent dans TYPEDISPO, pas ici
}

struct CasEtude
{
    const char* nom;
    int mode;
    const char* comptes;
};

TEST(EtudePalais, ChaqueEtudeEtLeursCombinaisonsTrouventLesGroupesDeLeursPalais)
{
    // For carré, palace 1 and its partners 7, 4 and 10 hold stars 1 to 4. Group 1 then finds stars
    // 1, 2 and 4 (3/3) and group 2 finds stars 2 and 3 (2/2).
    const CasEtude cas[] = {
        {"opposition", 1, "1:2/3 2:1/2"},
        {"trigone", 2, "1:1/3 3:1/1"},
        {"carré", 4, "1:3/3 2:2/2"},
        {"voisins", 8, "1:1/3 4:2/2"},
        {"sextile", 16, "1:1/3 6:1/1"},
        {"quinconce", 32, "1:1/3 5:1/1"},
        {"équilatéraux", 64, "1:1/3 4:1/2"},
        // Le palais opposé, commun à l'opposition et au Carré, n'est compté qu'une fois.
        {"opposition et carré", 1 | 4, "1:3/3 2:2/2"},
        {"trigone et carré", 2 | 4, "1:3/3 2:2/2 3:1/1"},
        // Le palais 2 est à la fois voisin et miroir du palais 1.
        {"voisins et équilatéraux", 8 | 64, "1:1/3 4:2/2"},
        {"toutes", 127, "1:3/3 2:2/2 3:1/1 4:2/2 5:1/1 6:1/1"},
        {"aucune", 0, ""},
    };
    Contexte ctx = ThemeGroupesEssai();
    const ListesGroupes listes = ConstruitListesGroupes(ctx.astres, ctx.groupes, TablesGroupes::kNombre);
    ctx.personne.NumPalaisSelectionne = 1;
    for (const CasEtude& c : cas)
    {
        ctx.personne.ModeSelectionPalais = c.mode;
        // A fresh result is used for each mode so no finds carry over between cases.
        GroupesTrouves t;
        const QString rtf = AfficheEtudePalais(ctx, listes, t);
        EXPECT_EQ(Comptes(t, listes), QString::fromUtf8(c.comptes)) << c.nom;
        for (int i = 1; i <= kDernierGroupe; ++i)
        {
            if (!t.GroupeTrouve(i))
                continue;
            // Each found group must have its RTF heading, showing the same found/size counts as
            // GroupesTrouves.
            EXPECT_TRUE(rtf.contains(
                QStringLiteral("Groupe : Groupe %1} \\par Liste des Astres dans les palais (%2/%3) :")
                    .arg(i)
                    .arg(t.NbAstresTrouves(i))
                    .arg(listes.NbAstresGroupe(i))))
                << c.nom << ", groupe " << i;
        }
    }
}

TEST(EtudePalais, EnTeteDesEtudesDansLOrdreDeComposition)
{
    Contexte ctx = ThemeGroupesEssai();
    const ListesGroupes listes = ConstruitListesGroupes(ctx.astres, ctx.groupes, TablesGroupes::kNombre);
    ctx.personne.NumPalaisSelectionne = 1;
    ctx.personne.ModeSelectionPalais = 1;
    GroupesTrouves t;
    EXPECT_TRUE(
        AfficheEtudePalais(ctx, listes, t)
            .startsWith(QStringLiteral("{\\fs50\\qc {\\b Étude sur les palais opposés \\par\\fs40Maison 1"
                                       " ↔ Maison 7} \\par\\par\\ql ")));

    // Le quinconce se compose avant le sextile, joints par « & ».
    ctx.personne.ModeSelectionPalais = 16 | 32;
    const QString rtf = AfficheEtudePalais(ctx, listes, t);
    EXPECT_TRUE(rtf.contains(QStringLiteral("quinconce \\par\\fs40Maison 1 ↔ Maison 6 ↔ Maison 8"
                                            " \\par\\fs30 & \\par\\fs50 Étude sur les palais au sextile")));
    // Les astres trouvés suivent l'ordre des palais : le palais choisi, puis les partenaires.
    ctx.personne.ModeSelectionPalais = 4;
    AfficheEtudePalais(ctx, listes, t);
    // Palace 1 gives star 1, then partners 7, 4 and 10 give stars 2 and 4. Star 3 in palace 4 is
    // not in group 1.
    EXPECT_EQ(t.AstresTrouves(1), (QVector<int>{1, 2, 4}));
}

TEST(EtudePalais, LesDispositionsSontVideesAChaqueEtudeEtJamaisMontrees)
{
    Contexte ctx = ThemeGroupesEssai();
    const ListesGroupes listes = ConstruitListesGroupes(ctx.astres, ctx.groupes, TablesGroupes::kNombre);
    ctx.personne.NumPalaisSelectionne = 1;
    ctx.personne.ModeSelectionPalais = 4;
    GroupesTrouves t;
    QString rtf;
    // The same result is filled 200 times; disposition 36 still holds star 3 just once, so it is
    // emptied on each call rather than added to.
    for (int k = 0; k < 200; ++k)
        rtf = AfficheEtudePalais(ctx, listes, t);
    EXPECT_EQ(t.AstresTrouves(36), QVector<int>{3});
    EXPECT_FALSE(rtf.contains(QStringLiteral("D36")));
}

TEST(EtudePalais, SansPalaisChoisiRienNEstTrouve)
{
    Contexte ctx = ThemeGroupesEssai();
    const ListesGroupes listes = ConstruitListesGroupes(ctx.astres, ctx.groupes, TablesGroupes::kNombre);
    // No palace is chosen, so even with every study bit set no group is found.
    ctx.personne.ModeSelectionPalais = 127;
    GroupesTrouves t;
    AfficheEtudePalais(ctx, listes, t);
    EXPECT_EQ(Comptes(t, listes), QString());
}

} // namespace
