#include "platform/fenetres/ui/PlaceFenetre.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace plateforme
{

namespace
{

// Retient la taille de la fenêtre à chaque changement fait à l'écran, et l'enregistre à la
// fermeture ou à la destruction, quand elle quitte l'écran (pas à chaque pas d'un bord tiré).
class MemoireTaille : public QObject
{
public:
    MemoireTaille(QWidget& fenetre, TailleRetenue retenue)
        : QObject(&fenetre), fenetre_(fenetre), retenue_(std::move(retenue))
    {
        fenetre.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet == &fenetre_)
        {
            // Agrandie, la fenêtre n'a pas la taille que l'utilisateur lui a donnée.
            const bool normale = !(fenetre_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
            if (e->type() == QEvent::Resize && fenetre_.isVisible() && normale)
                (*retenue_.tailles)[retenue_.cle] = fenetre_.size();
            else if (e->type() == QEvent::Hide && retenue_.sauve)
                retenue_.sauve();
        }
        return QObject::eventFilter(objet, e);
    }

private:
    QWidget& fenetre_;
    TailleRetenue retenue_;
};

} // namespace

QRect PlaceSurZone(QSize taille, const QRect& zone, const QRect& ecran)
{
    const QSize contenu = taille.boundedTo(ecran.size() - kCadreFenetre).expandedTo(QSize(1, 1));
    const QSize cadre = contenu + kCadreFenetre;
    const int x =
        std::clamp(zone.right() + 1 - cadre.width(), ecran.left(), ecran.right() + 1 - cadre.width());
    const int y = std::clamp(zone.top(), ecran.top(), ecran.bottom() + 1 - cadre.height());
    return {QPoint(x, y), contenu};
}

void PlaceFenetre(QWidget& fenetre, const QWidget& zone, TailleRetenue retenue)
{
    QSize taille = fenetre.size();
    if (retenue.tailles)
    {
        const QSize gardee = retenue.tailles->value(retenue.cle);
        if (gardee.isValid() && !gardee.isEmpty())
            taille = gardee;
        new MemoireTaille(fenetre, std::move(retenue));
    }
    const QRect ecran = zone.screen()->availableGeometry();
    const QRect place = PlaceSurZone(taille.expandedTo(fenetre.minimumSize()),
                                     QRect(zone.mapToGlobal(QPoint(0, 0)), zone.size()), ecran);
    fenetre.resize(place.size());
    fenetre.move(place.topLeft());
}

} // namespace plateforme
