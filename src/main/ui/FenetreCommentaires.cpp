#include "main/ui/FenetreCommentaires.h"

#include "drawing/Icones.h"
#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/VuePage.h"
#include "platform/rtf/EcrivainRtf.h"

#include <QCloseEvent>
#include <QFontDialog>
#include <QSet>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace principal
{

namespace
{

rtf::Alignement VersAlignement(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return rtf::Alignement::Centre;
    if (a & Qt::AlignRight)
        return rtf::Alignement::Droite;
    return rtf::Alignement::Gauche;
}

Qt::Alignment DepuisAlignement(rtf::Alignement a)
{
    switch (a)
    {
    case rtf::Alignement::Centre:
        return Qt::AlignHCenter;
    case rtf::Alignement::Droite:
        return Qt::AlignRight;
    case rtf::Alignement::Gauche:
        break;
    }
    return Qt::AlignLeft;
}

// &HBBGGRR, rouge dans l'octet de poids faible.
rtf::Couleur VersCouleur(const QColor& c)
{
    return static_cast<rtf::Couleur>(c.red()) | static_cast<rtf::Couleur>(c.green()) << 8 |
           static_cast<rtf::Couleur>(c.blue()) << 16;
}

QColor DepuisCouleur(rtf::Couleur c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

rtf::Format VersFormat(const QTextCharFormat& f)
{
    rtf::Format r;
    r.gras = f.fontWeight() >= QFont::Bold;
    r.italique = f.fontItalic();
    r.souligne = f.fontUnderline();
    r.barre = f.fontStrikeOut();
    if (const QStringList familles = f.fontFamilies().toStringList(); !familles.isEmpty())
        r.police = familles.first();
    if (f.fontPointSize() > 0)
        r.taille = f.fontPointSize();
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        r.couleur = VersCouleur(f.foreground().color());
    return r;
}

QTextCharFormat DepuisFormat(const rtf::Format& f)
{
    QTextCharFormat r;
    r.setFontWeight(f.gras ? QFont::Bold : QFont::Normal);
    r.setFontItalic(f.italique);
    r.setFontUnderline(f.souligne);
    r.setFontStrikeOut(f.barre);
    if (f.police)
        r.setFontFamilies({*f.police});
    if (f.taille)
        r.setFontPointSize(*f.taille);
    if (f.couleur)
        r.setForeground(DepuisCouleur(*f.couleur));
    return r;
}

using Jointure = FenetreCommentaires::Jointure;

// Au-delà de ces longueurs, un paragraphe se coupe en blocs d'édition : la frappe ne remet en page
// que le bloc touché, et la mise en page d'un long texte se fait par morceaux, au fil de l'affichage.
// Un paragraphe ordinaire, même de plusieurs pages, reste d'un bloc.
constexpr qsizetype kCaracteresParBloc = 10000;
constexpr qsizetype kMorceauxParBloc = 1000;
// Un bloc plein se coupe après le blanc qui suit, pour ne pas couper un mot, s'il vient assez tôt.
constexpr qsizetype kAttenteBlanc = 200;

// Les segments d'un paragraphe répartis en blocs d'édition. Une coupure au milieu d'un segment en
// fait deux de même mise en forme, que la relecture ressoude.
QList<QList<rtf::Segment>> BlocsEdition(const QList<rtf::Segment>& segments)
{
    QList<QList<rtf::Segment>> blocs(1);
    qsizetype caracteres = 0; // du bloc en cours
    QChar precedent;
    for (const rtf::Segment& s : segments)
    {
        qsizetype debut = 0; // de la part du segment pas encore placée
        for (qsizetype i = 0; i < s.texte.size(); ++i, ++caracteres)
        {
            const bool plein =
                caracteres >= kCaracteresParBloc || blocs.constLast().size() >= kMorceauxParBloc;
            if (plein && (precedent.isSpace() || caracteres >= kCaracteresParBloc + kAttenteBlanc))
            {
                if (i > debut)
                    blocs.last().append({s.texte.sliced(debut, i - debut), s.format});
                blocs.append(QList<rtf::Segment>());
                caracteres = 0;
                debut = i;
            }
            precedent = s.texte[i];
        }
        if (s.texte.size() > debut)
            blocs.last().append({s.texte.sliced(debut), s.format});
    }
    return blocs;
}

// Les positions des blocs qui continuent le paragraphe du bloc précédent.
QSet<int> DebutsDeSuite(const QList<Jointure>& jointures)
{
    QSet<int> debuts;
    for (const Jointure& j : jointures)
    {
        const int position = j.apres.position();
        if (!j.apres.isNull() && position == j.avant.position() + 1 && j.apres.block().position() == position)
            debuts.insert(position);
    }
    return debuts;
}

rtf::Document DepuisEditeur(const QTextDocument& document, const QList<Jointure>& jointures)
{
    const QSet<int> suites = DebutsDeSuite(jointures);
    rtf::Document d;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next())
    {
        const bool suite = !d.paragraphes.isEmpty() && suites.contains(bloc.position());
        if (!suite)
        {
            d.paragraphes.append(rtf::Paragraphe());
            d.paragraphes.last().alignement = VersAlignement(bloc.blockFormat().alignment());
        }
        QList<rtf::Segment>& segments = d.paragraphes.last().segments;
        // À la jointure, les deux moitiés d'un segment coupé se ressoudent.
        bool ressoude = suite;
        for (auto it = bloc.begin(); !it.atEnd(); ++it)
            if (const QTextFragment morceau = it.fragment(); morceau.isValid())
            {
                const rtf::Format format = VersFormat(morceau.charFormat());
                if (ressoude && !segments.isEmpty() && segments.last().format == format)
                    segments.last().texte += morceau.text();
                else
                    segments.append({morceau.text(), format});
                ressoude = false;
            }
    }
    return d;
}

// Rend les jointures des paragraphes coupés en plusieurs blocs.
QList<Jointure> VersEditeur(QTextEdit& editeur, const rtf::Document& d)
{
    // Le texte est construit dans un document à part, que rien ne met en page pendant qu'on le
    // remplit ; l'éditeur le met en page une seule fois en le prenant, au fur et à mesure de
    // l'affichage. Un paragraphe ne se met en page que d'un bloc : un long paragraphe l'était
    // quatre fois (à la création de la mise en page, à l'échange des documents, puis à chaque
    // changement de largeur dû à la barre de défilement).
    QTextDocument* ancien = editeur.document();
    auto* document = new QTextDocument(&editeur);
    document->setDefaultFont(ancien->defaultFont());
    document->setDocumentMargin(ancien->documentMargin());
    document->setDefaultTextOption(ancien->defaultTextOption());
    // Taille nulle : pas de mise en page avant que l'éditeur donne la sienne.
    document->setPageSize(QSizeF(0, 0));
    // Rien à défaire vers le commentaire d'une autre personne.
    document->setUndoRedoEnabled(false);
    // Un commentaire n'a que quelques mises en forme distinctes pour des milliers de morceaux :
    // chacune n'est construite qu'une fois, et le document retrouve la sienne sans la recalculer.
    // La liste est bornée : un texte aux mises en forme toutes différentes ne la parcourt pas sans fin.
    constexpr qsizetype kFormatsRetenus = 64;
    QList<std::pair<rtf::Format, QTextCharFormat>> formats;
    auto formatDe = [&formats](const rtf::Format& f) -> QTextCharFormat
    {
        for (const auto& [connu, format] : formats)
            if (connu == f)
                return format;
        const QTextCharFormat nouveau = DepuisFormat(f);
        if (formats.size() < kFormatsRetenus)
            formats.append({f, nouveau});
        return nouveau;
    };
    QList<int> suites; // débuts des blocs qui continuent un paragraphe
    QTextCursor curseur(document);
    curseur.beginEditBlock();
    for (qsizetype n = 0; n < d.paragraphes.size(); ++n)
    {
        const rtf::Paragraphe& p = d.paragraphes[n];
        QTextBlockFormat bloc;
        bloc.setAlignment(DepuisAlignement(p.alignement));
        const QList<QList<rtf::Segment>> blocs = BlocsEdition(p.segments);
        for (qsizetype b = 0; b < blocs.size(); ++b)
        {
            if (n == 0 && b == 0)
                curseur.setBlockFormat(bloc);
            else
                curseur.insertBlock(bloc);
            if (b > 0)
                suites.append(curseur.position());
            for (const rtf::Segment& s : blocs[b])
                curseur.insertText(s.texte, formatDe(s.format));
        }
    }
    curseur.endEditBlock();
    // Les curseurs des jointures ne sont posés qu'une fois le texte en place : chaque insertion
    // déplace tous les curseurs du document.
    QList<Jointure> jointures;
    for (const int debut : suites)
    {
        // Le texte tapé à la fin du premier bloc ou au début du second reste entre les deux
        // curseurs : la jointure tient, et seul l'effacement de la fin de bloc la rompt.
        Jointure j{QTextCursor(document), QTextCursor(document)};
        j.avant.setPosition(debut - 1);
        j.apres.setPosition(debut);
        j.apres.setKeepPositionOnInsert(true);
        jointures.append(j);
    }
    document->setUndoRedoEnabled(true);
    // La barre de défilement est là pendant l'échange : un long texte ne se remet pas en page
    // quand elle apparaît ; un texte court, qui n'en a pas besoin, se remet en page à peu de frais
    // quand elle s'en va.
    const Qt::ScrollBarPolicy barre = editeur.verticalScrollBarPolicy();
    editeur.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // L'éditeur détruit lui-même le document qu'il a créé ; ceux d'ici sont ses enfants.
    const std::unique_ptr<QTextDocument> aDetruire(ancien->parent() == &editeur ? ancien : nullptr);
    editeur.setDocument(document);
    editeur.setVerticalScrollBarPolicy(barre);
    // La mise en forme de la personne d'avant ne passe pas au texte tapé ensuite.
    editeur.moveCursor(QTextCursor::Start);
    if (d.paragraphes.isEmpty())
    {
        editeur.setCurrentCharFormat(QTextCharFormat());
        editeur.setAlignment(Qt::AlignLeft);
    }
    return jointures;
}

// État commun de la sélection : un attribut n'est vrai que s'il l'est sur tout le texte choisi.
struct EtatSelection
{
    bool gras = true;
    bool italique = true;
    bool souligne = true;
    bool barre = true;
    std::optional<Qt::Alignment> alignement;
    bool alignementsMeles = false;
};

EtatSelection LisSelection(const QTextEdit& editeur)
{
    const QTextCursor curseur = editeur.textCursor();
    EtatSelection e;
    auto prend = [&e](const QTextCharFormat& f)
    {
        e.gras = e.gras && f.fontWeight() >= QFont::Bold;
        e.italique = e.italique && f.fontItalic();
        e.souligne = e.souligne && f.fontUnderline();
        e.barre = e.barre && f.fontStrikeOut();
    };
    if (!curseur.hasSelection())
    {
        prend(curseur.charFormat());
        e.alignement = curseur.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        return e;
    }
    const int debut = curseur.selectionStart();
    const int fin = curseur.selectionEnd();
    const QTextDocument* doc = editeur.document();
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
            if (a1 > debut && a0 < fin)
                prend(morceau.charFormat());
        }
    }
    return e;
}

} // namespace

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
    Apercu = bouton(barre, QStringLiteral("Aperçu"), QStringLiteral("Imprime"), false);
    Apercu->setIcon(dessin::Icone(dessin::CleIcone::Apercu));
    actionApercu_ = barre->actions().last();
    Retour = bouton(barre, QStringLiteral("Retour"), QStringLiteral("Annule l’Impression"), false);
    Retour->setIcon(dessin::Icone(dessin::CleIcone::Retour));
    actionRetour_ = barre->actions().last();
    barre->addSeparator();
    Modele = bouton(barre, QStringLiteral("Modèle"), QStringLiteral("Prépare le commentaire"), false);
    Modele->setIcon(dessin::Icone(dessin::CleIcone::Modele));
    // Le bouton « Retour » n'apparaît que pendant l'aperçu.
    actionRetour_->setVisible(false);

    MemoPage = new QTextEdit;
    MemoPage->setAcceptRichText(true);
    v->addWidget(MemoPage, 1);
    vuePage_ = new page::VuePage(page_);
    vuePage_->hide();
    v->addWidget(vuePage_, 1);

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

