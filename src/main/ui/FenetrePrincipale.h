#pragma once

#include "calendar/HeureLegale.h"
#include "chart/DemandeTheme.h"
#include "composition/EtatComposition.h"
#include "composition/ReferenceComposition.h"
#include "main/ui/EtiquetteEcourtee.h"
#include "persons/DossierProgramme.h"
#include "persons/OptionsAffichage.h"
#include "persons/Personne.h"
#include "platform/db/ControlesDonnees.h"
#include "platform/dialogs/Dialogues.h"
#include "platform/page/ControlePage.h"
#include "platform/settings/MagasinReglages.h"
#include "shared/Contexte.h"
#include "shared/LueAuBesoin.h"
#include "studies/EtatEtudes.h"

#include <QMainWindow>
#include <QMap>
#include <QObjectCleanupHandler>
#include <QPointer>
#include <QStyle>
#include <memory>

namespace plateforme
{
struct TailleRetenue;
}

namespace inspecteur
{
class FenetreCaracteristiques;
class FenetreYiKing;
} // namespace inspecteur

namespace uranologie
{
struct ProgressionUranologie;
} // namespace uranologie
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QSlider;
class QSplitter;
class QTabBar;
class QToolBar;
class QToolButton;
class QTreeView;

namespace rapports
{
class FenetreDocuments;
class FenetreRapport;
struct RelaisRapport;
} // namespace rapports

namespace page
{
class VuePage;
}

namespace etudes
{
class FenetreAstres;
class FenetrePalais;
class FenetreRecherche;
} // namespace etudes

namespace principal
{

class FenetreVilles;
class FenetreCommentaires;
class FenetreModules;
class ModeleListePersonnes;
class PanneauCaracteristiques;
class PanneauDateEtude;

// Où le programme trouve ses fichiers au démarrage ; les tests y mettent des dossiers temporaires.
struct ParametresDemarrage
{
    QString dossierCourant;     // le dossier de travail au lancement
    QString dossierUtilisateur; // le dossier de données de l'utilisateur
    QString donneesInstallees;  // les données livrées avec le programme
    QString dossierReglages;    // le dossier du magasin des réglages

    // Les emplacements ordinaires d'un lancement.
    static ParametresDemarrage standard();
};

// Fenêtre principale : elle démarre et arrête le système, tient les listes de personnes, la
// personne courante et son panneau, la page du thème et son zoom.
class FenetrePrincipale : public QMainWindow
{
    Q_OBJECT

public:
    // `dialogues` : les boîtes de message à utiliser (celles de Qt quand il est nul).
    explicit FenetrePrincipale(ParametresDemarrage parametres = ParametresDemarrage::standard(),
                               plateforme::Dialogues* dialogues = nullptr, QWidget* parent = nullptr);
    ~FenetrePrincipale() override;

    // Étape de chargement : titre, dossier du programme, tables, réglages. Faux quand le
    // programme ne peut pas démarrer (le message a été montré).
    bool demarre();
    // Première activation : bases, pays, listes de personnes, groupes, première personne.
    // Faite une seule fois, à la première apparition de la fenêtre ; appelable par les tests.
    bool premiereActivation();

    void SauveConfig();

    // Personne courante et panneau.
    // Remplit le panneau depuis la ligne courante ; `NomSel` va dans l'en-tête.
    void MajCarac(const QString& NomSel);
    // Refait la liste depuis la table ; la ligne courante ne bouge pas.
    void majListView();
    // Montre la personne de la ligne courante : liste refaite, personne choisie, panneau rempli,
    // heure de naissance corrigée.
    void InitCarac();
    void PersonneDateClick();

