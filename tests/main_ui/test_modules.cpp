/*
 * Tests how the main window's "Calendrier" tool button opens the modal module window and what each
 * module choice leaves behind. The checks cover method buttons and modes, the number of sheets on
 * the chart page, PDF copies in the person's folder, other windows, and shutdown. SetUp stores one
 * person, opens the window, draws that person's chart, and clears the recorded messages. choisis
 * queues the test's actions on a zero-delay timer so they run inside the modal loop that the
 * button click enters. After the click returns, it flushes deferred deletions and checks the
 * module window is gone.
 */
#include "inspector/ui/FenetreCaracteristiques.h"
#include "inspector/ui/FenetreYiKing.h"
#include "main/ui/FenetreModules.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/PanneauDateEtude.h"
#include "main/ui/ZoneDate.h"
#include "main_ui/ParametresEssai.h"
#include "reports/ui/FenetreDocuments.h"
#include "studies/ui/FenetreAstres.h"
#include "studies/ui/FenetreRecherche.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// La touche « Calendrier » et la fenêtre des modules, telles que la fenêtre principale les relie.
class Modules : public FenetreEssai
{
protected:
    void SetUp() override
    {
        // The single person, located in Paris, whose chart every test starts from.
        executeDans(dossier.fichier("Nebor.MDB"),
                    {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
                     "UNITEDECENIE) "
                     "VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1, 0.09, 'Paris', 1)"});
        ouvre();
        // Draws the chart first. Messages are cleared afterwards so each test sees only those
        // raised by its module.
        fenetre->doubleCliqueListe(0);
        dialogues.messages.clear();
    }

    // Looks up a tool button by key; the result can be null, which the first test guards against.
    QToolButton* bouton(const char* cle) { return fenetre->boutonOutils(QString::fromUtf8(cle)); }

    // Touche « Calendrier » : la fenêtre modale s'ouvre, `module` y est choisi, et la touche rend
    // la main quand la fenêtre est fermée.
    void choisis(const std::function<void(principal::FenetreModules&)>& module)
    {
        // The timer has to be queued before the click, because the click does not return until the
        // modal window closes.
        bool vue = false;
        QTimer::singleShot(0, fenetre.get(),
                           [&]
                           {
                               principal::FenetreModules* modules = fenetre->fenetreModules();
                               ASSERT_NE(modules, nullptr);
                               // Checked when the timer fires, which is inside the window's modal
                               // loop.
                               vue = modules->isVisible() && modules->isModal();
                               module(*modules);
                               // Un module qui laisse la fenêtre ouverte : l'utilisateur l'abandonne.
                               if (fenetre->fenetreModules() && fenetre->fenetreModules()->isVisible())
                                   fenetre->fenetreModules()->boutonAbandonner->click();
                           });
        bouton("Calendrier")->click();
        EXPECT_TRUE(vue);
        // Destroys objects waiting on deleteLater, after which fenetreModules() must read null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(fenetre->fenetreModules(), nullptr);
    }

    void dateEtude(int annee, int mois, int jour)
    {
        fenetre->panneauEtude()->dateEtude->setDate(ValeurDate::depuis(annee, mois, jour));
        // Applies the date typed into the study panel.
        fenetre->Cal322_Click();
    }

    // Counts the sheets on the chart page. One sheet is the plain chart; modules that add pages
    // bring it to 2.
    int feuillesTheme() { return static_cast<int>(fenetre->pageTheme().document().feuilles.size()); }

    QString dossierPersonne() const
    {
        // The person's folder is named "Nom Prénom". The trailing slash lets a file name be
        // appended directly.
        return QDir(dossier.chemin()).filePath(QStringLiteral("Dossiers/Dupont Jean/"));
    }
};

