#pragma once

#include "composition/EtatComposition.h"
#include "composition/ReferenceComposition.h"
#include "shared/MarquesLecture.h"

#include <QString>

struct VueTheme;

// La lecture d'un texte dans un palais (docs/lectures.md) : ses phrases et ses membres ne
// s'impriment que si leurs conditions valent dans le thème, ses énumérations d'astres se réduisent
// aux astres présents, et une phrase qui tranche une question de la table AXES ne s'imprime que du
// côté que la décision du palais a choisi. La décision se prend une fois par thème et date d'étude
// (DecisionsDuTheme), sur tout ce que les rapports peuvent imprimer du palais ; l'interprétation,
// l'analyse Flash et l'inspecteur la lisent tous.
namespace composition
{

// D'où vient un texte lu : sa sorte et son astre (0 : aucun), l'éclat d'un groupe pour le texte d'un
// groupe.
struct SourceTexte
{
    enum class Sorte
    {
        Fiche,         // description d'un astre (Decription, DescMeta)
        Secteur,       // règle de secteur (sorte 1)
        Signification, // sorte 2
        Combinaison,   // combinaison d'une période (sorte 3)
        Annee,         // lecture de l'année d'étude (sorte 4)
        Ancetres,      // sorte 100
        Groupe,        // texte d'un groupe (GROUPES)
    };
    Sorte sorte = Sorte::Fiche;
    int astre = 0;
    int brillanceGroupe = 0; // Groupe : somme des (degré − 2) de ses astres présents

    // Les combinaisons et l'année parlent d'une période, les autres textes de toute la vie.
    bool periode() const { return sorte == Sorte::Combinaison || sorte == Sorte::Annee; }
};

// La source d'une règle de ASPECTS (sortes 1 à 4 et 100), au nom de son premier astre.
SourceTexte SourceRegle(const LigneAspect& regle);

// Un texte lu dans le palais NumPalais (1 à 12) ; hors palais, ses marques se défont et tout reste.
QString LisDansPalais(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat,
                      const QString& texte, const SourceTexte& source, int NumPalais);

// La décision de chaque palais du thème en cours, prise au premier besoin et gardée tant que le
// thème et la date d'étude ne changent pas.
const DecisionsTheme& DecisionsDuTheme(const VueTheme& ctx, const ReferenceComposition& reference,
                                       EtatComposition& etat);

// Un rapport commence : sa phrase de partage n'est pas encore dite.
void OuvreRapport(EtatComposition& etat);

// Une section de palais : ce qu'elle tait d'un axe partagé se note, et sa fin dit le partage (une
// fois par rapport).
void OuvreSection(EtatComposition& etat, int NumPalais);
QString FermeSection(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat);

// Une section de palais dont tout le texte sort d'une fonction, suivie de sa phrase de partage.
template <typename Redige>
QString RedigeSectionPalais(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat,
                            int NumPalais, Redige redige)
{
    OuvreSection(etat, NumPalais);
    const QString texte = redige();
    return texte + FermeSection(ctx, reference, etat);
}

// La phrase qui dit qu'un palais tire en deux sens sur un axe et nomme les astres de chaque côté.
QString PhrasePartage(const VueTheme& ctx, const LigneAxe& axe, const PoidsAxe& poids, int NumPalais);

// Premier astre nommé par une règle (« A » suivi de son numéro), 0 sans astre.
int AstreDeLaRegle(const QString& combinaison);

} // namespace composition
