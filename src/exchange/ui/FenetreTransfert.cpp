/*
 * Shared dialog base for the two server-transfer windows. The upper part shows either the account
 * identification or the server settings, never both, followed by Valider. Valider stores whichever
 * is visible, saves the settings and calls the subclass hook valide. The full-height part holds a
 * three-icon animation driven by a 500 ms timer, the status text, the progress bar and the abandon
 * button. During a transfer, laissePasser processes events, so abandon or closing the window only
 * raise flags that the transfer reads.
 */
#include "exchange/ui/FenetreTransfert.h"

#include "drawing/Icones.h"
#include "platform/dialogs/ui/TexteSimple.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace echange::ui
{

FenetreTransfert::FenetreTransfert(const QString& titre, const QString& titreIdentification,
                                   const QString& statutInitial, plateforme::Dialogues& dialogues,
                                   Reglages& reglages, std::function<void()> sauveReglages,
                                   CoffreSecrets& coffre, QWidget* parent)
    : QDialog(parent), dialogues_(dialogues), reglages_(reglages), sauveReglages_(std::move(sauveReglages)),
      coffre_(coffre)
{
    setWindowTitle(titre);
    // A fixed-size dialog with a title and a close button only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    // With a fixed size constraint, adjustSize makes the window grow or shrink as groups are
    // hidden or shown.
    v->setSizeConstraint(QLayout::SetFixedSize);

    // Un seul mot de passe à l'écran : l'identification du compte, ou, à part, le serveur
    // d'échange (réglé une fois, atteint ensuite par « Serveur d'échange… »).
    auto* ident = new QGroupBox(titreIdentification);
    groupeIdentification_ = ident;
    auto* f = new QFormLayout(ident);
    const char* libelles[3] = {"Identif.", "Code Accès", "Mot de passe"};
    for (int i = 0; i < 3; ++i)
    {
        saisiesIdentification[i] = new QLineEdit;
        saisiesIdentification[i]->setMaxLength(64);
        f->addRow(QString::fromUtf8(libelles[i]), saisiesIdentification[i]);
        // Any edit of an identification field enables Valider.
        connect(saisiesIdentification[i], &QLineEdit::textEdited, this,
                [this] { Valider->setEnabled(true); });
    }
    saisiesIdentification[2]->setEchoMode(QLineEdit::Password);
    // The server fields start from the settings. The server password starts from the secret store,
    // not the settings.
    serveur = new QLineEdit(reglages_.ServeurFtp);
    serveur->setPlaceholderText(QStringLiteral("adresse du serveur d’échange"));
    avisServeur = new QLabel(
        QStringLiteral("Aucun serveur n’est réglé\u00A0: indiquez l’adresse du serveur d’échange."));
    avisServeur->setWordWrap(true);
    // The notice is shown only when no server address is set; Valider_Click updates it again after
    // saving.
    avisServeur->setVisible(reglages_.ServeurFtp.isEmpty());
    port = new QSpinBox;
    port->setRange(1, 65535);
    port->setValue(reglages_.PortFtp);
    utilisateur = new QLineEdit(reglages_.UtilisateurFtp);
    motDePasseServeur = new QLineEdit(coffre_.lis(kSecretServeur));
    motDePasseServeur->setEchoMode(QLineEdit::Password);
    ftpSimple = new QCheckBox(
        QStringLiteral("FTP simple, non chiffré\u00A0: mots de passe et fichiers lisibles sur le réseau"));
    ftpSimple->setChecked(reglages_.FtpNonChiffre);
    boutonServeur = new QPushButton(QStringLiteral("Serveur d’échange…"));
    boutonServeur->setFlat(true);
    f->addRow(QString(), boutonServeur);
    connect(boutonServeur, &QPushButton::clicked, this, [this] { montreServeur(true); });
    v->addWidget(ident);
    auto* connexion = new QGroupBox(QStringLiteral("Serveur d’échange"));
    groupeServeur_ = connexion;
    f = new QFormLayout(connexion);
    f->addRow(QStringLiteral("Adresse"), serveur);
    f->addRow(QString(), avisServeur);
    f->addRow(QStringLiteral("Port"), port);
    f->addRow(QStringLiteral("Utilisateur"), utilisateur);
    f->addRow(QStringLiteral("Mot de passe du serveur"), motDePasseServeur);
    f->addRow(QString(), ftpSimple);
    // Each of the three widgets is a QLineEdit, so the cast yields the right pointer for the
    // connection.
    for (QWidget* w : std::initializer_list<QWidget*>{serveur, utilisateur, motDePasseServeur})
        connect(qobject_cast<QLineEdit*>(w), &QLineEdit::textEdited, this,
                [this] { Valider->setEnabled(true); });
    connect(ftpSimple, &QCheckBox::toggled, this, [this] { Valider->setEnabled(true); });
    v->addWidget(connexion);
    Valider = new QPushButton(QStringLiteral("Valider"));
    // Valider stays disabled until an edit, or until montreServeur(true) enables it.
    Valider->setEnabled(false);
    v->addWidget(Valider, 0, Qt::AlignRight);

    // pleine_ holds the animation and the report; hauteurReduite hides it to leave only the upper
    // part.
    pleine_ = new QWidget;
    corps_ = new QVBoxLayout(pleine_);
    corps_->setContentsMargins(0, 0, 0, 0);
    auto* anim = new QHBoxLayout;
    const dessin::CleIcone images[3] = {dessin::CleIcone::Ordinateur, dessin::CleIcone::Reseau,
                                        dessin::CleIcone::Transfert};
    for (int i = 0; i < 3; ++i)
    {
        animation[i] = new QLabel;
        animation[i]->setPixmap(dessin::Icone(images[i]).pixmap(24, 24));
        // A disabled icon is drawn greyed; tic lights the icons step by step.
        animation[i]->setEnabled(false);
        anim->addWidget(animation[i]);
    }
    anim->addWidget(new QLabel(QStringLiteral("Param. Connexion  Transfert")));
    anim->addStretch(1);
    corps_->addLayout(anim);
    auto* cr = new QGroupBox(QStringLiteral("Compte-rendu de l’export"));
    auto* c = new QVBoxLayout(cr);
    legendeStatut = new QLabel(statutInitial);
    // Il dit les noms des fichiers et les réponses du serveur du partenaire.
    plateforme::EnTexteSimple(*legendeStatut);
    barreProgression = new QProgressBar;
    barreProgression->setRange(0, 100);
    barreProgression->setValue(0);
    boutonAbandon = new QPushButton(QStringLiteral("Abandon du transfert"));
    boutonAbandon->setEnabled(false);
    c->addWidget(legendeStatut);
    c->addWidget(barreProgression);
    c->addWidget(boutonAbandon, 0, Qt::AlignRight);
    corps_->addWidget(cr);
    v->addWidget(pleine_);

    minuteurAnimation_ = new QTimer(this);
    minuteurAnimation_->setInterval(500);
    connect(minuteurAnimation_, &QTimer::timeout, this, &FenetreTransfert::tic);
    connect(Valider, &QPushButton::clicked, this, &FenetreTransfert::Valider_Click);
    connect(boutonAbandon, &QPushButton::clicked, this, &FenetreTransfert::abandonne);
    // Step 1 makes the first icon blink from the moment the window opens.
    EtapeAnimation = 1;
    minuteurAnimation_->start();
    // When the server, user or server password is missing, the server settings are shown in place
    // of the identification.
    montreServeur(!connexionComplete());
}

void FenetreTransfert::montreServeur(bool serveurMontre)
{
    groupeServeur_->setVisible(serveurMontre);
    // The two groups are always shown in opposite states, so only one password field is on screen
    // at a time.
    groupeIdentification_->setVisible(!serveurMontre);
    if (serveurMontre)
    {
        Valider->setEnabled(true);
        Valider->show();
    }
    adjustSize();
}

void FenetreTransfert::statut(const QString& texte)
{
    legendeStatut->setText(texte);
}

void FenetreTransfert::progression(int valeur)
{
    barreProgression->setValue(valeur);
}

bool FenetreTransfert::laissePasser()
{
    // La fenêtre reste vivante pendant l'attente : animation, « Abandon du transfert », fermeture.
    QApplication::processEvents();
    return !abandon_;
}

bool FenetreTransfert::connexionComplete() const
{
    // Only the address, user and server password count; the port and the unencrypted-FTP option
    // are not checked.
    return !reglages_.ServeurFtp.isEmpty() && !reglages_.UtilisateurFtp.isEmpty() &&
           !coffre_.lis(kSecretServeur).isEmpty();
}

void FenetreTransfert::hauteurReduite(bool reduite)
{
    pleine_->setVisible(!reduite);
    adjustSize();
}

void FenetreTransfert::verrouilleIdentification(bool verrou)
{
    for (QLineEdit* t : saisiesIdentification)
        t->setReadOnly(verrou);
}

void FenetreTransfert::Valider_Click()
{
    // When the server settings are on screen, Valider first saves them, then goes on to the
    // identification.
    if (groupeServeur_->isVisible())
    {
        // The address and user are trimmed, while the server password is stored exactly as typed.
        reglages_.ServeurFtp = serveur->text().trimmed();
        reglages_.PortFtp = port->value();
        reglages_.UtilisateurFtp = utilisateur->text().trimmed();
        reglages_.FtpNonChiffre = ftpSimple->isChecked();
        coffre_.garde(kSecretServeur, motDePasseServeur->text());
        sauveReglages_();
        avisServeur->setVisible(reglages_.ServeurFtp.isEmpty());
        montreServeur(false);
        // L'identification déjà remplie suit aussitôt ; sinon elle attend l'utilisateur.
        const bool remplie = std::all_of(std::begin(saisiesIdentification), std::end(saisiesIdentification),
                                         [](const QLineEdit* t) { return !t->text().isEmpty(); });
        if (!remplie)
        {
            verrouilleIdentification(false);
            return;
        }
    }
    // The account password is not trimmed, unlike the other two fields.
    IdentificationEchange id{saisiesIdentification[0]->text().trimmed(),
                             saisiesIdentification[1]->text().trimmed(), saisiesIdentification[2]->text()};
    // An identification from which no account folder can be built is refused with its error
    // message, and nothing is stored.
    if (!RepertoireDuCompte(id))
    {
        dialogues_.message(RepertoireDuCompte(id).erreur().message, plateforme::Boutons::Ok,
                           QStringLiteral("Attention"));
        return;
    }
    // Stored through the subclass, then saved. The window then expands and Valider is disabled
    // before the subclass hook runs.
    gardeIdentification(id);
    sauveReglages_();
    hauteurReduite(false);
    Valider->setEnabled(false);
    valide();
}

bool FenetreTransfert::connexionPrete()
{
    // Checks that the address is valid for ClientFtp and that a user is set. On failure the window
    // shrinks back to the unlocked identification with the server settings shown.
    if (!ClientFtp::serveurValable(reglages_.ServeurFtp) || reglages_.UtilisateurFtp.isEmpty())
    {
        dialogues_.message(
            QStringLiteral("Aucun serveur d'échange n'est réglé, ou son adresse n'est pas valable.\n"
                           "Indiquez le serveur, l'utilisateur et le mot de passe, puis « Valider »."),
            plateforme::Boutons::Ok, QStringLiteral("Attention"));
        hauteurReduite(true);
        verrouilleIdentification(false);
        montreServeur(true);
        Valider->show();
        return false;
    }
    return true;
}

void FenetreTransfert::commenceTransfert()
{
    // The flag is reset so that an abandon from an earlier transfer does not stop this one.
    abandon_ = false;
    TransfertEnCours = true;
    EtapeAnimation = 3;
    // The timer is restarted because tic stops it whenever the step is outside 1 to 3.
    minuteurAnimation_->start();
    boutonAbandon->setEnabled(true);
    // Must be paired with finTransfert, which restores the cursor.
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

void FenetreTransfert::finTransfert()
{
    TransfertEnCours = false;
    // Step 0 followed by one tic greys all three icons and stops the timer at once.
    EtapeAnimation = 0;
    boutonAbandon->setEnabled(false);
    QApplication::restoreOverrideCursor();
    tic();
}

void FenetreTransfert::signaleEchec(const QString& premiereLigne)
{
    dialogues_.message(
        premiereLigne +
            QStringLiteral("\nL'échange par Internet n'a pas abouti ; la procédure est abandonnée."),
        plateforme::Boutons::Ok, QStringLiteral("Attention"));
}

void FenetreTransfert::abandonne()
{
    boutonAbandon->setEnabled(false);
    // The flag is set only during a transfer. Otherwise the click just shows the message and
    // resets the bar.
    if (TransfertEnCours)
        abandon_ = true;
    dialogues_.message(QStringLiteral("Le transfert a été abandonné."), plateforme::Boutons::Ok,
                       QStringLiteral("Avertissement"));
    barreProgression->setValue(0);
}

void FenetreTransfert::closeEvent(QCloseEvent* e)
{
    // Pendant un transfert, la fermeture l'interrompt ; la fenêtre se ferme quand il a cessé.
    if (TransfertEnCours)
    {
        // The close is refused for now. fermerApres_ tells the subclass to close once the transfer
        // has returned.
        abandon_ = true;
        fermerApres_ = true;
        e->ignore();
        return;
    }
    // Step 0 makes the next tic, if any, grey the icons and stop the timer.
    EtapeAnimation = 0;
    QDialog::closeEvent(e);
}

void FenetreTransfert::tic()
{
    // The phase flips every tick, so the current step's icon blinks while earlier icons stay lit.
    phase_ = !phase_;
    switch (EtapeAnimation)
    {
    case 1:
        animation[0]->setEnabled(phase_);
        break;
    case 2:
        animation[0]->setEnabled(true);
        animation[1]->setEnabled(phase_);
        break;
    case 3:
        animation[1]->setEnabled(true);
        animation[2]->setEnabled(phase_);
        break;
    // Step 0, and any value other than 1 to 3, ends the animation.
    default:
        for (QLabel* l : animation)
            l->setEnabled(false);
        minuteurAnimation_->stop();
    }
}

} // namespace echange::ui
