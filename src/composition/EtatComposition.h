#pragma once

#include "shared/MarquesLecture.h"
#include "shared/Tableau.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <utility>

namespace composition
{

// Ce qu'un texte lu dans un palais affirme sur un axe de AXES (côté +1 ou -1), avec l'astre dont il
// est la lecture (0 : aucun) et la portée de sa phrase (une période ou toute la vie).
struct AffirmationAxe
{
    QString axe;
    int cote = 0;
    int numAstre = 0;
    bool periode = false;
};

// Ce qui pèse d'un côté et de l'autre d'un axe dans un palais, et les astres qui tirent de chaque
// côté (dans l'ordre de leur poids).
struct PoidsAxe
{
    double plus = 0;
    double moins = 0;
    QVector<int> astresPlus;
    QVector<int> astresMoins;
};

// La décision d'un palais : pour chaque axe que ses textes tranchent, le côté retenu (+1, -1 ; 0
// quand les deux se valent), pour toute la vie et pour la période à part.
struct DecisionPalais
{
    QHash<QString, int> cotesVie;
    QHash<QString, int> cotesPeriode;
    QHash<QString, PoidsAxe> poidsVie;
    QHash<QString, PoidsAxe> poidsPeriode;

    const QHash<QString, int>& cotes(bool periode) const { return periode ? cotesPeriode : cotesVie; }
    const QHash<QString, PoidsAxe>& poids(bool periode) const { return periode ? poidsPeriode : poidsVie; }
};

// Une phrase qu'une lecture de palais a imprimée, telle que les essais la relisent : d'où elle vient,
// ce qu'elle affirme, ce qu'elle demandait au thème (ses conditions et celles de ses membres gardés).
struct PhraseImprimee
{
    int palais = 0;
    int section = 0; // la section de palais en cours (0 : hors section)
    int astre = 0;   // l'astre du texte
    bool groupe = false;
    QString axe;
    int cote = 0;
    bool periode = false;
    QVector<texte::Condition> conditions;
    QString texte;
};

struct DecisionsTheme
{
    bool prises = false;
    quint64 empreinte = 0; // du thème et de la date d'étude dont elles viennent
    Tableau<DecisionPalais, 12> palais;
};

// Ce que les procédures de composition laissent derrière elles pour leurs appelants : la liste
// des règles retenues pendant une évaluation et les résultats de la force des groupes, que
// l'analyse Flash relit après l'appel.
struct EtatComposition
{
    static constexpr int kGroupes = 35;

    // Numéros des règles retenues dans l'évaluation en cours, chacun suivi d'une virgule.
    QString AspectsRetenus;

    Tableau<int, kGroupes> PctGroupe;       // par numordre : part des astres du groupe présents
    Tableau<int, kGroupes> BrillanceGroupe; // par numordre : somme des (brillance − 2)
    QString GroupesActifs;                  // « G » numordre « , » pour chaque groupe à 50 % ou plus
    int BarreGroupe = 0;                    // 1 Barre de Coupe, 2 Barre de Néant sur le palais ou un trigone
    int PctGroupeDominant = 0;
    int GroupeDominant = 0; // numordre 1 à 9, 0 quand aucun profil n'est présent
    QString ProfilDominant;

    // La lecture en cours. Releve : la décision se prend, les affirmations des textes se notent
    // au lieu de choisir leurs phrases. PalaisSection : la section de palais que le rapport écrit (0 :
    // hors section) ; PartagesTus : les axes partagés dont elle a tu une phrase ; PartageDit : la
    // phrase de partage du rapport est écrite (une seule par rapport).
    bool Releve = false;
    QVector<AffirmationAxe> Affirmations;
    DecisionsTheme decisions;
    int PalaisSection = 0;
    QVector<std::pair<QString, bool>> PartagesTus; // axe, période
    bool PartageDit = false;
    // Quand il est posé, chaque phrase imprimée par une lecture de palais s'y note (pour les essais).
    QVector<PhraseImprimee>* Journal = nullptr;
};

} // namespace composition
