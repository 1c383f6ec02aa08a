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
                                   plateforme::MagasinReglages& magasin, CoffreSecrets& coffre,
                                   QWidget* parent)
    : QDialog(parent), dialogues_(dialogues), magasin_(magasin), coffre_(coffre),
      reglages_(ReglagesEchange::lis(magasin))
{
    setWindowTitle(titre);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    v->setSizeConstraint(QLayout::SetFixedSize);

    // Un seul mot de passe à l'écran : l'identification du compte, ou, à part, le serveur
    // d'échange (réglé une fois, atteint ensuite par « Serveur d'échange… »).
    auto* ident = new QGroupBox(titreIdentification);
    groupeIdentification_ = ident;
    auto* f = new QFormLayout(ident);
    const char* libelles[3] = {"Identif.", "Code Accès", "Mot de passe"};
    for (int i = 0; i < 3; ++i)
    {
        Text1[i] = new QLineEdit;
        Text1[i]->setMaxLength(64);
        f->addRow(QString::fromUtf8(libelles[i]), Text1[i]);
        connect(Text1[i], &QLineEdit::textEdited, this, [this] { Valider->setEnabled(true); });
    }
    Text1[2]->setEchoMode(QLineEdit::Password);
    serveur = new QLineEdit(reglages_.serveur);
    serveur->setPlaceholderText(QStringLiteral("adresse du serveur d’échange"));
    avisServeur =
        new QLabel(QStringLiteral("Aucun serveur n’est réglé\u00A0: indiquez l’adresse du serveur d’échange."));
    avisServeur->setWordWrap(true);
    avisServeur->setVisible(reglages_.serveur.isEmpty());
    port = new QSpinBox;
    port->setRange(1, 65535);
    port->setValue(reglages_.port);
    utilisateur = new QLineEdit(reglages_.utilisateur);
    motDePasseServeur = new QLineEdit(coffre_.lis(kSecretServeur));
    motDePasseServeur->setEchoMode(QLineEdit::Password);
    ftpSimple = new QCheckBox(
        QStringLiteral("FTP simple, non chiffré\u00A0: mots de passe et fichiers lisibles sur le réseau"));
    ftpSimple->setChecked(reglages_.nonChiffre);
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
    for (QWidget* w : std::initializer_list<QWidget*>{serveur, utilisateur, motDePasseServeur})
        connect(qobject_cast<QLineEdit*>(w), &QLineEdit::textEdited, this,
                [this] { Valider->setEnabled(true); });
    connect(ftpSimple, &QCheckBox::toggled, this, [this] { Valider->setEnabled(true); });
    v->addWidget(connexion);
    Valider = new QPushButton(QStringLiteral("Valider"));
    Valider->setEnabled(false);
    v->addWidget(Valider, 0, Qt::AlignRight);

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
        animation[i]->setEnabled(false);
        anim->addWidget(animation[i]);
    }
    anim->addWidget(new QLabel(QStringLiteral("Param. Connexion  Transfert")));
    anim->addStretch(1);
    corps_->addLayout(anim);
    auto* cr = new QGroupBox(QStringLiteral("Compte-rendu de l’export"));
    auto* c = new QVBoxLayout(cr);
    Label1 = new QLabel(statutInitial);
    // Il dit les noms des fichiers et les réponses du serveur du partenaire.
    plateforme::EnTexteSimple(*Label1);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Command4 = new QPushButton(QStringLiteral("Abandon du transfert"));
    Command4->setEnabled(false);
    c->addWidget(Label1);
    c->addWidget(ProgressBar1);
    c->addWidget(Command4, 0, Qt::AlignRight);
    corps_->addWidget(cr);
    v->addWidget(pleine_);

    Timer1_ = new QTimer(this);
    Timer1_->setInterval(500);
    connect(Timer1_, &QTimer::timeout, this, &FenetreTransfert::tic);
    connect(Valider, &QPushButton::clicked, this, &FenetreTransfert::Valider_Click);
    connect(Command4, &QPushButton::clicked, this, &FenetreTransfert::Command4_Click);
    EtapeAnimation = 1;
    Timer1_->start();
    montreServeur(!connexionComplete());
}

void FenetreTransfert::montreServeur(bool serveurMontre)
{
    groupeServeur_->setVisible(serveurMontre);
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
    Label1->setText(texte);
}

