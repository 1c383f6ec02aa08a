/*
 * Shows the documents window for two kinds of document on a chart drawn by the fixture, then
 * checks the sheets it lays out and the PDF copy it writes into the person's folder. The fixture
 * opens the element and aspect tables from the reference base before the chart is drawn. LisPdf
 * reads each copy back through the pdftotext program so its text can be searched. A second Montre
 * with the window still open reuses that window for the next document, and the last test checks
 * the sign description's rich text on its own, without any window.
 */
#include "chart/test_theme_essai.h"
#include "reports/Documents.h"
#include "reports/ui/FenetreDocuments.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace
{

// Le programme d'essai avec le thème de Léa Martin dressé et les tables du thème médical.
struct DocumentsEssai : ::testing::Test
{
    ProgrammeThemeEssai p;

    void SetUp() override
    {
        ASSERT_TRUE(p.prepare().ok());
        for (auto [recordset, table] :
             {std::pair{&p.donnees.ELEMENTS, "ELEMENTS"}, std::pair{&p.donnees.ASPECTS, "ASPECTS"}})
        {
            auto ouvert = plateforme::Recordset::ouvre(p.donnees.reference, QLatin1String(table));
            // Each table must open, otherwise the test stops before the chart is drawn.
            ASSERT_TRUE(ouvert.ok());
            *recordset = std::move(ouvert).valeur();
        }
        ASSERT_TRUE(p.dresse().ok());
    }

    QString Dossier() const
    {
        // The expected folder lies in the test folder under Dossiers and the person's name, with a
        // trailing slash so file names can be appended directly.
        return QDir(p.dossier.chemin()).filePath(QStringLiteral("Dossiers/Martin Léa/"));
    }

    static QString LisPdf(const QString& chemin)
    {
        // pdftotext writes UTF-8 text to standard output ("-") and the call waits up to 20
        // seconds; simplified() joins lines and collapses blanks, so a phrase broken across PDF
        // lines can still be found.
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-enc"), QStringLiteral("UTF-8"), chemin, QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(20000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    }

    static void GardeSiDemande(const QString& chemin, const char* nom)
    {
        // Copies are kept only when KELAN_GARDE_PDF names a folder, and QFile::copy does not
        // overwrite a file already there.
        const QString dossier = qEnvironmentVariable("KELAN_GARDE_PDF");
        if (!dossier.isEmpty())
            QFile::copy(chemin, QDir(dossier).filePath(QString::fromLatin1(nom)));
    }
};

} // namespace

TEST_F(DocumentsEssai, ThemeMedicalAvecSaPageDeGardeEtSaCopiePdf)
{
    QPointer<rapports::FenetreDocuments> fenetre;
    // Montre puts the window it shows into the QPointer.
    rapports::FenetreDocuments::Montre(fenetre, rapports::GenreDocument::ThemeMedical, p.ctx, p.donnees,
                                       p.dialogues);
    ASSERT_TRUE(fenetre);
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Thème médical"));
    // Status panel 1 reports finished calculations, and the hourglass depth is back to zero, so
    // every busy indicator was released.
    EXPECT_EQ(fenetre->textePanneau(1), QStringLiteral("Calculs terminés"));
    EXPECT_EQ(p.dialogues.profondeurSablier, 0);

    const page::Document& document = fenetre->pageDocument().document();
    ASSERT_GE(document.feuilles.size(), 3);
    EXPECT_TRUE(document.termine);
    // La page de garde seule sur la première feuille, le thème commence la deuxième.
    EXPECT_TRUE(TexteDe(document.feuilles[0]).contains(rapports::kTitreThemeMedical));
    EXPECT_FALSE(TexteDe(document.feuilles[0]).contains(QStringLiteral("terrain énergétique")));
    EXPECT_TRUE(TexteDe(document.feuilles[1]).startsWith(QStringLiteral("Thème médical")));

    const QString chemin = Dossier() + QStringLiteral("ThemeMedical.pdf");
    ASSERT_TRUE(QFile::exists(chemin));
    GardeSiDemande(chemin, "ThemeMedical.pdf");
    const QString lu = LisPdf(chemin);
    // Each phrase is searched in the collapsed PDF text; on failure the first 800 characters are
    // printed.
    for (const char* attendu :
         {"Thème médical chinois", "Analyse du terrain énergétique", "CHAO YIN", "TSUE YIN",
          "Qualité de l’énergie de l’année de naissance", "Relation dans un groupe.",
          "Qualité de l’énergie de l’élément de l’année de naissance", "Tendance à la carence"})
        EXPECT_TRUE(lu.contains(QString::fromUtf8(attendu))) << attendu << "\n" << lu.left(800).toStdString();
    // Processing events after close lets the window finish closing before the fixture is torn
    // down.
    fenetre->close();
    QApplication::processEvents();
}

TEST_F(DocumentsEssai, DescriptionDuSigneEtDemandeSuivanteServie)
{
    // Le signe de l'année : le couple GIAP TÎ (Rat) de 1984.
    ASSERT_TRUE(p.donnees.Arbre.FindFirst(QStringLiteral("num"), 1));
    p.donnees.Arbre.MoveFirst();
    QPointer<rapports::FenetreDocuments> fenetre;
    rapports::FenetreDocuments::Montre(fenetre, rapports::GenreDocument::Signe, p.ctx, p.donnees,
                                       p.dialogues);
    ASSERT_TRUE(fenetre);
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Description du signe"));
    // Unlike the medical chart, the sign description leaves status panel 1 empty.
    EXPECT_TRUE(fenetre->textePanneau(1).isEmpty());
    const page::Feuille& feuille = fenetre->pageDocument().document().feuilles.first();
    // The sheet holds exactly one image.
    ASSERT_EQ(OperationsDe<page::OpImage>(feuille).size(), 1u);
    EXPECT_TRUE(OperationsDe<page::OpImage>(feuille).front().source.contains(QStringLiteral("S")));
    EXPECT_TRUE(TexteDe(feuille).contains(QStringLiteral("RAT")));
    const QString signes = Dossier() + QStringLiteral("Signes.pdf");
    ASSERT_TRUE(QFile::exists(signes));
    GardeSiDemande(signes, "Signes.pdf");
    EXPECT_TRUE(LisPdf(signes).contains(QStringLiteral("RAT")));

    // Le thème médical demandé fenêtre ouverte : la même fenêtre le montre et le garde.
    rapports::FenetreDocuments* avant = fenetre.data();
    // With the window still open, this Montre must reuse it, which the pointer kept just before
    // proves.
    rapports::FenetreDocuments::Montre(fenetre, rapports::GenreDocument::ThemeMedical, p.ctx, p.donnees,
                                       p.dialogues);
    EXPECT_EQ(fenetre.data(), avant);
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Thème médical"));
    EXPECT_TRUE(QFile::exists(Dossier() + QStringLiteral("ThemeMedical.pdf")));
    EXPECT_TRUE(
        TexteDe(fenetre->pageDocument().document()).contains(QStringLiteral("Tendance à la carence")));
    fenetre->close();
    QApplication::processEvents();
}

TEST(DescriptionSigne, SautsDeLigneEnParagraphesEtTexteEchappe)
{
    struct Cas
    {
        const char* caracsigne;
        const char* attendu;
    };
    // A newline becomes " \par " between paragraphs; an empty text leaves the header followed
    // straight by the closing braces; braces and backslashes are escaped, so "{\b gras}" becomes
    // "\{\\b gras\}" as literal text.
    const Cas cas[] = {
        {"Première ligne.\nDeuxième ligne.", "Première ligne. \\par Deuxième ligne."},
        {"", "\\ql\\fs24 }}"},
        {"Accolade } et {\\b gras}", "Accolade \\} et \\{\\\\b gras\\}"},
    };
    for (const Cas& k : cas)
    {
        const QString t = rapports::TexteDescriptionSigne(QStringLiteral("RAT"), QStringLiteral("Giáp"),
                                                          QString::fromUtf8(k.caracsigne));
        // Every case starts with the two names in bold, centred at size 50, then switches to left
        // alignment at size 24.
        EXPECT_TRUE(
            t.startsWith(QStringLiteral("{{\\fs50\\qc {\\b RAT Giáp} \\par\\par  \\par\\par\\ql\\fs24 ")));
        EXPECT_TRUE(t.contains(QString::fromUtf8(k.attendu))) << t.toStdString();
        EXPECT_TRUE(t.endsWith(QStringLiteral("}}")));
    }
}
