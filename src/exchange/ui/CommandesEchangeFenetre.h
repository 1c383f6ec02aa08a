#pragma once

#include "exchange/CoffreBureau.h"
#include "exchange/CommandesEchange.h"
#include "exchange/ReglagesEchange.h"

#include <QObject>
#include <functional>
#include <memory>

class QWidget;

namespace echange::ui
{

// Ce que la fenêtre principale prête aux commandes d'échange : ses bases, ses dialogues, ses
// réglages et de quoi lire ou montrer la personne et la liste courantes.
struct LiensFenetrePrincipale
{
    plateforme::BaseDonnees* personnes = nullptr;
    plateforme::Dialogues* dialogues = nullptr;
    // Les réglages du programme, et ce qui les enregistre (SauveConfig).
    Reglages* reglages = nullptr;
    std::function<void()> sauveReglages;
    QString dossierDonnees;
    std::function<int()> support;
    std::function<QString()> tableCourante;
    std::function<qint64()> compteurCourant;
    std::function<QString()> nomCourant; // nom, un blanc et prénom
    std::function<void()> sauveComment;
    // Liste des listes refaite, liste choisie, sa première personne montrée.
    std::function<void(const QString& table)> montreListe;
};

// Les commandes d'échange de la fenêtre principale (menu de la liste, icônes d'export et
// d'import) : elles ouvrent les fenêtres d'échange selon le support choisi.
class CommandesEchangeFenetre : public QObject
{
    Q_OBJECT

public:
    CommandesEchangeFenetre(QWidget* fenetre, LiensFenetrePrincipale liens);

    void exporteListe();
    void exportePersonne();
    void importe();

    // Le dossier du support amovible : celui des réglages, ou demandé une fois puis gardé.
    QString dossierAmovible();

    // Les tests remplacent le choix du fichier.
    std::function<QString(const QStringList&)> choisitFichier;
    // Les mots de passe de la séance (jamais écrits dans les réglages).
    CoffreSecrets& coffre() { return *coffre_; }

private:
    EnvironnementEchange environnement();
    void exporte(const QString& message, const SelectionExport& selection);

    QWidget* fenetre_;
    LiensFenetrePrincipale liens_;
    std::unique_ptr<CoffreSecrets> coffre_ = std::make_unique<CoffreBureau>();
};

} // namespace echange::ui
