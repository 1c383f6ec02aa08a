#pragma once

#include "platform/page/ControlePage.h"
#include "platform/page/ui/VuePage.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

namespace etudes
{

// La feuille occupe toute la largeur de l'aperçu, qu'elle suit à chaque changement de taille :
// les fenêtres d'études sont étroites. Elle ne descend pas sous le zoom où son texte se lit encore
// (un texte de 10 points y fait 9 pixels) : plus étroit, l'aperçu défile.
class LargeurPage : public QObject
{
public:
    static constexpr double kZoomLisible = 70;
    // La largeur d'aperçu, en pixels, où la feuille se lit entière à ce zoom.
    static int largeurLisible()
    {
        return static_cast<int>(kZoomLisible / 100.0 * page::ControlePage::kLargeurA4 /
                                page::kTwipsParPixel) +
               kMarges;
    }

    explicit LargeurPage(page::VuePage& vue) : QObject(&vue), vue_(vue) { vue.installEventFilter(this); }

    void ajuste()
    {
        const double largeurUtile = vue_.width() - kMarges;
        if (largeurUtile > 40)
            vue_.setZoom(std::max(kZoomLisible, 100.0 * largeurUtile /
                                                    (page::ControlePage::kLargeurA4 / page::kTwipsParPixel)));
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet == &vue_ && (e->type() == QEvent::Resize || e->type() == QEvent::Show))
            ajuste();
        return QObject::eventFilter(objet, e);
    }

private:
    // La barre de défilement et les bords de l'aperçu autour de la feuille.
    static constexpr int kMarges = 64;
    page::VuePage& vue_;
};

// Les boutons enfoncés se voient d'un coup d'œil.
inline const QString& StyleBoutonsEtude()
{
    static const QString style = QStringLiteral(
        "QToolButton:checked { background: #F5D9A8; border: 1px solid #A77427; font-weight: bold; }");
    return style;
}

} // namespace etudes
