/*
 * Checks, on the ThemeGroupesEssai test theme, four things: the 114 star rows built by
 * LignesAstres, the column sort driven by EtatTri and OrdreLignes, the parsing and applying of
 * saved selections, and the RTF sheet ComposeFicheAstre writes for one star. The sort test feeds
 * each OrdreLignes result back in as the next input order, so tie-breaking can be checked across
 * several clicks. ctx.options.Langue is switched after the first checks to compare names and
 * titles in the other language.
 */
#include "shared/Options.h"
#include "studies/ListeAstres.h"
#include "studies/ThemeGroupesEssai.h"

#include <gtest/gtest.h>

namespace
{

using namespace etudes;

TEST(LignesAstres, NumeroSurTroisChiffresGroupesEtNomSelonLaLangue)
{
    Contexte ctx = ThemeGroupesEssai();
    QVector<LigneAstre> lignes = LignesAstres(ctx);
    // One row per star, in star order: index 6 holds key C_7, so index i is star i + 1.
    ASSERT_EQ(lignes.size(), 114);
    EXPECT_EQ(lignes[6].cle, QStringLiteral("C_7"));
    // The number is zero-padded to three digits: star 7 gives "007" and star 114 stays "114".
    EXPECT_EQ(lignes[6].texte(Colonne::Numero), QStringLiteral("007"));
    EXPECT_EQ(lignes[113].texte(Colonne::Numero), QStringLiteral("114"));
    // Each group name is followed by an RTF "\par ", so two groups give two paragraph breaks.
    EXPECT_EQ(lignes[1].texte(Colonne::Groupe), QStringLiteral("Groupe 1 \\par Groupe 2 \\par "));
    EXPECT_EQ(lignes[1].groupes, (QVector<int>{1, 2}));
    EXPECT_EQ(lignes[3].groupes, QVector<int>{1});          // deux champs, un seul groupe
    EXPECT_EQ(lignes[5].texte(Colonne::Groupe), QString()); // code d'aucun groupe
    EXPECT_EQ(lignes[2].texte(Colonne::Disposition), QStringLiteral("D36"));
    EXPECT_EQ(lignes[0].texte(Colonne::Nom), QStringLiteral("Astre 1"));
    // With Langue set the name column switches to the other name, so "Astre 1" becomes "Sao 1".
    ctx.options.Langue = true;
    EXPECT_EQ(LignesAstres(ctx)[0].texte(Colonne::Nom), QStringLiteral("Sao 1"));
}

TEST(TriAstres, UnSecondClicRenverseLOrdreUneAutreColonneRepartEnMontant)
{
    Contexte ctx = ThemeGroupesEssai();
    // Renames three stars so that, in ascending name order, star 3 comes first and star 50 comes
    // last.
    ctx.astres.reference().fiches(3).nomFrancaisAstre = QStringLiteral("Aigle");
    ctx.astres.reference().fiches(7).nomFrancaisAstre = QStringLiteral("Élan");
    ctx.astres.reference().fiches(50).nomFrancaisAstre = QStringLiteral("Zèbre");
    const QVector<LigneAstre> lignes = LignesAstres(ctx);
    QVector<int> ordre;
    for (int i = 0; i < lignes.size(); ++i)
        ordre.append(i);
    // Maps a rank in the current order to the star number shown at that rank.
    auto numero = [&](int rang) { return lignes[ordre[rang]].numAstre; };

    EtatTri tri;
    // A first click on a column sorts it ascending.
    tri = ClicColonne(tri, Colonne::Nom);
    EXPECT_FALSE(tri.descendant);
    // The previous order is passed in, so rows that compare equal keep their earlier relative
    // order.
    ordre = OrdreLignes(lignes, ordre, tri);
    EXPECT_EQ(numero(0), 3);
    EXPECT_EQ(numero(112), 7); // « Élan » avec les E, avant « Zèbre »
    EXPECT_EQ(numero(113), 50);

    // A second click on the same column flips it to descending.
    tri = ClicColonne(tri, Colonne::Nom);
    EXPECT_TRUE(tri.descendant);
    ordre = OrdreLignes(lignes, ordre, tri);
    EXPECT_EQ(numero(0), 50);
    EXPECT_EQ(numero(113), 3);

    // À nature égale l'ordre précédent reste : le premier faste est le Zèbre. La nature se lit
    // accentuée, « Néfaste », la table la garde en capitales sans accent.
    tri = ClicColonne(tri, Colonne::Nature);
    // Clicking a different column switches to it and starts ascending again.
    EXPECT_EQ(tri.colonne, Colonne::Nature);
    EXPECT_FALSE(tri.descendant);
    ordre = OrdreLignes(lignes, ordre, tri);
    EXPECT_EQ(numero(0), 50);
    EXPECT_EQ(lignes[ordre[113]].texte(Colonne::Nature), QStringLiteral("Néfaste"));

    // Sorting by number restores star r + 1 at rank r for all 114 ranks.
    tri = ClicColonne(tri, Colonne::Numero);
    ordre = OrdreLignes(lignes, ordre, tri);
    for (int r = 0; r < 114; ++r)
        ASSERT_EQ(numero(r), r + 1);
}

TEST(Selections, RangsLusJusquAuDernierRetourChariot)
{
    const struct
    {
        QString liste;
        QVector<int> rangs;
    } cas[] = {
        {QStringLiteral("8\r\n34\r\n45"), {8, 34}},
        {QStringLiteral("8\r\n34\r\n"), {8, 34}},
        {QString(), {}},
        {QStringLiteral("0\r\n115\r\nx\r\n5\r\n"), {5}},
        {QStringLiteral("114\r"), {114}},
    };
    // Numbers are split on CRLF and read only up to the last "\r": a trailing "45" with no
    // terminator is dropped. 0, 115 and "x" are out of range or not numbers for a maximum of 114,
    // so only 5 survives.
    for (const auto& c : cas)
        EXPECT_EQ(RangsSelection(c.liste, 114), c.rangs) << c.liste.toStdString();
}

TEST(Selections, LaPremiereEffaceSeulementLesAutresMarquentLeursAstres)
{
    // Selection 0 only clears the marks, so its own list is never read.
    const QVector<SelectionEnregistree> selections = {
        {QStringLiteral("Aucune"), QStringLiteral("1\r\n")}, // jamais lue
        {QStringLiteral("Trois"), QStringLiteral("2\r\n5\r\n114\r\n")},
    };
    // Rangs dans la liste triée par numéro : ici le rang k tient l'astre k.
    QVector<int> ordre;
    for (int n = 1; n <= 114; ++n)
        ordre.append(n);
    Tableau<int, TablesAstres::kNombre> marques;
    // A mark set beforehand shows that applying a selection first clears every mark.
    marques(7) = 1;
    // Ranks 2, 5 and 114 are looked up through ordre, which here maps rank k to star k, so exactly
    // those stars are marked and star 7 is cleared.
    AppliqueSelection(marques, ordre, selections, 1);
    for (int n = 1; n <= 114; ++n)
        EXPECT_EQ(marques(n), n == 2 || n == 5 || n == 114 ? 1 : 0) << n;
    // Index 0 leaves every mark at zero.
    AppliqueSelection(marques, ordre, selections, 0);
    for (int n = 1; n <= 114; ++n)
        EXPECT_EQ(marques(n), 0) << n;
}

TEST(FicheAstre, EnTetesToujoursLaNomsMarquesEtGroupes)
{
    Contexte ctx = ThemeGroupesEssai();
    const ListesGroupes listes = ConstruitListesGroupes(ctx.astres, ctx.groupes, etudes::kDernierGroupe);
    const QVector<LigneAstre> lignes = LignesAstres(ctx);
    TextesAstre t;
    t.nomFrancaisComplet = QStringLiteral("L'Astre Deux");
    // "%12%" is a reference to star 12; the sheet renders it as "l'" followed by the star name in
    // bold.
    t.Aliments = QStringLiteral("le riz avec %12%");
    const QString rtf = ComposeFicheAstre(ctx, lignes[1], t, listes);
    // The title is centred, bold and at size 50, and left alignment is restored after it.
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\fs50\\qc {\\b L'Astre Deux} \\par\\par\\ql ")));
    // Sans parties du corps, le titre reste et rien ne le suit.
    EXPECT_TRUE(rtf.contains(QStringLiteral("que l’astre symbolise} \\par \\par\\par\\fs40 {\\b Aliments")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\fs36le riz avec l'{\\b Astre 12}")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("Groupe Groupe 1 \\par Groupe 2 \\par ")));
    // Group 1 lists its members by name: stars 1, 2 and 4.
    EXPECT_TRUE(
        rtf.contains(QStringLiteral("Liste complète des Astres du groupe : Groupe 1} \\par\\fs36 Astre 1, "
                                    "Astre 2, Astre 4")));
    EXPECT_TRUE(rtf.endsWith(QLatin1Char('}')));

    // Sans groupe, pas de partie des groupes ; dans sa langue, le titre est « Astre : » et son nom.
    ctx.options.Langue = true;
    // Row 5 is star 6, which belongs to no group, so no group section is written.
    const QString autre = ComposeFicheAstre(ctx, LignesAstres(ctx)[5], {}, listes);
    EXPECT_TRUE(autre.startsWith(QStringLiteral("{\\fs50\\qc {\\b Astre : Sao 6}")));
    EXPECT_FALSE(autre.contains(QStringLiteral("Groupe(s)")));
}

} // namespace
