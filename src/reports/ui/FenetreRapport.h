#pragma once

#include "platform/dialogs/Dialogues.h"
#include "platform/page/ControlePage.h"
#include "uranology/Uranologie.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>

class QToolBar;
struct Contexte;

namespace page
{
class VuePage;
}

namespace rapports
{

class FenetreRapport;

// Les procédures que la fenêtre des rapports porte sans les écrire elle-même : chacune est posée
// par la partie qui la construit. Un relais vide ne fait rien (et le note au journal).
struct RelaisRapport
{
    // Place la fenêtre à sa création, avant qu'elle ne paraisse.
    std::function<void(FenetreRapport&)> Place;
    // Toute l'analyse Flash, écrite pendant le chargement, avant que la fenêtre ne paraisse ; faux
    // quand rien n'a été écrit (pas de thème).
    std::function<bool(FenetreRapport&)> Flash;
    // Décoche les cases 1 à 3 de la fenêtre des chapitres et la montre, possédée par la fenêtre.
    std::function<void(FenetreRapport&)> MontreChapitres;
    // La fenêtre des chapitres s'en va avec celle des rapports.
    std::function<void()> FermeChapitres;
    // Thème médical et uranologie, écrits sur la page qu'on leur donne. L'uranologie peut s'arrêter
    // en chemin (éphémérides, heures légales illisibles) : elle le rend.
    std::function<void(page::ControlePage&)> AffThemeMedical;
    std::function<Resultat<void>(page::ControlePage&, uranologie::ProgressionUranologie)> TraiteUranologie;
};

// La fenêtre des rapports, « Interprétation du thème astral chinois » : sa page reçoit
// l'interprétation et l'analyse Flash ; sa barre imprime, ouvre le site des personnes remerciées
// et ferme. Elle porte aussi le thème médical et l'uranologie, que la fenêtre des chapitres
// écrit comme chapitres de l'interprétation.
class FenetreRapport : public QWidget
{
    Q_OBJECT

public:
    // La fenêtre unique : créée et chargée au premier contact, la même tant qu'elle n'est pas
    // fermée. Montrer une fenêtre déjà là ne la recharge pas.
    static FenetreRapport& Touche(QPointer<FenetreRapport>& instance, const Contexte& ctx,
                                  plateforme::Dialogues& dialogues, const RelaisRapport& relais,
                                  QWidget* proprietaire = nullptr);

    // Touche « AnalyseFlash » : une fenêtre déjà là (un rapport ouvert ou en cours) vient seulement
    // devant, sans nouvelle analyse ; sinon elle se crée, l'analyse s'écrit pendant son
    // chargement et la fenêtre paraît. Nul quand l'analyse n'a rien écrit : aucune fenêtre vide ne
    // reste.
    static FenetreRapport* OuvreFlash(QPointer<FenetreRapport>& instance, const Contexte& ctx,
                                      plateforme::Dialogues& dialogues, const RelaisRapport& relais,
                                      QWidget* proprietaire = nullptr);

    FenetreRapport(const Contexte& ctx, plateforme::Dialogues& dialogues, RelaisRapport relais,
                   QWidget* proprietaire = nullptr);
    ~FenetreRapport() override;

    // Étape de chargement : l'analyse Flash quand elle est demandée, sinon la fenêtre des
    // chapitres. Faux quand l'analyse Flash n'a rien écrit.
    bool charge(bool flash = false);

    page::ControlePage& pageDocument() { return page_; }
    page::VuePage& vue() { return *vue_; }
    QToolBar& barreOutils() { return *barre_; }
    // Vrai le temps qu'un tableau d'assistants s'ajoute : sa troisième colonne est en gras.
    bool TableauAssistantsEnCours = false;

    void AffThemeMedical(page::ControlePage& planche);
    void TraiteUranologie(page::ControlePage& planche, uranologie::ProgressionUranologie progression = {});

    // Clic d'un bouton de la barre, par sa clé : « Imprime », « Pelorin », « Quitter ».
    void cliqueOutil(const QString& cle);

    // Impression du document et ouverture d'une adresse, remplaçables dans les essais.
    std::function<bool(const page::Document&, QWidget*)> imprime;
    std::function<bool(const QUrl&)> ouvreUrl;
    // Consulté avant chaque fermeture : faux la refuse (un rapport s'écrit sur la page, il
    // s'arrête d'abord et la fenêtre se ferme ensuite).
    std::function<bool()> demandeFermeture;

protected:
    void resizeEvent(QResizeEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    const Contexte& ctx_;
    plateforme::Dialogues& dialogues_;
    RelaisRapport relais_;
    page::ControlePage page_;
    QToolBar* barre_ = nullptr;
    page::VuePage* vue_ = nullptr;
    bool chapitresFermes_ = false;
};

} // namespace rapports
