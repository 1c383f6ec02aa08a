/*
 * Shows a PDF file in a top-level window whose toolbar drives a VuePagesPdf view and prints the
 * document. Montre builds the window, loads the file and shows it. The toolbar actions and the
 * page spin box forward to the view, which reports back through zoomChange and pageCouranteChange
 * to keep the label, buttons and spin box in step. Printing runs the Qt print dialog, works out
 * the list of pages with PagesAImprimer, orients each sheet to its page and paints it band by band
 * with PeintPage. Between bands, a progress dialog's cancel button is polled.
 */
#include "drawing/ui/LecteurPdf.h"

#include "drawing/ui/VuePagesPdf.h"
#include "platform/dialogs/ui/DialoguesQt.h"
#include "shared/Journal.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace dessin
{

namespace
{

// Au-delà, un rendu de page pèse des centaines de mégaoctets et des secondes sans rien gagner à
// l'œil ; les imprimantes de bureau impriment à 600 ppp, l'impression dans un fichier en annonce
// 1200.
constexpr int kResolutionImpressionMax = 600;
// Une page imprimée se rend par bandes d'au plus ce poids, quelle que soit la résolution.
constexpr qsizetype kOctetsParBande = 16 * 1024 * 1024;

// Uses the desktop theme icon when there is one, otherwise the style's standard icon.
QAction* AjouteAction(QToolBar* barre, const QString& texte, const QString& bulle, const char* theme,
                      QStyle::StandardPixmap icone)
{
    QAction* action = barre->addAction(
        QIcon::fromTheme(QString::fromUtf8(theme), barre->style()->standardIcon(icone)), texte);
    action->setToolTip(bulle);
    return action;
}

// La page `page` à sa taille réelle sur la feuille, réduite si elle n'y tient pas, au centre.
QRectF PlaceSurFeuille(const QSizeF& page, const QRectF& feuille)
{
    // Capped at 1, so a page is never enlarged. A 5000×7000 page on a 4800×6800 sheet gives min(1,
    // 0.96, 0.971) = 0.96, so 4800×6720, centred with 40 pixels above and below.
    const double reduction =
        std::min({1.0, feuille.width() / page.width(), feuille.height() / page.height()});
    const QSizeF taille = page * reduction;
    return QRectF(feuille.center() - QPointF(taille.width(), taille.height()) / 2, taille);
}

// Les pages (à partir de 0) que l'imprimante demande, dans l'ordre où elles sortent.
QList<int> PagesAImprimer(const QPrinter& imprimante, int nombre, int courante)
{
    QList<int> pages;
    // fromPage and toPage are 1-based; fromPage() = 0 means no range was set, so every page is
    // printed. A range 3–10 on a 5-page document yields 2, 3, 4; a range starting past the end
    // yields nothing.
    if (imprimante.printRange() == QPrinter::CurrentPage)
        pages = {courante};
    else if (imprimante.printRange() == QPrinter::PageRange && imprimante.fromPage() > 0)
        for (int p = imprimante.fromPage(); p <= std::min(imprimante.toPage(), nombre); ++p)
            pages.append(p - 1);
    else
        for (int p = 0; p < nombre; ++p)
            pages.append(p);
    // Reversed before copies are added, so each copy comes out in reverse order.
    if (imprimante.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(pages.begin(), pages.end());
    // Une imprimante qui ne fait pas elle-même les copies reçoit le document autant de fois.
    if (!imprimante.supportsMultipleCopies())
    {
        const QList<int> uneCopie = pages;
        // Three pages and two copies give 0, 1, 2, 0, 1, 2.
        for (int copie = 1; copie < imprimante.copyCount(); ++copie)
            pages += uneCopie;
    }
    return pages;
}

// Peint la page sur la feuille en cours, rendue par bandes à la résolution de l'imprimante
// (bornée) ; faux quand `annulee` le dit, entre deux bandes.
bool PeintPage(QPdfDocument& document, int page, QPainter& peintre, const QPrinter& imprimante,
               const std::function<bool()>& annulee)
{
    // Coordonnées du peintre : pixels de l'imprimante, feuille entière.
    const int resolution = imprimante.resolution();
    // PDF points are 1/72 inch, so multiplying by resolution/72 gives printer pixels; the sheet is
    // the full paper because imprime sets full-page mode.
    const QRectF place = PlaceSurFeuille(document.pagePointSize(page) * resolution / 72.0,
                                         imprimante.pageLayout().fullRectPixels(resolution));
    // At 1200 dpi the factor is 0.5, so the image is rendered at 600 dpi; at 300 dpi it is 1.
    const double rendu = std::min(resolution, kResolutionImpressionMax) / double(resolution);
    const QSize taille(qRound(place.width() * rendu), qRound(place.height() * rendu));
    // 4 bytes per RGB32 pixel: an image 4960 pixels wide gives 16777216 / 19840 = 845 rows per
    // band, at least 1 and at most the whole height.
    const int hauteurBande =
        static_cast<int>(std::clamp<qsizetype>(kOctetsParBande / (4 * taille.width()), 1, taille.height()));
    for (int haut = 0; haut < taille.height(); haut += hauteurBande)
    {
        // The last band is cut to the rows that remain.
        const QRect zone(0, haut, taille.width(), std::min(hauteurBande, taille.height() - haut));
        // The page is laid out at full size and clipped to the band, so only that strip is
        // rendered.
        QPdfDocumentRenderOptions options;
        options.setScaledSize(taille);
        options.setScaledClipRect(zone);
        // Rendu sur fond transparent, posé sur du blanc : l'imprimante reçoit une image opaque.
        QImage bande(zone.size(), QImage::Format_RGB32);
        bande.fill(Qt::white);
        QPainter(&bande).drawImage(0, 0, document.render(page, zone.size(), options));
        // Scaled back up by 1/rendu so the band fills its share of the printer-pixel rectangle.
        peintre.drawImage(
            QRectF(place.left(), place.top() + haut / rendu, zone.width() / rendu, zone.height() / rendu),
            bande);
        // Checked only after a band has been drawn, so a page stops partway through.
        if (annulee())
            return false;
    }
    return true;
}

} // namespace

// Qt::Window makes it a separate window even with an owner; WA_DeleteOnClose deletes it when
// closed.
LecteurPdf::LecteurPdf(QWidget* proprietaire) : QWidget(proprietaire, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    document_ = std::make_unique<QPdfDocument>();
    vue_ = std::make_unique<VuePagesPdf>(document_.get(), this);

    auto* barre = new QToolBar(this);
    barre->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    barre->setIconSize(QSize(16, 16));
    actionImprimer =
        AjouteAction(barre, QStringLiteral("Imprimer…"),
                     QStringLiteral("Imprime le document : imprimante, pages et nombre de copies au "
                                    "choix (Ctrl+P)"),
                     "document-print", QStyle::SP_FileIcon);
    actionImprimer->setShortcut(QKeySequence::Print);
    barre->addSeparator();
    actionReduire = AjouteAction(barre, QStringLiteral("Réduire"),
                                 QStringLiteral("Montre les pages plus petites, jusqu’à 25\u00A0% (Ctrl+-)"),
                                 "zoom-out", QStyle::SP_ArrowDown);
    actionReduire->setShortcut(QKeySequence::ZoomOut);
    etiquetteZoom = new QLabel(barre);
    etiquetteZoom->setToolTip(
        QStringLiteral("Taille des pages à l’écran, 100\u00A0% étant leur taille réelle"));
    etiquetteZoom->setAlignment(Qt::AlignCenter);
    // La place du plus long zoom, pour que la barre ne bouge pas quand il change.
    etiquetteZoom->setMinimumWidth(
        etiquetteZoom->fontMetrics().horizontalAdvance(QStringLiteral("400\u00A0%")) + 12);
    barre->addWidget(etiquetteZoom);
    actionAgrandir =
        AjouteAction(barre, QStringLiteral("Agrandir"),
                     QStringLiteral("Montre les pages plus grandes, jusqu’à 400\u00A0% (Ctrl++)"), "zoom-in",
                     QStyle::SP_ArrowUp);
    actionAgrandir->setShortcut(QKeySequence::ZoomIn);
    actionPleineLargeur = AjouteAction(barre, QStringLiteral("Pleine largeur"),
                                       QStringLiteral("Ajuste les pages à la largeur de la fenêtre"),
                                       "zoom-fit-width", QStyle::SP_ToolBarHorizontalExtensionButton);
    actionPageEntiere = AjouteAction(barre, QStringLiteral("Page entière"),
                                     QStringLiteral("Montre la page entière dans la fenêtre"),
                                     "zoom-fit-best", QStyle::SP_FileDialogDetailedView);
    actionPleineLargeur->setCheckable(true);
    actionPageEntiere->setCheckable(true);
    barre->addSeparator();
    choixPage = new QSpinBox(barre);
    choixPage->setPrefix(QStringLiteral("Page "));
    choixPage->setToolTip(
        QStringLiteral("Page au centre de la fenêtre ; tapez un numéro pour y aller (Début, "
                       "Fin, Page précédente et Page suivante y mènent aussi)"));
    // valueChanged fires only on Enter or focus loss, so typing "12" does not first jump to page
    // 1.
    choixPage->setKeyboardTracking(false);
    barre->addWidget(choixPage);
    barre->addSeparator();
    actionFermer = AjouteAction(barre, QStringLiteral("Fermer"), QStringLiteral("Ferme le document (Ctrl+W)"),
                                "window-close", QStyle::SP_DialogCloseButton);
    actionFermer->setShortcut(QKeySequence::Close);

    connect(actionImprimer, &QAction::triggered, this, &LecteurPdf::demandeImpression);
    connect(actionReduire, &QAction::triggered, vue_.get(), &VuePagesPdf::reduit);
    connect(actionAgrandir, &QAction::triggered, vue_.get(), &VuePagesPdf::agrandit);
    connect(actionPleineLargeur, &QAction::triggered, this,
            [this] { vue_->ajuste(VuePagesPdf::Ajustement::PleineLargeur); });
    connect(actionPageEntiere, &QAction::triggered, this,
            [this] { vue_->ajuste(VuePagesPdf::Ajustement::PageEntiere); });
    connect(actionFermer, &QAction::triggered, this, &QWidget::close);
    // The spin box counts from 1, the view from 0.
    connect(choixPage, &QSpinBox::valueChanged, this, [this](int numero) { vue_->montrePage(numero - 1); });
    connect(vue_.get(), &VuePagesPdf::zoomChange, this, &LecteurPdf::montreZoom);
    connect(vue_.get(), &VuePagesPdf::pageCouranteChange, this, &LecteurPdf::montrePageCourante);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(barre);
    colonne->addWidget(vue_.get(), 1);
    vue_->setFocus();
    // Fills the label and spin box once before any signal arrives, including when no document is
    // loaded yet.
    montreZoom();
    montrePageCourante();

    // Une page A4 en largeur, dans l'écran.
    const QRect ecran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // At most 900 pixels wide or 90% of the screen, whichever is smaller; 90% of the screen
    // height.
    resize(std::min(900, ecran.width() * 9 / 10), ecran.height() * 9 / 10);
}

// Ici, où la vue est un type complet.
LecteurPdf::~LecteurPdf() = default;

void LecteurPdf::montreZoom()
{
    const double zoom = vue_->zoom();
    // A zoom of 2/3 shows as "67 %".
    etiquetteZoom->setText(QStringLiteral("%1\u00A0%").arg(qRound(zoom * 100)));
    actionAgrandir->setEnabled(zoom < VuePagesPdf::kZoomMax);
    actionReduire->setEnabled(zoom > VuePagesPdf::kZoomMin);
    // Both fit actions mirror the view's mode, so a manual zoom unchecks them.
    actionPleineLargeur->setChecked(vue_->ajustement() == VuePagesPdf::Ajustement::PleineLargeur);
    actionPageEntiere->setChecked(vue_->ajustement() == VuePagesPdf::Ajustement::PageEntiere);
}

void LecteurPdf::montrePageCourante()
{
    // Without the blocker, setValue would emit valueChanged and call montrePage, scrolling back to
    // the top of the page.
    const QSignalBlocker muet(choixPage);
    // The range is at least 1 even for an empty document, while the suffix shows the real count.
    choixPage->setRange(1, std::max(1, document_->pageCount()));
    choixPage->setSuffix(QStringLiteral(" / %1").arg(document_->pageCount()));
    choixPage->setValue(vue_->pageCourante() + 1);
}

void LecteurPdf::demandeImpression()
{
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(windowTitle());
    // Presets the dialog to the whole document.
    imprimante.setFromTo(1, document_->pageCount());
    QPrintDialog dialogue(&imprimante, this);
    dialogue.setWindowTitle(QStringLiteral("Imprimer «\u00A0%1\u00A0»").arg(windowTitle()));
    dialogue.setOption(QAbstractPrintDialog::PrintCurrentPage);
    dialogue.setMinMax(1, document_->pageCount());
    // A refused dialog prints nothing and shows no message.
    if (dialogue.exec() != QDialog::Accepted)
        return;
    if (const Resultat<void> fait = imprime(imprimante); !fait)
    {
        // The technical detail goes to the log; the user sees only the message.
        qCWarning(journal::dessin).noquote() << "Impression :" << fait.erreur().detail;
        plateforme::DialoguesQt(this).message(fait.erreur().message);
    }
}

Resultat<void> LecteurPdf::imprime(QPrinter& imprimante)
{
    // Empty only when the requested range lies outside the document.
    const QList<int> pages = PagesAImprimer(imprimante, document_->pageCount(), vue_->pageCourante());
    if (pages.isEmpty())
        return faitErreur(
            QStringLiteral("Aucune page à imprimer : les pages demandées ne sont pas dans le document."),
            QStringLiteral("pages %1 à %2 d'un document de %3")
                .arg(imprimante.fromPage())
                .arg(imprimante.toPage())
                .arg(document_->pageCount()));

    // Chaque feuille prend l'orientation de sa page, comme les pages de Kelan s'impriment.
    const auto orienteFeuille = [&](int page)
    {
        const QSizeF taille = document_->pagePointSize(page);
        // A square page counts as portrait.
        imprimante.setPageOrientation(taille.width() > taille.height() ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
    };
    // Matches PeintPage, which places the page on the whole sheet's pixel rectangle.
    imprimante.setFullPage(true);
    // The first sheet is oriented before begin() starts it; later sheets are oriented just before
    // newPage().
    orienteFeuille(pages.first());
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return faitErreur(
            QStringLiteral("L'impression n'a pas pu commencer : vérifiez l'imprimante choisie."),
            QStringLiteral("QPainter::begin refusé par « %1 »").arg(imprimante.printerName()));

    // La progression se montre tout de suite, et la main passe aux événements après chaque bande :
    // la fenêtre reste repeinte et « Annuler » répond pendant une page.
    QProgressDialog progression(QStringLiteral("Impression de «\u00A0%1\u00A0»…").arg(windowTitle()),
                                QStringLiteral("Annuler"), 0, static_cast<int>(pages.size()), this);
    progression.setWindowModality(Qt::WindowModal);
    // Zero means the dialog does not wait before appearing.
    progression.setMinimumDuration(0);
    progression.show();
    const auto annulee = [&progression]
    {
        // Runs between bands, keeping the windows repainted and the cancel click noticed.
        QCoreApplication::processEvents();
        return progression.wasCanceled();
    };
    for (qsizetype i = 0; i < pages.size(); ++i)
    {
        progression.setValue(static_cast<int>(i));
        if (i > 0)
        {
            orienteFeuille(pages[i]);
            imprimante.newPage();
        }
        // After a cancel the job is aborted and the result is success, so demandeImpression shows
        // nothing.
        if (!PeintPage(*document_, pages[i], peintre, imprimante, annulee))
        {
            imprimante.abort();
            peintre.end();
            // Une impression dans un fichier annulée n'en laisse pas un morceau.
            if (!imprimante.outputFileName().isEmpty())
                QFile::remove(imprimante.outputFileName());
            return {};
        }
    }
    progression.setValue(static_cast<int>(pages.size()));
    // end() is where the job is finished and sent, so its failure is reported separately.
    if (!peintre.end())
        return faitErreur(
            QStringLiteral("L'impression n'a pas pu s'achever : vérifiez l'imprimante choisie."),
            QStringLiteral("QPainter::end refusé par « %1 »").arg(imprimante.printerName()));
    return {};
}

LecteurPdf* LecteurPdf::Montre(const QString& chemin, QWidget* proprietaire)
{
    // Held in a unique_ptr so a window whose file fails to load is deleted on return.
    std::unique_ptr<LecteurPdf> lecteur(new LecteurPdf(proprietaire));
    if (lecteur->document_->load(chemin) != QPdfDocument::Error::None)
        return nullptr;
    const QString titre = lecteur->document_->metaData(QPdfDocument::MetaDataField::Title).toString();
    // The PDF's own title when it has one, otherwise the file name.
    lecteur->setWindowTitle(titre.isEmpty() ? QFileInfo(chemin).fileName() : titre);
    lecteur->show();
    lecteur->raise();
    // Montré, il se détruit à sa fermeture (ou avec son propriétaire).
    return lecteur.release();
}

std::function<bool(const QString&)> LecteurPdf::Ouvreur(QWidget* proprietaire)
{
    // If the owner is destroyed before the call, data() gives null and the window opens without an
    // owner.
    QPointer<QWidget> garde(proprietaire);
    return [garde](const QString& chemin) { return Montre(chemin, garde.data()) != nullptr; };
}

} // namespace dessin
