#pragma once

#include "shared/Resultat.h"

#include <QString>
#include <optional>

// Date et heure du système : nombre de jours depuis le 30/12/1899 à 0 h, la fraction étant
// l'heure du jour. Calendrier grégorien proleptique, sans fuseau horaire.
// La valeur est continue : floor(serie) est le jour, serie - floor(serie) l'heure, y compris
// avant 1899.
class ValeurDate
{
public:
    struct Parties
    {
        int annee = 1899;
        int mois = 12;
        int jour = 30;
        int heure = 0;
        int minute = 0;
        int seconde = 0;
    };

    constexpr ValeurDate() = default;
    constexpr explicit ValeurDate(double serie) : serie_(serie) {}

    static ValeurDate depuis(int annee, int mois, int jour, int heure = 0, int minute = 0, int seconde = 0);
    static ValeurDate depuis(const Parties& p)
    {
        return depuis(p.annee, p.mois, p.jour, p.heure, p.minute, p.seconde);
    }
    // La date existe-t-elle (31/02 non, 29/02 des années bissextiles oui) ?
    static bool dateValide(int annee, int mois, int jour);
    static bool bissextile(int annee);
    static int joursDansMois(int annee, int mois);

    // Lit « jj/mm/aaaa » : trois champs séparés par « / », chacun lu sans les blancs de l'invite
    // d'une zone de date, le jour et le mois en un ou deux chiffres, l'année en quatre. Quand le
    // texte ne forme pas une date qui existe : « La date « … » n'existe pas. ».
    static Resultat<ValeurDate> lisJJMMAAAA(const QString& texte);
    // Lit « HH:mm » ; rien quand le texte n'est pas une heure du jour.
    static std::optional<ValeurDate> lisHHmm(const QString& texte);
    // Date du jour et heure de la machine.
    static ValeurDate maintenant();

    constexpr double serie() const { return serie_; }
    Parties parties() const;
    int annee() const { return parties().annee; }
    int mois() const { return parties().mois; }
    int jour() const { return parties().jour; }
    // L'heure et la minute sans passer par le calendrier.
    int heure() const { return static_cast<int>(secondesDuJour() / 3600); }
    int minute() const { return static_cast<int>(secondesDuJour() % 3600 / 60); }
    // Jour de la semaine, lundi = 1 … dimanche = 7.
    int jourSemaine() const;

    // La date seule, à 0 h.
    ValeurDate dateSeule() const;
    // L'heure seule (fraction du jour).
    double heureSeule() const;

    ValeurDate plusJours(double jours) const { return ValeurDate(serie_ + jours); }
    ValeurDate plusHeures(double heures) const { return ValeurDate(serie_ + heures / 24.0); }
    ValeurDate plusMinutes(double minutes) const { return ValeurDate(serie_ + minutes / 1440.0); }
    ValeurDate plusMois(int mois) const;

    // « dd/mm/yyyy », « HH:mm », « dd/mm/yyyy hh:mm ».
    QString formatJJMMAAAA() const;
    QString formatHHmm() const;
    QString formatJJMMAAAAHHmm() const;

    // Jour julien astronomique (midi TU) de cette date-heure.
    double jourJulien() const { return serie_ + 2415018.5; }
    static ValeurDate depuisJourJulien(double jj) { return ValeurDate(jj - 2415018.5); }

    auto operator<=>(const ValeurDate&) const = default;

private:
    // Secondes depuis minuit, arrondies à la seconde comme dans parties().
    long secondesDuJour() const;

    double serie_ = 0.0;
};
