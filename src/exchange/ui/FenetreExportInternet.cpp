/*
 * Export window built on FenetreTransfert. Two buttons pick the current person (index 0) or the
 * whole list (index 1), and each runs exporte. The identification is the user's own exchange
 * account: it is read through CompteEchange, and on Valider its password goes into the secret
 * store under kSecretCompte. exporte asks for confirmation, then checks the account folder and the
 * server settings. It then runs ExporteVersServeur with this window as the progress tracker and
 * reports the outcome.
 */
#include "exchange/ui/FenetreExportInternet.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace echange::ui
{

FenetreExportInternet::FenetreExportInternet(Export e, plateforme::Dialogues& dialogues, Reglages& reglages,
                                             std::function<void()> sauveReglages, CoffreSecrets& coffre,
                                             QWidget* parent)
    : FenetreTransfert(QStringLiteral("Export vers Internet"), QStringLiteral("Identification"),
                       QStringLiteral("Choisissez ce que vous exportez…"), dialogues, reglages,
                       std::move(sauveReglages), coffre, parent),
      export_(std::move(e))
{
    boutonsExport[0] = new QPushButton(QStringLiteral("le thème de\u00A0: ") + export_.nomPrenom);
    boutonsExport[1] = new QPushButton(QStringLiteral("Exporte tous les thèmes"));
    auto* h = new QHBoxLayout;
    for (int i = 0; i < 2; ++i)
    {
        h->addWidget(boutonsExport[i]);
        // i is captured by value, so each button passes its own index to exporte.
        connect(boutonsExport[i], &QPushButton::clicked, this, [this, i] { exporte(i); });
    }
    // Inserted at position 0 of the full-height part, above the animation row and the report box.
    corps_->insertLayout(0, h);
    montreIdentification();
}

IdentificationEchange FenetreExportInternet::identification() const
{
    return CompteEchange(reglages_, coffre_);
}

void FenetreExportInternet::gardeIdentification(const IdentificationEchange& id)
{
    reglages_.Identification = id.Identification;
    reglages_.CodeAcces = id.CodeAcces;
    // The password goes into the secret store, not into the settings that sauveReglages writes.
    coffre_.garde(kSecretCompte, id.Password);
}

void FenetreExportInternet::valide()
{
    // After Valider the fields are simply locked; the export itself waits for one of the two
    // buttons.
    verrouilleIdentification(true);
}

void FenetreExportInternet::montreIdentification()
{
    const IdentificationEchange id = identification();
    saisiesIdentification[0]->setText(id.Identification);
    saisiesIdentification[1]->setText(id.CodeAcces);
    saisiesIdentification[2]->setText(id.Password);
    // Example: the account is filled in but no server password is stored. Then complete is false,
    // Valider stays visible, the fields stay editable and the report part is hidden.
    const bool complete = id.complete() && connexionComplete();
    Valider->setVisible(!complete);
    verrouilleIdentification(complete);
    hauteurReduite(!complete);
}

void FenetreExportInternet::exporte(int index)
{
    // The bar already shows 10 while the confirmation question is open.
    progression(10);
    const SelectionExport selection =
        index == 0 ? SelectionExport::personne(export_.compteur) : SelectionExport::liste();
    if (dialogues_.message(
            QStringLiteral("Vous allez exporter ") + export_.Message +
                QStringLiteral(".\nVous devez déjà être connecté à Internet.\nVoulez-vous continuer ?"),
            plateforme::Boutons::OuiNon, QStringLiteral("Exportation")) != plateforme::Reponse::Oui)
    {
        // Answering anything but Oui closes the whole window, not just the question.
        close();
        return;
    }
    auto repertoire = RepertoireDuCompte(identification());
    // A bad account shows its own error. connexionPrete shows its own message and the server
    // settings, so nothing more is shown here.
    if (!repertoire || !connexionPrete())
    {
        if (!repertoire)
            dialogues_.message(repertoire.erreur().message, plateforme::Boutons::Ok,
                               QStringLiteral("Attention"));
        return;
    }
    EtapeAnimation = 2;
    commenceTransfert();
    // Passing *this lets the transfer call statut, progression and laissePasser. laissePasser is
    // also how abandon and close reach the transfer.
    const IssueTransfert issue = ExporteVersServeur(
        *export_.personnes, export_.table, selection, DescriptionExport(selection, export_.nomPrenom),
        export_.dossierLocal, *repertoire, ParametresServeur(reglages_, coffre_), *this);
    finTransfert();
    switch (issue.etat)
    {
    case IssueTransfert::Reussi:
        dialogues_.message(QStringLiteral("L'exportation s'est déroulée avec succès !"),
                           plateforme::Boutons::Ok, QStringLiteral("Exportation"));
        close();
        return;
    case IssueTransfert::Abandonne:
        break;
    default:
        signaleEchec(QStringLiteral("Impossible d'exécuter l'exportation du fichier."));
        statut(issue.erreur);
        break;
    }
    // fermerApres_ is set by closeEvent when the user closed the window during the transfer; the
    // close happens now that the transfer is over.
    if (fermerApres_)
        close();
}

} // namespace echange::ui
