// Le lecteur de PDF de Kelan sur le guide construit avec le programme : zoom borné, pages rendues
// seulement quand elles paraissent, touches de page, et impression par le chemin de la boîte
// d'impression (imprimante Qt écrivant un PDF, relu par les outils de poppler).
#include "drawing/Documents.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "drawing/ui/LecteurPdf.h"
#include "drawing/ui/VuePagesPdf.h"
#include "support/DossierEssai.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegion>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace
{

using dessin::LecteurPdf;
using dessin::VuePagesPdf;

QString Guide()
{
    return QDir(DossierEssai::donneesConstruites()).filePath(QStringLiteral("guide.pdf"));
}

QString Sortie(const QString& programme, const QStringList& arguments)
{
    QProcess p;
    p.start(programme, arguments);
    EXPECT_TRUE(p.waitForFinished(60000)) << programme.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << programme.toStdString() << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Une page rendue à 150 ppp sur du blanc, puis réduite en niveaux de gris : un rendu de la page
// source et celui de sa copie imprimée (une image à 150 ppp) se comparent ainsi à égalité.
QImage Vignette(QPdfDocument& document, int page)
{
    QImage rendu(document.pagePointSize(page).toSize() * 150 / 72, QImage::Format_RGB32);
    rendu.fill(Qt::white);
    QPainter(&rendu).drawImage(0, 0, document.render(page, rendu.size()));
    return rendu.scaledToWidth(120, Qt::SmoothTransformation).convertToFormat(QImage::Format_Grayscale8);
}

// Écart moyen entre deux vignettes de même taille, de 0 (identiques) à 255.
double Ecart(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    double somme = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            somme += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return somme / (a.width() * a.height());
}

class LecteurEssai : public ::testing::Test
{
protected:
    void ouvre(const QString& chemin)
    {
        lecteur = LecteurPdf::Montre(chemin, nullptr);
        ASSERT_TRUE(lecteur);
        lecteur->resize(900, 800);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lecteur));
        QApplication::processEvents();
        // Chaque rendu note sa page et si elle était en vue à ce moment.
        QObject::connect(lecteur->vue(), &VuePagesPdf::pageRendue, lecteur,
                         [this](int page, QSize taille)
                         {
                             rendues.append(page);
                             pixelsRendus += qint64(taille.width()) * taille.height();
                             if (!lecteur->vue()->pagesVisibles().contains(page))
                                 horsDeVue.append(page);
                         });
    }

    void TearDown() override { delete lecteur.data(); }

    VuePagesPdf& vue() const { return *lecteur->vue(); }

    void clique(QAction* action)
    {
        QTest::mouseClick(lecteur->findChild<QToolBar*>()->widgetForAction(action), Qt::LeftButton);
        QApplication::processEvents();
    }

    void touche(Qt::Key cle)
    {
        QTest::keyClick(&vue(), cle);
        QApplication::processEvents();
    }

    // Le poids de ce que la vue peut garder : trois écrans sur trois, plus un rang de carreaux.
    qint64 octetsPermis() const
    {
        const QSize place = vue().viewport()->size() * vue().viewport()->devicePixelRatioF();
        return qint64(3 * place.width() + 512) * (3 * place.height() + 512) * 4;
    }

    QPointer<LecteurPdf> lecteur;
    QList<int> rendues;
    QList<int> horsDeVue;
    qint64 pixelsRendus = 0;
};

