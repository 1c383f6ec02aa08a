// Met en page un document HTML du projet (guide, crédits) en PDF A4, au moment de la construction,
// avec le moteur de texte de Qt : le même rendu sur toutes les machines, sans outil de plus.
// Les images (<img src="principale.png">) sont les PNG du dossier donné en troisième argument. Le
// titre du PDF est celui de la page HTML (<title>), son auteur Kelan.
#include "platform/page/ProprietesPdf.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3 && argc != 4)
    {
        std::fprintf(stderr, "usage : ProduitPdf source.html sortie.pdf [dossier_images]\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        std::fprintf(stderr, "source illisible : %s\n", argv[1]);
        return 1;
    }
    const QString html = QString::fromUtf8(source.readAll());

    // Écrit sous un nom provisoire : une construction interrompue ne laisse pas de PDF tronqué.
    const QString sortie = QString::fromLocal8Bit(argv[2]);
    const QString provisoire = sortie + QStringLiteral(".provisoire");
    bool imagesManquantes = false;
    bool sansTitre = false;
    {
        QPdfWriter pdf(provisoire);
        pdf.setCreator(QStringLiteral("Kelan"));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter));

        QTextDocument document;
        QFont police(QStringLiteral("DejaVu Serif"));
        police.setPointSizeF(10.5);
        document.setDefaultFont(police);
        document.setDefaultStyleSheet(
            QStringLiteral("h1 { font-family: 'DejaVu Sans'; color: #7a1f1f; }"
                           "h2 { font-family: 'DejaVu Sans'; color: #7a1f1f; margin-top: 14px; }"
                           "h3 { font-family: 'DejaVu Sans'; color: #333333; margin-top: 10px; }"
                           "p { margin-bottom: 6px; }"
                           "td, th { padding: 3px; }"));
        if (argc == 4)
        {
            const QDir images(QString::fromLocal8Bit(argv[3]));
            for (const QString& nom : images.entryList({QStringLiteral("*.png")}, QDir::Files))
                document.addResource(QTextDocument::ImageResource, QUrl(nom), QImage(images.filePath(nom)));
        }
        document.setHtml(html);
        const QString titre = document.metaInformation(QTextDocument::DocumentTitle);
        if (titre.isEmpty())
        {
            std::fprintf(stderr, "page sans titre : %s\n", argv[1]);
            sansTitre = true;
        }
        pdf.setTitle(titre);
        pdf.setDocumentXmpMetadata(page::MetadonneesXmp(titre));
        // Une image absente ne laisse pas un cadre vide dans le document : la construction s'arrête.
        for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next())
            for (auto morceau = bloc.begin(); !morceau.atEnd(); ++morceau)
            {
                const QTextCharFormat format = morceau.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                const QString nom = format.toImageFormat().name();
                if (!document.resource(QTextDocument::ImageResource, QUrl(nom)).isValid())
                {
                    std::fprintf(stderr, "image introuvable : %s\n", qPrintable(nom));
                    imagesManquantes = true;
                }
            }
        // Sans taille de page donnée, l'impression pagine elle-même et numérote les pages.
        document.print(&pdf);
    }
    if (imagesManquantes || sansTitre)
    {
        QFile::remove(provisoire);
        return 1;
    }
    QFile::remove(sortie);
    if (!QFile::rename(provisoire, sortie))
    {
        std::fprintf(stderr, "impossible d'écrire %s\n", argv[2]);
        return 1;
    }
    return 0;
}
