#pragma once

#include "reports/Interpretation.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QProgressBar;
class QPushButton;

namespace plateforme
{
class Dialogues;
} // namespace plateforme

namespace rapports
{

class FenetreRapport;

// Ce que la fenêtre principale confie à l'interprétation.
struct ServicesChapitres
{
    plateforme::ControlesDonnees& donnees;
    const composition::ReferenceComposition& reference;
    composition::EtatComposition& etat;
    plateforme::Dialogues& dialogues;
    // Enregistre tous les réglages (les cases sont dans ctx.reglages.Chapitres).
    std::function<void()> sauveConfig;
    // Vrai pendant l'écriture : la fenêtre principale ne prend alors aucune saisie.
    std::function<void(bool)> occupe;
    // Clés des images du signe et du compagnon de route de la fenêtre principale.
    std::function<QString(bool compagnon)> cleImageSigne;
};

// « Progression de l'analyse » : le choix des chapitres, le lancement de l'interprétation sur la
// page de la fenêtre des rapports et sa progression. Les cases vivent dans ctx.reglages.Chapitres,
// que l'enregistrement des réglages lit sans que cette fenêtre existe.
class FenetreChapitres : public QWidget
{
    Q_OBJECT

public:
    FenetreChapitres(FenetreRapport& rapport, Contexte& ctx, ServicesChapitres services);

    QCheckBox* caseChapitre(int index) const { return cases_[static_cast<size_t>(index)]; }
    QPushButton* boutonLancer() const { return lancer_; }
    QPushButton* boutonAbandon() const { return abandon_; }
    QProgressBar* barreProgression() const { return progression_; }

    // Clic d'une case (et tout changement de sa valeur fait par le code).
    void cliqueChapitre(int index);
    // « Lancer l'analyse » : l'interprétation, la question de la copie PDF, puis la fenêtre s'en va.
    void lance();
    // « Abandon » : ferme la fenêtre des rapports ; pendant l'écriture, l'arrête d'abord.
    void abandonne();

    bool enCours() const { return enCours_; }
    // Arrête l'écriture au prochain point de progression ; les fenêtres se ferment ensuite.
    void annule() { annulee_ = true; }

    // Appelé à la fin de chaque interprétation (terminée ou abandonnée), avant la fermeture.
    std::function<void(FinInterpretation)> apresInterpretation;

private:
    void metEnGras(int index);

    QPointer<FenetreRapport> rapport_;
    Contexte& ctx_;
    ServicesChapitres services_;
    std::array<QCheckBox*, ChoixChapitres::kCases> cases_{};
    QPushButton* lancer_ = nullptr;
    QPushButton* abandon_ = nullptr;
    QProgressBar* progression_ = nullptr;
    bool enCours_ = false;
    bool annulee_ = false;
};

// Montre la fenêtre des chapitres d'une fenêtre des rapports qui s'ouvre pour une interprétation :
// décoche les cases des hexagrammes (1 à 3) et enregistre ce choix. La fenêtre des rapports ne se
// ferme pas pendant l'écriture : la fermer demande l'abandon, et elle se ferme ensuite.
FenetreChapitres* MontreChapitres(FenetreRapport& rapport, Contexte& ctx, ServicesChapitres services);

} // namespace rapports