TEST_F(Modules, LeCalendrierDeLaSemaineEnfonceLesMethodesEtSuitLeTheme)
{
    ASSERT_NE(bouton("Calendrier"), nullptr);
    EXPECT_FALSE(bouton("Portails")->isChecked());
    EXPECT_FALSE(bouton("AstresMobiles")->isChecked());
    choisis([](principal::FenetreModules& m) { m.CalendrierSemaine(); });

    // The weekly calendar switches both method buttons and modes on, leaves calendar mode off
    // afterwards, and adds one sheet.
    EXPECT_TRUE(bouton("Portails")->isChecked());
    EXPECT_TRUE(bouton("AstresMobiles")->isChecked());
    EXPECT_TRUE(fenetre->contexte().modes.MethodePortails);
    EXPECT_TRUE(fenetre->contexte().modes.MethodeAstresMobiles);
    EXPECT_FALSE(fenetre->contexte().modes.ModeCalendrier);
    EXPECT_EQ(feuillesTheme(), 2);
    // La copie PDF du calendrier est proposée, et gardée sur un oui.
    ASSERT_FALSE(dialogues.messages.isEmpty());
    EXPECT_TRUE(
        dialogues.messages.back().texte.startsWith(QStringLiteral("Voulez-vous également enregistrer")));
    EXPECT_TRUE(QFile::exists(dossierPersonne() + QStringLiteral("Calendrier.pdf")));
    EXPECT_TRUE(fenetre->isEnabled());

    // Le thème suivant garde les deux méthodes, sans pages de calendrier.
    bouton("Calcule")->click();
    // The next Calcule drops the calendar sheet but keeps both methods on.
    EXPECT_EQ(feuillesTheme(), 1);
    EXPECT_TRUE(fenetre->contexte().modes.MethodePortails && fenetre->contexte().modes.MethodeAstresMobiles);
}

TEST_F(Modules, LAnalyseStructurelleResteJusquAuTraceSuivant)
{
    choisis([](principal::FenetreModules& m) { m.menuAnalyseStructurelle->trigger(); });
    EXPECT_TRUE(fenetre->contexte().modes.AnalyseStructurelle);
    EXPECT_EQ(feuillesTheme(), 2);
    bouton("Calcule")->click();
    // Structural analysis mode lasts only until the next Calcule.
    EXPECT_FALSE(fenetre->contexte().modes.AnalyseStructurelle);
}

TEST_F(Modules, ThemeMedicalEtYiKingDansLeursFenetres)
{
    choisis([](principal::FenetreModules& m) { m.ThemeMedicalClick(); });
    ASSERT_NE(fenetre->fenetreDocuments(), nullptr);
    EXPECT_TRUE(fenetre->fenetreDocuments()->isVisible());
    EXPECT_EQ(fenetre->fenetreDocuments()->windowTitle(), QStringLiteral("Thème médical"));
    EXPECT_TRUE(QFile::exists(dossierPersonne() + QStringLiteral("ThemeMedical.pdf")));
    EXPECT_FALSE(bouton("Portails")->isChecked());
    // The medical chart opens the documents window and writes its PDF without switching on the
    // portals method.
    EXPECT_FALSE(fenetre->contexte().modes.MethodePortails);

    choisis([](principal::FenetreModules& m) { m.YiKing(); });
    ASSERT_NE(fenetre->fenetreYiKing(), nullptr);
    EXPECT_TRUE(fenetre->fenetreYiKing()->isVisible());
    // Une seconde demande montre la même fenêtre.
    inspecteur::FenetreYiKing* yiKing = fenetre->fenetreYiKing();
    choisis([](principal::FenetreModules& m) { m.YiKing(); });
    // A second Yi King request reuses the existing window instead of creating another.
    EXPECT_EQ(fenetre->fenetreYiKing(), yiKing);
}

TEST_F(Modules, UranologieRefuseeEn3001PuisEcriteParLeRelais)
{
    // The year 3001 is refused with an "ATTENTION" message. The module window stays open with
    // Abandonner enabled, and choisis then abandons it.
    dateEtude(3001, 2, 1);
    choisis(
        [](principal::FenetreModules& m)
        {
            m.UranologieClick();
            EXPECT_TRUE(m.isVisible());
            EXPECT_TRUE(m.boutonAbandonner->isEnabled());
        });
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_EQ(dialogues.messages[0].titre, QStringLiteral("ATTENTION"));
    EXPECT_EQ(fenetre->fenetreDocuments(), nullptr);

    dateEtude(2024, 3, 1);
    dialogues.messages.clear();
    int progression = 0;
    choisis(
        [&](principal::FenetreModules& m)
        {
            // The connection's context is the module window, so it goes away with that window.
            // Only the highest value reached is kept, and it must reach 100.
            QObject::connect(m.barreProgression, &QProgressBar::valueChanged, &m,
                             [&](int v) { progression = std::max(progression, v); });
            m.UranologieClick();
        });
    EXPECT_EQ(progression, 100);
    ASSERT_NE(fenetre->fenetreDocuments(), nullptr);
    EXPECT_TRUE(fenetre->fenetreDocuments()->isVisible());
    EXPECT_EQ(fenetre->fenetreDocuments()->windowTitle(), QStringLiteral("Éléments d’Uranologie"));
    QString texte;
    // Collects every text operation on every sheet of the documents page into one string for the
    // content check.
    for (const page::Feuille& f : fenetre->fenetreDocuments()->pageDocument().document().feuilles)
        for (const page::Operation& op : f.operations)
            if (const auto* t = std::get_if<page::OpTexte>(&op))
                texte += t->texte + QLatin1Char(' ');
    // Only the first 400 characters are shown on failure.
    EXPECT_TRUE(texte.contains(QStringLiteral("Bilan planétaire"))) << texte.left(400).toStdString();
    EXPECT_TRUE(QFile::exists(dossierPersonne() + QStringLiteral("Uranologie.pdf")));
}

