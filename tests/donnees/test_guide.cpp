// Le guide livré : ses images sont dans le PDF écrit à la construction, et ce qu'il cite entre
// « » est ce que les fenêtres montrent (titres, légendes, boutons, bulles, menus, page du thème).
#include "support/DossierEssai.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace
{

QString lis(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString sourceGuide()
{
    return lis(QStringLiteral(KELAN_SOURCES "/data/documents/guide.html"));
}

// Les images que la source du guide montre.
QStringList imagesDuGuide()
{
    QStringList noms;
    const QRegularExpression img(QStringLiteral("<img src=\"([^\"]+)\""));
    for (auto it = img.globalMatch(sourceGuide()); it.hasNext();)
        noms << it.next().captured(1);
    return noms;
}

QDir captures()
{
    return QDir(QDir(DossierEssai::donneesConstruites()).filePath(QStringLiteral("../data/captures")));
}

} // namespace

// Chaque document livré porte dans ses propriétés le titre de sa page et Kelan pour auteur, comme
// les rapports que le programme écrit.
TEST(Guide, LesDocumentsLivresPortentTitreEtAuteur)
{
    const struct
    {
        const char* fichier;
        const char* titre;
    } documents[] = {
        {"guide.pdf", "Guide de Kelan"},
        {"credit.pdf", "Crédits de Kelan"},
        {"Fondements.pdf", "Les fondements de la méthode"},
    };
    for (const auto& d : documents)
    {
        SCOPED_TRACE(d.fichier);
        const QString chemin =
            QDir(DossierEssai::donneesConstruites()).filePath(QString::fromUtf8(d.fichier));
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), chemin});
        ASSERT_TRUE(pdfinfo.waitForFinished(30000));
        const QString meta = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        pdfinfo.start(QStringLiteral("pdfinfo"), {chemin});
        ASSERT_TRUE(pdfinfo.waitForFinished(30000));
        const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        EXPECT_TRUE(info.contains(
            QRegularExpression(QStringLiteral("^Title: +") + QString::fromUtf8(d.titre) + QStringLiteral("$"),
                               QRegularExpression::MultilineOption)))
            << info.toStdString();
        EXPECT_TRUE(meta.contains(QStringLiteral("<rdf:li>Kelan</rdf:li>"))) << meta.toStdString();
    }
}

TEST(Guide, LePdfPorteChaqueImageEtLesImagesNeSontPasVides)
{
    const QStringList images = imagesDuGuide();
    ASSERT_GE(images.size(), 15);
    for (const QString& nom : QSet<QString>(images.begin(), images.end()))
    {
        const QImage image(captures().filePath(nom));
        ASSERT_FALSE(image.isNull()) << nom.toStdString();
        // Une fenêtre peinte a plus d'une couleur : une image unie est une fenêtre non dessinée.
        QSet<QRgb> couleurs;
        for (int y = 0; y < image.height() && couleurs.size() < 8; y += 7)
            for (int x = 0; x < image.width(); x += 7)
                couleurs.insert(image.pixel(x, y));
        EXPECT_GE(couleurs.size(), 8) << nom.toStdString();
    }

    QProcess liste;
    liste.start(QStringLiteral("pdfimages"),
                {QStringLiteral("-list"),
                 QDir(DossierEssai::donneesConstruites()).filePath(QStringLiteral("guide.pdf"))});
    ASSERT_TRUE(liste.waitForFinished(30000));
    ASSERT_EQ(liste.exitCode(), 0);
    // Deux lignes d'en-tête, puis une ligne par image posée.
    const QStringList lignes =
        QString::fromUtf8(liste.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lignes.size() - 2, images.size());
}

// Le guide et les fenêtres se comparent sans leur typographie : apostrophe droite, espaces
// insécables ramenées à l'espace ordinaire.
QString sansTypographie(QString texte)
{
    return texte.replace(QChar(0x2019), QLatin1Char('\''))
        .replace(QChar::Nbsp, QLatin1Char(' '))
        .replace(QChar(0x202F), QLatin1Char(' '));
}

// Une citation est un texte entier d'une fenêtre, ou son début quand le guide coupe la phrase
// (« … ») ou qu'une ponctuation la termine : « Calendrier » ne passe pas pour « Calendrier du Mois ».
bool Cite(const QStringList& textes, QString mots)
{
    bool coupee = false;
    if (mots.endsWith(QChar(0x2026)) && mots.size() > 1)
    {
        mots.chop(1);
        coupee = true;
    }
    for (const QString& texte : textes)
    {
        if (texte == mots)
            return true;
        if (!texte.startsWith(mots))
            continue;
        const QString suite = texte.mid(mots.size()).trimmed();
        if (coupee || mots.back().isPunct() || (!suite.isEmpty() && suite.front().isPunct()))
            return true;
    }
    return false;
}

TEST(Guide, LesMotsCitesSontCeuxDuProgramme)
{
    QTextDocument document;
    document.setHtml(sourceGuide());
    const QString texte = sansTypographie(document.toPlainText());

    // Ce que les fenêtres montrent, relevé sur elles quand leurs images ont été prises.
    const QStringList textes = sansTypographie(lis(captures().filePath(QStringLiteral("textes.txt"))))
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(textes.isEmpty());
    const QRegularExpression citation(QStringLiteral("«\\s*([^»]+?)\\s*»"));
    int citations = 0;
    for (auto it = citation.globalMatch(texte); it.hasNext();)
    {
        const QString mots = it.next().captured(1).simplified();
        if (mots.isEmpty())
            continue;
        ++citations;
        EXPECT_TRUE(Cite(textes, mots)) << mots.toStdString();
    }
    EXPECT_GE(citations, 100);
}
