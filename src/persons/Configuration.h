#pragma once

#include "persons/OptionsAffichage.h"
#include "platform/dialogs/Dialogues.h"
#include "platform/settings/MagasinReglages.h"

#include <QRect>

struct Contexte;

namespace personnes
{

inline const QString kApplicationReglages = QStringLiteral("SORVANEL");
inline const QString kSectionReglages = QStringLiteral("Config");
inline const QString kSectionEchange = QStringLiteral("Echange");

// L'étendue des écrans : le bureau entier, tous écrans réunis, en pixels, et les twips d'un pixel.
// Elle borne la place et la taille des fenêtres retenues ; sans écran connu (bureau vide), seules
// les bornes fixes valent.
struct Ecrans
{
    QRect bureau;
    double twipsParPixel = 15;
};

// Écrit les réglages du tableau de Configuration.cpp (« Liste » seulement quand une liste est
// nommée) et les tailles retenues des fenêtres, en une fois.
// Les valeurs sont écrites sous une forme qui ne dépend pas de la langue de la machine :
// booléens « True »/« False », nombres avec un point, dates « jj/mm/aaaa [HH:mm:ss] ».
void SauveConfig(const Contexte& ctx, plateforme::MagasinReglages& magasin);

// Lit et applique au démarrage chaque réglage du tableau ; à la première ouverture, pose les
// valeurs par défaut et les écrit aussitôt. Un réglage lu tel qu'il a été écrit est réécrit tel
// quel. Une valeur illisible ou hors de ses bornes ne touche que sa clé, qui reprend sa valeur par
// défaut, jamais une valeur voisine : « Erreur mineure » nomme la clé, sa valeur et ce qui est
// attendu (la place ou la taille d'une fenêtre, que l'utilisateur redonne en la déplaçant, va
// seulement au journal), et la clé est aussitôt réécrite seule : le démarrage suivant ne dit plus
// rien, et aucune clé lue correctement n'est remplacée par un défaut.
void ChargeConfig(Contexte& ctx, plateforme::MagasinReglages& magasin, plateforme::Dialogues& dialogues,
                  const ReactionsCases& reactions, const Ecrans& ecrans = {});

} // namespace personnes
