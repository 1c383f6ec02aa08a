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
    FenetreCaracteristiques(Reglages& reglages, std::function<void()> sauveReglages,
                            QWidget* proprietaire = nullptr);

    // Pose ce que la description nomme ; le reste garde le texte de l'élément précédent.
    void montre(const AffichageElement& affichage);
    bool detaille() const;
    // Vrai quand la fenêtre a repris la place que l'utilisateur lui avait donnée ; sinon son
    // propriétaire la place.
    bool placeRetenue() const { return placeRetenue_; }

    // Imprime la sélection du texte, ou tout le texte quand rien n'est choisi.
    void imprimeSur(QPrinter& imprimante);
    // « Imprime » : le dialogue d'impression, ouvert sur la sélection quand il y en a une.
    void Command1_Click();

    QLabel* Label1() const { return Label1_; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Label3() const { return Label3_; }
    QLabel* Label4() const { return Label4_; }
    QLabel* Label5() const { return Label5_; }
    QLabel* Label6() const { return Label6_; }
    QLabel* Label7() const { return Label7_; }
    QCheckBox* Check1() const { return Check1_; }
    QTextEdit* RichTextBox1() const { return RichTextBox1_; }
    QToolButton* Command1() const { return Command1_; }

protected:
    void resizeEvent(QResizeEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void retientGeometrie();
    void placeValeurs();

    Reglages& reglages_;
    std::function<void()> sauveReglages_;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLabel* Label5_ = nullptr;
    QLabel* Label6_ = nullptr;
    QLabel* Label7_ = nullptr;
    QCheckBox* Check1_ = nullptr;
    QToolButton* Command1_ = nullptr;
    QTextEdit* RichTextBox1_ = nullptr;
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
