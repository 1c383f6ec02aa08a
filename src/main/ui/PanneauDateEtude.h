#pragma once

#include "main/ui/ZoneDate.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace principal
{

// Panneau de la date d'étude, posé sur la page du thème et caché au départ : date,
// heure, pays, ville et zone du lieu d'étude. La fenêtre principale en suit les changements.
class PanneauDateEtude : public QWidget
{
    Q_OBJECT

public:
    explicit PanneauDateEtude(QWidget* parent = nullptr);

    ZoneDate* dateEtude = nullptr;           // date d'étude, avec son calendrier
    QTimeEdit* heureEtude = nullptr;         // heure d'étude
    QPushButton* boutonMaintenant = nullptr; // « Maintenant »
    QPushButton* boutonFermer = nullptr;     // « x » : ferme le panneau
    QComboBox* choixPaysEtude = nullptr;     // pays d'étude ; donnée de chaque élément : NumPays
    QComboBox* choixVilleEtude = nullptr;    // ville d'étude, parmi les villes du pays d'étude
    QLabel* decalageVilleEtude = nullptr;    // décalage de la ville d'étude en h.mn
    QComboBox* choixZone = nullptr;          // zone du lieu d'étude

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace principal
