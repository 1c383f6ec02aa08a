/*
 * Writes the three-sheet test document to PDF and reads it back through the external pdftotext
 * tool, so that each sheet's text and footer can be checked. A second test writes the same
 * document twice and compares the bytes once the creation date is removed. A third checks that a
 * path that cannot be written gives an error result with a message.
 */
#include "drawing/dessin_essai.h"
#include "platform/page/Peintre.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace dessin;

namespace
{

QString PdfEnTexte(const QString& chemin)
{
    QProcess pdftotext;
    // -layout keeps the page layout, and "-" sends the text to standard output instead of a file.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), chemin, QStringLiteral("-")});
    // If the tool does not finish within 30 seconds, the text is empty and the sheet-count
    // assertion fails.
    if (!pdftotext.waitForFinished(30000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Les octets d'un PDF, sa date de création (à la seconde près) mise à part.
QByteArray OctetsSansDate(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    QByteArray octets = fichier.readAll();
    // Only the first CreationDate entry is removed. Latin-1 maps one byte to one character, so the
    // captured offsets are valid byte offsets in octets.
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9]{14}[^)]*\\)"));
    const QRegularExpressionMatch m = date.match(QString::fromLatin1(octets));
    if (m.hasMatch())
        octets.remove(m.capturedStart(), m.capturedLength());
    return octets;
}

} // namespace

TEST(DocumentPdf, TroisFeuillesRelues)
{
    ControlePage page;
    EcritDocumentEssai(page);
    ASSERT_EQ(page.nombreFeuilles(), 3);

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Interprétation.pdf"));
    const auto ecrit = page::EcritPdf(page.document(), chemin);
    ASSERT_TRUE(ecrit.ok()) << ecrit.erreur().message.toStdString();

    const QString texte = PdfEnTexte(chemin);
    // pdftotext ends each page with a form feed, so index i is sheet i + 1. The report starts on
    // sheet 2 with paragraph 0 and ends on sheet 3 with paragraph 59.
    const QStringList feuilles = texte.split(u'\f');
    ASSERT_GE(feuilles.size(), 3);
    EXPECT_TRUE(feuilles[0].contains(QStringLiteral("Palais du Destin")));
    EXPECT_TRUE(feuilles[1].contains(QStringLiteral("Interprétation")));
    EXPECT_TRUE(
        feuilles[1].contains(QStringLiteral("Le Soleil et la Lune se partagent le palais numéro 0.")));
    EXPECT_TRUE(feuilles[2].contains(QStringLiteral("numéro 59.")));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(feuilles[i].contains(QStringLiteral("Par le logiciel Kelan"))) << i;
        // The footer's "page %d" part must come out with the sheet number, for example "page 1" on
        // the first sheet.
        EXPECT_TRUE(feuilles[i].contains(QStringLiteral("page %1").arg(i + 1))) << i;
    }
}

// Les dessins analysés et les polices posées sont gardés d'une écriture à l'autre : la deuxième
// copie d'un document doit être octet pour octet la première.
TEST(DocumentPdf, DeuxEcrituresDonnentLesMemesOctets)
{
    ControlePage page;
    EcritDocumentEssai(page);
    QTemporaryDir dossier;
    // Même nom de fichier dans deux dossiers : le nom donne le titre du PDF.
    QTemporaryDir autre;
    const QString premiere = dossier.filePath(QStringLiteral("Document.pdf"));
    const QString seconde = autre.filePath(QStringLiteral("Document.pdf"));
    ASSERT_TRUE(page::EcritPdf(page.document(), premiere).ok());
    ASSERT_TRUE(page::EcritPdf(page.document(), seconde).ok());

    const QByteArray octets = OctetsSansDate(premiere);
    // The size floor prevents two failed reads, both empty, from passing as equal.
    ASSERT_GT(octets.size(), 1000);
    EXPECT_TRUE(octets == OctetsSansDate(seconde));
}

TEST(DocumentPdf, UnFichierImpossibleAEcrireEstUneErreur)
{
    ControlePage page;
    page.Text(QStringLiteral("x"));
    // The directory does not exist, so the result must be an error that carries a message.
    const auto ecrit = page::EcritPdf(page.document(), QStringLiteral("/dossier/inexistant/Theme.pdf"));
    ASSERT_FALSE(ecrit.ok());
    EXPECT_FALSE(ecrit.erreur().message.isEmpty());
}
