// La fenêtre des chapitres : cases et réglage, lancement, copie PDF et abandon en cours d'écriture.
#include "chart/test_theme_essai.h"
#include "reports/ui/FenetreChapitres.h"
#include "reports/ui/FenetreRapport.h"
#include "shared/Reglages.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

using rapports::FenetreChapitres;
using rapports::FenetreRapport;

namespace
{

// Des dialogues scriptés qui laissent l'essai agir à chaque passage d'événements.
struct DialoguesAgissants : plateforme::DialoguesScriptes
{
    // Runs the scripted event pass first, then the hook with the pass count, so a test can inspect
    // or press the windows while chapters are being written.
    void laissePasserEvenements() override
    {
        DialoguesScriptes::laissePasserEvenements();
        if (aChaquePassage)
            aChaquePassage(passages);
    }
    // Empty by default, in which case a pass does nothing more; tests set it before a launch and
    // clear it afterwards.
    std::function<void(int)> aChaquePassage;
};

class FenetreChapitresEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(p.prepare().ok());
        // Each pair binds a recordset of the program data to the reference table it reads; the
        // composition reference is loaded next, and the chart is drawn by dresse only after all of
        // them.
        for (auto [recordset, table] :
             {std::pair{&p.donnees.ASTRES, "ASTRES"}, std::pair{&p.donnees.CONFIGURATION, "CONFIG"},
              std::pair{&p.donnees.ELEMENTS, "ELEMENTS"}})
            *recordset = plateforme::Recordset::ouvre(p.donnees.reference, QLatin1String(table)).valeur();
        reference = composition::ChargeReferenceComposition(p.donnees.reference).valeur();
        p.ctx.modes.MethodeAstresMobiles = true;
        p.ctx.modes.MethodePortails = true;
        ASSERT_TRUE(p.dresse().ok());
    }

    void TearDown() override
    {
        // The report window may already be gone, deleted by a test or after closing, and the
        // QPointer is then null, so only a living window is deleted.
        if (rapport)
            delete rapport.data();
    }

    rapports::ServicesChapitres services()
    {
        // Passes the fixture's data, reference, composition state and dialogs, plus two callbacks:
        // one counts settings saves, the other records each busy on and off in order, as checked
        // after a launch.
        return {p.donnees,
                reference,
                etat,
                dialogues,
                [this] { ++sauvegardes; },
                [this](bool oui) { occupations << oui; },
                {}};
    }

    // La fenêtre des rapports ouverte pour une interprétation, et sa fenêtre des chapitres.
    FenetreChapitres* ouvre(rapports::RelaisRapport relais = {})
    {
        // Touche calls MontreChapitres when it loads the report window for an interpretation, and
        // the relay keeps the chapters window it creates, so ouvre returns null if Touche never
        // calls it.
        relais.MontreChapitres = [this](FenetreRapport& f)
        { chapitres = rapports::MontreChapitres(f, p.ctx, services()); };
        FenetreRapport::Touche(rapport, p.ctx, dialogues, relais);
        return chapitres;
    }

    // Closed windows are deleted later; sending the deferred deletes now lets a test see the
    // QPointers become null.
    static void supprimeDifferes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QString pdf() const { return p.dossier.fichier("Dossiers/Martin Léa/Interpretation.pdf"); }

    ProgrammeThemeEssai p;
    composition::ReferenceComposition reference;
    composition::EtatComposition etat;
    DialoguesAgissants dialogues;
    QPointer<FenetreRapport> rapport;
    QPointer<FenetreChapitres> chapitres;
    int sauvegardes = 0;
    QList<bool> occupations;
};

TEST_F(FenetreChapitresEssai, CasesLuesDuReglageEtEnregistrees)
{
    // Sans réglage : tout coché et en gras, sauf les hexagrammes que l'ouverture décoche.
    FenetreChapitres* f = ouvre();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Progression de l’analyse");
    for (int i = 0; i < 8; ++i)
    {
        // With no setting, box i is expected checked when i < 1 or i > 3: boxes 0, 4, 5, 6 and 7
        // give "10001111", one character per box.
        const bool attendu = i < 1 || i > 3;
        EXPECT_EQ(f->caseChapitre(i)->isChecked(), attendu) << i;
        EXPECT_EQ(f->caseChapitre(i)->font().bold(), attendu) << i;
    }
    EXPECT_EQ(p.ctx.reglages.Chapitres, "10001111");
    EXPECT_GT(sauvegardes, 0);
    // Box 2 exists but is not shown in this window.
    EXPECT_FALSE(f->caseChapitre(2)->isVisibleTo(f));
    delete rapport.data();
    supprimeDifferes();

    // Une valeur lue au démarrage : cases 0, 5 et 7.
    p.ctx.reglages.Chapitres = QStringLiteral("10000101");
    // The earlier report window was deleted first, so Touche builds a new one that reads this
    // setting.
    f = ouvre();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(f->caseChapitre(i)->isChecked(), i == 0 || i == 5 || i == 7) << i;

    // Chaque clic enregistre ; seule la case de l'uranologie cochée avertit.
    dialogues.messages.clear();
    const int avant = sauvegardes;
    const struct
    {
        int index;
        bool avertit;
    } clics[] = {{7, false}, {7, true}, {4, false}, {7, false}, {7, true}};
    for (const auto& c : clics)
    {
        const qsizetype messages = dialogues.messages.size();
        f->caseChapitre(c.index)->click();
        EXPECT_EQ(dialogues.messages.size() - messages, c.avertit ? 1 : 0) << c.index;
    }
    EXPECT_EQ(sauvegardes - avant, 5);
    EXPECT_EQ(dialogues.messages.last().titre, "Avertissement");
    EXPECT_EQ(p.ctx.reglages.Chapitres, "10001101");
}

