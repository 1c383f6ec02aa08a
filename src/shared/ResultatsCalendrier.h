#pragma once

#include "shared/Options.h"
#include "shared/ValeurDate.h"

#include <QString>
#include <array>
#include <map>
#include <unordered_map>
#include <utility>

// Dates des saisons d'une année grégorienne, jours sans heure : équinoxes et solstices à
// l'heure du fuseau de la Chine, débuts de saison à mi-chemin des deux points qui les
// encadrent.
struct DatesSaisons
{
    ValeurDate DateEquinoxePrintemps;
    ValeurDate DateSolsticeEte;
    ValeurDate DateEquinoxeAutomne;
    ValeurDate DateSolsticeHiver;
    ValeurDate DateDebutPrintemps;
    ValeurDate DateDebutEte;
    ValeurDate DateDebutAutomne;
    ValeurDate DateDebutHiver;
    ValeurDate DateDebutPrintempsSuivant;

    bool operator==(const DatesSaisons&) const = default;
};

// Ce que le calendrier garde d'une année une fois calculée : ses saisons et son mois
// intercalaire.
struct AnneeCalendrier
{
    DatesSaisons saisons;
    int MoisIntercalaire = -2;
};

// Options dont dépendent les dates mémorisées : méridien de référence, heure ajoutée au test
// du Nouvel An, fuseau des équinoxes.
struct CleCacheCalendrier
{
    int MeridienRefHeures = 0;
    int MeridienRefMinutes = 0;
    int DecalageHeureCalendrier = 0;
    int FuseauChine = 0;

    bool operator==(const CleCacheCalendrier&) const = default;
};

// Ce que le calcul d'un jour lit de son année grégorienne, réuni pour une seule recherche par
// jour : la première lunaison de l'année, celle du Nouvel An chinois, et les jours (à 0 h, sur
// le méridien de référence) de leurs nouvelles lunes.
struct LunaisonsAnnee
{
    static constexpr int kJours = 14;
    int premiere = 0;                     // première lunaison dont l'instant tombe dans l'année
    int nouvelAn = 0;                     // lunaison du Nouvel An chinois
    ValeurDate jourNouvelAn;              // jour de la nouvelle lune du Nouvel An
    std::array<ValeurDate, kJours> jours; // jour de la nouvelle lune premiere + i
};

// Palais (1 à 12, 0 sans palais) dont l'animal est celui de chaque couple 1 à 60, cherchés pour
// les animaux des palais gardés ici en copies : un animal changé se détache de sa copie, et tout
// est cherché de nouveau. Chercher compare des noms ; un jour du calendrier le fait trois fois.
struct PalaisDesCouples
{
    std::array<QString, 12> animauxDesPalais;
    std::array<QString, 61> animalDuCouple; // l'animal du couple pour lequel palais[n] a été cherché
    std::array<int, 61> palais{};
};

// Ce qui ne dépend que de l'année ou du numéro de lunaison, calculé une fois : la date d'un
// jour lunaire en refait sinon des dizaines de calculs d'éphémérides. Vidé dès que les options
// qui le fondent changent.
struct CacheCalendrier
{
    CleCacheCalendrier cle;
    std::unordered_map<int, int> premieresLunaisons;            // année → lunaison
    std::unordered_map<int, int> lunaisonsNouvelAn;             // année → lunaison du premier mois
    std::unordered_map<int, ValeurDate> nouvellesLunes;         // lunaison → date-heure locale
    std::unordered_map<int, AnneeCalendrier> annees;            // année → saisons et mois intercalaire
    std::unordered_map<int, LunaisonsAnnee> lunaisonsAnnees;    // année → ses lunaisons
    std::map<std::pair<int, int>, ValeurDate> termesPrincipaux; // (année, terme 1 à 12) → jour
    PalaisDesCouples palaisDesCouples;

    // Vide le cache quand les options qui fondent ses dates ne sont plus celles du calcul.
    void accorde(const Options& options)
    {
        const CleCacheCalendrier actuelle{options.MeridienRefHeures, options.MeridienRefMinutes,
                                          options.DecalageHeureCalendrier, options.FuseauChine};
        if (actuelle == cle)
            return;
        *this = CacheCalendrier{};
        cle = actuelle;
    }
};

