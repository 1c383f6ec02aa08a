#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QList>
#include <QRect>
#include <map>
#include <tuple>
#include <vector>

class QPdfDocument;

namespace dessin
{

// Les pages d'un document PDF l'une sous l'autre. Seuls les carreaux de page qui paraissent dans
// la vue sont rendus, au moment où ils paraissent ; ceux qui s'en éloignent sont oubliés. La
// mémoire et le temps d'un rendu dépendent de la taille de la vue, jamais du zoom ni du nombre
// de pages.
class VuePagesPdf : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // Zoom 1 : la page à sa taille réelle sur l'écran.
    static constexpr double kZoomMin = 0.25;
    static constexpr double kZoomMax = 4.0;

    enum class Ajustement
    {
        Aucun,
        PleineLargeur,
        PageEntiere
    };

    explicit VuePagesPdf(QPdfDocument* document, QWidget* parent = nullptr);

    double zoom() const { return zoom_; }
    Ajustement ajustement() const { return ajustement_; }
    // Zoom borné à [kZoomMin, kZoomMax] ; le point au centre de la vue y reste.
    void changeZoom(double zoom);
    // Palier de zoom suivant ou précédent (25 %, 33 %, 50 %… 400 %).
    void agrandit();
    void reduit();
    // Le zoom suit la largeur de la vue ou la page entière, à chaque changement de taille.
    void ajuste(Ajustement ajustement);

    // Pages numérotées à partir de 0.
    int pageCourante() const { return pageCourante_; }
    void montrePage(int page);
    QList<int> pagesVisibles() const;
    // La place de la page dans la vue, en pixels logiques.
    QRect placePage(int page) const { return pages_.at(page).translated(origineContenu()); }
    // Ce que la vue garde de rendu : les pages dont elle a des carreaux, et leur poids en octets.
    QList<int> pagesGardees() const;
    qint64 octetsGardes() const;

Q_SIGNALS:
    void zoomChange(double zoom);
    void pageCouranteChange(int page);
    // Une partie de la page vient d'être rendue, de cette taille en pixels de l'écran.
    void pageRendue(int page, QSize taille);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void wheelEvent(QWheelEvent* evenement) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Un point du document : une page et la place relative dans celle-ci (de 0 à 1 sur la page,
    // au-delà dans ses marges).
    struct Repere
    {
        int page = 0;
        QPointF place;
    };
    struct Carreau
    {
        QImage image;
        QRectF zone; // dans le contenu, en pixels logiques
    };
    using CleCarreau = std::tuple<int, int, int>; // page, colonne, rangée

    void documentPret();
    double pixelsParPoint() const;
    // Le zoom que l'ajustement demande pour la taille de la vue.
    double zoomAjuste() const;
    // Zoom borné et pages remises en page ; le point du document sous `pointFixe` y reste.
    void metAuZoom(double zoom, QPoint pointFixe);
    void metEnPage();
    QRect vue() const;
    QPoint origineContenu() const;
    // Le point du document sous un point de la vue, et le défilement qui l'y ramène.
    Repere repereEn(QPoint pointDeVue) const;
    void amene(const Repere& repere, QPoint pointDeVue);
    void defileVers(int haut);
    void suitPageCourante();
    // Les carreaux de `grille` (colonnes et rangées) que la vue n'a pas encore.
    void rendsCarreauxManquants(int page, const QRect& grille, QSize taillePage, qreal ratio);
    void oublieCarreauxLoin();

    QPdfDocument* document_;
    double zoom_ = 1.0;
    Ajustement ajustement_ = Ajustement::PleineLargeur;
    std::vector<QRect> pages_; // dans le contenu, en pixels logiques
    QSize contenu_;
    int pageCourante_ = 0;
    std::map<CleCarreau, Carreau> carreaux_;
    qreal ratioCarreaux_ = 0;
};

} // namespace dessin
