#pragma once

#include <QList>
#include <QString>
#include <utility>
#include <variant>
#include <vector>

// Le document d'une page imprimable : des feuilles d'opérations enregistrées, toutes en twips
// (1/1440 de pouce) depuis le coin haut gauche de la feuille, y vers le bas. Les sorties (écran,
// imprimante, PDF) ne font que les peindre.
namespace page
{

using Couleur = quint32; // &HBBGGRR, rouge dans l'octet de poids faible

constexpr double kTwipsParPouce = 1440.0;
// Les fenêtres du système ont leurs dimensions en twips. Un pixel de fenêtre Qt vaut 1/96 de pouce
// quel que soit l'écran (Qt met lui-même à l'échelle des écrans denses) : 15 twips.
constexpr double kTwipsParPixel = kTwipsParPouce / 96;
// Une dimension en twips, en pixels de fenêtre entiers (au plus près).
constexpr int Pixels(double twips)
{
    return qRound(twips / kTwipsParPixel);
}
// Plus petit corps permis sur une page A4, en points : le dessin n'écrit rien de plus petit.
constexpr double kCorpsMinimal = 5.0;

struct Police
{
    QString nom = QStringLiteral("Arial");
    double taille = 10.0; // en points
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    bool barre = false;

    bool operator==(const Police&) const = default;
};

// Styles de trait : 0 plein, 1 tirets, 2 points, 3 tiret-point, 4 tiret-point-point, 5 aucun.
struct Stylo
{
    Couleur couleur = 0;
    int style = 0;
    double largeur = 0.0; // en twips ; 0 donne le trait le plus fin
};

// Styles de remplissage : 0 plein, 1 aucun.
struct Pinceau
{
    Couleur couleur = 0xFFFFFF;
    int style = 0;
};

// Un morceau de texte d'une ligne, dans une seule police et une seule couleur.
struct OpTexte
{
    QString texte;
    double x = 0; // bord gauche
    double y = 0; // haut de la ligne
    double largeur = 0;
    double hauteur = 0;    // hauteur de la ligne
    double ascendante = 0; // de y à la ligne de base
    Police police;
    Couleur couleur = 0;
    int angle = 0; // dixièmes de degré, sens inverse des aiguilles d'une montre
};

struct OpCercle
{
    double x = 0;
    double y = 0;
    double rayon = 0;
    Stylo stylo;
    Pinceau pinceau;
};

struct OpRectangle
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    Stylo stylo;
    Pinceau pinceau;
};

struct OpLigne
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    Stylo stylo;
};

// Un polygone fermé, ses sommets dans l'ordre du tracé.
struct OpPolygone
{
    std::vector<std::pair<double, double>> sommets;
    Stylo stylo;
    Pinceau pinceau;
};

// Une image dessinée à l'échelle dans le rectangle (x1, y1)-(x2, y2).
struct OpImage
{
    QString source; // chemin du fichier ou de la ressource (SVG ou image matricielle)
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

using Operation = std::variant<OpTexte, OpCercle, OpRectangle, OpLigne, OpPolygone, OpImage>;

struct Feuille
{
    double largeur = 0;
    double hauteur = 0;
    std::vector<Operation> operations;
};

struct Document
{
    QList<Feuille> feuilles;
    bool termine = false;
    // Titre inscrit dans les propriétés du PDF ; vide, le nom du fichier en tient lieu.
    QString titre;
};

} // namespace page
