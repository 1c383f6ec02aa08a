#pragma once

#include "chart/calendrier/PagesCalendrier.h"
#include "platform/page/ControlePage.h"
#include "uranology/Uranologie.h"

#include <QDialog>
#include <QUrl>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
struct Contexte;

namespace plateforme
{
class Dialogues;
struct ControlesDonnees;
} // namespace plateforme

namespace rapports
{
class FenetreDocuments;
} // namespace rapports

namespace principal
{

// Ce que la fenêtre des modules demande à la fenêtre principale, qui la remplit : elle ne voit
// ni les contrôles de celle-ci ni les fenêtres des sous-systèmes suivants. Un service vide ne
// fait rien.
struct ServicesModules
{
    // Enfonce les boutons des méthodes « Portails » puis « AstresMobiles », sans redessiner.
    std::function<void()> EnfonceMethodes;
    // Redessine le thème comme la demande le dit (méthodes, pages de calendrier) ; faux quand il
    // n'a pas été tracé (son message a été montré) : le module s'arrête.
    std::function<bool(const theme::DemandeTheme&)> AfficheTheme;
    // Premier onglet « Caractéristiques » : panneau de la liste caché, celui des caractéristiques
    // montré.
    std::function<void()> BasculePanneau;
    // La fenêtre des documents, créée cachée quand elle n'existe pas, possédée par la fenêtre
    // principale.
    std::function<rapports::FenetreDocuments*()> ToucheDocuments;
    // L'uranologie de la date d'étude écrite sur la page donnée, dont le document est commencé ;
    // rend l'erreur qui l'a arrêtée en chemin.
    std::function<Resultat<void>(page::ControlePage&, uranologie::ProgressionUranologie)> TraiteUranologie;
    // La fenêtre du Yi King, montrée non modale.
    std::function<void()> MontreYiKing;
    // La fenêtre de recherche, montrée modale : 1 étude suivant quatre éléments prédéterminés,
    // 2 étude suivant un astre donné.
    std::function<void(int ModeRecherche)> MontreRecherche;
};

// « Sélection du Module » : calendriers de la semaine, du mois et de l'année, analyse
// structurelle et recherches (menu « Etude Métaphysique... »), thème médical, Yi King,
// uranologie et document des fondements, pour la personne courante et la date du panneau
// d'étude. Chaque module ferme la fenêtre ; les fondements et une uranologie refusée la
// laissent ouverte. Fermée, elle se détruit.
class FenetreModules : public QDialog
{
    Q_OBJECT

public:
    FenetreModules(Contexte& ctx, plateforme::ControlesDonnees& donnees, plateforme::Dialogues& dialogues,
                   ServicesModules services, QWidget* proprietaire = nullptr);
    ~FenetreModules() override;

    // Les modules, comme l'utilisateur les choisit.
    void CalendrierSemaine();
    void CalendrierMois();
    void CalendrierAnnee();
    void AnalyseStructurelle();
    void ThemeMedicalClick();
    void YiKing();
    void UranologieClick();
    void EtudeQuatreElements();
    void EtudeAstre();
    void Fondements();
    void Abandonner();
    // Le menu « Etude Métaphysique... » ouvert sous le pointeur (chaque passage du pointeur).
    void ouvreMenu(const QPoint& position);

    // Thème redessiné avec les astres mobiles et les portails, puis le thème médical dans la
    // fenêtre des documents ; les drapeaux des méthodes reviennent comme avant.
    void ThemeMedical();
    // Thème redessiné, puis l'uranologie écrite dans la page de la fenêtre des documents et sa
    // copie PDF gardée ; rend la fenêtre des documents, encore cachée (nulle si rien n'est écrit,
    // ou si l'uranologie s'est arrêtée en chemin : l'utilisateur en est averti, rien n'est gardé).
    // Ne teste pas l'année d'étude.
    rapports::FenetreDocuments* Uranologie();

    // Un module s'exécute : la fenêtre ne se ferme pas avant sa fin.
    bool moduleEnCours() const { return enCours_; }

    QLabel* imageFondements = nullptr;
    QLabel* libelleFondements = nullptr;
    QLabel* imageThemeMedical = nullptr;
    QLabel* libelleThemeMedical = nullptr;
    QLabel* imageSemaine = nullptr;
    QLabel* libelleSemaine = nullptr;
    QLabel* imageMois = nullptr;
    QLabel* libelleMois = nullptr;
    QLabel* imageAnnee = nullptr;
    QLabel* libelleAnnee = nullptr;
    QLabel* imageEtude = nullptr;
    QLabel* libelleEtude = nullptr;
    QLabel* imageEtudeDroite = nullptr;
    QLabel* imageUranologie = nullptr;
    QLabel* libelleUranologie = nullptr;
    QLabel* imageYiKing = nullptr;
    QLabel* libelleYiKing = nullptr;
    QProgressBar* barreProgression = nullptr;
    QPushButton* boutonAbandonner = nullptr;
    QMenu* MenuAnalyseTrad = nullptr;
    QAction* menuAnalyseStructurelle = nullptr;
    QAction* menuQuatreElements = nullptr;
    QAction* menuAstre = nullptr;

    // Ouverture d'un document par le bureau, remplaçable dans les essais.
    std::function<bool(const QUrl&)> ouvreUrl;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void reject() override;

private:
    class Occupation;

    QLabel* ajouteImage(const QString& cle, int gauche, int haut, int cote, const QString& bulle);
    QLabel* ajouteLibelle(const QString& texte, int gauche, int haut, const QColor& couleur);
    void ajouteSeparateur(int haut);
    // Calendrier ou analyse structurelle : pages demandées, boutons enfoncés, thème redessiné.
    void pagesCalendrier(theme::PageCalendrier page);
    // Thème redessiné avec les deux méthodes et la décennie de la date d'étude, sans toucher aux
    // boutons ni aux méthodes qu'ils disent. Faux quand il n'a pas été tracé.
    bool redessineAvecMethodes();
    void recherche(int ModeRecherche);
    void panneauCaracteristiques();

    Contexte& ctx_;
    plateforme::ControlesDonnees& donnees_;
    plateforme::Dialogues& dialogues_;
    ServicesModules services_;
    bool enCours_ = false;
};

} // namespace principal
