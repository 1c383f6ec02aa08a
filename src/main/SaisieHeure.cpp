#include "main/SaisieHeure.h"

#include <QRegularExpression>

namespace principal
{

namespace
{

std::optional<QTime> heure(int h, int m)
{
    if (h > 23 || m > 59)
        return std::nullopt;
    return QTime(h, m);
}

bool estCaractereDHeure(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral(":hH.,").contains(c);
}

} // namespace

std::optional<QTime> LisHeureTapee(const QString& tape)
{
    static const QRegularExpression avecSeparateur(QStringLiteral("^([0-9]{1,2})[:hH.,]([0-9]{0,2})$"));
    static const QRegularExpression chiffres(QStringLiteral("^[0-9]{1,4}$"));
    const QString t = tape.trimmed();
    if (const QRegularExpressionMatch m = avecSeparateur.match(t); m.hasMatch())
        return heure(m.captured(1).toInt(), m.captured(2).toInt());
    if (!chiffres.match(t).hasMatch())
        return std::nullopt;
    switch (t.size())
    {
    case 1:
        return heure(t.toInt(), 0);
    case 2:
        // « 74 » : le début de « 745 », 7 h et la première minute tapée.
        if (t.toInt() <= 23)
            return heure(t.toInt(), 0);
        return heure(t.left(1).toInt(), t.mid(1).toInt());
    case 3:
        if (t.left(2).toInt() <= 23)
            return heure(t.left(2).toInt(), t.mid(2).toInt());
        return heure(t.left(1).toInt(), t.mid(1).toInt());
    default:
        return heure(t.left(2).toInt(), t.mid(2).toInt());
    }
}

bool EstToucheSansEffet(int cle)
{
    switch (cle)
    {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_Multi_key:
    // Une touche que Qt ne nomme pas (un autre sélecteur de niveau du clavier).
    case Qt::Key_unknown:
    case 0:
        return true;
    default:
        return cle >= Qt::Key_Dead_Grave && cle <= Qt::Key_Dead_Longsolidusoverlay;
    }
}

SaisieHeure::Effet SaisieHeure::touche(int cle, const QString& texte, Qt::KeyboardModifiers modificateurs)
{
    if (EstToucheSansEffet(cle))
        return {std::nullopt, true};
    // Ctrl, Alt ou Méta tenus : un raccourci, pas une frappe.
    const bool raccourci =
        modificateurs.testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (cle == Qt::Key_Backspace && !raccourci && !tape_.isEmpty())
    {
        tape_.chop(1);
        return {LisHeureTapee(tape_), false};
    }
    if (raccourci || texte.size() != 1 || !estCaractereDHeure(texte[0]))
    {
        tape_.clear();
        return {std::nullopt, true};
    }
    // Un caractère qui ne prolonge pas l'heure tapée en commence une autre (« 07:45 » puis « 9 ») ;
    // un caractère qui n'en commence aucune (« h » d'abord) est sans effet.
    const QChar c = texte[0];
    std::optional<QTime> h = LisHeureTapee(tape_ + c);
    if (h)
        tape_ += c;
    else if ((h = LisHeureTapee(QString(c))))
        tape_ = c;
    return {h, false};
}

} // namespace principal
