#pragma once

#include "shared/Texte.h"

#include <QString>
#include <QVariant>
#include <type_traits>

struct VueTheme;

namespace dessin
{

// Le texte propre d'une valeur lue dans une base ou un contrôle : une seule définition, partagée.
using texte::NettoieTexte;

// a quand a > b, sinon b (valeurs égales : b).
template <class A, class B> std::common_type_t<A, B> RetourneMaximum(A a, B b)
{
    return a > b ? a : b;
}

// a quand a < b, sinon b (valeurs égales : b).
template <class A, class B> std::common_type_t<A, B> RetourneMinimum(A a, B b)
{
    return a < b ? a : b;
}

// Les mêmes sur des valeurs quelconques : nombres par valeur, textes par codes de caractères ;
// des valeurs qu'on ne peut comparer (l'une nulle) donnent b.
QVariant RetourneMaximum(const QVariant& a, const QVariant& b);
QVariant RetourneMinimum(const QVariant& a, const QVariant& b);

// Le passage obligé de tout texte de la base avant la page. Il résout quatre marques :
// - « [masculin|féminin] » : la forme qui convient au sexe du natif (panneau de naissance) ;
// - « ⟨singulier|pluriel⟩ » : le pluriel, l'énumération entière (la lecture d'un palais qui la
//   réduit à un astre a déjà mis le singulier) ;
// - les marques de phrase et de membre (docs/lectures.md) : tout reste, les marques s'en vont (la
//   lecture d'un palais les résout avant) ;
// - « %n% » (n de 1 à 114) : le nom de l'astre n dans la langue que choisit l'option Langue.
// MarqueNomsAstresRtf écrit le nom en gras ("{\b " nom "}") et, en prose, lui donne l'article que
// sa place demande (« avec %25% » : « avec l'Obstacle », « de %3% » : « du Tigre Blanc ») ; une
// marque seule dans son texte est un nom posé seul (titre, liste) et reste nue. Le texte passé est
// changé et aussi rendu. Un « % » ou un « [ » qui n'ouvre pas une marque valable reste tel quel.
QString MarqueNomsAstresRtf(const VueTheme& ctx, QString& texte);
// Les mêmes marques, le nom d'astre écrit seul et sans article : pour une case de tableau.
QString RemplaceNomsAstres(const VueTheme& ctx, QString& texte);

} // namespace dessin
