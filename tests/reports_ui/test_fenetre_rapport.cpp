/*
 * Drives the report window through its relays, replaced here by lambdas that count calls or record
 * the page they get, so no real chapter or analysis is written. Touche and OuvreFlash keep one
 * window in a QPointer. A first call creates and loads it, later calls while it lives return it
 * untouched, and once it is closed and deleted the pointer is null and the next call starts over.
 * Further tests cover the toolbar actions with printing and URL opening replaced by hooks, the
 * close that also closes the chapters window, the view following the window size, and a test
 * document drawn on screen.
 */
#include "platform/page/Peintre.h"
#include "platform/page/ui/VuePage.h"
#include "reports/FenetreRapportRegles.h"
#include "reports/test_document_rapport.h"
#include "reports/ui/FenetreRapport.h"
#include "shared/Contexte.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QToolBar>
#include <gtest/gtest.h>

using rapports::FenetreRapport;
using rapports::RelaisRapport;

namespace
{

class FenetreRapportEssai : public ::testing::Test
{
protected:
    // Relais qui comptent leurs appels.
    RelaisRapport relais()
    {
        RelaisRapport r;
        // Writes one RTF line on the window's page and returns true, which marks a Flash analysis
        // that produced content.
        r.Flash = [this](FenetreRapport& f)
        {
            ++flash;
            f.pageDocument().TextRTF(QStringLiteral("Analyse Flash"));
            return true;
        };
        // Counted instead of opening any real chapters window.
        r.MontreChapitres = [this](FenetreRapport&) { ++chapitres; };
        r.FermeChapitres = [this] { ++chapitresFermes; };
        // Records the page the medical chart was asked to write on.
        r.AffThemeMedical = [this](page::ControlePage& p) { medicalSur = &p; };
        return r;
    }

    Contexte ctx;
    plateforme::DialoguesScriptes dialogues;
    QPointer<FenetreRapport> instance;
    int flash = 0;
    int chapitres = 0;
    int chapitresFermes = 0;
    page::ControlePage* medicalSur = nullptr;
};

} // namespace

TEST_F(FenetreRapportEssai, TitreEtBarreDOutils)
{
    FenetreRapport& f = FenetreRapport::Touche(instance, ctx, dialogues, relais());
    EXPECT_EQ(f.windowTitle(), "Interprétation du thème astral chinois");
    const struct
    {
        const char* cle;
        const char* bulle;
    } boutons[] = {{"Imprime", "Imprimer"}, {"Pelorin", "Site partenaire"}, {"Quitter", "Fermer"}};
    const QList<QAction*> actions = f.barreOutils().actions();
    // The toolbar has exactly three actions, each named by its key and carrying its tooltip.
    ASSERT_EQ(actions.size(), 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(actions[i]->objectName(), boutons[i].cle);
        EXPECT_EQ(actions[i]->toolTip(), QString::fromUtf8(boutons[i].bulle));
    }
    delete instance;
}

TEST_F(FenetreRapportEssai, EtapeDeChargementSelonLeRapport)
{
    const struct
    {
        const char* cas;
        bool flash;
        int flashs;
        int chapitres;
    } cas[] = {
        {"interprétation", false, 0, 1},
        {"Flash", true, 1, 0},
    };
    for (const auto& c : cas)
    {
        flash = chapitres = 0;
        // An interpretation, through Touche, loads by MontreChapitres, and a Flash by the Flash
        // relay; the counters are reset before each case.
        FenetreRapport& f = c.flash ? *FenetreRapport::OuvreFlash(instance, ctx, dialogues, relais())
                                    : FenetreRapport::Touche(instance, ctx, dialogues, relais());
        EXPECT_EQ(flash, c.flashs) << c.cas;
        EXPECT_EQ(chapitres, c.chapitres) << c.cas;
        EXPECT_EQ(f.isVisible(), c.flash)
            << c.cas << " : seule l'analyse Flash montre la fenêtre d'elle-même";
        // Toucher de nouveau la fenêtre chargée ne recharge rien.
        EXPECT_EQ(&FenetreRapport::Touche(instance, ctx, dialogues, relais()), &f);
        // The second Touche returned the same window and neither count changed.
        EXPECT_EQ(flash, c.flashs) << c.cas;
        EXPECT_EQ(chapitres, c.chapitres) << c.cas;
        // Deleting the window nulls the QPointer, so the next case starts with no window.
        delete instance;
    }
    EXPECT_TRUE(instance.isNull());
}

TEST_F(FenetreRapportEssai, LaToucheFlashNEcritQuUneFoisTantQueLaFenetreEstOuverte)
{
    RelaisRapport r = relais();
    ASSERT_NE(FenetreRapport::OuvreFlash(instance, ctx, dialogues, r), nullptr);
    FenetreRapport& f = *instance;
    EXPECT_EQ(flash, 1);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(chapitres, 0);

    // Fenêtre ouverte (Flash précédent ou interprétation en cours) : devant, rien de plus.
    EXPECT_EQ(FenetreRapport::OuvreFlash(instance, ctx, dialogues, r), &f);
    // Still one Flash after the second OuvreFlash returned the open window.
    EXPECT_EQ(flash, 1);

    // Fermée, la touche écrit une nouvelle analyse.
    f.close();
    // Closing deletes the window later; flushing deferred deletes makes the QPointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(instance.isNull());
    FenetreRapport::OuvreFlash(instance, ctx, dialogues, r);
    EXPECT_EQ(flash, 2);
    delete instance;
}

