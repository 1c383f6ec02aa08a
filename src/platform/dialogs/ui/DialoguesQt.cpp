#include "platform/dialogs/ui/DialoguesQt.h"

#include "shared/Texte.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace plateforme
{

QString DialoguesQt::titreApplication()
{
    return QStringLiteral("Kelan");
}

Reponse DialoguesQt::montre(const QString& texte, Boutons boutons, const QString& titre)
{
    QMessageBox boite(parent_);
    boite.setIcon(QMessageBox::NoIcon);
    boite.setWindowTitle(titre.isEmpty() ? titreApplication() : texte::Typographie(titre));
    // Le texte dit souvent un nom venu d'une fiche : jamais lu comme du HTML. Il se montre en
    // typographie française ; les messages s'écrivent dans les sources avec des espaces ordinaires.
    boite.setTextFormat(Qt::PlainText);
    boite.setText(texte::Typographie(texte));
    struct Choix
    {
        QString libelle;
        Reponse reponse;
        QMessageBox::ButtonRole role;
    };
    QList<Choix> choix;
    switch (boutons)
    {
    case Boutons::Ok:
        choix = {{QStringLiteral("OK"), Reponse::Ok, QMessageBox::AcceptRole}};
        break;
    case Boutons::OkAnnuler:
        choix = {{QStringLiteral("OK"), Reponse::Ok, QMessageBox::AcceptRole},
                 {QStringLiteral("Annuler"), Reponse::Annuler, QMessageBox::RejectRole}};
        break;
    case Boutons::OuiNon:
        choix = {{QStringLiteral("Oui"), Reponse::Oui, QMessageBox::YesRole},
                 {QStringLiteral("Non"), Reponse::Non, QMessageBox::NoRole}};
        break;
    case Boutons::OuiNonAnnuler:
        choix = {{QStringLiteral("Oui"), Reponse::Oui, QMessageBox::YesRole},
                 {QStringLiteral("Non"), Reponse::Non, QMessageBox::NoRole},
                 {QStringLiteral("Annuler"), Reponse::Annuler, QMessageBox::RejectRole}};
        break;
    }
    QList<QPushButton*> boutonsQt;
    for (const Choix& c : choix)
        boutonsQt << boite.addButton(c.libelle, c.role);
    boite.setDefaultButton(boutonsQt.first());
    // Le curseur normal le temps de la question, même au milieu d'un long travail.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const QPointer<QWidget> active = QApplication::activeWindow();
    boite.exec();
    QGuiApplication::restoreOverrideCursor();
    // La fenêtre d'où venait la question reprend la main : sans gestionnaire de fenêtres, personne
    // ne la lui rend, et les touches qu'on tape ensuite y arrivent sans focus ni sélection.
    if (active && active->isVisible() && QApplication::activeWindow() != active)
        active->activateWindow();
    for (int i = 0; i < boutonsQt.size(); ++i)
        if (boite.clickedButton() == boutonsQt[i])
            return choix[i].reponse;
    // Fermée par la croix : la réponse de refus.
    return choix.size() == 1 ? Reponse::Ok : choix.last().reponse;
}

void DialoguesQt::sablier(bool actif)
{
    if (actif)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void DialoguesQt::laissePasserEvenements()
{
    QCoreApplication::processEvents();
}

} // namespace plateforme
