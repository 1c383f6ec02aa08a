#pragma once

#include "platform/db/Recordset.h"
#include "shared/Resultat.h"
#include "shared/ValeurDate.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

struct Lieux;
struct ListeZones;
struct PanneauNaissance;

namespace calendrier
{

// Codes du champ decalage d'une période ; toute autre valeur est un décalage légal fixe en h.mn.
namespace code
{
constexpr int Aucun = -100;               // ni décalage légal ni décalage de lieu
constexpr int DeuxCorrections = -150;     // une correction horaire ou une autre selon la longitude
constexpr int EteDernierJour = -200;      // heure d'été, début le dernier jour donné du mois
constexpr int EtePremierOuDernier = -250; // heure d'été, début le premier ou le dernier jour donné
constexpr int EteRang = -275;             // heure d'été, début le n-ième jour donné du mois
constexpr int EteZones = -300;            // heure d'été d'une période à zones
} // namespace code

// Une ligne de la table DECALAGE d'un fichier de pays, lue une fois à l'ouverture du pays.
struct PeriodeLegale
{
    bool bornee = false; // debut et fin renseignés ; sans eux la ligne ne couvre aucune date
    ValeurDate debut;    // inclus
    ValeurDate fin;      // exclu
    double decalage = 0.0;
    QString ZONE;        // clé de zone sans blancs ; vide hors des périodes à zones
    QStringList comment; // légendes des zones, ou paramètres des codes -200 et -275 hors zones
    // Paramètres des codes -150, -250 et -300, et de toute règle d'été d'une période à zones
    // (son comment tient les légendes).
    QStringList correction;
};
using PeriodesLegales = std::vector<PeriodeLegale>;

// Lit les périodes dans l'ordre de la table (début croissant). Une date illisible est une
// erreur du fichier de pays.
Resultat<PeriodesLegales> LisPeriodes(plateforme::Recordset& DECALAGE);

// La ville d'un lieu, telle que la correction la lit : sa zone (NumPays, 0 sans zone) et son
// décalage de longitude en h.mn (est positif).
struct VilleCourante
{
    int NumPays = 0;
    double decalage = 0.0;
};
// La ville de la ligne courante de la table des villes ; sans ligne courante, aucune zone et
// un décalage nul.
VilleCourante LisVilleCourante(const plateforme::Recordset& villes);

// Nombre en tête d'un texte (« 2.5abc » donne 2.5) ; 0 quand le texte ne commence pas par un
// nombre, et pour un paramètre de règle hors de ses bornes (au-delà de 1000).
double LisNombreEnTete(QStringView texte);
// Le même nombre sans borne : une saisie que l'appelant vérifie lui-même (1500 reste 1500).
double LisNombreSaisi(QStringView texte);

// Date formée de l'année, du mois et du jour, les débordements reportés (mois 13, jour 0…).
ValeurDate DateSerie(int annee, int mois, int jour);

// Minutes d'une valeur h.mn : heures entières vers zéro, puis minutes arrondies, du même signe.
int MinutesHMn(double hmn);

// Texte « ##.00 » d'un nombre d'heures : deux décimales, pas de zéro avant le point (0.5 → .50).
QString FormatHeuresCorrection(double heures);

// Un message que le calcul laisse à la fenêtre, qui le montre.
struct Avertissement
{
    QString titre;
    QString message;

    bool operator==(const Avertissement&) const = default;
};

// Ce que la correction d'un lieu a trouvé, avant d'être montré sur les panneaux.
struct CorrectionLegale
{
    ValeurDate resultat; // heure légale moins le décalage en vigueur
    bool periodeTrouvee = false;
    bool SansCorrectionLieu = false;
    QString TexteCorrectionSaison; // « Correction été/Hiver »

    bool avecZones = false; // la période trouvée a des zones
    QStringList legendes;   // légendes de ses zones, dans l'ordre de la table
    QString cleZone;        // clé de zone du lieu, vide si inconnue

    // Ce que la fenêtre doit faire ensuite (AppliqueHeureLegale…) : l'avertissement à montrer (date
    // sans période, zone inconnue ; un par action) et les réglages à enregistrer.
    std::optional<Avertissement> avertissement;
    bool reglagesChanges = false;
};

// Le calcul seul : la période qui couvre la date, la zone du lieu, le décalage appliqué.
// zoneMemorisee : la zone retenue pour ce lieu quand sa ville n'en donne pas.
CorrectionLegale CalculeCorrectionLegale(const PeriodesLegales& Periodes, ValeurDate DateHeure,
                                         const VilleCourante& ville, const QString& zoneMemorisee);

// La correction d'une heure légale au lieu de naissance ou d'étude. Rend la correction : resultat
// est l'heure légale moins le décalage légal en vigueur, à quoi l'appelant ajoute le décalage de
// la ville quand SansCorrectionLieu est faux (sans période qui couvre la date, periodeTrouvee est
// faux et la date est rendue telle quelle). Met à jour les décalages et avertissements du lieu
// (lieux) et la liste des zones de son panneau, sans rien montrer ni enregistrer : la correction
// rendue dit quel avertissement montrer et si les réglages ont changé.
// Au lieu de naissance : le cadre des zones et le libellé « Correction été/Hiver » du panneau ; la
// zone retenue est celle de la fiche (ZONELIBRE).
CorrectionLegale AppliqueHeureLegaleNaissance(Lieux& lieux, PanneauNaissance& panneau,
                                              const PeriodesLegales& Periodes, ValeurDate DateHeure,
                                              const VilleCourante& ville, const QVariant& ZONELIBRE);
// Au lieu d'étude : la zone retenue est le réglage ZoneDateEtude, oublié hors des périodes à zones
// (reglagesChanges).
CorrectionLegale AppliqueHeureLegaleEtude(Lieux& lieux, ListeZones& zones, QString& ZoneDateEtude,
                                          const PeriodesLegales& Periodes, ValeurDate DateHeure,
                                          const VilleCourante& ville);

// Ce qu'un calcul qui corrige des heures légales laisse à la fenêtre qui l'a demandé : les
// avertissements à montrer, chacun une fois dans l'ordre où il est venu (un thème corrige sa date
// d'étude plusieurs fois, ses pages chaque heure), et si les réglages sont à enregistrer.
struct SuitesCorrections
{
    std::vector<Avertissement> avertissements;
    bool reglagesChanges = false;

    void retiens(const CorrectionLegale& c);
};

// Message d'une date qu'aucune période du pays ne couvre : elle est refusée, jamais corrigée
// d'un décalage deviné.
QString TexteSansPeriode(ValeurDate DateHeure);

// Une action de l'utilisateur qui corrige beaucoup de dates (pages de calendrier, uranologie) :
// pendant sa portée, chaque avertissement (zone inconnue, date sans période, pays sans fichier) n'est dit
// qu'une fois.
class UneActionUtilisateur
{
public:
    explicit UneActionUtilisateur(Lieux& lieux);
    ~UneActionUtilisateur();
    UneActionUtilisateur(const UneActionUtilisateur&) = delete;
    UneActionUtilisateur& operator=(const UneActionUtilisateur&) = delete;

private:
    Lieux& lieux_;
};

} // namespace calendrier
