#pragma once

#include <QString>

// Les cinq éléments, leurs deux cycles et les relations qui s'en déduisent. Les mots sont
// comparés en capitales (accents compris) : « Eau », « eau » et « EAU » sont le même élément,
// « Metal » sans accent ou un mot suivi d'un blanc n'en est pas un.
namespace composition
{

// Codes de relation de A à B ; ce sont aussi les numéros des textes fixes des aspects -2 à -10.
enum RelationElements
{
    AucuneRelation = 0,
    AGenereB = 1,
    BGenereA = 2,
    MemeElement = 3,
    BControleA = 4,
    AControleB = 5
};

// Mode 0 : A est un tronc et B une branche ; 2 : deux troncs ; 3 : deux branches ; tout autre
// mode : deux mots d'élément pris tels quels. Un nom inconnu n'a pas d'élément (code 0).
int CalculeRelationElements(const QString& A, const QString& B, int Mode);

// Le verbe qui se place entre A et B (« génère », « afflige »…), vide hors des cinq éléments.
QString DecritRelationElements(const QString& ElementA, const QString& ElementB);

// L'état de l'énergie de B sous l'influence de A, vide hors des cinq éléments.
QString DetermineEtatEnergie(const QString& ElementA, const QString& ElementB);

} // namespace composition
