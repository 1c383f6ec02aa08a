#pragma once

#include "exchange/FichierEchange.h"
#include "platform/dialogs/Dialogues.h"

#include <QString>
#include <QStringList>
#include <functional>

// Les commandes d'échange de la fenêtre principale : export d'une personne ou d'une liste vers
// le support choisi, import d'un fichier d'échange choisi dans un dossier. Les questions et les
// messages passent par les dialogues ; ce que seules les fenêtres savent faire (choisir un
// dossier, un fichier, télécharger) arrive par des fonctions.
namespace echange
{

// Supports : 1 le support amovible (un dossier que l'utilisateur choisit une fois), 2 le disque
// dur, 3 Internet (l'échange passe par le dossier local d'échange).
inline constexpr int kSupportAmovible = 1;
inline constexpr int kSupportDisqueDur = 2;
inline constexpr int kSupportInternet = 3;

// Les dossiers d'échange, sous le dossier de données de l'utilisateur (jamais celui du
// programme, qui peut être en lecture seule).
QString DossierDisqueDur(const QString& dossierDonnees);
QString DossierLocalEchange(const QString& dossierDonnees);

struct EnvironnementEchange
{
    plateforme::BaseDonnees* personnes = nullptr;
    plateforme::Dialogues* dialogues = nullptr;
    QString dossierDonnees;
    int support = kSupportAmovible;
    QString tableCourante;
    // Le dossier du support amovible ; vide quand l'utilisateur renonce à le choisir.
    std::function<QString()> dossierAmovible;
    // Enregistre le commentaire de la personne courante avant l'échange.
    std::function<void()> sauveComment;
};

// Ôte ce que des exports ou des téléchargements interrompus ont laissé dans les dossiers
// d'échange du dossier de données (le support amovible est nettoyé à son prochain export).
// Le démarrage l'appelle une fois le dossier de données tenu.
void NettoieEchangesInterrompus(const QString& dossierDonnees);

// Export vers le support amovible ou le disque dur, avec les questions et messages d'usage.
// Rend vrai quand le fichier a été écrit.
bool ExporteThemes(const EnvironnementEchange& env, const QString& MessageExport,
                   const SelectionExport& selection);

struct CommandesImport
{
    // Montre la liste des fichiers et rend le nom choisi, vide pour « Abandonne ».
    std::function<QString(const QStringList& fichiers)> choisitFichier;
    // Support Internet : télécharge dans le dossier local d'échange (quelle qu'en soit l'issue,
    // l'import continue ensuite).
    std::function<void()> telecharge;
    // La liste importée est à montrer : liste des listes refaite, liste choisie, première personne.
    std::function<void(const QString& table)> montreListe;
};

// Import d'un fichier d'échange du support. Rend la liste qui a reçu les personnes, vide sinon.
QString ImporteThemes(const EnvironnementEchange& env, const CommandesImport& commandes);

// Les fichiers d'échange d'un dossier, par ordre de nom ; rien quand le dossier ne se lit pas.
std::optional<QStringList> FichiersEchange(const QString& dossier);

} // namespace echange
