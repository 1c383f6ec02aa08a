#pragma once

#include "platform/db/ControlesDonnees.h"
#include "platform/page/ControlePage.h"
#include "shared/ValeurDate.h"

#include <QString>
#include <optional>

struct Contexte;

// La page de garde des rapports : un bandeau bleu clair avec les deux signes de la personne, le
// titre du document, l'identité, les âges, l'élément, le destin, les dates de naissance légale et
// solaire, le lieu, l'année chinoise et la remarque, puis un texte d'introduction.
namespace rapports
{

// Ce que la page de garde montre, lu sur la personne courante et le thème qui vient d'être dressé.
struct DonneesPageGarde
{
    QString Nom;
    QString Prenom;
    std::optional<ValeurDate> Date;  // date de naissance légale saisie
    std::optional<ValeurDate> heure; // heure de naissance légale saisie
    QString Destin;
    QString ANNEECHIN;
    QString Remarque;
    int AgeGregorien = 0;
    int AgeSouei = 0;
    QString ElementNatal;
    ValeurDate DateNaissanceCorrigee;
    QString Ville;        // zone « Ville » de naissance de la fenêtre principale
    int signeAnnee = 0;   // SECTEURPERSO : image « S1 » à « S12 », 0 sans image
    int signeHeure = 0;   // HEURECHIN : le compagnon de route
    QString introduction; // texte riche de référence (ASPECTS, TypeAspect -11)
};

// Lit la personne courante de PERSONNE, sa ville de naissance, les âges, l'élément natal, la
// date corrigée et l'introduction. Les recordsets lus reviennent sur leur ligne d'avant.
DonneesPageGarde LitDonneesPageGarde(const Contexte& ctx, plateforme::ControlesDonnees& donnees);

// Le bloc de texte riche de la page. Les valeurs saisies ou importées (nom, prénom, remarque,
// ville, et les champs calculés gardés dans la fiche) y entrent échappées ; l'introduction,
// texte de référence, reste du texte riche.
QString TextePageGarde(const QString& Titre, const DonneesPageGarde& donnees);

// Écrit la page de garde sur la page dont l'appelant a commencé le document, puis passe à une
// nouvelle feuille. Le pied de page devient « Par le logiciel Kelan||page %d » pour la suite du
// document ; le stylo et le pinceau restent bleu clair. La marge gauche revient comme à l'entrée.
void AffichePageGarde(page::ControlePage& planche, const QString& Titre, const DonneesPageGarde& donnees);
void AffichePageGarde(page::ControlePage& planche, const Contexte& ctx, plateforme::ControlesDonnees& donnees,
                      const QString& Titre);

} // namespace rapports
