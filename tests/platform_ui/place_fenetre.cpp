// La place d'une fenêtre possédée : sur la zone de son propriétaire, cadre compris dans l'écran.
#include "platform/fenetres/ui/PlaceFenetre.h"

#include <gtest/gtest.h>

namespace
{

TEST(PlaceSurZone, LaFenetreSOuvreSurLaZoneEtTientDansUnEcranDe1280Sur720)
{
    const QRect ecran(0, 0, 1280, 720);
    // La page du thème d'une fenêtre principale agrandie, sous ses deux barres d'outils.
    const QRect zone(0, 90, 900, 600);
    const QSize cadre = plateforme::kCadreFenetre;
    const struct
    {
        const char* cas;
        QSize taille;
        QRect attendue; // coin du cadre, taille du contenu
    } cas[] = {
        {"petite : au coin haut droit de la zone",
         {300, 200},
         {QPoint(900 - 300 - cadre.width(), 90), QSize(300, 200)}},
        {"plus large que la zone : ramenée au bord gauche de l'écran",
         {1100, 300},
         {QPoint(0, 90), QSize(1100, 300)}},
        {"trop haute pour rester sous la barre : remontée dans l'écran",
         {400, 660},
         {QPoint(900 - 400 - cadre.width(), 720 - 660 - cadre.height()), QSize(400, 660)}},
        {"plus haute que l'écran : réduite à lui",
         {1250, 820},
         {QPoint(0, 0), QSize(1250, 720 - cadre.height())}},
    };
    for (const auto& c : cas)
    {
        const QRect place = plateforme::PlaceSurZone(c.taille, zone, ecran);
        EXPECT_EQ(place, c.attendue) << c.cas;
        EXPECT_TRUE(ecran.contains(QRect(place.topLeft(), place.size() + cadre))) << c.cas;
    }
}

} // namespace
