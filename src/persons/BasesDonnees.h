#pragma once

#include "platform/db/ControlesDonnees.h"
#include "platform/dialogs/Dialogues.h"
#include "shared/Resultat.h"

#include <functional>

namespace personnes
{

// Étapes du compactage de la base des personnes, dans leur ordre.
enum class EtapeCompactage
{
    Verification, // la base est saine
    Compactage,   // la copie compactée est écrite et relue
    Sauvegarde,   // la nouvelle sauvegarde a remplacé l'ancienne
    Remplacement  // la copie compactée a pris la place de la base
};

// Comment la base des personnes s'ouvre après le compactage.
enum class AccesPersonnes
{
    Ecriture,
    LectureSeule // le fichier est en lecture seule : on le consulte, rien n'y est écrit
};

// Nombre de sauvegardes gardées : « NEBOR.BAK », la plus récente, et les précédentes datées
// « NEBOR-aaaammjj-hhmmss-mmm.BAK ».
inline constexpr int kGenerationsSauvegarde = 5;

// Prépare la base des personnes avant son ouverture, en ne perdant jamais ni personne ni
// sauvegarde :
// - une écriture interrompue (arrêt net) est annulée par SQLite, et l'utilisateur le sait ;
// - un fichier en lecture seule est laissé tel quel et s'ouvre en lecture seule ;
// - une base absente ou vide alors qu'une sauvegarde contient des personnes : restauration proposée ;
// - une base abîmée : restauration de la dernière sauvegarde saine ou base vide proposées, le
//   fichier abîmé gardé à part sans y rien écrire ;
// - une base tenue par un autre programme (lecture ou écriture en cours) n'est ni compactée ni
//   remplacée, et son journal n'est pas pris pour un arrêt net ;
// - une base d'où des personnes de la dernière sauvegarde ont disparu sans que Kelan les
//   supprime ne la remplace qu'avec l'accord de l'utilisateur ;
// - sinon la base est vérifiée, compactée dans une copie vérifiée, sauvegardée (cinq
//   générations), puis remplacée d'un coup par la copie.
// Une erreur dit pourquoi le programme ne peut pas continuer (message pas encore montré).
// `continuer`, appelé après chaque étape, sert aux tests à simuler un arrêt net.
Resultat<AccesPersonnes> compact_bdd(const QString& repertoireAppli, plateforme::Dialogues& dialogues,
                                     const std::function<bool(EtapeCompactage)>& continuer = {});

// La table de la base des personnes où Kelan note celles qu'il supprime lui-même (champs Liste et
// Compteur), vidée à chaque nouvelle sauvegarde : au démarrage, une personne de la dernière
// sauvegarde qui manque à la base sans y être notée a disparu sans que Kelan la supprime, et
// la sauvegarde n'est remplacée qu'avec l'accord de l'utilisateur.
inline const QString kTableSuppressions = QStringLiteral("SuppressionsDepuisSauvegarde");

// Note la personne de cette liste que Kelan va supprimer, dans la transaction de la
// suppression. Une personne sans Compteur n'est pas notée (elle ne se compare pas).
Resultat<void> NoteSuppression(plateforme::BaseDonnees& personnes, const QString& liste,
                               const QVariant& compteur);

// Les sauvegardes de la base des personnes, de la plus récente à la plus ancienne.
QStringList Sauvegardes(const QString& repertoireAppli);

// Une table de personnes (une liste) : une vraie table qui a les champs d'une personne. Les vues
// et les autres tables ne sont ni des listes ni mises à jour.
bool EstTablePersonnes(const plateforme::BaseDonnees& base, const QString& table);

// Version du schéma de la base des personnes que ce programme lit et écrit, gardée dans la base
// (PRAGMA user_version ; 0 pour une base d'avant la numérotation) :
// 1. les listes ont les champs DECALAGE et Ville ;
// 2. chaque liste a son index d'ordre (IndexeListe).
inline constexpr int kVersionSchemaPersonnes = 2;

// Ouvre la base de référence (lecture seule), la base des personnes et la liste des pays. Une base
// des personnes d'un schéma plus ancien est mise à jour (sauf en lecture seule) ; une d'un schéma
// plus récent est refusée, sans que rien n'y soit écrit : l'erreur le dit à l'utilisateur. Le
// compactage, qui vient avant, la refuse de même.
Resultat<void> Open_Bdd(plateforme::ControlesDonnees& c, const QString& repertoireAppli,
                        AccesPersonnes acces = AccesPersonnes::Ecriture);

// L'index d'ordre d'une liste, par lequel elle s'ouvre en lisant ses rowid sans parcourir les
// fiches entières (commentaires compris) ; sans lui, elle se lit quand même. Rien pour une liste
// qui l'a déjà ou qui n'a pas de Compteur. Une liste créée dans une base à jour le reçoit aussitôt.
Resultat<void> IndexeListe(plateforme::BaseDonnees& personnes, const QString& table);

// Ouvre le fichier du pays de naissance (resp. d'étude), en fermant d'abord le précédent.
Resultat<void> Open_Bdd_Pays(plateforme::ControlesDonnees& c, const QString& repertoireAppli,
                             const QString& NomPays);
Resultat<void> Open_Bdd_Pays_Etude(plateforme::ControlesDonnees& c, const QString& repertoireAppli,
                                   const QString& NomPays);
void close_Pays(plateforme::ControlesDonnees& c);
void close_Pays_Etude(plateforme::ControlesDonnees& c);
// Ferme toutes les bases.
void close_Bdd(plateforme::ControlesDonnees& c);

// Chemin du fichier d'un pays dans le dossier du programme ; vide quand le nom ne peut pas
// être un nom de fichier de ce dossier (séparateur, « .. », caractère de contrôle).
QString FichierPays(const QString& repertoireAppli, const QString& NomPays);

} // namespace personnes
