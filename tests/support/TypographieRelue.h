#pragma once

#include "shared/Texte.h"

#include <QString>

// Un texte de prose tel qu'un essai le relit sur une page ou dans un PDF passé par simplified() :
// composé en typographie française, ses espaces insécables devenues des blancs ordinaires
// (simplified() les compte parmi les blancs).
inline QString TypographieRelue(const QString& prose)
{
    QString t = texte::Typographie(prose);
    t.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
    return t;
}
