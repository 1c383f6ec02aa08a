/*
 * Builds the main window's tool bar, the display check boxes, the side button row and the
 * exchange-support strip, and sends their clicks to handlers that switch on a key string. Tool and
 * side buttons are stored by key in boutonsOutils_, and boutonOutils looks them up there.
 * Check-box state lives in contexte_.cases: each click goes through a personnes helper, then
 * montreCases copies that state back onto the boxes with their signals blocked. The study windows
 * and the comments window are created the first time they are needed and kept in members. A
 * comment that arrives before its window exists waits in commentaireEnAttente_ until the window is
 * built.
 */
#include "chart/GrillePalais.h"
#include "chart/astres/ChargementAstres.h"
#include "chart/periodes/Decennies.h"
#include "drawing/Documents.h"
#include "drawing/Icones.h"
#include "drawing/ui/LecteurPdf.h"
#include "exchange/ui/CommandesEchangeFenetre.h"
#include "main/SupportEchange.h"
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/FenetrePrincipaleCommun.h"
#include "main/ui/Images.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/Impression.h"
#include "platform/page/ui/VuePage.h"
#include "reports/FenetreRapportRegles.h"
#include "shared/Journal.h"
#include "shared/PersonneCourante.h"
#include "studies/ui/FenetreAstres.h"
#include "studies/ui/FenetrePalais.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace principal
{

// Les barres d'outils de la fenêtre principale, les options d'affichage, le support d'échange et
// la fenêtre des commentaires.

namespace
{

// L'image n du bouton des décennies (26 à 39 pour les décennies 1 à 14) : le numéro de la
// décennie dans un cadre, dessiné sur 32 pixels et mis à la taille demandée.
QIcon IconeDecennie(int image)
{
    // The decade number is computed once, when the icon is built, and captured by value, so every
    // repaint of the icon draws the same text.
    return dessin::IconePeinte(
        [numero = QString::number(image - 25)](QPainter& peintre, const QRect& carre)
        {
            // All drawing uses a 32-unit square that is scaled onto the requested rectangle; a
            // 16×16 rectangle, for example, halves every coordinate and the 15-pixel font.
            peintre.scale(carre.width() / 32.0, carre.height() / 32.0);
            peintre.setPen(QPen(QColor(0x80, 0, 0), 2));
            peintre.setBrush(QColor(0xFF, 0xF0, 0xD0));
            // The frame is inset by 2 units on each side, so the 2-wide pen stays inside the
            // square.
            peintre.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
            QFont f = peintre.font();
            f.setBold(true);
            f.setPixelSize(15);
            peintre.setFont(f);
            // The text is centred in the whole square, which has the same centre as the inset
            // frame.
            peintre.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, numero);
        });
}

} // namespace

QToolButton* FenetrePrincipale::boutonOutils(const QString& cle) const
{
    // Returns nullptr for an unknown key, and the callers in this file use the result directly, so
    // every key they pass must be one that was inserted.
    return boutonsOutils_.value(cle, nullptr);
}

