#pragma once

#include <QList>
#include <QString>
#include <optional>

// Lecture du texte riche que le système écrit (groupes, \par, \b, \i, \ul, \strike, \fs, \ql, \qc, \qr,
// \tab, tables des polices et des couleurs, \'xx, \u) en paragraphes de segments mis en forme.
namespace rtf
{

using Couleur = quint32; // &HBBGGRR, rouge dans l'octet de poids faible

// Mise en forme d'un segment ; une taille ou une police absente laisse celle de la page.
struct Format
{
    std::optional<QString> police;
    std::optional<double> taille; // en points
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    bool barre = false;
    std::optional<Couleur> couleur;

    bool operator==(const Format&) const = default;
};

struct Segment
{
    QString texte; // une tabulation y reste un caractère '\t'
    Format format;

    bool operator==(const Segment&) const = default;
};

enum class Alignement
{
    Gauche,
    Centre,
    Droite,
};

struct Paragraphe
{
    Alignement alignement = Alignement::Gauche;
    QList<Segment> segments;
    // Mise en forme en vigueur à la fin du paragraphe : un paragraphe vide en prend la hauteur.
    Format formatFin;

    bool operator==(const Paragraphe& autre) const
    {
        return alignement == autre.alignement && segments == autre.segments;
    }
};

// Le dernier paragraphe est celui que le texte laisse ouvert (vide quand il finit par \par).
struct Document
{
    QList<Paragraphe> paragraphes;
};

// Images, objets, formes et instructions de champ ne se lisent pas (un lien ne garde que son
// texte) ; la profondeur des groupes et la valeur des paramètres sont bornées.
// Lit un fragment ou un document entier. Ne peut échouer : accolades déséquilibrées et mots de
// contrôle inconnus sont tolérés, et la lecture avance d'au moins un caractère à chaque pas.
Document LisRtf(const QString& texte);

} // namespace rtf
