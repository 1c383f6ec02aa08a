#pragma once

#include "platform/page/ControlePage.h"
#include "shared/ZonesDessinees.h"

#include <QRectF>

// Le relevé des zones du thème : le dessin note ce qu'il pose, avec la boîte que la page lui a
// donnée, pour que l'inspecteur la relise.
namespace theme
{

// Ce que les opérations posent sur la feuille courante entre sa création et la lecture de sa
// boîte : la page connaît la boîte de chaque texte et de chaque image dès qu'ils sont posés.
class ReleveBoites
{
public:
    explicit ReleveBoites(const page::ControlePage& page);
    // Réunion des boîtes posées depuis, en pour cent de la surface imprimable ; vide quand rien
    // n'a été posé ou que la feuille a changé.
    QRectF boite() const;

private:
    const page::ControlePage& page_;
    int feuille_;
    std::size_t debut_;
};

// Un rectangle en pour cent de la surface imprimable d'une zone que le dessin donne lui-même.
QRectF RectanglePourcent(double x1, double y1, double x2, double y2);

// La sorte d'une barre d'après sa marque : 10 pour « B/N », la Barre de Néant ; 1 pour « B/C »,
// la Barre de Coupe.
int SorteDeBarre(const QString& marque);

// Note une zone de la feuille courante.
void NoteZone(ZonesDessinees& zones, const page::ControlePage& page, SorteZone sorte, int numero, int palais,
              const QRectF& boite);

} // namespace theme