TEST_F(FenetreChapitresEssai, LancementCopiePdfPuisLaFenetreSEnVa)
{
    FenetreChapitres* f = ouvre();
    QList<int> valeurs;
    // Each pass records the progress bar and checks that the launch button, the boxes and the
    // report toolbar stay disabled while writing goes on.
    dialogues.aChaquePassage = [&](int)
    {
        valeurs << f->barreProgression()->value();
        // Pendant l'écriture, ni relance, ni cases, ni barre du rapport.
        EXPECT_FALSE(f->boutonLancer()->isEnabled());
        EXPECT_FALSE(f->caseChapitre(0)->isEnabled());
        EXPECT_FALSE(rapport->barreOutils().isEnabled());
    };
    f->boutonLancer()->click();
    ASSERT_FALSE(valeurs.isEmpty());
    // The bar ends at 100, and busy is reported on and then off, once each.
    EXPECT_EQ(valeurs.last(), 100);
    EXPECT_EQ(occupations, (QList<bool>{true, false}));
    // After the copy the last message is a question; the chapters window then deletes itself,
    // while the report window keeps the written interpretation and has its toolbar enabled again.
    EXPECT_EQ(dialogues.messages.last().titre, "Question");
    EXPECT_TRUE(QFile::exists(pdf()));
    supprimeDifferes();
    EXPECT_TRUE(chapitres.isNull());
    ASSERT_FALSE(rapport.isNull());
    EXPECT_GT(rapport->pageDocument().nombreFeuilles(), 30);
    EXPECT_TRUE(rapport->barreOutils().isEnabled());
}

// Une uranologie qui s'arrête en chemin : l'utilisateur l'apprend, et l'interprétation va jusqu'au
// bout avec les autres chapitres.
TEST_F(FenetreChapitresEssai, UneUranologieInacheveeEstAnnoncee)
{
    rapports::RelaisRapport relais;
    // The uranology relay fails with a user message and a technical detail; the user message is
    // expected in the dialog text.
    relais.TraiteUranologie = [](page::ControlePage&, uranologie::ProgressionUranologie) -> Resultat<void> {
        return faitErreur(QStringLiteral("Les éphémérides ne peuvent calculer cette date."), "panne d'essai");
    };
    FenetreChapitres* f = ouvre(relais);
    dialogues.messages.clear();
    f->boutonLancer()->click();
    // Exactly two messages: the uranology notice first, then the usual closing question, and the
    // PDF is still written.
    ASSERT_EQ(dialogues.messages.size(), 2);
    EXPECT_EQ(dialogues.messages[0].titre, "Uranologie Chinoise");
    EXPECT_TRUE(dialogues.messages[0].texte.contains("L’uranologie n’a pas pu être achevée"));
    EXPECT_TRUE(dialogues.messages[0].texte.contains("Les éphémérides ne peuvent calculer cette date."));
    EXPECT_EQ(dialogues.messages[1].titre, "Question");
    EXPECT_TRUE(QFile::exists(pdf()));
    EXPECT_GT(rapport->pageDocument().nombreFeuilles(), 30);
}

TEST_F(FenetreChapitresEssai, AbandonOuFermeturePendantLEcriture)
{
    for (bool parLaFenetre : {false, true})
    {
        FenetreChapitres* f = ouvre();
        dialogues.messages.clear();
        dialogues.aChaquePassage = [&](int passage)
        {
            // The hook acts on the tenth pass of this launch, since passages is reset to zero just
            // before.
            if (passage % 1000 != 10)
                return;
            // In one run the report window is asked to close while writing and refuses; in the
            // other, the abandon button is pressed.
            if (parLaFenetre)
                EXPECT_FALSE(rapport->close()); // refusée : l'écriture s'arrête d'abord
            else
                f->boutonAbandon()->click();
        };
        dialogues.passages = 0;
        f->boutonLancer()->click();
        // The hook captures f and parLaFenetre by reference and both belong to this loop turn, so
        // it is removed before they go out of scope.
        dialogues.aChaquePassage = nullptr;
        // Fewer than 20 passes shows that writing stopped soon after the tenth.
        EXPECT_LT(dialogues.passages, 20);
        // Ni question ni copie ; les deux fenêtres se ferment ensuite sans rien détruire en route.
        EXPECT_TRUE(dialogues.messages.isEmpty());
        // An interrupted write leaves no question and no PDF copy.
        EXPECT_FALSE(QFile::exists(pdf()));
        supprimeDifferes();
        EXPECT_TRUE(chapitres.isNull());
        EXPECT_TRUE(rapport.isNull());
    }
}

} // namespace
