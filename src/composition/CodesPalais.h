#pragma once

#include <QString>
#include <array>

struct VueTheme;
struct TypePalais;

// Le code des astres d'un palais, les palais qui agissent sur un palais et la liste des règles
// retenues que partagent les évaluateurs de règles.
namespace composition
{

// La barre qui part du palais b couvre b et le palais suivant (1 suit 12) ; b = 0 : pas de barre.
bool BarreCouvre(int premierPalais, int NumPalais);

// Vrai quand une ligne de la colonne gauche ou droite du palais porte l'astre avec ce drapeau
// (annuel vrai : copie mobile, faux : copie natale).
bool PortePalais(const TypePalais& p, int numAstre, bool annuel);

// Le palais, son opposé et ses deux trigones, dans cet ordre.
std::array<int, 4> PalaisExamines(int NumPalais);

// « B » brillance « ;A » astre « , » pour chaque astre du palais (1 à 12), « SAM, » sans astre
// majeur ; texte vide pour tout autre palais.
QString CodifieAstresPalais(const VueTheme& ctx, int NumPalais);

// Une règle est exclue quand un numéro de sa liste d'exclusion est déjà retenu. Les numéros sont
// comparés entiers et sans leurs blancs (2 n'est pas 12) ; un élément vide n'exclut rien.
bool EstExclue(const QString& Exclusion, const QString& AspectsRetenus);

// Ajoute le numéro d'une règle retenue, suivi d'une virgule.
void RetientAspect(QString& AspectsRetenus, int numaspect);

} // namespace composition
