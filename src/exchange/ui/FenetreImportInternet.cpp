/*
 * Download window built on FenetreTransfert. The identification is a friend's account, read
 * through CompteAmi; Valider stores it with its password under kSecretAmi. The download starts on
 * its own once the window is first shown, through LitRepInternet. LitRepInternet runs
 * TelechargeDuServeur into the local exchange folder and leaves the outcome in issue, which the
 * caller reads after exec.
 */
#include "exchange/ui/FenetreImportInternet.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace echange::ui
{

FenetreImportInternet::FenetreImportInternet(QString dossierLocal, plateforme::Dialogues& dialogues,
                                             Reglages& reglages, std::function<void()> sauveReglages,
                                             CoffreSecrets& coffre, QWidget* parent)
    : FenetreTransfert(QStringLiteral("Importe depuis Internet"),
                       QStringLiteral("Identification du compte Ami"), QStringLiteral("Connexion en cours…"),
                       dialogues, reglages, std::move(sauveReglages), coffre, parent),
      dossierLocal_(std::move(dossierLocal))
{
    // Starts as Abandonne, so a window closed before any download reports an abandon to the
    // caller.
    issue.etat = IssueTransfert::Abandonne;
    const IdentificationEchange id = identification();
    saisiesIdentification[0]->setText(id.Identification);
    saisiesIdentification[1]->setText(id.CodeAcces);
    saisiesIdentification[2]->setText(id.Password);
    // The fields start locked; LitRepInternet unlocks them if the identification or connection is
    // incomplete.
    verrouilleIdentification(true);
}

IdentificationEchange FenetreImportInternet::identification() const
{
    return CompteAmi(reglages_, coffre_);
}

void FenetreImportInternet::gardeIdentification(const IdentificationEchange& id)
{
    reglages_.AmiIdentification = id.Identification;
    reglages_.AmiCodeAcces = id.CodeAcces;
    coffre_.garde(kSecretAmi, id.Password);
}

void FenetreImportInternet::valide()
{
    // After Valider has stored the new identification, the download is tried again at once.
    LitRepInternet();
}

void FenetreImportInternet::showEvent(QShowEvent* e)
{
    FenetreTransfert::showEvent(e);
    // Le téléchargement part une fois par ouverture, après l'apparition de la fenêtre.
    if (!first_)
    {
        first_ = true;
        // A zero-delay timer runs the download once control returns to the event loop, after the
        // show event has been handled.
        QTimer::singleShot(0, this, &FenetreImportInternet::LitRepInternet);
    }
}

void FenetreImportInternet::LitRepInternet()
{
    const IdentificationEchange id = identification();
    // On an incomplete identification or connection, the window shrinks and Valider stays disabled
    // until an edit. The fields are unlocked, and the server settings replace the identification
    // only if the connection is what is missing.
    if (!id.complete() || !connexionComplete())
    {
        hauteurReduite(true);
        Valider->setEnabled(false);
        verrouilleIdentification(false);
        montreServeur(!connexionComplete());
        return;
    }
    auto repertoire = RepertoireDuCompte(id);
    // The window stays open after this message so the identification can be corrected.
    if (!repertoire)
    {
        dialogues_.message(repertoire.erreur().message, plateforme::Boutons::Ok, QStringLiteral("Attention"));
        return;
    }
    // connexionPrete has already shown its message and the server settings.
    if (!connexionPrete())
        return;
    Valider->hide();
    hauteurReduite(false);
    commenceTransfert();
    // Stored in the public member, which the caller's telecharge lambda reads after exec returns.
    issue = TelechargeDuServeur(*repertoire, dossierLocal_, ParametresServeur(reglages_, coffre_), *this);
    finTransfert();
    switch (issue.etat)
    {
    case IssueTransfert::Reussi:
    {
        QString texte =
            QStringLiteral("La récupération s'est déroulée avec succès !\n\nVous allez maintenant "
                           "choisir le fichier à importer dans la base de Kelan.");
        // Zero rejected files adds nothing and one uses the singular sentence. Three, for example,
        // gives "3 fichiers ont été écartés".
        const qsizetype ecartes = issue.ecartes.size();
        if (ecartes == 1)
            texte += QStringLiteral("\n\nUn fichier a été écarté (nom non valable ou fichier trop gros).");
        else if (ecartes > 1)
            texte += QStringLiteral("\n\n%1 fichiers ont été écartés (noms non valables ou fichiers trop "
                                    "gros).")
                         .arg(ecartes);
        dialogues_.message(texte, plateforme::Boutons::Ok, QStringLiteral("Message"));
        break;
    }
    case IssueTransfert::DossierAbsent:
        dialogues_.message(
            QStringLiteral("Le dossier de ce compte n'existe pas sur le serveur d'échange : vérifiez "
                           "l'identification que votre ami vous a donnée.\nL'importation est impossible."),
            plateforme::Boutons::Ok, QStringLiteral("Attention"));
        break;
    case IssueTransfert::Abandonne:
        break;
    case IssueTransfert::Echoue:
        signaleEchec(issue.erreur);
        break;
    }
    // Every outcome of a transfer that actually ran closes the window. TransfertEnCours is already
    // false here, so closeEvent does not refuse.
    close();
}

} // namespace echange::ui
