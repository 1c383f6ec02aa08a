#pragma once

#include "calendar/Calendrier.h"
#include "calendar/JourChinois.h"
#include "calendar/MoisLunaire.h"
#include "calendar/PilierAnnee.h"
#include "calendar/PilierHeure.h"
#include "calendar/TextesHeures.h"
#include "chart/DemandeTheme.h"
#include "chart/periodes/ServicesPeriodes.h"
#include "platform/page/ControlePage.h"
#include "shared/Resultat.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

struct Contexte;

// La date d'étude et les quatre portails : les palais de l'année (la petite période), du mois, du
// jour et de l'heure de la date d'étude pour la personne du thème.
namespace periodes
{

// Palais de départ de la petite période (11, 8, 5 ou 2) pour la branche de l'année natale,
// comparée en capitales ; 0 pour un autre nom. `numBranche` reçoit le numéro de la branche (0
// pour un autre nom).
int PalaisDepartPetitePeriode(const QString& Branche, int& numBranche);

struct Portails
{
    int annee = 0;
    int mois = 0;
    int jour = 0;
    int heure = 0;
    int palaisMois1 = 0; // palais du premier mois lunaire
};

// Les quatre portails : l'année part du palais S et avance (homme) ou recule (femme) d'autant de
// palais que l'année d'étude y a de branches depuis l'année natale b ; le mois, le jour et
// l'heure en découlent.
struct EntreesPortails
{
    int S = 0;
    int b = 0; // branche de l'année natale
    int y = 0; // branche de l'année d'étude
    bool homme = true;
    int MoisChinNaissance = 1;
    int HeureChinNaissance = 1;
    int MoisChinEtude = 1;
    int JourChinEtude = 1;
    int HeureChinEtude = 1;
};
Portails CalculePortails(const EntreesPortails& e);

// Ce que les portails lisent de la naissance, et le lieu de naissance, où se compte le pilier du
// jour de toute date, celle d'étude comprise.
struct NaissancePortails
{
    int S = 0; // palais de départ de la petite période, 0 pour une branche natale inconnue
    int b = 0; // branche de l'année natale
    bool homme = true;
    int MoisChinNaissance = 1;
    int HeureChinNaissance = 1;
    DecalageReference lieu;
};
// Celle du thème : branche de l'année natale, sexe, mois lunaire et lieu de naissance du contexte.
NaissancePortails NaissancePourPortails(const Contexte& ctx, const QString& Branche, int HeureChinNaissance);

// Ce que donne une heure solaire du lieu d'étude : son jour et son heure chinois, l'année et le
// mois qui les contiennent, les piliers et les quatre portails. Le thème, les pages de calendrier
// et la recherche le calculent tous ainsi, sans rien écrire.
struct EtudeCalculee
{
    ValeurDate solaire;
    ValeurDate jourChinois; // date du jour chinois (calendrier::JourChinoisDe)
    int heure = 0;          // heure double, 1 à 12
    calendrier::AnneeChinoise annee;
    ValeurDate DateLuneSuivante; // Nouvel An de l'année suivante
    calendrier::MoisEtude mois;
    int brancheAnnee = 0; // 1 (Tî) à 12 (Hoi)
    const FicheArbre* pilierAnnee = nullptr;
    const FicheArbre* pilierJour = nullptr;
    calendrier::PilierHeure pilierHeure;
    EntreesPortails entrees;
    Portails portails;
};
Resultat<EtudeCalculee> CalculeEtude(calendrier::Calendrier cal, const NaissancePortails& naissance,
                                     DecalageReference lieuEtude, ValeurDate solaire);
// Le même calcul en deux temps, pour qui parcourt les heures d'un jour : ce que donne le jour
// chinois (année, mois, portails de l'année, du mois et du jour), puis, pour une heure solaire de
// ce jour, ses piliers et son portail de l'heure.
Resultat<EtudeCalculee> EtudeDuJour(calendrier::Calendrier cal, const NaissancePortails& naissance,
                                    ValeurDate jourChinois);
Resultat<EtudeCalculee> EtudeALHeure(calendrier::Calendrier cal, const NaissancePortails& naissance,
                                     EtudeCalculee jour, ValeurDate solaire);

// Textes d'un pilier tirés de sa ligne, comme le thème les garde.
TextesPilier TextesDuPilier(calendrier::Calendrier cal, const FicheArbre& ligne);

// Les heures légales du lieu d'étude et leurs heures solaires, l'une par l'autre, par la même
// correction que le thème : les périodes du pays d'étude, puis le décalage de la ville. Les
// écarts d'un jour sont cherchés une fois pour ce jour, avec ses changements d'heure.
class HeuresLegalesEtude
{
public:
    HeuresLegalesEtude(std::function<calendrier::CorrectionLegale(ValeurDate)> corrige,
                       const QString& texteDecalageVille);

