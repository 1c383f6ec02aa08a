#pragma once

#include "platform/page/ControlePage.h"
#include "shared/Resultat.h"

#include <QString>

struct Contexte;
namespace plateforme
{
struct ControlesDonnees;
} // namespace plateforme

// Les documents de la fenêtre des documents : description du signe et thème médical avec sa
// page de garde, chacun gardé en copie PDF dans le dossier de la personne.
namespace rapports
{

inline const QString kTitreThemeMedical = QStringLiteral("Thème médical chinois");

// Ce que la fenêtre des documents montre : la description du signe de l'année ou du compagnon
// de route (l'image cliquée), le thème médical, ou l'uranologie que la fenêtre des modules écrit
// elle-même sur la page.
enum class GenreDocument
{
    Signe,
    Compagnon,
    ThemeMedical,
    Uranologie
};

// Texte riche de la description d'un signe : animal et tronc en titre, puis le caractère du
// couple, chaque saut de ligne devenant un paragraphe, puis le crédit et l'adresse. Les textes
// de la table y entrent échappés.
QString TexteDescriptionSigne(const QString& Arbre, const QString& nomTronc, const QString& caracsigne);

// Le document de description du signe : l'image du signe 1 à 12 (aucune hors de cet
// intervalle) au coin haut gauche, puis le texte à partir de son coin bas droit.
void EcritDescriptionSigne(page::ControlePage& planche, int signe, const QString& texteRtf);
// La même chose lue sur la ligne courante de ARBRES et la personne courante : le signe de
// l'heure (compagnon de route) ou celui de l'année.
void EcritDescriptionSigne(page::ControlePage& planche, const Contexte& ctx,
                           plateforme::ControlesDonnees& donnees, bool compagnon);

// Le thème médical complet : nouveau document, page de garde, thème, fin du document.
void EcritThemeMedicalComplet(page::ControlePage& planche, const Contexte& ctx,
                              plateforme::ControlesDonnees& donnees);

// Copie PDF dans « Dossiers/<Nom Prenom> » de la personne courante ; un échec est noté au
// journal et rendu, le document reste à l'écran.
Resultat<QString> SauveCopiePdf(const page::ControlePage& planche, const Contexte& ctx,
                                plateforme::ControlesDonnees& donnees, const QString& fichier);

} // namespace rapports