TEST_F(LecteurEssai, TrenteClicsSurAgrandirOuReduireRestentDansLesBornes)
{
    ouvre(Guide());
    EXPECT_EQ(vue().verticalScrollBar()->value(), 0);
    EXPECT_EQ(vue().pageCourante(), 0);
    ASSERT_EQ(lecteur->document()->pageCount(), 17);
    EXPECT_EQ(vue().ajustement(), VuePagesPdf::Ajustement::PleineLargeur);

    // Chaque clic rend au plus la vue, aux carreaux entamés près.
    const QSize vueEcran = vue().viewport()->size() * vue().viewport()->devicePixelRatioF();
    const qint64 pixelsPermis = qint64(vueEcran.width() + 512) * (vueEcran.height() + 512);
    for (int clic = 0; clic < 30; ++clic)
    {
        pixelsRendus = 0;
        clique(lecteur->actionAgrandir);
        EXPECT_LE(pixelsRendus, pixelsPermis) << "clic " << clic + 1;
        EXPECT_LE(vue().octetsGardes(), octetsPermis()) << "clic " << clic + 1;
    }
    EXPECT_EQ(vue().zoom(), VuePagesPdf::kZoomMax);
    EXPECT_EQ(lecteur->etiquetteZoom->text(), QStringLiteral("400\u00A0%"));
    EXPECT_FALSE(lecteur->actionAgrandir->isEnabled());
    EXPECT_FALSE(lecteur->actionPleineLargeur->isChecked());
    // Rien n'est rendu hors de la vue : au plus les deux premières pages, que le zoom garde au
    // centre.
    EXPECT_FALSE(rendues.isEmpty());
    EXPECT_TRUE(horsDeVue.isEmpty()) << horsDeVue.size();
    for (int page : rendues)
        EXPECT_LE(page, 1);

    for (int clic = 0; clic < 30; ++clic)
        clique(lecteur->actionReduire);
    EXPECT_EQ(vue().zoom(), VuePagesPdf::kZoomMin);
    EXPECT_EQ(lecteur->etiquetteZoom->text(), QStringLiteral("25\u00A0%"));
    EXPECT_FALSE(lecteur->actionReduire->isEnabled());
    EXPECT_TRUE(lecteur->actionAgrandir->isEnabled());
    EXPECT_TRUE(horsDeVue.isEmpty());
}

// Ce que la vue montre : chaque page visible telle que le document la rend à sa taille, et le fond
// partout ailleurs.
TEST_F(LecteurEssai, LaVueMontreLesPagesASaPlace)
{
    ouvre(Guide());
    const auto verifie = [this](const char* etat)
    {
        SCOPED_TRACE(etat);
        const QImage image = vue().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.devicePixelRatio(), 1);
        QRegion pages;
        for (int p : vue().pagesVisibles())
        {
            const QRect place = vue().placePage(p);
            pages += place;
            const QRect montre = place & image.rect();
            QPdfDocumentRenderOptions options;
            options.setScaledSize(place.size());
            options.setScaledClipRect(montre.translated(-place.topLeft()));
            QImage attendue(montre.size(), QImage::Format_RGB32);
            attendue.fill(Qt::white);
            QPainter(&attendue).drawImage(0, 0, lecteur->document()->render(p, montre.size(), options));
            // Comparées réduites : le lissage des lettres diffère d'un pixel à l'autre entre un rendu par
            // carreaux et un rendu d'un seul tenant.
            const auto reduite = [](const QImage& i)
            {
                return i
                    .scaled((i.size() / 4).expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                            Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_Grayscale8);
            };
            EXPECT_LT(Ecart(reduite(image.copy(montre)), reduite(attendue)), 3) << "page " << p + 1;
        }
        const QRgb fond = vue().palette().color(QPalette::Dark).rgb();
        int ailleurs = 0;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                if (!pages.contains(QPoint(x, y)) && image.pixel(x, y) != fond)
                    ++ailleurs;
        EXPECT_EQ(ailleurs, 0);
    };
    verifie("pleine largeur");
    clique(lecteur->actionPageEntiere);
    touche(Qt::Key_PageDown);
    verifie("page entière, page suivante");
    vue().changeZoom(VuePagesPdf::kZoomMax);
    vue().horizontalScrollBar()->setValue(vue().horizontalScrollBar()->maximum());
    touche(Qt::Key_End);
    verifie("400 %, fin");
    // Chaque palier : la taille des pages ne tombe pas juste sur les carreaux.
    while (lecteur->actionReduire->isEnabled())
    {
        clique(lecteur->actionReduire);
        verifie(lecteur->etiquetteZoom->text().toUtf8().constData());
    }
}

