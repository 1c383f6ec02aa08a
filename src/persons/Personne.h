#pragma once

#include "chart/AfficheTheme.h"
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "shared/Panneaux.h"
#include "shared/Resultat.h"
#include "shared/ValeurDate.h"

#include <QString>
#include <QVector>
#include <optional>

// La fiche d'une personne : une ligne d'une table de liste de la base des personnes. La
// personne courante est la ligne courante du jeu d'enregistrements PERSONNE.
namespace personnes
{

// Longueur des champs Nom et Prenom de la fiche, comme celle de Ville : la saisie et l'import
// refusent un nom plus long.
inline constexpr int kLongueurMaxNom = 50;

// Prénom, un blanc et nom, chacun sans ses blancs de tête et de queue.
QString NomAffiche(const plateforme::Recordset& personne);

// Numéro donné par la base à la personne (champ Compteur).
qint64 Compteur(const plateforme::Recordset& personne);
// Une personne se retrouve par sa ligne, jamais par ses noms : deux homonymes restent deux
// personnes. La ligne est celle du fichier (rowid), unique même dans une table importée dont
// le Compteur ne serait pas tenu par la base.
using IdPersonne = plateforme::Recordset::Signet;
// Rend courante la personne de cette ligne ; faux (et la courante inchangée) quand il n'y en a pas.
bool AllerALaPersonne(plateforme::Recordset& personne, IdPersonne id);

// « M » (sans égard à la casse) est un homme ; tout le reste, vide compris, une femme.
bool EstHomme(const QVariant& sexe);
// CORRIGE vrai ; vide compte pour faux.
bool EstCorrigee(const QVariant& corrige);
// Nombre entier d'un champ, rien quand il est vide ou illisible.
std::optional<int> EntierChamp(const QVariant& valeur);

// Date de naissance légale saisie (« aaaa-mm-jj » en base) et heure (« HH:mm »).
std::optional<ValeurDate> DateChamp(const QVariant& valeur);
std::optional<ValeurDate> HeureChamp(const QVariant& valeur);
QString TexteDateChamp(const ValeurDate& date);

// En-tête de la barre du bas : « nom : jj/mm/aaaa à HH:mm ,   année chinoise » ; rien quand
// un des champs manque (l'en-tête garde alors son texte).
std::optional<QString> EnTetePersonne(const QString& NomSel, const plateforme::Recordset& personne);

// Un élément de la liste des personnes.
struct ElementListe
{
    IdPersonne id = 0;
    QString nom;   // nom affiché
    int signe = 0; // SECTEURPERSO, 0 quand le thème n'a jamais été dressé
    QString annee; // ANNEECHIN
};

// Les éléments de ces lignes de la liste ouverte (des signets qui se suivent dans la table), dans
// leur ordre, lus dans le fichier en une requête de quatre champs ; la ligne courante ne bouge pas.
// Une ligne que le fichier n'a plus garde son signet, sans nom.
QVector<ElementListe> ElementsListe(const plateforme::Recordset& personne,
                                    const QVector<IdPersonne>& signets);

// Une liste de personnes : une table de la base des personnes.
struct ListePersonnes
{
    QString table;
    QString texte; // « Liste » et le nom de la table
    bool celebres; // la liste « célébrités » a son image à elle
};

// Les listes de la base, dans l'ordre du catalogue ; les tables du moteur « MSys… » n'en sont pas.
QVector<ListePersonnes> ListesDeLaBase(const plateforme::BaseDonnees& personnes);

// Ouvre une liste : la table est cherchée au catalogue, jamais composée dans le SQL. Seule la
// ligne courante est tenue en mémoire : une liste de cent mille personnes s'ouvre d'un coup.
Resultat<void> OuvreListe(plateforme::Recordset& personne, plateforme::BaseDonnees& base,
                          const QString& table);

// Ajoute une personne avec ses valeurs par défaut (« Nom » et « Prénom » suivis de son
// numéro, née le 01/01/1970 à 12:00, un homme, sans ville) et la rend courante. Tout ou rien :
// en cas d'échec la liste reste telle qu'elle était.
Resultat<qint64> AjoutePersonne(plateforme::Recordset& personne, plateforme::BaseDonnees& base);

// Supprime la personne courante ; la première de la liste devient courante. Tout ou rien.
Resultat<void> SupprimePersonne(plateforme::Recordset& personne, plateforme::BaseDonnees& base);

// Écrit des champs dans la ligne courante d'un coup (édition, affectation, enregistrement).
Resultat<void> EcritChamps(plateforme::Recordset& personne, const QList<QPair<QString, QVariant>>& champs);

// Écrit la naissance du panneau dans la ligne courante : date, heure, case « Corrige » et zone
// (la clé, première lettre de l'élément choisi, « A » sans zone). Une zone de date vide n'écrit rien.
Resultat<void> EcritNaissance(plateforme::Recordset& personne, const PanneauNaissance& panneau);

// Écrit dans la ligne courante ce que le thème a calculé des piliers de naissance : l'année
// (SECTEURPERSO, NUMMOISCHIN, ANNEECHIN, Destin, qualitecosm) et l'heure (HEURECHIN, NUMJOURCHIN,
// Remarque), en une seule modification. Les rapports et la liste les relisent dans la fiche.
Resultat<void> EcritPiliersNaissance(plateforme::Recordset& personne, const theme::PiliersNaissance& piliers);

} // namespace personnes
