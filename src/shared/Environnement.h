#pragma once

#include <QString>

// Ce que le programme apprend de la machine au démarrage, posé une fois par la fenêtre principale
// (FenetrePrincipale::demarre) et jamais mémorisé : ni réglage, ni résultat d'un calcul.
struct Environnement
{
    // Dossier du programme (personnes::TrouveRepertoireAppli), préfixe de tout fichier de données ;
    // se termine par un séparateur.
    QString RepertoireAppli;
    // Séparateur des dates du système (separateurDateLocal).
    QString SeparateurDate = QStringLiteral("/");
};
