#include "platform/dialogs/ui/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtDebug>

namespace plateforme
{

bool ChargeTraductionsQt(QCoreApplication& application)
{
    // Kelan parle français quelle que soit la langue de la machine.
    auto* traducteur = new QTranslator(&application);
    if (!traducteur->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    {
        qWarning() << "Traductions françaises de Qt introuvables dans"
                   << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        delete traducteur;
        return false;
    }
    QCoreApplication::installTranslator(traducteur);
    return true;
}

} // namespace plateforme
