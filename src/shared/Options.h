#pragma once

#include <QString>

// Options d'affichage et d'heure (mémorisées dans les réglages), drapeaux de méthode et de mode.
struct Options
{
    // Affichage du thème : noms des astres dans leur langue (true) ou en français (false).
    bool Langue = false;
    bool AffBrillance = false;
    bool AffCouleurElement = false;
    bool AffFaste = false;
    bool AffYinYang = false;
    bool AffCouple = false;
    int AffNumGroupe = 0;
    // Groupe d'astres mis en évidence (son code ou sa disposition), écrits par
    // personnes::ChoisitGroupe et lus par l'écriture des astres ; ni l'un ni l'autre n'est mémorisé.
    bool GroupeEnEvidence = false;
    QString NumGroupeSel;
    // Icône d'élément devant chaque astre, lue par l'écriture des astres ; aucune commande ne l'allume.
    bool AnalyseElementale = false;

    // Option d'heure « Heures Darinko » : la première heure chinoise commence à 0 h au lieu de 23 h.
    bool HeuresDarinko = false;
    // Méridien de référence, 7 h 45 mn à l'est, dont on retranche les instants des nouvelles lunes
    // et des termes principaux.
    int MeridienRefHeures = -7;
    int MeridienRefMinutes = -45;
    // Heures ajoutées à une nouvelle lune avant le test du Nouvel An.
    int DecalageHeureCalendrier = 1;
    // Fuseau des équinoxes et solstices, en heures.
    int FuseauChine = -8;
};

struct Modes
{
    bool MethodeAstresMobiles = false;
    bool MethodePortails = false;
    bool DecennieFixee = false;
    bool ModeCalendrier = false;
    bool CalendrierMensuel = true;
    bool CalendrierAnnuel = false;
    bool AnalyseStructurelle = false;
    // Fermeture en cours : les longs traitements rendent la main aussitôt.
    bool FinProgramme = false;
    // Un thème se trace : ni second thème, ni autre personne, ni fermeture avant sa fin.
    bool ThemeEnCours = false;
};

// Cases d'affichage de la fenêtre principale (Langue Française, Brillance, Influence, Couleur,
// Qualité, Couples), la case de l'option d'heure « Heures Darinko » et la coche du menu
// « Affiche Les Couples d'Astre », telles que l'utilisateur les voit.
struct CasesAffichage
{
    enum Index
    {
        LangueFrancaise = 0,
        Brillance = 1,
        Influence = 2,
        Couleur = 3,
        Qualite = 4,
        Couples = 5
    };
    // État à la création de la fenêtre : Brillance, Influence, Couleur, Qualité et Couples cochées.
    bool Affichage[6] = {false, true, true, true, true, true};
    bool HeuresDarinko = false;
    bool CoupleAstre = false;
};
