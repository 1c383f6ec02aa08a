#pragma once

#include "platform/db/Recordset.h"
#include "shared/TablesAstres.h"
#include "shared/TablesGroupes.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct Contexte;

// La liste des astres de la fenêtre des astres : ses lignes, leurs tris, les sélections
// enregistrées et la fiche d'un astre.
namespace etudes
{

// Groupes d'astres (1 à 35) et dispositions (36 à 46).
constexpr int kDernierGroupe = 35;

// Par groupe, les noms français de ses astres joints par « , » et leur nombre. Un astre compte
// une fois dans un groupe même si deux de ses champs le nomment : un groupe n'a jamais plus
// d'astres trouvés que d'astres en tout.
struct ListesGroupes
{
    Tableau<QString, TablesGroupes::kNombre> NomsGroupesAstres;
    Tableau<int, TablesGroupes::kNombre> NbAstresGroupe;
};

// Le premier groupe de `de` à `a` dont le code est `code` sans ses blancs, 0 quand aucun.
int GroupeDuCode(const TablesGroupes& groupes, const QString& code, int de, int a);
// Les groupes (1 à `dernier`) que nomment GRP1, GRP2 et GRP3 de l'astre, dans cet ordre, sans
// répétition.
QVector<int> GroupesAstre(const TablesGroupes& groupes, const FicheAstre& fiche, int dernier);
// Les listes des groupes 1 à `dernier` (35 pour la fenêtre des astres, 46 pour celle des palais).
ListesGroupes ConstruitListesGroupes(const TablesAstres& astres, const TablesGroupes& groupes, int dernier);

// Colonnes de la liste, dans leur ordre.
enum class Colonne
{
    Numero,
    Nom,
    Hierarchie,
    Nature,
    Element,
    Groupe,
    Disposition,
};
constexpr int kNombreColonnes = 7;
// Légende et largeur (twips) de chaque colonne.
QString LegendeColonne(Colonne c);
int LargeurColonne(Colonne c);

struct LigneAstre
{
    int numAstre = 0;
    QString cle;          // « C_7 »
    QStringList textes;   // une par colonne ; « 007 » pour le numéro
    QVector<int> groupes; // numéros des groupes de la colonne « Groupe »

    const QString& texte(Colonne c) const { return textes[static_cast<int>(c)]; }
};

// Les noms des groupes d'un texte de la colonne « Groupe », sans les marques « \par » que la fiche
// en texte riche garde : la liste les montre séparés, la bulle un par ligne.
QStringList NomsDuTexteGroupe(const QString& texteGroupe);

// Les 114 lignes dans l'ordre de la table ; le nom suit l'option Langue.
QVector<LigneAstre> LignesAstres(const Contexte& ctx);

// Le tri de la liste : une colonne et un sens.
struct EtatTri
{
    Colonne colonne = Colonne::Numero;
    bool descendant = false;
};
// Un clic sur l'en-tête : descendant quand la colonne était déjà triée en montant, sinon montant.
EtatTri ClicColonne(EtatTri courant, Colonne c);
// Les rangs des lignes dans l'ordre du tri ; à textes égaux l'ordre d'avant est gardé.
QVector<int> OrdreLignes(const QVector<LigneAstre>& lignes, const QVector<int>& ordreCourant, EtatTri tri);

// Les rangs (1 et plus) d'une liste enregistrée : chaque morceau qui précède un retour chariot,
// lu en décimal ; ce qui suit le dernier retour chariot est ignoré, comme un rang hors de la
// liste ou illisible.
QVector<int> RangsSelection(const QString& listeAstres, int nombreLignes);

// Une sélection enregistrée de la table SelectionAstres.
struct SelectionEnregistree
{
    QString nom;         // Nature
    QString listeAstres; // vide pour la première, qui veut dire « aucune »
};
QVector<SelectionEnregistree> LitSelections(plateforme::Recordset& SelectionAstres);

// Les marques qu'une sélection laisse : toutes effacées, puis celles des astres aux rangs
// de la liste triée par numéro (`ordreNumeros`, les numéros d'astre dans cet ordre). La
// position 0 efface seulement.
void AppliqueSelection(Tableau<int, TablesAstres::kNombre>& marques, const QVector<int>& ordreNumeros,
                       const QVector<SelectionEnregistree>& selections, int position);

// Les textes longs d'un astre (mémos de ASTRES), nuls quand la table n'en a pas.
struct TextesAstre
{
    QVariant nomFrancaisComplet;
    QVariant PartieCorps;
    QVariant Aliments;
    QVariant Objets;
};
TextesAstre LitTextesAstre(plateforme::Recordset& ASTRES, int numAstre);

// « Astre <hiérarchie>, Nature : …, Elément : … », sous la liste.
QString LegendeAstre(const LigneAstre& ligne);
// La fiche d'un astre en texte riche : titre, parties du corps, aliments, objets, groupes.
QString ComposeFicheAstre(const Contexte& ctx, const LigneAstre& ligne, const TextesAstre& textes,
                          const ListesGroupes& listes);

} // namespace etudes
