#pragma once

#include "exchange/EchangeInternet.h"
#include "exchange/ReglagesEchange.h"
#include "platform/dialogs/Dialogues.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class QVBoxLayout;

namespace echange::ui
{

// Ce que les deux fenêtres d'échange par le serveur partagent : l'identification d'un compte et
// la connexion (partie visible en hauteur réduite, avec « Valider »), le compte-rendu (statut,
// progression, « Abandon du transfert »), l'animation de la connexion et la fermeture pendant un
// transfert.
class FenetreTransfert : public QDialog, public SuiviTransfert
{
    Q_OBJECT

public:
    FenetreTransfert(const QString& titre, const QString& titreIdentification, const QString& statutInitial,
                     plateforme::Dialogues& dialogues, Reglages& reglages,
                     std::function<void()> sauveReglages, CoffreSecrets& coffre, QWidget* parent);

    void statut(const QString& texte) override;
    void progression(int valeur) override;
    bool laissePasser() override;

    // Contrôles, pour les tests.
    QLineEdit* saisiesIdentification[3] =
        {}; // Identif., Code Accès, mot de passe (« Password » des réglages)
    QLineEdit* serveur = nullptr;
    QSpinBox* port = nullptr;
    QLineEdit* utilisateur = nullptr;
    QLineEdit* motDePasseServeur = nullptr;
    QCheckBox* ftpSimple = nullptr;
    QLabel* avisServeur = nullptr;
    QPushButton* Valider = nullptr;
    QPushButton* boutonServeur = nullptr; // « Serveur d'échange… » : les réglages du serveur
    QPushButton* boutonAbandon = nullptr; // « Abandon du transfert »
    QLabel* legendeStatut = nullptr;
    QProgressBar* barreProgression = nullptr;
    QLabel* animation[3] = {};
    int EtapeAnimation = 0;
    bool TransfertEnCours = false;

protected:
    // L'identification affichée et son secret.
    virtual IdentificationEchange identification() const = 0;
    virtual void gardeIdentification(const IdentificationEchange& id) = 0;
    // Après « Valider ».
    virtual void valide() {}

    // Serveur, utilisateur et mot de passe du serveur connus.
    bool connexionComplete() const;
    // Les réglages du serveur à la place de l'identification, ou l'inverse : un seul mot de passe
    // à la fois à l'écran.
    void montreServeur(bool serveurMontre);
    void hauteurReduite(bool reduite);
    void verrouilleIdentification(bool verrou);
    // Lit l'identification et la connexion des cases ; faux (message montré) quand il manque le
    // serveur ou quand le mot de passe du serveur est à demander.
    bool connexionPrete();
    void commenceTransfert();
    void finTransfert();
    // Message d'échec d'un transfert : « Attention », jamais de succès.
    void signaleEchec(const QString& premiereLigne);

    void closeEvent(QCloseEvent* e) override;

    plateforme::Dialogues& dialogues_;
    // Les réglages du programme : le serveur et les identifications que « Valider » y met, puis
    // enregistre (SauveConfig).
    Reglages& reglages_;
    std::function<void()> sauveReglages_;
    CoffreSecrets& coffre_;
    QVBoxLayout* corps_ = nullptr; // la partie de pleine hauteur, que les fenêtres garnissent
    QWidget* pleine_ = nullptr;
    QGroupBox* groupeIdentification_ = nullptr;
    QGroupBox* groupeServeur_ = nullptr;
    bool abandon_ = false;
    bool fermerApres_ = false;

private:
    void Valider_Click();
    void abandonne();
    void tic();

    QTimer* minuteurAnimation_ = nullptr;
    bool phase_ = false;
};

} // namespace echange::ui
