#pragma once

#include "calendar/HeureLegale.h"
#include "platform/dialogs/Dialogues.h"
#include "platform/page/ControlePage.h"
#include "shared/ValeurDate.h"
#include "shared/ZonesDessinees.h"

#include <QRectF>
#include <QString>
#include <functional>

namespace periodes
{

// Ce que le thème a trouvé de la naissance avant les périodes, et les champs de la fiche qu'elles
// lisent.
struct NaissanceTheme
{
    int NumPalaisDestin = 1;
    int NumPalaisMaturite = 1;
    int NumCuc = 2;             // bureau de l'élément, âge Souei du début de la première décennie
    int HeureChinNaissance = 1; // heure chinoise de naissance, 1 à 12
    QString qualitecosm;        // « C » cohérente : les décennies avancent ; sinon elles reculent
    QString Destin;

    bool coherente() const { return qualitecosm.trimmed() == QLatin1String("C"); }
};

// Dessin d'un hexagramme (trigramme du palais du haut sur celui du palais du bas) au coin bas
// droit (x, y), à l'échelle donnée, au besoin déplacé dans la case donnée (pour cent) ; relevé sans
// rôle dans `zones`, l'appelant le nomme.
using DessineHexagrammeFn =
    std::function<void(page::ControlePage& page, ZonesDessinees& zones, double x, double y, int palaisHaut,
                       int palaisBas, bool sens, double echelle, const QRectF& cadre)>;

// Les hexagrammes de la décennie et des portails, dans un coin de leur palais ou de leur case : à
// demi-taille.
inline constexpr double kEchelleHexagrammesPeriodes = 0.5;

// Ce que les périodes demandent à la fenêtre principale et au reste du thème.
struct ServicesPeriodes
{
    plateforme::Dialogues& dialogues;
    // La correction d'une heure légale du lieu d'étude par les périodes du pays d'étude :
    // l'heure légale moins le décalage légal en vigueur, et si la ville s'y ajoute.
    std::function<calendrier::CorrectionLegale(ValeurDate)> CorrigeHeureLegaleEtude;
    // Le calendrier d'étude prend ce jour, comme un clic de l'utilisateur (date corrigée refaite,
    // réglages enregistrés).
    std::function<void(ValeurDate)> Cal322_Click;
    DessineHexagrammeFn DessineHexagramme;
    // Montre la décennie courante sur la fenêtre (barre d'état, image du bouton « Décennies »).
    std::function<void()> MontreDecennie;
};

} // namespace periodes
