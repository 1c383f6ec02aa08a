#pragma once

#include "shared/Texte.h"

#include <QString>
#include <QStringList>

namespace plateforme
{

// Boutons et réponses des boîtes de message (modales, sans icône).
enum class Boutons
{
    Ok,
    OkAnnuler,
    OuiNon,
    OuiNonAnnuler
};

enum class Reponse
{
    Ok,
    Annuler,
    Oui,
    Non
};

// Ce que le système demande à l'utilisateur ou lui montre en dehors de ses fenêtres : boîtes de
// message, sablier, passage de la main aux événements en attente. Le programme a sa version Qt ;
// les tests ont une version scriptée.
class Dialogues
{
public:
    virtual ~Dialogues() = default;

    // Un titre vide donne le titre de l'application. Texte et titre se montrent en typographie
    // française : les messages s'écrivent avec des espaces et apostrophes ordinaires.
    Reponse message(const QString& texte, Boutons boutons = Boutons::Ok, const QString& titre = {})
    {
        return montre(texte::Typographie(texte), boutons, texte::Typographie(titre));
    }
    virtual void sablier(bool actif) = 0;
    // Laisse passer les événements en attente (la fenêtre reste vivante pendant un long calcul).
    virtual void laissePasserEvenements() = 0;

protected:
    virtual Reponse montre(const QString& texte, Boutons boutons, const QString& titre) = 0;
};

// Sablier le temps d'une portée.
class SablierPortee
{
public:
    explicit SablierPortee(Dialogues& d) : d_(d) { d_.sablier(true); }
    ~SablierPortee() { d_.sablier(false); }
    SablierPortee(const SablierPortee&) = delete;
    SablierPortee& operator=(const SablierPortee&) = delete;

private:
    Dialogues& d_;
};

// Version scriptée pour les tests : garde chaque message montré et rend les réponses prévues,
// dans l'ordre (la réponse par défaut ensuite).
class DialoguesScriptes : public Dialogues
{
public:
    struct Montre
    {
        QString texte;
        QString titre;
        Boutons boutons;
    };

    void sablier(bool actif) override { profondeurSablier += actif ? 1 : -1; }
    void laissePasserEvenements() override { ++passages; }

    QList<Montre> messages;
    QList<Reponse> reponses;
    int profondeurSablier = 0;
    int passages = 0;

protected:
    Reponse montre(const QString& texte, Boutons boutons, const QString& titre) override
    {
        messages.push_back({texte, titre, boutons});
        if (!reponses.isEmpty())
            return reponses.takeFirst();
        return boutons == Boutons::Ok || boutons == Boutons::OkAnnuler ? Reponse::Ok : Reponse::Oui;
    }
};

} // namespace plateforme
