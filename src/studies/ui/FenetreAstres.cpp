#include "studies/ui/FenetreAstres.h"

#include "drawing/Icones.h"
#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/Impression.h"
#include "platform/page/ui/VuePage.h"
#include "studies/ui/PageEtude.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace etudes
{

namespace
{

constexpr int kRoleNumero = Qt::UserRole;

} // namespace

FenetreAstres::FenetreAstres(Contexte& ctx, plateforme::ControlesDonnees& donnees, EtatEtudes& etat,
                             std::function<void()> redessineTheme, QWidget* parent)
    : QWidget(parent, plateforme::kFenetrePossedee), ctx_(ctx), donnees_(donnees), etat_(etat),
      redessineTheme_(std::move(redessineTheme))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Astres"));

    auto* colonnes = new QHBoxLayout;
    colonnes->setContentsMargins(0, 0, 0, 0);
    ListView2 = new QTreeWidget;
    ListView2->setRootIsDecorated(false);
    ListView2->setUniformRowHeights(true);
    ListView2->setFixedWidth(Pixels(4470));
    ListView2->header()->setSectionsClickable(true);
    ListView2->header()->setSortIndicatorShown(true);
    colonnes->addWidget(ListView2);
    vuePage_ = new page::VuePage(page_, this);
    new LargeurPage(*vuePage_);
    colonnes->addWidget(vuePage_, 1);

    auto* bas = new QWidget;
    bas->setFixedHeight(Pixels(735));
    auto* basLignes = new QHBoxLayout(bas);
    basLignes->setContentsMargins(4, 2, 4, 2);
    auto* gauche = new QVBoxLayout;
    Combo1 = new QComboBox;
    Combo1->setFixedWidth(Pixels(4575));
    Combo1->setStyleSheet(QStringLiteral("QComboBox { font-family: Arial; font-size: 8.25pt; "
                                         "background: #FEFBE4; color: #2774A7; }"));
    Label1 = new QLabel;
    Label1->setStyleSheet(QStringLiteral("QLabel { font-family: Arial; font-size: 9.75pt; font-weight: bold; "
                                         "color: #2774A7; }"));
    gauche->addWidget(Combo1);
    gauche->addWidget(Label1);
    basLignes->addLayout(gauche, 1);
    Toolbar1 = new QToolBar;
    auto bouton = [this](const QString& cle, const QString& bulle, const QIcon& icone)
    {
        QAction* a = Toolbar1->addAction(icone, cle);
        a->setToolTip(bulle);
        a->setObjectName(cle);
        connect(a, &QAction::triggered, this, [this, cle] { Toolbar1_ButtonClick(cle); });
    };
    bouton(QStringLiteral("Applique"), QStringLiteral("Applique la sélection"),
           dessin::Icone(dessin::CleIcone::Valide));
    bouton(QStringLiteral("Imprime"), QStringLiteral("Imprime Le document"),
           dessin::Icone(dessin::CleIcone::Imprime));
    Toolbar1->addSeparator();
    bouton(QStringLiteral("Ferme"), QStringLiteral("Ferme la fenêtre"),
           dessin::Icone(dessin::CleIcone::Quitte));
    basLignes->addWidget(Toolbar1, 0, Qt::AlignRight | Qt::AlignVCenter);

    // La liste et, à côté, la fiche à un zoom où elle se lit.
    resize(std::max(Pixels(10395), ListView2->width() + LargeurPage::largeurLisible()), Pixels(8625));

    auto* tout = new QVBoxLayout(this);
    tout->setContentsMargins(0, 0, 0, 0);
    tout->setSpacing(0);
    tout->addLayout(colonnes, 1);
    tout->addWidget(bas);

    timer_.setSingleShot(true);
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &FenetreAstres::ecritPage);
    connect(&page_, &page::ControlePage::impressionDemandee, this,
            [this] { page::ImprimeAvecDialogue(page_.document(), this); });
    connect(ListView2->header(), &QHeaderView::sectionClicked, this, &FenetreAstres::ListView2_ColumnClick);
    connect(ListView2, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int colonne)
            {
                if (colonne == 0 && !remplissage_)
                    ListView2_ItemCheck(item);
            });
    connect(ListView2, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { AffAstreSelectionne(item->text(0)); });

    // Chargement : les sélections dans l'ordre de la table, aucune choisie encore.
    selections_ = LitSelections(donnees_.SelectionAstres);
    Combo1->blockSignals(true);
    for (const SelectionEnregistree& sel : selections_)
        Combo1->addItem(sel.nom);
    Combo1->setCurrentIndex(-1);
    Combo1->blockSignals(false);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &FenetreAstres::Combo1_Click);
}

