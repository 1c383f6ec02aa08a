#pragma once

#include "composition/EtatComposition.h"
#include "composition/ReferenceComposition.h"

#include <QVector>

struct VueTheme;

// Comment un praticien tranche les questions d'un palais (docs/lectures.md, « Décision ») : les
// textes affirment un côté au nom de leur astre, chaque astre pèse selon ce qu'il est et là où il se
// tient, les transformations et les compagnons fastes ou néfastes poussent du côté heureux ou
// malheureux des questions qui en ont un, la barre de l'âge aide un palais vide.
namespace composition
{

constexpr int kBarreCoupe = 99;  // Triệt : pèse sur les trente premières années
constexpr int kBarreNeant = 105; // Tuần : après elles

// L'astre se tient, à la naissance, dans le palais q (une barre : dans les deux palais qu'elle couvre).
bool AstreNatalDans(const VueTheme& ctx, int numAstre, int q);

// Le degré d'éclat (1 à 5, 0 sans degré) de l'astre là où il se tient pour la lecture du palais
// NumPalais : dans ce palais, sinon en face (un palais vide emprunte ses astres majeurs), sinon là où
// le thème le place. annuel : l'astre est lu par sa copie de l'année, dans ce palais.
int DegreAstre(const VueTheme& ctx, int numAstre, int NumPalais, bool annuel = false);

// Ce que pèse l'astre dans la lecture du palais, selon sa nature, son éclat et sa place.
double PoidsAstre(const VueTheme& ctx, int numAstre, int NumPalais);

// La décision du palais à partir des affirmations de tout ce qui peut s'y imprimer.
DecisionPalais DecidePalais(const VueTheme& ctx, const ReferenceComposition& reference, int NumPalais,
                            const QVector<AffirmationAxe>& affirmations);

} // namespace composition
