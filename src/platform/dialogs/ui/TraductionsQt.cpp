#include "platform/dialogs/ui/TraductionsQt.h"

#include "shared/Journal.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtDebug>
#include <memory>

namespace plateforme
{

bool ChargeTraductionsQt(QCoreApplication& application)
{
    // Kelan parle français quelle que soit la langue de la machine.
    auto traducteur = std::make_unique<QTranslator>();
    if (!traducteur->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    {
        qCWarning(journal::plateforme) << "Traductions françaises de Qt introuvables dans"
                                       << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        return false;
    }
    // Installé, il appartient à l'application.
    traducteur->setParent(&application);
    QCoreApplication::installTranslator(traducteur.release());
    return true;
}

} // namespace plateforme
