// Les fenêtres que la fenêtre principale ouvre lui appartiennent : elles restent au-dessus d'elle,
// s'ouvrent sur la page du thème (jamais sur ses barres d'outils), tiennent dans un écran de
// 1280 × 720 et retiennent la taille que l'utilisateur leur donne.
#include "inspector/ui/FenetreCaracteristiques.h"
#include "inspector/ui/FenetreYiKing.h"
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetreModules.h"
#include "main/ui/FenetrePrincipale.h"
#include "main_ui/ParametresEssai.h"
#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/VuePage.h"
#include "reports/ui/FenetreChapitres.h"
#include "reports/ui/FenetreRapport.h"
#include "studies/ui/FenetreAstres.h"
#include "studies/ui/FenetrePalais.h"

#include <QApplication>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

namespace
{

class FenetresPossedees : public FenetreEssai
{
protected:
    void SetUp() override
    {
        executeDans(
            dossier.fichier("Nebor.MDB"),
            {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
             "UNITEDECENIE) VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1, 0.09, 'Paris', 1)"});
        avantOuverture();
        ouvre();
        fenetre->show();
        QApplication::processEvents();
        fenetre->doubleCliqueListe(0);
        dialogues.messages.clear();
    }

    virtual void avantOuverture() {}

    // La page du thème, en coordonnées de l'écran : les barres d'outils sont au-dessus.
    QRect zoneTheme() const
    {
        return {fenetre->vuePage()->mapToGlobal(QPoint(0, 0)), fenetre->vuePage()->size()};
    }

    // Possédée au sens du gestionnaire de fenêtres : un genre qui lui nomme le propriétaire
    // (Qt::Window seul ne le fait pas sous X11), et la fenêtre native de celui-ci pour parent.
    static void verifiePossedee(const char* nom, QWidget* w, QWidget* proprietaire, const QRect& zone)
    {
        ASSERT_NE(w, nullptr) << nom;
        EXPECT_TRUE(w->isVisible()) << nom;
        EXPECT_EQ(w->parentWidget(), proprietaire) << nom;
        EXPECT_TRUE(w->windowType() == Qt::Tool || w->windowType() == Qt::Dialog) << nom;
        ASSERT_NE(w->windowHandle(), nullptr) << nom;
        EXPECT_EQ(w->windowHandle()->transientParent(), proprietaire->windowHandle()) << nom;
        // Cadre compris, dans l'écran (plus petit ici que 1280 × 720) et sous les barres d'outils.
        const QRect cadre(w->pos(), w->size() + plateforme::kCadreFenetre);
        EXPECT_TRUE(w->screen()->availableGeometry().contains(cadre)) << nom;
        EXPECT_GE(cadre.top(), zone.top()) << nom;
    }

