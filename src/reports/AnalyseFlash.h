#pragma once

#include "chart/DemandeTheme.h"
#include "platform/dialogs/Dialogues.h"
#include "platform/page/ControlePage.h"
#include "reports/Interpretation.h"
#include "shared/Palais.h"
#include "shared/ValeurDate.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

struct Contexte;

// L'analyse Flash : le thème redessiné avec les astres mobiles et les portails, puis un rapport
// court écrit sur n'importe quelle page, sans fenêtre ici (la fenêtre des rapports l'appelle
// pendant son chargement).
namespace rapports
{

// Âge Souei à partir duquel le palais de la Maturité remplace celui du Destin.
constexpr int kAgeMaturite = 30;

// Les neuf astres index de l'année, dans l'ordre de leurs paragraphes.
constexpr std::array<int, 9> kAstresIndex{66, 3, 36, 82, 32, 9, 60, 76, 77};

// Le palais de l'âge : la Maturité à 30 ans Souei et plus, sinon le Destin.
int PalaisAge(const Contexte& ctx);
// Secteur (1 à 12, 1 pour le Destin) d'un palais compté depuis le palais du Destin.
int SecteurPalais(int palais, int NumPalaisDestin);

// Le groupe civil, celui des astres des lettres et des charges (Văn Xương, Văn Khúc, les
// Nobles…), que la tradition dit peu touché par les barres : son numgroupe dans GROUPES.
constexpr const char* kGroupeCivil = "5";

// La phrase de la force du profil : par le pourcentage du groupe dominant sans barre, par la
// barre et l'âge sinon ; avec une barre, elle nomme le groupe civil par son nom de GROUPES (vrai
// ProfilCivil quand il est lui-même le profil retenu), et ne le nomme pas quand ce nom manque. Les
// barres y sont des marques d'astre (%99%, %105%), nommées dans la langue choisie au passage sur la page.
QString PhraseProfil(int BarreGroupe, int PctGroupeDominant, int AgeSouei, const QString& NomGroupeCivil,
                     bool ProfilCivil);
// Le mot de la période du cycle de vie de 80 ans (« Bois », « Feu », « Métal », « Eau ») par la
// valeur absolue du reste de l'âge par 80.
QString ElementCycleVie(int AgeSouei);
constexpr int kCycleVie = 80;
// Le mot du texte du cycle de vie dans ELEMENTS : celui de la période, sauf passé quatre-vingts ans,
// où le cycle revient au Bois : « Retour ».
QString TexteCycleVie(int AgeSouei);
// Angle (radians) du point rouge de l'âge sur le cercle, sens des aiguilles d'une montre sur la
// page, 0 et 80 ans en bas à gauche.
double AngleAgeCycleVie(int AgeSouei);

// Quartier (1 premier à 4 dernier) de la lune du jour d'étude dans la lunaison qui commence à
// `debut` et finit à `suivant` ; jours comptés de date à date, heures ignorées.
int QuartierLune(ValeurDate debut, ValeurDate suivant, ValeurDate etude);
// La ligne du quartier telle que le rapport l'écrit.
QString LigneQuartierLune(int quartier);

// Palais de la copie annuelle (mobile) d'un astre, 0 quand le thème n'en porte pas ; la dernière
// trouvée l'emporte.
int PalaisCopieMobile(const PalaisTheme& palais, int numAstre);
// Palais de la copie natale d'un astre dans les colonnes secondaire et tertiaire, 0 sans elle.
int PalaisCopieNatale(const PalaisTheme& palais, int numAstre);
// Vrai quand le palais porte aussi la copie natale de l'astre.
bool ConjonctionNatale(const PalaisTheme& palais, int numPalais, int numAstre);

// Les titres des sections tels qu'on les relit dans le document, dans leur ordre ; celui de la
// décennie seulement quand elle a sa section.
QStringList TitresFlash(bool avecDecennie, bool homme);

// Ce que l'appelant fournit autour du rapport.
struct SuiviFlash
{
    // Sablier et question de la copie PDF ; sans eux, ni sablier ni copie.
    plateforme::Dialogues* dialogues = nullptr;
    // Grille des palais, tracé du thème de la personne courante et de ses décennies avec les
    // méthodes données ; faux quand rien n'a été tracé (programme en fermeture).
    std::function<bool(const theme::Methodes&)> redessineTheme;
    // Adresse du site des personnes remerciées (pied de page).
    QString siteCredits;
};

// Redessine le thème avec les astres mobiles et les portails, la décennie recherchée à nouveau,
// sans toucher aux méthodes que l'utilisateur a choisies, et écrit le rapport. Faux quand le
// thème n'a pas été tracé : rien n'est écrit.
bool Flash(page::ControlePage& planche, SourcesInterpretation sources, SuiviFlash& suivi);

// Écrit le rapport sur le thème tel qu'il est : un nouveau document, terminé, puis la question
// de la copie « InterpretationFlash.pdf » dans le dossier de la personne.
void AfficheFlash(page::ControlePage& planche, SourcesInterpretation sources, SuiviFlash& suivi);

} // namespace rapports
