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

namespace principal
{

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
    // choixSexe(0) « Homme », choixSexe(1) « Femme », et l'image du sexe choisi.
    QRadioButton* choixSexe[2] = {};
    QLabel* imageSexe = nullptr;
    ZoneDate* DateNaissance = nullptr;        // zone de date, avec son bouton et son calendrier
    QLineEdit* saisieDateNaissance = nullptr; // date de naissance, « jj/mm/aaaa »
    QTimeEdit* heureNaissance = nullptr;      // heure de naissance
    QComboBox* choixPaysNaissance = nullptr;  // pays de naissance
    QLineEdit* Ville = nullptr;
    QPushButton* boutonChercheVille = nullptr; // recherche de la ville
    QCheckBox* caseCorrige = nullptr;          // « Corrige »
    QLabel* decalageLieu = nullptr;            // décalage du lieu, h.mn
    QLabel* correctionSaison = nullptr;        // correction d'été ou d'hiver
    QLabel* dateCorrigee = nullptr;            // date de naissance corrigée
    QGroupBox* cadreZones = nullptr;           // « Zones spéciales »
    QComboBox* choixZone = nullptr;            // zone du lieu de naissance
    QLabel* imageSigne = nullptr;              // « Votre signe »
    QLabel* imageCompagnon = nullptr;          // « Votre compagnon de route »
};

} // namespace principal
