#pragma once

#include "platform/db/ControlesDonnees.h"
#include "platform/dialogs/Dialogues.h"
#include "studies/RechercheConfiguration.h"

#include <QDialog>
#include <array>
#include <functional>

struct Contexte;

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QToolButton;

namespace etudes
{

// Ce que la fenêtre principale donne à la fenêtre de recherche, qui ne connaît pas ses contrôles.
// Les deux fonctions sont à remplir :
// - Redessine : enfonce les boutons 7 « AstresMobiles » et 8 « Portails » de la barre d'outils
//   principale (la fenêtre a mis MethodeAstresMobiles et MethodePortails dans ctx.modes), puis
//   dessine sur la page principale le thème de la personne courante pour la date du panneau
//   d'étude (AfficheTheme), avec les drapeaux de ctx.modes tels que la fenêtre les a posés : le
//   thème seul avant une recherche, suivi de la page d'analyse structurelle après « Sélectionne
//   date ». Rend vrai quand le thème a été dessiné.
// - ChoisitDateEtude(dateHeure) : le calendrier d'étude et la zone de date prennent le jour, le
//   sélecteur d'heure d'étude son heure, puis l'étape de la date d'étude (Cal322_Click) refait la
//   date corrigée et enregistre les réglages, sans redessiner.
struct LienRecherche
{
    std::function<bool()> Redessine;
    std::function<void(ValeurDate)> ChoisitDateEtude;
};

// Fenêtre « Sélection des éléments de recherche » : une configuration (quatre niveaux d'élément
// et de parité avec la phase de la Lune, ou un astre et ses palais partenaires selon
// ModeRecherche), la recherche de ses dates dans la décennie en cours, la liste des dates
// trouvées ; une date choisie devient la date d'étude, et « Sélectionne date » en dessine la page
// d'analyse structurelle.
//
// La fenêtre principale la crée avec elle-même pour parent, l'ouvre modale (open() ou exec()) et
// la garde dans un QPointer : la fenêtre se détruit à sa fermeture. À l'arrêt du programme, la
// fenêtre principale appelle close() sur ce pointeur quand il n'est pas nul : pendant une
// recherche, close() l'annule et la fenêtre se ferme dès que la recherche a rendu la main (à la
// prochaine annonce de progression), sans jamais se détruire sous elle.
class FenetreRecherche : public QDialog
{
    Q_OBJECT

public:
    FenetreRecherche(Contexte& ctx, plateforme::ControlesDonnees& donnees, plateforme::Dialogues& dialogues,
                     LienRecherche lien, int ModeRecherche, QWidget* parent = nullptr);

    int modeRecherche() const { return ModeRecherche_; }
    bool rechercheEnCours() const { return enCours_; }
    // Faux dans l'état de sélection (« Valider Sélection... »), vrai dans celui des résultats.
    bool etatResultats() const;
    // La configuration telle que les contrôles la montrent.
    SelectionRecherche selection() const;
    const TrouveesRecherche& trouvees() const { return trouvees_; }

    // Les actions, comme l'utilisateur les fait.
    void choisitAstre();
    void cliqueProduction(); // niveaux 2 à 4 en cycle de production depuis le niveau 1
    void cliqueOpposition(); // niveaux 2 à 4 en cycle d'opposition
    void cliqueValider();    // « Valider Sélection... », ou « Nouvelle sélection » sur les résultats
    void cliqueSelectionneDate();
    void cliqueDate(int ligne);
    void doubleCliqueDate(int ligne);

    // Niveaux 1 à 4 : éléments « Bois » à « Eau » (5k - 5 à 5k - 1) et parités « Parité
    // indif. », « Yang », « Yin » (3k - 3 à 3k - 1).
    std::array<QRadioButton*, 20> optionsElement{};
    std::array<QRadioButton*, 12> optionsParite{};
    QToolButton* boutonProduction = nullptr;
    QToolButton* boutonOpposition = nullptr;
    QComboBox* choixPhaseLune = nullptr;
    QComboBox* choixAstre = nullptr;
    // La fiche de l'astre choisi.
    QLabel* hierarchieAstre = nullptr;
    QLabel* natureAstre = nullptr;
    QLabel* elementAstre = nullptr;
    QLabel* dispositionAstre = nullptr;
    QTextEdit* groupesAstre = nullptr;
    std::array<QCheckBox*, 2> casesPalais{}; // « Palais opposé », « Palais au trigone »
    QPushButton* boutonValider = nullptr;
    QPushButton* boutonSelectionneDate = nullptr;
    QListWidget* listeDates = nullptr;
    QLabel* ligneProgression = nullptr;
    QWidget* panneauNiveaux = nullptr;
    QWidget* panneauAstre = nullptr;

protected:
    // Pendant une recherche, la fermeture l'annule et attend qu'elle ait rendu la main.
    void closeEvent(QCloseEvent* e) override;
    // Échap aussi.
    void reject() override;

private:
    QWidget* construitNiveaux();
    QWidget* construitAstre();
    QWidget* construitResultats();
    void montreEtat(bool resultats);
    // Les commandes de la fenêtre, éteintes pendant une recherche.
    void permetCommandes(bool actives);
    int elementNiveau(int niveau) const;
    void choisitElement(int niveau, int rang);
    void enchaineNiveaux(int pas);
    void decritAstre(int index);
    void texteAstreTape(const QString& texte);
    void cherche();

    Contexte& ctx_;
    plateforme::ControlesDonnees& donnees_;
    plateforme::Dialogues& dialogues_;
    LienRecherche lien_;
    int ModeRecherche_ = kRechercheElements;
    // Rang, dans la liste des astres, de l'astre choisi ; -1 quand le texte tapé n'en nomme aucun.
    int indexAstre_ = -1;
    QWidget* resultats_ = nullptr;
    TrouveesRecherche trouvees_;
    bool enCours_ = false;
    bool annule_ = false;
    bool fermetureDemandee_ = false;
};

} // namespace etudes
