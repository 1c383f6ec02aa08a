#pragma once

#include <QIcon>
#include <QPixmap>

// Les images de la fenêtre principale, dessinées par le programme ; les icônes ne sont peintes
// qu'à leur premier affichage, à la taille demandée.
namespace principal::images
{

// Image « S » n du signe n (1 à 12), à la taille voulue : images du signe et du compagnon de route.
QPixmap Signe(int n, QSize taille);
// Icône de la liste des personnes : celle du signe n, ou « signe0 » pour 0 (thème jamais dressé).
QIcon IconeSigne(int n);
// Icône d'une liste de personnes : « Celebre » ou « Perso ».
QIcon IconeListe(bool celebres);
QIcon IconeGroupe();
// Image du sexe choisi.
QPixmap Sexe(bool homme);

} // namespace principal::images
