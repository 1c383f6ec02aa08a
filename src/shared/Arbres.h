#pragma once

#include <QString>
#include <QVector>
#include <array>

// Une ligne de la table ARBRES : un des soixante couples du cycle sexagésimal, tronc céleste et
// branche terrestre, avec ses noms, sa polarité, son élément sonore et son nom de destin.
// Les champs gardent les noms et les valeurs de la table, telles que stockées.
struct FicheArbre
{
    int num = 0;          // numéro dans le cycle, 1 à 60
    QString ArbreChinois; // nom de la branche (« Tî » … « Hoi »)
    QString Tronc;        // « GIAP » … « QUY »
    QString nomTronc;     // nom du tronc à l'affichage
    QString Arbre;        // animal de la branche, en capitales
    QString Qualite;      // « YANG » ou « YIN »
    QString Element;      // élément sonore du couple (et non celui du tronc)
    QString NomArbre;     // nom de destin
    int Numsigne = 0;     // numéro du signe, 1 à 12
    QString caracsigne;   // caractère général du signe

    // Ce que les piliers tirent des champs, établi une fois au chargement de la table : un jour
    // du calendrier n'a ainsi ni texte à nettoyer ni nom à comparer.
    struct Tire
    {
        // Les champs sans les blancs qui les entourent.
        QString ArbreChinois;
        QString Tronc;
        QString nomTronc;
        QString Arbre;
        QString Qualite;
        QString Element;
        QString NomArbre;

        int numTronc = 0;               // numéro du tronc, 1 (GIAP) à 10 (QUY) ; 0 pour un autre texte
        int numElement = 0;             // numéro de l'élément sonore, 1 (Eau) à 5 (Métal) ; 0 sinon
        QString elementTronc;           // élément du tronc
        bool yang = false;              // la qualité, en capitales, est « YANG »
        bool yin = false;               // … ou « YIN »
        bool animalEnCapitales = false; // l'animal sans blancs est écrit en capitales

        QString texteArbre;         // « nomTronc Arbre », tel que stocké
        QString texteQualite;       // « Qualite - Element », tel que stocké
        QString anneeChinoise;      // animal puis nom du tronc, sans blancs
        QString texteAnneeChinoise; // le pilier de l'année au centre du thème
        QString suiteTexteMois;     // le pilier du mois au centre du thème, après son numéro
        QString cleImage;           // image du signe, « S1 » à « S12 »
        QString numero;             // num en texte
    } tire;
};

// La table ARBRES de la base de référence, lue une fois et tenue en mémoire, dans l'ordre de
// stockage : calendrier::ChargeArbres la rend, le démarrage de la fenêtre principale la pose ;
// rien ne l'écrit ensuite. Les recherches sont celles de calendar/TableArbres.h ; les index qui
// les font sans parcours sont établis au chargement (IndexeLaTable).
struct TableArbres
{
    QVector<FicheArbre> lignes;

    // Rang dans lignes de la première ligne de chaque num 1 à 60, -1 quand il n'y en a pas.
    std::array<int, 61> rangDuNumero = sansRang<61>();
    // Rang de la ligne du premier mois (branche « DAN ») de chaque tronc 1 à 10, -1 sans ligne.
    std::array<int, 11> rangPremierMois = sansRang<11>();

private:
    template <std::size_t N> static constexpr std::array<int, N> sansRang()
    {
        std::array<int, N> rangs{};
        rangs.fill(-1);
        return rangs;
    }
};
