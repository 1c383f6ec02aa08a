#include "main/ui/FenetreVilles.h"

#include "drawing/Icones.h"
#include "main/ui/FenetreSaisieVille.h"
#include "persons/Villes.h"
#include "platform/page/Document.h"
#include "shared/Journal.h"
#include "shared/Texte.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

namespace principal
{

namespace
{

const QString kTitreSuppression = QStringLiteral("Suppression");

} // namespace

FenetreVilles::FenetreVilles(plateforme::Recordset& villes, plateforme::Dialogues& dialogues, QWidget* parent)
    : QDialog(parent), villes_(villes), dialogues_(dialogues)
{
    setWindowTitle(QStringLiteral("Sélection d’une Ville"));
    setModal(true);
    // Bordure fixe, sans boutons de fenêtre : on en sort par « Valider » ou « Abandonner ».
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(0, 0, 4, 4);

    barreOutils = new QToolBar;
    using dessin::CleIcone;
    auto bouton = [this](CleIcone icone, const QString& bulle, auto action)
    { barreOutils->addAction(dessin::Icone(icone), bulle, this, action); };
    bouton(CleIcone::Recherche, QStringLiteral("Recherche ville suivante"), [this] { villeSuivante(); });
    bouton(CleIcone::Modifie, QStringLiteral("Modifier les données d’une ville"), [this] { modifieVille(); });
    bouton(CleIcone::Ajoute, QStringLiteral("Ajouter une nouvelle ville"), [this] { ajouteVille(); });
    bouton(CleIcone::Supprime, QStringLiteral("Supprime la ville sélectionnée"), [this] { supprimeVille(); });
    grille->addWidget(barreOutils, 0, 0, 1, 3);

    listeVilles = new QListWidget;
    grille->addWidget(listeVilles, 1, 0, 1, 3);

    // Le libellé a sa ligne à lui : à côté des boutons, la largeur fixe de la fenêtre le couperait.
    grille->addWidget(new QLabel(QStringLiteral("Décalage par rapport à l’heure solaire")), 2, 0, 1, 3);
    decalageVille = new QLabel(QStringLiteral("0.0"));
    QFont gras = decalageVille->font();
    gras.setBold(true);
    gras.setPointSizeF(9.75);
    decalageVille->setFont(gras);
    QPalette rouge = decalageVille->palette();
    rouge.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    decalageVille->setPalette(rouge);
    auto* unite = new QLabel(QStringLiteral("h.mn"));
    unite->setPalette(rouge);
    boutonAbandonner = new QPushButton(QStringLiteral("Abandonner"));
    boutonValider = new QPushButton(dessin::Icone(CleIcone::Valide), QStringLiteral("Valider"));
    boutonValider->setDefault(true);
    // Sous lui, le décalage de la ville et les deux boutons.
    auto* bas = new QHBoxLayout;
    bas->addWidget(decalageVille);
    bas->addWidget(unite);
    bas->addStretch(1);
    bas->addWidget(boutonAbandonner);
    bas->addWidget(boutonValider);
    grille->addLayout(bas, 3, 0, 1, 3);

    // Bordure fixe, à la taille dessinée, élargie s'il le faut pour que rien ne s'y coupe.
    setFixedSize(std::max(page::Pixels(4680), sizeHint().width()), page::Pixels(6885));

    fenetreSaisie_ = new FenetreSaisieVille(villes_, dialogues_, this);

    // La ville courante suit la ligne en surbrillance, qu'elle vienne de la souris ou du clavier.
    connect(listeVilles, &QListWidget::currentRowChanged, this, [this](int ligne) { choisitLigne(ligne); });
    connect(listeVilles, &QListWidget::itemDoubleClicked, this, [this] { Valider(); });
    connect(boutonValider, &QPushButton::clicked, this, [this] { Valider(); });
    connect(boutonAbandonner, &QPushButton::clicked, this, [this] { Abandonner(); });
}

FenetreVilles::~FenetreVilles() = default;

void FenetreVilles::montre(const QString& villeNaissance)
{
    villeNaissance_ = villeNaissance;
    active();
    exec();
}

void FenetreVilles::active()
{
    remplitListe();
    if (!villeNaissance_.isEmpty() && villes_.estOuvert())
        personnes::PlaceSurVille(villes_, villeNaissance_);
    montreVilleCourante();
}

void FenetreVilles::remplitListe()
{
    const QSignalBlocker bloque(listeVilles);
    listeVilles->clear();
    if (!villes_.estOuvert())
        return;
    const plateforme::Recordset::Signet courante = villes_.Bookmark();
    for (villes_.MoveFirst(); !villes_.estEOF(); villes_.MoveNext())
        listeVilles->addItem(villes_.Fields(QStringLiteral("Ville")).toString());
    if (courante < 0 || !villes_.allerAuSignet(courante))
        villes_.MoveFirst();
}

void FenetreVilles::montreVilleCourante()
{
    const int ligne = villes_.position();
    {
        const QSignalBlocker bloque(listeVilles);
        listeVilles->setCurrentRow(ligne);
    }
    if (ligne >= 0)
        listeVilles->scrollToItem(listeVilles->item(ligne));
    decalageVille->setText(ligne >= 0 ? QString::number(villes_.Fields(QStringLiteral("decalage")).toDouble())
                                      : QStringLiteral("0.0"));
}

void FenetreVilles::choisitLigne(int ligne)
{
    // La ligne cliquée elle-même : deux villes de même nom restent deux villes.
    if (ligne < 0 || ligne >= villes_.RecordCount())
        return;
    villes_.Move(ligne);
    montreVilleCourante();
}

void FenetreVilles::Valider()
{
    choisitLigne(listeVilles->currentRow());
    if (villes_.position() < 0)
        return;
    hide();
    Q_EMIT villeValidee();
    accept();
}

void FenetreVilles::Abandonner()
{
    reject();
}

void FenetreVilles::villeSuivante()
{
    if (!villeNaissance_.isEmpty())
        personnes::ChercheVilleContenant(villes_, villeNaissance_, true);
    montreVilleCourante();
}

void FenetreVilles::modifieVille()
{
    if (villes_.position() < 0)
        return;
    fenetreSaisie_->prepare(
        false, villes_.Fields(QStringLiteral("Ville")).toString(),
        personnes::LongitudeDeDecalage(villes_.Fields(QStringLiteral("decalage")).toDouble()));
    saisitVille();
}

void FenetreVilles::ajouteVille()
{
    if (!villes_.estOuvert())
        return;
    // Une ville nouvelle est du même côté de Greenwich que celle qui est choisie dans la liste : les
    // villes d'un pays sont presque toutes du même côté.
    const bool ouest = villes_.position() >= 0 && villes_.Fields(QStringLiteral("decalage")).toDouble() < 0;
    fenetreSaisie_->prepare(true, QStringLiteral("Ville"), personnes::Longitude{0, ouest});
    saisitVille();
}

void FenetreVilles::saisitVille()
{
    fenetreSaisie_->exec();
    if (!fenetreSaisie_->Sortie)
    {
        active();
        return;
    }
    fenetreSaisie_->Sortie = false;
    remplitListe();
    montreVilleCourante();
    Q_EMIT villesModifiees();
}

void FenetreVilles::supprimeVille()
{
    if (villes_.position() < 0)
        return;
    const QString question = QStringLiteral("Voulez-vous supprimer la ville : ") +
                             texte::NettoieTexte(villes_.Fields(QStringLiteral("Ville"))) +
                             QStringLiteral(" ?");
    if (dialogues_.message(question, plateforme::Boutons::OuiNon, kTitreSuppression) !=
            plateforme::Reponse::Oui ||
        dialogues_.message(QStringLiteral("Êtes-vous sûr de vouloir supprimer cette ville ?"),
                           plateforme::Boutons::OuiNon, kTitreSuppression) != plateforme::Reponse::Oui)
    {
        dialogues_.message(QStringLiteral("La suppression est annulée !"), plateforme::Boutons::Ok,
                           kTitreSuppression);
        return;
    }
    if (villes_.RecordCount() <= 1)
    {
        dialogues_.message(QStringLiteral("Vous ne pouvez pas supprimer la dernière ville !"),
                           plateforme::Boutons::Ok, kTitreSuppression);
        return;
    }
    if (auto fait = villes_.Delete(); !fait)
    {
        qCWarning(journal::principal, "Ville : %s", qPrintable(fait.erreur().detail));
        dialogues_.message(QStringLiteral("La ville n'a pas été supprimée.\r") + fait.erreur().message,
                           plateforme::Boutons::Ok, kTitreSuppression);
        return;
    }
    if (villes_.estEOF())
        villes_.MoveLast();
    remplitListe();
    montreVilleCourante();
    Q_EMIT villesModifiees();
}

} // namespace principal
