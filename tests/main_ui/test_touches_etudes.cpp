/*
 * Tests the two study windows, Astres and Palais, which open from checkable buttons of the main
 * toolbar. A press opens a window; closing it with its own button, or pressing the toolbar button
 * again, releases the button and destroys the window; closing the main window removes both. The
 * fixture stores one person with a place and an offset, then opens the window. Helpers press or
 * read a toolbar button by key and flush deferred deletions before pointers are checked. Further
 * tests check that the Destin palace is the checked Palais button and that a study redraws the
 * main page; the last one writes a composite screenshot when asked.
 */
#include "main/ui/FenetrePrincipale.h"
#include "main_ui/ParametresEssai.h"
#include "platform/page/ui/VuePage.h"
#include "shared/PersonneCourante.h"
#include "shared/ResultatsTheme.h"
#include "studies/ui/FenetreAstres.h"
#include "studies/ui/FenetrePalais.h"

#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

class TouchesEtudes : public FenetreEssai
{
protected:
    void SetUp() override
    {
        executeDans(dossier.fichier("Nebor.MDB"),
                    {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
                     "UNITEDECENIE) "
                     "VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1, 0.09, 'Paris', 1)"});
        ouvre();
    }

    void appuie(const QString& cle) { fenetre->boutonOutils(cle)->click(); }
    bool enfoncee(const QString& cle) { return fenetre->boutonOutils(cle)->isChecked(); }
    // Processing DeferredDelete events runs pending deleteLater calls without an event loop, so a
    // window closed just before is gone when the next line checks for it.
    static void detruitFermees() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(TouchesEtudes, LesTouchesOuvrentFermentEtSontRelacheesParLaFenetre)
{
    appuie(QStringLiteral("Astres"));
    ASSERT_NE(fenetre->fenetreAstres(), nullptr);
    EXPECT_TRUE(fenetre->fenetreAstres()->isVisible());
    // Fermée par sa propre touche « Ferme », la fenêtre relâche celle de la barre principale.
    fenetre->fenetreAstres()->cliqueOutil(QStringLiteral("Ferme"));
    detruitFermees();
    EXPECT_EQ(fenetre->fenetreAstres(), nullptr);
    // The toolbar button must be unchecked again, even though the close came from the study
    // window's own button.
    EXPECT_FALSE(enfoncee(QStringLiteral("Astres")));

    appuie(QStringLiteral("Palais"));
    ASSERT_NE(fenetre->fenetrePalais(), nullptr);
    // A second click unchecks the toggle, and that alone must close the window.
    appuie(QStringLiteral("Palais")); // relâchée : la fenêtre se ferme
    detruitFermees();
    EXPECT_EQ(fenetre->fenetrePalais(), nullptr);

    // À la fermeture du programme, les deux fenêtres partent avec lui.
    appuie(QStringLiteral("Astres"));
    appuie(QStringLiteral("Palais"));
    ASSERT_NE(fenetre->fenetrePalais(), nullptr);
    // No flush here: closing the main window must by itself clear both pointers.
    fenetre->close();
    EXPECT_EQ(fenetre->fenetreAstres(), nullptr);
    EXPECT_EQ(fenetre->fenetrePalais(), nullptr);
}

TEST_F(TouchesEtudes, LePalaisDuDestinChoisiParLeThemeSeVoitSurLaGrille)
{
    appuie(QStringLiteral("Palais"));
    fenetre->doubleCliqueListe(0);
    const int destin = fenetre->contexte().theme.NumPalaisDestin;
    ASSERT_GT(destin, 0);
    // Each palace button's "tag" property holds its palace number; only the one equal to the
    // theme's Destin palace may be checked.
    for (QToolButton* b : fenetre->fenetrePalais()->boutonsPalais)
        EXPECT_EQ(b->isChecked(), b->property("tag").toInt() == destin) << b->text().toStdString();

    // Une étude redessine le thème de la fenêtre principale.
    fenetre->pageTheme().Action(page::ActionPage::NouveauDocument);
    // A new, empty document ensures that the operations counted afterwards come only from the
    // study.
    ASSERT_TRUE(fenetre->pageTheme().feuilleCourante().operations.empty());
    fenetre->fenetrePalais()->boutonsEtudes[0]->click();
    // More than 100 drawing operations on the first sheet show that the study drew the theme; it
    // also sets the person's palace selection mode to 1.
    EXPECT_GT(fenetre->pageTheme().document().feuilles.first().operations.size(), 100u);
    EXPECT_EQ(fenetre->contexte().personne.ModeSelectionPalais, 1);
}

// La fenêtre principale et les deux fenêtres d'études, en image, quand KELAN_CAPTURES nomme un dossier.
TEST_F(TouchesEtudes, Captures)
{
    const QString dossierCaptures = qEnvironmentVariable("KELAN_CAPTURES");
    if (dossierCaptures.isEmpty())
        GTEST_SKIP() << "KELAN_CAPTURES non défini";
    fenetre->resize(1100, 800);
    fenetre->show();
    fenetre->doubleCliqueListe(0);
    appuie(QStringLiteral("Astres"));
    appuie(QStringLiteral("Palais"));
    fenetre->fenetreAstres()->choixSelection->setCurrentIndex(1);
    fenetre->fenetreAstres()->cliqueOutil(QStringLiteral("Applique"));
    fenetre->fenetrePalais()->boutonsEtudes[1]->click();
    // La page de chaque fenêtre s'écrit quand son minuteur part.
    for (QTimer* minuteur :
         {&fenetre->fenetreAstres()->minuteurPage(), &fenetre->fenetrePalais()->minuteurPage()})
        for (int essai = 0; essai < 200 && minuteur->isActive(); ++essai)
            QTest::qWait(10);
    // Each page timer is polled up to 200 times, 10 ms apart, while it is still active; these 50
    // extra ms let the pages paint before they are grabbed.
    QTest::qWait(50);
    const QPixmap images[3] = {fenetre->grab(), fenetre->fenetreAstres()->grab(),
                               fenetre->fenetrePalais()->grab()};
    // The main window sits on the left, Astres top right and Palais below it, with 10 px gaps; for
    // example, 1100x800, 400x300 and 400x350 give 1510 by max(800, 660) = 800.
    QPixmap tout(images[0].width() + std::max(images[1].width(), images[2].width()) + 10,
                 std::max(images[0].height(), images[1].height() + images[2].height() + 10));
    tout.fill(Qt::darkGray);
    QPainter p(&tout);
    p.drawPixmap(0, 0, images[0]);
    p.drawPixmap(images[0].width() + 10, 0, images[1]);
    p.drawPixmap(images[0].width() + 10, images[1].height() + 10, images[2]);
    p.end();
    EXPECT_TRUE(tout.save(QDir(dossierCaptures).filePath(QStringLiteral("principale.png"))));
}

} // namespace
