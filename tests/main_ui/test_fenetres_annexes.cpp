/*
 * Tests that the main window's side windows, the characteristics inspector and the document window
 * showing a sign's description, open on demand and vanish when the main window closes. The fixture
 * inserts one person into Nebor.MDB before opening the window. A helper joins a document's text so
 * a test can check that the page was filled.
 */
#include "inspector/ui/FenetreCaracteristiques.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main_ui/ParametresEssai.h"
#include "reports/ui/FenetreDocuments.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

class FenetresAnnexes : public FenetreEssai
{
protected:
    void SetUp() override
    {
        // The row must exist before ouvre() so that the list has an entry at index 0 for
        // doubleCliqueListe.
        executeDans(dossier.fichier("Nebor.MDB"),
                    {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
                     "UNITEDECENIE) "
                     "VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1, 0.09, 'Paris', 1)"});
        ouvre();
    }

    // Tout le texte d'un document, d'un seul tenant.
    static QString texte(const page::Document& document)
    {
        QString lu;
        // Only OpTexte operations are kept, each followed by a space, so a document without text
        // yields an empty string.
        for (const page::Feuille& feuille : document.feuilles)
            for (const page::Operation& op : feuille.operations)
                if (const auto* t = std::get_if<page::OpTexte>(&op))
                    lu += t->texte + QLatin1Char(' ');
        return lu;
    }
};

TEST_F(FenetresAnnexes, LeBoutonDesCaracteristiquesOuvreLInspecteurQueLaFermetureEmporte)
{
    // No inspector exists before the button is clicked.
    ASSERT_EQ(fenetre->fenetreCaracteristiques(), nullptr);
    fenetre->boutonCaracteristiques()->click();
    ASSERT_NE(fenetre->fenetreCaracteristiques(), nullptr);
    EXPECT_TRUE(fenetre->fenetreCaracteristiques()->isVisible());
    fenetre->close();
    // Closing may destroy the side window (null) or only hide it, and both pass.
    EXPECT_TRUE(fenetre->fenetreCaracteristiques() == nullptr ||
                !fenetre->fenetreCaracteristiques()->isVisible());
}

TEST_F(FenetresAnnexes, LeClicSurLeSigneMontreSaDescriptionQueLaFermetureEmporte)
{
    // Loading the first person fills the sign image, which gives it a tag.
    fenetre->doubleCliqueListe(0);
    QLabel* signe = fenetre->panneau()->imageSigne;
    ASSERT_FALSE(signe->property("tag").toString().isEmpty());
    // Sa clé d'image suit le signe montré, pour les pages de l'interprétation.
    EXPECT_TRUE(signe->property("cle").toString().startsWith(QLatin1Char('S')));
    QTest::mouseClick(signe, Qt::LeftButton);
    ASSERT_NE(fenetre->fenetreDocuments(), nullptr);
    EXPECT_TRUE(fenetre->fenetreDocuments()->isVisible());
    // Non-empty text shows the description page was built, not just the window shown.
    EXPECT_FALSE(texte(fenetre->fenetreDocuments()->pageDocument().document()).isEmpty());
    fenetre->close();
    EXPECT_TRUE(fenetre->fenetreDocuments() == nullptr || !fenetre->fenetreDocuments()->isVisible());
}

} // namespace
