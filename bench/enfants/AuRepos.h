#pragma once

// Le point où les programmes de mesure du démarrage s'arrêtent, le même pour tous : la fenêtre
// exposée, donc peinte (Qt peint une fenêtre dès son exposition), puis la boucle d'événements
// revenue au repos.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <utility>

// Appelle « ensuite » quand la fenêtre montrée a été exposée et peinte, au premier tour de la
// boucle d'événements qui suit.
inline void QuandAuRepos(QWidget& fenetre, std::function<void()> ensuite)
{
    QWindow* fenetreSysteme = fenetre.windowHandle();
    if (fenetreSysteme && fenetreSysteme->isExposed())
    {
        QTimer::singleShot(0, &fenetre, std::move(ensuite));
        return;
    }
    // L'exposition arrive à la fenêtre système : Qt la peint en traitant cet événement, et le
    // minuteur armé ici ne part qu'après.
    struct Guet : QObject
    {
        std::function<void()> ensuite;
        bool eventFilter(QObject* objet, QEvent* evenement) override
        {
            if (evenement->type() == QEvent::Expose && static_cast<QWindow*>(objet)->isExposed() && ensuite)
            {
                QTimer::singleShot(0, this, std::exchange(ensuite, nullptr));
            }
            return false;
        }
    };
    auto* guet = new Guet;
    guet->setParent(&fenetre);
    guet->ensuite = std::move(ensuite);
    fenetreSysteme->installEventFilter(guet);
}