void FenetrePrincipale::construitBarreOutils()
{
    // Each button is stored under its key and appended to the bar when it is created, so the order
    // of these calls is the order of the bar.
    auto bouton = [this](const QString& cle, const QString& bulle, const QIcon& icone, bool aCocher)
    {
        auto* b = new QToolButton;
        b->setIcon(icone);
        b->setToolTip(bulle);
        b->setCheckable(aCocher);
        b->setAutoRaise(true);
        boutonsOutils_.insert(cle, b);
        barreOutils_->addWidget(b);
        return b;
    };
    using dessin::CleIcone;
    using dessin::Icone;
    // Éteint tant qu'aucun thème n'est dessiné sur la page (FenetrePrincipale::themePret).
    bouton(QStringLiteral("Imprime"), QStringLiteral("Imprimer"), Icone(CleIcone::Imprime), false)
        ->setEnabled(false);
    barreOutils_->addSeparator();
    bouton(QStringLiteral("Astres"), QStringLiteral("Liste des astres"), Icone(CleIcone::ListeAstres), true);
    bouton(QStringLiteral("Palais"), QStringLiteral("Étude des groupes d’un palais"), Icone(CleIcone::Palais),
           true);
    barreOutils_->addSeparator();
    bouton(QStringLiteral("AstresMobiles"), QStringLiteral("Méthode Astres Mobiles"),
           Icone(CleIcone::AstresMobiles), true);
    bouton(QStringLiteral("Portails"), QStringLiteral("Méthode des Portails"), Icone(CleIcone::Portail),
           true);
    // The button starts with the icon for decade 1 until choisitDecennie or montreDecennie
    // replaces it.
    QToolButton* decennies = bouton(QStringLiteral("Décennies"), QStringLiteral("Méthode des Décennies"),
                                    IconeDecennie(periodes::ImageBoutonDecennies(1)), true);
    menuDecennies_ = new QMenu(this);
    // Each action captures its own k by value, so entry k passes decade k to choisitDecennie.
    for (int k = 1; k <= 14; ++k)
        // Les mêmes légendes que celles du thème dessiné (« Décennie 1 [2-11] »), ses âges en moins.
        menuDecennies_->addAction(QStringLiteral("Décennie %1").arg(k), this,
                                  [this, k] { choisitDecennie(k); });
    decennies->setMenu(menuDecennies_);
    // In this mode the main part of the button stays a checkable toggle, handled by cliqueOutil,
    // and only the arrow opens the menu; choosing an entry does not change the check state.
    decennies->setPopupMode(QToolButton::MenuButtonPopup);
    barreOutils_->addSeparator();
    bouton(QStringLiteral("Calcule"), QStringLiteral("Actualise et calcule le thème"),
           Icone(CleIcone::Calcule), false);
    bouton(QStringLiteral("Analyse"), QStringLiteral("Interprétation du thème"),
           Icone(CleIcone::Interpretation), false);
    bouton(QStringLiteral("AnalyseFlash"), QStringLiteral("Analyse Flash du thème astral"),
           Icone(CleIcone::Flash), false);
    bouton(QStringLiteral("Calendrier"), QStringLiteral("Calendriers et modules d’étude"),
           Icone(CleIcone::Calendrier), false);
    barreOutils_->addSeparator();
    // The study-date area sits between two separators; construitOptionsAffichage later adds the
    // hours check box to its layout.
    barreOutils_->addWidget(zoneDateEtude_);
    barreOutils_->addSeparator();
    bouton(QStringLiteral("Sortie"), QStringLiteral("Sortie"), Icone(CleIcone::Quitte), false);

    // Each button registered so far gets one clicked connection, and its lambda keeps a copy of
    // the key for cliqueOutil to switch on.
    for (auto it = boutonsOutils_.cbegin(); it != boutonsOutils_.cend(); ++it)
        connect(it.value(), &QToolButton::clicked, this, [this, cle = it.key()] { cliqueOutil(cle); });
    // A print request raised by the page control itself opens the print dialog on the page's
    // document directly, without the blank-page check that imprime makes.
    connect(&page_, &page::ControlePage::impressionDemandee, this,
            [this] { page::ImprimeAvecDialogue(page_.document(), this); });
}