void FenetreTransfert::progression(int valeur)
{
    ProgressBar1->setValue(valeur);
}

bool FenetreTransfert::laissePasser()
{
    // La fenêtre reste vivante pendant l'attente : animation, « Abandon du transfert », fermeture.
    QApplication::processEvents();
    return !abandon_;
}

bool FenetreTransfert::connexionComplete() const
{
    return !reglages_.serveur.isEmpty() && !reglages_.utilisateur.isEmpty() &&
           !coffre_.lis(kSecretServeur).isEmpty();
}

void FenetreTransfert::hauteurReduite(bool reduite)
{
    pleine_->setVisible(!reduite);
    adjustSize();
}

void FenetreTransfert::verrouilleIdentification(bool verrou)
{
    for (QLineEdit* t : Text1)
        t->setReadOnly(verrou);
}

void FenetreTransfert::Valider_Click()
{
    if (groupeServeur_->isVisible())
    {
        reglages_.serveur = serveur->text().trimmed();
        reglages_.port = port->value();
        reglages_.utilisateur = utilisateur->text().trimmed();
        reglages_.nonChiffre = ftpSimple->isChecked();
        coffre_.garde(kSecretServeur, motDePasseServeur->text());
        reglages_.ecris(magasin_);
        avisServeur->setVisible(reglages_.serveur.isEmpty());
        montreServeur(false);
        // L'identification déjà remplie suit aussitôt ; sinon elle attend l'utilisateur.
        const bool remplie = std::all_of(std::begin(Text1), std::end(Text1),
                                         [](const QLineEdit* t) { return !t->text().isEmpty(); });
        if (!remplie)
        {
            verrouilleIdentification(false);
            return;
        }
    }
    IdentificationEchange id{Text1[0]->text().trimmed(), Text1[1]->text().trimmed(), Text1[2]->text()};
    if (!RepertoireDuCompte(id))
    {
        dialogues_.message(RepertoireDuCompte(id).erreur().message, plateforme::Boutons::Ok,
                           QStringLiteral("ATTENTION"));
        return;
    }
    gardeIdentification(id);
    reglages_.ecris(magasin_);
    hauteurReduite(false);
    Valider->setEnabled(false);
    valide();
}

bool FenetreTransfert::connexionPrete()
{
    if (!ClientFtp::serveurValable(reglages_.serveur) || reglages_.utilisateur.isEmpty())
    {
        dialogues_.message(
            QStringLiteral("Aucun serveur d'échange n'est réglé, ou son adresse n'est pas valable.\n"
                           "Indiquez le serveur, l'utilisateur et le mot de passe, puis « Valider »."),
            plateforme::Boutons::Ok, QStringLiteral("ATTENTION"));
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
    abandon_ = false;
    TransfertEnCours = true;
    EtapeAnimation = 3;
    Timer1_->start();
    Command4->setEnabled(true);
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

void FenetreTransfert::finTransfert()
{
    TransfertEnCours = false;
    EtapeAnimation = 0;
    Command4->setEnabled(false);
    QApplication::restoreOverrideCursor();
    tic();
}

void FenetreTransfert::signaleEchec(const QString& premiereLigne)
{
    dialogues_.message(
        premiereLigne +
            QStringLiteral("\nUn problème avec internet est survenu, la procédure est abandonnée !!!"),
        plateforme::Boutons::Ok, QStringLiteral("ATTENTION"));
}

void FenetreTransfert::Command4_Click()
{
    Command4->setEnabled(false);
    if (TransfertEnCours)
        abandon_ = true;
    dialogues_.message(QStringLiteral("Le transfert a été abandonné avec succès !"), plateforme::Boutons::Ok,
                       QStringLiteral("Avertissement"));
    ProgressBar1->setValue(0);
}

void FenetreTransfert::closeEvent(QCloseEvent* e)
{
    // Pendant un transfert, la fermeture l'interrompt ; la fenêtre se ferme quand il a cessé.
    if (TransfertEnCours)
    {
        abandon_ = true;
        fermerApres_ = true;
        e->ignore();
        return;
    }
    EtapeAnimation = 0;
    QDialog::closeEvent(e);
}

void FenetreTransfert::tic()
{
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
    default:
        for (QLabel* l : animation)
            l->setEnabled(false);
        Timer1_->stop();
    }
}

} // namespace echange::ui
