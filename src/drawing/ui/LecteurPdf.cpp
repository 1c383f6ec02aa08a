#include "drawing/ui/LecteurPdf.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace dessin
{

LecteurPdf::LecteurPdf(QWidget* proprietaire) : QWidget(proprietaire, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    document_ = new QPdfDocument(this);
    vue_ = new QPdfView(this);
    vue_->setDocument(document_);
    vue_->setPageMode(QPdfView::PageMode::MultiPage);
    vue_->setZoomMode(QPdfView::ZoomMode::FitToWidth);

    auto* barre = new QToolBar(this);
    barre->addAction(QStringLiteral("Page entière"),
                     [this] { vue_->setZoomMode(QPdfView::ZoomMode::FitInView); });
    barre->addAction(QStringLiteral("Pleine largeur"),
                     [this] { vue_->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    barre->addAction(QStringLiteral("Agrandir"),
                     [this]
                     {
                         vue_->setZoomMode(QPdfView::ZoomMode::Custom);
                         vue_->setZoomFactor(vue_->zoomFactor() * 1.25);
                     });
    barre->addAction(QStringLiteral("Réduire"),
                     [this]
                     {
                         vue_->setZoomMode(QPdfView::ZoomMode::Custom);
                         vue_->setZoomFactor(vue_->zoomFactor() / 1.25);
                     });
    barre->addAction(QStringLiteral("Fermer"), this, &QWidget::close);
    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(barre);
    colonne->addWidget(vue_, 1);

    // Une page A4 en largeur, dans l'écran.
    const QRect ecran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(std::min(900, ecran.width() * 9 / 10), ecran.height() * 9 / 10);
}

LecteurPdf* LecteurPdf::Montre(const QString& chemin, QWidget* proprietaire)
{
    std::unique_ptr<LecteurPdf> lecteur(new LecteurPdf(proprietaire));
    if (lecteur->document_->load(chemin) != QPdfDocument::Error::None)
        return nullptr;
    const QString titre = lecteur->document_->metaData(QPdfDocument::MetaDataField::Title).toString();
    lecteur->setWindowTitle(titre.isEmpty() ? QFileInfo(chemin).fileName() : titre);
    lecteur->show();
    lecteur->raise();
    // Montré, il se détruit à sa fermeture (ou avec son propriétaire).
    return lecteur.release();
}

std::function<bool(const QString&)> LecteurPdf::Ouvreur(QWidget* proprietaire)
{
    QPointer<QWidget> garde(proprietaire);
    return [garde](const QString& chemin) { return Montre(chemin, garde.data()) != nullptr; };
}

} // namespace dessin
