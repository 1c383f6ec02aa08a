#include "main/ui/FenetrePrincipale.h"
#include "main/ui/StyleKelan.h"
#include "platform/dialogs/ui/TraductionsQt.h"
#include "platform/ephemeris/Ephemerides.h"
#include "platform/page/MemoirePages.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    page::GardeLaMemoireDesPages();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelan"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    plateforme::ChargeTraductionsQt(app);
    principal::InstalleStyleKelan();

    // Les fichiers d'éphémérides installés, ou les éphémérides analytiques de la bibliothèque.
    plateforme::PrepareEphemerides();

    principal::FenetrePrincipale fenetre;
    if (!fenetre.demarre())
        return 1;
    fenetre.show();
    return app.exec();
}
