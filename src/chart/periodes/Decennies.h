#pragma once

#include "chart/periodes/ServicesPeriodes.h"
#include "platform/page/ControlePage.h"
#include "shared/Resultat.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct Contexte;

// Les décennies : la période n commence à l'âge Souei NumCuc + 10 (n - 1) et siège dans un palais
// compté depuis le palais du Destin, en avant pour une qualité cosmique cohérente, en arrière
// sinon ; douze périodes font un cycle de 120 ans.
namespace periodes
{

// Palais (1 à 12) de la période n (1 et plus).
int CalculePalaisPeriode(int NumPalaisDestin, bool coherente, int NumPeriode);

// Décennie courante (1 à 12) et cycle de 120 ans d'une année d'étude, Y0 étant la première année
// de la première décennie.
struct DecennieCourante
{
    int NumDecennie = 1;
    int CycleDecennies = 1;
};
DecennieCourante DecennieDeAnnee(int AnneeEtudeChin, int Y0);

// Âge Souei où commence la décennie NumDecennie du cycle de 120 ans CycleDecennies (négatif avant
// la première décennie, 0 compté comme le premier cycle).
int AgeDebutDecennie(int CycleDecennies, int NumDecennie, int NumCuc);

// Âges à la date d'étude, décennie courante et son cycle. L'année chinoise d'étude vient du
// calcul des périodes d'étude arrêté après elle. À la fin, la fenêtre montre la décennie et les
// événements en attente passent une fois ; pendant ce temps ThemeEnCours reste vrai, ce qui
// interdit un second thème, un changement de personne ou la fermeture. Rend faux quand le
// programme se ferme (le thème s'arrête alors).
Resultat<bool> DetermineDecennie(Contexte& ctx, const NaissanceTheme& naissance, ServicesPeriodes& services);

// Texte du premier volet de la barre d'état : « Destin : » et le destin quand la fiche en a un
// (sinon le texte actuel), puis « - n Souei » quand l'âge Souei est au moins 1.
QString TexteStatutDestin(const QString& texteActuel, const QString& Destin, int AgeSouei);

// Numéro, dans la liste d'images de la barre d'outils, de l'image du bouton « Décennies » : 26 à
// 37 pour les décennies 1 à 12.
int ImageBoutonDecennies(int NumDecennie);

// Les quatorze légendes du menu du bouton « Décennies » : « Décennie 1 [2-11] »…
QStringList LegendesMenuDecennies(int NumCuc);

// Une des dix années de la décennie fixée, dans son palais.
struct AnneeDecennie
{
    int palais = 0;
    QString etiquette; // « <âge-année, écart> », l'écart compté depuis l'année de naissance
    bool anneeEtude = false;
};

// Les décennies du thème, calculées sans rien écrire : le palais de chacune des quatorze périodes,
// et quand la décennie est fixée, ses dix années et son hexagramme.
struct DecenniesTheme
{
    std::array<int, 14> palaisPeriodes{}; // palais de la période n à l'indice n - 1
    int NumPalaisDecennieCourante = 0;
    // La décennie fixée ; rien d'autre quand elle ne l'est pas.
    bool fixee = false;
    int NumPalaisDecennieFixee = 0;
    std::vector<AnneeDecennie> annees;
    int NumPalaisAnneeDecennie = 0; // 0 quand l'année d'étude n'est pas dans la décennie
    QString TexteAnneeDecennie;
    QString TexteFinDecennie;
    int PalaisBasHexagramme = 0; // l'hexagramme de la décennie : son palais sur celui-ci
    int NumHexagrammeDecennie = 0;
};
DecenniesTheme CalculeDecennies(const Contexte& ctx, const NaissanceTheme& naissance);

// Étiquettes [a-b] des décennies dans les palais ; quand la décennie est fixée, ses dix années
// dans leurs palais, le palais de l'année d'étude encadré de rouge et l'hexagramme de la
// décennie, relevé dans `zones`.
void TraceDecennies(page::ControlePage& page, const Contexte& ctx, const NaissanceTheme& naissance,
                    const DecenniesTheme& decennies, const DessineHexagrammeFn& DessineHexagramme,
                    ZonesDessinees& zones);

} // namespace periodes