void FenetrePrincipale::construitOptionsAffichage()
{
    // Legends and tooltips are UTF-8 literals, converted with fromUtf8 because they contain
    // accented letters; the first two boxes have empty tooltips.
    struct Case
    {
        const char* legende;
        const char* bulle;
    };
    const Case cases[6] = {
        {"Langue Française", ""},
        {"Brillance", ""},
        {"Influence", "Affiche l’aspect faste (+) ou néfaste (−) de l’astre"},
        {"Couleur", "Affiche les couleurs en fonction de l’élément de l’astre"},
        {"Qualité", "Affiche l’aspect yang (+) ou yin (−) de l’astre"},
        {"Couples", "Affiche les couples astraux"},
    };
    // bandeOptions_ must already carry a horizontal box layout, since static_cast does not check
    // the type.
    auto* options = static_cast<QHBoxLayout*>(bandeOptions_->layout());
    for (int i = 0; i < 6; ++i)
    {
        casesAffichage_[i] = new QCheckBox(QString::fromUtf8(cases[i].legende));
        casesAffichage_[i]->setToolTip(QString::fromUtf8(cases[i].bulle));
        // Inserting at index i places the six boxes at positions 0 to 5, in front of anything the
        // layout already holds.
        options->insertWidget(i, casesAffichage_[i]);
        // clicked fires only on user action, not on setChecked, so only real clicks reach
        // cocheAffichage, with i naming the box.
        connect(casesAffichage_[i], &QCheckBox::clicked, this,
                [this, i](bool coche) { cocheAffichage(i, coche); });
    }
    caseHeure_ = new QCheckBox(QStringLiteral("Heures dès minuit"));
    caseHeure_->setToolTip(
        QStringLiteral("Compter les heures chinoises à partir de minuit (la première de 0 h à "
                       "2 h) plutôt qu’à partir de 23 h"));
    // zoneDateEtude_ must already have a box layout, for the same reason as above.
    static_cast<QBoxLayout*>(zoneDateEtude_->layout())->addWidget(caseHeure_);
    connect(caseHeure_, &QCheckBox::clicked, this, [this](bool coche) { cocheHeure(coche); });
    choixGroupe_->setToolTip(QStringLiteral("Mise en évidence d’un Groupe"));
    // activated fires only when the user picks an entry, not when the index is set from code.
    connect(choixGroupe_, &QComboBox::activated, this, [this](int index) { choisitGroupe(index); });
    // Aligns the new boxes with the stored state straight away.
    montreCases();
}

QWidget* FenetrePrincipale::construitBarreLaterale()
{
    // Une rangée de boutons plutôt qu'une barre d'outils : les six tiennent dans la largeur du
    // panneau, sans menu de débordement.
    auto* barre = new QWidget;
    barre->setObjectName(QStringLiteral("barreLaterale"));
    auto* h = new QHBoxLayout(barre);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    // Unlike the tool-bar helper, each side button is connected as soon as it is created, and it
    // is also registered in boutonsOutils_ so that boutonOutils finds it by key.
    auto bouton = [this, h](const QString& cle, const QString& bulle, dessin::CleIcone icone)
    {
        auto* b = new QToolButton;
        b->setIcon(dessin::Icone(icone));
        b->setToolTip(bulle);
        b->setAutoRaise(true);
        boutonsOutils_.insert(cle, b);
        h->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, cle] { cliqueOutilLateral(cle); });
    };
    // A 6-pixel gap separates the groups of buttons.
    auto separateur = [h] { h->addSpacing(6); };
    using dessin::CleIcone;
    bouton(QStringLiteral("Ajoute"), QStringLiteral("Ajouter une personne"), CleIcone::AjoutePersonne);
    bouton(QStringLiteral("Supprime"), QStringLiteral("Supprimer une personne"), CleIcone::SupprimePersonne);
    separateur();
    bouton(QStringLiteral("Liste"), QStringLiteral("Affiche la Liste des personnes de la base"),
           CleIcone::ListePersonnes);
    bouton(QStringLiteral("Crédit"), QStringLiteral("Crédits"), CleIcone::Info);
    separateur();
    // Le site partenaire est un réglage, vide par défaut : sans adresse, pas de bouton.
    const QString site = rapports::AdresseSitePartenaire(contexte_.reglages);
    // The Internet button is still created and registered when the address is empty, so looking up
    // its key never returns null; its tooltip shows the address after a non-breaking space.
    bouton(QStringLiteral("Internet"), QStringLiteral("Site partenaire\u00A0: ") + site, CleIcone::Internet);
    boutonsOutils_.value(QStringLiteral("Internet"))->setVisible(!site.isEmpty());
    separateur();
    bouton(QStringLiteral("Aide"), QStringLiteral("Aide sur le logiciel"), CleIcone::Aide);
    // The stretch keeps the buttons packed to the left.
    h->addStretch(1);
    return barre;
}

