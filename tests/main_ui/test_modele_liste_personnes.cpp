/*
 * Tests that principal::ModeleListePersonnes reads a long person list in slices and follows a
 * recordset's changes without rebuilding itself. ajoutePersonnes fills the Personnelle table with
 * generated rows in a single SQL statement. The LongueListe fixture binds a model to a fixed-size
 * QTreeView over a recordset opened on that table. Its tests check that only the rows on screen
 * are read, and that an add or delete emits row insert or remove signals rather than a reset. A
 * fresh read of the table does emit a reset. FenetreLongueListe checks that the main window keeps
 * the chosen person through navigation, renaming, adding and deleting, and that rows follow table
 * order.
 */
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/ModeleListePersonnes.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main_ui/ParametresEssai.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeView>
#include <gtest/gtest.h>

namespace
{

// `nombre` personnes « Prénom<i> Nom<i> » ajoutées à la liste « Personnelle », en une requête.
void ajoutePersonnes(const QString& fichier, int nombre)
{
    // This helper opens its own connection to the file, separate from the fixture's base. Because
    // it returns void, a failed ASSERT here leaves only the helper, and SetUp carries on.
    plateforme::BaseDonnees base;
    ASSERT_TRUE(base.ouvre(fichier).ok());
    // The recursive CTE yields i = 1 to nombre. For example, row i = 75 gets SECTEURPERSO 75 % 13
    // = 10 and ANNEECHIN "Année 15", and every row shares the same long comment.
    ASSERT_TRUE(
        base.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                     "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, SECTEURPERSO, "
                     "ANNEECHIN, Commentaires) "
                     "SELECT 'Nom' || i, 'Prénom' || i, '1970-01-01', '12:00', 'M', 1, i % 13, "
                     "'Année ' || (i % 60), 'Un long commentaire qui ne se lit que pour la personne "
                     "montrée.' FROM n",
                     {nombre})
            .ok());
}

// Une longue liste dans une vue de la taille d'un écran : seules les lignes montrées se lisent.
class LongueListe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The rows are written before the fixture's own base opens the file, so the recordset sees
        // all kNombre of them.
        ajoutePersonnes(dossier.fichier("Nebor.MDB"), kNombre);
        ASSERT_TRUE(base.ouvre(dossier.fichier("Nebor.MDB")).ok());
        ASSERT_TRUE(personnes::OuvreListe(personne, base, "Personnelle").ok());
        // The model is attached before suit() fills it. Uniform row heights let the view size its
        // rows without querying each one, so only the rows it paints are read.
        vue.setModel(&modele);
        vue.setUniformRowHeights(true);
        // A 600-pixel-high viewport bounds how many rows are visible, and that is what keeps
        // lignesLues small.
        vue.resize(400, 600);
        modele.suit(personne);
        vue.show();
        // Lets the view lay out and request data for its first screen before the counts are
        // checked.
        QApplication::processEvents();
    }

    static constexpr int kNombre = 5000;
    DossierEssai dossier;
    plateforme::BaseDonnees base;
    plateforme::Recordset personne;
    principal::ModeleListePersonnes modele;
    QTreeView vue;
};

TEST_F(LongueListe, LesLignesSeLisentQuandLaVueLesMontre)
{
    ASSERT_EQ(modele.rowCount(), kNombre);
    // rowCount reports all 5000 rows while lignesLues counts only the rows actually fetched. The
    // bounds of 1 and 128 reflect slice-by-slice reading.
    const int auDebut = modele.lignesLues();
    EXPECT_GT(auDebut, 0);
    EXPECT_LE(auDebut, 128);
    EXPECT_EQ(modele.index(0, 0).data().toString(), "Prénom1 Nom1");
    EXPECT_EQ(modele.index(0, 1).data().toString(), "Année 1");

    vue.scrollToBottom();
    QApplication::processEvents();
    EXPECT_EQ(vue.indexAt(QPoint(5, vue.viewport()->height() - 5)).row(), kNombre - 1);
    // Showing the last screen may add at most one more slice of up to 128 rows.
    EXPECT_LE(modele.lignesLues(), auDebut + 128);
    EXPECT_EQ(modele.index(kNombre - 1, 0).data().toString(), QString("Prénom%1 Nom%1").arg(kNombre));
    // 5000 % 60 = 20, so the last row reads "Année 20".
    EXPECT_EQ(modele.index(kNombre - 1, 1).data().toString(), QString("Année %1").arg(kNombre % 60));
    // Aller d'un bout à l'autre de la liste ne garde que les dernières tranches lues.
    for (int ligne = 0; ligne < kNombre; ligne += 64)
        modele.element(ligne);
    // Rows are zero-based and names one-based, so row 2500 holds person 2501.
    EXPECT_EQ(modele.element(2500).nom, "Prénom2501 Nom2501");
    EXPECT_EQ(modele.ligneDe(modele.element(4321).id), 4321);
    // An id that matches no row gives -1.
    EXPECT_EQ(modele.ligneDe(-7), -1);
}

