#pragma once

#include <QIcon>
#include <QString>
#include <functional>

class QPainter;

// Les icônes des boutons des fenêtres. Aucune n'est dessinée à sa création : chacune est peinte à
// la taille que Qt demande, la première fois qu'il la demande, puis gardée à cette taille.
namespace dessin
{

// Une icône par action : la même action montre la même icône dans toutes les fenêtres.
enum class CleIcone
{
    Aide,
    Ajoute,
    AjoutePersonne,
    Apercu,
    AstresMobiles,
    Calcule,
    Calendrier,
    Caracteristiques,
    Commentaires,
    Disque,
    Disquette,
    Exporte,
    Flash,
    Importe,
    Imprime,
    Info,
    Internet,
    Interpretation,
    ListeAstres,
    ListePersonnes,
    Modele,
    Modifie,
    Ordinateur,
    Palais,
    Pieces,
    PleinePage,
    Portail,
    Quitte,
    Recherche,
    Reseau,
    Retour,
    // Le bouton « » » d'une barre d'outils trop courte pour tous ses boutons, couchée ou debout.
    SuiteBarre,
    SuiteBarreBas,
    Supprime,
    SupprimePersonne,
    Transfert,
    Valide,
};
inline constexpr int kNombreIcones = static_cast<int>(CleIcone::Valide) + 1;

// Le dessin SVG de l'icône, dans les images compilées du programme.
QString SourceIcone(CleIcone cle);

// L'icône de l'action : son dessin SVG rendu à chaque taille demandée.
QIcon Icone(CleIcone cle);

// Peint une icône dans le carré donné, en pixels de l'image rendue.
using PeintreIcone = std::function<void(QPainter& peintre, const QRect& carre)>;

// Une icône que le programme peint lui-même (numéro de décennie, pastilles…).
QIcon IconePeinte(PeintreIcone peintre);

} // namespace dessin
