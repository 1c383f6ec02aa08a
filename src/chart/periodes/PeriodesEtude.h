#pragma once

#include "chart/periodes/ServicesPeriodes.h"
#include "platform/page/ControlePage.h"
#include "shared/Contexte.h"
#include "shared/Resultat.h"

#include <QString>
#include <array>
#include <optional>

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

// La date-heure du panneau d'étude ramenée à l'heure solaire du lieu d'étude (périodes du pays,
// puis décalage de la ville) ; écrit la date légale et le libellé de la date corrigée.
Resultat<ValeurDate> DateEtudeSolaire(Contexte& ctx, ServicesPeriodes& services);

// Ce que la couronne des portails dessine après le calcul.
struct CouronnePortails
{
    EntreesPortails entrees;
    Portails portails;
    ValeurDate T;         // date-heure d'étude du calcul
    ValeurDate jourSaisi; // date de la zone de date d'étude
    // Plage légale « hh:mm–hh:mm » de chaque heure chinoise (1 à 12) du jour d'étude.
    std::array<QString, 12> heures;
};

// Le calcul seul. Rend la couronne à dessiner, ou rien quand le calcul s'arrête avant le tracé :
// pour les décennies (CalculPourDecennie, après l'année chinoise d'étude) et sans tracé
// (PortailsSansTrace, après les portails). Sans la méthode des portails, seul le palais de départ
// est calculé et la couronne n'a que ses branches.
Resultat<std::optional<CouronnePortails>> CalculePortailsEtude(Contexte& ctx, const QString& Branche,
                                                               const NaissanceTheme& naissance,
                                                               ServicesPeriodes& services);

// La date d'étude, ses piliers et les quatre portails, puis, sur la page du thème, la couronne des
// portails et le panneau de la date d'étude.
Resultat<void> CalculePeriodesEtude(page::ControlePage& page, Contexte& ctx, const QString& Branche,
                                    const NaissanceTheme& naissance, ServicesPeriodes& services);

// Le jour chinois (à 0 h) d'une heure solaire du lieu d'étude : il commence la veille à 23 h, ou
// à minuit au méridien de référence avec les heures Darinko.
ValeurDate JourChinoisDe(const Contexte& ctx, ValeurDate solaire);
// Début, en heure solaire, des douze heures chinoises du jour chinois `jour`, dans l'ordre du
// temps : celles dont la première minute tombe dans ce jour.
std::array<ValeurDate, 12> DebutsHeuresJourChinois(const Contexte& ctx, ValeurDate jour);
// La minute légale du lieu d'étude dont l'heure solaire est `solaire`, chacune dans la période
// d'heure légale de son propre instant.
ValeurDate LegaleDeSolaire(const Contexte& ctx, ServicesPeriodes& services, ValeurDate solaire);
// Plage légale de chaque heure chinoise (1 à 12) du jour chinois de l'heure solaire donnée, ses
// deux bouts en heure légale de leur instant.
std::array<QString, 12> IntervallesHeuresJour(const Contexte& ctx, ServicesPeriodes& services,
                                              ValeurDate solaire);

// Une date-heure légale tapée sur le panneau d'étude et calculée comme le thème la calcule
// (heure corrigée par le pays et la ville d'étude, piliers, portails), sans rien tracer : le
// chemin des pages de calendrier et de la recherche. En rendant la main, le panneau reprend sa
// date et les portails la décrivent de nouveau.
class EtudeTapee
{
public:
    EtudeTapee(Contexte& ctx, const QString& Branche, const NaissanceTheme& naissance,
               ServicesPeriodes& services);
    ~EtudeTapee();
    EtudeTapee(const EtudeTapee&) = delete;
    EtudeTapee& operator=(const EtudeTapee&) = delete;

    Resultat<void> prepare(ValeurDate legale);
    // La minute légale dont l'heure solaire est `solaire`, et ses portails. L'écart entre les
    // deux heures est repris de la minute précédente et refait quand l'heure légale change
    // (nuits de changement d'heure) : le calcul dit lui-même quelle heure solaire il a prise.
    Resultat<ValeurDate> prepareSolaire(ValeurDate solaire);

    int nombre = 0; // dates-heures calculées

private:
    Resultat<void> calcule();

    Contexte& ctx_;
    const PanneauEtude panneau_;
    const QString branche_;
    const NaissanceTheme& naissance_;
    ServicesPeriodes& services_;
    double ecart_ = 0; // minutes de l'heure solaire à l'heure légale
};

} // namespace periodes
