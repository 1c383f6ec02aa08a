#include "main/ui/EditeurCommentaire.h"

#include "platform/dialogs/Dialogues.h"
#include "platform/rtf/EcrivainRtf.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <memory>

namespace principal
{

namespace
{

// Propriété du format de bloc d'un bloc qui continue le paragraphe du bloc d'avant.
constexpr int kSuiteDeParagraphe = QTextFormat::UserProperty + 1;

// Au-delà de ces longueurs, un paragraphe se coupe en blocs d'édition : la frappe ne remet en page
// que le bloc touché, et la mise en page d'un long texte se fait par morceaux, au fil de l'affichage.
// Un paragraphe ordinaire, même de plusieurs pages, reste d'un bloc.
constexpr qsizetype kCaracteresParBloc = 10000;
constexpr qsizetype kMorceauxParBloc = 1000;
// Un bloc plein se coupe après le blanc qui suit, pour ne pas couper un mot, s'il vient assez tôt.
constexpr qsizetype kAttenteBlanc = 200;

// Le texte riche d'un commentaire copié : Kelan le relit tel quel, les autres programmes le lisent
// en « text/rtf ».
const QString kTypeCommentaire = QStringLiteral("application/x-kelan-commentaire");
const QString kTypeRtf = QStringLiteral("text/rtf");

bool EstSuite(const QTextBlock& bloc)
{
    return bloc.isValid() && bloc.blockFormat().boolProperty(kSuiteDeParagraphe);
}

Qt::Alignment AlignementDe(const QTextBlock& bloc)
{
    return bloc.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
}

// Un bloc n'a que son alignement, et la marque de suite quand il continue un paragraphe.
QTextBlockFormat FormatBloc(Qt::Alignment alignement, bool suite)
{
    QTextBlockFormat f;
    f.setAlignment(alignement);
    if (suite)
        f.setProperty(kSuiteDeParagraphe, true);
    return f;
}

void PoseFormatBloc(const QTextBlock& bloc, Qt::Alignment alignement, bool suite)
{
    if (AlignementDe(bloc) != alignement || EstSuite(bloc) != suite)
        QTextCursor(bloc).setBlockFormat(FormatBloc(alignement, suite));
}

QTextBlock PremierBloc(QTextBlock bloc)
{
    while (EstSuite(bloc))
        bloc = bloc.previous();
    return bloc;
}

QTextBlock DernierBloc(QTextBlock bloc)
{
    while (EstSuite(bloc.next()))
        bloc = bloc.next();
    return bloc;
}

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

// Un commentaire n'a que quelques mises en forme distinctes pour des milliers de morceaux :
// chacune n'est construite qu'une fois, et le document retrouve la sienne sans la recalculer.
// La liste est bornée : un texte aux mises en forme toutes différentes ne la parcourt pas sans fin.
class FormatsQt
{
public:
    QTextCharFormat de(const rtf::Format& f)
    {
        for (const auto& [connu, format] : connus_)
            if (connu == f)
                return format;
        const QTextCharFormat nouveau = DepuisFormat(f);
        if (connus_.size() < 64)
            connus_.append({f, nouveau});
        return nouveau;
    }

private:
    QList<std::pair<rtf::Format, QTextCharFormat>> connus_;
};

void AjouteSegment(QList<rtf::Segment>& segments, const QString& texte, const rtf::Format& format)
{
    if (texte.isEmpty())
        return;
    if (!segments.isEmpty() && segments.last().format == format)
        segments.last().texte += texte;
    else
        segments.append({texte, format});
}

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

// Écrit au curseur les segments d'un paragraphe, coupés en blocs d'édition de cet alignement.
void InsereSegments(QTextCursor& curseur, const QList<rtf::Segment>& segments, Qt::Alignment alignement,
                    FormatsQt& formats)
{
    const QList<QList<rtf::Segment>> blocs = BlocsEdition(segments);
    for (qsizetype b = 0; b < blocs.size(); ++b)
    {
        if (b > 0)
            curseur.insertBlock(FormatBloc(alignement, true));
        for (const rtf::Segment& s : blocs[b])
            curseur.insertText(s.texte, formats.de(s.format));
    }
}

// Les paragraphes du texte entre deux positions : les blocs d'un paragraphe coupé s'y rejoignent.
rtf::Document Extrait(const QTextDocument& document, int debut, int fin)
{
    rtf::Document d;
    for (QTextBlock bloc = document.findBlock(debut); bloc.isValid() && bloc.position() <= fin;
         bloc = bloc.next())
    {
        if (d.paragraphes.isEmpty() || !EstSuite(bloc))
        {
            d.paragraphes.append(rtf::Paragraphe());
            d.paragraphes.last().alignement = VersAlignement(AlignementDe(bloc));
        }
        QList<rtf::Segment>& segments = d.paragraphes.last().segments;
        for (auto it = bloc.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment morceau = it.fragment();
            const int a = qMax(debut, morceau.position());
            const int b = qMin(fin, morceau.position() + morceau.length());
            if (a < b)
            {
                const QString texte = morceau.text();
                AjouteSegment(segments,
                              a == morceau.position() && b - a == texte.size()
                                  ? texte
                                  : texte.mid(a - morceau.position(), b - a),
                              VersFormat(morceau.charFormat()));
            }
        }
    }
    return d;
}

QString TexteSimple(const rtf::Document& d)
{
    QStringList lignes;
    for (const rtf::Paragraphe& p : d.paragraphes)
    {
        QString ligne;
        for (const rtf::Segment& s : p.segments)
            ligne += s.texte;
        lignes << ligne;
    }
    return lignes.join(QLatin1Char('\n'));
}

// Un texte sans mise en forme : un paragraphe par ligne, tous de la même mise en forme et du même
// alignement.
rtf::Document DepuisTexteSimple(const QString& texte, const rtf::Format& format, rtf::Alignement alignement)
{
    static const QRegularExpression fins(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    rtf::Document d;
    for (const QString& ligne : texte.split(fins))
    {
        rtf::Paragraphe p;
        p.alignement = alignement;
        AjouteSegment(p.segments, ligne, format);
        d.paragraphes.append(p);
    }
    return d;
}

// La puce ou le numéro d'un élément de liste, devenu texte, en retrait d'une tabulation par niveau.
QString MarqueListe(const QTextList& liste, const QTextBlock& bloc)
{
    const QTextListFormat format = liste.format();
    QString marque;
    switch (format.style())
    {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman:
        marque = liste.itemText(bloc);
        break;
    case QTextListFormat::ListCircle:
        marque = QStringLiteral("◦");
        break;
    case QTextListFormat::ListSquare:
        marque = QStringLiteral("▪");
        break;
    default:
        marque = QStringLiteral("•");
        break;
    }
    return QString(qMax(0, format.indent() - 1), QLatin1Char('\t')) + marque + QLatin1Char(' ');
}

// Le texte d'un fragment HTML collé, dans les seules mises en forme qu'un commentaire garde : une
// puce ou un numéro de liste y devient du texte, un saut de ligne un paragraphe ; `images` dit si
// des images ont été laissées de côté.
rtf::Document DepuisHtml(const QString& html, bool& images)
{
    QTextDocument source;
    source.setHtml(html);
    rtf::Document d;
    for (QTextBlock bloc = source.begin(); bloc.isValid(); bloc = bloc.next())
    {
        rtf::Paragraphe p;
        p.alignement = VersAlignement(bloc.blockFormat().alignment());
        if (const QTextList* liste = bloc.textList())
        {
            const QTextFragment premier = bloc.begin().fragment();
            AjouteSegment(p.segments, MarqueListe(*liste, bloc),
                          VersFormat(premier.isValid() ? premier.charFormat() : bloc.charFormat()));
        }
        for (auto it = bloc.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment morceau = it.fragment();
            if (morceau.charFormat().isImageFormat())
            {
                images = true;
                continue;
            }
            const rtf::Format format = VersFormat(morceau.charFormat());
            QString texte = morceau.text();
            texte.remove(QChar::ObjectReplacementCharacter);
            const QStringList lignes = texte.split(QChar::LineSeparator);
            for (qsizetype i = 0; i < lignes.size(); ++i)
            {
                if (i > 0)
                {
                    d.paragraphes.append(p);
                    p.segments.clear();
                }
                AjouteSegment(p.segments, lignes[i], format);
            }
        }
        d.paragraphes.append(p);
    }
    return d;
}

bool SansTexte(const rtf::Document& d)
{
    return std::all_of(d.paragraphes.begin(), d.paragraphes.end(),
                       [](const rtf::Paragraphe& p) { return p.segments.isEmpty(); });
}

// La touche tape-t-elle du texte ? La règle est celle de Qt pour un éditeur.
bool TapeDuTexte(const QKeyEvent& e)
{
    const QString texte = e.text();
    if (texte.isEmpty())
        return false;
    const Qt::KeyboardModifiers m = e.modifiers();
    if (m == Qt::ControlModifier || m == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    const QChar c = texte.front();
    return c == u'\t' || c.isPrint() || c.category() == QChar::Other_PrivateUse;
}

// La mise en forme de la frappe au curseur : celle du caractère d'avant, même au-delà d'une
// coupure ; au début d'un paragraphe, celle de son premier caractère ; dans un paragraphe vide,
// celle du dernier caractère qui le précède.
QTextCharFormat FormatDeFrappe(const QTextCursor& curseur)
{
    QTextBlock bloc = curseur.block();
    QTextCursor lecture(curseur.document());
    if (bloc.length() > 1)
    {
        const bool apresCoupure = curseur.position() == bloc.position() && EstSuite(bloc);
        lecture.setPosition(apresCoupure ? bloc.position() - 1 : curseur.position());
        return lecture.charFormat();
    }
    for (bloc = bloc.previous(); bloc.isValid(); bloc = bloc.previous())
        if (bloc.length() > 1)
        {
            lecture.setPosition(bloc.position() + bloc.length() - 1);
            return lecture.charFormat();
        }
    return {};
}

// Le texte tapé sur une sélection prend la mise en forme de son premier caractère.
std::optional<QTextCharFormat> FormatDeRemplacement(const QTextCursor& selection)
{
    const QTextDocument& document = *selection.document();
    int position = selection.selectionStart();
    while (position < selection.selectionEnd())
    {
        const QTextBlock bloc = document.findBlock(position);
        if (position < bloc.position() + bloc.length() - 1)
        {
            QTextCursor lecture(selection.document());
            lecture.setPosition(position + 1);
            return lecture.charFormat();
        }
        position = bloc.position() + bloc.length();
    }
    return std::nullopt;
}

int Morceaux(const QTextBlock& bloc)
{
    int n = 0;
    for (auto it = bloc.begin(); !it.atEnd(); ++it)
        ++n;
    return n;
}

// Deux blocs voisins d'un même paragraphe n'en font qu'un quand l'un est vide (il se montrerait en
// ligne blanche) ou qu'ensemble ils restent un bloc d'édition.
bool TiennentEnsemble(const QTextBlock& a, const QTextBlock& b)
{
    if (a.length() == 1 || b.length() == 1)
        return true;
    return a.length() + b.length() - 2 <= kCaracteresParBloc && Morceaux(a) + Morceaux(b) <= kMorceauxParBloc;
}

// Le bloc prend le texte du suivant et garde son propre format de bloc.
void AbsorbeSuivant(const QTextBlock& bloc)
{
    const QTextBlockFormat format = bloc.blockFormat();
    QTextCursor c(bloc);
    c.movePosition(QTextCursor::EndOfBlock);
    c.deleteChar();
    c.setBlockFormat(format);
}

} // namespace

EditeurCommentaire::EditeurCommentaire(plateforme::Dialogues& dialogues, QWidget* parent)
    : QTextEdit(parent), dialogues_(dialogues)
{
    connect(this, &QTextEdit::cursorPositionChanged, this, &EditeurCommentaire::suitFormatDeFrappe);
}

void EditeurCommentaire::prends(const rtf::Document& d)
{
    // Le texte est construit dans un document à part, que rien ne met en page pendant qu'on le
    // remplit ; l'éditeur le met en page une seule fois en le prenant, au fur et à mesure de
    // l'affichage. Un paragraphe ne se met en page que d'un bloc : un long paragraphe l'était
    // quatre fois (à la création de la mise en page, à l'échange des documents, puis à chaque
    // changement de largeur dû à la barre de défilement).
    QTextDocument* ancien = document();
    auto* nouveau = new QTextDocument(this);
    nouveau->setDefaultFont(ancien->defaultFont());
    nouveau->setDocumentMargin(ancien->documentMargin());
    nouveau->setDefaultTextOption(ancien->defaultTextOption());
    // Taille nulle : pas de mise en page avant que l'éditeur donne la sienne.
    nouveau->setPageSize(QSizeF(0, 0));
    // Rien à défaire vers le commentaire d'une autre personne.
    nouveau->setUndoRedoEnabled(false);
    FormatsQt formats;
    QTextCursor curseur(nouveau);
    curseur.beginEditBlock();
    for (qsizetype n = 0; n < d.paragraphes.size(); ++n)
    {
        const rtf::Paragraphe& p = d.paragraphes[n];
        const Qt::Alignment alignement = DepuisAlignement(p.alignement);
        if (n == 0)
            curseur.setBlockFormat(FormatBloc(alignement, false));
        else
            curseur.insertBlock(FormatBloc(alignement, false));
        InsereSegments(curseur, p.segments, alignement, formats);
    }
    curseur.endEditBlock();
    nouveau->setUndoRedoEnabled(true);
    // La barre de défilement est là pendant l'échange : un long texte ne se remet pas en page
    // quand elle apparaît ; un texte court, qui n'en a pas besoin, se remet en page à peu de frais
    // quand elle s'en va.
    const Qt::ScrollBarPolicy barre = verticalScrollBarPolicy();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // L'éditeur détruit lui-même le document qu'il a créé ; ceux d'ici sont ses enfants.
    const std::unique_ptr<QTextDocument> aDetruire(ancien->parent() == this ? ancien : nullptr);
    setDocument(nouveau);
    setVerticalScrollBarPolicy(barre);
    // La mise en forme de la personne d'avant ne passe pas au texte tapé ensuite.
    moveCursor(QTextCursor::Start);
    suitFormatDeFrappe();
}

rtf::Document EditeurCommentaire::texte() const
{
    return Extrait(*document(), 0, document()->characterCount());
}

QString EditeurCommentaire::texteSimple() const
{
    return TexteSimple(texte());
}

void EditeurCommentaire::aligneParagraphes(Qt::Alignment alignement)
{
    const QTextDocument& document = *this->document();
    const QTextCursor selection = textCursor();
    const QTextBlock premier = PremierBloc(document.findBlock(selection.selectionStart()));
    const QTextBlock dernier = DernierBloc(document.findBlock(selection.selectionEnd()));
    QTextCursor paragraphes(this->document());
    paragraphes.setPosition(premier.position());
    paragraphes.setPosition(dernier.position(), QTextCursor::KeepAnchor);
    QTextBlockFormat format;
    format.setAlignment(alignement);
    paragraphes.mergeBlockFormat(format);
}

void EditeurCommentaire::supprime(QTextCursor& curseur)
{
    if (!curseur.hasSelection())
        return;
    const QTextDocument& document = *this->document();
    const int debut = curseur.selectionStart();
    const QTextBlock premier = document.findBlock(debut);
    const QTextBlock dernier = document.findBlock(curseur.selectionEnd());
    const bool suite = EstSuite(premier);
    const bool joint = premier.blockNumber() != dernier.blockNumber();
    // Les paragraphes joints prennent l'alignement du premier, sauf quand l'effacement part de son
    // début : il ne reste alors que du dernier.
    const Qt::Alignment alignement =
        debut == premier.position() && !suite ? AlignementDe(dernier) : AlignementDe(premier);
    curseur.beginEditBlock();
    curseur.removeSelectedText();
    if (joint)
    {
        // Qt garde au bloc joint le format de l'un ou l'autre bloc : il commence là où
        // commençait le premier.
        const QTextBlock bloc = curseur.block();
        PoseFormatBloc(bloc, alignement, suite);
        for (QTextBlock b = bloc.next(); EstSuite(b); b = b.next())
            PoseFormatBloc(b, alignement, true);
    }
    ressoude(curseur.position());
    curseur.endEditBlock();
}

void EditeurCommentaire::ressoude(int position)
{
    const QTextDocument& document = *this->document();
    QTextBlock bloc = document.findBlock(position);
    if (const QTextBlock suivant = bloc.next(); EstSuite(suivant) && TiennentEnsemble(bloc, suivant))
        AbsorbeSuivant(bloc);
    bloc = document.findBlock(position);
    if (EstSuite(bloc) && TiennentEnsemble(bloc.previous(), bloc))
        AbsorbeSuivant(bloc.previous());
}

void EditeurCommentaire::nouveauParagraphe()
{
    QTextCursor curseur = textCursor();
    const bool remplace = curseur.hasSelection();
    curseur.beginEditBlock();
    supprime(curseur);
    const QTextCharFormat frappe = remplace ? FormatDeFrappe(curseur) : curseur.charFormat();
    const QTextBlock bloc = curseur.block();
    const QTextBlock suivant = bloc.next();
    // Entrée sur une coupure en fait une fin de paragraphe, comme sur une fin de ligne d'un
    // paragraphe : rien ne bouge à l'écran.
    if (curseur.position() == bloc.position() && EstSuite(bloc))
        PoseFormatBloc(bloc, AlignementDe(bloc), false);
    else if (curseur.atBlockEnd() && EstSuite(suivant))
    {
        PoseFormatBloc(suivant, AlignementDe(suivant), false);
        curseur.setPosition(suivant.position());
    }
    else
    {
        // Le nouveau paragraphe garde l'alignement, même vide : Qt ne remet pas à gauche une
        // ligne vide centrée.
        curseur.insertBlock(FormatBloc(AlignementDe(bloc), false), frappe);
        ressoude(curseur.block().previous().position());
        ressoude(curseur.position());
    }
    curseur.endEditBlock();
    setTextCursor(curseur);
    // Une ligne vide garde la mise en forme que la frappe avait avant Entrée.
    if (curseur.block().length() == 1)
        setCurrentCharFormat(frappe);
    ensureCursorVisible();
}

bool EditeurCommentaire::efface(QKeyEvent* e)
{
    const bool arriere = (e->key() == Qt::Key_Backspace && !(e->modifiers() & ~Qt::ShiftModifier)) ||
                         e->matches(QKeySequence::Backspace);
    const bool avant = e->matches(QKeySequence::Delete);
    const bool motArriere = e->matches(QKeySequence::DeleteStartOfWord);
    const bool motAvant = e->matches(QKeySequence::DeleteEndOfWord);
    const bool finParagraphe = e->matches(QKeySequence::DeleteEndOfLine);
    const bool paragraphe = e->matches(QKeySequence::DeleteCompleteLine);
    if (!(arriere || avant || motArriere || motAvant || finParagraphe || paragraphe))
        return false;
    QTextCursor curseur = textCursor();
    if (!curseur.hasSelection())
    {
        // Une coupure n'est pas un caractère : l'effacement la traverse.
        if (arriere || motArriere)
        {
            if (curseur.atBlockStart() && EstSuite(curseur.block()))
                curseur.setPosition(curseur.position() - 1);
            curseur.movePosition(motArriere ? QTextCursor::PreviousWord : QTextCursor::PreviousCharacter,
                                 QTextCursor::KeepAnchor);
        }
        else if (avant || motAvant)
        {
            if (curseur.atBlockEnd() && EstSuite(curseur.block().next()))
                curseur.setPosition(curseur.position() + 1);
            curseur.movePosition(motAvant ? QTextCursor::NextWord : QTextCursor::NextCharacter,
                                 QTextCursor::KeepAnchor);
        }
        else
        {
            // Jusqu'à la fin du paragraphe, ou tout le paragraphe.
            const QTextBlock dernier = DernierBloc(curseur.block());
            const int fin = dernier.position() + dernier.length() - 1;
            if (paragraphe)
                curseur.setPosition(PremierBloc(curseur.block()).position());
            if (finParagraphe && curseur.position() == fin)
                curseur.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            else
                curseur.setPosition(fin, QTextCursor::KeepAnchor);
        }
    }
    supprime(curseur);
    setTextCursor(curseur);
    suitFormatDeFrappe();
    ensureCursorVisible();
    return true;
}

void EditeurCommentaire::insere(QTextCursor& curseur, const rtf::Document& d)
{
    curseur.beginEditBlock();
    supprime(curseur);
    const QTextBlock bloc = curseur.block();
    const int debut = bloc.position();
    const Qt::Alignment ici = AlignementDe(bloc);
    // Collés au début d'un paragraphe, des paragraphes entiers gardent leur alignement ; le premier
    // et le dernier morceau collés se fondent sinon dans le paragraphe où ils entrent.
    const bool auDebut = curseur.position() == bloc.position() && !EstSuite(bloc);
    const qsizetype n = d.paragraphes.size();
    FormatsQt formats;
    for (qsizetype i = 0; i < n; ++i)
    {
        const rtf::Paragraphe& p = d.paragraphes[i];
        const bool propre = (i > 0 && i < n - 1) || (i == 0 && n > 1 && auDebut);
        const Qt::Alignment alignement = propre ? DepuisAlignement(p.alignement) : ici;
        if (i > 0)
            curseur.insertBlock(FormatBloc(alignement, false));
        else if (alignement != ici)
            curseur.setBlockFormat(FormatBloc(alignement, false));
        InsereSegments(curseur, p.segments, alignement, formats);
    }
    ressoude(curseur.position());
    ressoude(debut);
    curseur.endEditBlock();
}

void EditeurCommentaire::suitFormatDeFrappe()
{
    const QTextCursor curseur = textCursor();
    if (curseur.hasSelection())
        return;
    const QTextBlock bloc = curseur.block();
    if (bloc.length() == 1 || (curseur.atBlockStart() && EstSuite(bloc)))
        setCurrentCharFormat(FormatDeFrappe(curseur));
}

void EditeurCommentaire::coupe()
{
    if (!textCursor().hasSelection())
        return;
    copy();
    effaceSelection();
}

void EditeurCommentaire::colle()
{
    if (const QMimeData* donnees = QGuiApplication::clipboard()->mimeData())
        insertFromMimeData(donnees);
}

void EditeurCommentaire::effaceSelection()
{
    QTextCursor curseur = textCursor();
    supprime(curseur);
    setTextCursor(curseur);
    suitFormatDeFrappe();
    ensureCursorVisible();
}

void EditeurCommentaire::keyPressEvent(QKeyEvent* e)
{
    if (isReadOnly())
    {
        QTextEdit::keyPressEvent(e);
        return;
    }
    if (e->matches(QKeySequence::Cut))
        coupe();
    else if (e->matches(QKeySequence::Paste))
        colle();
    else if (e->matches(QKeySequence::InsertParagraphSeparator) ||
             e->matches(QKeySequence::InsertLineSeparator))
        nouveauParagraphe();
    else if (!efface(e))
    {
        QTextCursor curseur = textCursor();
        if (!curseur.hasSelection() || !TapeDuTexte(*e))
        {
            QTextEdit::keyPressEvent(e);
            return;
        }
        remplaceSelection(curseur, [&] { QTextEdit::keyPressEvent(e); });
        return;
    }
    e->accept();
}

void EditeurCommentaire::inputMethodEvent(QInputMethodEvent* e)
{
    // Une saisie qui commence ôterait la sélection sans passer par l'éditeur.
    QTextCursor curseur = textCursor();
    const bool saisit =
        !e->commitString().isEmpty() || !e->preeditString().isEmpty() || e->replacementLength() > 0;
    if (isReadOnly() || !saisit || !curseur.hasSelection())
    {
        QTextEdit::inputMethodEvent(e);
        return;
    }
    remplaceSelection(curseur, [&] { QTextEdit::inputMethodEvent(e); });
}

// La frappe ou la saisie sur une sélection : effacée d'abord ici, elle ne laisse à Qt qu'une
// insertion, au format du texte remplacé, et le tout se défait d'un coup.
void EditeurCommentaire::remplaceSelection(QTextCursor& curseur, const std::function<void()>& insere)
{
    const std::optional<QTextCharFormat> format = FormatDeRemplacement(curseur);
    curseur.beginEditBlock();
    supprime(curseur);
    setTextCursor(curseur);
    if (format)
        setCurrentCharFormat(*format);
    insere();
    curseur.endEditBlock();
}

void EditeurCommentaire::contextMenuEvent(QContextMenuEvent* e)
{
    // Le menu de Qt couperait et effacerait sans passer par l'éditeur.
    const bool ecriture = !isReadOnly();
    const bool selection = textCursor().hasSelection();
    QMenu menu(this);
    auto action = [&menu](const QString& texte, QKeySequence::StandardKey touche, bool active, auto&& faire)
    {
        QAction* a = menu.addAction(texte, faire);
        a->setShortcut(QKeySequence(touche));
        a->setEnabled(active);
    };
    action(QStringLiteral("&Annuler"), QKeySequence::Undo, ecriture && document()->isUndoAvailable(),
           [this] { undo(); });
    action(QStringLiteral("&Rétablir"), QKeySequence::Redo, ecriture && document()->isRedoAvailable(),
           [this] { redo(); });
    menu.addSeparator();
    action(QStringLiteral("Co&uper"), QKeySequence::Cut, ecriture && selection, [this] { coupe(); });
    action(QStringLiteral("&Copier"), QKeySequence::Copy, selection, [this] { copy(); });
    action(QStringLiteral("C&oller"), QKeySequence::Paste, ecriture && canPaste(), [this] { colle(); });
    action(QStringLiteral("&Supprimer"), QKeySequence::Delete, ecriture && selection,
           [this] { effaceSelection(); });
    menu.addSeparator();
    action(QStringLiteral("&Tout sélectionner"), QKeySequence::SelectAll, !document()->isEmpty(),
           [this] { selectAll(); });
    menu.exec(e->globalPos());
}

void EditeurCommentaire::mousePressEvent(QMouseEvent* e)
{
    // Un clic sur le texte choisi peut commencer à le glisser : la règle est celle de Qt.
    departGlisser_.reset();
    const QTextCursor curseur = textCursor();
    if (e->button() == Qt::LeftButton && curseur.hasSelection() && !(e->modifiers() & Qt::ShiftModifier))
    {
        const QPointF point =
            e->position() + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
        const QAbstractTextDocumentLayout& mise = *document()->documentLayout();
        const int position = mise.hitTest(point, Qt::FuzzyHit);
        if (position >= curseur.selectionStart() && position <= curseur.selectionEnd() &&
            mise.hitTest(point, Qt::ExactHit) != -1)
            departGlisser_ = e->position();
    }
    QTextEdit::mousePressEvent(e);
}

void EditeurCommentaire::mouseMoveEvent(QMouseEvent* e)
{
    // Le texte glissé part d'ici plutôt que de Qt, qui l'ôterait lui-même quand il est déposé
    // ailleurs.
    if (!departGlisser_ || !(e->buttons() & Qt::LeftButton) ||
        (e->position() - *departGlisser_).manhattanLength() < QApplication::startDragDistance())
    {
        QTextEdit::mouseMoveEvent(e);
        return;
    }
    departGlisser_.reset();
    auto* glisse = new QDrag(this);
    glisse->setMimeData(createMimeDataFromSelection());
    const Qt::DropAction action =
        glisse->exec(isReadOnly() ? Qt::CopyAction : Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // Déposé dans l'éditeur, le texte déplacé y a déjà quitté sa place.
    if (action == Qt::MoveAction && glisse->target() != viewport() && glisse->target() != this)
        effaceSelection();
    glisse->deleteLater();
}

void EditeurCommentaire::dropEvent(QDropEvent* e)
{
    if (isReadOnly() || !canInsertFromMimeData(e->mimeData()))
    {
        QTextEdit::dropEvent(e);
        return;
    }
    // Le repère de dépôt s'efface comme à la sortie du glisser.
    QDragLeaveEvent sortie;
    QTextEdit::dragLeaveEvent(&sortie);
    QTextCursor cible = cursorForPosition(e->position().toPoint());
    cible.beginEditBlock();
    if ((e->source() == this || e->source() == viewport()) && e->dropAction() == Qt::MoveAction)
    {
        QTextCursor source = textCursor();
        supprime(source);
    }
    setTextCursor(cible);
    insertFromMimeData(e->mimeData());
    cible.endEditBlock();
    e->acceptProposedAction();
}

bool EditeurCommentaire::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasFormat(kTypeCommentaire) || source->hasHtml() || source->hasText() ||
           source->hasImage();
}

QMimeData* EditeurCommentaire::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    const rtf::Document d = Extrait(*document(), selection.selectionStart(), selection.selectionEnd());
    auto* donnees = new QMimeData;
    const QByteArray riche = rtf::EcrisRtf(d).toUtf8();
    donnees->setData(kTypeCommentaire, riche);
    donnees->setData(kTypeRtf, riche);
    donnees->setText(TexteSimple(d));
    return donnees;
}

std::optional<rtf::Document> EditeurCommentaire::lisDonnees(const QMimeData& source)
{
    if (source.hasFormat(kTypeCommentaire))
        return rtf::LisRtf(QString::fromUtf8(source.data(kTypeCommentaire)));
    bool images = false;
    rtf::Document d;
    if (source.hasHtml())
        d = DepuisHtml(source.html(), images);
    else if (source.hasText())
    {
        const QTextCursor curseur = textCursor();
        const std::optional<QTextCharFormat> remplace = FormatDeRemplacement(curseur);
        d = DepuisTexteSimple(source.text(), VersFormat(remplace ? *remplace : curseur.charFormat()),
                              VersAlignement(AlignementDe(curseur.block())));
    }
    else
        images = source.hasImage();
    if (images)
        dialogues_.message(
            QStringLiteral("Un commentaire ne garde que du texte : les images ne sont pas collées."));
    if (SansTexte(d) && d.paragraphes.size() <= 1)
        return std::nullopt;
    return d;
}

void EditeurCommentaire::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source)
        return;
    const std::optional<rtf::Document> d = lisDonnees(*source);
    if (!d)
        return;
    QTextCursor curseur = textCursor();
    insere(curseur, *d);
    setTextCursor(curseur);
    ensureCursorVisible();
}

} // namespace principal
