/*
 * Builds the person panel as one vertical column: arrow buttons beside the first-name and name
 * fields, sex radio buttons with an image label, a birth form with date, time, country and city, a
 * correction form, a special-zones group and two captioned images. The constructor only creates
 * and lays out the widgets and sets their starting states. It exposes them through public pointers
 * and makes no signal connections of its own.
 */
#include "main/ui/PanneauCaracteristiques.h"

#include "main/ui/ZoneDate.h"
#include "main/ui/ZoneHeure.h"
#include "shared/Panneaux.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace principal
{

namespace
{

// Bold caption built from the label's default font, so it keeps that font's family and size.
QLabel* titre(const QString& texte)
{
    auto* l = new QLabel(texte);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Une image avec sa légende dessous.
QWidget* imageLegendee(QLabel* image, const QString& legende)
{
    // The image is centred with a 72 by 56 minimum so the box keeps its size while the label is
    // still empty; the caption wraps when its text is long, such as the companion one.
    auto* boite = new QWidget;
    auto* v = new QVBoxLayout(boite);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    image->setAlignment(Qt::AlignCenter);
    image->setMinimumSize(72, 56);
    v->addWidget(image);
    auto* l = new QLabel(legende);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    v->addWidget(l);
    return boite;
}

} // namespace

PanneauCaracteristiques::PanneauCaracteristiques(QWidget* parent) : QWidget(parent)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);

    // Identité : les flèches à gauche, le prénom puis le nom.
    auto* identite = new QHBoxLayout;
    auto* fleches = new QVBoxLayout;
    flecheHaut = new QToolButton;
    flecheHaut->setArrowType(Qt::UpArrow);
    flecheHaut->setToolTip(QStringLiteral("Personne précédente"));
    flecheBas = new QToolButton;
    flecheBas->setArrowType(Qt::DownArrow);
    flecheBas->setToolTip(QStringLiteral("Personne suivante"));
    fleches->addWidget(flecheHaut);
    fleches->addWidget(flecheBas);
    identite->addLayout(fleches);
    auto* noms = new QVBoxLayout;
    // Identif[1], the first name, is created and shown above Identif[0], the name, so the index
    // order is the reverse of the visual order.
    Identif[1] = new QLineEdit;
    Identif[1]->setPlaceholderText(QStringLiteral("Prénom"));
    Identif[1]->setToolTip(QStringLiteral("Prénom"));
    Identif[0] = new QLineEdit;
    Identif[0]->setPlaceholderText(QStringLiteral("Nom"));
    Identif[0]->setToolTip(QStringLiteral("Nom"));
    noms->addWidget(Identif[1]);
    noms->addWidget(Identif[0]);
    identite->addLayout(noms);
    v->addLayout(identite);

    auto* sexe = new QHBoxLayout;
    choixSexe[0] = new QRadioButton(QStringLiteral("Homme"));
    choixSexe[1] = new QRadioButton(QStringLiteral("Femme"));
    // Both radio buttons end up with this widget as their parent, so they are mutually exclusive;
    // Homme starts checked.
    choixSexe[0]->setChecked(true);
    imageSexe = new QLabel;
    sexe->addWidget(choixSexe[0]);
    sexe->addWidget(choixSexe[1]);
    sexe->addWidget(imageSexe);
    v->addLayout(sexe);

    v->addWidget(titre(QStringLiteral("Naissance")));
    auto* naissance = new QFormLayout;
    naissance->setContentsMargins(0, 0, 0, 0);
    DateNaissance = new ZoneDate(principal::CoteDate::Naissance);
    // Exposes the line edit inside the date zone so that callers can read and write the date text
    // directly.
    saisieDateNaissance = DateNaissance->boite;
    naissance->addRow(QStringLiteral("Date"), DateNaissance);
    heureNaissance = new ZoneHeure;
    naissance->addRow(QStringLiteral("Heure"), heureNaissance);
    choixPaysNaissance = new QComboBox;
    choixPaysNaissance->setToolTip(QStringLiteral("Pays de naissance"));
    // The non-breaking space keeps the colon on the same line as Lieu.
    naissance->addRow(QStringLiteral("Lieu\u00A0:"), choixPaysNaissance);
    auto* ville = new QHBoxLayout;
    Ville = new QLineEdit;
    boutonChercheVille = new QPushButton(QStringLiteral("…"));
    boutonChercheVille->setToolTip(
        QStringLiteral("Pour rechercher une ville et calculer décalage / heure solaire"));
    boutonChercheVille->setAccessibleName(QStringLiteral("Cherche décalage ville"));
    // A fixed width keeps the … button small beside the stretching city field.
    boutonChercheVille->setFixedWidth(28);
    ville->addWidget(Ville);
    ville->addWidget(boutonChercheVille);
    naissance->addRow(QStringLiteral("Ville"), ville);
    v->addLayout(naissance);

    auto* correction = new QFormLayout;
    correction->setRowWrapPolicy(QFormLayout::WrapLongRows);
    correction->setContentsMargins(0, 0, 0, 0);
    caseCorrige = new QCheckBox(QStringLiteral("Corrige"));
    caseCorrige->setChecked(true);
    decalageLieu = new QLabel(QStringLiteral("0.00"));
    // The Corrige check box stands in the label column, with the place offset, which starts at
    // 0.00, as its value; long rows wrap under their label.
    correction->addRow(caseCorrige, decalageLieu);
    correctionSaison = new QLabel;
    correction->addRow(QStringLiteral("Été/hiver"), correctionSaison);
    dateCorrigee = new QLabel;
    correction->addRow(QStringLiteral("Solaire"), dateCorrigee);
    v->addLayout(correction);

    cadreZones = new QGroupBox(QStringLiteral("Zones spéciales"));
    // The group starts disabled and its only combo is hidden, so at first it shows as an empty
    // frame.
    cadreZones->setEnabled(false);
    auto* zones = new QVBoxLayout(cadreZones);
    choixZone = new QComboBox;
    choixZone->hide();
    zones->addWidget(choixZone);
    v->addWidget(cadreZones);

    auto* images = new QHBoxLayout;
    imageSigne = new QLabel;
    imageCompagnon = new QLabel;
    images->addWidget(imageLegendee(imageSigne, QStringLiteral("Votre signe")));
    images->addWidget(imageLegendee(imageCompagnon, QStringLiteral("Votre compagnon de route")));
    v->addLayout(images);

    // The stretch takes up the spare height and keeps every control at the top.
    v->addStretch(1);
}

} // namespace principal
