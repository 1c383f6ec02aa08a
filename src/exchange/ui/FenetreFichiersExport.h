#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace echange::ui
{

// « Liste des fichiers d’export » : l'utilisateur choisit le fichier d'échange à importer.
// La case de fermeture vaut « Abandonne » : aucun choix précédent n'est repris.
class FenetreFichiersExport : public QDialog
{
    Q_OBJECT

public:
    explicit FenetreFichiersExport(const QStringList& fichiers, QWidget* parent = nullptr);

    // Le nom choisi par « Importe » ; vide après « Abandonne » ou la case de fermeture.
    QString FichierExportChoisi() const { return choisi_; }

    // Montre la fenêtre, modale, et rend le nom choisi.
    static QString choisit(const QStringList& fichiers, QWidget* parent);

    QListWidget* listeFichiers = nullptr;
    QPushButton* boutonImporte = nullptr;
    QPushButton* boutonAbandonne = nullptr;

private:
    QString choisi_;
};

} // namespace echange::ui
