#pragma once

#include "platform/db/Recordset.h"
#include "platform/page/ControlePage.h"

#include <QString>
#include <QVariant>

// Les descriptions des soixante-quatre hexagrammes du Yi King (table HEXAGRAMMES) et leurs images.
namespace inspecteur
{

// Copie du texte où chaque saut de ligne devient « \par » ; les retours chariot restent.
QString ConvertitTexteRtf(const QVariant& valeur);

// Texte riche de la description complète d'un hexagramme (1 à 64) sous un titre : nom, sens,
// commentaires et textes des six traits. Laisse HEXAGRAMMES sur la ligne de l'hexagramme.
QString DescriptionHexagramme(plateforme::Recordset& HEXAGRAMMES, int NumeroHexagramme, const QString& Titre);

// Écrit la description à la suite du document de la page, avec l'image de l'hexagramme en haut à
// droite. L'appelant a commencé le document (ou une feuille) et le termine ensuite.
void AfficheHexagramme(page::ControlePage& planche, plateforme::Recordset& HEXAGRAMMES, int NumeroHexagramme,
                       const QString& Titre);

// Chemin de ressource d'une image du Yi King : « H1 » à « H64 » (hexagrammes), « piece0 » à
// « piece10 » (pièce qui tourne), « trait6 » à « trait9 » (traits).
QString CheminImageYiKing(const QString& cle);

} // namespace inspecteur
