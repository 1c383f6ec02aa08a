#include "chart/AfficheTheme.h"
#include "exchange/ui/CommandesEchangeFenetre.h"
#include "inspector/ui/FenetreCaracteristiques.h"
#include "main/SupportEchange.h"
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/FenetrePrincipaleCommun.h"
#include "main/ui/FenetreVilles.h"
#include "main/ui/Images.h"
#include "main/ui/ModeleListePersonnes.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/PanneauDateEtude.h"
#include "persons/BasesDonnees.h"
#include "persons/Configuration.h"
#include "persons/Personne.h"
#include "persons/PremiereActivation.h"
#include "platform/dialogs/ui/DialoguesQt.h"
#include "platform/page/ui/Impression.h"
#include "reports/ui/FenetreDocuments.h"
#include "reports/ui/FenetreRapport.h"
#include "shared/PersonneCourante.h"
#include "shared/Texte.h"
#include "studies/ui/FenetreAstres.h"
#include "studies/ui/FenetrePalais.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace principal
{

// Fenêtre principale : les listes de personnes, la liste ouverte, la navigation d'une personne
// à l'autre, l'ajout et la suppression.

using namespace principal::fenetre;

namespace
{

// Le nom d'une liste tel qu'enregistré dans les réglages, à côté de sa table.
constexpr int kRoleNomListe = Qt::UserRole + 1;

// La vue de la liste des personnes. Pour se mettre en place (défilement, géométrie), une vue en
// arbre passe par toutes ses lignes, cent mille dans une grande base ; cachée (l'onglet de la
// liste n'est pas choisi), elle remet ce travail au moment où elle se montre.
class VueListePersonnes : public QTreeView
{
public:
    void scrollTo(const QModelIndex& index, ScrollHint indication = EnsureVisible) override
    {
        if (isVisible())
            QTreeView::scrollTo(index, indication);
        else
            enAttente_ = true;
    }

protected:
    void updateGeometries() override
    {
        if (isVisible())
            QTreeView::updateGeometries();
        else
            enAttente_ = true;
    }
    void showEvent(QShowEvent* e) override
    {
        QTreeView::showEvent(e);
        if (!enAttente_)
            return;
        enAttente_ = false;
        updateGeometries();
        scrollTo(currentIndex());
    }

private:
    bool enAttente_ = false;
};

} // namespace

QWidget* FenetrePrincipale::construitPanneauListe()
{
    auto* panneau = new QWidget;
    panneau->setAutoFillBackground(true);
    QPalette gris = panneau->palette();
    gris.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    panneau->setPalette(gris);
    auto* v = new QVBoxLayout(panneau);
    v->setContentsMargins(2, 2, 2, 2);
    v->addWidget(construitSupportEchange());
    choixListe_ = new QComboBox;
    v->addWidget(choixListe_);
    listePersonnes_ = new VueListePersonnes;
    modeleListe_ = new ModeleListePersonnes(this);
    listePersonnes_->setModel(modeleListe_);
    listePersonnes_->setRootIsDecorated(false);
    listePersonnes_->setUniformRowHeights(true);
    listePersonnes_->setAllColumnsShowFocus(true);
    listePersonnes_->setSelectionMode(QAbstractItemView::SingleSelection);
    listePersonnes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listePersonnes_->setContextMenuPolicy(Qt::CustomContextMenu);
    listePersonnes_->header()->setStretchLastSection(false);
    listePersonnes_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    listePersonnes_->header()->resizeSection(1, 70);
    v->addWidget(listePersonnes_, 1);
    bandeauxListeVide_[1] = construitBandeauListeVide();
    v->addWidget(bandeauxListeVide_[1], 1);
    // Le bandeau suit le contenu de la liste, quelle que soit la manière dont elle est refaite.
    auto suit = [this] { montreListeVide(); };
    connect(modeleListe_, &QAbstractItemModel::modelReset, this, suit);
    connect(modeleListe_, &QAbstractItemModel::rowsInserted, this, suit);
    connect(modeleListe_, &QAbstractItemModel::rowsRemoved, this, suit);
    return panneau;
}

QWidget* FenetrePrincipale::construitBandeauListeVide()
{
    auto* bandeau = new QWidget;
    auto* v = new QVBoxLayout(bandeau);
    v->setContentsMargins(6, 12, 6, 12);
    auto* texte = new QLabel(QStringLiteral("Cette liste est vide.\n"
                                            "Ajoutez-y une personne, puis saisissez son nom, sa date, "
                                            "son heure et son lieu de naissance."));
    texte->setWordWrap(true);
    texte->setAlignment(Qt::AlignCenter);
    v->addWidget(texte);
    auto* ajoute = new QPushButton(QStringLiteral("Ajouter une personne"));
    ajoute->setObjectName(QStringLiteral("boutonAjoutListeVide"));
    connect(ajoute, &QPushButton::clicked, this,
            [this]
            {
                afficheCaracteristiques();
                AjouteUnePersonne();
            });
    v->addWidget(ajoute, 0, Qt::AlignHCenter);
    v->addStretch(1);
    bandeau->hide();
    return bandeau;
}

void FenetrePrincipale::montreListeVide()
{
    const bool vide = modeleListe_->rowCount() == 0;
    for (QWidget* bandeau : bandeauxListeVide_)
        if (bandeau)
        {
            bandeau->setVisible(vide);
            bandeau->findChild<QPushButton*>()->setEnabled(!lectureSeule_);
        }
    listePersonnes_->setVisible(!vide);
    // Sans personne, rien ne peut être tapé dans le panneau : rien ne serait enregistré.
    PanneauCaracteristiques& c = *panneauCaracteristiques_;
    // En lecture seule, les boîtes se lisent encore ; les autres contrôles restent éteints.
    for (QWidget* controle :
         std::initializer_list<QWidget*>{c.flecheHaut, c.flecheBas, c.Identif[0], c.Identif[1], c.Ville})
        controle->setEnabled(!vide);
    for (QWidget* controle :
         std::initializer_list<QWidget*>{c.choixSexe[0], c.choixSexe[1], c.DateNaissance, c.heureNaissance,
                                         c.choixPaysNaissance, c.boutonChercheVille, c.caseCorrige})
        controle->setEnabled(!vide && !lectureSeule_);
}

void FenetrePrincipale::construitMenuListe()
{
    menuListe_ = new QMenu(this);
    auto entree = [this](const QString& texte, auto action)
    { return menuListe_->addAction(texte, this, action); };
    entree(QStringLiteral("Affiche les caractéristiques"), [this] { afficheCaracteristiques(); });
    entree(QStringLiteral("Affiche le thème astral"),
           [this]
           {
               afficheCaracteristiques();
               plateforme::SablierPortee sablier(*dialogues_);
               contexte_.modes.DecennieFixee = false;
               contexte_.modes.AnalyseStructurelle = false;
               afficheTheme();
           });
    menuListe_->addSeparator();
    entree(QStringLiteral("Interprétation du thème astral"),
           [this]
           {
               afficheCaracteristiques();
               ouvreInterpretation();
           });
    menuListe_->addSeparator();
    entree(QStringLiteral("Ajoute une personne"),
           [this]
           {
               afficheCaracteristiques();
               AjouteUnePersonne();
           });
    SuppPersonne_ = entree(QStringLiteral("Supprime la personne"), [this] { SupprimeThemePersonne(); });
    auto* commandes = findChild<echange::ui::CommandesEchangeFenetre*>();
    ExpPersonne_ =
        entree(QStringLiteral("Exporte la personne"), [commandes] { commandes->exportePersonne(); });
    menuListe_->addSeparator();
    ImpDonnees_ = entree(QString(), [commandes] { commandes->importe(); });
    majLegendesMenu(nomMenuListe_);
}

void FenetrePrincipale::construitListesPersonnes()
{
    const QSignalBlocker bloque(choixListe_);
    choixListe_->clear();
    int choisie = 0;
    for (const personnes::ListePersonnes& liste : personnes::ListesDeLaBase(donnees_.personnes))
    {
        // Le nom enregistré se compare tel quel, casse comprise.
        if (liste.texte == contexte_.reglages.NomListe)
            choisie = choixListe_->count();
        // La liste montre le nom composé ; le réglage garde le nom tel qu'enregistré.
        choixListe_->addItem(principal::images::IconeListe(liste.celebres), texte::Typographie(liste.texte),
                             liste.table);
        choixListe_->setItemData(choixListe_->count() - 1, liste.texte, kRoleNomListe);
    }
    if (choixListe_->count() == 0)
        return;
    choixListe_->setCurrentIndex(choisie);
    const QString table = choixListe_->itemData(choisie).toString();
    if (auto ouvert = personnes::OuvreListe(donnees_.PERSONNE, donnees_.personnes, table); !ouvert)
        signaleEchec(QStringLiteral("La liste « %1 » ne peut pas être ouverte.").arg(table), ouvert.erreur());
}

void FenetrePrincipale::construitGroupes()
{
    const QSignalBlocker bloque(choixGroupe_);
    choixGroupe_->clear();
    const QIcon icone = principal::images::IconeGroupe();
    choixGroupe_->addItem(icone, QStringLiteral("Aucun"));
    for (const personnes::ElementGroupe& g :
         personnes::ChargeGroupes(donnees_.GROUPES, donnees_.TYPEDISPO, contexte_.groupes))
        // Le groupe choisi se retrouve par son rang : son nom ne sert qu'à être lu.
        choixGroupe_->addItem(icone, texte::Typographie(g.texte), g.signet);
    choixGroupe_->setCurrentIndex(0);
}

void FenetrePrincipale::majListView()
{
    ecritChampsLies();
    // La liste suit le jeu des personnes : les lignes que la vue montre se relisent. Une ligne
    // ôtée déplace la ligne courante de la vue, et ce déplacement n'est pas un clic : le signal
    // porterait le rang d'avant la suppression, celui d'une autre personne une fois la ligne ôtée.
    const QSignalBlocker bloque(listePersonnes_->selectionModel());
    modeleListe_->suit(donnees_.PERSONNE);
    listePersonnes_->viewport()->update();
}

void FenetrePrincipale::InitCarac()
{
    majListView();
    plateforme::Recordset& p = donnees_.PERSONNE;
    const bool surUneLigne = p.estOuvert() && !p.estBOF() && !p.estEOF();
    // La personne se retrouve par son numéro : un homonyme ne la remplace jamais.
    const int ligne = surUneLigne ? modeleListe_->ligneDe(p.Bookmark()) : -1;
    if (ligne >= 0)
    {
        selectionneLigne(ligne);
        // L'export et la suppression traitent la personne montrée : ils la nomment (après un
        // import, les flèches, une suppression), pas la dernière cliquée.
        contexte_.personne.NomCourant = champTexte(p, "Nom");
        contexte_.personne.PrenomCourant = champTexte(p, "Prenom");
        majLegendesMenu(modeleListe_->element(ligne).nom);
        MajCarac(modeleListe_->element(ligne).nom);
    }
    else
        MajCarac(QString());
    PersonneDateClick();
}

void FenetrePrincipale::selectionneLigne(int ligne)
{
    // La personne est déjà courante : le choix de son élément n'est pas un clic.
    const QSignalBlocker bloque(listePersonnes_->selectionModel());
    const QModelIndex index = modeleListe_->index(ligne, 0);
    listePersonnes_->setCurrentIndex(index);
    listePersonnes_->scrollTo(index);
    listePersonnes_->viewport()->update();
}

void FenetrePrincipale::majLegendesMenu(const QString& nomEntier)
{
    nomMenuListe_ = nomEntier;
    if (!ImpDonnees_)
        return;
    // L'export et l'import passent par le support choisi sous la liste : le menu le nomme.
    const principal::SupportEchange support = principal::DecritSupport(supportEchange_);
    ImpDonnees_->setText(QStringLiteral("Importe les données ") + support.depuis);
    if (nomEntier.isEmpty())
        return;
    // Un nom très long n'élargit pas le menu au-delà de l'écran.
    const QString nom = menuListe_->fontMetrics().elidedText(nomEntier, Qt::ElideMiddle, 320);
    ExpPersonne_->setText(QStringLiteral("Exporte ") + support.vers + QStringLiteral(" le thème de\u00A0: ") +
                          nom);
    SuppPersonne_->setText(QStringLiteral("Supprime de la liste le thème de\u00A0: ") + nom);
}

void FenetrePrincipale::choisitListe(int index)
{
    if (index < 0 || index >= choixListe_->count())
        return;
    ecritChampsLies();
    const QString table = choixListe_->itemData(index).toString();
    if (auto ouvert = personnes::OuvreListe(donnees_.PERSONNE, donnees_.personnes, table); !ouvert)
    {
        signaleEchec(QStringLiteral("La liste « %1 » ne peut pas être ouverte.").arg(table), ouvert.erreur());
        // La liste ouverte reste la précédente, et la liste des listes le montre.
        const QSignalBlocker bloque(choixListe_);
        choixListe_->setCurrentIndex(choixListe_->findData(donnees_.PERSONNE.table()));
        return;
    }
    contexte_.reglages.NomListe = choixListe_->itemData(index, kRoleNomListe).toString();
    SauveConfig();
    InitCarac();
}

void FenetrePrincipale::cliqueListe(int ligne)
{
    if (ligne < 0 || ligne >= modeleListe_->rowCount())
        return;
    const personnes::ElementListe element = modeleListe_->element(ligne);
    plateforme::Recordset& p = donnees_.PERSONNE;
    if (p.RecordCount() > 0)
    {
        ecritChampsLies();
        const bool trouvee = personnes::AllerALaPersonne(p, element.id);
        contexte_.personne.NomCourant = champTexte(p, "Nom");
        contexte_.personne.PrenomCourant = champTexte(p, "Prenom");
        if (!trouvee)
            return;
        contexte_.personne.ModeSelectionPalais = 0;
        contexte_.personne.NumPalaisSelectionne = 0;
    }
    majLegendesMenu(element.nom);
    MajCarac(element.nom);
    PersonneDateClick();
}

void FenetrePrincipale::doubleCliqueListe(int ligne)
{
    // Le premier clic du double clic a déjà rendu la personne courante.
    if (ligne < 0 || ligne >= modeleListe_->rowCount())
        return;
    afficheCaracteristiques();
    contexte_.modes.DecennieFixee = false;
    contexte_.modes.AnalyseStructurelle = false;
    afficheTheme();
}

void FenetrePrincipale::personneSuivante()
{
    vaAuVoisin(+1);
}

void FenetrePrincipale::personnePrecedente()
{
    vaAuVoisin(-1);
}

void FenetrePrincipale::vaAuVoisin(int sens)
{
    plateforme::Recordset& p = donnees_.PERSONNE;
    auto horsListe = [&p, sens] { return sens > 0 ? p.estEOF() : p.estBOF(); };
    if (!p.estOuvert() || p.RecordCount() == 0 || horsListe())
        return;
    ecritChampsLies();
    sens > 0 ? p.MoveNext() : p.MovePrevious();
    // Au-delà du bout de la liste, on y revient sans remplir le panneau à nouveau.
    if (horsListe())
    {
        sens > 0 ? p.MoveLast() : p.MoveFirst();
        return;
    }
    InitCarac();
}

void FenetrePrincipale::AjouteUnePersonne()
{
    plateforme::Recordset& p = donnees_.PERSONNE;
    if (!p.estOuvert())
        return;
    {
        plateforme::SablierPortee sablier(*dialogues_);
        ecritChampsLies();
        auto ajoutee = personnes::AjoutePersonne(p, donnees_.personnes);
        if (!ajoutee)
        {
            signaleEchec(QStringLiteral("La personne n'a pas été ajoutée."), ajoutee.erreur());
            return;
        }
        InitCarac();
    }
    // Le prénom prend le focus une fois la personne montrée : dans une liste qui était vide, les
    // zones du panneau ne s'allument qu'avec elle, et une zone éteinte refuse le focus.
    QLineEdit* prenom = panneauCaracteristiques_->Identif[1];
    prenom->setFocus();
    dialogues_->message(
        QStringLiteral("Une personne a été ajoutée dans la liste.\r"
                       "Changez le nom et le prénom, puis saisissez ses date, heure et lieu de "
                       "naissance.\r"
                       "Si le pays de naissance n'est pas dans la liste des lieux, décochez la case "
                       "« Corrige » et saisissez l'heure solaire !"),
        plateforme::Boutons::Ok, QStringLiteral("Avertissement !"));
    // Quitté pour le message, le prénom a été relu dans la fiche et a perdu sa sélection ; sans
    // gestionnaire de fenêtres, la fenêtre ne lui rend pas le focus d'elle-même. Il le reprend,
    // tout choisi : ce que l'on tape le remplace.
    prenom->setFocus();
    prenom->selectAll();
}

void FenetrePrincipale::SupprimeThemePersonne()
{
    plateforme::Recordset& p = donnees_.PERSONNE;
    if (!p.estOuvert())
        return;
    const QString abandon = QStringLiteral("La suppression est abandonnée !");
    if (p.RecordCount() <= 1)
    {
        dialogues_->message(
            QStringLiteral("Vous ne pouvez pas supprimer la dernière personne de la base !\r") + abandon,
            plateforme::Boutons::Ok);
        return;
    }
    const QString question = QStringLiteral("Voulez-vous supprimer %1 %2 de la base de données ?")
                                 .arg(champTexte(p, "Prenom"), champTexte(p, "Nom"));
    if (dialogues_->message(question, plateforme::Boutons::OuiNon) != plateforme::Reponse::Oui ||
        dialogues_->message(QStringLiteral("Êtes-vous sûr ?"), plateforme::Boutons::OuiNon) !=
            plateforme::Reponse::Oui)
    {
        dialogues_->message(abandon, plateforme::Boutons::Ok);
        return;
    }
    ecritChampsLies();
    if (auto fait = personnes::SupprimePersonne(p, donnees_.personnes); !fait)
    {
        signaleEchec(QStringLiteral("La personne n'a pas été supprimée."), fait.erreur());
        return;
    }
    InitCarac();
}

} // namespace principal
