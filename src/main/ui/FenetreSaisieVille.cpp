#include "main/ui/FenetreSaisieVille.h"

#include "calendar/HeureLegale.h"
#include "platform/page/Document.h"
#include "shared/Journal.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace principal
{

namespace
{

// Une longitude au-delà de 180 degrés n'existe pas.
constexpr double kLongitudeMaximale = 180.0;

QLabel* titre(const QString& texte, double taille, QColor couleur)
{
    auto* l = new QLabel(texte);
    QFont f = l->font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPointSizeF(taille);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, couleur);
    l->setPalette(p);
    return l;
}

} // namespace

FenetreSaisieVille::FenetreSaisieVille(plateforme::Recordset& villes, plateforme::Dialogues& dialogues,
                                       QWidget* parent)
    : QDialog(parent), villes_(villes), dialogues_(dialogues)
{
    setWindowTitle(QStringLiteral("Ajout ou modification d’une ville"));
    setModal(true);
    const QColor bleu(0x05, 0x70, 0xAF);
    QPalette rouge = palette();
    rouge.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    rouge.setColor(QPalette::Text, QColor(0xC0, 0x00, 0x00));
    setPalette(rouge);

    auto* grille = new QGridLayout(this);
    grille->addWidget(titre(QStringLiteral("Nom"), 9.75, bleu), 0, 0);
    saisieNom = new QLineEdit;
    grille->addWidget(saisieNom, 0, 1, 1, 4);

    grille->addWidget(titre(QStringLiteral("Longitude"), 9.75, bleu), 1, 1, Qt::AlignRight);
    saisieLongitude = new QLineEdit;
    saisieLongitude->setAlignment(Qt::AlignCenter);
    saisieLongitude->setFixedWidth(page::Pixels(990));
    grille->addWidget(saisieLongitude, 1, 2);
    choixOrientation[0] = new QRadioButton(QStringLiteral("Ouest"));
    choixOrientation[1] = new QRadioButton(QStringLiteral("Est"));
    grille->addWidget(choixOrientation[0], 1, 3);
    grille->addWidget(choixOrientation[1], 1, 4);

    auto* cadre = new QGroupBox;
    auto* v = new QVBoxLayout(cadre);
    auto* legende = titre(QStringLiteral("Décalage"), 9.75, QColor(0x80, 0x80, 0x80));
    legende->setAlignment(Qt::AlignCenter);
    decalageCalcule = titre(QString(), 12, QColor(0xFF, 0x00, 0x00));
    decalageCalcule->setAlignment(Qt::AlignCenter);
    v->addWidget(legende);
    v->addWidget(decalageCalcule);
    grille->addWidget(cadre, 2, 1, 1, 3);

    boutonAbandonner = new QPushButton(QStringLiteral("Abandonner"));
    boutonValider = new QPushButton(QStringLiteral("Valider"));
    boutonValider->setDefault(true);
    grille->addWidget(boutonAbandonner, 3, 0, 1, 2, Qt::AlignLeft);
    grille->addWidget(boutonValider, 3, 4, Qt::AlignRight);

    saisieNom->installEventFilter(this);
    saisieLongitude->installEventFilter(this);
    connect(saisieLongitude, &QLineEdit::textChanged, this, [this] { calculeDecalage(); });
    for (QRadioButton* option : choixOrientation)
        connect(option, &QRadioButton::clicked, this, [this] { calculeDecalage(); });
    connect(boutonValider, &QPushButton::clicked, this, [this] { Valider(); });
    connect(boutonAbandonner, &QPushButton::clicked, this, [this] { Abandonner(); });
    // La case de fermeture abandonne aussi.
    connect(this, &QDialog::rejected, this, [this] { Sortie = false; });
}

void FenetreSaisieVille::prepare(bool ajoute, const QString& nom, const personnes::Longitude& longitude)
{
    AjouteVille = ajoute;
    Sortie = false;
    saisieNom->setText(nom);
    choixOrientation[longitude.ouest ? 0 : 1]->setChecked(true);
    saisieLongitude->setText(QString::number(longitude.degres));
    calculeDecalage();
    saisieNom->setFocus();
    saisieNom->selectAll();
}

void FenetreSaisieVille::calculeDecalage()
{
    const QString texte = saisieLongitude->text();
    if (texte.contains(QLatin1Char(',')))
    {
        // Le texte récrit relance ce calcul.
        saisieLongitude->setText(QString(texte).replace(QLatin1Char(','), QLatin1Char('.')));
        saisieLongitude->setCursorPosition(saisieLongitude->text().size());
        return;
    }
    // Une longitude impossible n'a pas de décalage : « Valider » la refusera.
    const std::optional<double> longitude = longitudeSaisie();
    decalage_ =
        longitude ? personnes::DecalageDeLongitude(*longitude, choixOrientation[0]->isChecked()) : 0.0;
    decalageCalcule->setText(longitude ? QString::number(decalage_) : QString());
}

std::optional<double> FenetreSaisieVille::longitudeSaisie() const
{
    // Lue sans borne : un grand nombre n'est pas pris pour zéro.
    const double degres = calendrier::LisNombreSaisi(saisieLongitude->text());
    if (std::abs(degres) > kLongitudeMaximale)
        return std::nullopt;
    return degres;
}

void FenetreSaisieVille::Valider()
{
    const QString nom = saisieNom->text().trimmed();
    if (nom.isEmpty())
    {
        dialogues_.message(QStringLiteral("Donnez un nom à la ville : rien n'a été enregistré."),
                           plateforme::Boutons::Ok, QStringLiteral("Avertissement"));
        return;
    }
    if (!longitudeSaisie())
    {
        dialogues_.message(
            QStringLiteral("La longitude doit être comprise entre 0 et 180 degrés, à l'ouest ou à "
                           "l'est : rien n'a été enregistré."),
            plateforme::Boutons::Ok, QStringLiteral("Avertissement"));
        return;
    }
    if (auto fait = personnes::EnregistreVille(villes_, AjouteVille, nom, decalage_); !fait)
    {
        qCWarning(journal::principal, "Ville : %s", qPrintable(fait.erreur().detail));
        dialogues_.message(QStringLiteral("La ville n'a pas été enregistrée.\r") + fait.erreur().message,
                           plateforme::Boutons::Ok, QStringLiteral("ATTENTION"));
        return;
    }
    Sortie = true;
    accept();
}

void FenetreSaisieVille::Abandonner()
{
    Sortie = false;
    reject();
}

bool FenetreSaisieVille::eventFilter(QObject* objet, QEvent* e)
{
    // Une boîte qui prend le focus est toute choisie.
    if (e->type() == QEvent::FocusIn && (objet == saisieNom || objet == saisieLongitude))
    {
        auto* boite = static_cast<QLineEdit*>(objet);
        QTimer::singleShot(0, boite, [boite] { boite->selectAll(); });
    }
    return QDialog::eventFilter(objet, e);
}

} // namespace principal
