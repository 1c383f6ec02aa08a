#pragma once

#include <QLabel>

namespace principal
{

// Une étiquette d'une ligne qui ne réclame jamais la largeur de son texte : un texte trop long
// (un nom de trois cents signes) est écourté par le milieu, ce qui garde son début et sa fin, et
// sa bulle le donne en entier. text() rend toujours le texte entier.
class EtiquetteEcourtee : public QLabel
{
    Q_OBJECT

public:
    explicit EtiquetteEcourtee(QWidget* parent = nullptr);

    // Le texte tel qu'il se lit dans la largeur de l'étiquette.
    QString texteAffiche() const;
    bool ecourtee() const { return texteAffiche() != text(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
};

} // namespace principal
