#pragma once

#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace plateforme
{

// Les bases ouvertes et leurs jeux d'enregistrements partagés par tout le système : la base de
// référence (lecture seule, lue une fois), la base des personnes, la liste des pays et les
// fichiers des pays de naissance et d'étude.
struct ControlesDonnees
{
    BaseDonnees reference;
    BaseDonnees personnes;
    BaseDonnees listePays;
    BaseDonnees paysNaissance;
    BaseDonnees paysEtude;

    // Base de référence.
    Recordset Arbre; // ARBRES
    Recordset ASTRES;
    Recordset PRIMAIRES;     // 14Astres
    Recordset ASTRESTRONC;   // AstresTronc
    Recordset ASTRESBRANCHE; // AstresBranche
    Recordset ASTREMENSUEL;  // AstresMesuels
    Recordset ASTREHORAIRE;  // AstresHoraires
    Recordset ASTRESMIRACLE; // AstresMiracle
    Recordset ASTRETUAN;     // AstreTuan
    Recordset ASTRELINHTINH; // LinhThinC
    Recordset ASTRESGROUPE;  // RQU_Groupe
    Recordset GROUPES;
    Recordset TYPEDISPO;
    Recordset SelectionAstres;
    Recordset CONFIGURATION; // CONFIG
    Recordset SECTEUR;
    Recordset ASPECTS;
    Recordset ELEMENTS;
    Recordset HEXAGRAMMES;

    // Base des personnes : la liste choisie.
    Recordset PERSONNE;
    // Liste des pays.
    Recordset ListePays;
    // Pays de naissance : périodes d'heure légale et villes ; de même pour le pays d'étude.
    Recordset CORRDATE;
    Recordset VillesNaissance;
    Recordset CORRDATE2;
    Recordset VillesEtude;
    QString NomPaysNaissance;
    QString NomPaysEtude;
};

} // namespace plateforme
