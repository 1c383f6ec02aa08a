#include "main/ui/Form13.h"

#include "main/Villes.h"
#include "main/ui/Form16.h"
#include "shared/Texte.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

namespace
{

const QString kTitreSuppression = QStringLiteral("Suppression");

} // namespace

Form13::Form13(plateforme::Recordset& Data1, plateforme::Dialogues& dialogues, QWidget* parent)
    : QDialog(parent), Data1_(Data1), dialogues_(dialogues)
{
    setWindowTitle(QStringLiteral("Sélection d'une Ville"));
    setModal(true);
    // Bordure fixe, sans boutons de fenêtre : on en sort par « Valider » ou « Abandonner ».
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(4680 / 15, 6885 / 15);
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(0, 0, 4, 4);

    Toolbar1 = new QToolBar;
    auto bouton = [this](QStyle::StandardPixmap image, const QString& bulle, auto action)
    { Toolbar1->addAction(style()->standardIcon(image), bulle, this, action); };
    bouton(QStyle::SP_FileDialogContentsView, QStringLiteral("Recherche ville suivante"),
           [this] { villeSuivante(); });
    bouton(QStyle::SP_FileDialogDetailedView, QStringLiteral("Modifier les données d'une ville"),
           [this] { modifieVille(); });
    bouton(QStyle::SP_FileDialogNewFolder, QStringLiteral("Ajouter une nouvelle ville"),
           [this] { ajouteVille(); });
    bouton(QStyle::SP_TrashIcon, QStringLiteral("Supprime la ville sélectionnée"),
           [this] { supprimeVille(); });
    grille->addWidget(Toolbar1, 0, 0, 1, 3);

    DBList1 = new QListWidget;
    grille->addWidget(DBList1, 1, 0, 1, 3);

    grille->addWidget(new QLabel(QStringLiteral("Décalage par rapport heure solaire")), 2, 0, 1, 2);
    Label2 = new QLabel(QStringLiteral("0.0"));
    QFont gras = Label2->font();
    gras.setBold(true);
    gras.setPointSizeF(9.75);
    Label2->setFont(gras);
    QPalette rouge = Label2->palette();
    rouge.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    Label2->setPalette(rouge);
    auto* unite = new QLabel(QStringLiteral("h.mn"));
    unite->setPalette(rouge);
    auto* decalage = new QHBoxLayout;
    decalage->addWidget(Label2);
    decalage->addWidget(unite);
    decalage->addStretch(1);
    grille->addLayout(decalage, 3, 0, 1, 2);

    Command2 = new QPushButton(QStringLiteral("Abandonner"));
    Command1 =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("Valider"));
    Command1->setDefault(true);
    grille->addWidget(Command2, 2, 2, Qt::AlignRight);
    grille->addWidget(Command1, 3, 2, Qt::AlignRight);

    form16_ = new Form16(Data1_, dialogues_, this);

    // La ville courante suit la ligne en surbrillance, qu'elle vienne de la souris ou du clavier.
    connect(DBList1, &QListWidget::currentRowChanged, this, [this](int ligne) { choisitLigne(ligne); });
    connect(DBList1, &QListWidget::itemDoubleClicked, this, [this] { Valider(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Valider(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Abandonner(); });
}

Form13::~Form13() = default;

void Form13::montre(const QString& villeNaissance)
{
    villeNaissance_ = villeNaissance;
    active();
    exec();
}

void Form13::active()
{
    remplitListe();
    if (!villeNaissance_.isEmpty() && Data1_.estOuvert())
        principal::PlaceSurVille(Data1_, villeNaissance_);
    montreVilleCourante();
}

void Form13::remplitListe()
{
    const QSignalBlocker bloque(DBList1);
    DBList1->clear();
    if (!Data1_.estOuvert())
        return;
    const plateforme::Recordset::Signet courante = Data1_.Bookmark();
    for (Data1_.MoveFirst(); !Data1_.estEOF(); Data1_.MoveNext())
        DBList1->addItem(Data1_.Fields(QStringLiteral("Ville")).toString());
    if (courante < 0 || !Data1_.allerAuSignet(courante))
        Data1_.MoveFirst();
}

void Form13::montreVilleCourante()
{
    const int ligne = Data1_.position();
    {
        const QSignalBlocker bloque(DBList1);
        DBList1->setCurrentRow(ligne);
    }
    if (ligne >= 0)
        DBList1->scrollToItem(DBList1->item(ligne));
    Label2->setText(ligne >= 0 ? QString::number(Data1_.Fields(QStringLiteral("decalage")).toDouble())
                               : QStringLiteral("0.0"));
}

void Form13::choisitLigne(int ligne)
{
    // La ligne cliquée elle-même : deux villes de même nom restent deux villes.
    if (ligne < 0 || ligne >= Data1_.RecordCount())
        return;
    Data1_.Move(ligne);
    montreVilleCourante();
}

void Form13::Valider()
{
    choisitLigne(DBList1->currentRow());
    if (Data1_.position() < 0)
        return;
    hide();
    Q_EMIT villeValidee();
    accept();
}

void Form13::Abandonner()
{
    reject();
}

void Form13::villeSuivante()
{
    if (!villeNaissance_.isEmpty())
        principal::ChercheVilleContenant(Data1_, villeNaissance_, true);
    montreVilleCourante();
}

void Form13::modifieVille()
{
    if (Data1_.position() < 0)
        return;
    form16_->prepare(false, Data1_.Fields(QStringLiteral("Ville")).toString(),
                     principal::LongitudeDeDecalage(Data1_.Fields(QStringLiteral("decalage")).toDouble()));
    saisitVille();
}

void Form13::ajouteVille()
{
    if (!Data1_.estOuvert())
        return;
    form16_->prepare(true, QStringLiteral("Ville"), principal::Longitude{0, true});
    saisitVille();
}

void Form13::saisitVille()
{
    form16_->exec();
    if (!form16_->Sortie)
    {
        active();
        return;
    }
    form16_->Sortie = false;
    remplitListe();
    montreVilleCourante();
    Q_EMIT villesModifiees();
}

void Form13::supprimeVille()
{
    if (Data1_.position() < 0)
        return;
    const QString question = QStringLiteral("Voulez-vous supprimer la ville : ") +
                             texte::NettoieTexte(Data1_.Fields(QStringLiteral("Ville"))) +
                             QStringLiteral(" ?");
    if (dialogues_.message(question, plateforme::Boutons::OuiNon, kTitreSuppression) !=
            plateforme::Reponse::Oui ||
        dialogues_.message(QStringLiteral("Etes-vous sur ?"), plateforme::Boutons::OuiNon,
                           kTitreSuppression) != plateforme::Reponse::Oui)
    {
        dialogues_.message(QStringLiteral("La supression est annulée !"), plateforme::Boutons::Ok,
                           kTitreSuppression);
        return;
    }
    if (Data1_.RecordCount() <= 1)
    {
        dialogues_.message(QStringLiteral("Vous ne pouvez pas supprimer la dernière ville !"),
                           plateforme::Boutons::Ok, kTitreSuppression);
        return;
    }
    if (auto fait = Data1_.Delete(); !fait)
    {
        qWarning("Ville : %s", qPrintable(fait.erreur().detail));
        dialogues_.message(QStringLiteral("La ville n'a pas été supprimée.\r") + fait.erreur().message,
                           plateforme::Boutons::Ok, kTitreSuppression);
        return;
    }
    if (Data1_.estEOF())
        Data1_.MoveLast();
    remplitListe();
    montreVilleCourante();
    Q_EMIT villesModifiees();
}
