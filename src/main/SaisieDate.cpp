#include "main/SaisieDate.h"

#include "calendar/DecalageLieu.h"

#include <algorithm>

namespace principal
{

namespace
{

// Ajoute un chiffre au tampon d'un champ de deux chiffres (jour, mois) : le premier chiffre du
// tampon, puis celui-ci.
QString ajouteChiffre(const QString& tampon, QChar chiffre)
{
    return tampon.left(1) + chiffre;
}

} // namespace

void SaisieDate::setDate(ValeurDate d)
{
    ValeurDate::Parties p = d.parties();
    const int annee = std::clamp(p.annee, calendrier::kAnneeMinimale, calendrier::kAnneeMaximale);
    if (annee != p.annee)
    {
        p.annee = annee;
        p.jour = std::min(p.jour, ValeurDate::joursDansMois(p.annee, p.mois));
        d = ValeurDate::depuis(p);
    }
    date_ = d;
}

Resultat<ValeurDate> SaisieDate::lisSaisie(const QString& texte)
{
    // La zone garde ses séparateurs à leur place : « 1/06/1975 » est une saisie mal formée.
    const bool forme =
        texte.size() == 10 && texte.at(2) == QLatin1Char('/') && texte.at(5) == QLatin1Char('/');
    const Resultat<ValeurDate> lue = ValeurDate::lisJJMMAAAA(texte);
    const QString suite = QStringLiteral(" : la date précédente est remise et rien n'a été enregistré.");
    if (!forme || !lue)
        return faitErreur(QStringLiteral("La date « %1 » n'existe pas. Tapez le jour, le mois et l'année "
                                         "(jj/mm/aaaa)")
                              .arg(texte.trimmed()) +
                          suite);
    const int annee = lue->annee();
    if (annee < calendrier::kAnneeMinimale || annee > calendrier::kAnneeMaximale)
        return faitErreur(QStringLiteral("L'année de la date « %1 » doit être comprise entre %2 et %3")
                              .arg(texte.trimmed())
                              .arg(calendrier::kAnneeMinimale)
                              .arg(calendrier::kAnneeMaximale) +
                          suite);
    return lue;
}

void SaisieDate::videTampons()
{
    tamponJour.clear();
    tamponMois.clear();
    tamponAnnee.clear();
}

std::optional<SaisieDate::Frappe> SaisieDate::tapeChiffre(QChar chiffre, int curseur,
                                                          const QString& texteZone)
{
    if (!chiffre.isDigit() || chiffre.unicode() > 127)
        return std::nullopt;
    // Le texte de la zone, ses séparateurs à leur place ; le champ du curseur prend ses chiffres
    // tels que tapés, complétés de blancs.
    QString texte = texteZone.leftJustified(10, QLatin1Char(' '), true);
    texte[2] = QLatin1Char('/');
    texte[5] = QLatin1Char('/');
    QString* tampon = nullptr;
    int debut = 0;
    int plein = 0;
    int suivant = 0;
    if (curseur >= 0 && curseur <= 2)
    {
        tamponJour = ajouteChiffre(tamponJour, chiffre);
        tampon = &tamponJour;
        debut = 0;
        plein = 2;
        suivant = 3;
    }
    else if (curseur >= 3 && curseur <= 5)
    {
        tamponMois = ajouteChiffre(tamponMois, chiffre);
        tampon = &tamponMois;
        debut = 3;
        plein = 2;
        suivant = 6;
    }
    else if (curseur >= 6 && curseur <= 10)
    {
        tamponAnnee += chiffre;
        tampon = &tamponAnnee;
        debut = 6;
        plein = 4;
        suivant = 1;
    }
    else
        return std::nullopt;

    Frappe f;
    texte.replace(debut, plein, tampon->leftJustified(plein, QLatin1Char(' ')));
    f.texte = texte;
    f.curseur = debut + static_cast<int>(tampon->size());
    if (tampon->size() >= plein)
    {
        tampon->clear();
        f.curseur = suivant;
        // Le quatrième chiffre de l'année achève la date.
        f.complete = tampon == &tamponAnnee;
    }
    return f;
}

int SaisieDate::pasFleche(int sens, int curseur)
{
    // Les places qui choisissent le champ : vers le haut, le jour jusqu'à 1, le mois jusqu'à 4 ;
    // vers le bas, le jour jusqu'à 2 (3 dans la zone d'étude), le mois jusqu'à 6.
    const int finJour = sens > 0 ? 1 : (cote_ == CoteDate::Etude ? 3 : 2);
    const int finMois = sens > 0 ? 4 : 6;
    if (curseur <= finJour)
    {
        setDate(date_.plusJours(sens));
        return 1;
    }
    if (curseur <= finMois)
    {
        setDate(date_.plusMois(sens));
        return 4;
    }
    setDate(date_.plusMois(12 * sens));
    return 7;
}

} // namespace principal
