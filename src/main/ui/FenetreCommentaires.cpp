/*
 * Hosts the comment window: a toolbar of formatting buttons above an EditeurCommentaire, with a
 * page view stacked under it that stays hidden outside the preview. Text comes in through
 * AffComment as RTF, which is parsed into the editor, and goes out through texteRiche or
 * texteSimple; the editor document's modified flag drives modifie and marqueEnregistre. Each
 * cursor or selection change reads the shared formatting state with LisSelection and sets the
 * button checks from it. apercu lays the RTF out into page_ and swaps the editor for the view;
 * retourEdition swaps back, and closing the window also calls it. interditEcriture sets
 * lectureSeule_, which keeps formatting disabled even after the preview ends.
 */
#include "main/ui/FenetreCommentaires.h"

#include "drawing/Icones.h"
#include "main/ui/EditeurCommentaire.h"
#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/VuePage.h"
#include "platform/rtf/EcrivainRtf.h"

#include <QCloseEvent>
#include <QFontDialog>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace principal
{

namespace
{

// État commun de la sélection : un attribut n'est vrai que s'il l'est sur tout le texte choisi.
struct EtatSelection
{
    // All four start true and each overlapping fragment can only clear them, so they stay true if
    // no fragment overlaps the selection.
    bool gras = true;
    bool italique = true;
    bool souligne = true;
    bool barre = true;
    // Empty until a block is read; alignementsMeles records that two blocks in the selection
    // differ.
    std::optional<Qt::Alignment> alignement;
    bool alignementsMeles = false;
};

// With no selection, reads the typing format at the cursor and its block alignment. With a
// selection, walks the blocks from the one holding the start and ANDs the format of every fragment
// overlapping the half-open range [debut, fin).
EtatSelection LisSelection(const QTextEdit& editeur)
{
    const QTextCursor curseur = editeur.textCursor();
    EtatSelection e;
    auto prend = [&e](const QTextCharFormat& f)
    {
        // Any weight at or above QFont::Bold counts as bold.
        e.gras = e.gras && f.fontWeight() >= QFont::Bold;
        e.italique = e.italique && f.fontItalic();
        e.souligne = e.souligne && f.fontUnderline();
        e.barre = e.barre && f.fontStrikeOut();
    };
    if (!curseur.hasSelection())
    {
        prend(curseur.charFormat());
        // Only the horizontal bits are kept, so vertical flags cannot make two equal alignments
        // look different.
        e.alignement = curseur.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        return e;
    }
    const int debut = curseur.selectionStart();
    const int fin = curseur.selectionEnd();
    const QTextDocument* doc = editeur.document();
    // The test is <= fin, so a selection that ends exactly at the start of a block also takes in
    // that block's alignment.
    for (QTextBlock bloc = doc->findBlock(debut); bloc.isValid() && bloc.position() <= fin;
         bloc = bloc.next())
    {
        const Qt::Alignment a = bloc.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (e.alignement && *e.alignement != a)
            e.alignementsMeles = true;
        e.alignement = a;
        for (auto it = bloc.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment morceau = it.fragment();
            const int a0 = morceau.position();
            const int a1 = a0 + morceau.length();
            // Example: with selection 3..7, a fragment 7..9 fails a0 < fin and a fragment 0..3
            // fails a1 > debut, so neither one clears an attribute.
            if (a1 > debut && a0 < fin)
                prend(morceau.charFormat());
        }
    }
    return e;
}

} // namespace

// modele_ may be empty; prepareCommentaire then loads an empty text.
FenetreCommentaires::FenetreCommentaires(plateforme::Dialogues& dialogues, std::function<QString()> modele,
                                         QWidget* parent)
    : QWidget(parent, plateforme::kFenetrePossedee), dialogues_(dialogues), modele_(std::move(modele))
{
    setWindowTitle(QStringLiteral("Commentaires"));
    resize(page::Pixels(5595), page::Pixels(6615));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* barre = new QToolBar;
    // The bar is never shorter than its own size hint.
    barre->setFixedHeight(std::max(page::Pixels(330), barre->sizeHint().height()));
    v->addWidget(barre);

    Gras = bouton(barre, QStringLiteral("G"), {}, true);
    Souligne = bouton(barre, QStringLiteral("S"), {}, true);
    Italique = bouton(barre, QStringLiteral("I"), {}, true);
    Barre = bouton(barre, QStringLiteral("B"), {}, true);
    QFont f = Gras->font();
    f.setBold(true);
    Gras->setFont(f);
    f = Souligne->font();
    f.setUnderline(true);
    Souligne->setFont(f);
    f = Italique->font();
    f.setItalic(true);
    Italique->setFont(f);
    f = Barre->font();
    f.setStrikeOut(true);
    Barre->setFont(f);
    barre->addSeparator();
    Gauche = bouton(barre, QStringLiteral("⇤"), {}, true);
    Centre = bouton(barre, QStringLiteral("↔"), {}, true);
    Droite = bouton(barre, QStringLiteral("⇥"), {}, true);
    barre->addSeparator();
    Police = bouton(barre, QStringLiteral("A"), QStringLiteral("Change la Fonte"), false);
    f = Police->font();
    f.setFamily(QStringLiteral("DejaVu Serif"));
    f.setItalic(true);
    Police->setFont(f);
    barre->addSeparator();
    Apercu = bouton(barre, QStringLiteral("Aperçu"), QStringLiteral("Montre la page à imprimer"), false);
    Apercu->setIcon(dessin::Icone(dessin::CleIcone::Apercu));
    // addWidget appends the action that holds the button, and the button's visibility is toggled
    // through that action.
    actionApercu_ = barre->actions().last();
    Retour = bouton(barre, QStringLiteral("Retour"), QStringLiteral("Annule l’Impression"), false);
    Retour->setIcon(dessin::Icone(dessin::CleIcone::Retour));
    actionRetour_ = barre->actions().last();
    barre->addSeparator();
    Modele = bouton(barre, QStringLiteral("Modèle"), QStringLiteral("Prépare le commentaire"), false);
    Modele->setIcon(dessin::Icone(dessin::CleIcone::Modele));
    // Le bouton « Retour » n'apparaît que pendant l'aperçu.
    actionRetour_->setVisible(false);

    MemoPage = new EditeurCommentaire(dialogues_);
    v->addWidget(MemoPage, 1);
    // The view shows page_, which metEnPage fills.
    vuePage_ = new page::VuePage(page_);
    vuePage_->hide();
    v->addWidget(vuePage_, 1);

    // The buttons are checkable, so on clicked isChecked already gives the new state that
    // appliqueCaractere applies.
    for (QToolButton* b : {Gras, Souligne, Italique, Barre})
        connect(b, &QToolButton::clicked, this,
                [this, b]
                {
                    appliqueCaractere(b);
                    DetectAlign();
                });
    connect(Gauche, &QToolButton::clicked, this, [this] { aligne(Qt::AlignLeft); });
    connect(Centre, &QToolButton::clicked, this, [this] { aligne(Qt::AlignHCenter); });
    connect(Droite, &QToolButton::clicked, this, [this] { aligne(Qt::AlignRight); });
    connect(Police, &QToolButton::clicked, this, [this] { changePolice(); });
    connect(Apercu, &QToolButton::clicked, this, [this] { apercu(); });
    connect(Retour, &QToolButton::clicked, this, [this] { retourEdition(); });
    connect(Modele, &QToolButton::clicked, this, [this] { prepareCommentaire(); });
    connect(MemoPage, &QTextEdit::cursorPositionChanged, this, [this] { suitSelection(); });
    connect(MemoPage, &QTextEdit::selectionChanged, this, [this] { suitSelection(); });
}

QToolButton* FenetreCommentaires::bouton(QToolBar* barre, const QString& texte, const QString& bulle,
                                         bool aCocher)
{
    auto* b = new QToolButton;
    b->setText(texte);
    b->setToolTip(bulle);
    b->setCheckable(aCocher);
    b->setAutoRaise(true);
    barre->addWidget(b);
    return b;
}

// A null variant loads as an empty text. Blocking the editor's signals stops suitSelection from
// running for each step of the load, and it runs once at the end. Clearing the flag after prends
// makes the loaded text count as unchanged.
void FenetreCommentaires::AffComment(const QVariant& Commentaires)
{
    const QString texte = Commentaires.isNull() ? QString() : Commentaires.toString();
    const QSignalBlocker bloque(MemoPage);
    MemoPage->prends(rtf::LisRtf(texte));
    MemoPage->document()->setModified(false);
    suitSelection();
}

QString FenetreCommentaires::texteRiche() const
{
    return rtf::EcrisRtf(MemoPage->texte());
}

QString FenetreCommentaires::texteSimple() const
{
    return MemoPage->texteSimple();
}

bool FenetreCommentaires::modifie() const
{
    return MemoPage->document()->isModified();
}

void FenetreCommentaires::marqueEnregistre()
{
    MemoPage->document()->setModified(false);
}

// Sets the four character buttons from the shared state, then the alignment buttons.
void FenetreCommentaires::suitSelection()
{
    const EtatSelection e = LisSelection(*MemoPage);
    Gras->setChecked(e.gras);
    Italique->setChecked(e.italique);
    Souligne->setChecked(e.souligne);
    Barre->setChecked(e.barre);
    DetectAlign();
}

// When blocks differ, the three buttons are left as they were. Left is checked whenever neither
// the centre bit nor the right bit is set, so justified text also shows as left.
void FenetreCommentaires::DetectAlign()
{
    const EtatSelection e = LisSelection(*MemoPage);
    if (e.alignementsMeles || !e.alignement)
        return;
    const Qt::Alignment a = *e.alignement;
    Centre->setChecked(a & Qt::AlignHCenter);
    Droite->setChecked(a & Qt::AlignRight);
    Gauche->setChecked(!(a & (Qt::AlignHCenter | Qt::AlignRight)));
}

// Only the one property changes, so the rest of the formatting is kept. The merge covers the
// selection, or the typing format when nothing is selected.
void FenetreCommentaires::appliqueCaractere(QToolButton* b)
{
    QTextCharFormat f;
    const bool actif = b->isChecked();
    if (b == Gras)
        f.setFontWeight(actif ? QFont::Bold : QFont::Normal);
    else if (b == Italique)
        f.setFontItalic(actif);
    else if (b == Souligne)
        f.setFontUnderline(actif);
    else
        f.setFontStrikeOut(actif);
    MemoPage->mergeCurrentCharFormat(f);
}

void FenetreCommentaires::aligne(Qt::Alignment alignement)
{
    MemoPage->aligneParagraphes(alignement);
    DetectAlign();
}

void FenetreCommentaires::changePolice()
{
    bool valide = false;
    // valide stays false when the dialog is cancelled, and the text is then left as it is.
    const QFont choisie = QFontDialog::getFont(&valide, MemoPage->currentFont(), this);
    if (valide)
    {
        QTextCharFormat f;
        f.setFontWeight(choisie.bold() ? QFont::Bold : QFont::Normal);
        f.setFontUnderline(choisie.underline());
        f.setFontItalic(choisie.italic());
        f.setFontStrikeOut(choisie.strikeOut());
        f.setFontFamilies({choisie.family()});
        // A font sized in pixels has no positive point size, and the current size is then kept.
        if (choisie.pointSizeF() > 0)
            f.setFontPointSize(choisie.pointSizeF());
        MemoPage->mergeCurrentCharFormat(f);
    }
    // This also runs on cancel, so the buttons go back to the text's real state.
    suitSelection();
}

void FenetreCommentaires::activeMiseEnForme(bool actif)
{
    for (QToolButton* b : {Gras, Souligne, Italique, Barre, Gauche, Centre, Droite, Police})
        b->setEnabled(actif);
}

// The page is rebuilt from the current RTF between the start and end actions, so each preview
// shows the latest text.
void FenetreCommentaires::metEnPage()
{
    page_.Action(page::ActionPage::NouveauDocument);
    page_.TextRTF(texteRiche());
    page_.Action(page::ActionPage::FinDocument);
}

void FenetreCommentaires::apercu()
{
    activeMiseEnForme(false);
    metEnPage();
    MemoPage->hide();
    vuePage_->show();
    actionApercu_->setVisible(false);
    actionRetour_->setVisible(true);
    // The layout is run now so that the view has its size before ajusteApercu measures it.
    layout()->activate();
    ajusteApercu();
    DetectAlign();
}

// Scales the zoom so the widest sheet fits the width left after margins and a vertical bar.
// Example: sheets 800 px wide at zoom 100 with 600 px of room give zoom 75. The zoom never goes
// above 100, and nothing happens when the view is hidden or has no sheets.
void FenetreCommentaires::ajusteApercu()
{
    const page::Document& document = page_.document();
    if (vuePage_->isHidden() || document.feuilles.isEmpty())
        return;
    double largeur = 0; // pixels de la plus large feuille, au zoom courant
    for (const page::Feuille& f : document.feuilles)
        largeur = qMax(largeur, f.largeur * vuePage_->echelle());
    // Ce que la vue met autour des feuilles, et la barre verticale que fait paraître une page plus
    // haute que la fenêtre.
    const int marges = vuePage_->widget()->width() - qCeil(largeur);
    const int place = vuePage_->maximumViewportSize().width() -
                      vuePage_->verticalScrollBar()->sizeHint().width() - marges - 1;
    if (largeur > 0 && place > 0)
        vuePage_->setZoom(qMin(100.0, vuePage_->Zoom() * place / largeur));
}

// Each resize fits the preview to the window again.
void FenetreCommentaires::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ajusteApercu();
}

