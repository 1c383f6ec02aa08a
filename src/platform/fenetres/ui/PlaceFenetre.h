#pragma once

#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace plateforme
{

// Le genre des fenêtres possédées (caractéristiques, Yi King, astres, palais, commentaires,
// rapports) : sous X11, Qt::Window seul ne dit pas au gestionnaire de fenêtres qui la possède, et
// un clic sur la fenêtre principale la cache ; Qt::Tool le dit, la fenêtre reste au-dessus de son
// propriétaire et se réduit avec lui.
inline constexpr Qt::WindowType kFenetrePossedee = Qt::Tool;

// Ce que le gestionnaire de fenêtres ajoute autour d'une fenêtre (bords et barre de titre), en
// pixels : une fenêtre ne tient dans l'écran qu'avec eux.
inline constexpr QSize kCadreFenetre{16, 40};

// La taille que l'utilisateur donne à une fenêtre, retenue dans `tailles` sous la clé de réglage
// `cle` et enregistrée par `sauve` quand la fenêtre quitte l'écran.
struct TailleRetenue
{
    QMap<QString, QSize>* tailles = nullptr;
    QString cle;
    std::function<void()> sauve;
};

// La place d'une fenêtre de `taille` (sans son cadre) qui s'ouvre sur `zone`, dans l'écran
// disponible `ecran` : son coin haut droit sur celui de la zone, jamais au-dessus d'elle, cadre
// compris dans l'écran ; plus grande que l'écran, elle est réduite. Le coin rendu est celui du
// cadre (comme QWidget::move), la taille celle du contenu (comme QWidget::resize).
QRect PlaceSurZone(QSize taille, const QRect& zone, const QRect& ecran);

// Ouvre une fenêtre possédée sur `zone` (la page du thème de la fenêtre principale, la page d'un
// rapport) : la taille retenue, sinon celle qu'elle a, placée par PlaceSurZone dans l'écran de la
// zone. À appeler une fois, avant la première apparition ; la taille que l'utilisateur donne
// ensuite est retenue.
void PlaceFenetre(QWidget& fenetre, const QWidget& zone, TailleRetenue retenue = {});

} // namespace plateforme
