#pragma once

#include "calendar/HeureLegale.h"
#include "platform/db/Recordset.h"
#include "shared/Resultat.h"

#include <QString>
#include <QVariant>
#include <optional>

struct Lieux;
struct PanneauNaissance;

namespace calendrier
{

// Années que la zone de date accepte.
constexpr int kAnneeMinimale = 300;
constexpr int kAnneeMaximale = 9998;

// Décalage de ville d'une fiche (champ DECALAGE, h.mn) ; rien quand il est vide ou illisible.
std::optional<double> DecalageFiche(const QVariant& DECALAGE);

// Remplit l'élément « lieu » (Lieux::Naissance ou Lieux::Etude) des décalages de lieu à partir du
// décalage de la ville en h.mn.
void CalculeDecalageLieu(Lieux& lieux, int lieu, double decalage);

// Élément 1 des décalages de lieu, depuis le champ DECALAGE de la fiche courante. Un décalage
// vide compte pour 0.00 ; rend faux dans ce cas.
bool CalculeDecalageNaissance(Lieux& lieux, const plateforme::Recordset& personne);

// Texte du libellé « Décalage lieu » pour le champ DECALAGE d'une fiche : « ##0.00 » avec un
// point, ou la mention d'un décalage inconnu.
QString TexteDecalageLieu(const QVariant& DECALAGE);

// Date de naissance corrigée depuis le panneau de naissance (lieux : la date corrigée, le refus) :
// l'heure légale saisie devient
// l'heure solaire du lieu quand SiCorrige vaut 1 (sinon l'heure saisie est prise pour solaire).
// ZONELIBRE et DECALAGE sont les champs de la fiche de la personne. Une zone de date vide ne change
// rien. Quand aucune période ne couvre la date, ou que la ville n'a pas de décalage connu alors que
// la période en veut un, la date corrigée n'est pas faite : Lieux::RefusNaissance dit pourquoi, et
// le thème ne se dresse pas. Rend l'avertissement que la fenêtre montre avant d'enregistrer la
// fiche ; une année hors des bornes est une erreur qui ne change rien.
Resultat<std::optional<Avertissement>> CorrigeDate(Lieux& lieux, PanneauNaissance& panneau, int SiCorrige,
                                                   const PeriodesLegales& periodesNaissance,
                                                   const VilleCourante& villeNaissance,
                                                   const QVariant& ZONELIBRE, const QVariant& DECALAGE);

} // namespace calendrier
