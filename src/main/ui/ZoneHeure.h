#pragma once

#include "main/SaisieHeure.h"

#include <QTimeEdit>

namespace principal
{

// Une zone d'heure « HH:mm » qui lit ce qu'on y tape d'un bloc, où que soit le curseur : après un
// clic ou en prenant le focus, « 0745 », « 07:45 » ou « 7h45 » donnent 07:45 (la zone d'heure
// ordinaire écrivait les chiffres dans le champ du curseur et gardait l'autre : 12:45), tapés
// sur la rangée du haut avec Maj (clavier français) ou sans, ou sur le pavé numérique. Les flèches
// et la molette gardent leur effet, champ par champ.
class ZoneHeure : public QTimeEdit
{
    Q_OBJECT

public:
    explicit ZoneHeure(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    principal::SaisieHeure saisie_;
};

} // namespace principal
