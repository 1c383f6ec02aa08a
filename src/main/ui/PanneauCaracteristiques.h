#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QWidget>

class ZoneDate;

// Panneau des caractéristiques de la personne (à droite de la fenêtre principale) : ses
// contrôles, que la fenêtre remplit et dont elle suit les changements.
class PanneauCaracteristiques : public QWidget
{
    Q_OBJECT

public:
    explicit PanneauCaracteristiques(QWidget* parent = nullptr);

    // Flèches vers la personne précédente et la suivante.
    QToolButton* flecheHaut = nullptr;
    QToolButton* flecheBas = nullptr;
    // Identif(0) le nom, Identif(1) le prénom.
    QLineEdit* Identif[2] = {};
    // Option1(0) « Homme », Option1(1) « Femme », et l'image du sexe choisi.
    QRadioButton* Option1[2] = {};
    QLabel* Image15 = nullptr;
    ZoneDate* DateNaissance = nullptr; // zone de date, son bouton Command3 et son calendrier Cal321
    QLineEdit* MaskEdBox1 = nullptr;   // date de naissance, « jj/mm/aaaa »
    QTimeEdit* DTPicker1 = nullptr;    // heure de naissance
    QComboBox* Combo1 = nullptr;       // pays de naissance
    QLineEdit* Ville = nullptr;
    QPushButton* Command8 = nullptr; // recherche de la ville
    QCheckBox* Check1 = nullptr;     // « Corrige »
    QLabel* Label1 = nullptr;        // décalage du lieu, h.mn
    QLabel* Label4 = nullptr;        // correction d'été ou d'hiver
    QLabel* Label3 = nullptr;        // date de naissance corrigée
    QGroupBox* Frame1 = nullptr;     // « Zones spéciales »
    QComboBox* Combo3 = nullptr;     // zone du lieu de naissance
    QLabel* Image7 = nullptr;        // « Votre signe »
    QLabel* Image8 = nullptr;        // « Votre compagnon de route »

    // La zone de date ne retient aucune date.
    bool dateVide() const;
};
