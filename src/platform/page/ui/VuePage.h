#pragma once

#include "platform/page/ControlePage.h"

#include <QScrollArea>
#include <optional>

namespace page
{

class SurfaceFeuilles;

// Un point d'une feuille, en twips depuis son coin haut gauche.
struct PointFeuille
{
    int feuille = 0; // depuis 0
    double x = 0;
    double y = 0;
};

// L'aperçu à l'écran d'une page imprimable : ses feuilles l'une sous l'autre, au zoom voulu en
// pour cent ou entières dans la fenêtre. Il suit le document de la page à chaque changement.
class VuePage : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int kZoomLibre = 0;
    // La feuille la plus large occupe la largeur de la vue et la suit quand la vue change de
    // taille ; le zoom ne descend pas sous zoomLisible() : plus étroite, la vue défile.
    static constexpr int kLargeurPage = 1;
    static constexpr int kPageEntiere = 3;
    // Bornes du zoom, en pour cent.
    static constexpr double kZoomMin = 10;
    static constexpr double kZoomMax = 500;

    explicit VuePage(ControlePage& page, QWidget* parent = nullptr);

    double Zoom() const { return zoom_; }
    // Un zoom donné quitte le mode page entière ; il est borné de kZoomMin à kZoomMax.
    void setZoom(double pourcent);
    int ZoomMode() const { return mode_; }
    void setZoomMode(int mode);

    // Le point de feuille sous un point de la surface peinte, s'il y en a un.
    std::optional<PointFeuille> pointSous(QPoint surface) const;
    // Le point de la surface peinte sur un point de feuille : l'inverse de pointSous.
    QPointF surfaceDe(const PointFeuille& point) const;
    // Pixels de l'écran par twip au zoom courant.
    double echelle() const;
    // Le plus petit zoom où un texte de 10 points garde 9 pixels.
    double zoomLisible() const;
    // Largeur de la vue, cadre et barre de défilement compris, où une feuille A4 tient en
    // largeur à ce zoom.
    int largeurLisible() const;
    // À 100 %, aucun texte d'au moins kCorpsMinimal points n'a moins de ce nombre de pixels.
    static constexpr double kPixelsLisibles = 8;

Q_SIGNALS:
    void zoomChange(double pourcent);
    // Position du pointeur sur une feuille, en twips.
    void sourisDeplacee(int feuille, double x, double y);

protected:
    void resizeEvent(QResizeEvent* evenement) override;

private:
    friend class SurfaceFeuilles;

    double pixelsParTwipA100() const;
    void metEnPage();
    void ajustePageEntiere();
    void ajusteLargeurPage();
    // Un zoom calculé pour la vue, dans ses bornes ; le signale s'il change.
    void prendZoomAjuste(double pourcent);
    // Largeur de la vue hors cadre, barre de défilement verticale et écarts autour des feuilles.
    double largeurPourFeuilles(int largeurVue) const;
    QRectF cadreFeuille(int indice) const;

    ControlePage& page_;
    SurfaceFeuilles* surface_ = nullptr;
    double zoom_ = 100;
    int mode_ = kZoomLibre;
};

} // namespace page