// Sans thème, l'analyse n'écrit rien : aucune fenêtre vide ne paraît, et la touche suivante en
// crée une nouvelle.
TEST_F(FenetreRapportEssai, UneAnalyseFlashSansThemeNeLaissePasDeFenetre)
{
    RelaisRapport r = relais();
    // A Flash relay returning false means nothing was written: OuvreFlash returns null and leaves
    // no window, and the next call with the normal relay makes a new one, for two Flash calls in
    // all.
    r.Flash = [&](FenetreRapport&)
    {
        ++flash;
        return false;
    };
    EXPECT_EQ(FenetreRapport::OuvreFlash(instance, ctx, dialogues, r), nullptr);
    EXPECT_TRUE(instance.isNull());
    EXPECT_NE(FenetreRapport::OuvreFlash(instance, ctx, dialogues, relais()), nullptr);
    EXPECT_EQ(flash, 2);
    delete instance;
}

TEST_F(FenetreRapportEssai, LeThemeMedicalSEcritSurLaPageQuOnLuiDonne)
{
    FenetreRapport& f = FenetreRapport::Touche(instance, ctx, dialogues, relais());
    page::ControlePage pageDocument;
    // AffThemeMedical hands its page argument to the relay, not the window's own page.
    f.AffThemeMedical(pageDocument);
    EXPECT_EQ(medicalSur, &pageDocument);
    // Un relais qui n'est pas encore posé ne fait rien.
    f.TraiteUranologie(pageDocument);
    EXPECT_TRUE(pageDocument.feuilleCourante().operations.empty());
    delete instance;
}

TEST_F(FenetreRapportEssai, BoutonsImprimeSiteEtQuitter)
{
    FenetreRapport& f = FenetreRapport::Touche(instance, ctx, dialogues, relais());
    int impressions = 0;
    // Printing and URL opening are hooks on the window, so the test counts calls instead of
    // reaching a printer or a browser.
    f.imprime = [&](const page::Document&, QWidget*)
    {
        ++impressions;
        return true;
    };
    QList<QUrl> ouvertes;
    f.ouvreUrl = [&](const QUrl& url)
    {
        ouvertes << url;
        return true;
    };
    // Action 0 is Imprime, 1 Pelorin and 2 Quitter, in the order the first test checks.
    f.barreOutils().actions()[0]->trigger();
    EXPECT_EQ(impressions, 1);
    // Sans site partenaire réglé, son bouton est caché ; réglé, il ouvre son adresse.
    EXPECT_FALSE(f.barreOutils().actions()[1]->isVisible());
    ctx.reglages.SiteCredits = "https://exemple.org/merci";
    // The partner action is hidden, so the test goes through cliqueOutil with its key; once
    // SiteCredits is set, it opens that URL once.
    f.cliqueOutil("Pelorin");
    ASSERT_EQ(ouvertes.size(), 1);
    EXPECT_EQ(ouvertes[0], QUrl("https://exemple.org/merci"));

    // The window is shown before Quitter; after deferred deletion the QPointer is null and
    // FermeChapitres has run once.
    f.show();
    f.barreOutils().actions()[2]->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(instance.isNull());
    EXPECT_EQ(chapitresFermes, 1) << "la fenêtre des chapitres part avec celle des rapports";
}

TEST_F(FenetreRapportEssai, LaPageSuitLaTailleDeLaFenetre)
{
    FenetreRapport& f = FenetreRapport::Touche(instance, ctx, dialogues, relais());
    f.setWindowState(Qt::WindowNoState);
    f.resize(600, 400);
    f.show();
    QApplication::processEvents();
    // At 600 by 400, the view sits 1 pixel from the left and 38 down and takes the rest: 600 − 1 =
    // 599 wide and 400 − 38 = 362 high.
    EXPECT_EQ(f.vue().geometry(), QRect(1, 38, 599, 362));
    // A width of 0 is narrower than the 1-pixel offset, so the view falls back to a minimum width
    // instead of a negative one.
    f.resize(0, 20);
    QApplication::processEvents();
    EXPECT_EQ(f.vue().width(), 7) << "100 twips quand la fenêtre est plus étroite que le décalage";
    delete instance;
}

// Le document d'essai des rapports sur la page de la fenêtre ; avec KELAN_CAPTURES, la fenêtre,
// deux feuilles et le PDF sont gardés dans ce dossier pour qu'on les regarde.
TEST_F(FenetreRapportEssai, DocumentDesRapportsALEcran)
{
    FenetreRapport& f = FenetreRapport::Touche(instance, ctx, dialogues, relais());
    // The test document is written with the window's table of running helpers and fills five
    // sheets.
    EcritDocumentEssai(f.pageDocument(), f.TableauAssistantsEnCours);
    EXPECT_EQ(f.pageDocument().nombreFeuilles(), 5);
    f.setWindowState(Qt::WindowNoState);
    f.resize(1000, 800);
    f.show();
    QApplication::processEvents();
    // Grabbing the shown window must give an image, showing that the page could be painted.
    const QImage ecran = f.grab().toImage();
    EXPECT_FALSE(ecran.isNull());

    const QString captures = qEnvironmentVariable("KELAN_CAPTURES");
    if (!captures.isEmpty())
    {
        // Captures go into the KELAN_CAPTURES folder, created if missing: the window as first
        // shown, the view again at zoom 60, and the PDF of the document.
        QDir().mkpath(captures);
        ecran.save(captures + QStringLiteral("/fenetre_rapport.png"));
        f.vue().setZoom(60);
        QApplication::processEvents();
        f.grab().save(captures + QStringLiteral("/fenetre_rapport_zoom.png"));
        EXPECT_TRUE(
            page::EcritPdf(f.pageDocument().document(), captures + QStringLiteral("/rapport.pdf")).ok());
    }
    delete instance;
}
