#pragma once

#include <QSizeF>
#include <QString>

namespace plateforme
{
class MagasinReglages;
}

// Ce que la fenêtre des rapports décide sans toucher à l'écran.
namespace rapports
{

// Adresse du site des personnes que les rapports remercient : le réglage « SiteCredits » de la
// section « Config », sinon la nôtre.
inline const QString kSiteCreditsParDefaut = QStringLiteral("https://www.ondral.fr/");
QString AdresseSiteCredits(const plateforme::MagasinReglages& magasin);

// Position de la page dans la fenêtre et hauteur de la barre d'outils, en twips.
constexpr double kGaucheVueRapport = 15;
constexpr double kHauteurBarreRapport = 570;

// Taille de la page dans une fenêtre de cette taille intérieure (twips) : la largeur moins le
// décalage gauche de la page, la hauteur moins la barre ; 100 twips au lieu d'une taille négative.
QSizeF TailleVueRapport(double largeurInterieure, double hauteurInterieure);

} // namespace rapports
