#pragma once

#include "shared/Resultat.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPdfDocument;
class QPrinter;
class QSpinBox;

// Un document PDF montré dans une fenêtre de Kelan, quand le bureau n'a pas de lecteur de PDF.
namespace dessin
{

class VuePagesPdf;

class LecteurPdf : public QWidget
{
    Q_OBJECT
public:
    // La fenêtre s'ouvre sur le document et se détruit à sa fermeture ; nulle quand le fichier
    // ne se lit pas.
    static LecteurPdf* Montre(const QString& chemin, QWidget* proprietaire);
    // L'ouverture à passer à StartDoc : ce lecteur, dans une fenêtre possédée par `proprietaire`.
    static std::function<bool(const QString&)> Ouvreur(QWidget* proprietaire);

    ~LecteurPdf() override;

    QPdfDocument* document() const { return document_.get(); }
    VuePagesPdf* vue() const { return vue_.get(); }

    // La boîte d'impression de Qt, puis l'impression si l'utilisateur la confirme.
    void demandeImpression();
    // Imprime sur l'imprimante choisie les pages qu'elle demande (toutes, une plage ou la page
    // courante), chacune sur une feuille orientée comme elle, rendue à la résolution de
    // l'imprimante. Une impression que l'utilisateur annule n'est pas une erreur.
    Resultat<void> imprime(QPrinter& imprimante);

    QAction* actionImprimer = nullptr;
    QAction* actionReduire = nullptr;
    QAction* actionAgrandir = nullptr;
    QAction* actionPleineLargeur = nullptr;
    QAction* actionPageEntiere = nullptr;
    QAction* actionFermer = nullptr;
    QLabel* etiquetteZoom = nullptr;
    QSpinBox* choixPage = nullptr;

private:
    explicit LecteurPdf(QWidget* proprietaire);
    void montreZoom();
    void montrePageCourante();

    // Déclarée après son document, la vue part avant lui : les signaux du document qui se ferme
    // n'atteignent aucune vue à moitié détruite. Tous deux partent avant les autres enfants.
    std::unique_ptr<QPdfDocument> document_;
    std::unique_ptr<VuePagesPdf> vue_;
};

} // namespace dessin