    // Date et lieu d'étude : la date d'étude corrigée est recalculée et enregistrée, sans
    // redessiner le thème.
    void Cal322_Click();
    void changePaysEtude();  // pays d'étude choisi
    void changeVilleEtude(); // ville d'étude tapée ou choisie
    void Maintenant();       // « Maintenant » : la date et l'heure du moment
    void afficheDateEtude(); // clic sur « Date étude prévisionnelle » : le panneau d'étude
    // Pays de naissance choisi dans la liste des pays.
    void changePaysNaissance();
    // Zone spéciale choisie : 0 lieu de naissance, 1 lieu d'étude.
    void changeZone(int index);
    // « Cherche décalage ville » : la fenêtre des villes du pays de naissance.
    void chercheVilleNaissance();

    // Navigation, comme l'utilisateur la fait.
    void choisitListe(int index);      // choix dans la liste des listes
    void cliqueListe(int ligne);       // clic sur une personne de la liste
    void doubleCliqueListe(int ligne); // double clic : le thème de la personne
    void personneSuivante();           // flèche du bas
    void personnePrecedente();         // flèche du haut

    void AjouteUnePersonne();
    void SupprimeThemePersonne();

    // Mise en page, zoom et panneaux.
    void RedimFenetre();
    // Onglet 1 « Caractéristiques » ou 2 « Liste ».
    void choisitOnglet(int onglet);
    void afficheCaracteristiques();
    void pleinePage();
    void cliqueZoom();

    // Barre d'outils principale : boutons de méthode (7 « AstresMobiles », 8 « Portails »,
    // 9 « Décennies ») par leur position, les autres par leur clé.
    void cliqueOutil(const QString& cle);
    // Choix k (1 à 14) dans le menu du bouton des décennies.
    void choisitDecennie(int k);
    // Barre d'outils latérale, par clé.
    void cliqueOutilLateral(const QString& cle);
    // Icône du support d'échange : support amovible, disque dur, Internet, puis de nouveau amovible.
    void changeSupport();
    // Cases d'affichage (0 à 5), case d'heure et liste des groupes, comme l'utilisateur les change.
    void cocheAffichage(int index, bool coche);
    void cocheHeure(bool coche);
    void choisitGroupe(int index);
    // Commentaire de la personne montrée : enregistré dans sa fiche s'il a changé.
    void SauvComment();
    void afficheCommentaires();

    Contexte& contexte() { return contexte_; }
    plateforme::ControlesDonnees& donnees() { return donnees_; }
    // Tables des textes (aspects, groupes, secteurs) lues une fois, à leur premier usage, et ce
    // que leurs procédures laissent aux rapports.
    const composition::ReferenceComposition& referenceComposition() const { return *referenceComposition_; }
    bool compositionLue() const { return referenceComposition_.lue(); }
    composition::EtatComposition& etatComposition() { return etatComposition_; }
    plateforme::Dialogues& dialogues() { return *dialogues_; }
    bool activee() const { return activee_; }
    // La base des personnes est en lecture seule : rien de ce qui écrit n'est offert.
    bool lectureSeule() const { return lectureSeule_; }

