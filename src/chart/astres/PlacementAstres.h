#pragma once

#include "shared/Options.h"
#include "shared/Palais.h"
#include "shared/TablesAstres.h"
#include "shared/TablesNoms.h"

#include <QString>
#include <QtGlobal>

namespace theme
{

// Couleurs &HBBGGRR, rouge dans l'octet faible.
using Couleur = quint32;
inline constexpr Couleur kCouleurAstre = 0x404040; // gris foncé des astres placés par table ou calcul
inline constexpr Couleur kCouleurAstreCentral = 0x0040C0; // Empereur Pourpre et astres majeurs
inline constexpr Couleur kCouleurMiracle = 0x008000;      // vert des quatre transformations

enum class ColonneAstre
{
    Gauche,
    Centre,
    Droite
};

// Un astre inscrit dans un palais, tel que le tracé doit l'écrire : le placement décide de la
// colonne et de la ligne, le tracé des marques, des icônes et de la position sur la page.
struct AstreInscrit
{
    int palais = 0;      // palais du thème, ou cadre en copie
    int palaisCopie = 0; // en copie, le palais du thème d'où l'astre vient ; 0 sinon
    TypeCadre cadre;     // rectangle de ce palais ou de ce cadre, en pour cent de la surface imprimable
    double echelle = 1;  // celle du chantier : 0,5 dans les petits cadres des jours de la semaine
    int astre = 0;
    ColonneAstre colonne = ColonneAstre::Gauche;
    int ligne = 0;     // ligne d'affichage, 1 à 25
    int brillance = 0; // degré lu pour le palais, 0 sans degré
    Couleur couleur = kCouleurAstre;
    bool centre = false; // écrit centré à travers le palais (Empereur et astres majeurs)
    bool gras = false;
    bool placementAnnuel = false; // icône d'astre rattaché ou annuel
    bool annuelEnCours = false;   // astre annuel de l'année d'étude
};

// Reçoit, dans l'ordre du placement, chaque astre inscrit et chaque barre posée : c'est là que
// le thème les écrit sur sa page.
class TraceAstres
{
public:
    virtual ~TraceAstres() = default;
    virtual void ecritAstre(const AstreInscrit& astre) = 0;
    virtual void ecritBarre(int palais, const QString& texteBarre) = 0;
    // Encadrent une passe de placement : entre les deux, le tracé peut garder ce qu'il reçoit pour
    // l'écrire à la fin, quand il sait combien de lignes chaque palais compte.
    virtual void commence() {}
    virtual void termine() {}
};

// Ce que les passes de placement lisent et écrivent.
struct ChantierAstres
{
    TablesAstres& astres;
    TabPalaisType& palais;
    const Tableau<TypeCadre, 12>& cadres; // rectangles des palais sur la page du thème
    const Options& options;
    const TablesNoms& noms;
    TraceAstres* trace = nullptr; // aucun tracé quand il manque
    double FacteurEchelle = 1.0;  // des palais ou des cadres où les astres s'écrivent
};

// Les données de la naissance dont dépendent les astres.
struct NaissanceAstres
{
    int NumCuc = 0;             // bureau des éléments, 2 à 6
    int JourChinNaissance = 0;  // jour lunaire, 1 à 30
    int MoisChinNaissance = 0;  // mois lunaire, 1 à 12
    int HeureChinNaissance = 0; // heure chinoise, 1 à 12
    QString TroncAnnee;         // « GIAP » à « QUY »
    QString BrancheAnnee;       // nom de la branche de l'année
    int NumBrancheAnnee = 0;    // 1 à 12
    QString qualitecosm;        // « C » : les cycles vont dans le sens des branches
    int NumPalaisDestin = 0;
    int NumPalaisMaturite = 0;
};

// Vide les colonnes d'astres des palais et de leurs copies et remet à zéro les palais des
// astres 1 à 104, avant chaque thème.
void EffaceAstresTheme(TablesAstres& astres, TabPalaisType& palais, TabPalaisAnnexesType& annexes);

// Toutes les passes de placement d'un thème, dans leur ordre : l'Empereur, les majeurs, les
// quatre tables, les deux cycles, les transformations et les astres calculés.
void PlaceAstresTheme(ChantierAstres& chantier, const NaissanceAstres& naissance);

// Inscrit un astre dans un palais du thème, dans la colonne que donne sa hiérarchie. Un palais
// hors de 1 à 12, un astre inconnu ou une colonne pleine laissent l'astre non placé, avec un
// avertissement au journal.
void PlaceAstre(ChantierAstres& chantier, int NumPalais, int NumeroAstre, Couleur CouleurTexte,
                bool gras = false);

// Copie un astre du palais NumPalaisCopie du thème dans le cadre numCadre d'une page de
// périodes : la brillance est celle du palais copié, et PalaisAstre garde le palais du thème.
void CopieAstre(ChantierAstres& chantier, TabPalaisAnnexesType& annexes, const Tableau<TypeCadre, 10>& cadres,
                int numCadre, int NumPalaisCopie, int NumeroAstre, Couleur CouleurTexte);

// L'Empereur Pourpre, placé par le bureau des éléments et le jour lunaire de naissance.
void PlaceAstrePivot(ChantierAstres& chantier, int NumCuc, int JourChinNaissance);
// Les treize autres astres majeurs, par le palais de l'Empereur.
void PlaceAstresPrimaires(ChantierAstres& chantier);
// Les astres d'une table de placement, lus dans la colonne donnée.
void PlaceAstresTable(ChantierAstres& chantier, const TablePlacement& table, const QString& Colonne);
// Le cycle de longévité, parti du palais que donne le bureau des éléments.
void PlaceCycleCuc(ChantierAstres& chantier, int NumCuc, const QString& qualitecosm);
// Le cycle des lettrés, parti du palais du Gardien des Biens.
void PlaceCycleAstre36(ChantierAstres& chantier, const QString& qualitecosm);
// Les quatre transformations, chacune dans le palais de l'astre qu'elle rejoint.
void PlaceAstresMiracle(ChantierAstres& chantier, const QString& TroncAnnee);
// Les astres comptés depuis un palais ou un astre, et la Barre de Néant.
void PlaceAstresCalcules(ChantierAstres& chantier, const NaissanceAstres& naissance);
// Les neuf astres que l'année d'étude place de nouveau (copies de l'année), dans l'ordre où elle les pose.
inline constexpr int kAstresAnnuels[9] = {66, 60, 3, 76, 77, 82, 36, 9, 32};

// Les astres annuels de l'année d'étude, par sa branche (1 à 12) et son tronc (1 à 10).
void PlaceAstresAnnuels(ChantierAstres& chantier, int brancheEtude, int troncEtude);

// Palais (1 à 12) que donne la formule 1 à 8 pour deux nombres entiers ; 0 pour une autre formule.
int CalculePalaisFormule(int ValeurA, int ValeurB, int NumFormule);

// Palais d'un astre trouvé dans les listes des palais (et non dans PalaisAstre) ; 0 s'il n'y est pas.
int PalaisDansListes(const TabPalaisType& palais, int numAstre);

// Palais 1 à 12 d'un décompte : p + pas, ramené dans le cercle des branches.
int PalaisSuivant(int p, int pas);

} // namespace theme
