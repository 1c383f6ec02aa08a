#pragma once

#include "exchange/ClientFtp.h"
#include "exchange/FichierEchange.h"

#include <QString>
#include <QStringList>

// L'échange par le serveur : un dossier « expKelan » à la racine du compte, un dossier par compte
// d'échange, nommé d'après son identification, qui reçoit les fichiers d'échange et « identif.txt ».
namespace echange
{

inline const QString kDossierServeur = QStringLiteral("expKelan");
inline constexpr int kNomsMaxTelecharges = 200;

// Identification d'un compte d'échange (le sien ou celui d'un ami).
struct IdentificationEchange
{
    QString Identification;
    QString CodeAcces;
    QString Password;

    bool complete() const { return !Identification.isEmpty() && !CodeAcces.isEmpty() && !Password.isEmpty(); }
};

// Nom du dossier d'un compte : « Rep » et l'empreinte SHA-256 (hexadécimale) des trois champs,
// jamais le texte tapé. Refusé quand un champ est vide ou porte un signe de contrôle.
Resultat<QString> RepertoireDuCompte(const IdentificationEchange& id);

// Un nom reçu d'un listage ne se télécharge que s'il est un simple nom de fichier d'échange
// (liste valable et « .tex ») ou « identif.txt ».
bool NomTelechargeable(const QString& nom);

// Ce que les fenêtres montrent pendant un transfert.
class SuiviTransfert
{
public:
    virtual ~SuiviTransfert() = default;
    virtual void statut(const QString& texte) = 0;
    virtual void progression(int valeur) = 0;
    // Laisse passer les événements ; faux quand l'utilisateur abandonne.
    virtual bool laissePasser() = 0;
};

// Issue d'un transfert : réussi, abandonné par l'utilisateur, ou échoué (message en français qui
// dit ce qui s'est passé ; le détail technique va au journal).
struct IssueTransfert
{
    enum Etat
    {
        Reussi,
        Abandonne,
        Echoue,
        DossierAbsent // import : le dossier du serveur ou de l'ami manque
    } etat = Reussi;
    QString erreur;
    QStringList recus;   // import : fichiers reçus
    QStringList ecartes; // import : noms refusés ou trop gros
};

// Texte d'une ligne du fichier de description.
QString DescriptionExport(const SelectionExport& selection, const QString& nomPrenom);

// Construit le fichier d'échange dans le dossier local, l'envoie avec « identif.txt » dans le
// dossier du compte (créé s'il manque), puis efface le fichier local.
IssueTransfert ExporteVersServeur(plateforme::BaseDonnees& personnes, const QString& table,
                                  const SelectionExport& selection, const QString& description,
                                  const QString& dossierLocal, const QString& repertoireCompte,
                                  const ParametresFtp& ftp, SuiviTransfert& suivi);

// Récupère dans le dossier local les fichiers du dossier d'un ami.
IssueTransfert TelechargeDuServeur(const QString& repertoireAmi, const QString& dossierLocal,
                                   const ParametresFtp& ftp, SuiviTransfert& suivi);

} // namespace echange
