#include "platform/db/BaseDonnees.h"
#include "platform/db/ListeSignets.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

using plateforme::BaseDonnees;
using plateforme::ListeSignets;

namespace
{

// Une table de plusieurs tranches, trouée (des lignes ôtées au début, au milieu, au bord d'une
// tranche) : les rowid lus à la demande, dans n'importe quel ordre, sont ceux d'une lecture
// entière, et chaque modification garde les deux d'accord.
class ListeALaDemande : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.ouvreOuCree(dossier.filePath("liste.db")).ok());
        ASSERT_TRUE(
            base.execute("CREATE TABLE Liste (Compteur INTEGER PRIMARY KEY AUTOINCREMENT, Nom TEXT)").ok());
        ASSERT_TRUE(
            base.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3500) "
                         "INSERT INTO Liste (Nom) SELECT 'n' || i FROM n")
                .ok());
        ASSERT_TRUE(base.execute("DELETE FROM Liste WHERE Compteur IN (1, 2, 500, 1024, 1025, 1026, 2049) "
                                 "OR Compteur BETWEEN 3000 AND 3100")
                        .ok());
        auto l = ListeSignets::aLaDemande(base, "Liste");
        ASSERT_TRUE(l.ok());
        liste = std::move(l).valeur();
    }

    QVector<qint64> tous() const
    {
        return base.rowidsEnOrdre("Liste", BaseDonnees::Depuis::Rang, 0, 1 << 30).valeur();
    }

    // Chaque rang, pris dans un ordre mêlé (les tranches se lisent depuis leurs voisines, depuis la
    // fin ou par leur rang), et chaque rowid retrouvé à son rang.
    void verifieContre(const QVector<qint64>& attendus, unsigned graine)
    {
        ASSERT_EQ(liste.taille(), attendus.size());
        std::vector<int> rangs(attendus.size());
        std::iota(rangs.begin(), rangs.end(), 0);
        std::shuffle(rangs.begin(), rangs.end(), std::mt19937(graine));
        for (const int r : rangs)
            ASSERT_EQ(liste[r], attendus[r]) << "rang " << r;
        for (const int r : rangs)
            ASSERT_EQ(liste.rang(attendus[r]), r) << "rowid " << attendus[r];
    }

    QTemporaryDir dossier;
    BaseDonnees base;
    ListeSignets liste;
};

TEST_F(ListeALaDemande, CommeUneLectureEntiere)
{
    verifieContre(tous(), 1);
    // Hors des lignes, et des rowid absents : avant, dans un trou, après.
    EXPECT_EQ(liste[-1], -1);
    EXPECT_EQ(liste[liste.taille()], -1);
    for (const qint64 absent : {0LL, 1LL, 500LL, 1025LL, 3050LL, 99999LL, -5LL})
        EXPECT_EQ(liste.rang(absent), -1) << absent;
}

TEST_F(ListeALaDemande, UnRowidChercheAvantQueSaTrancheSoitLue)
{
    // Des rangs demandés d'abord par le rowid, tranches encore à lire : le rang vient du compte
    // des lignes avant lui.
    const QVector<qint64> attendus = tous();
    for (const int r : {2000, 10, static_cast<int>(attendus.size()) - 1, 1023, 1024})
        EXPECT_EQ(liste.rang(attendus[r]), r) << r;
}

TEST_F(ListeALaDemande, AjoutsEtSuppressionsSuiventLaTable)
{
    liste[1500]; // quelques tranches lues avant les changements
    liste[3];
    for (int essai = 0; essai < 3; ++essai)
    {
        ASSERT_TRUE(base.execute("INSERT INTO Liste (Nom) VALUES ('ajout')").ok());
        const QVector<qint64> apresAjout = tous();
        liste.ajoute(apresAjout.back());
        EXPECT_EQ(liste.rang(apresAjout.back()), static_cast<int>(apresAjout.size()) - 1);
        verifieContre(apresAjout, 10 + essai);

        const int rang = 1023 + essai * 700;
        ASSERT_TRUE(base.execute("DELETE FROM Liste WHERE rowid = ?", {liste[rang]}).ok());
        liste.retire(rang);
        verifieContre(tous(), 20 + essai);
    }
}

TEST(ListeEnMemoire, LaLigneAjouteeVaAuBout)
{
    ListeSignets l(QVector<qint64>{2, 7, 10});
    l.ajoute(5);
    EXPECT_EQ(l.taille(), 4);
    EXPECT_EQ(l[3], 5);
    EXPECT_EQ(l.rang(5), 3);
    EXPECT_EQ(l.rang(7), 1);
    l.retire(0);
    EXPECT_EQ(l[0], 7);
    EXPECT_EQ(l.rang(2), -1);
}

} // namespace
