#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QPdfDocument;
class QPdfView;

// Un document PDF montré dans une fenêtre de Kelan, quand le bureau n'a pas de lecteur de PDF.
namespace dessin
{

class LecteurPdf : public QWidget
{
    Q_OBJECT
public:
    // La fenêtre s'ouvre sur le document et se détruit à sa fermeture ; nulle quand le fichier
    // ne se lit pas.
    static LecteurPdf* Montre(const QString& chemin, QWidget* proprietaire);
    // L'ouverture à passer à StartDoc : ce lecteur, dans une fenêtre possédée par `proprietaire`.
    static std::function<bool(const QString&)> Ouvreur(QWidget* proprietaire);

    QPdfDocument* document() const { return document_; }

private:
    explicit LecteurPdf(QWidget* proprietaire);

    QPdfDocument* document_ = nullptr;
    QPdfView* vue_ = nullptr;
};

} // namespace dessin
