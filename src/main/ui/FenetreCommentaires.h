#pragma once

#include "main/ui/EditeurCommentaire.h"
#include "platform/dialogs/Dialogues.h"
#include "platform/page/ControlePage.h"

#include <QVariant>
#include <QWidget>
#include <functional>

class QAction;
class QToolBar;
class QToolButton;

namespace page
{
class VuePage;
}

namespace principal
{

// Fenêtre « Commentaires » : petit éditeur de texte riche sur le commentaire de la personne que
// montre la fenêtre principale, avec son aperçu avant impression et le modèle de commentaire.
// Elle n'écrit rien elle-même : la fenêtre principale enregistre le texte dans la fiche.
class FenetreCommentaires : public QWidget
{
    Q_OBJECT

public:
    // `modele` rend le commentaire type de la base de référence.
    FenetreCommentaires(plateforme::Dialogues& dialogues, std::function<QString()> modele,
                        QWidget* parent = nullptr);

    // L'éditeur prend le commentaire d'une fiche (vide quand le champ est vide ou nul).
    void AffComment(const QVariant& Commentaires);
    // Le texte riche de l'éditeur, tel qu'il s'enregistre dans la fiche.
    QString texteRiche() const;
    // Le texte sans mise en forme, pour savoir si le commentaire est vide.
    QString texteSimple() const;
    // Modifié depuis le dernier AffComment ou le dernier enregistrement ?
    bool modifie() const;
    void marqueEnregistre();

    // Enfonce le bouton de l'alignement de la sélection ; une sélection sur des paragraphes
    // d'alignements différents laisse les trois boutons comme ils sont.
    void DetectAlign();
    // Le commentaire mis en page dans le contrôle de page, prêt à imprimer.
    void metEnPage();
    // Le commentaire en page imprimable (aperçu), et sa sortie.
    void apercu();
    void retourEdition();
    // « Prépare le commentaire » : le commentaire type remplace le texte, après confirmation.
    void prepareCommentaire();
    // Boîte des polices, appliquée à la sélection quand l'utilisateur la valide.
    void changePolice();
    // Base en lecture seule : le commentaire se lit, rien ne le modifie.
    void interditEcriture();

    EditeurCommentaire* MemoPage = nullptr;
    page::ControlePage& pageApercu() { return page_; }
    page::VuePage* vuePage() const { return vuePage_; }
    QToolButton* Gras = nullptr;
    QToolButton* Souligne = nullptr;
    QToolButton* Italique = nullptr;
    QToolButton* Barre = nullptr;
    QToolButton* Gauche = nullptr;
    QToolButton* Centre = nullptr;
    QToolButton* Droite = nullptr;
    QToolButton* Police = nullptr;
    QToolButton* Apercu = nullptr;
    QToolButton* Retour = nullptr;
    QToolButton* Modele = nullptr;

Q_SIGNALS:
    // La fenêtre se ferme : son commentaire est à enregistrer.
    void fermee();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QToolButton* bouton(QToolBar* barre, const QString& texte, const QString& bulle, bool aCocher);
    // Les boutons de caractère et d'alignement suivent la sélection.
    void suitSelection();
    void appliqueCaractere(QToolButton* b);
    void aligne(Qt::Alignment alignement);
    void activeMiseEnForme(bool actif);
    // La feuille de l'aperçu tient dans la largeur de la fenêtre, sans barre de défilement
    // horizontale ; elle ne grandit pas au-delà de 100 %.
    void ajusteApercu();

    plateforme::Dialogues& dialogues_;
    std::function<QString()> modele_;
    page::ControlePage page_;
    page::VuePage* vuePage_ = nullptr;
    // Les boutons d'une barre d'outils se montrent et se cachent par leur action.
    QAction* actionApercu_ = nullptr;
    QAction* actionRetour_ = nullptr;
    bool lectureSeule_ = false;
};

} // namespace principal
