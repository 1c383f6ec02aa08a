#pragma once

#include "platform/page/Document.h"
#include "shared/ValeurDate.h"
#include "support/OperationsPage.h"

#include <QRegularExpression>
#include <QString>
#include <optional>
#include <vector>

// Une page de calendrier du mois lue comme un lecteur la lit : pour chaque jour, les lettres des
// portails, puis dans chaque palais le numéro de l'heure et l'heure légale de son début (en
// italique quand elle commence un autre jour que celui de la case, comme la légende le dit).

struct HeureLue
{
    int palais;
    int numero;
    QString debut;
    bool italique;
};

struct JourLu
{
    int jour = 0;
    int annee = 0, mois = 0, portailJour = 0;
    std::vector<HeureLue> heures;
    bool nouvelleLune = false; // le gros point du jour qui ouvre une lunaison
};

inline std::vector<JourLu> JoursLus(const page::Feuille& feuille)
{
    static const QRegularExpression hhmm(QStringLiteral("^\\d\\d:\\d\\d$"));
    std::vector<JourLu> jours;
    JourLu courant;
    int palais = 1;
    int numero = 0;
    for (const page::Operation& op : feuille.operations)
    {
        // Le point de la nouvelle lune est un disque plein dessiné après le numéro de son jour.
        if (const auto* c = std::get_if<page::OpCercle>(&op); c && c->pinceau.style == 0 && !jours.empty())
            jours.back().nouvelleLune = true;
        const auto* t = std::get_if<page::OpTexte>(&op);
        if (!t)
            continue;
        if (t->police.taille == 14)
        {
            courant.jour = t->texte.toInt();
            jours.push_back(courant);
            courant = JourLu();
            palais = 1;
        }
        else if (t->police.taille != 5)
            continue;
        else if (t->texte == "A")
            courant.annee = palais;
        else if (t->texte == "M")
            courant.mois = palais;
        else if (t->texte == "J")
            courant.portailJour = palais;
        else if (hhmm.match(t->texte).hasMatch())
            courant.heures.push_back({palais++, numero, t->texte, t->police.italique});
        else
            numero = t->texte.toInt();
    }
    return jours;
}

// La date et l'heure légales où commence une heure d'un jour de la page (année et mois de la
// page) : le jour de sa case, ou, en italique, celui que la légende dit (la veille le soir, le
// lendemain le matin quand elle dit les deux).
inline std::optional<ValeurDate> DebutLu(const page::Feuille& feuille, int annee, int mois,
                                         const JourLu& jour, const HeureLue& heure)
{
    const auto lue = ValeurDate::lisHHmm(heure.debut);
    if (!lue)
        return std::nullopt;
    int ecart = 0;
    if (heure.italique)
    {
        QString legende;
        for (const page::OpTexte& op : OperationsDe<page::OpTexte>(feuille))
            if (op.texte.startsWith(QStringLiteral("Les heures en italique commencent")))
                legende = op.texte;
        const bool veille = legende.contains(QStringLiteral("la veille"));
        const bool lendemain = legende.contains(QStringLiteral("le lendemain"));
        if (!veille && !lendemain)
            return std::nullopt;
        ecart = veille && !lendemain ? -1 : lendemain && !veille ? 1 : lue->heureSeule() >= 0.5 ? -1 : 1;
    }
    return ValeurDate::depuis(annee, mois, jour.jour).plusJours(ecart + lue->heureSeule());
}
