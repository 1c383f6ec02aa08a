#pragma once

#include <QString>

namespace etudes
{

// Les boutons enfoncés se voient d'un coup d'œil.
inline const QString& StyleBoutonsEtude()
{
    static const QString style = QStringLiteral(
        "QToolButton:checked { background: #F5D9A8; border: 1px solid #A77427; font-weight: bold; }");
    return style;
}

} // namespace etudes
