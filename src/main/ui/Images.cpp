#include "main/ui/Images.h"

#include "drawing/Icones.h"
#include "drawing/Images.h"

#include <QPainter>
#include <QPixmapCache>

namespace principal::images
{

namespace
{

// Un disque de couleur marqué d'un signe blanc, dessiné sur « cote » pixels et mis à la taille
// demandée. L'icône n'est peinte qu'à son premier affichage.
QIcon pastille(int cote, const QColor& fond, const QString& texte, double taillePolice)
{
    return dessin::IconePeinte(
        [=](QPainter& peintre, const QRect& carre)
        {
            peintre.scale(carre.width() / double(cote), carre.height() / double(cote));
            peintre.setPen(fond.darker(150));
            peintre.setBrush(fond);
            peintre.drawEllipse(QRectF(0.5, 0.5, cote - 1, cote - 1));
            QFont police(QStringLiteral("DejaVu Sans"));
            police.setPixelSize(static_cast<int>(taillePolice));
            police.setBold(true);
            peintre.setFont(police);
            peintre.setPen(Qt::white);
            peintre.drawText(QRect(0, 0, cote, cote), Qt::AlignCenter, texte);
        });
}

} // namespace

QPixmap Signe(int n, QSize taille)
{
    // Dessinée une fois par taille : le panneau la remontre à chaque personne.
    const QString cle =
        QStringLiteral("kelan-signe-%1-%2x%3").arg(n).arg(taille.width()).arg(taille.height());
    QPixmap p;
    if (QPixmapCache::find(cle, &p))
        return p;
    p = dessin::RenduImage(QStringLiteral("S%1").arg(n), taille);
    QPixmapCache::insert(cle, p);
    return p;
}

QIcon IconeSigne(int n)
{
    // « signe0 » : le thème n'a jamais été dressé.
    if (n < 1 || n > 12)
        return pastille(16, QColor(170, 170, 170), QString(), 9);
    return dessin::IconePeinte([n](QPainter& peintre, const QRect& carre)
                               { peintre.drawPixmap(carre, Signe(n, carre.size())); });
}

QIcon IconeListe(bool celebres)
{
    return pastille(16, celebres ? QColor(200, 150, 20) : QColor(60, 110, 180),
                    celebres ? QStringLiteral("★") : QStringLiteral("P"), 11);
}

QIcon IconeGroupe()
{
    return pastille(16, QColor(110, 140, 90), QStringLiteral("G"), 10);
}

QPixmap Sexe(bool homme)
{
    // Peinte une fois par sexe : le panneau la remontre à chaque personne.
    const QString cle = homme ? QStringLiteral("kelan-sexe-homme") : QStringLiteral("kelan-sexe-femme");
    QPixmap p;
    if (QPixmapCache::find(cle, &p))
        return p;
    p = pastille(24, homme ? QColor(70, 110, 190) : QColor(200, 80, 130),
                 homme ? QStringLiteral("♂") : QStringLiteral("♀"), 16)
            .pixmap(24, 24);
    QPixmapCache::insert(cle, p);
    return p;
}

} // namespace principal::images
