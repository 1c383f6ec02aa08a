#pragma once

#include "platform/page/ControlePage.h"

#include <QString>
#include <optional>
#include <vector>

struct Contexte;
namespace plateforme
{
struct ControlesDonnees;
class Recordset;
} // namespace plateforme

// Le thème médical : les énergies de l'année, du mois et de l'heure de naissance, leurs carences,
// l'énergie du tronc de l'année, le cercle des énergies qui les montre et le rapport qui les
// commente.
namespace medical
{

// Les sept nombres du thème, recalculés à chaque thème ; 0 tant qu'aucune ligne n'est trouvée.
struct EnergiesMedicales
{
    int EnergieAnnee = 0;
    int EnergieMois = 0;
    int EnergieHeure = 0;
    int CarenceAnnee = 0;
    int CarenceMois = 0;
    int CarenceHeure = 0;
    int EnergieElementAnnee = 0; // 1 à 10, les troncs rangés deux par deux par élément
};

// Une ligne d'énergie (sorte 2) ou de tronc (sorte 3) de la table ELEMENTS.
struct LigneEnergie
{
    int NumEnergie = 0;
    int NumCarence = 0;
    QString Carence;
    QString Element;
    QString Description;
    QString DescriptionCarence;
};

// Les lignes d'énergie et de tronc dans l'ordre de la table ; chaque recherche rend la première
// ligne qui convient, comme la recherche du contrôle de données.
struct TableEnergies
{
    std::vector<LigneEnergie> energies;
    std::vector<LigneEnergie> troncs;

    const LigneEnergie* parEnergie(int NumEnergie) const;
    const LigneEnergie* parCarence(int NumCarence) const;
    const LigneEnergie* parTronc(const QString& Carence) const;
};

// Lit les sortes 2 et 3 de ELEMENTS, leurs marques résolues pour le natif du contexte ; le
// recordset revient sur sa ligne d'avant.
TableEnergies LitTableEnergies(const Contexte& ctx, plateforme::Recordset& ELEMENTS);

// Les deux énergies forment un pôle : elles partagent une place du cercle.
bool FormentPole(int a, int b);
// L'énergie i est du côté du cercle de l'élément du tronc (énergie de tronc 1 à 10).
bool DuCoteDeLElement(int EnergieElementAnnee, int i);

EnergiesMedicales CalculeEnergies(const TableEnergies& table, int SECTEURPERSO, int NumSigneMois,
                                  int HeureChinNaissance, const QString& TroncAnneeNatale);

// Ce que le thème lit du thème dessiné, de la fiche et des options.
struct EntreesThemeMedical
{
    int SECTEURPERSO = 0;
    int NumSigneMois = 0;
    int HeureChinNaissance = 0;
    QString TroncAnneeNatale;
    QString TexteQualiteCosmique;
    QString qualitecosm; // « C » cohérente, toute autre valeur incohérente
    bool Homme = true;
    // Textes de qualité cosmique (ASPECTS, TypeAspect -1) : l'introduction (NumAspect 0) et les
    // quatre cas (NumAspect 1 à 4, rangés de 0 à 3).
    QString introductionQualite;
    QString textesQualite[4];
};

// Lit les entrées sur le contexte (thème dressé, options) et sur les tables ; les recordsets
// reviennent sur leur ligne d'avant.
EntreesThemeMedical LitEntreesThemeMedical(const Contexte& ctx, plateforme::ControlesDonnees& donnees);

// Numéro 1 à 4 du texte de qualité cosmique selon le sexe et la qualité.
int NumAspectQualite(bool Homme, const QString& qualitecosm);

// Le cercle des énergies, dessiné à la ligne courante ; Rayon en pour cent de la hauteur
// imprimable. Les disques A, M et H, les carrés des carences et les triangles des tendances se
// tiennent chacun à la place de leur énergie, côte à côte quand ils y sont plusieurs ; une légende
// les explique sous le cercle. La ligne courante finit sous la légende, au moins 2,5 × ((Rayon + 1)
// % de la hauteur + 700 twips) plus bas.
void DessineEnergies(page::ControlePage& planche, int Rayon, const EnergiesMedicales& e);

// Texte riche dans une boîte grise sans bordure à la position courante ; une hauteur 0 prend
// celle du texte. La boîte passe entière à la feuille suivante si elle déborde de la page.
void AfficheTexteEncadre(page::ControlePage& planche, double Largeur, double Hauteur,
                         const QString& TexteRtf);

// Les textes du rapport, en texte riche.
QString TexteTitreThemeMedical();
QString TexteQualiteCosmiqueEncadre(const EntreesThemeMedical& entrees);
QString TexteEnergies(const TableEnergies& table, const EnergiesMedicales& e);
QString TexteFaiblesses(const TableEnergies& table, const EnergiesMedicales& e);

// Écrit le thème médical dans la page, dont l'appelant a commencé le document, sur une nouvelle
// feuille ; à la suite d'une page de garde, qui finit déjà par une feuille neuve, il part de la
// position courante. Rend les sept nombres.
EnergiesMedicales AffThemeMedical(page::ControlePage& planche, const EntreesThemeMedical& entrees,
                                  const TableEnergies& table, bool apresPageDeGarde);
// Le chapitre médical de l'interprétation, lu sur le thème et la personne courante : sur une
// nouvelle feuille.
EnergiesMedicales AffThemeMedical(page::ControlePage& planche, const Contexte& ctx,
                                  plateforme::ControlesDonnees& donnees);

} // namespace medical
