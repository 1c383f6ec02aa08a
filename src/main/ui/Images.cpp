#include "main/ui/Images.h"

#include "drawing/Images.h"

#include <QPainter>
#include <QPixmapCache>

namespace principal::images
{

namespace
{

QPixmap pastille(int cote, const QColor& fond, const QString& texte, double taillePolice)
{
    QPixmap p(cote, cote);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(fond.darker(150));
    peintre.setBrush(fond);
    peintre.drawEllipse(QRectF(0.5, 0.5, cote - 1, cote - 1));
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(static_cast<int>(taillePolice));
    police.setBold(true);
    peintre.setFont(police);
    peintre.setPen(Qt::white);
    peintre.drawText(QRect(0, 0, cote, cote), Qt::AlignCenter, texte);
    return p;
}

} // namespace

QPixmap Signe(int n, QSize taille)
{
    // Dessinée une fois par taille : le panneau la remontre à chaque personne.
    const QString cle = QStringLiteral("kelan-signe-%1-%2x%3").arg(n).arg(taille.width()).arg(taille.height());
    QPixmap p;
    if (QPixmapCache::find(cle, &p))
        return p;
    p = dessin::RenduImage(QStringLiteral("S%1").arg(n), taille);
    QPixmapCache::insert(cle, p);
    return p;
}

QIcon IconeModules()
{
    return QIcon(dessin::RenduImage(QStringLiteral("moduleAnnee"), QSize(24, 24)));
}

QIcon IconeSigne(int n)
{
    // « signe0 » : le thème n'a jamais été dressé.
    return QIcon(n >= 1 && n <= 12 ? Signe(n, QSize(16, 16))
                                   : pastille(16, QColor(170, 170, 170), QString(), 9));
}

QIcon IconeListe(bool celebres)
{
    return QIcon(pastille(16, celebres ? QColor(200, 150, 20) : QColor(60, 110, 180),
                          celebres ? QStringLiteral("★") : QStringLiteral("P"), 11));
}

QIcon IconeGroupe()
{
    return QIcon(pastille(16, QColor(110, 140, 90), QStringLiteral("G"), 10));
}

QPixmap Sexe(bool homme)
{
    return pastille(24, homme ? QColor(70, 110, 190) : QColor(200, 80, 130),
                    homme ? QStringLiteral("♂") : QStringLiteral("♀"), 16);
}

} // namespace principal::images
