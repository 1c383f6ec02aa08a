#pragma once

#include "platform/rtf/LecteurRtf.h"

#include <QPointF>
#include <QTextEdit>
#include <functional>
#include <optional>

namespace plateforme
{
class Dialogues;
}

namespace principal
{

// L'éditeur de texte riche de la fenêtre des commentaires.
//
// Un paragraphe démesuré s'y édite coupé en plusieurs blocs, que la frappe remet en page un à un.
// Un bloc qui continue le paragraphe du bloc d'avant le porte dans son format de bloc : Qt le défait
// et le refait avec le texte, et la coupure ne tient à aucun curseur. Elle n'est jamais du texte :
// l'éditeur fait lui-même toute modification qui ôte ou ajoute une fin de bloc (Entrée, effacement,
// frappe sur une sélection, couper, coller, déposer), copier n'en garde rien, la frappe et les
// touches d'effacement la traversent comme si elle n'était pas là, et chaque paragraphe montre
// l'alignement qu'il enregistre. Annuler et rétablir sont ceux de Qt : ils rendent le texte avec ses
// coupures.
class EditeurCommentaire : public QTextEdit
{
    Q_OBJECT

public:
    explicit EditeurCommentaire(plateforme::Dialogues& dialogues, QWidget* parent = nullptr);

    // Remplace tout le texte, sans rien à défaire.
    void prends(const rtf::Document& document);
    // Le texte tel qu'il s'enregistre.
    rtf::Document texte() const;
    // Le texte sans mise en forme, un paragraphe par ligne.
    QString texteSimple() const;
    // Aligne les paragraphes que touche la sélection, chacun en entier.
    void aligneParagraphes(Qt::Alignment alignement);

    // Couper, coller, effacer la sélection : ce que font les touches et le menu contextuel.
    void coupe();
    void colle();
    void effaceSelection();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Ôte la sélection du curseur ; les paragraphes qu'elle joint n'en font plus qu'un.
    void supprime(QTextCursor& curseur);
    // Remplace la sélection du curseur par ce que « insere » laisse Qt insérer.
    void remplaceSelection(QTextCursor& curseur, const std::function<void()>& insere);
    // Entrée : un paragraphe commence au curseur.
    void nouveauParagraphe();
    // Les touches d'effacement ; faux pour toute autre touche.
    bool efface(QKeyEvent* e);
    // Insère les paragraphes d'un document au curseur, à la place de sa sélection.
    void insere(QTextCursor& curseur, const rtf::Document& document);
    // Réunit le bloc de `position` à ses voisins du même paragraphe quand l'un d'eux est vide ou que
    // les deux tiennent dans un bloc : une coupure ne reste que là où un long paragraphe la demande.
    void ressoude(int position);
    // La mise en forme de la frappe au curseur, quand celle que Qt donnerait n'est pas celle du texte.
    void suitFormatDeFrappe();
    std::optional<rtf::Document> lisDonnees(const QMimeData& source);

    plateforme::Dialogues& dialogues_;
    // Point où le bouton a été enfoncé dans la sélection : la glisser commence de là.
    std::optional<QPointF> departGlisser_;
};

} // namespace principal