QWidget* FenetrePrincipale::construitSupportEchange()
{
    // The callbacks are read when they are called, so the commands see the current support number,
    // table and person, not their values at build time.
    auto* commandes = new echange::ui::CommandesEchangeFenetre(
        this, {&donnees_.personnes, dialogues_, &contexte_.reglages, [this] { SauveConfig(); },
               parametres_.dossierUtilisateur, [this] { return supportEchange_; },
               [this] { return donnees_.PERSONNE.table(); },
               [this] { return personnes::Compteur(donnees_.PERSONNE); },
               [this] { return contexte_.personne.NomCourant + ' ' + contexte_.personne.PrenomCourant; },
               [this] { ecritChampsLies(); },
               [this](const QString& table)
               {
                   // After an import, the list name becomes "Liste " followed by the table name;
                   // the lists are then rebuilt, the settings saved and the characteristics
                   // reinitialised, in that order.
                   contexte_.reglages.NomListe = QStringLiteral("Liste ") + table;
                   construitListesPersonnes();
                   SauveConfig();
                   InitCarac();
               }});
    auto* strip = new QWidget;
    auto* v = new QVBoxLayout(strip);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    iconeSupport_ = new QLabel;
    iconeSupport_->setAlignment(Qt::AlignCenter);
    iconeSupport_->setToolTip(QStringLiteral("Cliquez pour changer de lecteur"));
    iconeSupport_->setCursor(Qt::PointingHandCursor);
    // The window filters the label's events, so a click on the icon is handled by the window's
    // event filter rather than by the label.
    iconeSupport_->installEventFilter(this);
    legendeSupport_ = new QLabel;
    legendeSupport_->setAlignment(Qt::AlignCenter);
    v->addWidget(iconeSupport_);
    v->addWidget(legendeSupport_);
    // Icônes d'export et d'import de la liste, selon le support.
    auto* icones = new QHBoxLayout;
    // Each tuple gives an object name, an icon and a command member; montreSupport finds the
    // buttons by these object names, so the names must stay the same.
    for (const auto& [nom, image, commande] :
         {std::tuple{"iconeExport", dessin::CleIcone::Exporte,
                     &echange::ui::CommandesEchangeFenetre::exporteListe},
          std::tuple{"iconeImport", dessin::CleIcone::Importe,
                     &echange::ui::CommandesEchangeFenetre::importe}})
    {
        auto* b = new QToolButton;
        b->setObjectName(QString::fromLatin1(nom));
        b->setIcon(dessin::Icone(image));
        b->setAutoRaise(true);
        // A click calls the member function directly on the commands object.
        connect(b, &QToolButton::clicked, commandes, commande);
        icones->addWidget(b);
    }
    v->addLayout(icones);
    // The strip starts on support 1. montreSupport is given the strip because the buttons are not
    // yet under the window.
    supportEchange_ = 1;
    montreSupport(strip);
    return strip;
}

void FenetrePrincipale::changeSupport()
{
    // When SupportSuivant returns the current number, there is no other support to move to, and
    // nothing is redrawn.
    const int suivant = principal::SupportSuivant(supportEchange_);
    if (suivant == supportEchange_)
        return;
    supportEchange_ = suivant;
    // findChild searches recursively, so the buttons are found under the window once the strip is
    // part of it.
    montreSupport(this);
}

void FenetrePrincipale::montreSupport(QWidget* icones)
{
    const principal::SupportEchange s = principal::DecritSupport(supportEchange_);
    legendeSupport_->setText(s.legende);
    // Les images des trois supports d'échange.
    const dessin::CleIcone image = supportEchange_ == 2   ? dessin::CleIcone::Disque
                                   : supportEchange_ == 3 ? dessin::CleIcone::Reseau
                                                          : dessin::CleIcone::Disquette;
    iconeSupport_->setPixmap(dessin::Icone(image).pixmap(32, 32));
    // findChild returns null when nothing matches, so these lines need the buttons named at
    // creation to sit under the given widget.
    icones->findChild<QToolButton*>(QStringLiteral("iconeExport"))->setToolTip(s.bulleExport);
    icones->findChild<QToolButton*>(QStringLiteral("iconeImport"))->setToolTip(s.bulleImport);
    majLegendesMenu(nomMenuListe_);
}

