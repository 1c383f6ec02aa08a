#pragma once

#include "platform/page/ControlePage.h"

#include <QString>

namespace dessin
{

using page::ControlePage;

// Textes placés en pour cent de la zone imprimable. Les textes alignés à gauche prennent leur
// bord gauche pour marge le temps de s'écrire (leurs lignes suivantes s'alignent dessous), puis
// la marge revient au repos. Le texte d'une ligne d'astre commence `decalage` twips après x, passé
// les icônes qui le précèdent.
void InscritTexte(ControlePage& planche, double x, double y, const QString& texte, double decalage = 0);
// Centré dans une colonne large de 25 % de la zone imprimable commençant en x.
void InscritTexteCentreColonne(ControlePage& planche, double x, double y, const QString& texte);
// Comme InscritTexte, sans le décalage des icônes.
void InscritTexteSimple(ControlePage& planche, double x, double y, const QString& texte);
// À peu près centré sur la largeur de la page.
void InscritTexteCentrePage(ControlePage& planche, double y, const QString& texte);
// Finissant en x ; marges inchangées.
void InscritTexteDroite(ControlePage& planche, double x, double y, const QString& texte);
// Centré sur x ; marges inchangées.
void InscritTexteCentre(ControlePage& planche, double x, double y, const QString& texte);
// Place le début du texte que l'appelant écrit ensuite, en pour cent sans les marges ; la marge
// gauche passe à x pour cent de la largeur de la page.
void PositionneTexte(ControlePage& planche, double x, double y);

// Texte riche dans une boîte gris clair sans contour, à la position courante. `Largeur` est en pour
// cent de la largeur imprimable, `Hauteur` en pour cent de la hauteur imprimable ; une boîte plus
// basse que son texte grandit jusqu'à lui. Quand le texte mesuré passerait le bas de la feuille (le
// bord de la feuille, non la marge), la boîte va en haut de la feuille suivante. La position
// courante finit au haut de la boîte plus la hauteur du texte ; le pinceau gris, le retrait de
// 100 twips et l'espace après nul restent en vigueur pour la suite.
void EcritTexteEncadre(ControlePage& planche, double Largeur, double Hauteur, const QString& TexteRtf);

// Étiquettes des diagrammes des rapports, en twips depuis le coin de la page, au milieu d'un
// texte qui coule : chacune rend ensuite CurrentX, CurrentY et MarginLeft tels qu'ils étaient.
void EcritRtfCentre(ControlePage& planche, double x, double y, const QString& texteRtf);
void EcritTexteCentre(ControlePage& planche, double x, double y, const QString& texte);
void EcritRtfDroite(ControlePage& planche, double x, double y, const QString& texteRtf);
void EcritTexteDroite(ControlePage& planche, double x, double y, const QString& texte);
void EcritRtfGauche(ControlePage& planche, double x, double y, const QString& texteRtf);
void EcritTexteGauche(ControlePage& planche, double x, double y, const QString& texte);

} // namespace dessin
