#pragma once

#include "shared/Arbres.h"
#include "shared/Lieux.h"
#include "shared/Options.h"
#include "shared/Palais.h"
#include "shared/Panneaux.h"
#include "shared/PersonneCourante.h"
#include "shared/Reglages.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "shared/TablesAstres.h"
#include "shared/TablesGroupes.h"
#include "shared/TablesNoms.h"
#include "shared/VueTheme.h"

#include <QString>

// Les données partagées du système, créées une fois par le programme (et une fois par test).
// Les procédures les reçoivent par référence : aucune variable globale.
struct Contexte
{
    // Dossier du programme, préfixe de tout fichier de données ; se termine par un séparateur.
    QString RepertoireAppli;
    QString SeparateurDate = QStringLiteral("/");

    TablesNoms noms = TablesNoms::standard();
    TablesAstres astres;
    Options options;
    Modes modes;
    CasesAffichage cases;
    Reglages reglages;
    ResultatsCalendrier calendrier;
    TableArbres arbres;
    PalaisTheme palais;
    ResultatsTheme theme;
    ResultatsPeriodes periodes;

    PanneauEtude panneauEtude;
    PanneauNaissance panneauNaissance;
    Lieux lieux;
    PersonneCourante personne;
    TablesGroupes groupes;

    int HeureChinEtude = 1;
    int NumDecennie = 1;

    VueTheme vueTheme() const
    {
        return {noms, astres, options, palais, theme, calendrier, periodes, panneauNaissance};
    }
};
