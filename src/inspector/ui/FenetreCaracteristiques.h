#pragma once

#include "inspector/InspecteurTheme.h"
#include "shared/Reglages.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QPrinter;
class QTextEdit;
class QToolButton;

namespace page
{
class ControlePage;
class VuePage;
} // namespace page

namespace inspecteur
{

// Fenêtre « Caractéristiques des éléments du thème » : la description de l'élément du thème sous
// le pointeur, la case « Plus détaillés » et l'impression du texte. Sa place, sa taille et la case
// sont gardées dans les réglages, enregistrés par `sauveReglages` à chaque changement.
class FenetreCaracteristiques : public QWidget
{
    Q_OBJECT

public:
    // `personneDuTheme` nomme la personne dont le thème est dessiné, pour la feuille imprimée.
    FenetreCaracteristiques(Reglages& reglages, std::function<void()> sauveReglages,
                            std::function<QString()> personneDuTheme = {}, QWidget* proprietaire = nullptr);

    // Pose ce que la description nomme ; le reste garde le texte de l'élément précédent.
    void montre(const AffichageElement& affichage);
    bool detaille() const;
    // Vrai quand la fenêtre a repris la place que l'utilisateur lui avait donnée ; sinon son
    // propriétaire la place.
    bool placeRetenue() const { return placeRetenue_; }

    // Imprime la personne du thème, le titre de l'élément et ses trois lignes, puis la sélection
    // du texte, ou tout le texte quand rien n'est choisi.
    void imprimeSur(QPrinter& imprimante);
    // « Imprime » : le dialogue d'impression, ouvert sur la sélection quand il y en a une.
    void imprime();

    // Le titre de l'élément, puis trois lignes « légende : valeur ».
    QLabel* titre() const { return titre_; }
    QLabel* legende1() const { return legende1_; }
    QLabel* valeur1() const { return valeur1_; }
    QLabel* legende2() const { return legende2_; }
    QLabel* valeur2() const { return valeur2_; }
    QLabel* legende3() const { return legende3_; }
    QLabel* valeur3() const { return valeur3_; }
    QCheckBox* caseDetails() const { return caseDetails_; }
    QTextEdit* texteDescription() const { return texteDescription_; }
    QToolButton* boutonImprime() const { return boutonImprime_; }

protected:
    void resizeEvent(QResizeEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void retientGeometrie();
    void placeValeurs();

    Reglages& reglages_;
    std::function<void()> sauveReglages_;
    std::function<QString()> personneDuTheme_;
    QLabel* titre_ = nullptr;
    QLabel* legende1_ = nullptr;
    QLabel* valeur1_ = nullptr;
    QLabel* legende2_ = nullptr;
    QLabel* valeur2_ = nullptr;
    QLabel* legende3_ = nullptr;
    QLabel* valeur3_ = nullptr;
    QCheckBox* caseDetails_ = nullptr;
    QToolButton* boutonImprime_ = nullptr;
    QTextEdit* texteDescription_ = nullptr;
    bool placeRetenue_ = false;
};

// Suit le pointeur sur la page du thème et décrit ce qu'il survole tant que la fenêtre des
// caractéristiques est montrée.
class InspecteurPage : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        // La fenêtre ouverte, nulle quand elle est fermée.
        std::function<FenetreCaracteristiques*()> fenetre;
        // Panneaux 2 (position) et 3 (élément) de la barre d'état.
        std::function<void(int panneau, const QString& texte)> ecritStatut;
    };

    InspecteurPage(page::VuePage& vue, page::ControlePage& page, const SourcesDescriptions& sources,
                   Services services, QObject* parent = nullptr);

    // Pointeur sur la feuille (depuis 0) à la position donnée en twips de la feuille.
    void deplacement(int feuille, double x, double y);
    const EtatInspecteur& etat() const { return etat_; }

private:
    page::VuePage& vue_;
    page::ControlePage& page_;
    SourcesDescriptions sources_;
    Services services_;
    EtatInspecteur etat_;
};

} // namespace inspecteur
