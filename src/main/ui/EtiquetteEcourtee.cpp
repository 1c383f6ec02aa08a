#include "main/ui/EtiquetteEcourtee.h"

#include "platform/dialogs/ui/TexteSimple.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace principal
{

EtiquetteEcourtee::EtiquetteEcourtee(QWidget* parent) : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Elle montre le nom de la personne.
    plateforme::EnTexteSimple(*this);
}

QString EtiquetteEcourtee::texteAffiche() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

QSize EtiquetteEcourtee::sizeHint() const
{
    // La hauteur d'une ligne ; la largeur est celle que la disposition lui laisse.
    return {0, QLabel::minimumSizeHint().height()};
}

QSize EtiquetteEcourtee::minimumSizeHint() const
{
    return sizeHint();
}

void EtiquetteEcourtee::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setPen(palette().color(QPalette::WindowText));
    peintre.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, texteAffiche());
}

bool EtiquetteEcourtee::event(QEvent* e)
{
    // La bulle donne le texte entier quand il a été écourté, et elle seule.
    if (e->type() == QEvent::ToolTip)
    {
        const auto* aide = static_cast<QHelpEvent*>(e);
        if (ecourtee())
            QToolTip::showText(aide->globalPos(), plateforme::BulleSimple(text()), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(e);
}

} // namespace principal
