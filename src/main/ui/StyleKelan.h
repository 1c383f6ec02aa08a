#pragma once

#include <QProxyStyle>

namespace principal
{

// Le style des fenêtres : celui que Qt choisit pour le bureau, sans les images PNG que ce style
// lirait dès la première fenêtre. Lire une image PNG par son nom de fichier charge tous les
// greffons de formats d'images (quelques millisecondes au démarrage) : le bouton « » » des barres
// d'outils prend une icône du programme, et le cadre des groupes de Fusion est tracé.
// Les barres d'outils et de défilement se dessinent dans leur propre rectangle : voir
// DessineDansSonRectangle.
class StyleKelan final : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap image, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* peintre,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* peintre,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl controle, const QStyleOptionComplex* option, QPainter* peintre,
                            const QWidget* widget = nullptr) const override;
};

// Donne ce style à l'application, avant la création de la première fenêtre.
void InstalleStyleKelan();

} // namespace principal
