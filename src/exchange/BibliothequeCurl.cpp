#include "exchange/BibliothequeCurl.h"

#include "shared/Journal.h"

#include <QLibrary>

namespace echange
{

namespace
{

// Résout une fonction sous le type de son pointeur ; faux quand elle manque.
template <typename Fonction> bool resous(QLibrary& bibliotheque, const char* nom, Fonction& fonction)
{
    fonction = reinterpret_cast<Fonction>(bibliotheque.resolve(nom));
    return fonction != nullptr;
}

BibliothequeCurl charge()
{
    // La version 4 est l'interface stable de libcurl depuis 2006.
    QLibrary bibliotheque(QStringLiteral("curl"), 4);
    BibliothequeCurl f;
    if (!bibliotheque.load())
    {
        qCWarning(journal::echange, "libcurl introuvable : %s", qPrintable(bibliotheque.errorString()));
        return f;
    }
    // La bibliothèque reste chargée jusqu'à la fin du programme (QLibrary ne la décharge pas).
    if (resous(bibliotheque, "curl_easy_init", f.easy_init) &&
        resous(bibliotheque, "curl_easy_cleanup", f.easy_cleanup) &&
        resous(bibliotheque, "curl_easy_setopt", f.easy_setopt) &&
        resous(bibliotheque, "curl_easy_perform", f.easy_perform) &&
        resous(bibliotheque, "curl_easy_getinfo", f.easy_getinfo) &&
        resous(bibliotheque, "curl_easy_strerror", f.easy_strerror))
        return f;
    qCWarning(journal::echange, "libcurl incomplète : %s", qPrintable(bibliotheque.errorString()));
    return {};
}

} // namespace

const BibliothequeCurl* ChargeCurl()
{
    static const BibliothequeCurl chargee = charge();
    return chargee.easy_init ? &chargee : nullptr;
}

} // namespace echange
