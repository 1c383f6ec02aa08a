#pragma once

#include "platform/page/ControlePage.h"
#include "studies/EtudePalais.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

struct Contexte;

class QFrame;
class QToolButton;

namespace page
{
class VuePage;
}

namespace etudes
{

// Fenêtre « Palais » : un palais choisi sur la grille du thème, les études des palais qui lui
// répondent, et sur sa page les groupes d'astres qu'elles y trouvent. Fermée, elle se détruit.
class FenetrePalais : public QWidget
{
    Q_OBJECT

public:
    // `redessineTheme` redessine le thème de la fenêtre principale, qui teinte et relie les
    // palais étudiés.
    FenetrePalais(Contexte& ctx, std::function<void()> redessineTheme, QWidget* parent = nullptr);

    // Les boutons suivent le palais choisi et les études du contexte (le thème choisit le palais
    // du Destin quand aucun ne l'est).
    void suitTheme();

    // Les actions, comme l'utilisateur les fait : bouton de la grille (0 à 15, ligne par ligne)
    // et bouton d'étude (1 à 9).
    void cliquePalais(int indice);
    void cliqueEtude(int bouton);
    void AfficheEtudePalais();
    void RedimFenetre();

    std::array<QToolButton*, 16> boutonsPalais{};
    std::array<QToolButton*, 9> boutonsEtudes{};
    page::ControlePage& pageDocument() { return page_; }
    page::VuePage* vuePage() const { return vuePage_; }
    // La page s'écrit un instant après le dernier changement.
    QTimer& minuteurPage() { return minuteurPage_; }
    const QString& RtfEtudePalais() const { return RtfEtudePalais_; }
    const GroupesTrouves& trouves() const { return trouves_; }
    const ListesGroupes& listes() const { return listes_; }

protected:
    // Fermée, la fenêtre ne laisse sur le thème ni teintes ni traits d'études.
    void closeEvent(QCloseEvent* e) override;

private:
    void ecritPage();
    bool detail() const;
    int largeurDetail() const;

    Contexte& ctx_;
    std::function<void()> redessineTheme_;
    page::ControlePage page_;
    page::VuePage* vuePage_ = nullptr;
    QWidget* grille_ = nullptr;
    QFrame* separation_ = nullptr;
    QWidget* etudes_ = nullptr;
    QTimer minuteurPage_;
    QString RtfEtudePalais_;
    ListesGroupes listes_;
    GroupesTrouves trouves_;
    bool redimEnCours_ = false;
};

} // namespace etudes
