// Les réglages gardés d'une séance à l'autre : chacun réglé par sa fenêtre comme l'utilisateur le
// fait, le programme fermé puis rouvert, le réglage relu et montré ; le démarrage réécrit le fichier
// tel qu'il l'a trouvé, réglages mis à la main compris.
#include "inspector/ui/FenetreCaracteristiques.h"
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/PanneauDateEtude.h"
#include "main_ui/ParametresEssai.h"
#include "persons/Configuration.h"
#include "platform/settings/MagasinReglages.h"
#include "reports/ui/FenetreChapitres.h"
#include "reports/ui/FenetreRapport.h"
#include "support/Clavier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>
#include <functional>
#include <gtest/gtest.h>

// Google Test looks up a PrintTo overload for QString, so a failed EXPECT_EQ on QString values
// prints the text in quotes rather than raw bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace
{

// Fixture for settings that persist across sessions; each test opens, closes and reopens the main
// window against the same settings path.
class ReglagesGardes : public FenetreEssai
{
protected:
    void SetUp() override
    {
        // Adds one person and copies the Personnelle table into "Célébrités", which gives the
        // Liste case a second table to pick.
        executeDans(
            dossier.fichier("Nebor.MDB"),
            {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
             "UNITEDECENIE) VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1, 0.09, 'Paris', 1)",
             "CREATE TABLE \"Célébrités\" AS SELECT * FROM Personnelle"});
    }

    // Reads the whole settings file as text so it can be compared byte for byte before and after a
    // startup; a file that cannot be opened yields an empty string.
    QString fichierReglages() const
    {
        QFile f(plateforme::MagasinReglages(reglages.path()).fichier(personnes::kApplicationReglages));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The "<absent>" default tells a missing key apart from a key stored with an empty value.
    QString lu(const char* cle, const QString& section = personnes::kSectionReglages) const
    {
        return plateforme::MagasinReglages(reglages.path())
            .lis(personnes::kApplicationReglages, section, QString::fromLatin1(cle),
                 QStringLiteral("<absent>"));
    }
    principal::PanneauDateEtude& etude() { return *fenetre->panneauEtude(); }
    // Opens the window through its button on every call, the way a user does, so each call also
    // re-reads its saved geometry.
    inspecteur::FenetreCaracteristiques* caracteristiques()
    {
        fenetre->boutonCaracteristiques()->click();
        return fenetre->fenetreCaracteristiques();
    }
};

// Un réglage, la façon de le régler par sa fenêtre, ce que le fichier en garde, et ce que la
// fenêtre montre après un redémarrage.
struct CleReglee
{
    const char* cle;
    std::function<void()> regle;
    // When empty, the stored value is not checked after the change; the ConfFenWidth case uses
    // this and checks only the restored geometry.
    QString ecrite;
    // Called only after the restart, so it reads what the reopened windows show.
    std::function<QString()> montree;
    QString attendue;
};

TEST_F(ReglagesGardes, ChaqueReglageFaitParSaFenetreEstReluApresUnRedemarrage)
{
    // Une première ouverture écrit les défauts ; l'utilisateur met ensuite à la main, programme
    // fermé, les réglages qu'aucune fenêtre ne change.
    ouvre();
    // Closes the program before the keys are written by hand, so no open window can write over
    // them.
    fenetre.reset();
    plateforme::MagasinReglages(reglages.path())
        .ecris(personnes::kApplicationReglages, personnes::kSectionReglages,
               {{"AffNumGroupe", "4"}, {"SiteCredits", "https://exemple.org/merci"}});
    plateforme::MagasinReglages(reglages.path())
        .ecris(personnes::kApplicationReglages, personnes::kSectionEchange,
               {{"DelaiFtp", "30"},
                {"VitesseMinFtp", "2048"},
                {"DureeMaxFtp", "900"},
                {"DossierAmovible", "/media/cle"}});
    ouvre();
    // The window is restored, sized and shown, and the test waits until it is exposed, so mouse
    // clicks land on visible widgets and geometries are real.
    fenetre->setWindowState(Qt::WindowNoState);
    fenetre->resize(1000, 700);
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));

    const auto clique = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };
    const auto caseAffichage = [this](int i) { return fenetre->caseAffichage(i); };
    const auto cochee = [](QCheckBox* c)
    { return c->isChecked() ? QStringLiteral("cochée") : QStringLiteral("vide"); };
    QSize tailleCommentaires;
    QRect placeCaracteristiques;
    // The cases run in order and some depend on earlier ones: DateEtude opens the study panel that
    // HeureEtude and VilleEtude type into.
    const QList<CleReglee> cles = {
        {"AffBrillance", [&] { clique(caseAffichage(CasesAffichage::Brillance)); }, "False",
         [&] { return cochee(caseAffichage(CasesAffichage::Brillance)); }, "vide"},
        {"AffFaste", [&] { clique(caseAffichage(CasesAffichage::Influence)); }, "True",
         [&] { return cochee(caseAffichage(CasesAffichage::Influence)); }, "cochée"},
        {"AffYinYang", [] {}, "False", [&] { return cochee(caseAffichage(CasesAffichage::Qualite)); },
         "vide"},
        {"AffCouple", [&] { clique(caseAffichage(CasesAffichage::Couples)); }, "True",
         [&] { return cochee(caseAffichage(CasesAffichage::Couples)); }, "cochée"},
        {"Langue", [&] { clique(caseAffichage(CasesAffichage::LangueFrancaise)); }, "False",
         [&] { return cochee(caseAffichage(CasesAffichage::LangueFrancaise)); }, "cochée"},
        {"HeureDarinko", [&] { clique(fenetre->caseHeure()); }, "1",
         [&] { return cochee(fenetre->caseHeure()); }, "cochée"},
        {"DateEtude",
         [&]
         {
             fenetre->afficheDateEtude();
             QLineEdit* date = etude().dateEtude->boite;
             // The click near the left edge puts the cursor at the start, so the eight typed
             // digits fill the date from the day onward.
             QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(2, date->height() / 2));
             TapeAuClavier(date, QStringLiteral("15082024"), Clavier::Azerty);
         },
         "15/08/2024", [&] { return etude().dateEtude->texte(); }, "15/08/2024"},
        {"HeureEtude",
         [&]
         {
             QTest::mouseClick(etude().heureEtude->findChild<QLineEdit*>(), Qt::LeftButton);
             TapeAuClavier(etude().heureEtude, QStringLiteral("0745"), Clavier::Azerty);
         },
         "07:45:00", [&] { return etude().heureEtude->time().toString("HH:mm"); }, "07:45"},
        {"VilleEtude",
         [&]
         {
             QLineEdit* ville = etude().choixVilleEtude->lineEdit();
             ville->selectAll();
             TapeAuClavier(ville, QStringLiteral("Lyon"), Clavier::Azerty);
         },
         "Lyon", [&] { return etude().choixVilleEtude->currentText(); }, "Lyon"},
        {"Liste",
         [&]
         {
             // Sets the index and emits activated by hand, because setCurrentIndex alone does not
             // emit the signal a user's choice would emit.
             const int i = fenetre->choixListe()->findText(QStringLiteral("Liste Célébrités"));
             fenetre->choixListe()->setCurrentIndex(i);
             Q_EMIT fenetre->choixListe()->activated(i);
         },
         "Liste Célébrités", [&] { return fenetre->choixListe()->currentText(); }, "Liste Célébrités"},
        {"Chapitres",
         [&]
         {
             // « Analyse » : la fenêtre des chapitres, où la description des cinq éléments se décoche.
             fenetre->boutonOutils(QStringLiteral("Analyse"))->click();
             // The ASSERT inside the lambda only leaves this lambda; the loop still goes on to the
             // next key.
             auto* chapitres = fenetre->findChild<rapports::FenetreChapitres*>();
             ASSERT_NE(chapitres, nullptr);
             clique(chapitres->caseChapitre(4));
             chapitres->window()->close();
             // Both windows are closed so that later cases start with only the main window open.
             fenetre->findChild<rapports::FenetreRapport*>()->close();
         },
         "10000111", [&] { return fenetre->contexte().reglages.Chapitres; }, "10000111"},
        {"CommentDetaille", [&] { clique(caracteristiques()->caseDetails()); }, "1",
         [&] { return cochee(caracteristiques()->caseDetails()); }, "cochée"},
        {"ConfFenWidth",
         [&]
         {
             inspecteur::FenetreCaracteristiques* f = caracteristiques();
             f->move(140, 90);
             f->resize(520, 410);
             // The geometry is captured after the move and resize, and the reopened window must
             // match it exactly; QVariant turns the bool into "true" or "false".
             placeCaracteristiques = f->geometry();
             f->close();
         },
         QString(),
         [&] { return QVariant(caracteristiques()->geometry() == placeCaracteristiques).toString(); },
         "true"},
        {"TailleFenCommentaires",
         [&]
         {
             fenetre->afficheCommentaires();
             fenetre->fenetreCommentaires()->resize(610, 430);
             // The size is read back from the widget, so any minimum or maximum size the window
             // enforces is reflected in the expected value.
             tailleCommentaires = fenetre->fenetreCommentaires()->size();
             fenetre->fenetreCommentaires()->close();
         },
         "610x430",
         [&]
         {
             fenetre->afficheCommentaires();
             return QStringLiteral("%1x%2")
                 .arg(fenetre->fenetreCommentaires()->width())
                 .arg(fenetre->fenetreCommentaires()->height());
         },
         "610x430"},
    };
    for (const CleReglee& c : cles)
    {
        SCOPED_TRACE(c.cle);
        c.regle();
        // Stored values are checked right after each change, while the program is still open, so
        // every setting is saved when it changes, not only at close.
        if (!c.ecrite.isEmpty())
        {
            EXPECT_EQ(lu(c.cle), c.ecrite);
        }
    }
    fenetre.reset();
    // Captured after closing, so anything written at shutdown is included in the reference text.
    const QString avant = fichierReglages();

    // Rouvert : le démarrage réécrit le fichier tel quel, et chaque fenêtre montre son réglage.
    ouvre();
    EXPECT_TRUE(dialogues.messages.isEmpty()) << qPrintable(dialogues.messages.value(0).texte);
    // Startup must rewrite the file unchanged, including the keys written by hand that no window
    // edits.
    EXPECT_EQ(fichierReglages(), avant);
    for (const CleReglee& c : cles)
        EXPECT_EQ(c.montree(), c.attendue) << c.cle;
    EXPECT_EQ(fenetre->contexte().options.AffNumGroupe, 4);
    EXPECT_EQ(fenetre->contexte().reglages.SiteCredits, "https://exemple.org/merci");
    EXPECT_EQ(fenetre->contexte().reglages.DelaiFtp, 30);
    EXPECT_EQ(fenetre->contexte().reglages.DossierAmovible, "/media/cle");
    fenetre.reset();
    // Closing without changes must also leave the file exactly as it was.
    EXPECT_EQ(fichierReglages(), avant);
}

