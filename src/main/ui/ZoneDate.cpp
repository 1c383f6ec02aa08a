#include "main/ui/ZoneDate.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace principal
{

namespace
{

QDate versQDate(ValeurDate d)
{
    const ValeurDate::Parties p = d.parties();
    return QDate(p.annee, p.mois, p.jour);
}

// La police des zones de date, Courier New. Un poste qui ne l'a pas prend Liberation Mono, qui en
// a les mesures, nommée d'emblée : Qt chercherait sinon une remplaçante auprès de fontconfig,
// quelques millisecondes à l'ouverture de la fenêtre.
QFont policeDate()
{
    static const QString famille = []
    {
        const QStringList installees = QFontDatabase::families();
        for (const QString& voulue : {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")})
            if (installees.contains(voulue, Qt::CaseInsensitive))
                return voulue;
        return QStringLiteral("Courier New");
    }();
    QFont police(famille, 9);
    police.setStyleHint(QFont::TypeWriter);
    return police;
}

} // namespace

ZoneDate::ZoneDate(principal::CoteDate cote, QWidget* parent) : QWidget(parent), cote_(cote), saisie_(cote)
{
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    auto* ligne = new QHBoxLayout;
    ligne->setSpacing(0);

    boite = new QLineEdit;
    // Chiffres permis mais non exigés : une zone en cours de correction reste une zone.
    boite->setInputMask(QStringLiteral("00/00/0000; "));
    boite->setText(kZoneDateVide);
    texteRetenu_ = kZoneDateVide;
    boite->setFont(policeDate());
    QPalette couleurs = boite->palette();
    couleurs.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    if (cote == principal::CoteDate::Naissance)
    {
        couleurs.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
        boite->setToolTip(QStringLiteral("Date de naissance"));
    }
    boite->setPalette(couleurs);
    boite->installEventFilter(this);
    ligne->addWidget(boite, 1);

    bouton = new QToolButton;
    bouton->setArrowType(Qt::DownArrow);
    bouton->setToolTip(QStringLiteral("Calendrier"));
    ligne->addWidget(bouton);
    colonne->addLayout(ligne);

    connect(bouton, &QToolButton::clicked, this, [this] { basculeCalendrier(); });
    connect(boite, &QLineEdit::editingFinished, this, [this] { quitteZone(); });
    if (cote == principal::CoteDate::Etude)
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget* ancien, QWidget* nouveau)
                {
                    if (!calendrier_)
                        return;
                    const bool quitte = ancien && calendrier_->isAncestorOf(ancien) &&
                                        !(nouveau && calendrier_->isAncestorOf(nouveau));
                    if (quitte && calendrier_->isVisible())
                        basculeCalendrier();
                });
}

QCalendarWidget* ZoneDate::calendrier()
{
    if (calendrier_)
        return calendrier_;
    calendrier_ = new QCalendarWidget;
    calendrier_->setLocale(QLocale(QLocale::French, QLocale::France));
    calendrier_->setFirstDayOfWeek(Qt::Monday);
    calendrier_->setMinimumDate(QDate(300, 1, 1));
    calendrier_->setMaximumDate(QDate(9998, 12, 31));
    // Étroit comme les panneaux qui le portent : une lettre par jour, pas de numéro de semaine.
    calendrier_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendrier_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendrier_->setSelectedDate(versQDate(saisie_.date()));
    calendrier_->hide();
    layout()->addWidget(calendrier_);
    connect(calendrier_, &QCalendarWidget::clicked, this,
            [this](QDate jour)
            {
                saisie_.setDate(ValeurDate::depuis(jour.year(), jour.month(), jour.day()));
                saisie_.videTampons();
                ecrisDepuisCalendrier();
                // Le calendrier de naissance se ferme sur le jour choisi ; celui d'étude reste
                // ouvert tant qu'il garde le focus.
                if (cote_ == principal::CoteDate::Naissance)
                {
                    aValider_ = true;
                    basculeCalendrier();
                }
                Q_EMIT jourChoisi();
            });
    return calendrier_;
}

std::optional<ValeurDate> ZoneDate::dateRetenue() const
{
    // Le texte retenu est la zone vide ou la date du calendrier, déjà vérifiée.
    if (texteRetenu_ == kZoneDateVide)
        return std::nullopt;
    return saisie_.date();
}

QString ZoneDate::texte() const
{
    return boite->displayText();
}

void ZoneDate::setDate(ValeurDate d)
{
    // Une date mise par le programme (autre personne, autre date d'étude) n'attend rien.
    saisie_.setDate(d);
    saisie_.videTampons();
    aValider_ = false;
    ecrisDepuisCalendrier();
}

void ZoneDate::vide()
{
    saisie_.videTampons();
    aValider_ = false;
    boite->setText(kZoneDateVide);
    texteRetenu_ = kZoneDateVide;
}

void ZoneDate::ecrisDepuisCalendrier()
{
    texteRetenu_ = saisie_.texte();
    boite->setText(texteRetenu_);
    if (!calendrier_)
        return;
    const QSignalBlocker bloque(calendrier_);
    calendrier_->setSelectedDate(versQDate(saisie_.date()));
}

void ZoneDate::basculeCalendrier()
{
    const bool montre = calendrier()->isHidden();
    calendrier_->setVisible(montre);
    if (montre)
        calendrier_->setFocus();
    Q_EMIT calendrierBascule(montre);
}

bool ZoneDate::verifieSaisie()
{
    const QString lu = texte();
    if (lu == texteRetenu_)
        return true;
    // Une zone vidée : celle de naissance reste vide, celle d'étude remontre sa date.
    if (lu == kZoneDateVide)
    {
        if (cote_ == principal::CoteDate::Naissance)
        {
            texteRetenu_ = kZoneDateVide;
            aValider_ = true;
        }
        else
            ecrisDepuisCalendrier();
        return true;
    }
    const Resultat<ValeurDate> date = principal::SaisieDate::lisSaisie(lu);
    saisie_.videTampons();
    if (!date)
    {
        boite->setText(texteRetenu_);
        Q_EMIT illisible(date.erreur().message);
        return false;
    }
    saisie_.setDate(*date);
    ecrisDepuisCalendrier();
    dateChangee();
    return true;
}

void ZoneDate::dateChangee()
{
    if (cote_ == principal::CoteDate::Naissance)
        aValider_ = true;
    else
        Q_EMIT dateTapee();
}

void ZoneDate::quitteZone()
{
    verifieSaisie();
    if (aValider_)
    {
        aValider_ = false;
        Q_EMIT validee();
    }
}

bool ZoneDate::eventFilter(QObject* objet, QEvent* e)
{
    if (objet != boite)
        return QWidget::eventFilter(objet, e);
    if (e->type() == QEvent::FocusIn)
        saisie_.videTampons();
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objet, e);

    const auto* touche = static_cast<QKeyEvent*>(e);
    if (touche->key() == Qt::Key_Up || touche->key() == Qt::Key_Down)
    {
        // Des chiffres en attente sont vérifiés d'abord ; une date impossible n'avance pas. Le
        // champ est celui du curseur avant que la vérification récrive la zone.
        const int place = boite->cursorPosition();
        if (verifieSaisie())
        {
            const int curseur = saisie_.pasFleche(touche->key() == Qt::Key_Up ? 1 : -1, place);
            ecrisDepuisCalendrier();
            dateChangee();
            boite->setCursorPosition(curseur);
        }
        return true;
    }
    if (touche->text().size() != 1)
        return QWidget::eventFilter(objet, e);
    const auto frappe = saisie_.tapeChiffre(touche->text().at(0), boite->cursorPosition(), texte());
    if (!frappe)
        return QWidget::eventFilter(objet, e);
    boite->setText(frappe->texte);
    if (frappe->complete)
        verifieSaisie();
    boite->setCursorPosition(frappe->curseur);
    // La touche a fait son effet : la zone ne la reçoit pas une seconde fois.
    return true;
}

} // namespace principal
