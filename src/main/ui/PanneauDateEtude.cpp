/*
 * Builds the study-date panel on a grid over a dark red background painted by paintEvent, with
 * yellow captions. Its rows hold the date, the time and a Maintenant button, then the country, the
 * city with its offset label, and a hidden zone combo. The panel starts hidden and resizes itself
 * after each calendar toggle of the date zone.
 */
#include "main/ui/PanneauDateEtude.h"

#include "main/ui/ZoneHeure.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>

namespace principal
{

namespace
{

// Les légendes du panneau : jaunes sur le fond rouge sombre.
QLabel* legende(const QString& texte)
{
    auto* l = new QLabel(texte);
    QPalette p = l->palette();
    // The text colour is set through the palette; these captions rely on the red fill from
    // paintEvent to stand out.
    p.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x00));
    l->setPalette(p);
    return l;
}

} // namespace

PanneauDateEtude::PanneauDateEtude(QWidget* parent) : QWidget(parent)
{
    // The style does not paint the background; paintEvent fills it instead.
    setAttribute(Qt::WA_StyledBackground, false);
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(4, 2, 4, 4);
    grille->setHorizontalSpacing(6);
    grille->setVerticalSpacing(2);

    boutonFermer = new QPushButton(QStringLiteral("x"));
    boutonFermer->setToolTip(QStringLiteral("Fermer"));
    boutonFermer->setFixedSize(18, 16);
    QFont petite = boutonFermer->font();
    petite.setPointSizeF(6.75);
    petite.setBold(true);
    boutonFermer->setFont(petite);

    grille->addWidget(legende(QStringLiteral("Date étude prévisionnelle")), 0, 0);
    grille->addWidget(legende(QStringLiteral("Heure")), 0, 1);
    // The close button sits in the third column of the caption row, pinned to the top-right
    // corner.
    grille->addWidget(boutonFermer, 0, 2, Qt::AlignRight | Qt::AlignTop);

    dateEtude = new ZoneDate(principal::CoteDate::Etude);
    grille->addWidget(dateEtude, 1, 0, Qt::AlignTop);
    heureEtude = new ZoneHeure;
    grille->addWidget(heureEtude, 1, 1, Qt::AlignTop);
    boutonMaintenant = new QPushButton(QStringLiteral("Maintenant"));
    grille->addWidget(boutonMaintenant, 1, 2, Qt::AlignTop);

    grille->addWidget(legende(QStringLiteral("Pays")), 2, 0);
    choixPaysEtude = new QComboBox;
    QPalette pays = choixPaysEtude->palette();
    pays.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    pays.setColor(QPalette::Button, QColor(0xE0, 0xE0, 0xE0));
    pays.setColor(QPalette::Text, QColor(0x80, 0x00, 0x00));
    pays.setColor(QPalette::ButtonText, QColor(0x80, 0x00, 0x00));
    choixPaysEtude->setPalette(pays);
    grille->addWidget(choixPaysEtude, 3, 0);

    grille->addWidget(legende(QStringLiteral("Ville pour correction heure solaire")), 4, 0, 1, 3);
    choixVilleEtude = new QComboBox;
    choixVilleEtude->setEditable(true);
    // Text typed into the city field stays in the edit field and is never added as a new item.
    choixVilleEtude->setInsertPolicy(QComboBox::NoInsert);
    grille->addWidget(choixVilleEtude, 5, 0, 1, 2);
    decalageVilleEtude = legende(QStringLiteral("dec Ville"));
    grille->addWidget(decalageVilleEtude, 5, 2);

    grille->addWidget(legende(QStringLiteral("Zone spéciale")), 6, 0, 1, 3);
    choixZone = new QComboBox;
    QPalette zone = choixZone->palette();
    zone.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0xFF));
    zone.setColor(QPalette::Text, QColor(0x00, 0x00, 0xFF));
    choixZone->setPalette(zone);
    // Hidden at the start, like the zone combo of the birth panel.
    choixZone->hide();
    grille->addWidget(choixZone, 7, 0, 1, 3);

    // Le panneau grandit quand le calendrier d'étude s'ouvre et reprend sa taille ensuite.
    // La disposition ne se refait qu'au retour dans la boucle d'événements : la taille après.
    connect(dateEtude, &ZoneDate::calendrierBascule, this,
            [this] { QTimer::singleShot(0, this, [this] { adjustSize(); }); });
    hide();
}

void PanneauDateEtude::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Fills the whole widget on every paint, whatever region the event asks for.
    p.fillRect(rect(), QColor(0xC0, 0x00, 0x00));
}

} // namespace principal
