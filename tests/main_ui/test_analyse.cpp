// Les touches « Analyse » et « AnalyseFlash » de la fenêtre principale : la fenêtre des rapports,
// ses chapitres ou l'analyse Flash, et leur fermeture avec la fenêtre principale.
#include "main/ui/FenetrePrincipale.h"
#include "main_ui/ParametresEssai.h"
#include "reports/ui/FenetreChapitres.h"
#include "reports/ui/FenetreRapport.h"
#include "shared/ResultatsPeriodes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

// Fixture for the Analyse tests: its SetUp writes one man (Dupont Jean, sexe 'M') into
// Personnelle, then opens the main window on that base.
class Analyse : public FenetreEssai
{
protected:
    void SetUp() override
    {
        // The row goes into Nebor.MDB before ouvre(), so it is already in the base the window
        // reads when it opens.
        executeDans(
            dossier.fichier("Nebor.MDB"),
            {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
             "UNITEDECENIE) VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1, 0.09, 'Paris', 1)"});
        ouvre();
    }

    // Walks every live widget and returns the first one whose type casts to T, or null when none
    // does; which one wins when several exist depends on the order of allWidgets(). The QPointer
    // result lets the tests see the widget turn null once it is deleted.
    template <class T> static QPointer<T> trouve()
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = qobject_cast<T*>(w))
                return t;
        return nullptr;
    }
};

TEST_F(Analyse, OuvreLesChapitresEtSeFermeAvecLaFenetrePrincipale)
{
    // Both method flags are cleared first, so the checks after the click show that Analyse hands
    // them back unchanged.
    Modes& m = fenetre->contexte().modes;
    m.MethodeAstresMobiles = false;
    m.MethodePortails = false;
    fenetre->boutonOutils(QStringLiteral("Analyse"))->click();
    // Les méthodes sont rendues après le thème redessiné pour le rapport.
    EXPECT_FALSE(m.MethodeAstresMobiles);
    EXPECT_FALSE(m.MethodePortails);
    // Both windows are looked up right after the click, so the click returns only once the report
    // window and its chapters window exist.
    QPointer<rapports::FenetreRapport> rapport = trouve<rapports::FenetreRapport>();
    QPointer<rapports::FenetreChapitres> chapitres = trouve<rapports::FenetreChapitres>();
    ASSERT_TRUE(rapport);
    ASSERT_TRUE(chapitres);
    EXPECT_TRUE(chapitres->isVisible());

    // Une fermeture demandée pendant l'écriture l'arrête, puis tout se ferme.
    bool fermeturePendant = false;
    // One Non is queued for the first question the test dialogs receive during the writing.
    dialogues.reponses = {plateforme::Reponse::Non};
    // The handler runs on each progress change. The first time the value passes 10, it checks that
    // the main window is disabled while writing and that close() is refused. The flag keeps this
    // to one pass.
    QObject::connect(chapitres->barreProgression(), &QProgressBar::valueChanged,
                     [&](int valeur)
                     {
                         if (valeur > 10 && !fermeturePendant)
                         {
                             fermeturePendant = true;
                             EXPECT_FALSE(fenetre->isEnabled());
                             EXPECT_FALSE(fenetre->close());
                         }
                     });
    // The click returns only after the writing has run past 10, since the flag is expected true
    // right after it.
    chapitres->boutonLancer()->click();
    EXPECT_TRUE(fermeturePendant);
    // Pending events run first, then the deferred deletions are flushed, so windows removed with
    // deleteLater are really destroyed and both QPointers read null.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(rapport);
    EXPECT_FALSE(chapitres);
}

} // namespace

