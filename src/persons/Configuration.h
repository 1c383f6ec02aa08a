#pragma once

#include "persons/OptionsAffichage.h"
#include "platform/dialogs/Dialogues.h"
#include "platform/settings/MagasinReglages.h"
#include "shared/Contexte.h"

namespace personnes
{

inline const QString kApplicationReglages = QStringLiteral("SORVANEL");
inline const QString kSectionReglages = QStringLiteral("Config");

// Écrit les réglages du tableau de Configuration.cpp (« Liste » seulement quand une liste est
// nommée) et les tailles retenues des fenêtres, en une fois.
// Les valeurs sont écrites sous une forme qui ne dépend pas de la langue de la machine :
// booléens « True »/« False », nombres avec un point, dates « jj/mm/aaaa [HH:mm:ss] ».
void SauveConfig(const Contexte& ctx, plateforme::MagasinReglages& magasin);

// Lit et applique les réglages au démarrage ; à la première ouverture, pose les valeurs par
// défaut et les écrit aussitôt. Une valeur illisible (ou un nombre hors de ses bornes) ne touche
// que sa clé, qui reprend sa valeur par défaut ; « Erreur mineure » nomme la clé, qui est alors
// réécrite seule : aucune clé lue correctement n'est remplacée par un défaut.
void ChargeConfig(Contexte& ctx, plateforme::MagasinReglages& magasin, plateforme::Dialogues& dialogues,
                  const ReactionsCases& reactions);

// Le message qui nomme les réglages illisibles, le fichier et la section où ils sont écrits, et
// ce que l'utilisateur peut faire.
QString MessageReglagesIllisibles(const QStringList& cles, const QString& fichier, const QString& section);

} // namespace personnes
