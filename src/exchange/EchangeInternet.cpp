/*
 * Names the server folders of exchange accounts and runs the two transfers through ClientFtp. It
 * reports progress, status text and cancellation through a SuiviTransfert. Export writes
 * "Identif.txt" and the exchange file locally, lists the server root and kDossierServeur, uploads
 * both into the account folder, then lists that folder to confirm arrival. Download walks the same
 * path to a friend's folder, keeps at most kNomsMaxTelecharges acceptable names, and fetches each
 * one with a size cap. Errors leave through echec, which tells user abandonment from failure and
 * logs the detail.
 */
#include "exchange/EchangeInternet.h"

#include "shared/Journal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace echange
{

Resultat<QString> RepertoireDuCompte(const IdentificationEchange& id)
{
    // Incomplete means at least one of the three fields is empty.
    if (!id.complete())
        return faitErreur(QStringLiteral("L'identification est incomplète."));
    // A control character in any field is refused, which also keeps the 0x1f separator out of
    // every field.
    for (const QString& champ : {id.Identification, id.CodeAcces, id.Password})
        for (const QChar c : champ)
            if (c.category() == QChar::Other_Control)
                return faitErreur(
                    QStringLiteral("L'identification ne doit contenir aucun signe de contrôle."));
    // Le séparateur ne peut venir d'aucun champ : « ab » + « c » et « a » + « bc » diffèrent.
    const QByteArray empreinte = QCryptographicHash::hash(
        (id.Identification + QChar(0x1f) + id.CodeAcces + QChar(0x1f) + id.Password).toUtf8(),
        QCryptographicHash::Sha256);
    // The result is always "Rep" followed by 64 hex digits from the 32-byte digest, 67 characters
    // in all.
    return QStringLiteral("Rep") + QString::fromLatin1(empreinte.toHex());
}

bool NomTelechargeable(const QString& nom)
{
    // Accepted in any case, for example "IDENTIF.TXT".
    if (nom.compare(QLatin1String("identif.txt"), Qt::CaseInsensitive) == 0)
        return true;
    // Otherwise the name must end in ".tex", and its stem must be a valid list name: letters,
    // digits, blank, "_" or "-". So a name carrying "/" or "." in its stem is never downloaded.
    return ListeDuFichier(nom).ok();
}

QString DescriptionExport(const SelectionExport& selection, const QString& nomPrenom)
{
    return selection.touteLaListe ? QStringLiteral("Tous les thèmes de la liste Kelan")
                                  : QStringLiteral("Un seul thème : ") + nomPrenom;
}

namespace
{

IssueTransfert echec(const ClientFtp& client, const Erreur& e)
{
    IssueTransfert issue;
    // The client's interruption flag decides the state; only the French message reaches the
    // caller.
    issue.etat = client.interrompu() ? IssueTransfert::Abandonne : IssueTransfert::Echoue;
    issue.erreur = e.message;
    qCWarning(journal::echange, "Échange par le serveur : %s (%s)", qPrintable(e.message),
              qPrintable(e.detail));
    return issue;
}

} // namespace

IssueTransfert ExporteVersServeur(plateforme::BaseDonnees& personnes, const QString& table,
                                  const SelectionExport& selection, const QString& description,
                                  const QString& dossierLocal, const QString& repertoireCompte,
                                  const ParametresFtp& ftp, SuiviTransfert& suivi)
{
    // The client calls back into suivi.laissePasser, so the user can stop during a transfer.
    ClientFtp client(ftp, [&suivi] { return suivi.laissePasser(); });
    QDir().mkpath(dossierLocal);
    {
        // Une ligne, fin de ligne CR LF, dans le jeu de caractères occidental.
        QFile identif(QDir(dossierLocal).filePath(QStringLiteral("Identif.txt")));
        // Truncated each time, so the file holds only the current one-line description.
        if (identif.open(QIODevice::WriteOnly | QIODevice::Truncate))
            identif.write(description.toLatin1() + "\r\n");
    }
    suivi.progression(20);
    suivi.statut(QStringLiteral("Connexion au serveur d’échange…"));
    auto racine = client.liste({});
    if (!racine)
        return echec(client, racine.erreur());
    suivi.progression(30);
    QStringList comptes;
    // When kDossierServeur is absent from the root, comptes stays empty and the next step
    // announces the creation of the account folder.
    if (racine->contains(kDossierServeur))
    {
        auto l = client.liste({kDossierServeur});
        if (!l)
            return echec(client, l.erreur());
        comptes = *l;
    }
    suivi.progression(40);
    if (!comptes.contains(repertoireCompte))
        suivi.statut(QStringLiteral("Création de votre dossier sur le serveur d’échange…"));
    suivi.progression(50);
    suivi.statut(QStringLiteral("Création du fichier à exporter…"));
    auto ecrit = EcritFichierEchange(personnes, table, selection, dossierLocal);
    if (!ecrit)
    {
        IssueTransfert issue;
        issue.etat = IssueTransfert::Echoue;
        issue.erreur = ecrit.erreur().message;
        return issue;
    }
    // Uses the same catalogue spelling as EcritFichierEchange, so this path names the file just
    // written.
    const QString nomFichier = NomFichierEchange(personnes.tableCatalogue(table));
    const QString local = QDir(dossierLocal).filePath(nomFichier);
    suivi.progression(70);
    suivi.statut(QStringLiteral("Envoi du fichier…"));
    auto envoi = client.envoie(local, {kDossierServeur, repertoireCompte, nomFichier});
    // The local copy is removed right after the upload, whether it succeeded or not.
    QFile::remove(local);
    if (!envoi)
        return echec(client, envoi.erreur());
    suivi.progression(80);
    // The description is stored on the server under the lowercase name "identif.txt".
    auto envoiIdentif = client.envoie(QDir(dossierLocal).filePath(QStringLiteral("Identif.txt")),
                                      {kDossierServeur, repertoireCompte, QStringLiteral("identif.txt")});
    if (!envoiIdentif)
        return echec(client, envoiIdentif.erreur());
    suivi.progression(90);
    // Le fichier doit maintenant se trouver dans le dossier du compte.
    auto verifie = client.liste({kDossierServeur, repertoireCompte});
    if (!verifie)
        return echec(client, verifie.erreur());
    // The exact file name must appear in the account folder's listing; otherwise the export counts
    // as failed.
    if (!verifie->contains(nomFichier))
        return echec(
            client, faitErreur(QStringLiteral("Le fichier envoyé ne se trouve pas sur le serveur d'échange."),
                               QStringLiteral("absent après l'envoi : ") + nomFichier));
    suivi.progression(100);
    // A default IssueTransfert means Reussi with empty lists.
    return {};
}

IssueTransfert TelechargeDuServeur(const QString& repertoireAmi, const QString& dossierLocal,
                                   const ParametresFtp& ftp, SuiviTransfert& suivi)
{
    ClientFtp client(ftp, [&suivi] { return suivi.laissePasser(); });
    // Returned when kDossierServeur or the friend's folder is not listed; in that case nothing is
    // fetched and the local folder is not created.
    IssueTransfert absent;
    absent.etat = IssueTransfert::DossierAbsent;
    suivi.progression(10);
    auto racine = client.liste({});
    if (!racine)
        return echec(client, racine.erreur());
    suivi.progression(20);
    if (!racine->contains(kDossierServeur))
        return absent;
    auto comptes = client.liste({kDossierServeur});
    if (!comptes)
        return echec(client, comptes.erreur());
    suivi.progression(30);
    suivi.statut(QStringLiteral("Connexion au serveur d’échange…"));
    if (!comptes->contains(repertoireAmi))
        return absent;
    suivi.progression(40);
    auto noms = client.liste({kDossierServeur, repertoireAmi});
    if (!noms)
        return echec(client, noms.erreur());
    suivi.progression(50);
    QDir().mkpath(dossierLocal);
    suivi.statut(QStringLiteral("Copie des fichiers du serveur d’échange sur cet ordinateur…"));
    IssueTransfert issue;
    QStringList retenus;
    for (const QString& nom : *noms)
    {
        // Names are kept in listing order up to the cap. For example, 250 valid names give 200
        // kept and 50 set aside; set-aside names are cut to 80 characters.
        if (NomTelechargeable(nom) && retenus.size() < kNomsMaxTelecharges)
            retenus << nom;
        else
            issue.ecartes << nom.left(80);
    }
    suivi.statut(QStringLiteral("Importation en cours"));
    suivi.progression(70);
    for (const QString& nom : retenus)
    {
        // « identif.txt » se range sous ce nom quelle que soit sa casse sur le serveur.
        const bool identif = nom.compare(QLatin1String("identif.txt"), Qt::CaseInsensitive) == 0;
        suivi.statut(QStringLiteral("Récupération du fichier : ") + nom);
        // Checked before each file, so an abandonment keeps the files already received in recus.
        if (!suivi.laissePasser())
        {
            issue.etat = IssueTransfert::Abandonne;
            return issue;
        }
        // Stored under the lowercase name whatever its case on the server.
        const QString local = QDir(dossierLocal).filePath(identif ? QStringLiteral("identif.txt") : nom);
        auto recu = client.recupere({kDossierServeur, repertoireAmi, nom}, local,
                                    identif ? 64 * 1024 : kTailleMaxFichier);
        if (recu)
        {
            issue.recus << nom;
            continue;
        }
        // Trop gros, ou listé mais introuvable : écarté et signalé, la suite continue.
        if (client.cause() == ClientFtp::Cause::TropGros || client.cause() == ClientFtp::Cause::Absent)
        {
            issue.ecartes << nom;
            continue;
        }
        // Any other error ends the download, but the failure still carries the received and
        // set-aside names gathered so far.
        IssueTransfert e = echec(client, recu.erreur());
        e.recus = issue.recus;
        e.ecartes = issue.ecartes;
        return e;
    }
    suivi.progression(100);
    return issue;
}

} // namespace echange