void FenetreCommentaires::AffComment(const QVariant& Commentaires)
{
    const QString texte = Commentaires.isNull() ? QString() : Commentaires.toString();
    const QSignalBlocker bloque(MemoPage);
    jointures_ = VersEditeur(*MemoPage, rtf::LisRtf(texte));
    MemoPage->moveCursor(QTextCursor::Start);
    MemoPage->document()->setModified(false);
    suitSelection();
}

QString FenetreCommentaires::texteRiche() const
{
    return rtf::EcrisRtf(DepuisEditeur(*MemoPage->document(), jointures_));
}

QString FenetreCommentaires::texteSimple() const
{
    return MemoPage->toPlainText();
}

bool FenetreCommentaires::modifie() const
{
    return MemoPage->document()->isModified();
}

void FenetreCommentaires::marqueEnregistre()
{
    MemoPage->document()->setModified(false);
}

void FenetreCommentaires::suitSelection()
{
    const EtatSelection e = LisSelection(*MemoPage);
    Gras->setChecked(e.gras);
    Italique->setChecked(e.italique);
    Souligne->setChecked(e.souligne);
    Barre->setChecked(e.barre);
    DetectAlign();
}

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
    // L'alignement est celui du paragraphe : tous les blocs d'un paragraphe coupé le prennent.
    const QSet<int> suites = DebutsDeSuite(jointures_);
    const QTextDocument* document = MemoPage->document();
    const QTextCursor selection = MemoPage->textCursor();
    QTextBlock premier = document->findBlock(selection.selectionStart());
    while (suites.contains(premier.position()))
        premier = premier.previous();
    QTextBlock dernier = document->findBlock(selection.selectionEnd());
    while (dernier.next().isValid() && suites.contains(dernier.next().position()))
        dernier = dernier.next();
    QTextCursor paragraphes(MemoPage->document());
    paragraphes.setPosition(premier.position());
    paragraphes.setPosition(dernier.position(), QTextCursor::KeepAnchor);
    QTextBlockFormat format;
    format.setAlignment(alignement);
    paragraphes.mergeBlockFormat(format);
    DetectAlign();
}