// Des réglages mis à la main hors de leurs bornes : le démarrage les dit une fois (la place ou la
// taille d'une fenêtre, au journal seulement), leur rend leur défaut, jamais une valeur voisine, et
// les réécrit ; le démarrage suivant ne dit plus rien.
TEST_F(ReglagesGardes, UnReglageHorsDeSesBornesReprendSonDefautEtNeSeDitQuUneFois)
{
    // La taille de départ de la fenêtre des commentaires, sans taille retenue.
    ouvre();
    // Today's study date and the comments window's size, taken before any stored size exists, are
    // the defaults the out-of-range values must fall back to.
    const QString aujourdhui = etude().dateEtude->texte();
    fenetre->afficheCommentaires();
    const QSize depart = fenetre->fenetreCommentaires()->size();
    fenetre.reset();
    // One date past the upper bound and one before the lower bound; each must reset to today
    // rather than to the nearest valid year.
    for (const char* date : {"01/01/9999", "01/01/0100"})
    {
        SCOPED_TRACE(date);
        plateforme::MagasinReglages(reglages.path())
            .ecris(
                personnes::kApplicationReglages, personnes::kSectionReglages,
                {{"DateEtude", date}, {"TailleFenCommentaires", "99999x99999"}, {"ConfFenWidth", "-5000"}});
        // Le message part au démarrage, avant que la fenêtre paraisse.
        dialogues.messages.clear();
        fenetre =
            std::make_unique<principal::FenetrePrincipale>(parametresEssai(dossier, reglages), &dialogues);
        ASSERT_TRUE(fenetre->demarre());
        // Both startup steps must succeed, since a rejected value must not stop startup.
        ASSERT_TRUE(fenetre->premiereActivation());
        // Exactly one message, for DateEtude only; window place and size problems go to the log
        // only.
        ASSERT_EQ(dialogues.messages.size(), 1);
        const QString& message = dialogues.messages[0].texte;
        EXPECT_TRUE(message.contains("DateEtude") && message.contains(date)) << message.toStdString();
        EXPECT_FALSE(message.contains("TailleFen") || message.contains("ConfFen")) << message.toStdString();
        // La date d'étude est celle du jour, pas l'an 9998 ni l'an 300 ; les fenêtres s'ouvrent à
        // leur taille de départ.
        EXPECT_EQ(etude().dateEtude->texte(), aujourdhui);
        // The default 4080 is expected in place of -5000, not a value clamped to the nearest
        // bound.
        EXPECT_EQ(fenetre->contexte().reglages.ConfFenWidth, 4080);
        fenetre->afficheCommentaires();
        EXPECT_EQ(fenetre->fenetreCommentaires()->size(), depart);
        EXPECT_EQ(lu("DateEtude"), aujourdhui);
        EXPECT_EQ(lu("ConfFenWidth"), "4080");
        fenetre->fenetreCommentaires()->hide();
        fenetre.reset();
        // NE rather than EQ to a value: what counts is that the oversized size was not written
        // back.
        EXPECT_NE(lu("TailleFenCommentaires"), "99999x99999");

        dialogues.messages.clear();
        // The reset values were rewritten at startup, so a second opening must show no message.
        ouvre();
        EXPECT_TRUE(dialogues.messages.isEmpty()) << qPrintable(dialogues.messages.value(0).texte);
        fenetre.reset();
    }
}

} // namespace
