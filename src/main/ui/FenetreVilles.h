#pragma once

#include "platform/db/Recordset.h"
#include "platform/dialogs/Dialogues.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QToolBar;

namespace principal
{

class FenetreSaisieVille;

// Fenêtre de choix de la ville de naissance parmi les villes du pays de naissance (villes, la
// table des villes de ce pays pour tout le système) ; on y cherche une ville par une partie de
// son nom, on en ajoute, modifie et supprime. Montrée modale, elle n'est jamais que cachée : sa
// ville courante reste d'une fois à l'autre.
class FenetreVilles : public QDialog
{
    Q_OBJECT

public:
    FenetreVilles(plateforme::Recordset& villes, plateforme::Dialogues& dialogues, QWidget* parent = nullptr);
    ~FenetreVilles() override;

    // Montre la fenêtre, placée sur la ville de naissance tapée dans la fenêtre principale.
    void montre(const QString& villeNaissance);
    // Activation : la liste refaite et placée sur la ville de naissance.
    void active();

    // Les actions, comme l'utilisateur les fait.
    void choisitLigne(int ligne); // clic dans la liste
    void Valider();
    void Abandonner();
    void villeSuivante(); // « Recherche ville suivante »
    void modifieVille();
    void ajouteVille();
    void supprimeVille();

    QToolBar* barreOutils = nullptr;
    QListWidget* listeVilles = nullptr;
    QLabel* decalageVille = nullptr;         // décalage de la ville courante
    QPushButton* boutonValider = nullptr;    // « Valider »
    QPushButton* boutonAbandonner = nullptr; // « Abandonner »
    FenetreSaisieVille* fenetreSaisie() const { return fenetreSaisie_; }

Q_SIGNALS:
    // La ville courante est choisie comme ville de naissance.
    void villeValidee();
    // La table des villes a changé (ajout, modification, suppression).
    void villesModifiees();

private:
    void remplitListe();
    void montreVilleCourante();
    // Montre la fenêtre de saisie ; après elle, la liste montre la ville enregistrée ou revient
    // sur la ville de naissance.
    void saisitVille();

    plateforme::Recordset& villes_;
    plateforme::Dialogues& dialogues_;
    FenetreSaisieVille* fenetreSaisie_ = nullptr;
    QString villeNaissance_;
};

} // namespace principal
