/*
 * Shows the stars as rows of a sortable tree with a check box each, and keeps those boxes in step
 * with the marks in `ctx_.astres.MarqueAstres`. Saved selections loaded from
 * `donnees_.SelectionAstres` fill the combo box. Choosing one resets the sort, applies it to the
 * marks in displayed order, then rewrites the boxes. Clicking a row composes that star's sheet,
 * which a short single-shot timer writes to the page. "Applique" only calls `redessineTheme_`, so
 * marks reach the theme when the caller redraws. `remplissage_` is raised around every
 * programmatic change to the boxes, so that only user clicks write marks.
 */
#include "studies/ui/FenetreAstres.h"

#include "drawing/Icones.h"
#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/Impression.h"
#include "platform/page/ui/VuePage.h"
#include "shared/Contexte.h"
#include "shared/Texte.h"
#include "studies/ui/PageEtude.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace etudes
{

namespace
{

// Each item stores its row's index in `lignes_` under this role. The index stays attached to the
// item when `trie` reorders the tree, so every lookup from an item back to its `LigneAstre` goes
// through it.
constexpr int kRoleNumero = Qt::UserRole;

} // namespace

FenetreAstres::FenetreAstres(Contexte& ctx, plateforme::ControlesDonnees& donnees, EtatEtudes& etat,
                             std::function<void()> redessineTheme, QWidget* parent)
    : QWidget(parent, plateforme::kFenetrePossedee), ctx_(ctx), donnees_(donnees), etat_(etat),
      redessineTheme_(std::move(redessineTheme))
{
    // The window is deleted when closed. `ctx_`, `donnees_` and `etat_` are references it does not
    // own.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Astres"));

    auto* colonnes = new QHBoxLayout;
    colonnes->setContentsMargins(0, 0, 0, 0);
    listeAstres = new QTreeWidget;
    listeAstres->setRootIsDecorated(false);
    listeAstres->setUniformRowHeights(true);
    listeAstres->setFixedWidth(page::Pixels(4470));
    listeAstres->header()->setSectionsClickable(true);
    listeAstres->header()->setSortIndicatorShown(true);
    colonnes->addWidget(listeAstres);
    vuePage_ = new page::VuePage(page_, this);
    vuePage_->setZoomMode(page::VuePage::kLargeurPage);
    colonnes->addWidget(vuePage_, 1);

    auto* bas = new QWidget;
    bas->setFixedHeight(page::Pixels(735));
    auto* basLignes = new QHBoxLayout(bas);
    basLignes->setContentsMargins(4, 2, 4, 2);
    auto* gauche = new QVBoxLayout;
    choixSelection = new QComboBox;
    choixSelection->setFixedWidth(page::Pixels(4575));
    choixSelection->setStyleSheet(QStringLiteral("QComboBox { font-family: Arial; font-size: 8.25pt; "
                                                 "background: #FEFBE4; color: #2774A7; }"));
    legendeAstre = new QLabel;
    legendeAstre->setStyleSheet(
        QStringLiteral("QLabel { font-family: Arial; font-size: 9.75pt; font-weight: bold; "
                       "color: #2774A7; }"));
    gauche->addWidget(choixSelection);
    gauche->addWidget(legendeAstre);
    basLignes->addLayout(gauche, 1);
    barreOutils = new QToolBar;
    // The action's object name is its key, and `cliqueOutil` compares against that same string. A
    // key renamed here must be renamed there too.
    auto bouton = [this](const QString& cle, const QString& bulle, const QIcon& icone)
    {
        QAction* a = barreOutils->addAction(icone, cle);
        a->setToolTip(bulle);
        a->setObjectName(cle);
        connect(a, &QAction::triggered, this, [this, cle] { cliqueOutil(cle); });
    };
    bouton(QStringLiteral("Applique"), QStringLiteral("Applique la sélection"),
           dessin::Icone(dessin::CleIcone::Valide));
    bouton(QStringLiteral("Imprime"), QStringLiteral("Imprimer le document"),
           dessin::Icone(dessin::CleIcone::Imprime));
    barreOutils->addSeparator();
    bouton(QStringLiteral("Ferme"), QStringLiteral("Ferme la fenêtre"),
           dessin::Icone(dessin::CleIcone::Quitte));
    basLignes->addWidget(barreOutils, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto* tout = new QVBoxLayout(this);
    tout->setContentsMargins(0, 0, 0, 0);
    tout->setSpacing(0);
    tout->addLayout(colonnes, 1);
    tout->addWidget(bas);

    // `start()` restarts a running timer. Several sheet requests within 10 ms therefore write the
    // page once, with the last RTF composed.
    minuteurPage_.setSingleShot(true);
    minuteurPage_.setInterval(10);
    connect(&minuteurPage_, &QTimer::timeout, this, &FenetreAstres::ecritPage);
    connect(&page_, &page::ControlePage::impressionDemandee, this,
            [this] { page::ImprimeAvecDialogue(page_.document(), this); });
    connect(listeAstres->header(), &QHeaderView::sectionClicked, this, &FenetreAstres::cliqueColonne);
    // `itemChanged` also fires for `setText` and `setCheckState` made by code. The column test
    // keeps only the check box column, and `remplissage_` drops changes made while filling or
    // syncing.
    connect(listeAstres, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int colonne)
            {
                if (colonne == 0 && !remplissage_)
                    cocheAstre(item);
            });
    // The first column holds the star's number, and `AffAstreSelectionne` looks the row up again
    // from that text.
    connect(listeAstres, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { AffAstreSelectionne(item->text(0)); });

    // Chargement : les sélections dans l'ordre de la table, aucune choisie encore.
    selections_ = LitSelections(donnees_.SelectionAstres);
    // Signals stay blocked while the combo is filled and left with no current item. The handler is
    // connected only afterwards, so nothing is applied until `showEvent` picks a selection.
    choixSelection->blockSignals(true);
    for (const SelectionEnregistree& sel : selections_)
        choixSelection->addItem(texte::Typographie(sel.nom));
    choixSelection->setCurrentIndex(-1);
    choixSelection->blockSignals(false);
    connect(choixSelection, &QComboBox::currentIndexChanged, this, &FenetreAstres::choisitSelection);

    // La liste remplie donne sa largeur : à côté d'elle, la fiche tient à un zoom où elle se lit.
    majListView2();
    // The list must be filled first, because `majListView2` sets its fixed width. The window is
    // then wide enough for the list plus a readable page, with a floor width.
    resize(std::max(page::Pixels(10395),
                    listeAstres->minimumWidth() + colonnes->spacing() + vuePage_->largeurLisible()),
           page::Pixels(8625));
}

// Runs its body only on the first show. Showing the window again after hiding it does not re-apply
// the selection.
void FenetreAstres::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (FirstChargement)
        return;
    // The stored index is clamped to the loaded selections: with three selections, 7 becomes 2,
    // and with none, the range collapses to 0. With signals blocked, `choisitSelection` runs
    // exactly once here, whether or not the index changed.
    FirstChargement = true;
    if (listeAstres->topLevelItemCount() > 0)
        AffAstreSelectionne(listeAstres->topLevelItem(0)->text(0));
    // La dernière sélection choisie revient, même quand la liste la montre déjà.
    const int position = std::clamp(etat_.IndexSelectionAstres, 0, std::max(0, int(selections_.size()) - 1));
    choixSelection->blockSignals(true);
    choixSelection->setCurrentIndex(position);
    choixSelection->blockSignals(false);
    choisitSelection(position);
}