void FenetreCommentaires::changePolice()
{
    bool valide = false;
    const QFont choisie = QFontDialog::getFont(&valide, MemoPage->currentFont(), this);
    if (valide)
    {
        QTextCharFormat f;
        f.setFontWeight(choisie.bold() ? QFont::Bold : QFont::Normal);
        f.setFontUnderline(choisie.underline());
        f.setFontItalic(choisie.italic());
        f.setFontStrikeOut(choisie.strikeOut());
        f.setFontFamilies({choisie.family()});
        if (choisie.pointSizeF() > 0)
            f.setFontPointSize(choisie.pointSizeF());
        MemoPage->mergeCurrentCharFormat(f);
    }
    suitSelection();
}

void FenetreCommentaires::activeMiseEnForme(bool actif)
{
    for (QToolButton* b : {Gras, Souligne, Italique, Barre, Gauche, Centre, Droite, Police})
        b->setEnabled(actif);
}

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
    DetectAlign();
}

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
    jointures_ = VersEditeur(*MemoPage, rtf::LisRtf(modele_ ? modele_() : QString()));
    MemoPage->document()->setModified(true);
    suitSelection();
}

void FenetreCommentaires::closeEvent(QCloseEvent* e)
{
    Q_EMIT fermee();
    retourEdition();
    QWidget::closeEvent(e);
}

} // namespace principal
