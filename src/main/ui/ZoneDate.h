#pragma once

#include "main/SaisieDate.h"

#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

namespace principal
{

// Le texte d'une zone de date vide (masque « ##/##/#### », invite blanche).
inline const QString kZoneDateVide = QStringLiteral("  /  /    ");

// Une zone de date « jj/mm/aaaa » (masque « ##/##/#### », invite blanche : vide, elle se lit
// « __/__/____ » avec des blancs), son bouton et son calendrier déroulant, caché au départ. Le
// calendrier tient la date retenue. Les chiffres se tapent champ par champ et restent tels que
// tapés ; la date est vérifiée quand elle est complète ou que la zone est quittée : possible,
// le calendrier la prend ; impossible, la zone reprend la date retenue et le message part. Les
// flèches haut et bas font avancer ou reculer le champ du curseur. Le calendrier n'est construit
// qu'à sa première demande : le démarrage ne le montre pas.
class ZoneDate : public QWidget
{
    Q_OBJECT

public:
    explicit ZoneDate(principal::CoteDate cote, QWidget* parent = nullptr);

    QLineEdit* boite = nullptr;    // la date tapée, « jj/mm/aaaa »
    QToolButton* bouton = nullptr; // ouvre le calendrier
    // Le calendrier déroulant, sur la date retenue.
    QCalendarWidget* calendrier();

    // Le texte de la zone, blancs compris (« 1 /06/1975 » pendant la frappe).
    QString texte() const;
    // La date retenue que la zone montre, rien quand elle est vide : ce que les calculs lisent,
    // jamais des chiffres en cours de frappe.
    std::optional<ValeurDate> dateRetenue() const;
    // La date du calendrier.
    ValeurDate date() const { return saisie_.date(); }
    // Le calendrier prend la date (années ramenées entre 300 et 9998) ; la zone la montre.
    void setDate(ValeurDate d);
    // La zone se vide ; le calendrier garde sa date.
    void vide();
    // La zone montre la date du calendrier.
    void ecrisDepuisCalendrier();
    // Montre le calendrier s'il est caché, le cache sinon.
    void basculeCalendrier();
    // Ce qui est tapé est vérifié, puis validé s'il a changé la date, comme quand on quitte la
    // zone : un clic qui ne prend pas le focus (les flèches) ne perd pas une date en cours de frappe.
    void quitteZone();

Q_SIGNALS:
    // Une date tapée et vérifiée, ou une flèche, a changé la date du calendrier.
    void dateTapee();
    // La zone de naissance a été quittée (ou Entrée) avec une date nouvelle, à enregistrer.
    void validee();
    // Le texte de la zone ne forme pas une date possible : la zone remontre la date retenue ;
    // `message` dit pourquoi à l'utilisateur.
    void illisible(const QString& message);
    // Un jour choisi dans le calendrier.
    void jourChoisi();
    // Le calendrier vient d'être montré ou caché.
    void calendrierBascule(bool montre);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // Vérifie le texte de la zone quand il n'est plus la date retenue. Faux quand il ne forme
    // pas une date possible (message envoyé, date retenue remise).
    bool verifieSaisie();
    // La date du calendrier a changé : la zone de naissance l'enregistrera en étant quittée,
    // la zone d'étude le dit aussitôt.
    void dateChangee();

    principal::CoteDate cote_;
    QCalendarWidget* calendrier_ = nullptr;
    principal::SaisieDate saisie_;
    // Ce que la zone montrait de sûr : la date du calendrier, ou la zone vide.
    QString texteRetenu_;
    // Zone de naissance : une date changée attend d'être enregistrée.
    bool aValider_ = false;
};

} // namespace principal
