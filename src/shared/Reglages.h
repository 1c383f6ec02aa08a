#pragma once

#include <QMap>
#include <QSize>
#include <QString>

// Valeurs mémorisées d'une séance à l'autre qui ne sont ni des options d'affichage ni des
// contrôles : liste choisie, lieu d'étude mémorisé, échanges, géométrie des fenêtres. Le tableau
// des réglages (persons/Configuration.cpp) les lit toutes au démarrage et les écrit ensemble :
// personnes::ChargeConfig écrit chaque champ ; les autres écrivains sont dits champ par champ.
struct Reglages
{
    QString NomListe; // FenetrePrincipale::choisitListe, construitSupportEchange
    // Lieu d'étude mémorisé : ChargeConfig seul (la sauvegarde relit le panneau d'étude).
    QString PaysEtude;
    QString VilleEtude;
    // FenetrePrincipale::changeZone, calendrier::AppliqueHeureLegale.
    QString ZoneDateEtude;
    // Identifiants des échanges : FenetreExportInternet et FenetreImportInternet (gardeIdentification).
    QString Identification;
    QString CodeAcces;
    QString AmiIdentification;
    QString AmiCodeAcces;
    // Cases des chapitres du rapport, un chiffre par case ; FenetreChapitres::cliqueChapitre.
    QString Chapitres = QStringLiteral("11111111");
    // Position et taille de la fenêtre des caractéristiques, en twips ;
    // FenetreCaracteristiques::retientGeometrie.
    double ConfFenTop = 0;
    double ConfFenLeft = 0;
    double ConfFenHeight = 7050;
    double ConfFenWidth = 4080;
    // Largeur du panneau de la liste des personnes, en twips, telle que l'utilisateur l'a tirée ;
    // 0 : la largeur de départ, calculée par la fenêtre. FenetrePrincipale::retiensLargeurListe.
    double LargeurListe = 0;
    // Taille que l'utilisateur a donnée aux autres fenêtres, en pixels, par clé de réglage
    // (« TailleFenYiKing »…) ; une fenêtre sans taille retenue s'ouvre à sa taille de départ.
    // Chaque fenêtre y retient la sienne (plateforme::TailleRetenue).
    QMap<QString, QSize> TaillesFenetres;
    int CommentDetaille = 0; // la fenêtre des caractéristiques
    // Le site partenaire que les rapports citent ; vide, aucun bouton ni aucune page ne le cite.
    // ChargeConfig seul : il se règle dans le fichier des réglages.
    QString SiteCredits;

    // Le serveur d'échange (section « Echange ») ; ses mots de passe n'y sont jamais : ils vont
    // au coffre. Serveur, port, utilisateur et chiffrement : FenetreTransfert::Valider_Click ;
    // délais : ChargeConfig seul.
    QString ServeurFtp; // vide tant que l'utilisateur ne l'a pas donné
    int PortFtp = 21;
    QString UtilisateurFtp;
    bool FtpNonChiffre = false;
    int DelaiFtp = 60;        // secondes : chaque attente du serveur
    int VitesseMinFtp = 1024; // octets par seconde, tenus pendant le délai
    int DureeMaxFtp = 600;    // secondes : une opération entière
    // Le dossier du support amovible (clé, disque externe), choisi une fois
    // (CommandesEchangeFenetre::dossierAmovible).
    QString DossierAmovible;
};
