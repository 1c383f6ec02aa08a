#pragma once

#include "shared/TablesNoms.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>

// L'oracle du Yi King : six tirages de trois pièces animées, ou six traits posés à la main, lus
// en un hexagramme avec ses traits en évolution.
namespace inspecteur
{

// Minuteur à intervalle : celui du programme bat sur l'horloge, celui des essais quand l'essai le
// fait battre.
class Minuteur
{
public:
    virtual ~Minuteur() = default;
    virtual void setInterval(int millisecondes) = 0;
    virtual int interval() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    // Appelé à chaque échéance.
    std::function<void()> Timer;
};

using FabriqueMinuteurs = std::function<std::unique_ptr<Minuteur>()>;

// Minuteurs sur l'horloge du programme.
std::unique_ptr<Minuteur> MinuteurHorloge();

// Une des six cases de « Ce que dit l'Oracle » : sa valeur ("0" vide, sinon "6" à "9") et la clé de
// son image (vide : pas d'image). Le premier tirage d'une série efface les images des cases du
// haut en gardant leurs valeurs.
struct CaseOracle
{
    QString valeur = QStringLiteral("0");
    QString image;
};

using CasesOracle = std::array<CaseOracle, 6>; // case 0 en haut (trait 6), case 5 en bas (trait 1)

// Lecture des six cases.
struct LectureOracle
{
    int traitVide = 0; // numéro (1 à 6) du trait le plus haut qui manque ; 0 quand tout est posé
    int numero = 0;    // numéro de l'hexagramme
    QString evolution; // traits en évolution, un par ligne, du bas vers le haut
};

// Code (1 à 8) du trigramme écrit par ses trois signes du haut vers le bas ; 0 s'il est inconnu.
int CodeTrigramme(const QString& signes);
LectureOracle LitCases(const CasesOracle& cases, const TablesNoms& noms);

// Image du trait de valeur v (6 à 9).
QString CleTrait(int valeur);
// Image k (0 à 10) de la pièce qui tourne.
QString ClePiece(int image);

class Oracle
{
public:
    static constexpr int kImagesPiece = 11;

    // Les pièces se préparent aussitôt pour le premier tirage.
    Oracle(const FabriqueMinuteurs& fabrique, std::uint64_t graine);
    // Graine tirée du générateur aléatoire du système.
    static std::uint64_t graineSysteme();

    // Bouton des tirages pressé : les pièces tournent.
    void appuie();
    // Bouton relâché : le panneau se désactive et l'arrêt est programmé (1,5 à 4 s).
    void relache();
    // Échéance du minuteur d'arrêt.
    void echeanceArret();
    // Échéance du minuteur de la pièce (0 à 2).
    void echeancePiece(int piece);

    // Prépare les pièces du prochain tirage : image de départ et vitesse de chacune.
    void InitPiece();
    // Inscrit le trait du tirage qui vient de finir.
    void Tirage();
    // Pose à la main le trait de valeur v (6 à 9) dans la case (0 à 5).
    void pose(int indiceCase, int valeur);

    Minuteur& minuteurPiece(int piece) { return *minuteursPieces_[piece]; }
    Minuteur& minuteurArret() { return *minuteurArret_; }

    int NumTrait = 0;
    std::array<int, 3> FacePiece{};
    std::array<int, 3> ValeurPiece{};
    bool finTirage = false;
    CasesOracle cases;
    bool panneauActif = true;
    QString texteSomme = QStringLiteral("= ?");
    QString legendeBouton = QStringLiteral("Premier tirage");

    // La pièce (0 à 2) montre l'image k.
    std::function<void(int piece, int image)> montreFace;
    // Cases, somme, légende ou état du panneau changés.
    std::function<void()> changement;
    // Le sixième trait est tiré : la fenêtre lit les cases.
    std::function<void()> lectureDemandee;

private:
    void signaleChangement();

    std::array<std::unique_ptr<Minuteur>, 3> minuteursPieces_;
    std::unique_ptr<Minuteur> minuteurArret_;
    std::mt19937_64 generateur_;
};

} // namespace inspecteur
