#include "studies/ui/FenetrePalais.h"

#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/VuePage.h"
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
        b->setProperty("tag", kGrille[i].branche);
        b->setCheckable(kGrille[i].branche > 0);
        b->setEnabled(kGrille[i].branche > 0);
        b->setFixedSize(32, 24);
        connect(b, &QToolButton::clicked, this, [this, i] { Toolbar2_ButtonClick(i); });
        g->addWidget(b, i / 4, i % 4);
        Toolbar2[static_cast<std::size_t>(i)] = b;
    }
    Line1_ = new QFrame;
    Line1_->setFrameShape(QFrame::HLine);
    Line1_->setStyleSheet(QStringLiteral("color: #459AD3;"));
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
        b->setCheckable(i < 8);
        b->setFixedSize(42, 24);
        connect(b, &QToolButton::clicked, this, [this, i] { Toolbar1_ButtonClick(i + 1); });
        e->addWidget(b, i / 3, i % 3);
        Toolbar1[static_cast<std::size_t>(i)] = b;
    }
    Toolbar1[7]->setChecked(true);

    auto* colonne = new QVBoxLayout;
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(2);
    colonne->addWidget(grille_);
    colonne->addWidget(Line1_);
    colonne->addWidget(etudes_);
    colonne->addStretch(1);
    vuePage_ = new page::VuePage(page_, this);
    new LargeurPage(*vuePage_);
    vuePage_->setMinimumWidth(Pixels(kLargeurPageMin));
    auto* tout = new QHBoxLayout(this);
    tout->setContentsMargins(0, 0, 0, 0);
    tout->setSpacing(0);
    tout->addLayout(colonne);
    tout->addWidget(vuePage_, 1);

    timer_.setSingleShot(true);
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &FenetrePalais::ecritPage);

    // Chargement : listes complètes des 46 groupes, taille de la fenêtre, boutons du contexte.
    listes_ = ConstruitListesGroupes(ctx_.astres, ctx_.groupes, TablesGroupes::kNombre);
    resize(largeurDetail(), Pixels(kHauteurCompacte));
    RedimFenetre();
    suitTheme();
}

int FenetrePalais::largeurDetail() const
{
    // La colonne des boutons et, à côté, la feuille à un zoom où elle se lit.
    return std::max(Pixels(kLargeurDetail), grille_->sizeHint().width() + LargeurPage::largeurLisible());
}

bool FenetrePalais::detail() const
{
    return Toolbar1[7]->isChecked();
}

void FenetrePalais::suitTheme()
{
    const int choisi = ctx_.personne.NumPalaisSelectionne;
    for (QToolButton* b : Toolbar2)
        if (b->isCheckable())
            b->setChecked(b->property("tag").toInt() == choisi);
    for (int i = 0; i < 7; ++i)
        Toolbar1[static_cast<std::size_t>(i)]->setChecked(ctx_.personne.ModeSelectionPalais & kEtudes[i].bit);
}

void FenetrePalais::Toolbar2_ButtonClick(int indice)
{
    QToolButton* b = Toolbar2[static_cast<std::size_t>(indice)];
    if (!b->isCheckable())
        return;
    // Un palais choisi ne se retire pas sur la grille.
    if (!b->isChecked())
    {
        b->setChecked(true);
        return;
    }
    for (QToolButton* autre : Toolbar2)
        if (autre != b)
            autre->setChecked(false);
    ctx_.personne.NumPalaisSelectionne = b->property("tag").toInt();
}

void FenetrePalais::Toolbar1_ButtonClick(int bouton)
{
    if (bouton == 9)
    {
        close();
        return;
    }
    if (bouton == 8)
    {
        setWindowState(Qt::WindowNoState);
        RedimFenetre();
        return;
    }
    int mode = 0;
    for (int i = 0; i < 7; ++i)
        if (Toolbar1[static_cast<std::size_t>(i)]->isChecked())
            mode += kEtudes[i].bit;
    ctx_.personne.ModeSelectionPalais = mode;
    if (ctx_.personne.NumPalaisSelectionne == 0)
        return;
    ctx_.modes.AnalyseStructurelle = false;
    if (redessineTheme_)
        redessineTheme_();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AfficheEtudePalais();
    QApplication::restoreOverrideCursor();
}

void FenetrePalais::closeEvent(QCloseEvent* e)
{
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
    RtfEtudePalais_ = etudes::AfficheEtudePalais(ctx_, listes_, trouves_);
    timer_.start();
}

void FenetrePalais::ecritPage()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    timer_.stop();
    page_.Action(3);
    page_.TextRTF(RtfEtudePalais_);
    page_.Action(6);
    QApplication::restoreOverrideCursor();
}

void FenetrePalais::RedimFenetre()
{
    if (redimEnCours_)
        return;
    redimEnCours_ = true;
    vuePage_->setVisible(detail());
    if (!detail())
    {
        // Taille compacte : la grille et les études seules.
        setFixedSize(Pixels(kLargeurCompacte), Pixels(kHauteurCompacte));
    }
    else
    {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const int hauteurMin = etudes_->geometry().bottom() + Pixels(500);
        setMinimumSize(Pixels(kLargeurCompacte), std::max(hauteurMin, Pixels(kHauteurCompacte) / 2));
        if (width() < largeurDetail())
            resize(largeurDetail(), height());
    }
    redimEnCours_ = false;
}

} // namespace etudes
