/*
 * Shows an HH:mm time edit whose key presses go through saisie_, which may give a new time and
 * says whether the base widget still handles the key. A click in the text line, or gaining focus,
 * makes saisie_ forget its pending input.
 */
#include "main/ui/ZoneHeure.h"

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
        saisie_.oublie();
    return QTimeEdit::eventFilter(objet, e);
}

void ZoneHeure::focusInEvent(QFocusEvent* e)
{
    saisie_.oublie();
    QTimeEdit::focusInEvent(e);
}

void ZoneHeure::keyPressEvent(QKeyEvent* e)
{
    // When read-only, saisie_ is skipped, so typing cannot change the time.
    if (isReadOnly())
    {
        QTimeEdit::keyPressEvent(e);
        return;
    }
    const principal::SaisieHeure::Effet effet = saisie_.touche(e->key(), e->text(), e->modifiers());
    if (effet.heure)
        setTime(*effet.heure);
    if (effet.pourLaZone)
        QTimeEdit::keyPressEvent(e);
    else
        e->accept();
}

} // namespace principal