TEST_F(LecteurEssai, LesPagesLoinDeLaVueSontOubliees)
{
    ouvre(Guide());
    vue().changeZoom(VuePagesPdf::kZoomMax);
    QApplication::processEvents();
    ASSERT_EQ(vue().pagesGardees(), QList<int>{0});

    // D'un bout à l'autre du document : la première page est oubliée, celles d'entre les deux ne
    // sont jamais rendues.
    touche(Qt::Key_End);
    EXPECT_EQ(lecteur->choixPage->text(), QStringLiteral("Page 17 / 17"));
    EXPECT_EQ(vue().pagesGardees(), QList<int>{16});
    for (int page = 1; page < 16; ++page)
        EXPECT_FALSE(rendues.contains(page)) << page;

    // En remontant un écran à la fois, la mémoire ne grandit pas avec le chemin parcouru.
    for (int ecran = 0; ecran < 12; ++ecran)
    {
        touche(Qt::Key_PageUp);
        EXPECT_LE(vue().octetsGardes(), octetsPermis()) << "écran " << ecran + 1;
        for (int page : vue().pagesGardees())
            EXPECT_LE(std::abs(page - vue().pageCourante()), 1) << "écran " << ecran + 1;
    }
    EXPECT_LT(vue().pageCourante(), 15);
    EXPECT_TRUE(horsDeVue.isEmpty());
}

TEST_F(LecteurEssai, LesAjustementsSuiventLaFenetreEtMontrentLeurZoom)
{
    ouvre(Guide());
    const double pointsEnPixels = vue().logicalDpiY() / 72.0;
    const QSizeF page = lecteur->document()->pagePointSize(0) * pointsEnPixels;
    const struct
    {
        QAction* action;
        VuePagesPdf::Ajustement ajustement;
    } cas[] = {
        {lecteur->actionPageEntiere, VuePagesPdf::Ajustement::PageEntiere},
        {lecteur->actionPleineLargeur, VuePagesPdf::Ajustement::PleineLargeur},
    };
    for (const auto& c : cas)
        for (const QSize taille : {QSize(900, 800), QSize(1500, 600), QSize(500, 900)})
        {
            SCOPED_TRACE(c.action->text().toStdString() + " " + std::to_string(taille.width()));
            clique(c.action);
            lecteur->resize(taille);
            QApplication::processEvents();
            EXPECT_EQ(vue().ajustement(), c.ajustement);
            EXPECT_TRUE(c.action->isChecked());
            const QSize place = vue().viewport()->size();
            const QSizeF montree = page * vue().zoom();
            // La largeur tient toujours, à l'écart des bords près ; la page entière tient aussi en
            // hauteur, et remplit l'un des deux sens.
            EXPECT_LE(montree.width(), place.width());
            if (c.ajustement == VuePagesPdf::Ajustement::PleineLargeur)
                EXPECT_GE(montree.width(), place.width() - 30);
            else
            {
                EXPECT_LE(montree.height(), place.height());
                EXPECT_TRUE(montree.width() >= place.width() - 30 || montree.height() >= place.height() - 30);
                EXPECT_EQ(vue().pagesVisibles().first(), vue().pageCourante());
            }
            EXPECT_EQ(lecteur->etiquetteZoom->text(),
                      QStringLiteral("%1\u00A0%").arg(qRound(vue().zoom() * 100)));
        }
    // Agrandir quitte l'ajustement ; la taille de la fenêtre ne change plus le zoom.
    clique(lecteur->actionAgrandir);
    const double zoom = vue().zoom();
    lecteur->resize(700, 700);
    QApplication::processEvents();
    EXPECT_FALSE(lecteur->actionPleineLargeur->isChecked());
    EXPECT_EQ(vue().zoom(), zoom);
}

