#pragma once

#include "shared/TablesGroupes.h"
#include "studies/ListeAstres.h"

#include <QString>
#include <QVector>

struct Contexte;

// L'étude des groupes d'astres d'un palais et des palais qui lui répondent.
namespace etudes
{

// Les sept études, dans l'ordre où elles sont composées (le quinconce avant le sextile).
struct Etude
{
    int bit;           // bit de ModeSelectionPalais
    const char* titre; // en texte riche, blanc final compris
};
const QVector<Etude>& Etudes();

// Le palais à k pas de p sur la couronne des douze : ((p + k - 1) mod 12) + 1.
int PalaisDecale(int p, int k);
// Les palais partenaires de p pour l'étude d'un bit, dans leur ordre.
QVector<int> Partenaires(int bit, int p);
// Les palais que l'étude tient pour reliés à p (partenaires de chaque étude pressée), sans
// répétition ; le thème les teinte.
QVector<int> PalaisEtudies(int p, int mode);

// Les astres trouvés par groupe (1 à 46) au cours d'une étude.
struct GroupesTrouves
{
    Tableau<int, TablesGroupes::kNombre> GroupeTrouve;
    Tableau<QVector<int>, TablesGroupes::kNombre> AstresTrouves;

    int NbAstresTrouves(int i) const { return static_cast<int>(AstresTrouves(i).size()); }
};

// Porte l'astre n dans ses groupes (1 à 35) et sa disposition (36 à 46) ; un astre déjà porté
// dans un groupe ne l'y est pas deux fois.
void RepereGroupesAstre(const Contexte& ctx, GroupesTrouves& trouves, int n);
// Porte les astres primaires, de gauche puis de droite du palais.
void RepereGroupesPalais(const Contexte& ctx, GroupesTrouves& trouves, int palais);

// Le texte riche de l'étude de NumPalaisSelectionne sous ModeSelectionPalais : les études et
// leurs maisons, puis chaque groupe (1 à 35) trouvé, ses astres trouvés, leur nombre sur la
// taille du groupe et sa liste complète. `trouves` est vidé pour les 46 entrées puis rempli.
QString AfficheEtudePalais(const Contexte& ctx, const ListesGroupes& listes, GroupesTrouves& trouves);

} // namespace etudes
