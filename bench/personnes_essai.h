#pragma once

// Un dossier de programme d'essai garni de personnes, pour les mesures de la fenêtre principale.
#include "main_ui/ParametresEssai.h"
#include "platform/db/BaseDonnees.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

// Ajoute `nombre` personnes à la liste « Personnelle », leur thème déjà dressé et un commentaire
// de quelques lignes, en une requête.
inline void remplisPersonnes(const QString& fichier, int nombre)
{
    plateforme::BaseDonnees base;
    if (!base.ouvre(fichier))
        return;
    // Une mesure sur une liste vide ne mesurerait rien : qu'elle s'arrête.
    const Resultat<void> remplie = base.execute(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
        "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
        "SECTEURPERSO, ANNEECHIN, Commentaires) "
        "SELECT 'Nom' || i, 'Prénom' || i, '1970-01-01', '12:00', 'M', 1, 0.09, 'Paris', i % 13, "
        "'Année ' || (i % 60), printf('%.*c', 600, 'c') FROM n",
        {nombre});
    if (!remplie.ok())
        qFatal("Personnes d'essai non écrites : %s", qPrintable(remplie.erreur().message));
}

// Le dossier, ses réglages et les paramètres de démarrage qui les désignent.
struct DossierPersonnes
{
    explicit DossierPersonnes(int nombre) { remplisPersonnes(dossier.fichier("Nebor.MDB"), nombre); }

    principal::ParametresDemarrage parametres() const { return parametresEssai(dossier, reglages); }

    DossierEssai dossier;
    QTemporaryDir reglages;
};

// Un dossier par nombre de personnes, garni une fois pour toutes les répétitions d'une mesure.
inline DossierPersonnes& dossierDe(int nombre)
{
    static std::map<int, std::unique_ptr<DossierPersonnes>> dossiers;
    auto& d = dossiers[nombre];
    if (!d)
        d = std::make_unique<DossierPersonnes>(nombre);
    return *d;
}
