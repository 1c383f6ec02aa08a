#pragma once

#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "shared/Resultat.h"
#include "shared/TablesGroupes.h"

#include <QString>
#include <QVector>

// Les données que la première activation de la fenêtre principale met en place.
namespace personnes
{

// Tient la liste des pays à jour avec les fichiers « .pys » du dossier du programme : un pays
// sans fichier est retiré, un fichier sans pays ajoute le sien, numéroté après le dernier.
// Les noms se comparent sans égard à la casse. Tout ou rien.
Resultat<void> SynchroniseListePays(plateforme::Recordset& ListePays, plateforme::BaseDonnees& base,
                                    const QString& repertoireAppli);

// Un pays de la liste, pour les listes déroulantes des pays.
struct PaysListe
{
    QString nom;
    int numero = 0;
};
QVector<PaysListe> PaysDeLaListe(const plateforme::Recordset& ListePays);

// Un groupe de la liste des groupes : la ligne d'où il vient et son texte.
struct ElementGroupe
{
    plateforme::Recordset::Signet signet = 0;
    QString texte;
};

// Remplit les tables des groupes (GROUPES puis TYPEDISPO, au plus 46) et rend les éléments de
// la liste des groupes dans le même ordre.
QVector<ElementGroupe> ChargeGroupes(plateforme::Recordset& GROUPES, plateforme::Recordset& TYPEDISPO,
                                     TablesGroupes& tables);

} // namespace personnes