void FenetrePrincipale::cliqueOutil(const QString& cle)
{
    Modes& m = contexte_.modes;
    QToolButton* b = boutonOutils(cle);
    if (cle == QStringLiteral("AstresMobiles"))
    {
        // Checkable buttons have already toggled when clicked fires, so isChecked gives the new
        // state, which is stored before the redraw.
        m.MethodeAstresMobiles = b->isChecked();
        redessine();
    }
    else if (cle == QStringLiteral("Portails"))
    {
        // For these keys the characteristics panel is shown first, then the mode is set and the
        // theme redrawn.
        afficheCaracteristiques();
        m.MethodePortails = b->isChecked();
        redessine();
    }
    else if (cle == QStringLiteral("Décennies"))
    {
        // Le bouton a déjà basculé au clic : enfoncé, la décennie est fixée.
        afficheCaracteristiques();
        m.DecennieFixee = b->isChecked();
        redessine();
    }
    else if (cle == QStringLiteral("Calcule"))
    {
        afficheCaracteristiques();
        redessine();
    }
    else if (cle == QStringLiteral("Analyse"))
    {
        afficheCaracteristiques();
        ouvreInterpretation();
    }
    else if (cle == QStringLiteral("AnalyseFlash"))
    {
        afficheCaracteristiques();
        ouvreFlash();
    }
    else if (cle == QStringLiteral("Calendrier"))
        ouvreModules();
    else if (cle == QStringLiteral("Astres") || cle == QStringLiteral("Palais"))
        basculeFenetreEtude(cle);
    else if (cle == QStringLiteral("Imprime"))
        imprime();
    else if (cle == QStringLiteral("Sortie"))
        close();
}

etudes::FenetreAstres* FenetrePrincipale::fenetreAstres() const
{
    return fenetreAstres_;
}

etudes::FenetrePalais* FenetrePrincipale::fenetrePalais() const
{
    return fenetrePalais_;
}

void FenetrePrincipale::basculeFenetreEtude(const QString& cle)
{
    QToolButton* touche = boutonOutils(cle);
    const bool astres = cle == QStringLiteral("Astres");
    // Null when the matching window is not open.
    QWidget* ouverte = astres ? static_cast<QWidget*>(fenetreAstres_) : static_cast<QWidget*>(fenetrePalais_);
    // An uncheck closes any open window; the button is already unchecked, so nothing else is
    // needed.
    if (!touche->isChecked())
    {
        if (ouverte)
            ouverte->close();
        return;
    }
    // A check while the window is already open only brings it to the front.
    if (ouverte)
    {
        ouverte->raise();
        return;
    }
    // The wait cursor covers building, placing and showing the window, and is restored after show.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget* fenetre = nullptr;
    if (astres)
        fenetre = fenetreAstres_ = new etudes::FenetreAstres(
            contexte_, donnees_, etatEtudes_, [this] { redessine(); }, this);
    else
        fenetre = fenetrePalais_ = new etudes::FenetrePalais(
            contexte_, [this] { redessine(); }, this);
    fenetresEtudes_.add(fenetre);
    // The window is placed against the page view, using the size remembered under the key for its
    // kind.
    plateforme::PlaceFenetre(
        *fenetre, *vuePage_,
        tailleRetenue(astres ? QStringLiteral("TailleFenAstres") : QStringLiteral("TailleFenPalais")));
    // Fermée par n'importe quel chemin, la fenêtre relâche sa touche.
    connect(fenetre, &QObject::destroyed, touche,
            [touche]
            {
                // Signals are blocked so that unchecking the button from code emits nothing.
                const QSignalBlocker bloque(touche);
                touche->setChecked(false);
            });
    fenetre->show();
    QApplication::restoreOverrideCursor();
}

void FenetrePrincipale::choisitDecennie(int k)
{
    // Out-of-range numbers are ignored: no state, icon or fixed-decade flag changes.
    if (k < 1 || k > 14)
        return;
    contexte_.NumDecennie = k;
    boutonOutils(QStringLiteral("Décennies"))->setIcon(IconeDecennie(periodes::ImageBoutonDecennies(k)));
}

void FenetrePrincipale::montreDecennie()
{
    // Clamped for the icon, so a stored 0 shows decade 1 and 20 shows decade 14.
    const int k = std::clamp(contexte_.NumDecennie, 1, 14);
    boutonOutils(QStringLiteral("Décennies"))->setIcon(IconeDecennie(periodes::ImageBoutonDecennies(k)));
    const QStringList legendes = periodes::LegendesMenuDecennies(contexte_.theme.NumCuc);
    const QList<QAction*> entrees = menuDecennies_->actions();
    // The loop stops at the shorter list, so any action without a new legend keeps its previous
    // text.
    for (int i = 0; i < entrees.size() && i < legendes.size(); ++i)
        entrees[i]->setText(legendes[i]);
}

