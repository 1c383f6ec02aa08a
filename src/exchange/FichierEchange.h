#pragma once

#include "platform/db/BaseDonnees.h"
#include "shared/Resultat.h"

#include <QString>
#include <QStringList>

// Fichiers d'échange « <liste>.tex » : une base SQLite qui porte une table `export` aux colonnes
// de la fiche d'une personne. L'export l'écrit sous un nom provisoire puis la renomme ; l'import
// la lit depuis une copie privée, journal ou WAL compris, sur une connexion à elle (rien n'est
// jamais écrit à côté du fichier ni à côté de ce qu'un lien désigne), sans jamais exécuter un
// texte venu du fichier.
namespace echange
{

// Ce qu'un export emporte : toute la liste, ou une personne par son Compteur.
struct SelectionExport
{
    bool touteLaListe = true;
    qint64 compteur = 0;

    static SelectionExport liste() { return {}; }
    static SelectionExport personne(qint64 compteur) { return {false, compteur}; }
};

// Bornes d'un fichier lu : au-delà, il est refusé sans être lu.
inline constexpr qint64 kTailleMaxFichier = 32LL * 1024 * 1024;
inline constexpr int kLignesMaxFichier = 100000;
inline constexpr int kLongueurMaxNomListe = 64;

// Un nom de liste (création, export, nom de fichier importé) : non vide, au plus 64 signes,
// des lettres (accents compris), des chiffres, le blanc, « _ » et « - » ; ni une table du
// moteur, ni un nom réservé. Rend le nom, ou un message en français.
Resultat<QString> ValideNomListe(const QString& nom);

// Nom de fichier d'échange d'une liste, et nom de la liste d'un fichier (« .tex » ôté, toute casse).
QString NomFichierEchange(const QString& table);
Resultat<QString> ListeDuFichier(const QString& nomFichier);

// Écrit dans `dossier` le fichier d'échange de la table `table` de la base des personnes : la
// table `export` reçoit les colonnes de la liste et les personnes choisies. Le fichier est
// d'abord écrit sous un nom provisoire, puis renommé par-dessus l'ancien une fois complet :
// un échec laisse l'ancien fichier tel qu'il était. Les fichiers provisoires qu'un export
// interrompu a laissés dans le dossier sont d'abord ôtés. Rend le nombre de personnes écrites.
Resultat<int> EcritFichierEchange(plateforme::BaseDonnees& personnes, const QString& table,
                                  const SelectionExport& selection, const QString& dossier);

// Ôte d'un dossier d'échange les fichiers provisoires d'exports interrompus (le fichier et ses
// journaux « -journal », « -wal », « -shm ») ; aucun autre fichier n'est touché.
void NettoieFichiersProvisoires(const QString& dossier);

// Une personne du fichier que l'import n'a pas prise, et pourquoi.
struct PersonneRefusee
{
    int ligne = 0;  // rang de la personne dans le fichier, à partir de 1
    QString nom;    // « Prénom Nom » tels que le fichier les donne
    QString raison; // en français : le champ et la règle qu'il enfreint
};

// Bilan d'un import.
struct BilanImport
{
    QString table; // la liste qui a reçu les personnes, telle que le catalogue l'écrit
    bool nouvelleListe = false;
    bool casseDifferente = false; // le fichier nommait une liste existante dans une autre casse
    int ajoutees = 0;
    int doublons = 0; // déjà dans la liste (nom, prénom, date, heure) : la fiche locale reste
    QList<PersonneRefusee> refusees; // dans l'ordre du fichier
    // Un journal laissé à côté du fichier par une écriture inachevée a été défait : le fichier a
    // été lu tel qu'avant cette écriture.
    bool ecritureDefaite = false;
};

// Ajoute les personnes du fichier d'échange à la liste de même nom, ou en fait une nouvelle
// liste. Tout ou rien, en une transaction ; en cas d'erreur la base des personnes reste telle
// qu'elle était.
Resultat<BilanImport> ImporteFichierEchange(plateforme::BaseDonnees& personnes, const QString& cheminFichier);

// Texte du bilan pour l'utilisateur : chaque personne refusée y est nommée avec sa raison (les
// vingt premières ; le nombre des autres suit).
QString TexteBilan(const BilanImport& bilan);

} // namespace echange
