#pragma once

#include "shared/Reglages.h"

#include <QSizeF>
#include <QString>

// Ce que la fenêtre des rapports décide sans toucher à l'écran.
namespace rapports
{

// Adresse du site partenaire que les rapports citent et que les boutons « Site partenaire »
// ouvrent : le réglage « SiteCredits » de la section « Config », vide par défaut (ni bouton ni
// ligne qui le cite).
QString AdresseSitePartenaire(const Reglages& reglages);

// Le pied des pages des rapports : le site partenaire à gauche quand il est réglé, le numéro de
// la page à droite.
QString PiedDePage(const QString& sitePartenaire);

// Position de la page dans la fenêtre et hauteur de la barre d'outils, en twips.
constexpr double kGaucheVueRapport = 15;
constexpr double kHauteurBarreRapport = 570;

// Taille de la page dans une fenêtre de cette taille intérieure (twips) : la largeur moins le
// décalage gauche de la page, la hauteur moins la barre ; 100 twips au lieu d'une taille négative.
QSizeF TailleVueRapport(double largeurInterieure, double hauteurInterieure);

} // namespace rapports
