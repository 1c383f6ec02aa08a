#pragma once

#include "shared/Contexte.h"

#include <functional>

namespace personnes
{

// Ce que font les cases d'affichage et la case d'heure quand leur état change. Cocher ou
// décocher une case par programme passe par ces fonctions, qui ne font rien quand l'état ne
// change pas (comme un clic qui ne change rien).
struct ReactionsCases
{
    // Enregistre les réglages (SauveConfig).
    std::function<void()> sauveReglages;
    // Refait la table de hiérarchie des astres après un changement de « Influence ».
    std::function<void()> refaitHierarchie;
};

void CocheCaseAffichage(Contexte& ctx, int index, bool coche, const ReactionsCases& reactions);
void CocheCaseHeures(Contexte& ctx, bool coche, const ReactionsCases& reactions);
// Les cases prennent l'état des options que le thème lit, sans réaction : la lecture des
// réglages part de là, et une clé absente laisse la case comme son option.
void MontreOptionsDansCases(const Options& o, CasesAffichage& c);

// Choix dans la liste des groupes : position 1 « Aucun », puis les groupes et les dispositions
// dans l'ordre de TablesGroupes. « Aucun » éteint la mise en évidence et garde le dernier code.
void ChoisitGroupe(Contexte& ctx, int position, const QString& texte);

} // namespace personnes
