// Les touches « Analyse » et « AnalyseFlash » de la fenêtre principale : la fenêtre des rapports,
// ses chapitres ou l'analyse Flash, et leur fermeture avec la fenêtre principale.
#include "main/ui/FenetrePrincipale.h"
#include "main_ui/ParametresEssai.h"
#include "reports/ui/FenetreChapitres.h"
#include "reports/ui/FenetreRapport.h"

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

class Analyse : public FenetreEssai
{
protected:
    void SetUp() override
    {
        executeDans(
            dossier.fichier("Nebor.MDB"),
            {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
             "UNITEDECENIE) VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1, 0.09, 'Paris', 1)"});
        ouvre();
    }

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
    Modes& m = fenetre->contexte().modes;
    m.MethodeAstresMobiles = false;
    m.MethodePortails = false;
    fenetre->boutonOutils(QStringLiteral("Analyse"))->click();
    // Les méthodes sont rendues après le thème redessiné pour le rapport.
    EXPECT_FALSE(m.MethodeAstresMobiles);
    EXPECT_FALSE(m.MethodePortails);
    QPointer<rapports::FenetreRapport> rapport = trouve<rapports::FenetreRapport>();
    QPointer<rapports::FenetreChapitres> chapitres = trouve<rapports::FenetreChapitres>();
    ASSERT_TRUE(rapport);
    ASSERT_TRUE(chapitres);
    EXPECT_TRUE(chapitres->isVisible());

    // Une fermeture demandée pendant l'écriture l'arrête, puis tout se ferme.
    bool fermeturePendant = false;
    dialogues.reponses = {plateforme::Reponse::Non};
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
    chapitres->boutonLancer()->click();
    EXPECT_TRUE(fermeturePendant);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(rapport);
    EXPECT_FALSE(chapitres);
}

} // namespace

namespace
{

QString TexteDocument(const page::ControlePage& page)
{
    QStringList morceaux;
    for (const page::Feuille& f : page.document().feuilles)
        for (const page::Operation& op : f.operations)
            if (const auto* t = std::get_if<page::OpTexte>(&op))
                morceaux << t->texte;
    return morceaux.join(u' ').simplified();
}

TEST_F(Analyse, LaToucheFlashEcritLAnalyseUneFoisEtRendLesMethodes)
{
    Modes& m = fenetre->contexte().modes;
    m.MethodeAstresMobiles = false;
    m.MethodePortails = true;
    dialogues.reponses = {plateforme::Reponse::Non};
    const qsizetype avant = dialogues.messages.size();
    fenetre->boutonOutils(QStringLiteral("AnalyseFlash"))->click();
    EXPECT_FALSE(m.MethodeAstresMobiles);
    EXPECT_TRUE(m.MethodePortails);
    EXPECT_FALSE(m.ModeFlash);
    QPointer<rapports::FenetreRapport> rapport = trouve<rapports::FenetreRapport>();
    ASSERT_TRUE(rapport);
    EXPECT_TRUE(rapport->isVisible());
    EXPECT_FALSE(trouve<rapports::FenetreChapitres>());
    const QString texte = TexteDocument(rapport->pageDocument());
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
    void SetUp() override
    {
        executeDans(
            dossier.fichier("Nebor.MDB"),
            {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
             "UNITEDECENIE) VALUES ('Morel', 'Claire', '1984-06-15', '14:40', 'F', 1, 0.19, 'Lyon', 1)"});
        ouvre();
    }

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