TEST_F(LongueListe, UnAjoutOuUneSuppressionNeRefaitPasLaListe)
{
    int remises = 0, ajoutees = 0, otees = 0;
    QObject::connect(&modele, &QAbstractItemModel::modelReset, [&] { ++remises; });
    QObject::connect(&modele, &QAbstractItemModel::rowsInserted, [&] { ++ajoutees; });
    QObject::connect(&modele, &QAbstractItemModel::rowsRemoved, [&] { ++otees; });
    // Row 1000 is "Prénom1001 Nom1001"; this selection is followed through the later add and
    // delete.
    vue.setCurrentIndex(modele.index(1000, 0));

    ASSERT_TRUE(personnes::AjoutePersonne(personne, base).ok());
    // suit() is called again after each change to the recordset, and the model is expected to work
    // out the inserted row from it.
    modele.suit(personne);
    EXPECT_EQ(modele.rowCount(), kNombre + 1);
    // The added person lands at the end, at row kNombre, and is named after its position, 5001.
    EXPECT_EQ(modele.element(kNombre).nom, QString("Prénom%1 Nom%1").arg(kNombre + 1));

    // Moves to the eleventh record (row 10, "Prénom11"). Its deletion shifts the selected row 1000
    // up to 999.
    personne.Move(10);
    ASSERT_TRUE(personnes::SupprimePersonne(personne, base).ok());
    modele.suit(personne);
    EXPECT_EQ(modele.rowCount(), kNombre);
    EXPECT_EQ(modele.element(10).nom, "Prénom12 Nom12");
    // La personne choisie reste choisie, une ligne plus haut.
    EXPECT_EQ(vue.currentIndex().row(), 999);
    EXPECT_EQ(modele.element(vue.currentIndex().row()).nom, "Prénom1001 Nom1001");
    EXPECT_EQ(remises, 0);
    EXPECT_EQ(ajoutees, 1);
    EXPECT_EQ(otees, 1);

    // Une nouvelle lecture de la table (autre liste, échec d'écriture…) refait la liste.
    ASSERT_TRUE(personnes::OuvreListe(personne, base, "Personnelle").ok());
    modele.suit(personne);
    EXPECT_EQ(remises, 1);
    EXPECT_EQ(modele.element(999).nom, "Prénom1001 Nom1001");
    // Rows with Compteur 1 to 99 go, except person 11, who was already deleted. That is 98 rows,
    // so 5001 − 1 − 98 = 4902 = kNombre − 98 remain.
    ASSERT_TRUE(base.execute("DELETE FROM Personnelle WHERE Compteur < 100").ok());
    ASSERT_TRUE(personne.Requery().ok());
    modele.suit(personne);
    EXPECT_EQ(remises, 2);
    EXPECT_EQ(modele.rowCount(), kNombre - 98) << "la onzième personne n'y était déjà plus";
    EXPECT_EQ(modele.element(0).nom, "Prénom100 Nom100");
}

// La fenêtre garde la personne choisie dans une longue liste : ajout, suppression, nom changé,
// personne suivante ; l'ordre de la liste reste celui de la table, accents compris.
class FenetreLongueListe : public FenetreEssai
{
protected:
    void SetUp() override
    {
        // The 3000 rows must exist before ouvre() so the window's list reads them.
        ajoutePersonnes(dossier.fichier("Nebor.MDB"), 3000);
        ouvre();
    }
    int ligneChoisie() const { return fenetre->listePersonnes()->currentIndex().row(); }
    // The window recordset's bookmark is compared with the model's element id to tie the list row
    // to the open record.
    qint64 courante() { return fenetre->donnees().PERSONNE.Bookmark(); }
};