TEST_F(LecteurEssai, LesTouchesDePageEtLIndicateur)
{
    ouvre(Guide());
    clique(lecteur->actionPageEntiere);
    const struct
    {
        Qt::Key touche;
        int page; // numéro montré, à partir de 1
    } suite[] = {
        {Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_PageUp, 2}, {Qt::Key_End, 17},
        {Qt::Key_PageUp, 16},  {Qt::Key_Home, 1},     {Qt::Key_PageUp, 1},
    };
    for (const auto& pas : suite)
    {
        SCOPED_TRACE(QKeySequence(pas.touche).toString().toStdString());
        touche(pas.touche);
        EXPECT_EQ(vue().pageCourante(), pas.page - 1);
        EXPECT_EQ(lecteur->choixPage->text(), QStringLiteral("Page %1 / 17").arg(pas.page));
        // La page est montrée entière, comme y mène son numéro.
        const int haut = vue().verticalScrollBar()->value();
        vue().montrePage(pas.page - 1);
        EXPECT_EQ(haut, vue().verticalScrollBar()->value());
    }

    // À 400 %, une page fait plusieurs écrans : « Page suivante » avance d'un écran, sans sauter
    // de texte, puis s'arrête au haut de la page qui suit.
    vue().changeZoom(VuePagesPdf::kZoomMax);
    touche(Qt::Key_Home);
    const int ecran = vue().viewport()->height();
    int avant = vue().verticalScrollBar()->value();
    touche(Qt::Key_PageDown);
    EXPECT_EQ(vue().pageCourante(), 0);
    EXPECT_GT(vue().verticalScrollBar()->value() - avant, ecran / 2);
    EXPECT_LT(vue().verticalScrollBar()->value() - avant, ecran);
    for (int i = 0; i < 10 && vue().pageCourante() == 0; ++i)
    {
        avant = vue().verticalScrollBar()->value();
        touche(Qt::Key_PageDown);
        EXPECT_LT(vue().verticalScrollBar()->value() - avant, ecran);
    }
    EXPECT_EQ(vue().pageCourante(), 1);

    // Un numéro tapé dans l'indicateur mène à sa page.
    QLineEdit* saisie = lecteur->choixPage->findChild<QLineEdit*>();
    saisie->selectAll();
    QTest::keyClicks(saisie, QStringLiteral("12"));
    QTest::keyClick(saisie, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(vue().pageCourante(), 11);
    EXPECT_TRUE(vue().pagesVisibles().contains(11));
    EXPECT_TRUE(horsDeVue.isEmpty());
}

// Une page de calendrier est en paysage : celle-ci est écrite par la boîte à dessin de Kelan.
QString PagePaysage(const QString& dossier)
{
    page::ControlePage planche;
    planche.setOrientation(page::ControlePage::kPaysage);
    planche.Action(page::ActionPage::NouveauDocument);
    dessin::DessineRectangle(planche, 5, 5, 95, 95);
    dessin::InscritTexte(planche, 40, 50, QStringLiteral("Calendrier de l’année"));
    planche.Action(page::ActionPage::FinDocument);
    const Resultat<QString> chemin = dessin::SauvePdfDossier(planche, dossier, QStringLiteral("Léa Martin"),
                                                             QStringLiteral("Calendrier.pdf"));
    EXPECT_TRUE(chemin.ok());
    return chemin ? chemin.valeur() : QString();
}

TEST_F(LecteurEssai, ImprimeLesPagesDemandeesALaResolutionDeLImprimante)
{
    QTemporaryDir dossier;
    const QString credits = QDir(DossierEssai::donneesConstruites()).filePath(QStringLiteral("credit.pdf"));
    const QString paysage = PagePaysage(dossier.path() + QLatin1Char('/'));
    const struct
    {
        const char* nom;
        QString document;
        QPrinter::PrintRange etendue;
        int de, a;    // la plage demandée, à partir de 1
        int courante; // la page montrée, à partir de 0
        QPrinter::PageOrder ordre;
        int copies;
        QList<int> attendues; // pages du document imprimées, dans l'ordre
    } cas[] = {
        {"toutes", credits, QPrinter::AllPages, 0, 0, 0, QPrinter::FirstPageFirst, 1, {0, 1}},
        {"plage", Guide(), QPrinter::PageRange, 2, 3, 0, QPrinter::FirstPageFirst, 1, {1, 2}},
        {"plage au-delà de la fin", credits, QPrinter::PageRange, 2, 9, 0, QPrinter::FirstPageFirst, 1, {1}},
        {"page courante", Guide(), QPrinter::CurrentPage, 0, 0, 4, QPrinter::FirstPageFirst, 1, {4}},
        {"ordre inverse", Guide(), QPrinter::PageRange, 2, 3, 0, QPrinter::LastPageFirst, 1, {2, 1}},
        {"deux copies", credits, QPrinter::AllPages, 0, 0, 0, QPrinter::FirstPageFirst, 2, {0, 1, 0, 1}},
        {"paysage", paysage, QPrinter::AllPages, 0, 0, 0, QPrinter::FirstPageFirst, 1, {0}},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.nom);
        ouvre(c.document);
        vue().montrePage(c.courante);
        QApplication::processEvents();
        const QString sortie = dossier.filePath(QString::fromUtf8(c.nom) + QStringLiteral(".pdf"));
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(sortie);
        imprimante.setResolution(150);
        imprimante.setPrintRange(c.etendue);
        imprimante.setFromTo(c.de, c.a);
        imprimante.setPageOrder(c.ordre);
        imprimante.setCopyCount(c.copies);
        const Resultat<void> fait = lecteur->imprime(imprimante);
        ASSERT_TRUE(fait.ok()) << fait.erreur().detail.toStdString();

        // Autant de pages que demandées, chacune orientée comme la sienne.
        const QString texte = Sortie(QStringLiteral("pdftotext"), {sortie, QStringLiteral("-")});
        EXPECT_EQ(texte.count(QLatin1Char('\f')), c.attendues.size());
        const QString infos = Sortie(QStringLiteral("pdfinfo"), {sortie});
        const QSizeF source = lecteur->document()->pagePointSize(c.attendues.first());
        EXPECT_EQ(source.width() > source.height(), infos.contains(QStringLiteral("x 595")))
            << infos.toStdString();

        // Chaque page imprimée est une image de la largeur de la feuille à 150 ppp.
        const QStringList images = Sortie(QStringLiteral("pdfimages"), {QStringLiteral("-list"), sortie})
                                       .split('\n', Qt::SkipEmptyParts);
        ASSERT_GT(images.size(), 2);
        const int largeurAttendue = qRound(source.width() / 72.0 * 150);
        for (const QString& ligne : images.mid(2))
        {
            const int largeur = ligne.split(' ', Qt::SkipEmptyParts).value(3).toInt();
            EXPECT_NEAR(largeur, largeurAttendue, 2) << ligne.toStdString();
        }

        // Et ce qu'elle montre est bien la page demandée : bien plus près d'elle que d'une feuille
        // blanche.
        QPdfDocument imprime;
        ASSERT_EQ(imprime.load(sortie), QPdfDocument::Error::None);
        ASSERT_EQ(imprime.pageCount(), c.attendues.size());
        for (int i = 0; i < imprime.pageCount(); ++i)
        {
            const QImage attendue = Vignette(*lecteur->document(), c.attendues[i]);
            QImage blanche(attendue.size(), QImage::Format_Grayscale8);
            blanche.fill(Qt::white);
            EXPECT_LT(Ecart(Vignette(imprime, i), attendue), Ecart(blanche, attendue) / 4)
                << "page " << i + 1;
        }
        delete lecteur.data();
    }
}

TEST_F(LecteurEssai, AnnulerArreteLImpression)
{
    QTemporaryDir dossier;
    ouvre(Guide());
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(dossier.filePath(QStringLiteral("guide.pdf")));
    imprimante.setResolution(150);
    // « Annuler » pressé dès que la progression se montre.
    QTimer::singleShot(0, lecteur,
                       [this]
                       {
                           for (QProgressDialog* progression : lecteur->findChildren<QProgressDialog*>())
                               progression->cancel();
                       });
    const Resultat<void> fait = lecteur->imprime(imprimante);
    // Pas une erreur, et pas un morceau du document laissé dans le fichier.
    EXPECT_TRUE(fait.ok());
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("guide.pdf"))));
}

} // namespace
