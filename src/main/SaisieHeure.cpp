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

} // namespace

std::optional<QTime> LisHeureTapee(const QString& tape)
{
    static const QRegularExpression avecSeparateur(QStringLiteral("^(\\d{1,2})[:hH.](\\d{0,2})$"));
    static const QRegularExpression chiffres(QStringLiteral("^\\d{1,4}$"));
    const QString t = tape.trimmed();
    if (const QRegularExpressionMatch m = avecSeparateur.match(t); m.hasMatch())
        return heure(m.captured(1).toInt(), m.captured(2).toInt());
    if (!chiffres.match(t).hasMatch())
        return std::nullopt;
    switch (t.size())
    {
    case 1:
    case 2:
        return heure(t.toInt(), 0);
    case 3:
        if (t.left(2).toInt() <= 23)
            return heure(t.left(2).toInt(), t.mid(2).toInt());
        return heure(t.left(1).toInt(), t.mid(1).toInt());
    default:
        return heure(t.left(2).toInt(), t.mid(2).toInt());
    }
}

} // namespace principal
