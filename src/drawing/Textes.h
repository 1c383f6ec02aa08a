#pragma once

#include "platform/page/ControlePage.h"

#include <QString>

struct Contexte;

namespace dessin
{

using page::ControlePage;

// Textes placés en pour cent de la zone imprimable. Les textes alignés à gauche prennent leur
// bord gauche pour marge le temps de s'écrire (leurs lignes suivantes s'alignent dessous), puis
// la marge revient au repos ; ceux d'une ligne d'astre sont décalés des icônes qui les précèdent
// (NbIconesAstre × LargeurIconeAstre).
void InscritTexte(ControlePage& planche, const Contexte& ctx, double x, double y, const QString& texte);
// Centré dans une colonne large de 25 % de la zone imprimable commençant en x.
void InscritTexteCentreColonne(ControlePage& planche, const Contexte& ctx, double x, double y,
                               const QString& texte);
// Comme InscritTexte, sans le décalage des icônes.
void InscritTexteSimple(ControlePage& planche, double x, double y, const QString& texte);
// À peu près centré sur la largeur de la page.
void InscritTexteCentrePage(ControlePage& planche, const Contexte& ctx, double y, const QString& texte);
// Finissant en x ; marges inchangées.
void InscritTexteDroite(ControlePage& planche, double x, double y, const QString& texte);
// Centré sur x ; marges inchangées.
void InscritTexteCentre(ControlePage& planche, double x, double y, const QString& texte);
// Place le début du texte que l'appelant écrit ensuite, en pour cent sans les marges ; la marge
// gauche passe à x pour cent de la largeur de la page.
void PositionneTexte(ControlePage& planche, double x, double y);

// Étiquettes des diagrammes des rapports, en twips depuis le coin de la page, au milieu d'un
// texte qui coule : chacune rend ensuite CurrentX, CurrentY et MarginLeft tels qu'ils étaient.
void EcritRtfCentre(ControlePage& planche, double x, double y, const QString& texteRtf);
void EcritTexteCentre(ControlePage& planche, double x, double y, const QString& texte);
void EcritRtfDroite(ControlePage& planche, double x, double y, const QString& texteRtf);
void EcritTexteDroite(ControlePage& planche, double x, double y, const QString& texte);
void EcritRtfGauche(ControlePage& planche, double x, double y, const QString& texteRtf);
void EcritTexteGauche(ControlePage& planche, double x, double y, const QString& texte);

} // namespace dessin
