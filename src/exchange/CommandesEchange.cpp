#include "exchange/CommandesEchange.h"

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
const QString kAbandonDisquette =
    QStringLiteral("Vous devez introduire une disquette dans le lecteur A:\nLa procédure est abandonnée !");
const QString kSucces = QStringLiteral("la procédure s'est déroulée avec succès !");

} // namespace

QString DossierDisqueDur(const QString& dossierDonnees)
{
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
    for (const QString& nom : local.entryList({QStringLiteral("*.partiel")}, QDir::Files | QDir::Hidden))
        QFile::remove(local.filePath(nom));
}

std::optional<QStringList> FichiersEchange(const QString& dossier)
{
    const QDir d(dossier);
    if (!d.exists() || !QFileInfo(dossier).isReadable())
        return std::nullopt;
    return d.entryList({QStringLiteral("*.tex")}, QDir::Files | QDir::Readable,
                       QDir::Name | QDir::IgnoreCase);
}

bool ExporteThemes(const EnvironnementEchange& env, const QString& MessageExport,
                   const SelectionExport& selection)
{
    plateforme::Dialogues& d = *env.dialogues;
    if (env.sauveComment)
        env.sauveComment();
    const bool amovible = env.support == kSupportAmovible;
    const QString mots = amovible ? QStringLiteral("la disquette") : QStringLiteral("le disque dur");
    if (d.message(QStringLiteral("Voulez-vous exporter ") + MessageExport + QStringLiteral(" vers ") + mots +
                      QStringLiteral(" ?"),
                  Boutons::OuiNon) != Reponse::Oui)
        return false;
    QString dossier = DossierDisqueDur(env.dossierDonnees);
    if (amovible)
    {
        if (d.message(QStringLiteral("Veuillez insérer la disquette et appuyer sur Ok !"),
                      Boutons::OkAnnuler) != Reponse::Ok)
        {
            d.message(QStringLiteral("la procédure a été abandonnée par l'utilisateur !"), Boutons::Ok,
                      kTitreMessage);
            return false;
        }
        dossier = env.dossierAmovible ? env.dossierAmovible() : QString();
        if (dossier.isEmpty())
        {
            d.message(QStringLiteral("la procédure a été abandonnée par l'utilisateur !"), Boutons::Ok,
                      kTitreMessage);
            return false;
        }
    }
    if (d.message(QStringLiteral("Attention les données exportées précédemment sur ") + mots +
                      QStringLiteral(" vont être effacées !\nVoulez-vous continuer ?"),
                  Boutons::OuiNon, QStringLiteral("Importation")) != Reponse::Oui)
        return false;

    d.laissePasserEvenements();
    Resultat<int> ecrit = [&]
    {
        plateforme::SablierPortee sablier(d);
        return EcritFichierEchange(*env.personnes, env.tableCourante, selection, dossier);
    }();
    if (!ecrit)
    {
        qWarning("Export : %s", qPrintable(ecrit.erreur().detail));
        d.message(amovible ? kAbandonDisquette
                           : ecrit.erreur().message + QStringLiteral("\nLa procédure est abandonnée !"),
                  Boutons::Ok, QStringLiteral("Avertissement"));
        return false;
    }
    d.message(kSucces, Boutons::Ok, kTitreMessage);
    return true;
}

QString ImporteThemes(const EnvironnementEchange& env, const CommandesImport& commandes)
{
    plateforme::Dialogues& d = *env.dialogues;
    if (env.support == kSupportInternet)
    {
        if (d.message(
                QStringLiteral("Vous voulez Importer un ou des thèmes depuis Internet.\nVous devez être déjà "
                               "connecté à INTERNET !!!\nVoulez-vous continuer ?"),
                Boutons::OuiNon, QStringLiteral("Export CAMPAGNE")) != Reponse::Oui)
            return {};
        if (commandes.telecharge && !commandes.telecharge())
            return {};
    }
    if (env.sauveComment)
        env.sauveComment();

    QString dossier;
    QString mots;
    switch (env.support)
    {
    case kSupportAmovible:
        mots = QStringLiteral("La disquette");
        if (d.message(QStringLiteral("Insérez la disquette contenant le(s) thème(s) dans le lecteur A:"),
                      Boutons::OkAnnuler, QStringLiteral("Importation")) != Reponse::Ok)
            return {};
        dossier = env.dossierAmovible ? env.dossierAmovible() : QString();
        if (dossier.isEmpty())
        {
            d.message(QStringLiteral("la procédure a été abandonnée par l'utilisateur !"), Boutons::Ok,
                      kTitreMessage);
            return {};
        }
        break;
    case kSupportInternet:
        mots = QStringLiteral("Internet");
        dossier = DossierLocalEchange(env.dossierDonnees);
        break;
    default:
        mots = QStringLiteral("Le disque dur");
        dossier = DossierDisqueDur(env.dossierDonnees);
        break;
    }
    const auto fichiers = FichiersEchange(dossier);
    if (!fichiers && env.support == kSupportAmovible)
    {
        d.message(kAbandonDisquette, Boutons::Ok, QStringLiteral("Avertissement"));
        return {};
    }
    if (!fichiers || fichiers->isEmpty())
    {
        d.message(mots + QStringLiteral(" ne contient pas de thème astral au format de Kelan"), Boutons::Ok,
                  kTitreMessage);
        return {};
    }
    const QString choisi = commandes.choisitFichier ? commandes.choisitFichier(*fichiers) : QString();
    if (choisi.isEmpty() || !fichiers->contains(choisi))
    {
        d.message(QStringLiteral("la procédure a été abandonnée par l'utilisateur !"), Boutons::Ok,
                  kTitreMessage);
        return {};
    }

    Resultat<BilanImport> bilan = [&]
    {
        plateforme::SablierPortee sablier(d);
        return ImporteFichierEchange(*env.personnes, QDir(dossier).filePath(choisi));
    }();
    if (!bilan)
    {
        qWarning("Import de %s : %s", qPrintable(choisi), qPrintable(bilan.erreur().detail));
        d.message(bilan.erreur().message, Boutons::Ok, QStringLiteral("ATTENTION"));
        return {};
    }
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
    return bilan->table;
}

} // namespace echange
