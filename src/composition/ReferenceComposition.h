#pragma once

#include "platform/db/BaseDonnees.h"
#include "shared/Resultat.h"
#include "shared/Tableau.h"

#include <QString>
#include <QVector>

// Les tables de référence que lit la composition des textes, lues une fois et tenues en mémoire
// dans l'ordre de leurs lignes. Les recherches rendent « rien » quand aucune ligne ne convient :
// jamais la ligne d'une recherche précédente.
namespace composition
{

// Une ligne de ASPECTS : règle d'interprétation (sortes 1, 2, 3, 100) ou texte fixe (sortes
// négatives). Un texte nul de la table reste un QString nul.
struct LigneAspect
{
    int TypeAspect = 0;
    int numaspect = 0;
    bool aNumero = false; // numaspect renseigné
    QString combinaison;
    QString Exclusion;
    QString Description;
};

// Une ligne de GROUPES ; la k-ième ligne est le groupe d'ordre k.
struct LigneGroupe
{
    QString numgroupe;
    QString Nom;
    int numordre = 0;
    QString listeAstres;
    QVector<int> astres; // numéros des codes de listeAstres, 0 pour un code qui ne nomme aucun astre
    double BrillanceMin = 0;
    double BrillanceMax = 0;
    QString Description;
    QString DescripMeta; // nul quand la table ne le donne pas
};

// Une ligne de AXES : une question sur laquelle deux textes d'un palais pourraient se contredire.
// Faste : le côté que la tradition tient pour heureux (+1 Plus, -1 Moins, 0 aucun des deux).
struct LigneAxe
{
    QString Axe;
    QString Libelle;
    QString Plus;
    QString Moins;
    int Faste = 0;
};

struct LigneSecteur
{
    int Numero = 0;
    QString Nom;
    QString Description;
};

// Ce que la composition lit d'un astre de ASTRES en plus du catalogue du thème.
struct FicheAstreComposition
{
    int numelem = 0;
    QString AssistantsAttitresPrivilegies;
    QString AssistantsAttitres;
    QString AssistantsCommuns;
    QString AssistantsCollectifs;
    // La fiche de l'astre, telle que les rapports l'impriment dans un palais (textes marqués).
    QString Decription;
    QString DescMeta;
};

struct ReferenceComposition
{
    QVector<LigneAspect> aspects;
    QVector<LigneGroupe> groupes;
    QVector<LigneSecteur> secteurs;
    QVector<LigneAxe> axes;
    Tableau<FicheAstreComposition, 114> astres;

    // Rang de la première ligne de la sorte donnée, -1 s'il n'y en a pas.
    int premierAspect(int TypeAspect) const;
    // Première ligne de la sorte et du numéro donnés, nullptr s'il n'y en a pas.
    const LigneAspect* trouveAspect(int TypeAspect, int NumAspect) const;
    const LigneGroupe* trouveGroupe(const QString& numgroupe) const;
    // Le groupe à la position k (1 pour la première ligne), nullptr hors de la table.
    const LigneGroupe* groupeALaPosition(int k) const;
    const LigneSecteur* trouveSecteur(int Numero) const;
    const LigneAxe* trouveAxe(QStringView Axe) const;
    // Le texte de l'année (sorte 4) d'un astre annuel dans un secteur (1 à 12), nullptr s'il manque.
    const LigneAspect* texteAnnuel(int numAstre, int NumSecteur) const;
};

// Sorte des textes de ASPECTS qui lisent une copie de l'année d'étude dans son secteur.
constexpr int kSorteAnnuelle = 4;

// Texte d'un aspect fixe, marques d'axes défaites ; vide, avec un avertissement au journal, quand la
// ligne manque.
QString TexteAspect(const ReferenceComposition& reference, int TypeAspect, int NumAspect);

// Numéro d'astre d'un code « A » suivi du numéro (A12, A99) ; 0 pour tout autre texte.
int NumeroCodeAstre(QStringView code);

// Lit ASPECTS, GROUPES, SECTEUR, AXES et les champs de ASTRES qui servent ici.
Resultat<ReferenceComposition> ChargeReferenceComposition(plateforme::BaseDonnees& base);

} // namespace composition