TEST_F(FenetreLongueListe, LaPersonneChoisieResteChoisie)
{
    principal::ModeleListePersonnes* modele = fenetre->modeleListe();
    ASSERT_EQ(modele->rowCount(), 3000);
    fenetre->cliqueListe(2000);
    EXPECT_EQ(courante(), modele->element(2000).id);
    fenetre->personneSuivante();
    EXPECT_EQ(ligneChoisie(), 2001);
    // Identif[0] shows the surname only, so the person at row 2001 reads "Nom2002".
    EXPECT_EQ(fenetre->panneau()->Identif[0]->text(), "Nom2002");

    // Un nom changé se voit dans la liste, la personne reste choisie.
    fenetre->panneau()->Identif[0]->setText("Écrivain");
    // setText does not emit editingFinished, so the test emits it by hand to have the rename
    // committed.
    Q_EMIT fenetre->panneau()->Identif[0]->editingFinished();
    fenetre->personneSuivante();
    fenetre->personnePrecedente();
    // Moving forward and back again checks that the renamed person is still the one selected.
    EXPECT_EQ(ligneChoisie(), 2001);
    EXPECT_EQ(modele->element(2001).nom, "Prénom2002 Écrivain");

    fenetre->AjouteUnePersonne();
    EXPECT_EQ(modele->rowCount(), 3001);
    EXPECT_EQ(ligneChoisie(), 3000);
    EXPECT_EQ(courante(), modele->element(3000).id);
    EXPECT_EQ(modele->element(3000).nom, "Prénom3001 Nom3001");

    // Two Oui answers are queued for the confirmation prompts that SupprimeThemePersonne raises.
    dialogues.reponses = {plateforme::Reponse::Oui, plateforme::Reponse::Oui};
    fenetre->cliqueListe(1500);
    fenetre->SupprimeThemePersonne();
    EXPECT_EQ(modele->rowCount(), 3000);
    // Après la suppression, la première personne est montrée et choisie.
    EXPECT_EQ(ligneChoisie(), 0);
    EXPECT_EQ(fenetre->panneau()->Identif[0]->text(), "Nom1");
    // The person at row 1500 ("Prénom1501") is gone, so row 1500 now holds person 1502.
    EXPECT_EQ(modele->element(1500).nom, "Prénom1502 Nom1502");
}

TEST_F(FenetreLongueListe, LOrdreEstCeluiDeLaTableAccentsCompris)
{
    // The copy has Personnelle's columns but no rows. Compteur is set explicitly, and the names
    // mix accents, lowercase and padding. The expected order is Compteur order, and the padded "
    // Ørsted " shows up trimmed.
    executeDans(dossier.fichier("Nebor.MDB"),
                {"CREATE TABLE \"Célébrités\" AS SELECT * FROM Personnelle WHERE 0",
                 "INSERT INTO \"Célébrités\" (Compteur, Nom, Prenom, Date, heure, sexe) VALUES "
                 "(1, 'Zola', 'Émile', '1840-04-02', '12:00', 'M'), "
                 "(2, '  Ørsted ', 'Hans', '1777-08-14', '12:00', 'M'), "
                 "(3, 'Çelebi', 'Evliya', '1611-03-25', '12:00', 'M'), "
                 "(4, 'abélard', 'Pierre', '1079-01-01', '12:00', 'M'), "
                 "(5, 'Œhlenschläger', 'Adam', '1779-11-14', '12:00', 'M')"});
    // The window is rebuilt so that its list choice includes the new table.
    fenetre.reset();
    ouvre();
    const int index = fenetre->choixListe()->findText("Liste Célébrités");
    ASSERT_GE(index, 0);
    fenetre->choixListe()->setCurrentIndex(index);
    fenetre->choisitListe(index);
    QStringList noms;
    for (int i = 0; i < fenetre->modeleListe()->rowCount(); ++i)
        noms << fenetre->modeleListe()->index(i, 0).data().toString();
    EXPECT_EQ(noms, QStringList({"Émile Zola", "Hans Ørsted", "Evliya Çelebi", "Pierre abélard",
                                 "Adam Œhlenschläger"}));
    // After switching lists, the first row is selected.
    EXPECT_EQ(ligneChoisie(), 0);
}

} // namespace