    // Les contrôles, pour les fenêtres qui les lisent et pour les essais.
    PanneauCaracteristiques* panneau() const { return panneauCaracteristiques_; }
    QWidget* panneauListe() const { return panneauListe_; }
    // Le séparateur entre la page du thème et les panneaux de droite.
    QSplitter* separateurPanneaux() const { return separateur_; }
    // Le bandeau « liste vide » du panneau des caractéristiques (0) ou de celui de la liste (1).
    QWidget* bandeauListeVide(int panneau) const { return bandeauxListeVide_[panneau]; }
    // La largeur de départ du panneau de la liste, en pixels : de quoi lire un « Nom Prénom » de
    // trente signes et l'année, sans barre de défilement horizontale.
    int largeurListeDepart() const;
    QTreeView* listePersonnes() const { return listePersonnes_; }
    ModeleListePersonnes* modeleListe() const { return modeleListe_; }
    QComboBox* choixListe() const { return choixListe_; }
    QComboBox* choixGroupe() const { return choixGroupe_; }
    QComboBox* choixPaysEtude() const;
    PanneauDateEtude* panneauEtude() const { return panneauEtude_; }
    QLabel* dateEtudeCorrigee() const { return dateEtudeCorrigee_; }
    QLabel* titreDateEtude() const { return titreDateEtude_; }
    // La fenêtre des villes, construite à la première demande.
    FenetreVilles* fenetreVilles();
    EtiquetteEcourtee* legendePersonne() const { return legendePersonne_; }
    QLabel* legendeZoom() const { return legendeZoom_; }
    QLabel* panneauStatut() const { return statut_; }
    // Panneaux 2 (position) et 3 (élément) de la barre d'état, écrits par l'inspecteur du thème.
    QLabel* panneauStatut(int panneau) const
    {
        return panneau == 2 ? statut2_ : panneau == 3 ? statut3_ : statut_;
    }
    // La fenêtre des caractéristiques, nulle tant qu'elle n'est pas ouverte.
    inspecteur::FenetreCaracteristiques* fenetreCaracteristiques() const;
    // La fenêtre des documents (description d'un signe…), quand elle est ouverte.
    rapports::FenetreDocuments* fenetreDocuments() const;
    QToolButton* boutonCaracteristiques() const { return boutonCaracteristiques_; }
    QSlider* curseurZoom() const { return curseurZoom_; }
    QTabBar* onglets() const { return onglets_; }
    page::ControlePage& pageTheme() { return page_; }
    page::VuePage* vuePage() const { return vuePage_; }
    QMenu* menuListe() const { return menuListe_; }
    QToolBar* barreOutils() const { return barreOutils_; }
    // Le bouton d'une clé de la barre d'outils principale ou latérale.
    QToolButton* boutonOutils(const QString& cle) const;
    QMenu* menuDecennies() const { return menuDecennies_; }
    QCheckBox* caseAffichage(int index) const { return casesAffichage_[index]; }
    QCheckBox* caseHeure() const { return caseHeure_; }
    QLabel* legendeSupport() const { return legendeSupport_; }
    QLabel* iconeSupport() const { return iconeSupport_; }
    // La fenêtre des commentaires, construite à la première demande avec le commentaire de la
    // personne montrée.
    FenetreCommentaires* fenetreCommentaires();
    QWidget* bandeOptions() const { return bandeOptions_; }
    // Les fenêtres des astres et des palais quand elles sont ouvertes.
    etudes::FenetreAstres* fenetreAstres() const;
    etudes::FenetrePalais* fenetrePalais() const;
    // La fenêtre des modules (touche « Calendrier ») pendant qu'elle est ouverte, et celle du Yi King.
    principal::FenetreModules* fenetreModules() const;
    inspecteur::FenetreYiKing* fenetreYiKing() const;
    // La fenêtre de recherche d'une configuration pendant qu'elle est ouverte.
    etudes::FenetreRecherche* fenetreRecherche() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void construitFenetre();
    QWidget* construitBarreBas();
    QWidget* construitPanneauListe();
    void construitMenuListe();
    // Bandeau d'une liste vide : il le dit et offre « Ajouter une personne ».
    QWidget* construitBandeauListeVide();
    // Liste vide : les bandeaux remplacent la liste et le panneau des caractéristiques n'offre
    // plus rien à taper.
    void montreListeVide();
    // Le panneau de la liste prend la largeur retenue (celle tirée par l'utilisateur, sinon celle
    // de départ), sans dépasser la moitié de la fenêtre.
    void placeListe();
    void retiensLargeurListe();
    void construitBarreOutils();
    void construitOptionsAffichage();
    QWidget* construitBarreLaterale();
    QWidget* construitSupportEchange();
    void montreSupport(QWidget* icones);
    // Les cases d'affichage et la case d'heure montrent les options du contexte.
    void montreCases();
    // Le bouton des décennies montre la décennie courante et les âges de son menu.
    void montreDecennie();
    personnes::ReactionsCases reactionsCases();
    // Tracé demandé par la barre d'outils : page de thème, grille du thème, thème redessiné.
    void redessine();
    // Touches « Astres » et « Palais » : ouvrent ou ferment leur fenêtre.
    void basculeFenetreEtude(const QString& cle);
    void imprime();
    void relieControles();

