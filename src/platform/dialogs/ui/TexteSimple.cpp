#include "platform/dialogs/ui/TexteSimple.h"

#include "shared/Texte.h"

#include <QLabel>
#include <QTextDocument>

namespace plateforme
{

void EnTexteSimple(QLabel& etiquette)
{
    etiquette.setTextFormat(Qt::PlainText);
}

QString BulleSimple(const QString& texteBrut)
{
    const QString texte = texte::Typographie(texteBrut);
    // Les bulles n'ont pas de format : Qt devine. Un texte qu'il prendrait pour du HTML est
    // écrit en HTML qui le montre tel quel ; les autres restent comme ils sont.
    return Qt::mightBeRichText(texte) ? Qt::convertFromPlainText(texte, Qt::WhiteSpacePre) : texte;
}

} // namespace plateforme