namespace
{

// Joins the text of every OpTexte on every sheet with spaces, and simplified() collapses runs of
// whitespace, so a title can be found even when the page split it over several operations.
QString TexteDocument(const page::ControlePage& page)
{
    QStringList morceaux;
    for (const page::Feuille& f : page.document().feuilles)
        for (const page::Operation& op : f.operations)
            if (const auto* t = std::get_if<page::OpTexte>(&op))
                morceaux << t->texte;
    return morceaux.join(u' ').simplified();
}

// MethodePortails is set true and MethodeAstresMobiles false, so the checks show that each flag
// comes back as it was, not just cleared.
TEST_F(Analyse, LaToucheFlashEcritLAnalyseUneFoisEtRendLesMethodes)
{
    Modes& m = fenetre->contexte().modes;
    m.MethodeAstresMobiles = false;
    m.MethodePortails = true;
    dialogues.reponses = {plateforme::Reponse::Non};
    // The message count before the click lets the test require exactly one new dialog, the one
    // titled Question.
    const qsizetype avant = dialogues.messages.size();
    fenetre->boutonOutils(QStringLiteral("AnalyseFlash"))->click();
    EXPECT_FALSE(m.MethodeAstresMobiles);
    EXPECT_TRUE(m.MethodePortails);
    QPointer<rapports::FenetreRapport> rapport = trouve<rapports::FenetreRapport>();
    ASSERT_TRUE(rapport);
    EXPECT_TRUE(rapport->isVisible());
    // The Flash analysis shows the report window alone, with no chapters window.
    EXPECT_FALSE(trouve<rapports::FenetreChapitres>());
    const QString texte = TexteDocument(rapport->pageDocument());
    // "Lecture pour un homme." is expected because the person inserted by the fixture has sexe
    // 'M'.
    for (const char* titre : {"VOTRE PROFIL DOMINANT", "L’Âge sur le cycle de vie", "TRIGONE MAJEUR DU NATIF",
                              "ASPECTS DE L’HEURE", "Lecture pour un homme."})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(titre))) << titre;
    ASSERT_EQ(dialogues.messages.size(), avant + 1);
    EXPECT_EQ(dialogues.messages.last().titre, QStringLiteral("Question"));
    EXPECT_TRUE(fenetre->isEnabled());

    // La fenêtre ouverte vient devant sans nouvelle analyse.
    const int feuilles = rapport->pageDocument().nombreFeuilles();
    fenetre->boutonOutils(QStringLiteral("AnalyseFlash"))->click();
    EXPECT_EQ(dialogues.messages.size(), avant + 1);
    EXPECT_EQ(rapport->pageDocument().nombreFeuilles(), feuilles);
    rapport->close();
}

} // namespace

namespace
{

// Une femme, et ses deux rapports écrits en PDF depuis la fenêtre principale, comme l'utilisateur
// les écrit : lus au féminin, sans marque de texte restée, les astres de l'année lus comme l'année.
class RapportsDUneFemme : public Analyse
{
protected:
    // Overrides Analyse::SetUp without calling it, so only the woman Morel Claire is in the base.
    void SetUp() override
    {
        executeDans(
            dossier.fichier("Nebor.MDB"),
            {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
             "UNITEDECENIE) VALUES ('Morel', 'Claire', '1984-06-15', '14:40', 'F', 1, 0.19, 'Lyon', 1)"});
        ouvre();
    }

