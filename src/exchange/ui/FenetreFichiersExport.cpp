/*
 * Modal list of exchange file names. Importe stores the current row's text and accepts, while
 * Abandonne clears the choice and rejects. choisit runs the dialog and returns that text, or an
 * empty string when nothing was chosen.
 */
#include "exchange/ui/FenetreFichiersExport.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace echange::ui
{

FenetreFichiersExport::FenetreFichiersExport(const QStringList& fichiers, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Liste des fichiers d’export"));
    // Removes the context-help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    listeFichiers = new QListWidget;
    listeFichiers->addItems(fichiers);
    // À l'ouverture, le premier nom est choisi.
    if (listeFichiers->count() > 0)
        listeFichiers->setCurrentRow(0);
    boutonImporte = new QPushButton(QStringLiteral("Importe"));
    // Being the default button, Enter triggers Importe.
    boutonImporte->setDefault(true);
    boutonAbandonne = new QPushButton(QStringLiteral("Abandonne"));
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(boutonImporte);
    boutons->addWidget(boutonAbandonne);
    auto* v = new QVBoxLayout(this);
    v->addWidget(listeFichiers);
    v->addLayout(boutons);
    resize(360, 260);

    connect(boutonImporte, &QPushButton::clicked, this,
            [this]
            {
                // With an empty list there is no current item, so choisi_ stays empty even though
                // the dialog accepts.
                if (QListWidgetItem* e = listeFichiers->currentItem())
                    choisi_ = e->text();
                accept();
            });
    // A double-click goes through the same path as pressing Importe.
    connect(listeFichiers, &QListWidget::itemDoubleClicked, boutonImporte, &QPushButton::click);
    connect(boutonAbandonne, &QPushButton::clicked, this,
            [this]
            {
                choisi_.clear();
                reject();
            });
}

QString FenetreFichiersExport::choisit(const QStringList& fichiers, QWidget* parent)
{
    FenetreFichiersExport fenetre(fichiers, parent);
    fenetre.exec();
    // Closing with the window's close box sets nothing, so the result is empty.
    return fenetre.FichierExportChoisi();
}

} // namespace echange::ui