// Textes d'un pilier tirés de sa ligne de la table ARBRES, valeurs telles que stockées. Les
// piliers du jour, de l'heure, du mois d'étude et de l'année d'étude en ont chacun un jeu :
// jourEtude.TexteArbre est TexteArbreJourEtude, heureEtude.Tronc TroncHeureEtude, etc.
struct TextesPilier
{
    QString TexteArbre;   // nomTronc & " " & Arbre
    QString Arbre;        // animal de la branche
    QString TexteQualite; // Qualite & " - " & Element
    QString Element;      // élément sonore du couple
    QString NomArbre;     // nom de destin
    QString Tronc;
    QString NomTronc;
    QString ElementTronc; // élément du tronc
    // Écrits seulement quand un palais porte l'animal du couple ; gardent sinon leur valeur
    // (calendrier::AppliquePalaisDuCouple).
    QString Branche;       // ArbreChinois
    QString NuanceBranche; // nuance de l'élément de ce palais
};

// Résultats du calendrier chinois partagés par les sous-systèmes. Ils s'écrivent pendant le tracé
// d'un thème : la naissance par theme::CalculePiliers, l'étude par periodes::CalculePortailsEtude
// (ou theme::PlaceAstresAnneeEtude), chacun par les fonctions du calendrier dites champ par champ.
struct ResultatsCalendrier
{
    // Un cache : le remplir ne change aucun résultat, même depuis un calcul qui ne fait que lire.
    // Le calendrier lui-même (NouvellesLunes.cpp, TermesSolaires.cpp, TableArbres.cpp) le remplit.
    mutable CacheCalendrier cache;

    // Pilier de l'année de naissance, valeurs sans blancs autour : calendrier::CalculArbreAnnee,
    // CalculePiliers (tronc et branche).
    QString TroncAnnee;
    QString NomTroncAnnee;
    int NumTroncAnnee = 0; // 1 (GIAP) à 10 (QUY)
    QString BrancheAnnee;  // « Tî » … « Hoi »
    int NumBrancheAnnee = 0;
    QString NuanceBrancheAnnee;
    QString ElementNatal;
    int NumElementNatal = 0;
    QString TroncAnneeNatale;
    QString NomArbreNatal;
    // Textes du centre du thème ; leurs lignes sont séparées par des retours chariot.
    // CalculArbreAnnee.
    QString TexteNom;
    QString TexteNaissance;
    QString TexteAnneeChinoise;
    QString TexteQualiteCosmique;

    // Mois et jour lunaires de naissance ; un mois intercalaire porte le numéro du mois qu'il répète.
    // CalculePiliers, calendrier::CalculMoisChinois (signe et texte du mois).
    int MoisChinNaissance = 0;
    int JourChinNaissance = 0;
    int NumSigneMois = 0;
    QString TexteMoisChinois;

    // Dernier pilier du jour et dernier pilier de l'heure calculés, de naissance ou d'étude :
    // CalculePiliers, puis CalculePortailsEtude.
    TextesPilier jourEtude;
    TextesPilier heureEtude;
    int NumJourChin = 0; // numéro dans le cycle (1 à 60) du dernier pilier de l'heure

    // Mois et jour lunaires de la date d'étude, les nouvelles lunes qui bornent ce mois et le mois
    // que répète le mois intercalaire de son année (1 à 11, -2 sans mois intercalaire).
    // calendrier::GardeMoisEtude ; le mois intercalaire aussi par CalculMoisChinois.
    int MoisChinEtude = 0;
    int JourChinEtude = 0;
    ValeurDate DateDebutMoisEtude;
    ValeurDate DateDebutMoisSuivant;
    TextesPilier moisEtude;
    int MoisIntercalaire = -2;

    // Année chinoise de la date d'étude et son pilier : calendrier::CalculAnneeEtude,
    // CalculArbreAnneeEtude, CalculTroncAnneeEtude.
    int AnneeEtudeChin = 0;
    int NumCycleAnneeEtude = 0;
    QString TexteNumAnneeEtude; // « (n) »
    QString BrancheCycleAnneeEtude;
    int NumSigneAnneeEtude = 0;
    QString ElementArbreEtude;
    QString QualiteAnneeEtude;
    QString TexteAnneeEtude; // nomTronc, qualité et élément, puis le nom de destin à la ligne
    TextesPilier anneeEtude;
};
