#pragma once

// Outils partagés par les fichiers de la fenêtre principale, et par eux seuls.

#include "platform/db/Recordset.h"
#include "platform/page/ControlePage.h"
#include "shared/Panneaux.h"
#include "shared/Texte.h"
#include "shared/ValeurDate.h"

#include <QComboBox>
#include <QTimeEdit>
#include <algorithm>

namespace principal::fenetre
{

// Largeur des panneaux de droite : 2715 twips à 15 twips le point.
constexpr int kLargeurPanneaux = page::Pixels(2715);

inline QString champTexte(const plateforme::Recordset& r, const char* champ)
{
    return texte::NettoieTexte(r.Fields(QString::fromLatin1(champ)));
}

// L'heure d'un sélecteur d'heure (fraction du jour) ; les secondes ne comptent pas.
inline ValeurDate heureDe(const QTimeEdit* selecteur)
{
    const QTime heure = selecteur->time();
    return ValeurDate::depuis(1899, 12, 30, heure.hour(), heure.minute());
}

// Une liste de zones montrée depuis son modèle, sans que son gestionnaire ne s'en mêle.
inline void montreZones(QComboBox* liste, const ListeZones& zones)
{
    const QSignalBlocker bloque(liste);
    liste->clear();
    liste->addItems(zones.elements);
    liste->setCurrentIndex(zones.selection);
    liste->setVisible(zones.visible);
}

// Rien n'a été écrit sur la page : ni thème ni rapport, une feuille blanche.
inline bool pageBlanche(const page::ControlePage& page)
{
    const QList<page::Feuille>& feuilles = page.document().feuilles;
    return std::all_of(feuilles.begin(), feuilles.end(),
                       [](const page::Feuille& f) { return f.operations.empty(); });
}

} // namespace principal::fenetre
