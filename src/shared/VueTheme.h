#pragma once

struct TablesNoms;
struct TablesAstres;
struct Options;
struct PalaisTheme;
struct ResultatsTheme;
struct ResultatsCalendrier;
struct ResultatsPeriodes;
struct PanneauNaissance;

// Le thème tracé tel que la rédaction des textes le lit : les parts de l'état partagé qu'elle
// consulte, toutes en lecture seule. La composition, les rapports et l'inspecteur la reçoivent au
// lieu de l'état entier : toucher une autre part (réglages, lieux, panneau d'étude…) ne les
// recompile pas. Contexte::vueTheme() la forme ; chaque fichier inclut les parts qu'il lit.
struct VueTheme
{
    const TablesNoms& noms;
    const TablesAstres& astres;
    const Options& options;
    const PalaisTheme& palais;
    const ResultatsTheme& theme;
    const ResultatsCalendrier& calendrier;
    const ResultatsPeriodes& periodes;
    const PanneauNaissance& panneauNaissance; // sexe du natif, pour les accords et les conditions
};
