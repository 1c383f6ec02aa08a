#include "main/ui/PanneauCaracteristiques.h"

#include "main/ui/ZoneDate.h"
#include "shared/Panneaux.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace
{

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
    Option1[0] = new QRadioButton(QStringLiteral("Homme"));
    Option1[1] = new QRadioButton(QStringLiteral("Femme"));
    Option1[0]->setChecked(true);
    Image15 = new QLabel;
    sexe->addWidget(Option1[0]);
    sexe->addWidget(Option1[1]);
    sexe->addWidget(Image15);
    v->addLayout(sexe);

    v->addWidget(titre(QStringLiteral("Naissance")));
    auto* naissance = new QFormLayout;
    naissance->setContentsMargins(0, 0, 0, 0);
    DateNaissance = new ZoneDate(principal::CoteDate::Naissance);
    MaskEdBox1 = DateNaissance->boite;
    naissance->addRow(QStringLiteral("Date"), DateNaissance);
    DTPicker1 = new QTimeEdit;
    DTPicker1->setDisplayFormat(QStringLiteral("HH:mm"));
    naissance->addRow(QStringLiteral("Heure"), DTPicker1);
    Combo1 = new QComboBox;
    Combo1->setToolTip(QStringLiteral("Pays de naissance"));
    naissance->addRow(QStringLiteral("Lieu :"), Combo1);
    auto* ville = new QHBoxLayout;
    Ville = new QLineEdit;
    Command8 = new QPushButton(QStringLiteral("…"));
    Command8->setToolTip(QStringLiteral("Pour rechercher une ville et calculer décalage / heure solaire"));
    Command8->setAccessibleName(QStringLiteral("Cherche décalage ville"));
    Command8->setFixedWidth(28);
    ville->addWidget(Ville);
    ville->addWidget(Command8);
    naissance->addRow(QStringLiteral("Ville"), ville);
    v->addLayout(naissance);

    auto* correction = new QFormLayout;
    correction->setRowWrapPolicy(QFormLayout::WrapLongRows);
    correction->setContentsMargins(0, 0, 0, 0);
    Check1 = new QCheckBox(QStringLiteral("Corrige"));
    Check1->setChecked(true);
    Label1 = new QLabel(QStringLiteral("0.00"));
    correction->addRow(Check1, Label1);
    Label4 = new QLabel;
    correction->addRow(QStringLiteral("Été/hiver"), Label4);
    Label3 = new QLabel;
    correction->addRow(QStringLiteral("Solaire"), Label3);
    v->addLayout(correction);

    Frame1 = new QGroupBox(QStringLiteral("Zones spéciales"));
    Frame1->setEnabled(false);
    auto* zones = new QVBoxLayout(Frame1);
    Combo3 = new QComboBox;
    Combo3->hide();
    zones->addWidget(Combo3);
    v->addWidget(Frame1);

    auto* images = new QHBoxLayout;
    Image7 = new QLabel;
    Image8 = new QLabel;
    images->addWidget(imageLegendee(Image7, QStringLiteral("Votre signe")));
    images->addWidget(imageLegendee(Image8, QStringLiteral("Votre compagnon de route")));
    v->addLayout(images);

    v->addStretch(1);
}

bool PanneauCaracteristiques::dateVide() const
{
    QString chiffres = DateNaissance->texteRetenu();
    return chiffres.remove(QLatin1Char('/')).trimmed().isEmpty();
}