void FenetrePrincipale::redessine()
{
    // Every redraw started from these controls first clears the structural-analysis mode.
    contexte_.modes.AnalyseStructurelle = false;
    afficheTheme();
}

void FenetrePrincipale::imprime()
{
    // Avant tout thème, la page est blanche : l'imprimer ne donnerait qu'une feuille vide.
    if (principal::fenetre::pageBlanche(page_))
    {
        dialogues_->message(QStringLiteral("Aucun thème n'est affiché : il n'y a rien à imprimer."),
                            plateforme::Boutons::Ok, QStringLiteral("Avertissement"));
        return;
    }
    // Short-circuit: the question is asked only when there is comment text, and
    // fenetreCommentaires() creates the comments window here if it does not exist yet.
    const bool avecCommentaire =
        !fenetreCommentaires()->texteSimple().isEmpty() &&
        dialogues_->message(QStringLiteral("Voulez-vous imprimer les commentaires avec le thème ?"),
                            plateforme::Boutons::OuiNon,
                            QStringLiteral("Question")) == plateforme::Reponse::Oui;
    // The theme page prints first; the comments, if wanted, go out as a second print job.
    page_.Action(page::ActionPage::Impression);
    if (avecCommentaire)
    {
        // Le commentaire s'imprime tel que l'éditeur le tient, aperçu ouvert ou non.
        fenetreCommentaires_->metEnPage();
        fenetreCommentaires_->pageApercu().Action(page::ActionPage::Impression);
    }
}

void FenetrePrincipale::cliqueOutilLateral(const QString& cle)
{
    // File names are appended to this folder with no separator added, so it must already end with
    // one.
    const QString dossier = contexte_.RepertoireAppli;
    if (cle == QStringLiteral("Ajoute"))
        AjouteUnePersonne();
    else if (cle == QStringLiteral("Supprime"))
        SupprimeThemePersonne();
    else if (cle == QStringLiteral("Liste"))
        choisitOnglet(2);
    else if (cle == QStringLiteral("Crédit"))
        dessin::StartDoc(*dialogues_, dossier + QStringLiteral("credit.pdf"),
                         QStringLiteral("Lecteur de documents PDF"), {}, dessin::LecteurPdf::Ouvreur(this));
    else if (cle == QStringLiteral("Internet"))
        dessin::StartDoc(*dialogues_, rapports::AdresseSitePartenaire(contexte_.reglages),
                         QStringLiteral("Navigateur Internet"));
    else if (cle == QStringLiteral("Aide"))
        dessin::StartDoc(*dialogues_, dossier + QStringLiteral("guide.pdf"),
                         QStringLiteral("Lecteur de documents PDF"), {}, dessin::LecteurPdf::Ouvreur(this));
}

personnes::ReactionsCases FenetrePrincipale::reactionsCases()
{
    personnes::ReactionsCases r;
    // Gathers the callbacks that the check-box helpers run after changing state.
    r.sauveReglages = [this] { SauveConfig(); };
    // La table de hiérarchie n'existe qu'après la première activation ; tant que les astres
    // attendent leur premier usage, leur lecture prendra la case telle qu'elle sera.
    r.refaitHierarchie = [this]
    {
        // The hierarchy is refilled only when the astres have been read and hierarchy 1 is
        // non-empty; otherwise nothing runs.
        if (contexte_.astres.lue() && !contexte_.astres.HierarchieAstres(1).isEmpty())
            theme::RemplitHierarchieAstres(contexte_.astres, contexte_.options.AffFaste);
    };
    return r;
}

void FenetrePrincipale::cocheAffichage(int index, bool coche)
{
    // The helper may change other entries too, so every box is re-synced afterwards.
    personnes::CocheCaseAffichage(contexte_.cases, contexte_.options, index, coche, reactionsCases());
    montreCases();
}

