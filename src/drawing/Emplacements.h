#pragma once

#include "platform/page/ControlePage.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

// Ce qu'il faut pour qu'aucun texte ne morde sur un autre ou sur une image : les boîtes de ce
// qui est déjà posé sur la feuille, la recherche d'une place libre, et l'ajustement d'un texte
// à une largeur. Tout est en twips depuis le coin de la feuille.
namespace dessin
{

using page::ControlePage;

// Plus petit corps permis sur une page A4, en points.
constexpr double kCorpsMinimal = page::kCorpsMinimal;

using page::BoiteTexte;
// Boîtes des textes et des images déjà posés sur la feuille courante qui touchent la zone.
std::vector<QRectF> BoitesOccupees(const ControlePage& planche, const QRectF& zone);
// Le bloc ne mord sur aucune boîte : deux lignes peuvent se frôler d'un dixième de la hauteur
// de la plus basse, comme des lignes un peu serrées.
bool EstLibre(const std::vector<QRectF>& occupees, const QRectF& bloc);

// Place d'un bloc de la taille donnée dans la zone : la position voulue si elle est libre, sinon
// la plus proche d'elle, parmi les positions de la zone prises de `pas` en `pas`. Rien quand la
// zone n'a plus de place. Un déplacement en hauteur compte `poidsVertical` fois un déplacement
// en largeur (par défaut, un texte glisse sur sa ligne plutôt que d'en changer).
std::optional<QPointF> PositionLibre(const std::vector<QRectF>& occupees, const QRectF& zone,
                                     const QSizeF& taille, const QPointF& voulue, const QSizeF& pas,
                                     double poidsVertical = 3);

// Les morceaux du segment debut-fin qui restent hors des boîtes, chacune élargie de `marge` de
// tous côtés, dans l'ordre du segment : un trait tiré par ces morceaux s'interrompt à la
// traversée d'un texte ou d'une image au lieu de les barrer. Les morceaux plus courts que la
// marge sont laissés.
std::vector<std::pair<QPointF, QPointF>>
TronconsLibres(const std::vector<QRectF>& occupees, const QPointF& debut, const QPointF& fin, double marge);

// Rectangle en twips d'une zone donnée en pour cent de la zone imprimable.
QRectF ZoneTwips(const ControlePage& planche, double x1, double y1, double x2, double y2);
// Une longueur en twips, en pour cent de la largeur ou de la hauteur imprimable.
double PourcentLargeur(const ControlePage& planche, double twips);
double PourcentHauteur(const ControlePage& planche, double twips);

// Écrit les lignes l'une sous l'autre, la première au coin donné (twips), dans la police et la
// couleur courantes ; la marge revient au repos.
void EcritLignes(ControlePage& planche, const QPointF& coin, const QStringList& lignes, double hauteurLigne);

// Bord droit (twips) laissé à un texte d'une ligne qui commence en x au haut y : la limite donnée,
// ou le bord gauche du premier texte ou de la première image déjà posés sur sa ligne qui
// s'étendent à droite de x (x lui-même quand l'un d'eux couvre déjà x).
double FinLibre(const ControlePage& planche, double x, double y, double limite, double hauteurLigne);

// Hauteur d'une ligne dans la police courante, en twips.
double HauteurLigne(ControlePage& planche);
// Réduit le corps courant, sans descendre sous le corps minimal, jusqu'à ce que le texte tienne
// dans la largeur (twips) ; rend le texte, écourté par « … » s'il ne tient toujours pas.
QString AjusteTexte(ControlePage& planche, const QString& texte, double largeur);
// Le texte écourté par « … » pour tenir dans la largeur, dans la police courante.
QString ElideTexte(ControlePage& planche, const QString& texte, double largeur);

} // namespace dessin
