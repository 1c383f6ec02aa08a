/*
 * Runs the export and import commands of the main window through the dialogue object. Each
 * question or notice goes through it, and any refusal ends the command with false or an empty
 * string. Export confirms, picks the target folder, writes the file under an hourglass, then
 * reports success or the error. Import picks the folder from the support and lists its readable
 * ".tex" files. It lets a callback choose one, imports it into the persons database, and reports
 * added, duplicate and refused persons. Both exchange folders derive from the data folder, which
 * lets NettoieEchangesInterrompus clear their leftovers at startup.
 */
#include "exchange/CommandesEchange.h"

#include "shared/Journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace echange
{

using plateforme::Boutons;
using plateforme::Reponse;

namespace
{

const QString kTitreMessage = QStringLiteral("Message");
const QString kTitreExport = QStringLiteral("Exportation");
const QString kTitreImport = QStringLiteral("Importation");
const QString kAbandonUtilisateur = QStringLiteral("La procédure a été abandonnée.");
const QString kSucces = QStringLiteral("La procédure s'est déroulée avec succès !");
// Starts with a newline because it is always appended to another message, as at the
// removable-folder warning and the export error.
const QString kProcedureAbandonnee = QStringLiteral("\nLa procédure est abandonnée.");

// Le support amovible est un dossier que l'utilisateur a choisi (clé, disque externe…) : le
// message le nomme, pour qu'il sache quoi brancher ou quel dossier vérifier.
QString supportIllisible(const QString& dossier)
{
    return QStringLiteral("Le dossier du support amovible « %1 » ne se lit pas : vérifiez que le support "
                          "est branché.")
               .arg(dossier) +
           kProcedureAbandonnee;
}

} // namespace

QString DossierDisqueDur(const QString& dossierDonnees)
{
    // For a data folder "/d", this gives "/d/_expKelan/DisqueDur", a subfolder of the local
    // exchange folder below, so the two cleanings touch distinct folders.
    return QDir(dossierDonnees).filePath(QStringLiteral("_expKelan/DisqueDur"));
}

QString DossierLocalEchange(const QString& dossierDonnees)
{
    return QDir(dossierDonnees).filePath(QStringLiteral("_expKelan"));
}

void NettoieEchangesInterrompus(const QString& dossierDonnees)
{
    NettoieFichiersProvisoires(DossierDisqueDur(dossierDonnees));
    NettoieFichiersProvisoires(DossierLocalEchange(dossierDonnees));
    // Un téléchargement interrompu laisse son nom provisoire dans le dossier local.
    const QDir local(DossierLocalEchange(dossierDonnees));
    // Only the local exchange folder can hold ".partiel" names; hidden files are included in the
    // scan.
    for (const QString& nom : local.entryList({QStringLiteral("*.partiel")}, QDir::Files | QDir::Hidden))
        QFile::remove(local.filePath(nom));
}

std::optional<QStringList> FichiersEchange(const QString& dossier)
{
    const QDir d(dossier);
    // A missing or unreadable folder gives nullopt, which differs from an existing folder with no
    // exchange file (an empty list); ImporteThemes relies on that difference.
    if (!d.exists() || !QFileInfo(dossier).isReadable())
        return std::nullopt;
    // Readable regular files only, sorted without regard to case, so "b.tex" comes after "A.tex".
    return d.entryList({QStringLiteral("*.tex")}, QDir::Files | QDir::Readable,
                       QDir::Name | QDir::IgnoreCase);
}

bool ExporteThemes(const EnvironnementEchange& env, const QString& MessageExport,
                   const SelectionExport& selection)
{
    plateforme::Dialogues& d = *env.dialogues;
    // Runs before any question, so the comment is saved even when the user then declines the
    // export.
    if (env.sauveComment)
        env.sauveComment();
    const bool amovible = env.support == kSupportAmovible;
    const QString mots = amovible ? QStringLiteral("le support amovible") : QStringLiteral("le disque dur");
    if (d.message(QStringLiteral("Voulez-vous exporter ") + MessageExport + QStringLiteral(" vers ") + mots +
                      QStringLiteral(" ?"),
                  Boutons::OuiNon) != Reponse::Oui)
        return false;
    // The hard-disk folder is the target unless the support is removable.
    QString dossier = DossierDisqueDur(env.dossierDonnees);
    if (amovible)
    {
        if (d.message(QStringLiteral("Branchez le support amovible (clé, disque externe…), puis appuyez "
                                     "sur OK."),
                      Boutons::OkAnnuler, kTitreExport) != Reponse::Ok)
        {
            d.message(kAbandonUtilisateur, Boutons::Ok, kTitreMessage);
            return false;
        }
        // A missing callback counts like a user who gives up choosing: empty folder, abandonment
        // notice.
        dossier = env.dossierAmovible ? env.dossierAmovible() : QString();
        if (dossier.isEmpty())
        {
            d.message(kAbandonUtilisateur, Boutons::Ok, kTitreMessage);
            return false;
        }
    }
    if (d.message(QStringLiteral("Attention : le fichier de cette liste exporté précédemment sur ") + mots +
                      QStringLiteral(" sera remplacé.\nVoulez-vous continuer ?"),
                  Boutons::OuiNon, kTitreExport) != Reponse::Oui)
        return false;

    d.laissePasserEvenements();
    // The lambda bounds the hourglass's scope, so it ends as soon as the write returns and before
    // any message appears.
    Resultat<int> ecrit = [&]
    {
        plateforme::SablierPortee sablier(d);
        return EcritFichierEchange(*env.personnes, env.tableCourante, selection, dossier);
    }();
    if (!ecrit)
    {
        // The technical detail goes only to the log. The user sees the error message, plus, for
        // removable support, a hint naming the folder.
        qCWarning(journal::echange, "Export : %s", qPrintable(ecrit.erreur().detail));
        QString texte = ecrit.erreur().message;
        if (amovible)
            texte += QStringLiteral("\nVérifiez que le support amovible est branché et que son dossier "
                                    "« %1 » accepte l'écriture.")
                         .arg(dossier);
        d.message(texte + kProcedureAbandonnee, Boutons::Ok, QStringLiteral("Avertissement"));
        return false;
    }
    d.message(kSucces, Boutons::Ok, kTitreMessage);
    return true;
}

QString ImporteThemes(const EnvironnementEchange& env, const CommandesImport& commandes)
{
    plateforme::Dialogues& d = *env.dialogues;
    // For Internet, the confirmation and download come before the comment is saved; declining here
    // returns without saving it.
    if (env.support == kSupportInternet)
    {
        if (d.message(QStringLiteral("Vous allez importer des thèmes depuis Internet.\nVous devez déjà être "
                                     "connecté à Internet.\nVoulez-vous continuer ?"),
                      Boutons::OuiNon, kTitreImport) != Reponse::Oui)
            return {};
        if (commandes.telecharge && !commandes.telecharge())
            return {};
    }
    if (env.sauveComment)
        env.sauveComment();

    QString dossier;
    QString ou; // où les fichiers ont été cherchés
    // Any support other than 1 or 3, including unknown values, falls back to the hard-disk folder.
    switch (env.support)
    {
    case kSupportAmovible:
        if (d.message(QStringLiteral("Branchez le support amovible (clé, disque externe…) qui contient les "
                                     "thèmes, puis appuyez sur OK."),
                      Boutons::OkAnnuler, kTitreImport) != Reponse::Ok)
            return {};
        dossier = env.dossierAmovible ? env.dossierAmovible() : QString();
        if (dossier.isEmpty())
        {
            d.message(kAbandonUtilisateur, Boutons::Ok, kTitreMessage);
            return {};
        }
        ou = QStringLiteral("dans le dossier du support amovible « %1 »").arg(dossier);
        break;
    case kSupportInternet:
        dossier = DossierLocalEchange(env.dossierDonnees);
        ou = QStringLiteral("parmi les fichiers reçus d'Internet");
        break;
    default:
        dossier = DossierDisqueDur(env.dossierDonnees);
        ou = QStringLiteral("sur le disque dur");
        break;
    }
    const auto fichiers = FichiersEchange(dossier);
    // Only removable support reports an unreadable folder on its own. For the other supports a
    // missing folder falls to the next test and is reported as "no file", with `ou` telling where
    // the search took place.
    if (!fichiers && env.support == kSupportAmovible)
    {
        d.message(supportIllisible(dossier), Boutons::Ok, QStringLiteral("Avertissement"));
        return {};
    }
    if (!fichiers || fichiers->isEmpty())
    {
        d.message(QStringLiteral("Aucun fichier d'échange de Kelan (« .tex ») ne se trouve ") + ou +
                      QStringLiteral("."),
                  Boutons::Ok, kTitreMessage);
        return {};
    }
    const QString choisi = commandes.choisitFichier ? commandes.choisitFichier(*fichiers) : QString();
    // The answer must be one of the listed names; an empty answer or any other name counts as
    // abandonment, so the path joined below always names a listed file.
    if (choisi.isEmpty() || !fichiers->contains(choisi))
    {
        d.message(kAbandonUtilisateur, Boutons::Ok, kTitreMessage);
        return {};
    }

    Resultat<BilanImport> bilan = [&]
    {
        plateforme::SablierPortee sablier(d);
        return ImporteFichierEchange(*env.personnes, QDir(dossier).filePath(choisi));
    }();
    if (!bilan)
    {
        qCWarning(journal::echange, "Import de %s : %s", qPrintable(choisi),
                  qPrintable(bilan.erreur().detail));
        d.message(bilan.erreur().message, Boutons::Ok, kTitreImport);
        return {};
    }
    // The refreshed list is shown before the summary message.
    if (commandes.montreListe)
        commandes.montreListe(bilan->table);
    // Une seule personne laissée de côté, et l'import n'est pas un succès : il le dit.
    if (!bilan->refusees.isEmpty())
        d.message(QStringLiteral("L'import est incomplet : des personnes du fichier n'ont pas été "
                                 "importées.\n\n") +
                      TexteBilan(*bilan),
                  Boutons::Ok, QStringLiteral("Avertissement"));
    else
        d.message(kSucces + QStringLiteral("\n\n") + TexteBilan(*bilan), Boutons::Ok, kTitreMessage);
    // Returns the catalogue spelling of the list that received the persons, even when some were
    // refused.
    return bilan->table;
}

} // namespace echange
