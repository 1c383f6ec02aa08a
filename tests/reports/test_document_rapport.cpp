#include "reports/test_document_rapport.h"

#include "platform/page/Peintre.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Un rapport fait des fragments littéraux des rapports : il s'écrit en PDF et se relit page à page.
TEST(DocumentRapport, PagesPiedsEtTextesDuPdf)
{
    ControlePage page;
    bool assistants = false;
    EcritDocumentEssai(page, assistants);
    ASSERT_TRUE(page.document().termine);

    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("Interpretation.pdf"));
    ASSERT_TRUE(page::EcritPdf(page.document(), pdf).ok());
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    ASSERT_EQ(pages.size(), page.nombreFeuilles());

    // Chaque feuille porte le pied de la page de garde et son numéro.
    for (int n = 0; n < pages.size(); ++n)
    {
        EXPECT_TRUE(pages[n].contains(QStringLiteral("Par le logiciel Kelan"))) << "page " << n + 1;
        EXPECT_TRUE(pages[n].contains(QRegularExpression(QStringLiteral("page %1\\s*$").arg(n + 1))))
            << "page " << n + 1;
    }
    auto pageDe = [&](const QString& texte)
    {
        for (int n = 0; n < pages.size(); ++n)
            if (pages[n].simplified().contains(texte.simplified()))
                return n + 1;
        return 0;
    };
    // Page 1 la garde, page 2 le sommaire, page 3 la section Flash, ses fragments et les tableaux.
    EXPECT_EQ(pageDe(QStringLiteral("Interprétation du thème astral chinois")), 1);
    EXPECT_EQ(pageDe(QStringLiteral("Martin Élise")), 1);
    EXPECT_EQ(pageDe(QStringLiteral("13:41 (heure solaire) – Lieu\u00A0: Saint-{Étienne}")), 1);
    EXPECT_EQ(pageDe(QStringLiteral("Sommaire")), 2);
    EXPECT_EQ(pageDe(QStringLiteral("Analyse détaillée par secteur")), 2);
    EXPECT_EQ(pageDe(QStringLiteral("VOTRE PROFIL DOMINANT")), 3);
    EXPECT_EQ(pageDe(QStringLiteral("Significations données par les astres")), 3);
    EXPECT_EQ(pageDe(QStringLiteral("Assistants attitrés")), 3);
    EXPECT_EQ(pageDe(QStringLiteral("Dissonance")), 3);
    EXPECT_EQ(pageDe(QStringLiteral("Décennie->Étoile=Ralentie")), 3);
    // L'encadré du bas de page ne tient plus : il ouvre la dernière feuille, à son sommet.
    const int encadre = pageDe(QStringLiteral("ASPECTS DE L’HEURE"));
    EXPECT_EQ(encadre, page.nombreFeuilles());
    EXPECT_EQ(encadre, 5);
    EXPECT_TRUE(pages[encadre - 1].trimmed().startsWith(QStringLiteral("ASPECTS DE L’HEURE")));
    EXPECT_EQ(pageDe(QStringLiteral("fin de la dernière section")), encadre);

    // Ce que l'écran peint est ce que le PDF écrit : chaque texte enregistré sur une feuille se
    // relit sur la page du même numéro.
    for (int n = 0; n < page.nombreFeuilles(); ++n)
    {
        const QString texte = pages[n].simplified();
        for (const page::Operation& op : page.document().feuilles[n].operations)
        {
            const auto* t = std::get_if<page::OpTexte>(&op);
            if (!t || t->texte.trimmed().isEmpty())
                continue;
            EXPECT_TRUE(texte.contains(t->texte.simplified()))
                << "page " << n + 1 << " : " << t->texte.toStdString();
        }
    }
}
