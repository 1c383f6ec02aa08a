/*
 * Wires the main window's exchange commands to the exchange dialogs. Each command first builds an
 * EnvironnementEchange from the main-window links. Export goes to ExporteThemes unless the support
 * is kSupportInternet; in that case FenetreExportInternet opens modally. Import hands
 * ImporteThemes a CommandesImport whose telecharge step opens FenetreImportInternet. Both Internet
 * windows share the session secret store coffre_, and the removable-media folder is asked for once
 * and then kept in the settings.
 */
#include "exchange/ui/CommandesEchangeFenetre.h"

#include "exchange/ui/FenetreExportInternet.h"
#include "exchange/ui/FenetreFichiersExport.h"
#include "exchange/ui/FenetreImportInternet.h"

#include <QDir>
#include <QFileDialog>

namespace echange::ui
{

CommandesEchangeFenetre::CommandesEchangeFenetre(QWidget* fenetre, LiensFenetrePrincipale liens)
    : QObject(fenetre), fenetre_(fenetre), liens_(std::move(liens))
{
    // The default chooser is the modal file-list dialog. The member is public, so it can be
    // replaced before importe copies it into the import commands.
    choisitFichier = [this](const QStringList& fichiers)
    { return FenetreFichiersExport::choisit(fichiers, fenetre_); };
}

EnvironnementEchange CommandesEchangeFenetre::environnement()
{
    EnvironnementEchange env;
    env.personnes = liens_.personnes;
    env.dialogues = liens_.dialogues;
    env.dossierDonnees = liens_.dossierDonnees;
    env.support = liens_.support();
    env.tableCourante = liens_.tableCourante();
    // Passed as a lambda, so the folder dialog only appears if the exchange code actually asks for
    // the folder.
    env.dossierAmovible = [this] { return dossierAmovible(); };
    env.sauveComment = liens_.sauveComment;
    return env;
}

QString CommandesEchangeFenetre::dossierAmovible()
{
    // The stored folder is reused only while it still exists on disk; otherwise the user is asked
    // again, starting from the home directory.
    const QString& garde = liens_.reglages->DossierAmovible;
    if (!garde.isEmpty() && QDir(garde).exists())
        return garde;
    const QString choisi = QFileDialog::getExistingDirectory(
        fenetre_, QStringLiteral("Choisissez le dossier du support amovible (clé, disque externe…)"),
        QDir::homePath());
    // A cancelled dialog returns an empty string. The settings are left untouched, and the empty
    // string goes back to the caller.
    if (!choisi.isEmpty())
    {
        liens_.reglages->DossierAmovible = choisi;
        liens_.sauveReglages();
    }
    return choisi;
}

void CommandesEchangeFenetre::exporte(const QString& message, const SelectionExport& selection)
{
    const EnvironnementEchange env = environnement();
    // Without a current list there is nothing to export, so the method returns without any
    // message.
    if (env.tableCourante.isEmpty())
        return;
    if (env.support != kSupportInternet)
    {
        ExporteThemes(env, message, selection);
        return;
    }
    // Only the Internet path calls the comment saver here, and it does so before opening the
    // export window; on the other path it travels inside env.
    if (env.sauveComment)
        env.sauveComment();
    FenetreExportInternet::Export e;
    e.personnes = liens_.personnes;
    e.table = env.tableCourante;
    e.compteur = liens_.compteurCourant();
    e.nomPrenom = liens_.nomCourant();
    e.Message = message;
    e.dossierLocal = DossierLocalEchange(liens_.dossierDonnees);
    // The selection argument is not passed on this path, because the window's two buttons choose
    // between the person and the whole list. exec blocks until the window closes.
    FenetreExportInternet fenetre(e, *liens_.dialogues, *liens_.reglages, liens_.sauveReglages, *coffre_,
                                  fenetre_);
    fenetre.exec();
}

void CommandesEchangeFenetre::exporteListe()
{
    exporte(QStringLiteral("les thèmes de toute la liste"), SelectionExport::liste());
}

void CommandesEchangeFenetre::exportePersonne()
{
    // The question then reads, for example, "le thème de : " followed by the current surname, a
    // space and the first name.
    exporte(QStringLiteral("le thème de : ") + liens_.nomCourant(),
            SelectionExport::personne(liens_.compteurCourant()));
}

void CommandesEchangeFenetre::importe()
{
    CommandesImport commandes;
    commandes.choisitFichier = choisitFichier;
    commandes.montreListe = liens_.montreListe;
    // Returns true unless the download ended as Abandonne. The window sets Abandonne at
    // construction, so closing it before any download also yields false.
    commandes.telecharge = [this]
    {
        FenetreImportInternet fenetre(DossierLocalEchange(liens_.dossierDonnees), *liens_.dialogues,
                                      *liens_.reglages, liens_.sauveReglages, *coffre_, fenetre_);
        fenetre.exec();
        return fenetre.issue.etat != IssueTransfert::Abandonne;
    };
    // environnement is rebuilt on every call, so the support and current table are read at the
    // moment of the command.
    ImporteThemes(environnement(), commandes);
}

} // namespace echange::ui
