// Point d'entrée des essais au clavier réel : un serveur X virtuel à soi, la disposition française
// du clavier (les chiffres de la rangée du haut demandent Maj), puis l'application Qt sur ce
// serveur, prête comme le programme la prépare, et les essais. Les touches et les clics viennent
// de xdotool par ce serveur, comme d'un clavier et d'une souris.
#include "main/ui/StyleKelan.h"
#include "main_ui_x11/ServeurX.h"
#include "platform/dialogs/ui/TraductionsQt.h"
#include "platform/ephemeris/Ephemerides.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <gtest/gtest.h>

namespace
{
const ServeurX* serveurDesEssais = nullptr;
}

const ServeurX& ServeurDesEssais()
{
    return *serveurDesEssais;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // La liste des essais, demandée à la construction, ne demande pas de serveur.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    ServeurX serveur;
    if (const QString erreur = serveur.demarre(); !erreur.isEmpty())
    {
        std::fprintf(stderr, "%s\n", qPrintable(erreur));
        return 1;
    }
    serveurDesEssais = &serveur;
    qputenv("DISPLAY", serveur.ecran());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelan"));
    plateforme::ChargeTraductionsQt(app);
    principal::InstalleStyleKelan();
    plateforme::PrepareEphemerides();
    return RUN_ALL_TESTS();
}