void FenetrePrincipale::cocheHeure(bool coche)
{
    personnes::CocheCaseHeures(contexte_.cases, contexte_.options, contexte_.modes, coche, reactionsCases());
    montreCases();
}

void FenetrePrincipale::montreCases()
{
    for (int i = 0; i < 6; ++i)
    {
        // Blocked so that setting the state from code emits nothing from the box.
        const QSignalBlocker bloque(casesAffichage_[i]);
        casesAffichage_[i]->setChecked(contexte_.cases.Affichage[i]);
    }
    const QSignalBlocker bloque(caseHeure_);
    // The hours-from-midnight box follows the HeuresDarinko flag.
    caseHeure_->setChecked(contexte_.cases.HeuresDarinko);
}

void FenetrePrincipale::choisitGroupe(int index)
{
    // A combo box reports -1 when nothing is selected; that case is ignored.
    if (index < 0)
        return;
    // Groups are numbered from 1, so item 0 passes group 1 together with its text.
    personnes::ChoisitGroupe(contexte_.options, contexte_.groupes, index + 1, choixGroupe_->itemText(index));
}

FenetreCommentaires* FenetrePrincipale::fenetreCommentaires()
{
    // Created only once; later calls return the same window.
    if (fenetreCommentaires_)
        return fenetreCommentaires_;
    fenetreCommentaires_ = new FenetreCommentaires(
        *dialogues_,
        [this]
        {
            plateforme::Recordset& config = donnees_.CONFIGURATION;
            // When the configuration record set is open but positioned before the first or after
            // the last record, it is moved to the first record so that Fields reads a real row.
            if (config.estOuvert() && (config.estBOF() || config.estEOF()))
                config.MoveFirst();
            return config.Fields(QStringLiteral("CommentaireType")).toString();
        },
        this);
    plateforme::PlaceFenetre(*fenetreCommentaires_, *vuePage_,
                             tailleRetenue(QStringLiteral("TailleFenCommentaires")));
    // Closing the window tries to save the comment into the person's record.
    connect(fenetreCommentaires_, &FenetreCommentaires::fermee, this, [this] { SauvComment(); });
    connect(
        &fenetreCommentaires_->pageApercu(), &page::ControlePage::impressionDemandee, this,
        [this]
        { page::ImprimeAvecDialogue(fenetreCommentaires_->pageApercu().document(), fenetreCommentaires_); });
    // The waiting comment is shown once and then cleared, so it is not applied again.
    fenetreCommentaires_->AffComment(commentaireEnAttente_);
    commentaireEnAttente_.clear();
    // Read-only mode is checked only here, when the window is created.
    if (lectureSeule_)
        fenetreCommentaires_->interditEcriture();
    return fenetreCommentaires_;
}

void FenetrePrincipale::montreCommentaire(const QVariant& Commentaires)
{
    // Before the window exists, the comment is kept and shown when fenetreCommentaires builds it.
    if (fenetreCommentaires_)
        fenetreCommentaires_->AffComment(Commentaires);
    else
        commentaireEnAttente_ = Commentaires;
}

void FenetrePrincipale::SauvComment()
{
    // Le commentaire n'est écrit que dans la fiche de la personne qu'il accompagne.
    if (!fenetreCommentaires_ || !fenetreCommentaires_->modifie() || !panneauSurLigneCourante())
        return;
    // On failure, the error is logged and marqueEnregistre is skipped, so the window stays marked
    // as modified.
    if (auto fait = personnes::EcritChamps(
            donnees_.PERSONNE, {{QStringLiteral("Commentaires"), fenetreCommentaires_->texteRiche()}});
        !fait)
    {
        qCWarning(journal::principal, "Commentaire : %s", qPrintable(fait.erreur().detail));
        return;
    }
    fenetreCommentaires_->marqueEnregistre();
}

void FenetrePrincipale::afficheCommentaires()
{
    // Builds the window if needed, then shows it, brings it to the front, activates it and puts
    // the focus in MemoPage.
    fenetreCommentaires()->show();
    fenetreCommentaires_->raise();
    fenetreCommentaires_->activateWindow();
    fenetreCommentaires_->MemoPage->setFocus();
}

} // namespace principal
