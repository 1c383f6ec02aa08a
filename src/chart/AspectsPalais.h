#pragma once

#include "platform/page/ControlePage.h"

struct Contexte;

// Les traits des études de palais choisies dans la fenêtre des palais, depuis le palais choisi.
namespace theme
{

// Bits des études qui tracent des traits ; voisins (8), sextile (16) et palais équilatéraux (64)
// n'en tracent pas.
enum EtudePalais
{
    EtudeOpposition = 1,
    EtudeTrigone = 2,
    EtudeCarre = 4,
    EtudeQuinconce = 32,
};

// Trait gris clair du centre du palais a à celui du palais b ; le stylo finit noir et plein.
void TraceLiaisonPalais(page::ControlePage& planche, const Contexte& ctx, int a, int b);

// Opposition, trigone (avec ses marques « (1) », « (2) », « (3) »), carré et quinconce du palais
// NumPalaisSelectionne, selon les bits de ModeSelectionPalais.
void TraceAspectsPalais(page::ControlePage& planche, const Contexte& ctx);

} // namespace theme
