#include "main/ui/StyleKelan.h"

#include "drawing/Icones.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

namespace principal
{

namespace
{

// Qt 6.4 trace les traits d'un pixel pixel par pixel quand le peintre n'a pas de découpe
// rectangulaire à lui (celle de la fenêtre ne compte pas), et confie chaque paquet de plus de
// 96 pixels aux fils de son groupe global, attendus un à un : une barre de défilement ou une
// barre d'outils coûte ainsi une trentaine d'allers et retours entre fils, à chaque dessin.
// Sous une découpe rectangulaire du peintre, les mêmes traits s'écrivent directement dans
// l'image, avec les mêmes pixels. Le rectangle est celui de l'élément : rien n'est coupé.
template <typename Dessin>
void DessineDansSonRectangle(QPainter* peintre, const QRect& rectangle, Dessin dessin)
{
    peintre->save();
    peintre->setClipRect(rectangle, Qt::IntersectClip);
    dessin();
    peintre->restore();
}

} // namespace

QIcon StyleKelan::standardIcon(StandardPixmap image, const QStyleOption* option, const QWidget* widget) const
{
    // Le bouton qui montre les boutons d'une barre d'outils trop courte, créé avec chaque barre.
    switch (image)
    {
    case SP_ToolBarHorizontalExtensionButton:
        return dessin::Icone(dessin::CleIcone::SuiteBarre);
    case SP_ToolBarVerticalExtensionButton:
        return dessin::Icone(dessin::CleIcone::SuiteBarreBas);
    default:
        return QProxyStyle::standardIcon(image, option, widget);
    }
}

void StyleKelan::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* peintre,
                               const QWidget* widget) const
{
    // Seul le style Fusion tire ce cadre d'une image ; les autres le tracent à leur façon.
    if (element != PE_FrameGroupBox || baseStyle()->name() != QLatin1String("fusion"))
    {
        QProxyStyle::drawPrimitive(element, option, peintre, widget);
        return;
    }
    // Le cadre d'un groupe, tel que Fusion le montre : un trait gris à coins arrondis,
    // un fond à peine plus sombre, ouvert sous la ligne du titre.
    constexpr int kMargeHaute = 3;
    int haut = kMargeHaute;
    const auto* groupe = qobject_cast<const QGroupBox*>(widget);
    if (!groupe || groupe->isCheckable() || !groupe->title().isEmpty())
        haut += qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
    // Les traits d'un pixel sont centrés sur les pixels : d'où les demi-pixels.
    const QRectF cadre = QRectF(option->rect.adjusted(0, haut, 0, 0)).adjusted(1.5, 1.5, -0.5, -0.5);
    peintre->save();
    peintre->setRenderHint(QPainter::Antialiasing);
    peintre->setPen(QPen(QColor(0, 0, 0, 7), 1));
    peintre->setBrush(QColor(0, 0, 0, 3));
    peintre->drawRect(cadre.adjusted(1, 1, -1, -1));
    peintre->setPen(QPen(QColor(0x75, 0x75, 0x75, 0x32), 1));
    peintre->setBrush(Qt::NoBrush);
    peintre->drawRoundedRect(cadre, 2, 2);
    peintre->restore();
}

void StyleKelan::drawControl(ControlElement element, const QStyleOption* option, QPainter* peintre,
                             const QWidget* widget) const
{
    if (element != CE_ToolBar)
    {
        QProxyStyle::drawControl(element, option, peintre, widget);
        return;
    }
    DessineDansSonRectangle(peintre, option->rect,
                            [&] { QProxyStyle::drawControl(element, option, peintre, widget); });
}

void StyleKelan::drawComplexControl(ComplexControl controle, const QStyleOptionComplex* option,
                                    QPainter* peintre, const QWidget* widget) const
{
    if (controle != CC_ScrollBar)
    {
        QProxyStyle::drawComplexControl(controle, option, peintre, widget);
        return;
    }
    DessineDansSonRectangle(peintre, option->rect,
                            [&] { QProxyStyle::drawComplexControl(controle, option, peintre, widget); });
}

void InstalleStyleKelan()
{
    // L'application prend possession du style.
    QApplication::setStyle(new StyleKelan);
}

} // namespace principal