    void remplitListesPays();
    // Première activation : pays et ville d'étude mémorisés, date d'étude corrigée.
    void ouvrePaysEtude();
    // Ouvre le fichier du pays d'étude et remplit la liste de ses villes.
    void chargePaysEtude(const QString& pays);
    void remplitVillesEtude();
    // Le panneau d'étude : des contrôles vers son modèle, et du modèle vers les contrôles.
    void lisPanneauEtude();
    void montrePanneauEtude();
    void construitListesPersonnes();
    void construitGroupes();

    // Écrit dans la ligne courante le nom, le prénom et la ville tapés dans le panneau, et le
    // commentaire modifié, quand le panneau montre bien cette ligne (les cases liées aux champs
    // de la fiche) : tout ce qui quitte la personne ou ferme les bases passe par ici.
    void ecritChampsLies();
    // Le panneau montre-t-il la ligne courante de la liste ouverte ?
    bool panneauSurLigneCourante() const;
    void changeSexe();
    // Choisit dans la liste le pays de la personne et ouvre son fichier ; faux quand la liste
    // des pays ne le connaît pas.
    bool paysNaissanceChoisi();
    // Ouvre le fichier du pays de naissance quand ce n'est pas déjà le sien.
    void ouvrePaysNaissance(int numero, const QString& pays);
    // Le pays choisi dans la liste devient celui de la personne ; faux quand c'était déjà lui.
    bool choisitPaysNaissance();
    // « Décalage lieu » depuis la fiche, et les décalages du lieu de naissance.
    void montreDecalageNaissance();
    // La ville choisie dans la fenêtre des villes devient la ville de naissance.
    void villeNaissanceValidee();
    void villeTapee();
    void villesModifiees();
    void dateIllisible(const QString& message);
    void afficheVilleNaissance();
    // La ville de naissance de la personne montrée, telle que la correction la lit : celle de la
    // table des villes quand la personne en a une, sinon aucune (la zone choisie vaut alors).
    calendrier::VilleCourante villeNaissance();
    // Le panneau de naissance : des contrôles vers son modèle, et du modèle vers les contrôles.
    void lisPanneauNaissance();
    void montrePanneauNaissance();
    void afficheTheme();
    // Vrai quand le thème a été tracé ; sinon son message a été montré. Suivi de pages de
    // calendrier, il propose leur copie « Calendrier.pdf ».
    bool dresseTheme(const theme::DemandeTheme& demande);
    // Le thème redessiné pour une commande qui le lit (rapports, thème médical, uranologie,
    // calendriers, recherche de configuration) : vrai quand il est là. Faux quand il n'a pas pu l'être (son
    // message a été montré) ou que le programme se ferme : la commande s'arrête sans rien écrire.
    // Sans demande, le thème seul avec les méthodes des boutons.
    bool themePret();
    bool themePret(const theme::DemandeTheme& demande);
    void selectionneLigne(int ligne);
    // Personne suivante (+1) ou précédente (-1) de la table.
    void vaAuVoisin(int sens);
    void majLegendesMenu(const QString& nom);
    void signaleEchec(const QString& quoi, const Erreur& erreur);
    // Ce qu'un calcul rend à la fenêtre : l'avertissement montré ; les avertissements des heures
    // corrigées montrés, puis les réglages enregistrés s'ils ont changé.
    void montre(const calendrier::Avertissement& avertissement);
    void suitCorrections(const calendrier::SuitesCorrections& corrections);
    // Les astres et les textes de composition se lisent au premier usage.
    void litReferencesAuBesoin();
    // Le commentaire de la personne montrée va à sa fenêtre, ou l'attend.
    void montreCommentaire(const QVariant& Commentaires);
    // Base en lecture seule : les contrôles qui écrivent dans une fiche sont éteints.
    void interditEcritures();
    void arrete();
    // « Analyse » : le thème redessiné avec les astres mobiles et les portails, puis la fenêtre des
    // rapports et ses chapitres.
    void ouvreInterpretation();
    // « AnalyseFlash » : la fenêtre des rapports, qui écrit l'analyse Flash en se chargeant ; déjà
    // ouverte, elle vient seulement devant.
    void ouvreFlash();
    // Les procédures que la fenêtre des rapports porte, quelle que soit la touche qui l'ouvre.
    rapports::RelaisRapport relaisRapport();
    // Clic sur l'image du signe de l'année ou du compagnon de route : sa description.
    void cliqueSigne(bool compagnon);
    // Touche « Calendrier » : la fenêtre des modules, modale.
    void ouvreModules();
    // Les boutons des méthodes « Portails » et « AstresMobiles » enfoncés, sans redessiner.
    void enfonceMethodes();
    void ouvreYiKing();
    // La fenêtre de recherche d'une configuration : 1 quatre éléments prédéterminés, 2 un astre donné.
    void ouvreRecherche(int ModeRecherche);
    // L'uranologie de la date d'étude sur une page dont le document est commencé (rapports et modules) ;
    // rend l'erreur qui l'a arrêtée, notée au journal.
    Resultat<void> ecritUranologie(page::ControlePage& page, uranologie::ProgressionUranologie progression);
    // La taille que l'utilisateur donne à une fenêtre possédée, retenue dans les réglages sous `cle`.
    plateforme::TailleRetenue tailleRetenue(const QString& cle);
    // Fermeture : les fenêtres dont un travail tourne (module, recherche, transfert) sont fermées, ce qui
    // l'arrête ; vrai quand l'une d'elles finit encore (la fermeture est refaite après elle).
    bool fenetreEnTravail();
    // Toutes les autres fenêtres du programme s'en vont avec lui.
    void fermeFenetres();

