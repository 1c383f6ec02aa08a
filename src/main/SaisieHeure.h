#pragma once

#include <QString>
#include <QTime>
#include <optional>

namespace principal
{

// L'heure que forment les caractères tapés dans une zone d'heure depuis qu'elle a été prise :
// « 7 », « 07 », « 745 », « 0745 », « 7:45 », « 07h45 », « 7h », « 14:3 » (minutes en cours de
// frappe)… Deux ou trois chiffres se lisent « HH » ou « HH:M » quand les deux premiers forment une
// heure, « H:M » ou « H:MM » sinon (« 74 », en route vers « 745 »). Les heures se séparent des minutes par «
// : », « h », « . » ou « , » (le point du pavé numérique). Rien quand le texte ne peut pas être le début
// d'une heure (heure au-delà de 23, minutes au-delà de 59, autre caractère).
std::optional<QTime> LisHeureTapee(const QString& tape);

// Une touche qui, seule, n'écrit rien et ne fait rien : Maj, Ctrl, Alt, AltGr, verrouillage des
// majuscules ou du pavé numérique, touches mortes (l'accent attend la lettre). Un clavier français
// envoie Maj avant chaque chiffre de la rangée du haut.
bool EstToucheSansEffet(int cle);

// Le moteur d'une zone d'heure « HH:mm » : les caractères tapés depuis que la zone a été prise
// (clic, focus) ou depuis la dernière touche que la zone a traitée elle-même (flèches…), lus d'un
// bloc par LisHeureTapee, où que soit le curseur.
class SaisieHeure
{
public:
    // Ce que fait une touche.
    struct Effet
    {
        // L'heure à montrer, quand la touche en forme une.
        std::optional<QTime> heure;
        // La touche n'est pas une frappe d'heure : la zone la traite comme d'habitude.
        bool pourLaZone = false;
    };
    // Une touche pressée : son code Qt, son texte et les modificateurs tenus.
    Effet touche(int cle, const QString& texte, Qt::KeyboardModifiers modificateurs);
    // La zone est prise : la frappe recommence.
    void oublie() { tape_.clear(); }

private:
    QString tape_;
};

} // namespace principal