// La fermeture du programme emporte toutes ses fenêtres, sans rien laisser derrière elle.
TEST_F(Modules, LaFermetureEmporteToutesLesFenetres)
{
    choisis([](principal::FenetreModules& m) { m.YiKing(); });
    choisis([](principal::FenetreModules& m) { m.ThemeMedicalClick(); });
    fenetre->boutonCaracteristiques()->click();
    bouton("Astres")->click();
    fenetre->afficheCommentaires();
    int visibles = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        visibles += w->isVisible() && w != fenetre.get();
    // Five windows are opened, and at least four must be visible besides the main one.
    EXPECT_GE(visibles, 4);

    fenetre->close();
    // Deleted windows are flushed first, so the check below sees only windows that really stayed
    // open.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList restees;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            restees << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                           w->windowTitle();
    EXPECT_TRUE(restees.isEmpty()) << qPrintable(restees.join(QStringLiteral(", ")));
    // The main window is released, then its own deferred deletions are flushed.
    fenetre.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Fermer le programme pendant qu'un calendrier se dessine : il finit, puis tout se ferme.
TEST_F(Modules, LaFermeturePendantUnModuleAttendSaFin)
{
    bool fermeturePendantLeModule = false;
    choisis(
        [&](principal::FenetreModules& m)
        {
            QObject::connect(m.barreProgression, &QProgressBar::valueChanged, &m,
                             [&]
                             {
                                 // The flag makes the close happen once, on the first progress
                                 // change.
                                 if (fermeturePendantLeModule)
                                     return;
                                 fermeturePendantLeModule = true;
                                 fenetre->close();
                                 // Closing the main window mid-calendar does not close the module
                                 // window.
                                 EXPECT_TRUE(m.isVisible());
                             });
            m.CalendrierMois();
        });
    EXPECT_TRUE(fermeturePendantLeModule);
    // The calendar still finishes and adds its sheet.
    EXPECT_EQ(feuillesTheme(), 2);
    // La fermeture est refaite une fois la fenêtre des modules partie : les bases sont fermées.
    EXPECT_TRUE(fenetre->donnees().PERSONNE.estOuvert());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(fenetre->contexte().modes.FinProgramme);
    EXPECT_FALSE(fenetre->donnees().PERSONNE.estOuvert());
}

// Les deux recherches du menu ouvrent la fenêtre de recherche, modale, dans leur mode ; la
// fermeture du programme l'emporte avec le reste.
TEST_F(Modules, LesRecherchesOuvrentLaFenetreDeRechercheDansLeurMode)
{
    // Mode 1 is the Quatre Éléments search and mode 2 the Astre search. The inner timer, queued
    // from within the module callback, fires inside the search window's own modal loop.
    for (int mode : {1, 2})
    {
        int vu = 0;
        choisis(
            [&](principal::FenetreModules& m)
            {
                QTimer::singleShot(0, fenetre.get(),
                                   [&]
                                   {
                                       etudes::FenetreRecherche* recherche = fenetre->fenetreRecherche();
                                       ASSERT_NE(recherche, nullptr);
                                       EXPECT_TRUE(recherche->isVisible() && recherche->isModal());
                                       // La fenêtre des modules s'est fermée avant.
                                       EXPECT_TRUE(!fenetre->fenetreModules() ||
                                                   !fenetre->fenetreModules()->isVisible());
                                       vu = recherche->modeRecherche();
                                       // Mode 1 closes only the search window. Mode 2 closes the
                                       // whole program, which must take the search window with it.
                                       if (mode == 1)
                                           recherche->close();
                                       else
                                           fenetre->close();
                                   });
                (mode == 1 ? m.menuQuatreElements : m.menuAstre)->trigger();
            });
        EXPECT_EQ(vu, mode);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Once deletions are flushed, no search window remains in either mode.
        EXPECT_EQ(fenetre->fenetreRecherche(), nullptr);
    }
    // Set by the mode 2 pass, which closed the program.
    EXPECT_TRUE(fenetre->contexte().modes.FinProgramme);
}

} // namespace