    ParametresDemarrage parametres_;
    std::unique_ptr<plateforme::Dialogues> dialoguesPropres_;
    plateforme::Dialogues* dialogues_ = nullptr;
    std::unique_ptr<plateforme::MagasinReglages> magasin_;
    std::unique_ptr<personnes::VerrouDossier> verrou_;
    Contexte contexte_;
    plateforme::ControlesDonnees donnees_;
    LueAuBesoin<composition::ReferenceComposition> referenceComposition_;
    composition::EtatComposition etatComposition_;
    bool demarree_ = false;
    bool activee_ = false;
    bool arretee_ = false;
    bool lectureSeule_ = false;
    // Fermeture demandée pendant un thème : faite à la fin de celui-ci.
    bool fermetureDemandee_ = false;
    // La fenêtre des rapports, hors de la fenêtre principale pour rester active pendant que
    // celle-ci ne prend aucune saisie ; vrai pendant l'écriture d'une interprétation.
    QPointer<rapports::FenetreRapport> rapport_;
    bool rapportEnCours_ = false;

    // Le pays dont le fichier a été ouvert en dernier par le panneau, et ses périodes d'heure légale.
    int NumPaysOuvert = 0;
    calendrier::PeriodesLegales periodesNaissance_;
    // Les derniers pays pris dans les listes des pays de naissance et d'étude.
    int NumPaysNaissanceChoisi = 0;
    int NumPaysEtudeChoisi = 0;
    // Les périodes d'heure légale du pays d'étude ; la ville d'étude a-t-elle été trouvée ?
    calendrier::PeriodesLegales periodesEtude_;
    bool villeEtudeTrouvee_ = false;
    // L'état de « Femme » vu en dernier par le choix du sexe.
    bool FemmeCourante = false;
    // La personne que montre le panneau : sa liste et sa ligne (-1 quand il n'en montre aucune).
    QString listeAffichee_;
    personnes::IdPersonne personneAffichee_ = -1;
    // L'heure de naissance de la personne montrée manque : rien n'est écrit dans sa fiche
    // tant que l'utilisateur ne l'a pas saisie (l'heure affichée n'est pas la sienne).
    bool heureInconnue_ = false;

