#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <climits>
#include <functional>

// Les marques des textes de lecture (docs/lectures.md) : chaque phrase « ⟦étiquettes phrase⟧ »
// dit ce qu'elle affirme (« 0 » ou un côté d'axe « axe+ », « axe- ») et ce qu'elle demande au thème ;
// un membre « ⦃conditions membre⦄ » ne s'imprime que sous ses conditions. Elles ne s'impriment
// jamais telles quelles : une lecture les résout (la section d'un palais, par la composition),
// sinon elles se défont en gardant tout.
namespace texte
{

inline constexpr QChar kOuvrePhrase(0x27E6); // ⟦
inline constexpr QChar kFermePhrase(0x27E7); // ⟧
inline constexpr QChar kOuvreMembre(0x2983); // ⦃
inline constexpr QChar kFermeMembre(0x2984); // ⦄
// L'accord d'un mot avec une énumération d'astres : « ⟨singulier|pluriel⟩ ».
inline constexpr QChar kOuvreNombre(0x27E8);
inline constexpr QChar kFermeNombre(0x27E9);

struct Condition
{
    enum class Sorte
    {
        Ici,    // dans le palais lu
        Face,   // dans le palais opposé
        Autour, // dans le palais, en face ou en trigone
        Flanc,  // dans l'un des deux palais qui encadrent
        Eclat,  // degré d'éclat de l'astre là où il se tient
        Sexe,
        Age,            // âge en suì à la date d'étude
        Branche,        // le palais lu est celui de l'une de ces branches (1 Rat … 12 Sanglier)
        MajeurBrillant, // un astre majeur au degré 3 à 5 dans le palais lu
    };
    Sorte sorte = Sorte::Ici;
    bool nie = false;
    QVector<int> astres; // Ici à Flanc : la liste ; Branche : les branches
    bool tous = false;   // « + » : tous les astres de la liste, sinon l'un d'eux
    int degreMin = 0;    // Eclat : degrés admis
    int degreMax = 0;
    int astreEclat = 0; // Eclat : 0 pour l'astre du texte
    bool homme = false; // Sexe
    int ageMin = 0;     // Age : ageMin ≤ âge < ageMax
    int ageMax = INT_MAX;

    bool porteSurAstres() const { return sorte <= Sorte::Flanc; }
};

// Un morceau de phrase : texte libre, ou membre conditionnel.
struct Morceau
{
    QString texte;
    bool membre = false;
    QVector<Condition> conditions;
};

struct Phrase
{
    QString avant;        // ce qui la sépare de la précédente : blancs, « \par »
    bool marquee = false; // enfermée dans une marque de phrase
    QString axe;          // vide : n'affirme aucun côté
    int cote = 0;         // +1 ou -1 quand axe n'est pas vide
    bool classee = false; // porte « 0 » ou un côté d'axe
    QVector<Condition> conditions;
    QVector<Morceau> morceaux;
};

struct TexteLecture
{
    QVector<Phrase> phrases;
    QString fin;         // ce qui suit la dernière phrase
    QStringList defauts; // ce que l'analyse n'a pas compris
};

TexteLecture AnalyseLecture(const QString& texte);
// La même analyse, gardée d'un appel à l'autre pour les textes qui reviennent (ceux de la base).
const TexteLecture& AnalyseLectureGardee(const QString& texte);

// Une étiquette de condition lue seule (« ici:58/30 », « !brillant », « age>=60 ») ; faux quand elle
// n'en est pas une.
bool LisCondition(const QString& etiquette, Condition& condition);

// Ce que la lecture d'un texte demande à qui le lit.
struct JugeLecture
{
    // Une condition vaut-elle ? (toujours vrai par défaut)
    std::function<bool(const Condition&)> vaut;
    // Les astres de la liste d'une condition que le thème place où elle regarde (pour réduire une
    // énumération à ceux-là) ; rien par défaut : l'énumération reste entière.
    std::function<QVector<int>(const Condition&)> presents;
    // La phrase qui affirme ce côté de cet axe s'imprime-t-elle ? (toujours par défaut)
    std::function<bool(const QString& axe, int cote)> garde;
    // Appelée pour chaque phrase imprimée, avec les conditions qu'elle a remplies (les siennes et
    // celles de ses membres gardés) et son texte rendu.
    std::function<void(const Phrase& phrase, const QVector<Condition>& remplies, const QString& rendu)>
        imprimee;
};

// Le texte tel qu'il s'imprime : phrases et membres dont les conditions valent et que le jugement
// garde, énumérations réduites, accords en nombre résolus là où une énumération a été réduite, marques
// de phrase et de membre ôtées.
QString RendsLecture(const TexteLecture& texte, const JugeLecture& juge);

// Le texte sans ses marques, toutes ses phrases et tous ses membres gardés.
QString DefaitMarques(const QString& texte);

// Une marque à deux formes « ouvre forme1|forme2 ferme » : la première ou la seconde forme. Un
// ouvrant sans fermant, ou qui ne tient pas exactement une barre entre lui et son fermant, reste
// tel quel.
QString ResoutMarquesDoubles(const QString& texte, QChar ouvrant, QChar fermant, bool premiere);

// « ⟨singulier|pluriel⟩ » : la forme du nombre donné.
QString ResoutMarquesNombre(const QString& texte, bool pluriel);

// Les côtés d'axes que le texte affirme, dans l'ordre (pour les essais et les relevés).
QVector<std::pair<QString, int>> AxesDuTexte(const QString& texte);

} // namespace texte
