#include "main/ui/ZoneHeure.h"

#include "main/SaisieHeure.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace principal
{

ZoneHeure::ZoneHeure(QWidget* parent) : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm"));
    // Le clic arrive à la ligne de texte, pas à la zone.
    lineEdit()->installEventFilter(this);
}

bool ZoneHeure::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == lineEdit() && e->type() == QEvent::MouseButtonPress)
        tape_.clear();
    return QTimeEdit::eventFilter(objet, e);
}

void ZoneHeure::focusInEvent(QFocusEvent* e)
{
    tape_.clear();
    QTimeEdit::focusInEvent(e);
}

void ZoneHeure::keyPressEvent(QKeyEvent* e)
{
    const QString c = e->text();
    const bool caractereDHeure =
        c.size() == 1 && (c[0].isDigit() || QStringLiteral(":hH.").contains(c[0])) && !isReadOnly();
    if (e->key() == Qt::Key_Backspace && !tape_.isEmpty())
    {
        tape_.chop(1);
        if (const std::optional<QTime> h = principal::LisHeureTapee(tape_))
            setTime(*h);
        e->accept();
        return;
    }
    if (!caractereDHeure)
    {
        tape_.clear();
        QTimeEdit::keyPressEvent(e);
        return;
    }
    // Un caractère qui ne prolonge pas l'heure tapée en commence une autre (« 07:45 » puis « 9 »).
    std::optional<QTime> h = principal::LisHeureTapee(tape_ + c);
    if (h)
        tape_ += c;
    else if ((h = principal::LisHeureTapee(c)))
        tape_ = c;
    if (h)
        setTime(*h);
    e->accept();
}

} // namespace principal
