#include "platform/dialogs/ui/TexteSimple.h"

#include <QLabel>
#include <QTextDocument>

namespace plateforme
{

void EnTexteSimple(QLabel& etiquette)
{
    etiquette.setTextFormat(Qt::PlainText);
}

QString BulleSimple(const QString& texte)
{
    // Les bulles n'ont pas de format : Qt devine. Une bulle vide n'en est pas une.
    return texte.isEmpty() ? QString() : Qt::convertFromPlainText(texte, Qt::WhiteSpacePre);
}

} // namespace plateforme