    // Reads the PDF written into Dossiers/Morel Claire/ through pdftotext, with UTF-8 output sent
    // to stdout ("-"). It waits up to 60 s and returns the text with whitespace simplified. A
    // missing file fails the check but still runs pdftotext, which then gives an empty or
    // unrelated text.
    QString pdfLu(const QString& nom)
    {
        const QString chemin =
            QDir(dossier.fichier("Dossiers")).filePath(QStringLiteral("Morel Claire/") + nom);
        EXPECT_TRUE(QFile::exists(chemin)) << qPrintable(chemin);
        // Pour relire le rapport à la main : KELAN_GARDE_PDF=<dossier>.
        if (qEnvironmentVariableIsSet("KELAN_GARDE_PDF"))
            QFile::copy(chemin, QDir(qEnvironmentVariable("KELAN_GARDE_PDF")).filePath(nom));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-enc"), QStringLiteral("UTF-8"), chemin, QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(60000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    }

    // Fails once for each masculine phrase found as a whole word, the \p{L} lookarounds keeping
    // "natif" inside longer words from matching. It also fails once for each leftover mark: a
    // bracketed [..|..] pair, a ⟦ or ⟧ sign, or a %digits% token. Last, it requires the word
    // "native" at least once.
    static void verifieAuFeminin(const QString& texte, const char* rapport)
    {
        static const QRegularExpression masculin(
            QStringLiteral("(?<!\\p{L})([Ll]e natif|[Dd]u natif|[Aa]u natif|il est né)(?!\\p{L})"));
        static const QRegularExpression marque(QStringLiteral("\\[[^\\]|]*\\|[^\\]]*\\]|[⟦⟧]|%\\d+%"));
        for (const QRegularExpressionMatch& m : masculin.globalMatch(texte))
            ADD_FAILURE() << rapport << " : « "
                          << qPrintable(texte.mid(std::max<qsizetype>(0, m.capturedStart() - 60), 140))
                          << " »";
        for (const QRegularExpressionMatch& m : marque.globalMatch(texte))
            ADD_FAILURE() << rapport << " : marque « " << qPrintable(m.captured()) << " »";
        EXPECT_TRUE(texte.contains(QStringLiteral("native"))) << rapport;
    }
};

TEST_F(RapportsDUneFemme, LAnalyseFlashEcriteSeLitAuFeminin)
{
    // With Oui queued for the question, the Flash PDF is expected in the person's folder
    // afterwards.
    dialogues.reponses = {plateforme::Reponse::Oui};
    fenetre->boutonOutils(QStringLiteral("AnalyseFlash"))->click();
    const QString texte = pdfLu(QStringLiteral("InterpretationFlash.pdf"));
    verifieAuFeminin(texte, "Flash");
    // Les astres que l'année d'étude replace se lisent comme ses événements.
    EXPECT_TRUE(texte.contains(QRegularExpression(QStringLiteral("En \\d{4}, l[ea’']")))) << "Flash";
}

TEST_F(RapportsDUneFemme, LInterpretationEcriteSeLitAuFeminin)
{
    fenetre->boutonOutils(QStringLiteral("Analyse"))->click();
    QPointer<rapports::FenetreChapitres> chapitres = trouve<rapports::FenetreChapitres>();
    ASSERT_TRUE(chapitres);
    // L'uranologie a ses propres essais ; sans elle, le rapport s'écrit vite.
    if (chapitres->caseChapitre(rapports::ChoixChapitres::kUranologie)->isChecked())
        chapitres->caseChapitre(rapports::ChoixChapitres::kUranologie)->click();
    dialogues.reponses = {plateforme::Reponse::Oui};
    chapitres->boutonLancer()->click();
    verifieAuFeminin(pdfLu(QStringLiteral("Interpretation.pdf")), "Interprétation");
}

} // namespace

namespace
{

// Des rapports écrits en PDF depuis la fenêtre principale pour des personnes de chaque sexe, jeunes et
// âgées, lus comme un praticien les relit : aucune marque restée, aucune lecture de l'autre sexe, au
// plus une phrase de partage par rapport, et pour un aîné aucune année lue comme celle d'un écolier ou
// d'une future mère.
struct PersonneEssai
{
    // Nom as written into Personnelle and used in the Dossiers folder name.
    const char* nom;
    const char* prenom;
    const char* date;
    const char* heure;
    // Chooses sexe 'M' when true and 'F' when false, and which opposite-sex phrases verifie looks
    // for.
    bool homme;
};

// Parameterised over PersonneEssai: each instance inserts its own person, then writes both reports
// for that person.
class RapportsLusParUnPraticien : public Analyse, public ::testing::WithParamInterface<PersonneEssai>
{
protected:
    void SetUp() override
    {
        const PersonneEssai& q = GetParam();
        // The multi-argument arg() fills %1 to %5 in one pass, so a % inside a name is not
        // substituted again.
        const QByteArray sql =
            QStringLiteral("INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, "
                           "DECALAGE, Ville, UNITEDECENIE) VALUES ('%1', '%2', '%3', '%4', '%5', "
                           "1, 0.09, 'Paris', 1)")
                .arg(QString::fromUtf8(q.nom), QString::fromUtf8(q.prenom), QString::fromUtf8(q.date),
                     QString::fromUtf8(q.heure), q.homme ? QStringLiteral("M") : QStringLiteral("F"))
                .toUtf8();
        executeDans(dossier.fichier("Nebor.MDB"), {sql.constData()});
        ouvre();
    }

