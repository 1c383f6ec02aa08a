#include "platform/page/ControlePage.h"
#include "platform/page/ui/Impression.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace page;

// L'imprimante reçoit une page par feuille, peinte comme à l'écran ; une imprimante PDF
// permet de la relire.
TEST(Impression, UnePageParFeuilleDansSonOrientation)
{
    ControlePage page;
    page.Footer = QStringLiteral("||page %d");
    page.Text(QStringLiteral("Feuille en portrait"));
    page.setOrientation(ControlePage::kPaysage);
    page.NewPage();
    page.Text(QStringLiteral("Feuille en paysage"));
    page.Action(page::ActionPage::FinDocument);

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("impression.pdf"));
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(chemin);
    Imprime(page.document(), imprimante);

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {chemin, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QStringList feuilles = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    ASSERT_GE(feuilles.size(), 2);
    EXPECT_TRUE(feuilles[0].contains(QStringLiteral("Feuille en portrait")));
    EXPECT_TRUE(feuilles[0].contains(QStringLiteral("page 1")));
    EXPECT_TRUE(feuilles[1].contains(QStringLiteral("Feuille en paysage")));
    EXPECT_TRUE(feuilles[1].contains(QStringLiteral("page 2")));

    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("2"), chemin});
    ASSERT_TRUE(pdfinfo.waitForFinished(30000));
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    // « Page    1 size: 595.28 x 841.89 pts » : hauteur plus grande en portrait, largeur en paysage.
    static const QRegularExpression taille(QStringLiteral("Page +(\\d) size: +([\\d.]+) x ([\\d.]+)"));
    auto it = taille.globalMatch(info);
    int pages = 0;
    while (it.hasNext())
    {
        const auto m = it.next();
        const bool paysage = m.captured(2).toDouble() > m.captured(3).toDouble();
        EXPECT_EQ(paysage, m.captured(1) == u"2") << info.toStdString();
        ++pages;
    }
    EXPECT_EQ(pages, 2);
}