    // Touche « Calendrier », puis le Yi King dans la fenêtre des modules.
    void ouvreYiKing()
    {
        QTimer::singleShot(0, fenetre.get(),
                           [this]
                           {
                               principal::FenetreModules* modules = fenetre->fenetreModules();
                               modules->YiKing();
                               if (fenetre->fenetreModules() && fenetre->fenetreModules()->isVisible())
                                   fenetre->fenetreModules()->boutonAbandonner->click();
                           });
        fenetre->boutonOutils(QStringLiteral("Calendrier"))->click();
    }
};

TEST_F(FenetresPossedees, LesFenetresOuvertesParLaFenetrePrincipaleRestentAuDessusDElle)
{
    const QRect zone = zoneTheme();
    fenetre->boutonCaracteristiques()->click();
    fenetre->afficheCommentaires();
    fenetre->boutonOutils(QStringLiteral("Astres"))->click();
    fenetre->boutonOutils(QStringLiteral("Palais"))->click();
    ouvreYiKing();
    QApplication::processEvents();
    verifiePossedee("caractéristiques", fenetre->fenetreCaracteristiques(), fenetre.get(), zone);
    verifiePossedee("commentaires", fenetre->fenetreCommentaires(), fenetre.get(), zone);
    verifiePossedee("astres", fenetre->fenetreAstres(), fenetre.get(), zone);
    verifiePossedee("palais", fenetre->fenetrePalais(), fenetre.get(), zone);
    verifiePossedee("Yi King", fenetre->fenetreYiKing(), fenetre.get(), zone);
}

TEST_F(FenetresPossedees, LesChapitresParaissentAuDessusDuRapportQuiResteAuDessusDeLaFenetrePrincipale)
{
    const QRect zone = zoneTheme();
    fenetre->boutonOutils(QStringLiteral("Analyse"))->click();
    QApplication::processEvents();
    QPointer<rapports::FenetreRapport> rapport = fenetre->findChild<rapports::FenetreRapport*>();
    ASSERT_TRUE(rapport);
    QPointer<rapports::FenetreChapitres> chapitres = rapport->findChild<rapports::FenetreChapitres*>();
    ASSERT_TRUE(chapitres);
    verifiePossedee("rapport", rapport, fenetre.get(), zone);
    verifiePossedee("chapitres", chapitres, rapport, zoneTheme());

    // Pendant l'écriture, la fenêtre principale ne prend rien ; le rapport qu'elle possède, si.
    bool vuPendant = false;
    dialogues.reponses = {plateforme::Reponse::Non};
    QObject::connect(chapitres->barreProgression(), &QProgressBar::valueChanged,
                     [&]
                     {
                         if (vuPendant)
                             return;
                         vuPendant = true;
                         EXPECT_FALSE(fenetre->isEnabled());
                         EXPECT_TRUE(rapport->isEnabled());
                         EXPECT_TRUE(chapitres->boutonAbandon()->isEnabled());
                     });
    chapitres->boutonLancer()->click();
    EXPECT_TRUE(vuPendant);
    // Le rapport fini reste là, au-dessus de la fenêtre principale.
    ASSERT_TRUE(rapport);
    EXPECT_TRUE(rapport->isVisible());
    EXPECT_TRUE(rapport->isEnabled());
    EXPECT_EQ(rapport->windowHandle()->transientParent(), fenetre->windowHandle());
}

TEST_F(FenetresPossedees, LaTailleDonneeParLUtilisateurEstRetenue)
{
    fenetre->boutonOutils(QStringLiteral("Astres"))->click();
    ASSERT_NE(fenetre->fenetreAstres(), nullptr);
    fenetre->fenetreAstres()->resize(500, 400);
    fenetre->fenetreAstres()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(fenetre->fenetreAstres(), nullptr);
    const plateforme::MagasinReglages magasin(reglages.path());
    EXPECT_EQ(
        magasin.lis(QStringLiteral("SORVANEL"), QStringLiteral("Config"), QStringLiteral("TailleFenAstres")),
        QStringLiteral("500x400"));

    fenetre->boutonOutils(QStringLiteral("Astres"))->click();
    ASSERT_NE(fenetre->fenetreAstres(), nullptr);
    EXPECT_EQ(fenetre->fenetreAstres()->size(), QSize(500, 400));
}

// Au démarrage suivant, la taille retenue revient ; une taille illisible laisse la taille de départ,
// sans message.
class TaillesRetenues : public FenetresPossedees
{
protected:
    void avantOuverture() override
    {
        plateforme::MagasinReglages magasin(reglages.path());
        magasin.ecris(QStringLiteral("SORVANEL"), QStringLiteral("Config"),
                      {{QStringLiteral("TailleFenPalais"), QStringLiteral("620x560")},
                       {QStringLiteral("TailleFenAstres"), QStringLiteral("large")}});
    }
};

TEST_F(TaillesRetenues, LaTailleRetenueRevientAuDemarrageSuivant)
{
    fenetre->boutonOutils(QStringLiteral("Palais"))->click();
    fenetre->boutonOutils(QStringLiteral("Astres"))->click();
    ASSERT_NE(fenetre->fenetrePalais(), nullptr);
    ASSERT_NE(fenetre->fenetreAstres(), nullptr);
    EXPECT_EQ(fenetre->fenetrePalais()->size(), QSize(620, 560));
    EXPECT_NE(fenetre->fenetreAstres()->size(), QSize());
    EXPECT_GT(fenetre->fenetreAstres()->width(), 100);
}

} // namespace
