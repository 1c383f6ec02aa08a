#pragma once

#include "shared/Texte.h"

#include <QString>
#include <QVariant>
#include <type_traits>

struct Contexte;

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

// L'accord en nombre d'un mot qui suit une énumération d'astres au choix : « ⟨tient|tiennent⟩ ».
// La lecture d'un palais qui réduit l'énumération à un seul astre prend la forme du singulier ;
// partout ailleurs l'énumération reste entière et prend celle du pluriel.
constexpr QChar kOuvreNombre(0x27E8);
constexpr QChar kFermeNombre(0x27E9);
QString ResoutMarquesNombre(const QString& texte, bool pluriel);

// Le passage obligé de tout texte de la base avant la page. Il résout quatre marques :
// - « [masculin|féminin] » : la forme qui convient au sexe du natif (panneau de naissance) ;
// - « ⟨singulier|pluriel⟩ » : le pluriel (voir ResoutMarquesNombre) ;
// - « ⟦axe+ phrase⟧ », « ⟦axe- phrase⟧ » : la phrase reste, la marque s'en va (le choix d'un côté
//   se fait avant, dans les sections de palais) ;
// - « %n% » (n de 1 à 114) : le nom de l'astre n dans la langue que choisit l'option Langue.
// MarqueNomsAstresRtf écrit le nom en gras ("{\b " nom "}") et, en prose, lui donne l'article que
// sa place demande (« avec %25% » : « avec l'Obstacle », « de %3% » : « du Tigre Blanc ») ; une
// marque seule dans son texte est un nom posé seul (titre, liste) et reste nue. Le texte passé est
// changé et aussi rendu. Un « % » ou un « [ » qui n'ouvre pas une marque valable reste tel quel.
QString MarqueNomsAstresRtf(const Contexte& ctx, QString& texte);
// Les mêmes marques, le nom d'astre écrit seul et sans article : pour une case de tableau.
QString RemplaceNomsAstres(const Contexte& ctx, QString& texte);

} // namespace dessin
