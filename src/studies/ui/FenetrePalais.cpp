/*
 * Palace study window. A 4×4 grid of twelve palace buttons records the chosen branch in
 * `ctx_.personne.NumPalaisSelectionne`. Seven study toggles add their bits into
 * `ModeSelectionPalais`. Once a palace is chosen, each study click redraws the theme and composes
 * an RTF study, which a single-shot timer writes to the page. "Détail" switches between a compact
 * size with the buttons only and a wider one showing the page. Closing with a study mode set
 * clears it and redraws the theme.
 */
#include "studies/ui/FenetrePalais.h"

#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/VuePage.h"
#include "shared/Contexte.h"
#include "shared/Options.h"
#include "shared/PersonneCourante.h"
#include "studies/ui/PageEtude.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace etudes
{

namespace
{

// La grille des palais, ligne par ligne comme sur le thème : légende et branche (0 : case vide).
struct CaseGrille
{
    const char* legende;
    int branche;
};
// Cell `i` goes to grid row `i / 4`, column `i % 4`. Cells with branch 0 become disabled,
// uncheckable buttons.
constexpr CaseGrille kGrille[16] = {
    {"Ty", 6},  {"Ngo", 7}, {"Mui", 8}, {"Than", 9},  {"Thin", 5}, {"", 0},    {"", 0},   {"Dau", 10},
    {"Mao", 4}, {"", 0},    {"", 0},    {"Tuat", 11}, {"Dan", 3},  {"Suu", 2}, {"Tî", 1}, {"Hoi", 12},
};

struct BoutonEtude
{
    const char* legende;
    int bit;
    const char* bulle;
};
// Applying sums the `bit` of each checked button among the first seven. For example, "Opp." with
// "Carré" gives 1 + 4 = 5. "Détail" and "Sortie" have bit 0 and act through their button number
// instead.
constexpr BoutonEtude kEtudes[9] = {
    {"Opp.", 1, "Palais en Opposition"},
    {"Trig.", 2, "Palais en Trigone"},
    {"Carré", 4, "Palais au Carré"},
    {"Vois.", 8, "Palais en Voisinage"},
    {"Sext.", 16, "Palais au Sextile"},
    {"Quinc.", 32, "Palais en Quinconce"},
    {"Equi.", 64, "Applique la sélection"},
    {"Détail", 0, "Affiche le détail"},
    {"Sortie", 0, ""},
};

constexpr int kLargeurCompacte = 2145;
constexpr int kHauteurCompacte = 5115;
constexpr int kLargeurDetail = 6075;
constexpr int kLargeurPageMin = 3885;

} // namespace

FenetrePalais::FenetrePalais(Contexte& ctx, std::function<void()> redessineTheme, QWidget* parent)
    : QWidget(parent, plateforme::kFenetrePossedee | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx), redessineTheme_(std::move(redessineTheme))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Palais"));

    setStyleSheet(StyleBoutonsEtude());
    grille_ = new QWidget;
    auto* g = new QGridLayout(grille_);
    g->setContentsMargins(2, 2, 2, 2);
    g->setSpacing(1);
    for (int i = 0; i < 16; ++i)
    {
        auto* b = new QToolButton;
        b->setText(QString::fromUtf8(kGrille[i].legende));
        // The branch is kept in the "tag" property, and `suitTheme` and `cliquePalais` read it
        // back from there.
        b->setProperty("tag", kGrille[i].branche);
        b->setCheckable(kGrille[i].branche > 0);
        b->setEnabled(kGrille[i].branche > 0);
        b->setFixedSize(32, 24);
        connect(b, &QToolButton::clicked, this, [this, i] { cliquePalais(i); });
        g->addWidget(b, i / 4, i % 4);
        boutonsPalais[static_cast<std::size_t>(i)] = b;
    }
    separation_ = new QFrame;
    separation_->setFrameShape(QFrame::HLine);
    separation_->setStyleSheet(QStringLiteral("color: #459AD3;"));
    etudes_ = new QWidget;
    auto* e = new QGridLayout(etudes_);
    e->setContentsMargins(5, 2, 2, 2);
    e->setSpacing(1);
    for (int i = 0; i < 9; ++i)
    {
        auto* b = new QToolButton;
        b->setText(QString::fromUtf8(kEtudes[i].legende));
        b->setToolTip(QString::fromUtf8(kEtudes[i].bulle));
        b->setProperty("tag", kEtudes[i].bit);
        // Every button except "Sortie" toggles, so "Détail" keeps its own checked state.
        b->setCheckable(i < 8);
        b->setFixedSize(42, 24);
        // Buttons are numbered from 1: `cliqueEtude` treats 8 as "Détail" and 9 as "Sortie".
        connect(b, &QToolButton::clicked, this, [this, i] { cliqueEtude(i + 1); });
        e->addWidget(b, i / 3, i % 3);
        boutonsEtudes[static_cast<std::size_t>(i)] = b;
    }
    // The window opens in detailed mode.
    boutonsEtudes[7]->setChecked(true);

    auto* colonne = new QVBoxLayout;
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(2);
    colonne->addWidget(grille_);
    colonne->addWidget(separation_);
    colonne->addWidget(etudes_);
    colonne->addStretch(1);
    vuePage_ = new page::VuePage(page_, this);
    vuePage_->setZoomMode(page::VuePage::kLargeurPage);
    vuePage_->setMinimumWidth(page::Pixels(kLargeurPageMin));
    auto* tout = new QHBoxLayout(this);
    tout->setContentsMargins(0, 0, 0, 0);
    tout->setSpacing(0);
    tout->addLayout(colonne);
    tout->addWidget(vuePage_, 1);

    minuteurPage_.setSingleShot(true);
    minuteurPage_.setInterval(10);
    connect(&minuteurPage_, &QTimer::timeout, this, &FenetrePalais::ecritPage);

    // Chargement : listes complètes des 46 groupes, taille de la fenêtre, boutons du contexte.
    listes_ = ConstruitListesGroupes(ctx_.astres, ctx_.groupes, TablesGroupes::kNombre);
    // Sized to the detailed width before `RedimFenetre`, which only widens. `suitTheme` then
    // copies the current palace and mode onto the buttons.
    resize(largeurDetail(), page::Pixels(kHauteurCompacte));
    RedimFenetre();
    suitTheme();
}