    // L'heure solaire d'une heure légale tapée.
    ValeurDate Solaire(ValeurDate legale) const;
    // La minute légale dont l'heure solaire est `solaire`, à l'heure légale de son propre instant.
    // Dans l'heure que la nuit du retour à l'heure d'hiver fait passer deux fois, la correction
    // lit une heure tapée comme son premier passage : un instant du second se dit à l'heure de la
    // nouvelle période.
    ValeurDate Legale(ValeurDate solaire);

private:
    // Les écarts (minutes de l'heure solaire à l'heure légale) d'un jour solaire : à partir de
    // chaque instant, l'écart qui vaut jusqu'au suivant.
    struct EcartsJour
    {
        ValeurDate jour;
        std::vector<std::pair<ValeurDate, double>> ecarts;
    };

    // L'écart à un instant, cherché à partir d'un écart supposé (celui de l'instant connu le plus
    // proche) : une seule correction quand l'heure légale n'a pas changé entre eux.
    double ecartCalcule(ValeurDate solaire, double suppose = 0) const;
    // L'écart au début d'un jour, gardé : la fin d'un jour est le début du suivant.
    double ecartDebutDuJour(ValeurDate jour);
    const EcartsJour& ecartsDuJour(ValeurDate jour);
    // Les changements d'écart dans ]debut, fin], ajoutés dans l'ordre du temps.
    void chercheChangements(EcartsJour& e, ValeurDate debut, double ecartDebut, ValeurDate fin,
                            double ecartFin) const;

    std::function<calendrier::CorrectionLegale(ValeurDate)> corrige_;
    int minutesVille_ = 0; // décalage de la ville d'étude, quand la période le demande
    // Les derniers jours cherchés : un jour chinois en touche deux.
    std::vector<EcartsJour> jours_;
    // Les écarts au début des derniers jours cherchés.
    std::vector<std::pair<ValeurDate, double>> debuts_;
};

// Une heure d'un jour chinois comme les pages de calendrier et la recherche la donnent, et son
// début en heure légale.
struct HeureEtude
{
    calendrier::HeureDuJour heure;
    ValeurDate debutLegal;
};
// Les douze heures du jour chinois `jour`, dans l'ordre de leurs débuts. L'heure que le jour coupe
// est donnée par le morceau qui commence (en heure légale) à la date du jour, ou par le plus long.
std::vector<HeureEtude> HeuresDuJourEtude(const Options& options, DecalageReference lieuEtude,
                                          HeuresLegalesEtude& legales, ValeurDate jour);

// La date-heure du panneau d'étude ramenée à l'heure solaire du lieu d'étude (périodes du pays,
// puis décalage de la ville, par `corrige`) ; écrit la date légale et le libellé de la date
// corrigée.
Resultat<ValeurDate> DateEtudeSolaire(Contexte& ctx, const calendrier::CorrigeHeureEtude& corrige);

// L'année chinoise de la date d'étude du panneau, seule : celle que les décennies comptent.
Resultat<int> AnneeEtudeDuPanneau(Contexte& ctx, ServicesPeriodes& services);

// L'hexagramme d'un portail : le trigramme de son palais sur celui du palais d'avant.
struct HexagrammePortail
{
    RolePortail role = RolePortail::Aucun;
    int palais = 0;
    int palaisBas = 0;
    bool sens = true;
    int numero = 0;
};
// Les hexagrammes des quatre portails : celui de l'année s'accouple au palais de la décennie fixée
// (dans le sens de la petite période), chaque portail suivant au précédent.
std::array<HexagrammePortail, 4> CalculeHexagrammesPortails(const TablesNoms& noms, const Portails& portails,
                                                            int NumPalaisDecennieFixee, bool homme);

// Ce que la couronne des portails dessine après le calcul.
struct CouronnePortails
{
    EntreesPortails entrees;
    Portails portails;
    bool methodePortails = false;                 // le thème est dessiné avec les portails
    std::array<HexagrammePortail, 4> hexagrammes; // avec la méthode des portails
    ValeurDate T;                                 // date-heure d'étude du calcul
    ValeurDate jourSaisi;                         // date de la zone de date d'étude
    // Plage légale « hh:mm–hh:mm » de chaque heure chinoise (1 à 12) du jour d'étude.
    std::array<QString, 12> heures;
};

// Le calcul du thème pour la date du panneau d'étude, gardé dans le contexte pour la page et les
// rapports ; l'hexagramme de l'année lit la décennie fixée que le thème a gardée. Rend la
// couronne à dessiner ; sans la méthode des portails, seul le palais de départ est calculé et la
// couronne n'a que ses branches.
Resultat<CouronnePortails> CalculePortailsEtude(Contexte& ctx, const QString& Branche,
                                                const NaissanceTheme& naissance, ServicesPeriodes& services,
                                                const theme::Methodes& methodes);

// La date d'étude, ses piliers et les quatre portails, puis, sur la page du thème, la couronne des
// portails et le panneau de la date d'étude, selon les méthodes du thème.
Resultat<void> CalculePeriodesEtude(page::ControlePage& page, Contexte& ctx, const QString& Branche,
                                    const NaissanceTheme& naissance, ServicesPeriodes& services,
                                    const theme::Methodes& methodes);

// Plage légale de chaque heure chinoise (1 à 12) d'un jour chinois, ses deux bouts en heure légale
// de leur instant.
std::array<QString, 12> IntervallesHeuresJour(const Options& options, DecalageReference lieuEtude,
                                              HeuresLegalesEtude& legales, ValeurDate jour);

} // namespace periodes
