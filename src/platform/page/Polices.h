#pragma once

#include "platform/page/Document.h"

#include <QFont>
#include <QFontMetricsF>

namespace page
{

// Les noms de polices Windows des pages deviennent les polices de mêmes métriques installées
// avec le programme, pour que les largeurs de texte soient les mêmes sur toute machine.
QString NomPoliceInstallee(const QString& nomWindows);

// Pour ranger les polices dans un QHash.
size_t qHash(const Police& police, size_t graine = 0);

// La police Qt qui, peinte sur un appareil de `dpi` points par pouce dont les coordonnées sont en
// twips, a la taille voulue en points.
QFont PoliceQt(const Police& police, int dpi);

// Métriques des polices en twips : la mise en page mesure chaque texte au moment où il est
// ajouté. Les métriques de chaque police et les largeurs déjà mesurées sont gardées pour tout le
// programme, partagées par toutes les pages : les mêmes libellés reviennent sans cesse d'un thème
// à l'autre, et les mesurer de nouveau (mise en forme du texte) coûte cher.
struct MesuresTexte
{
    double largeur = 0;
    double interligne = 0;
    double ascendante = 0;
};

class Metriques
{
public:
    double largeur(const Police& police, const QString& texte);
    // Les trois mesures d'une ligne d'un seul texte, d'une seule recherche.
    MesuresTexte mesures(const Police& police, const QString& texte);
    double interligne(const Police& police);
    double ascendante(const Police& police);
};

} // namespace page
