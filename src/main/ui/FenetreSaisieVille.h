#pragma once

#include "persons/Villes.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Dialogues.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace principal
{

// Fenêtre de saisie d'une ville : son nom et sa longitude, à l'ouest ou à l'est, d'où vient son
// décalage en h.mn. « Valider » ajoute la ville à la table des villes, ou modifie la courante.
class FenetreSaisieVille : public QDialog
{
    Q_OBJECT

public:
    FenetreSaisieVille(plateforme::Recordset& villes, plateforme::Dialogues& dialogues,
                       QWidget* parent = nullptr);

    // Vrai : « Valider » ajoute une ville ; faux : il modifie la ville courante.
    bool AjouteVille = false;
    // Vrai quand « Valider » a enregistré la ville.
    bool Sortie = false;

    // Remplit la fenêtre avant de la montrer.
    void prepare(bool ajoute, const QString& nom, const personnes::Longitude& longitude);
    // Le décalage montré, en h.mn.
    double decalage() const { return decalage_; }

    QLineEdit* saisieNom = nullptr;          // nom
    QLineEdit* saisieLongitude = nullptr;    // longitude en degrés
    QRadioButton* choixOrientation[2] = {};  // « Ouest », « Est »
    QLabel* decalageCalcule = nullptr;       // décalage calculé
    QPushButton* boutonValider = nullptr;    // « Valider »
    QPushButton* boutonAbandonner = nullptr; // « Abandonner »

    void Valider();
    void Abandonner();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void calculeDecalage();
    // La longitude tapée, en degrés ; rien quand elle dépasse 180 degrés (1500 comme 250).
    std::optional<double> longitudeSaisie() const;

    plateforme::Recordset& villes_;
    plateforme::Dialogues& dialogues_;
    double decalage_ = 0;
};

} // namespace principal
