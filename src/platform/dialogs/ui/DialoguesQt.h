#pragma once

#include "platform/dialogs/Dialogues.h"

class QWidget;

namespace plateforme
{

// Boîtes de message Qt, modales et sans icône, le sablier du curseur et la boucle d'événements.
class DialoguesQt : public Dialogues
{
public:
    explicit DialoguesQt(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void sablier(bool actif) override;
    void laissePasserEvenements() override;

    static QString titreApplication();

protected:
    Reponse montre(const QString& texte, Boutons boutons, const QString& titre) override;

private:
    QWidget* parent_ = nullptr;
};

} // namespace plateforme