int FenetrePalais::largeurDetail() const
{
    // La colonne des boutons et, à côté, la feuille à un zoom où elle se lit.
    return std::max(page::Pixels(kLargeurDetail), grille_->sizeHint().width() + vuePage_->largeurLisible());
}

bool FenetrePalais::detail() const
{
    return boutonsEtudes[7]->isChecked();
}

void FenetrePalais::suitTheme()
{
    // Checks only the palace whose tag equals the chosen branch, so 0 leaves the grid unchecked.
    // Each study toggle mirrors its bit of the mode.
    const int choisi = ctx_.personne.NumPalaisSelectionne;
    for (QToolButton* b : boutonsPalais)
        if (b->isCheckable())
            b->setChecked(b->property("tag").toInt() == choisi);
    for (int i = 0; i < 7; ++i)
        boutonsEtudes[static_cast<std::size_t>(i)]->setChecked(ctx_.personne.ModeSelectionPalais &
                                                               kEtudes[i].bit);
}

void FenetrePalais::cliquePalais(int indice)
{
    QToolButton* b = boutonsPalais[static_cast<std::size_t>(indice)];
    if (!b->isCheckable())
        return;
    // Un palais choisi ne se retire pas sur la grille.
    if (!b->isChecked())
    {
        b->setChecked(true);
        return;
    }
    // Exclusivity is kept by hand: the other palaces are unchecked before the branch is stored.
    // Nothing is redrawn until the next study click.
    for (QToolButton* autre : boutonsPalais)
        if (autre != b)
            autre->setChecked(false);
    ctx_.personne.NumPalaisSelectionne = b->property("tag").toInt();
}

void FenetrePalais::cliqueEtude(int bouton)
{
    if (bouton == 9)
    {
        close();
        return;
    }
    if (bouton == 8)
    {
        // The window leaves the maximised or minimised state before `RedimFenetre` applies the
        // compact or detailed size.
        setWindowState(Qt::WindowNoState);
        RedimFenetre();
        return;
    }
    int mode = 0;
    for (int i = 0; i < 7; ++i)
        if (boutonsEtudes[static_cast<std::size_t>(i)]->isChecked())
            mode += kEtudes[i].bit;
    ctx_.personne.ModeSelectionPalais = mode;
    // The mode is stored even when no palace is chosen, but the theme is then not redrawn.
    if (ctx_.personne.NumPalaisSelectionne == 0)
        return;
    // Structural analysis is switched off before each redraw with a palace study, and also on
    // close.
    ctx_.modes.AnalyseStructurelle = false;
    if (redessineTheme_)
        redessineTheme_();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AfficheEtudePalais();
    QApplication::restoreOverrideCursor();
}

void FenetrePalais::closeEvent(QCloseEvent* e)
{
    // The theme is redrawn only if a study mode was on, so that it loses the palace marks.
    if (ctx_.personne.ModeSelectionPalais != 0)
    {
        ctx_.personne.ModeSelectionPalais = 0;
        ctx_.modes.AnalyseStructurelle = false;
        if (redessineTheme_)
            redessineTheme_();
    }
    QWidget::closeEvent(e);
}

void FenetrePalais::AfficheEtudePalais()
{
    // The study is composed from the full group lists built in the constructor, and shown once the
    // timer fires.
    RtfEtudePalais_ = etudes::AfficheEtudePalais(ctx_, listes_, trouves_);
    minuteurPage_.start();
}

void FenetrePalais::ecritPage()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    minuteurPage_.stop();
    page_.Action(page::ActionPage::NouveauDocument);
    page_.TextRTF(RtfEtudePalais_);
    page_.Action(page::ActionPage::FinDocument);
    QApplication::restoreOverrideCursor();
}

void FenetrePalais::RedimFenetre()
{
    // Guards against re-entry while the sizes are being changed.
    if (redimEnCours_)
        return;
    redimEnCours_ = true;
    vuePage_->setVisible(detail());
    if (!detail())
    {
        // Taille compacte : la grille et les études seules.
        setFixedSize(page::Pixels(kLargeurCompacte), page::Pixels(kHauteurCompacte));
    }
    else
    {
        // `setFixedSize` in compact mode pinned the minimum and the maximum. Both are released
        // before the detailed limits are set.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // The minimum height leaves a margin below the block of study buttons, and is never less
        // than half the compact height.
        const int hauteurMin = etudes_->geometry().bottom() + page::Pixels(500);
        setMinimumSize(page::Pixels(kLargeurCompacte),
                       std::max(hauteurMin, page::Pixels(kHauteurCompacte) / 2));
        if (width() < largeurDetail())
            resize(largeurDetail(), height());
    }
    redimEnCours_ = false;
}

} // namespace etudes
