#pragma once

#include "composition/EtatComposition.h"
#include "composition/ReferenceComposition.h"
#include "platform/db/ControlesDonnees.h"
#include "platform/page/ControlePage.h"
#include "uranology/Uranologie.h"

#include <QString>
#include <QVector>
#include <array>
#include <functional>

struct Contexte;

// L'interprétation détaillée d'un thème, écrite sur n'importe quelle page : aucune fenêtre ici,
// la fenêtre des chapitres lui passe les cases, la progression et l'abandon.
namespace rapports
{

// Les huit cases de la fenêtre des chapitres, gardées dans le réglage « Chapitres » (un chiffre
// par case, dans l'ordre des cases 0 à 7).
struct ChoixChapitres
{
    static constexpr int kCases = 8;
    // Rôle de chaque case.
    static constexpr int kIntroduction = 0;
    static constexpr int kHexagrammeDestin = 1;
    static constexpr int kHexagrammeAnnee = 2;
    static constexpr int kHexagrammeDecennie = 3;
    static constexpr int kElements = 4;
    static constexpr int kCircuits = 5;
    static constexpr int kAnalyseDetaillee = 6;
    static constexpr int kUranologie = 7;

    std::array<bool, kCases> cases{true, true, true, true, true, true, true, true};

    bool operator[](int i) const { return cases[static_cast<size_t>(i)]; }
    bool& operator[](int i) { return cases[static_cast<size_t>(i)]; }
    bool yiKing() const { return cases[1] || cases[2] || cases[3]; }
};

inline const QString kChapitresParDefaut = QStringLiteral("11111111");

// Lit la valeur du réglage : chaque caractère règle sa case (« 1 » cochée, tout autre caractère
// décochée) ; les cases au-delà d'une valeur courte restent cochées, les caractères au-delà de la
// huitième case sont ignorés.
ChoixChapitres LitChapitres(const QString& valeur);
QString TexteChapitres(const ChoixChapitres& choix);

// Une case de l'analyse par secteur : le palais étudié (1 à 12) et le numéro de secteur donné à
// la définition et à la force des groupes (13 pour la Maturité).
struct CaseSecteur
{
    int palais = 0;
    int secteur = 0;
};

// Les cases dans leur ordre fixe : Destin, Maturité (passée quand elle est au Destin), puis les
// onze autres maisons. Une maison qu'aucun palais ne porte n'a pas de case.
QVector<CaseSecteur> OrdreSecteurs(const Contexte& ctx);

// Ce que l'appelant fournit autour de l'écriture.
struct SuiviInterpretation
{
    // Nouvelle valeur de la barre de progression (jamais au-delà de 100) ; l'appelant y laisse
    // passer les événements en attente.
    std::function<void(int)> progression;
    // Vrai quand l'utilisateur a demandé l'abandon ; lu à chaque point de progression.
    std::function<bool()> annulee;
    // Le thème médical et l'uranologie, écrits par leurs propres procédures sur la page donnée.
    std::function<void(page::ControlePage&)> themeMedical;
    // L'uranologie fait avancer la barre par la progression qu'elle reçoit.
    std::function<void(page::ControlePage&, uranologie::ProgressionUranologie)> uranologie;
    // Clé de l'image du signe de l'année ("S1" à "S12") ou, compagnon vrai, de celle du signe de
    // l'heure, telles que la fenêtre principale les montre ; vide quand le thème n'en a pas.
    std::function<QString(bool compagnon)> cleImageSigne;
    // Adresse du site des personnes remerciées.
    QString siteCredits;
    // Vrai le temps qu'un tableau d'assistants s'ajoute (lu par l'événement de cellule de la page).
    bool* TableauAssistantsEnCours = nullptr;
};

// Ce que l'interprétation lit : le thème dressé, les tables de référence et les jeux
// d'enregistrements ouverts (PERSONNE, Arbre, ASTRES, CONFIGURATION, ELEMENTS, HEXAGRAMMES).
struct SourcesInterpretation
{
    Contexte& ctx;
    plateforme::ControlesDonnees& donnees;
    const composition::ReferenceComposition& reference;
    composition::EtatComposition& etat;
};

enum class FinInterpretation
{
    Terminee,
    Abandonnee,
};

// Écrit toute l'interprétation dans un nouveau document de la page et le termine. Abandonnée, le
// document s'arrête au chapitre en cours et se termine aussi ; l'appelant ne propose alors pas
// de copie PDF.
FinInterpretation Interpretation(page::ControlePage& planche, SourcesInterpretation sources,
                                 const ChoixChapitres& choix, SuiviInterpretation& suivi);

// Les titres des chapitres tels que le document les écrit, dans leur ordre, pour les cases
// choisies (ce que l'on retrouve en relisant le document).
QStringList TitresChapitres(const ChoixChapitres& choix);

} // namespace rapports