// Clears every mark, then rebuilds the group lists and the rows from `ctx_`. Check states start
// unchecked, matching the cleared marks. `remplissage_` stays raised until the end, so that
// `setCheckState` on new items does not reach `cocheAstre`.
void FenetreAstres::majListView2()
{
    remplissage_ = true;
    ctx_.astres.MarqueAstres.remplit(0);
    listes_ = ConstruitListesGroupes(ctx_.astres, ctx_.groupes, kDernierGroupe);
    lignes_ = LignesAstres(ctx_);
    listeAstres->clear();
    QStringList legendes;
    for (int c = 0; c < kNombreColonnes; ++c)
        legendes << LegendeColonne(static_cast<Colonne>(c));
    listeAstres->setHeaderLabels(legendes);
    // La case à cocher et l'icône prennent place dans la première colonne, en plus du numéro.
    for (int c = 0; c < kNombreColonnes; ++c)
        listeAstres->setColumnWidth(c, page::Pixels(LargeurColonne(static_cast<Colonne>(c))) +
                                           (c == 0 ? 24 : 0));
    const QIcon icone = style()->standardIcon(QStyle::SP_FileIcon);
    // `r` is the item's index in `lignes_`, stored under `kRoleNumero`. The group column shows the
    // names joined by " / ", and its tooltip shows them one per line.
    for (int r = 0; r < lignes_.size(); ++r)
    {
        auto* item = new QTreeWidgetItem(lignes_[r].textes);
        const QStringList groupes = NomsDuTexteGroupe(lignes_[r].texte(Colonne::Groupe));
        item->setText(static_cast<int>(Colonne::Groupe), groupes.join(QStringLiteral(" / ")));
        item->setData(0, kRoleNumero, r);
        item->setIcon(0, icone);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        item->setToolTip(static_cast<int>(Colonne::Groupe), groupes.join(QLatin1Char('\n')));
        listeAstres->addTopLevelItem(item);
    }
    // Chaque colonne montre sa légende et ses textes entiers ; seuls les groupes, longs,
    // s'écourtent (leur bulle les donne).
    for (int c = 0; c < kNombreColonnes; ++c)
        if (c != static_cast<int>(Colonne::Groupe))
        {
            // `resizeColumnToContents` may narrow a column. Taking the maximum keeps the preset
            // width as a floor, so columns only ever widen.
            const int dessinee = listeAstres->columnWidth(c);
            listeAstres->resizeColumnToContents(c);
            listeAstres->setColumnWidth(c, std::max(dessinee, listeAstres->columnWidth(c)));
        }
    // Le numéro, le nom et la hiérarchie se lisent sans faire défiler la liste ; les autres
    // colonnes suivent au défilement.
    int premieres = 2 * listeAstres->frameWidth() + listeAstres->verticalScrollBar()->sizeHint().width();
    for (const Colonne c : {Colonne::Numero, Colonne::Nom, Colonne::Hierarchie})
        premieres += listeAstres->columnWidth(static_cast<int>(c));
    listeAstres->setFixedWidth(std::max(page::Pixels(4470), premieres));
    // Resets the sort state so that the header indicator matches the fresh order of `lignes_`,
    // which is column 0 ascending.
    tri_ = {};
    listeAstres->header()->setSortIndicator(0, Qt::AscendingOrder);
    remplissage_ = false;
}

