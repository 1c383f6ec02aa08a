#pragma once

#include <QString>

namespace principal
{

// Où vont et d'où viennent les fichiers d'échange : 1 le support amovible (un dossier que
// l'utilisateur choisit : clé, disque externe…), 2 le disque dur, 3 Internet.
// Chaque lancement commence par le support amovible.
struct SupportEchange
{
    QString legende;     // sous l'icône du support
    QString bulleExport; // de l'icône d'export
    QString bulleImport; // de l'icône d'import
    QString vers;        // « vers le disque dur » : les commandes du menu de la liste le nomment
    QString depuis;      // « depuis le disque dur »
};

// Le support de numéro 1 à 3.
SupportEchange DecritSupport(int support);
// Le support qui suit au clic : 1 → 2 → 3 → 1 ; tout autre numéro reste tel quel.
int SupportSuivant(int support);

} // namespace principal
