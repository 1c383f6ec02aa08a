#pragma once

#include "inspector/DescriptionsTheme.h"
#include "platform/page/ControlePage.h"

#include <QPointF>
#include <QString>
#include <optional>

// L'inspecteur du thème : ce qui se trouve sous le pointeur sur la page du thème (palais, astre,
// barre, portail, hexagramme du Destin) et sa description.
namespace inspecteur
{

// Position d'un point de la feuille (twips depuis son coin haut gauche) en pour cent de la
// surface imprimable de la page : l'inverse du placement des dessins du thème et de sa grille.
QPointF PourcentImprimable(const page::ControlePage& page, double xTwips, double yTwips);

// Mémoire d'un déplacement à l'autre, pour la durée du programme.
struct EtatInspecteur
{
    // Dernière position retenue par le filtre, en unités du pointeur.
    int AncienX = 0;
    int AncienY = 0;
    // Dernier élément décrit par un hexagramme : -1 celui du Destin, 1 à 12 les portails de ce
    // palais, -2 après un passage sur un palais, 0 au départ.
    int AncienElement = 0;
};

// Vrai quand le pointeur s'est assez éloigné de la dernière position retenue (5 unités au
// moins dans un sens), qui devient alors la sienne.
bool PasseFiltre(EtatInspecteur& etat, double x, double y);

// Ce qu'un déplacement change : les panneaux 2 et 3 de la barre d'état de la fenêtre principale
// et la fenêtre des caractéristiques. Un champ absent ne change pas.
struct ReponsePointeur
{
    std::optional<QString> Panneau2;
    std::optional<QString> Panneau3;
    AffichageElement affichage;
};

// Décrit le point (page depuis 1, position en pour cent de la surface imprimable) sur la page du
// thème carré ou de l'analyse structurelle, d'après les zones que le tracé a relevées
// (`ctx.theme.zones`) : l'élément est celui que la page montre là, à la place même où il a été
// posé. `detaille` : la case « Plus détaillés ».
ReponsePointeur DecritPoint(EtatInspecteur& etat, SourcesDescriptions& sources, bool detaille, int page,
                            double xPourcent, double yPourcent);

} // namespace inspecteur
