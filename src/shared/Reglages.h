#pragma once

#include <QMap>
#include <QSize>
#include <QString>

// Valeurs mémorisées d'une séance à l'autre qui ne sont ni des options d'affichage ni des
// contrôles : liste choisie, lieu d'étude mémorisé, identifications d'échange, géométrie de la
// fenêtre des caractéristiques.
struct Reglages
{
    QString NomListe;
    QString PaysEtude;
    QString VilleEtude;
    QString ZoneDateEtude;
    QString Identification;
    QString CodeAcces;
    QString AmiIdentification;
    QString AmiCodeAcces;
    // Cases des chapitres du rapport, un chiffre par case.
    QString Chapitres = QStringLiteral("11111111");
    // Position et taille de la fenêtre des caractéristiques, en twips.
    double ConfFenTop = 0;
    double ConfFenLeft = 0;
    double ConfFenHeight = 7050;
    double ConfFenWidth = 4080;
    // Largeur du panneau de la liste des personnes, en twips, telle que l'utilisateur l'a tirée ;
    // 0 : la largeur de départ, calculée par la fenêtre.
    double LargeurListe = 0;
    // Taille que l'utilisateur a donnée aux autres fenêtres, en pixels, par clé de réglage
    // (« TailleFenYiKing »…) ; une fenêtre sans taille retenue s'ouvre à sa taille de départ.
    QMap<QString, QSize> TaillesFenetres;
    int CommentDetaille = 0;
};
