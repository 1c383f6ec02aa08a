#pragma once

#include "platform/db/Recordset.h"
#include "shared/Resultat.h"

#include <QString>

struct Contexte;

// Les villes d'un pays (table du fichier de pays nommée d'après lui : Ville, decalage en h.mn
// positif à l'est, numville, NumPays) : recherche, longitude et décalage, ajout, modification.
namespace personnes
{

// La ville dont le nom contient le texte tel quel, sans égard à la casse (lettres accentuées
// comprises) : cherchée depuis la première ville, ou après la courante quand `suivante` ; elle
// devient courante. Faux, et la courante inchangée, quand il n'y en a pas.
bool ChercheVilleContenant(plateforme::Recordset& villes, const QString& texte, bool suivante);

// Place la table sur la ville de ce nom tapé : sans égard à la casse, aux accents ni aux blancs
// autour. Faux, et la courante inchangée, quand le pays n'a pas de ville de ce nom.
bool PlaceSurVilleTapee(plateforme::Recordset& villes, const QString& nom);

// Place la table sur la ville de ce nom, ou à défaut sur la première qui contient ce texte.
void PlaceSurVille(plateforme::Recordset& villes, const QString& nom);

// Place la table sur la ville de naissance d'une personne : celle de son numéro (Noville, plus
// grand que 0), sinon celle du nom donné. Faux, et la courante inchangée, quand la personne n'a
// pas de ville de la table.
bool PlaceSurVilleNaissance(plateforme::Recordset& villes, const QVariant& Noville, const QString& nom);

// Longitude d'une ville d'après son décalage en h.mn : degrés (positifs) et côté.
struct Longitude
{
    double degres = 0;
    bool ouest = false;
};
Longitude LongitudeDeDecalage(double decalage);

// Décalage en h.mn d'une longitude en degrés : 15 degrés par heure, les minutes entières (les
// secondes tombent), négatif à l'ouest.
double DecalageDeLongitude(double degres, bool ouest);

// Écrit le nom et le décalage d'une ville, nouvelle ou la courante ; la ville écrite devient
// courante. Le nom est pris sans ses blancs de tête et de queue.
Resultat<void> EnregistreVille(plateforme::Recordset& villes, bool ajoute, const QString& nom,
                               double decalage);

// La ville courante devient la ville de naissance de la personne courante (Noville, DECALAGE,
// Ville) ; les décalages du lieu de naissance suivent.
Resultat<void> ValideVille(Contexte& ctx, const plateforme::Recordset& villes,
                           plateforme::Recordset& personne);

} // namespace personnes
