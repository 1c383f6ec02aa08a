#pragma once

#include "shared/Options.h"
#include "shared/TablesGroupes.h"

#include <QString>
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

void CocheCaseAffichage(CasesAffichage& cases, Options& options, int index, bool coche,
                        const ReactionsCases& reactions);
// Changer d'option d'heure rend aussi la décennie à son calcul (Modes::DecennieFixee).
void CocheCaseHeures(CasesAffichage& cases, Options& options, Modes& modes, bool coche,
                     const ReactionsCases& reactions);
// Les cases prennent l'état des options que le thème lit, sans réaction : la lecture des
// réglages part de là, et une clé absente laisse la case comme son option.
void MontreOptionsDansCases(const Options& o, CasesAffichage& c);

// Choix dans la liste des groupes : position 1 « Aucun », puis les groupes et les dispositions
// dans l'ordre de TablesGroupes. « Aucun » éteint la mise en évidence et garde le dernier code.
void ChoisitGroupe(Options& options, const TablesGroupes& groupes, int position, const QString& texte);

} // namespace personnes