    // Like RapportsDUneFemme::pdfLu, but the folder is "<nom> <prenom>". The kept copy is prefixed
    // with the first name, so the four persons' files don't overwrite each other.
    QString pdfLu(const QString& nom)
    {
        const PersonneEssai& q = GetParam();
        const QString chemin =
            QDir(dossier.fichier("Dossiers"))
                .filePath(QString::fromUtf8(q.nom) + u' ' + QString::fromUtf8(q.prenom) + u'/' + nom);
        EXPECT_TRUE(QFile::exists(chemin)) << qPrintable(chemin);
        if (qEnvironmentVariableIsSet("KELAN_GARDE_PDF"))
            QFile::copy(chemin, QDir(qEnvironmentVariable("KELAN_GARDE_PDF"))
                                    .filePath(QString::fromUtf8(q.prenom) + u'-' + nom));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-enc"), QStringLiteral("UTF-8"), chemin, QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(60000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    }

    // The age is read from periodes.AgeSouei after the report is written. autreSexe[0] holds
    // masculine phrases and is checked for women; autreSexe[1] holds feminine ones and is checked
    // for men. "tire en deux sens" may appear at most once per report.
    void verifie(const QString& texte, const char* rapport)
    {
        const bool homme = GetParam().homme;
        const int age = fenetre->contexte().periodes.AgeSouei;
        static const QRegularExpression marque(QStringLiteral("\\[[^\\]|]*\\|[^\\]]*\\]|[⟦⟧⦃⦄⟨⟩]|%\\d+%"));
        static const QRegularExpression autreSexe[2] = {
            QRegularExpression(QStringLiteral("(?<!\\p{L})([Pp]our|[Cc]hez) un homme|[Ll]e natif|[Dd]u natif|"
                                              "TRIGONE MAJEUR DU NATIF")),
            QRegularExpression(
                QStringLiteral("(?<!\\p{L})([Pp]our|[Cc]hez) une femme|[Ll]a native|[Dd]e la native|"
                               "TRIGONE MAJEUR DE LA NATIVE"))};
        for (const QRegularExpressionMatch& m : marque.globalMatch(texte))
            ADD_FAILURE() << rapport << " : marque « " << qPrintable(m.captured()) << " »";
        for (const QRegularExpressionMatch& m : autreSexe[homme ? 1 : 0].globalMatch(texte))
            ADD_FAILURE() << rapport << " : « "
                          << qPrintable(texte.mid(std::max<qsizetype>(0, m.capturedStart() - 60), 140))
                          << " »";
        EXPECT_LE(texte.count(QStringLiteral("tire en deux sens")), 1) << rapport;
        // L'année d'étude d'un aîné : ni école, ni examen, ni grossesse.
        static const QRegularExpression annee(QStringLiteral("En \\d{4}, [^.]*\\.[^.]*\\."));
        static const QRegularExpression jeunesse(
            QStringLiteral("(?i)(?<!\\p{L})(école|scolai\\w*|collège|lycée|examens?|grossesse|enceinte|"
                           "grand-tante|grand-oncle)(?!\\p{L})"));
        // Only when AgeSouei is above 60 is each such span searched, case-insensitively, for
        // school, exam or pregnancy words.
        if (age > 60)
            for (const QRegularExpressionMatch& m : annee.globalMatch(texte))
                if (m.captured().contains(jeunesse))
                    ADD_FAILURE() << rapport << " : à " << age << " ans, « " << qPrintable(m.captured())
                                  << " »";
    }
};

TEST_P(RapportsLusParUnPraticien, LInterpretationEtLaFlashEcrites)
{
    dialogues.reponses = {plateforme::Reponse::Oui};
    fenetre->boutonOutils(QStringLiteral("AnalyseFlash"))->click();
    verifie(pdfLu(QStringLiteral("InterpretationFlash.pdf")), "Flash");
    // The Flash report window is closed and deferred deletions are flushed, so a window deleted on
    // close is gone before the full interpretation is written.
    if (QPointer<rapports::FenetreRapport> rapport = trouve<rapports::FenetreRapport>())
        rapport->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    fenetre->boutonOutils(QStringLiteral("Analyse"))->click();
    QPointer<rapports::FenetreChapitres> chapitres = trouve<rapports::FenetreChapitres>();
    ASSERT_TRUE(chapitres);
    if (chapitres->caseChapitre(rapports::ChoixChapitres::kUranologie)->isChecked())
        chapitres->caseChapitre(rapports::ChoixChapitres::kUranologie)->click();
    dialogues.reponses = {plateforme::Reponse::Oui};
    chapitres->boutonLancer()->click();
    verifie(pdfLu(QStringLiteral("Interpretation.pdf")), "Interprétation");
}

// The name generator uses the first name as the test suffix, for example .../Henriette. The four
// first names are distinct and plain letters, as gtest test names require.
INSTANTIATE_TEST_SUITE_P(Personnes, RapportsLusParUnPraticien,
                         ::testing::Values(PersonneEssai{"Morel", "Claire", "1984-06-15", "14:40", false},
                                           PersonneEssai{"Roux", "Henriette", "1931-02-11", "06:10", false},
                                           PersonneEssai{"Blanc", "Marcel", "1940-09-03", "22:25", true},
                                           PersonneEssai{"Petit", "Lucas", "2003-11-27", "03:50", true}),
                         [](const ::testing::TestParamInfo<PersonneEssai>& infoPersonne)
                         { return std::string(infoPersonne.param.prenom); });

} // namespace
