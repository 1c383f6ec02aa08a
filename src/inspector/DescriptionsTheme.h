#pragma once

#include "composition/EtatComposition.h"
#include "composition/ReferenceComposition.h"
#include "platform/db/Recordset.h"
#include "shared/LueAuBesoin.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

struct Contexte;

// Descriptions des éléments du thème pour la fenêtre des caractéristiques : un titre, trois
// lignes de légende et de valeur, un texte riche. Une description ne pose que les textes qu'elle
// nomme ; les autres gardent ceux de l'élément précédent.
namespace inspecteur
{

struct AffichageElement
{
    std::optional<QString> Titre;    // en gras, en tête
    std::optional<QString> Legende1; // ligne 1
    std::optional<QString> Valeur1;
    std::optional<QString> Legende2; // ligne 2
    std::optional<QString> Valeur2;
    std::optional<QString> Legende3; // ligne 3
    std::optional<QString> Valeur3;
    std::optional<QString> TexteRtf; // remplacé en entier

    bool vide() const
    {
        return !Titre && !Legende1 && !Valeur1 && !Legende2 && !Valeur2 && !Legende3 && !Valeur3 && !TexteRtf;
    }
};

// Ce que lisent les descriptions : le thème tracé, les textes de composition et les tables des
// astres et des hexagrammes de la fenêtre principale.
struct SourcesDescriptions
{
    const Contexte& ctx;
    const LueAuBesoin<composition::ReferenceComposition>& reference;
    composition::EtatComposition& etat;
    plateforme::Recordset& ASTRES;
    plateforme::Recordset& HEXAGRAMMES;
};

// Titres des hexagrammes de la date d'étude et de la décennie.
inline const QString kTitreHexagrammeAnnee = QStringLiteral("{\\fs24\\b Hexagramme de l'année n°");
inline const QString kTitreHexagrammeMois = QStringLiteral("{\\fs24\\b Hexagramme du mois n°");
inline const QString kTitreHexagrammeJour = QStringLiteral("{\\fs24\\b Hexagramme du jour n°");
inline const QString kTitreHexagrammeHeure = QStringLiteral("{\\fs24\\b Hexagramme de l'heure n°");
inline const QString kTitreHexagrammeDecennie = QStringLiteral("{\\fs24\\b Hexagramme de la décennie n°");
// Un hexagramme des pages de périodes, sans rôle connu de l'inspecteur.
inline const QString kTitreHexagramme = QStringLiteral("{\\fs24\\b Hexagramme n°");

// Maison (1 pour le palais du Destin) du palais p ; 0 hors de 1 à 12 ou sans thème.
int SecteurDuPalais(const Contexte& ctx, int p);

// L'hexagramme du Destin, du numéro que le thème a posé.
AffichageElement AffHexagrammeDestin(SourcesDescriptions& s, int n);
// Paires (titre, numéro d'hexagramme) dans l'ordre ; une liste vide ne change que les légendes.
AffichageElement AffHexagrammes(SourcesDescriptions& s, const QList<QPair<QString, int>>& hexagrammes);
AffichageElement AffPalais(SourcesDescriptions& s, int p);
// `detaille` : la case « Plus détaillés » ajoute la description du secteur et la force des groupes.
AffichageElement AffSecteur(SourcesDescriptions& s, int p, bool detaille);
AffichageElement AffAstre(SourcesDescriptions& s, int n, int secteur, int p);
// k : 1 Barre de Coupe, 10 Barre de Néant, 11 les deux ; pol : la parité du palais montré.
AffichageElement AffBarre(SourcesDescriptions& s, int k, const QString& pol);

} // namespace inspecteur