// lectureSeule_ stays set, so retourEdition never turns formatting back on afterwards.
void FenetreCommentaires::interditEcriture()
{
    lectureSeule_ = true;
    MemoPage->setReadOnly(true);
    activeMiseEnForme(false);
    Modele->setEnabled(false);
}

void FenetreCommentaires::retourEdition()
{
    activeMiseEnForme(!lectureSeule_);
    MemoPage->show();
    vuePage_->hide();
    actionRetour_->setVisible(false);
    actionApercu_->setVisible(true);
    DetectAlign();
}

// Non-empty text is replaced only after two yes answers, and any other answer leaves it untouched.
void FenetreCommentaires::prepareCommentaire()
{
    if (!texteSimple().isEmpty())
    {
        const QString titre = QStringLiteral("Question");
        if (dialogues_.message(QStringLiteral("Voulez-vous écraser le commentaire déjà saisi ?"),
                               plateforme::Boutons::OuiNon, titre) != plateforme::Reponse::Oui ||
            dialogues_.message(QStringLiteral("Êtes-vous sûr ?"), plateforme::Boutons::OuiNon, titre) !=
                plateforme::Reponse::Oui)
        {
            DetectAlign();
            return;
        }
    }
    // Le modèle remplace le texte : c'est une modification à enregistrer.
    MemoPage->prends(rtf::LisRtf(modele_ ? modele_() : QString()));
    MemoPage->document()->setModified(true);
    suitSelection();
}

// The window goes back to the editor while it closes, so the next opening shows the text rather
// than the preview.
void FenetreCommentaires::closeEvent(QCloseEvent* e)
{
    Q_EMIT fermee();
    retourEdition();
    QWidget::closeEvent(e);
}

} // namespace principal