// Maps the visual order of items, through their stored row index, to star numbers. This is the
// order that selections are applied against.
QVector<int> FenetreAstres::numerosAffiches() const
{
    QVector<int> numeros;
    for (int i = 0; i < listeAstres->topLevelItemCount(); ++i)
        numeros.append(lignes_[listeAstres->topLevelItem(i)->data(0, kRoleNumero).toInt()].numAstre);
    return numeros;
}

// Reads the current order as row indices and lets `OrdreLignes` compute the new one from `tri_`.
// It then takes every item out and re-adds the same items in that order. Because the items are
// reused, check states and icons survive the sort. Each index in `ordre` must name a row whose
// item was present.
void FenetreAstres::trie()
{
    QVector<int> ordre;
    for (int i = 0; i < listeAstres->topLevelItemCount(); ++i)
        ordre.append(listeAstres->topLevelItem(i)->data(0, kRoleNumero).toInt());
    ordre = OrdreLignes(lignes_, ordre, tri_);
    QVector<QTreeWidgetItem*> parRang(lignes_.size(), nullptr);
    while (listeAstres->topLevelItemCount() > 0)
    {
        // `takeTopLevelItem` removes the item without deleting it, so the tree takes it back on
        // `addTopLevelItem`.
        QTreeWidgetItem* item = listeAstres->takeTopLevelItem(0);
        parRang[item->data(0, kRoleNumero).toInt()] = item;
    }
    for (int r : ordre)
        listeAstres->addTopLevelItem(parRang[r]);
    listeAstres->header()->setSortIndicator(static_cast<int>(tri_.colonne),
                                            tri_.descendant ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void FenetreAstres::cliqueColonne(int colonne)
{
    // Header indices outside the known columns are ignored. `ClicColonne` derives the next sort
    // state from the clicked column.
    if (colonne < 0 || colonne >= kNombreColonnes)
        return;
    tri_ = ClicColonne(tri_, static_cast<Colonne>(colonne));
    trie();
}

void FenetreAstres::choisitSelection(int position)
{
    // The combo box reports -1 when it has no current item, and nothing is applied then.
    if (position < 0)
        return;
    // The default order is restored before `numerosAffiches()` is taken, so a saved selection is
    // always applied against the same row order.
    tri_ = {};
    trie();
    etat_.IndexSelectionAstres = position;
    AppliqueSelection(ctx_.astres.MarqueAstres, numerosAffiches(), selections_, position);
    // Check boxes are rewritten from the marks that `AppliqueSelection` set. The guard keeps these
    // writes from being copied back by `cocheAstre`.
    remplissage_ = true;
    for (int i = 0; i < listeAstres->topLevelItemCount(); ++i)
    {
        QTreeWidgetItem* item = listeAstres->topLevelItem(i);
        const int n = lignes_[item->data(0, kRoleNumero).toInt()].numAstre;
        item->setCheckState(0, ctx_.astres.MarqueAstres(n) ? Qt::Checked : Qt::Unchecked);
    }
    remplissage_ = false;
}

void FenetreAstres::cocheAstre(QTreeWidgetItem* item)
{
    const int n = lignes_[item->data(0, kRoleNumero).toInt()].numAstre;
    // A mark is 1 when the box is checked and 0 otherwise.
    ctx_.astres.MarqueAstres(n) = item->checkState(0) == Qt::Checked ? 1 : 0;
}

void FenetreAstres::AffAstreSelectionne(const QString& CAstre)
{
    for (int i = 0; i < listeAstres->topLevelItemCount(); ++i)
    {
        QTreeWidgetItem* item = listeAstres->topLevelItem(i);
        // Takes the first row whose first column starts with `CAstre`. If no row matches, the
        // legend, the RTF and the page are left as they were.
        if (!item->text(0).startsWith(CAstre))
            continue;
        const LigneAstre& ligne = lignes_[item->data(0, kRoleNumero).toInt()];
        legendeAstre->setText(LegendeAstre(ligne));
        RtfAstre_ = ComposeFicheAstre(ctx_, ligne, LitTextesAstre(donnees_.ASTRES, ligne.numAstre), listes_);
        minuteurPage_.start();
        return;
    }
}

void FenetreAstres::ecritPage()
{
    // Stopped explicitly so that a direct call cancels a pending timeout. The page is rebuilt from
    // scratch with the last composed RTF.
    minuteurPage_.stop();
    page_.Action(page::ActionPage::NouveauDocument);
    page_.TextRTF(RtfAstre_);
    page_.Action(page::ActionPage::FinDocument);
}

void FenetreAstres::cliqueOutil(const QString& cle)
{
    if (cle == QStringLiteral("Applique"))
    {
        // The wait cursor covers the redraw of the main theme, and it is restored even when no
        // redraw callback was given.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (redessineTheme_)
            redessineTheme_();
        QApplication::restoreOverrideCursor();
    }
    else if (cle == QStringLiteral("Imprime"))
        page_.Action(page::ActionPage::Impression);
    else if (cle == QStringLiteral("Ferme"))
        close();
}

} // namespace etudes