    QToolBar* barreOutils_ = nullptr;
    QMap<QString, QToolButton*> boutonsOutils_;
    QMenu* menuDecennies_ = nullptr;
    QCheckBox* casesAffichage_[6] = {};
    QCheckBox* caseHeure_ = nullptr;
    QLabel* iconeSupport_ = nullptr;
    QLabel* legendeSupport_ = nullptr;
    int supportEchange_ = 1;
    // Les fenêtres que le démarrage ne montre pas sont construites à leur première demande ;
    // jusque-là, le commentaire de la personne montrée attend ici.
    FenetreCommentaires* fenetreCommentaires_ = nullptr;
    QVariant commentaireEnAttente_;
    QWidget* bandeOptions_ = nullptr;
    QComboBox* choixGroupe_ = nullptr;
    // La date d'étude dans la barre d'outils, et son panneau posé sur la page.
    QWidget* zoneDateEtude_ = nullptr;
    QLabel* titreDateEtude_ = nullptr;
    QLabel* dateEtudeCorrigee_ = nullptr;
    PanneauDateEtude* panneauEtude_ = nullptr;
    FenetreVilles* fenetreVilles_ = nullptr;
    QPointer<rapports::FenetreDocuments> fenetreDocuments_;
    // La page du thème et son aperçu.
    page::ControlePage page_;
    page::VuePage* vuePage_ = nullptr;
    PanneauCaracteristiques* panneauCaracteristiques_ = nullptr;
    QWidget* panneauListe_ = nullptr;
    QSplitter* separateur_ = nullptr;
    // Les bandeaux de la liste vide : dans le panneau des caractéristiques, puis dans celui de la liste.
    QWidget* bandeauxListeVide_[2] = {};
    bool largeurListeChangee_ = false;
    QComboBox* choixListe_ = nullptr;
    QTreeView* listePersonnes_ = nullptr;
    ModeleListePersonnes* modeleListe_ = nullptr;
    QMenu* menuListe_ = nullptr;
    QAction* SuppPersonne_ = nullptr;
    QAction* ExpPersonne_ = nullptr;
    QAction* ImpDonnees_ = nullptr;
    QString nomMenuListe_; // la personne que nomment les commandes du menu de la liste
    EtiquetteEcourtee* legendePersonne_ = nullptr;
    // L'en-tête de la personne dont le thème est sur la page (la feuille imprimée de l'inspecteur
    // la nomme), qui reste tant qu'un autre thème n'est pas dressé.
    QString enTeteTheme_;
    QToolButton* boutonCaracteristiques_ = nullptr;
    QToolButton* boutonCommentaires_ = nullptr;
    QToolButton* boutonPleinePage_ = nullptr;
    QLabel* legendeZoom_ = nullptr;
    QSlider* curseurZoom_ = nullptr;
    QTabBar* onglets_ = nullptr;
    QLabel* statut_ = nullptr;
    QLabel* statut2_ = nullptr;
    QLabel* statut3_ = nullptr;
    QPointer<inspecteur::FenetreCaracteristiques> fenetreCaracteristiques_;
    etudes::EtatEtudes etatEtudes_;
    QPointer<etudes::FenetreAstres> fenetreAstres_;
    QPointer<etudes::FenetrePalais> fenetrePalais_;
    // Les fenêtres d'études lisent les bases et le contexte : elles sont détruites avant eux, à la
    // fermeture (fermeFenetres) et au plus tard avec ce membre, déclaré après eux.
    QObjectCleanupHandler fenetresEtudes_;
    QPointer<principal::FenetreModules> fenetreModules_;
    QPointer<inspecteur::FenetreYiKing> fenetreYiKing_;
    QPointer<etudes::FenetreRecherche> fenetreRecherche_;
};

} // namespace principal
