#pragma once

#include "composition/EtatComposition.h"
#include "composition/ReferenceComposition.h"
#include "shared/MarquesAxes.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <utility>

struct Contexte;

// Une section de palais ne dit qu'une chose sur chaque axe de AXES. Les textes marquent leurs
// affirmations « ⟦axe+ phrase⟧ » ou « ⟦axe- phrase⟧ » ; la section s'écrit en deux passages :
// le premier relève les affirmations de tout ce qu'elle imprime, le choix d'un côté par axe se
// fait entre les deux, le second n'imprime que les phrases du côté choisi. Hors section, les
// marques sont seulement défaites.
namespace composition
{

using texte::AxesDuTexte;
using texte::DefaitMarquesAxes;
using texte::GardeCotes;

// Le côté de chaque axe : la lecture du secteur par les astres primaires (sorte 1) d'abord, puis
// l'astre primaire le plus brillant du palais (ou, palais vide, du palais opposé) quand ses textes
// ne disent qu'un côté, enfin la somme des poids (rang de l'astre × éclat dans son palais). Les
// poids tirent vraiment dans les deux sens quand le plus lourd pèse moins d'une fois et demie
// l'autre : l'axe prend 0 et ses poids vont dans partages.
QHash<QString, int> ChoisitCotes(const Contexte& ctx, const QVector<AffirmationAxe>& affirmations,
                                 int NumPalais, QHash<QString, std::pair<double, double>>* partages);

// La phrase qui dit qu'un palais tire dans les deux sens sur un axe et pèse les deux côtés.
QString PhraseEquilibre(const LigneAxe& axe, double poidsPlus, double poidsMoins);

// Un texte lu dans la section de palais en cours (ou hors section) : compagnons et éclat de son
// astre (sortes 1 à 3), affirmations relevées au premier passage, côtés gardés au second.
QString LisDansPalais(const Contexte& ctx, EtatComposition& etat, const QString& texte, int numAstre,
                      int sorte, int NumPalais);

void OuvreSection(EtatComposition& etat, int NumPalais);
// Fin du premier passage : le choix des côtés.
void ArreteReleve(const Contexte& ctx, EtatComposition& etat);
// Fin de la section : les phrases d'équilibre de ses axes partagés, et l'état rendu hors section.
QString FermeSection(const ReferenceComposition& reference, EtatComposition& etat);

// Une section de palais dont tout le texte sort d'une fonction : écrite deux fois, la seconde
// avec les côtés choisis, suivie de ses phrases d'équilibre.
template <typename Redige>
QString RedigeSectionPalais(const Contexte& ctx, const ReferenceComposition& reference, EtatComposition& etat,
                            int NumPalais, Redige redige)
{
    OuvreSection(etat, NumPalais);
    redige();
    ArreteReleve(ctx, etat);
    const QString texte = redige();
    return texte + FermeSection(reference, etat);
}

// Premier astre nommé par une règle (« A » suivi de son numéro), 0 sans astre.
int AstreDeLaRegle(const QString& combinaison);

} // namespace composition
