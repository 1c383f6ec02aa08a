#pragma once

#include "inspector/Oracle.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Dialogues.h"
#include "platform/page/ControlePage.h"
#include "shared/TablesNoms.h"

#include <QLabel>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QPushButton;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QToolBar;
class QToolButton;

namespace page
{
class VuePage;
}

namespace inspecteur
{

class FenetreYiKing;

// Trait disponible que la souris fait glisser vers une case.
class ImageTrait : public QLabel
{
    Q_OBJECT

public:
    ImageTrait(int valeur, QWidget* parent);
    int valeur() const { return valeur_; }

protected:
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    int valeur_;
};

// Case de « Ce que dit l'Oracle » : reçoit les traits déposés.
class CaseTrait : public QLabel
{
    Q_OBJECT

public:
    CaseTrait(FenetreYiKing& fenetre, int indice, QWidget* parent);

protected:
    void dragEnterEvent(QDragEnterEvent* evenement) override;
    void dropEvent(QDropEvent* evenement) override;

private:
    FenetreYiKing& fenetre_;
    int indice_;
};

// Fenêtre « Yi King » : les soixante-quatre hexagrammes en liste, l'oracle des trois pièces, et à
// droite la description de l'hexagramme choisi ou trouvé, prête à imprimer. Fermée, elle se
// détruit (WA_DeleteOnClose) : la fenêtre principale la ferme avec les autres en quittant.
class FenetreYiKing : public QWidget
{
    Q_OBJECT

public:
    // `minuteurs` et `graine` : l'horloge et le hasard de l'oracle, remplacés dans les essais ;
    // `ouvreUrl` ouvre le site partenaire (le bureau quand il est vide).
    FenetreYiKing(const TablesNoms& noms, plateforme::Recordset& HEXAGRAMMES,
                  plateforme::Dialogues& dialogues, FabriqueMinuteurs minuteurs = MinuteurHorloge,
                  std::uint64_t graine = Oracle::graineSysteme(),
                  std::function<bool(const QUrl&)> ouvreUrl = {}, QWidget* parent = nullptr);
    ~FenetreYiKing() override;

    // Les actions, comme l'utilisateur les fait.
    void choisitOnglet(int onglet);     // 0 liste, 1 oracle
    void choisitModeTirage(int onglet); // 0 « Auto », 1 « Manuel »
    void cliqueHexagramme(int numero);
    void cliqueOutil(const QString& cle);
    // L'adresse du site partenaire qu'ouvre « Pelorin » ; vide, le bouton est caché.
    void montreSitePartenaire(const QString& adresse);
    void litCases(); // « >> » : lit les cases
    // Dépôt d'un objet glissé sur une case : seuls les quatre traits disponibles comptent.
    void deposeTrait(int indiceCase, const QObject* source);

    Oracle& oracle() { return *oracle_; }
    page::ControlePage& pageDocument() { return page_; }
    page::VuePage* vuePage() const { return vuePage_; }

    QToolBar* barreOutils = nullptr;
    std::array<QToolButton*, 64> boutonsHexagrammes{}; // par trigrammes inférieur puis supérieur
    QTabBar* onglets = nullptr;
    QWidget* panneauOracle = nullptr;
    QTabBar* ongletsTirage = nullptr;
    QLabel* consigneTirage = nullptr;
    QWidget* panneauPieces = nullptr;
    std::array<QLabel*, 3> imagesPieces{};
    QLabel* sommeTirage = nullptr;
    QPushButton* boutonTirage = nullptr;
    std::array<ImageTrait*, 4> traitsDisponibles{};
    std::array<CaseTrait*, 6> casesTraits{};
    QPushButton* boutonLire = nullptr;
    // L'hexagramme trouvé.
    QLabel* imageHexagramme = nullptr;
    QLabel* numeroHexagramme = nullptr;
    QLabel* sensHexagramme = nullptr;
    QLabel* traitsEvolution = nullptr;
    QStatusBar* barreEtat = nullptr;

private:
    void construitListe(QWidget* colonne);
    QWidget* construitOracle();
    void actualiseOracle();
    void montreFace(int piece, int image);
    // Nouveau document : titre puis description de l'hexagramme.
    void ecritHexagramme(int numero, const QString& titre);

    const TablesNoms& noms_;
    plateforme::Recordset& HEXAGRAMMES_;
    plateforme::Dialogues& dialogues_;
    std::function<bool(const QUrl&)> ouvreUrl_;
    QString sitePartenaire_;
    page::ControlePage page_;
    page::VuePage* vuePage_ = nullptr;
    QWidget* liste_ = nullptr;
    QStackedWidget* pile_ = nullptr; // la liste, ou le panneau de l'oracle par-dessus
    std::unique_ptr<Oracle> oracle_;
};

} // namespace inspecteur
