#include "main/ui/FenetrePrincipale.h"
#include "main/ui/ModeleListePersonnes.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main_ui/ParametresEssai.h"

#include <QLineEdit>
#include <QTreeView>
#include <gtest/gtest.h>

// La liste des personnes montre ce que la fiche contient, après une suppression ou un thème.

namespace
{

using plateforme::Reponse;

class ListeSuitLaFiche : public FenetreEssai
{
protected:
    void SetUp() override
    {
        executeDans(dossier.fichier("Nebor.MDB"),
                    {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE) VALUES "
                     "('Aa', 'Un', '1982-11-02', '21:15', 'F', 1), "
                     "('Bb', 'Deux', '1975-03-14', '08:30', 'M', 1), "
                     "('Cc', 'Trois', '1990-06-30', '14:00', 'M', 1), "
                     "('Dd', 'Quatre', '2001-09-09', '06:45', 'F', 1), "
                     "('Ee', 'Cinq', '1960-01-05', '12:00', 'M', 1)"});
        ouvre();
        fenetre->show();
    }

    // Ce que fait un clic sur une ligne : elle devient la ligne courante de la vue.
    void clique(int ligne)
    {
        fenetre->listePersonnes()->setCurrentIndex(fenetre->modeleListe()->index(ligne, 0));
    }
    int ligneChoisie() const { return fenetre->listePersonnes()->currentIndex().row(); }
    QString nomCourant() { return fenetre->donnees().PERSONNE.Fields("Nom").toString(); }
    QString texteLigne(int ligne, int colonne) const
    {
        return fenetre->modeleListe()->index(ligne, colonne).data().toString();
    }
};

TEST_F(ListeSuitLaFiche, ApresUneSuppressionLaPremierePersonneEstMontree)
{
    // La dernière ligne aussi : la suivante n'existe pas.
    for (const char* supprimee : {"Cc", "Ee", "Aa"})
    {
        SCOPED_TRACE(supprimee);
        int ligne = 0;
        while (ligne < fenetre->modeleListe()->rowCount() && !texteLigne(ligne, 0).endsWith(supprimee))
            ++ligne;
        ASSERT_LT(ligne, fenetre->modeleListe()->rowCount());
        clique(ligne);
        ASSERT_EQ(nomCourant(), supprimee);
        dialogues.reponses = {Reponse::Oui, Reponse::Oui};
        fenetre->SupprimeThemePersonne();
        const QString premiere = texteLigne(0, 0);
        EXPECT_TRUE(premiere.endsWith(nomCourant())) << qPrintable(premiere);
        EXPECT_EQ(ligneChoisie(), 0);
        EXPECT_EQ(fenetre->panneau()->Identif[0]->text(), nomCourant());
        EXPECT_NE(nomCourant(), supprimee);
    }
    EXPECT_EQ(fenetre->modeleListe()->rowCount(), 2);
}

TEST_F(ListeSuitLaFiche, LAnneeSeVoitDesQueLeThemeEstDresse)
{
    clique(2);
    // La vue a lu la ligne avant le thème : l'année est encore vide.
    ASSERT_EQ(texteLigne(2, 1), "");
    fenetre->doubleCliqueListe(2);
    const QString annee = fenetre->donnees().PERSONNE.Fields("ANNEECHIN").toString();
    ASSERT_FALSE(annee.isEmpty());
    EXPECT_EQ(texteLigne(2, 1), annee);
    EXPECT_GT(fenetre->modeleListe()->element(2).signe, 0);
}

} // namespace
