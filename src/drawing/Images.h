#pragma once

#include "platform/page/ControlePage.h"

#include <QPixmap>
#include <QString>

// Placement des images sur les pages : chaque procédure calcule un rectangle depuis un point en
// pour cent et une taille, y dessine l'image du porteur, puis déplace la position courante.
// Aucune ne touche aux marges.
namespace dessin
{

using page::ControlePage;
using page::Image;

// Rend les images compilées dans le programme lisibles sous « :/images/ » (une fois par programme).
void EnregistreImagesCompilees();

// Le porteur d'une image de l'application par sa clé ("S1" à "S12", "T1" à "T12", "T22",
// "T52", "T82", "T112", "lune1" à "lune8", "Indif", "element0" à "element4", les icônes d'astres
// "astre", "astreAnnuel", "groupe", "marque", "analyseElement", les images des sections de
// l'analyse Flash "flash/S1" à "flash/S16", à part des signes, les images de la fenêtre des
// modules "moduleFondements" … "moduleYiKing"), à sa taille naturelle.
// Une clé inconnue donne un porteur vide, qui ne dessine rien.
Image ChargeImage(const QString& cle);

// La même image rendue pour l'écran à la taille voulue, centrée, ses proportions gardées (fond
// transparent ; vide pour une clé inconnue).
QPixmap RenduImage(const QString& cle, QSize taille);

// k-ième icône (k depuis 1) d'une ligne d'astre, à `echelle` fois la taille du porteur ; à gauche
// du texte quand il finit en x (`aDroite`).
void PlaceIconeAstre(ControlePage& planche, double x, double y, const Image& porteur, const QString& texte,
                     int k, double echelle, bool aDroite);
// Coin haut gauche au point ; la position courante finit au coin bas droit.
void PlaceImage(ControlePage& planche, double x, double y, const Image& porteur);
// Centrée en largeur sur le point ; la position courante finit au coin bas droit.
void PlaceImageCentree(ControlePage& planche, double x, double y, const Image& porteur);
// Point compté depuis le coin de la page, sans les marges.
void PlaceImagePage(ControlePage& planche, double x, double y, const Image& porteur);
// Coin haut gauche au point, à f fois la taille du porteur, qui garde sa nouvelle taille.
void PlaceImageEchelle(ControlePage& planche, double x, double y, Image& porteur, double f);
// Au cinquième de sa taille, coin haut droit au point.
void PlaceVignette(ControlePage& planche, double x, double y, const Image& porteur);
// 340 × 160 twips à l'échelle donnée, coin haut droit au point.
void PlaceTrigramme(ControlePage& planche, double echelle, double x, double y, const Image& porteur);
// 680 × 400 twips à l'échelle donnée, coin haut droit au point.
void PlaceImageLarge(ControlePage& planche, double echelle, double x, double y, const Image& porteur);
// Carré de 840 twips, coin haut droit au point.
void PlaceImageCarree(ControlePage& planche, double x, double y, const Image& porteur);

} // namespace dessin
