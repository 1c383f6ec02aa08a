#pragma once

#include "shared/Resultat.h"
#include "shared/ValeurDate.h"

#include <QString>
#include <optional>

namespace principal
{

// Les deux zones de date de la fenêtre principale : naissance et étude, chacune
// avec son calendrier. Elles ne diffèrent que par les places du curseur des flèches vers le bas.
enum class CoteDate
{
    Naissance,
    Etude
};

// Le moteur d'une zone de date « jj/mm/aaaa » : la date retenue par son calendrier et les chiffres
// tapés dans chaque champ. Les chiffres restent tels que tapés dans le texte de la zone ; la date
// n'est vérifiée qu'une fois complète (quatrième chiffre de l'année) ou quand la zone est
// quittée : une date qui passe par une date impossible pendant la frappe (29/01 → 29/02/1992)
// n'est ainsi jamais retouchée. Les positions du curseur comptent depuis 0 : jour en 0 et 1,
// mois en 3 et 4, année de 6 à 9, 10 à la fin du texte.
class SaisieDate
{
public:
    explicit SaisieDate(CoteDate cote) : cote_(cote) {}

    // Date retenue par le calendrier, toujours dans les années 300 à 9998.
    ValeurDate date() const { return date_; }
    // Règle des années appliquée : une année au-delà de 9998 ou en deçà de 300 est ramenée à la
    // limite (le jour gardé quand le mois l'a, sinon son dernier jour).
    void setDate(ValeurDate d);
    // Le texte de la zone pour la date du calendrier.
    QString texte() const { return date_.formatJJMMAAAA(); }
    // La date d'un texte de zone tapé, collé ou corrigé : jour et mois d'un ou deux chiffres (les
    // blancs de l'invite ne comptent pas), année de quatre chiffres entre 300 et 9998. Sinon, le
    // message qui le dit à l'utilisateur.
    static Resultat<ValeurDate> lisSaisie(const QString& texte);

    // La zone prend le focus : les chiffres tapés auparavant sont oubliés.
    void videTampons();

    // Ce que fait un chiffre tapé : le texte de la zone avec les chiffres du champ tels que
    // tapés, la place du curseur ensuite, et si la date est complète et doit être vérifiée.
    struct Frappe
    {
        QString texte;
        int curseur = 0;
        bool complete = false;
    };
    // Un chiffre tapé, le curseur en `curseur`, la zone montrant `texteZone` ; rien pour un autre
    // caractère. La date retenue ne change pas.
    std::optional<Frappe> tapeChiffre(QChar chiffre, int curseur, const QString& texteZone);
    // Flèche vers le haut (sens +1) ou vers le bas (-1) : un jour, un mois ou un an selon le
    // curseur ; rend la place du curseur ensuite.
    int pasFleche(int sens, int curseur);

private:
    CoteDate cote_;
    ValeurDate date_ = ValeurDate::maintenant().dateSeule();
    QString tamponJour;
    QString tamponMois;
    QString tamponAnnee;
};

} // namespace principal
