#pragma once

#include "platform/db/ControlesDonnees.h"
#include "platform/page/ControlePage.h"
#include "studies/EtatEtudes.h"
#include "studies/ListeAstres.h"

#include <QTimer>
#include <QWidget>
#include <functional>

struct Contexte;

class QComboBox;
class QLabel;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace page
{
class VuePage;
}

namespace etudes
{

// Fenêtre « Astres » : les 114 astres triables, cochés pour être marqués sur le thème, les
// sélections enregistrées, et la fiche de l'astre choisi sur sa page. Fermée, elle se détruit.
class FenetreAstres : public QWidget
{
    Q_OBJECT

public:
    // `redessineTheme` redessine le thème de la fenêtre principale avec les marques.
    FenetreAstres(Contexte& ctx, plateforme::ControlesDonnees& donnees, EtatEtudes& etat,
                  std::function<void()> redessineTheme, QWidget* parent = nullptr);

    // Les actions, comme l'utilisateur les fait.
    void majListView2();
    void AffAstreSelectionne(const QString& CAstre);
    void choisitSelection(int position);
    void cliqueColonne(int colonne);
    void cliqueOutil(const QString& cle);

    QTreeWidget* listeAstres = nullptr;
    QComboBox* choixSelection = nullptr; // sélections d'astres enregistrées
    QLabel* legendeAstre = nullptr;
    QToolBar* barreOutils = nullptr;
    page::ControlePage& pageDocument() { return page_; }
    page::VuePage* vuePage() const { return vuePage_; }
    // La page s'écrit un instant après le dernier changement.
    QTimer& minuteurPage() { return minuteurPage_; }
    const QString& RtfAstre() const { return RtfAstre_; }
    // Numéros d'astre des lignes, de haut en bas.
    QVector<int> numerosAffiches() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ecritPage();
    void cocheAstre(QTreeWidgetItem* item);
    // Range les lignes dans l'ordre du tri courant.
    void trie();

    Contexte& ctx_;
    plateforme::ControlesDonnees& donnees_;
    EtatEtudes& etat_;
    std::function<void()> redessineTheme_;
    page::ControlePage page_;
    page::VuePage* vuePage_ = nullptr;
    QTimer minuteurPage_;
    QString RtfAstre_;
    QVector<LigneAstre> lignes_;
    ListesGroupes listes_;
    QVector<SelectionEnregistree> selections_;
    EtatTri tri_;
    bool FirstChargement = false;
    bool remplissage_ = false;
};

} // namespace etudes
