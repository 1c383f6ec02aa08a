#pragma once

#include "platform/page/ControlePage.h"
#include "reports/Documents.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>

class QLabel;
class QToolBar;
class QStatusBar;
struct Contexte;

namespace page
{
class VuePage;
}
namespace plateforme
{
class Dialogues;
struct ControlesDonnees;
} // namespace plateforme

namespace rapports
{

// La fenêtre des documents : la description du signe de l'année ou du compagnon de route, le
// thème médical avec sa page de garde, ou l'uranologie que la fenêtre des modules écrit sur sa
// page. L'appelant dit quel document il demande ; chaque document est gardé en copie PDF.
class FenetreDocuments : public QWidget
{
    Q_OBJECT

public:
    FenetreDocuments(const Contexte& ctx, plateforme::ControlesDonnees& donnees,
                     plateforme::Dialogues& dialogues, QWidget* proprietaire = nullptr);
    ~FenetreDocuments() override;

    // Montre le document demandé : la fenêtre est créée au besoin ; déjà ouverte, elle refait son
    // document pour ce qui est demandé (une fenêtre qui garderait l'ancien document laisserait
    // croire que la demande a été servie).
    static FenetreDocuments& Montre(QPointer<FenetreDocuments>& instance, GenreDocument genre,
                                    const Contexte& ctx, plateforme::ControlesDonnees& donnees,
                                    plateforme::Dialogues& dialogues, QWidget* proprietaire = nullptr);

    // Construit le document demandé et en garde la copie PDF ; pour l'uranologie, ne pose que le
    // titre : la fenêtre des modules écrit la page et en garde la copie.
    void charge(GenreDocument genre);

    page::ControlePage& pageDocument() { return page_; }
    page::VuePage& vue() { return *vue_; }
    QToolBar& barreOutils() { return *barre_; }
    QString textePanneau(int n) const;
    // Clic d'un bouton de la barre, par sa clé : « Imprime », « Pelorin », « Quitter ».
    void cliqueOutil(const QString& cle);
    // L'adresse du site partenaire qu'ouvre « Pelorin » ; vide, le bouton est caché.
    void montreSitePartenaire(const QString& adresse);

    // Impression et ouverture d'une adresse, remplaçables dans les essais.
    std::function<bool(const page::Document&, QWidget*)> imprime;
    std::function<bool(const QUrl&)> ouvreUrl;

protected:
    void resizeEvent(QResizeEvent* evenement) override;

private:
    const Contexte& ctx_;
    plateforme::ControlesDonnees& donnees_;
    plateforme::Dialogues& dialogues_;
    page::ControlePage page_;
    QToolBar* barre_ = nullptr;
    QString sitePartenaire_;
    page::VuePage* vue_ = nullptr;
    QStatusBar* statut_ = nullptr;
    QLabel* panneaux_[2] = {nullptr, nullptr};
};

} // namespace rapports