void FenetreAstres::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (FirstChargement)
        return;
    FirstChargement = true;
    majListView2();
    if (ListView2->topLevelItemCount() > 0)
        AffAstreSelectionne(ListView2->topLevelItem(0)->text(0));
    // La dernière sélection choisie revient, même quand la liste la montre déjà.
    const int position = std::clamp(etat_.IndexSelectionAstres, 0, std::max(0, int(selections_.size()) - 1));
    Combo1->blockSignals(true);
    Combo1->setCurrentIndex(position);
    Combo1->blockSignals(false);
    Combo1_Click(position);
}

void FenetreAstres::majListView2()
{
    remplissage_ = true;
    ctx_.astres.MarqueAstres.remplit(0);
    listes_ = ConstruitListesGroupes(ctx_.astres, ctx_.groupes, kDernierGroupe);
    lignes_ = LignesAstres(ctx_);
    ListView2->clear();
    QStringList legendes;
    for (int c = 0; c < kNombreColonnes; ++c)
        legendes << LegendeColonne(static_cast<Colonne>(c));
    ListView2->setHeaderLabels(legendes);
    // La case à cocher et l'icône prennent place dans la première colonne, en plus du numéro.
    for (int c = 0; c < kNombreColonnes; ++c)
        ListView2->setColumnWidth(c, Pixels(LargeurColonne(static_cast<Colonne>(c))) + (c == 0 ? 24 : 0));
    const QIcon icone = style()->standardIcon(QStyle::SP_FileIcon);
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
        ListView2->addTopLevelItem(item);
    }
    tri_ = {};
    ListView2->header()->setSortIndicator(0, Qt::AscendingOrder);
    remplissage_ = false;
}

QVector<int> FenetreAstres::numerosAffiches() const
{
    QVector<int> numeros;
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i)
        numeros.append(lignes_[ListView2->topLevelItem(i)->data(0, kRoleNumero).toInt()].numAstre);
    return numeros;
}

void FenetreAstres::trie()
{
    QVector<int> ordre;
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i)
        ordre.append(ListView2->topLevelItem(i)->data(0, kRoleNumero).toInt());
    ordre = OrdreLignes(lignes_, ordre, tri_);
    QVector<QTreeWidgetItem*> parRang(lignes_.size(), nullptr);
    while (ListView2->topLevelItemCount() > 0)
    {
        QTreeWidgetItem* item = ListView2->takeTopLevelItem(0);
        parRang[item->data(0, kRoleNumero).toInt()] = item;
    }
    for (int r : ordre)
        ListView2->addTopLevelItem(parRang[r]);
    ListView2->header()->setSortIndicator(static_cast<int>(tri_.colonne),
                                          tri_.descendant ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void FenetreAstres::ListView2_ColumnClick(int colonne)
{
    if (colonne < 0 || colonne >= kNombreColonnes)
        return;
    tri_ = ClicColonne(tri_, static_cast<Colonne>(colonne));
    trie();
}

void FenetreAstres::Combo1_Click(int position)
{
    if (position < 0)
        return;
    tri_ = {};
    trie();
    etat_.IndexSelectionAstres = position;
    AppliqueSelection(ctx_.astres.MarqueAstres, numerosAffiches(), selections_, position);
    remplissage_ = true;
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i)
    {
        QTreeWidgetItem* item = ListView2->topLevelItem(i);
        const int n = lignes_[item->data(0, kRoleNumero).toInt()].numAstre;
        item->setCheckState(0, ctx_.astres.MarqueAstres(n) ? Qt::Checked : Qt::Unchecked);
    }
    remplissage_ = false;
}

void FenetreAstres::ListView2_ItemCheck(QTreeWidgetItem* item)
{
    const int n = lignes_[item->data(0, kRoleNumero).toInt()].numAstre;
    ctx_.astres.MarqueAstres(n) = item->checkState(0) == Qt::Checked ? 1 : 0;
}

void FenetreAstres::AffAstreSelectionne(const QString& CAstre)
{
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i)
    {
        QTreeWidgetItem* item = ListView2->topLevelItem(i);
        if (!item->text(0).startsWith(CAstre))
            continue;
        const LigneAstre& ligne = lignes_[item->data(0, kRoleNumero).toInt()];
        Label1->setText(LegendeAstre(ligne));
        RtfAstre_ = ComposeFicheAstre(ctx_, ligne, LitTextesAstre(donnees_.ASTRES, ligne.numAstre), listes_);
        timer_.start();
        return;
    }
}

void FenetreAstres::ecritPage()
{
    timer_.stop();
    page_.Action(3);
    page_.TextRTF(RtfAstre_);
    page_.Action(6);
}

void FenetreAstres::Toolbar1_ButtonClick(const QString& cle)
{
    if (cle == QStringLiteral("Applique"))
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (redessineTheme_)
            redessineTheme_();
        QApplication::restoreOverrideCursor();
    }
    else if (cle == QStringLiteral("Imprime"))
        page_.Action(9);
    else if (cle == QStringLiteral("Ferme"))
        close();
}

} // namespace etudes
