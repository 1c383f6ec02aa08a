#include "inspector/ui/FenetreCaracteristiques.h"

#include "drawing/Icones.h"
#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/VuePage.h"
#include "platform/rtf/LecteurRtf.h"
#include "shared/Contexte.h"
#include "shared/Texte.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <span>

namespace inspecteur
{

namespace
{

// Taille dessinée de la fenêtre, en twips.
constexpr double kLargeurDessin = 7035;
constexpr double kHauteurDessin = 4080;
// Le texte quand la fenêtre est trop petite pour lui.
constexpr double kTailleMinimale = 100;
// Ce que la barre de titre prend à côté du titre (icône, trois boutons, marges), en pixels.
constexpr int kPlaceBarreTitre = 140;

QLabel* Etiquette(QWidget* parent, const QString& texte, double taille, bool gras)
{
    auto* l = new QLabel(texte, parent);
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(taille);
    police.setBold(gras);
    l->setFont(police);
    return l;
}

QLabel* Valeur(QWidget* parent)
{
    QLabel* l = Etiquette(parent, QStringLiteral("."), 8.25, false);
    l->setStyleSheet(QStringLiteral("color: #800000"));
    return l;
}

// Le texte riche lu, mis dans le document de la boîte de texte.
void RemplitDocument(QTextEdit& boite, const QString& texteRtf)
{
    const rtf::Document lu = rtf::LisRtf(texteRtf);
    boite.clear();
    QTextCursor curseur(boite.document());
    bool premier = true;
    for (const rtf::Paragraphe& paragraphe : lu.paragraphes)
    {
        QTextBlockFormat bloc;
        bloc.setAlignment(paragraphe.alignement == rtf::Alignement::Centre   ? Qt::AlignHCenter
                          : paragraphe.alignement == rtf::Alignement::Droite ? Qt::AlignRight
                                                                             : Qt::AlignLeft);
        if (premier)
            curseur.setBlockFormat(bloc);
        else
            curseur.insertBlock(bloc);
        premier = false;
        // Les textes de la base s'écrivent avec l'apostrophe droite : la boîte les montre en
        // typographie française, comme la page, le paragraphe lu d'un seul tenant.
        QStringList morceaux;
        for (const rtf::Segment& segment : paragraphe.segments)
            morceaux << segment.texte;
        texte::Typographie(std::span<QString>(morceaux.data(), static_cast<std::size_t>(morceaux.size())));
        for (qsizetype i = 0; i < paragraphe.segments.size(); ++i)
        {
            const rtf::Segment& segment = paragraphe.segments[i];
            QTextCharFormat format;
            format.setFontWeight(segment.format.gras ? QFont::Bold : QFont::Normal);
            format.setFontItalic(segment.format.italique);
            format.setFontUnderline(segment.format.souligne);
            format.setFontStrikeOut(segment.format.barre);
            if (segment.format.taille)
                format.setFontPointSize(*segment.format.taille);
            if (segment.format.couleur)
            {
                const rtf::Couleur c = *segment.format.couleur;
                format.setForeground(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
            }
            curseur.insertText(morceaux[i], format);
        }
    }
    boite.moveCursor(QTextCursor::Start);
}

} // namespace

FenetreCaracteristiques::FenetreCaracteristiques(Reglages& reglages, std::function<void()> sauveReglages,
                                                 std::function<QString()> personneDuTheme,
                                                 QWidget* proprietaire)
    : QWidget(proprietaire, plateforme::kFenetrePossedee | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      reglages_(reglages), sauveReglages_(std::move(sauveReglages)),
      personneDuTheme_(std::move(personneDuTheme))
{
    setWindowTitle(QStringLiteral("Caractéristiques des éléments du thème"));
    // Assez large pour que la barre de titre montre le titre entier, avec l'icône et les boutons
    // que le gestionnaire de fenêtres y met.
    QFont grasTitre = font();
    grasTitre.setBold(true);
    setMinimumWidth(QFontMetrics(grasTitre).horizontalAdvance(windowTitle()) + kPlaceBarreTitre);
    setAttribute(Qt::WA_DeleteOnClose);

    boutonImprime_ = new QToolButton(this);
    boutonImprime_->setText(QStringLiteral("Imprime"));
    boutonImprime_->setIcon(dessin::Icone(dessin::CleIcone::Imprime));
    boutonImprime_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QFont petite(QStringLiteral("Arial"));
    petite.setPointSizeF(8.25);
    boutonImprime_->setFont(petite);
    boutonImprime_->setGeometry(0, 0, page::Pixels(765), page::Pixels(930));
    titre_ = Etiquette(this, QStringLiteral("."), 9.75, true);
    legende1_ = Etiquette(this, QStringLiteral("Positionnement\u00A0: "), 8.25, false);
    legende2_ = Etiquette(this, QStringLiteral("Qualité\u00A0: "), 8.25, false);
    legende3_ = Etiquette(this, QStringLiteral("Nature"), 8.25, false);
    valeur1_ = Valeur(this);
    valeur2_ = Valeur(this);
    valeur3_ = Valeur(this);
    const struct
    {
        QLabel* etiquette;
        double x, y;
    } places[] = {{titre_, 825, 30},     {legende1_, 810, 270}, {valeur1_, 2040, 270}, {legende2_, 810, 495},
                  {valeur2_, 2040, 480}, {legende3_, 810, 720}, {valeur3_, 2040, 705}};
    for (const auto& p : places)
    {
        p.etiquette->move(page::Pixels(p.x), page::Pixels(p.y));
        p.etiquette->adjustSize();
    }

    caseDetails_ = new QCheckBox(QStringLiteral("Plus détaillés"), this);
    caseDetails_->setFont(petite);
    caseDetails_->setStyleSheet(QStringLiteral("color: #C04000"));
    caseDetails_->setGeometry(page::Pixels(5640), page::Pixels(705), page::Pixels(1350), page::Pixels(195));
    caseDetails_->adjustSize();

    texteDescription_ = new QTextEdit(this);
    texteDescription_->setReadOnly(true);
    texteDescription_->move(page::Pixels(45), page::Pixels(945));
    placeValeurs();

    caseDetails_->setChecked(reglages_.CommentDetaille == 1);
    connect(caseDetails_, &QCheckBox::toggled, this,
            [this](bool coche)
            {
                reglages_.CommentDetaille = coche ? 1 : 0;
                if (sauveReglages_)
                    sauveReglages_();
            });
    connect(boutonImprime_, &QToolButton::clicked, this, &FenetreCaracteristiques::imprime);

    resize(page::Pixels(kLargeurDessin), page::Pixels(kHauteurDessin));
    if (reglages_.ConfFenWidth != 0)
    {
        const QRect voulue(page::Pixels(reglages_.ConfFenLeft), page::Pixels(reglages_.ConfFenTop),
                           page::Pixels(reglages_.ConfFenWidth), page::Pixels(reglages_.ConfFenHeight));
        // Une place gardée hors de tout écran (écran débranché, autre disposition) ne vaut plus.
        bool visible = false;
        for (const QScreen* ecran : QGuiApplication::screens())
            visible = visible || ecran->availableGeometry().intersects(voulue);
        if (visible && voulue.width() > 0 && voulue.height() > 0)
        {
            resize(voulue.size());
            // Le coin haut gauche de l'écran est la place de départ, sur la barre d'outils de la
            // fenêtre principale : elle la laisse à celle-ci.
            placeRetenue_ = reglages_.ConfFenLeft != 0 || reglages_.ConfFenTop != 0;
            if (placeRetenue_)
                move(voulue.topLeft());
        }
    }
}

void FenetreCaracteristiques::montre(const AffichageElement& a)
{
    const auto pose = [](QLabel* l, const std::optional<QString>& texte)
    {
        if (!texte)
            return;
        l->setText(texte::Typographie(*texte));
        l->setToolTip(QString());
        l->adjustSize();
    };
    pose(titre_, a.Titre);
    pose(legende1_, a.Legende1);
    pose(valeur1_, a.Valeur1);
    pose(legende2_, a.Legende2);
    pose(valeur2_, a.Valeur2);
    pose(legende3_, a.Legende3);
    pose(valeur3_, a.Valeur3);
    placeValeurs();
    if (a.TexteRtf)
        RemplitDocument(*texteDescription_, *a.TexteRtf);
}

void FenetreCaracteristiques::placeValeurs()
{
    // Une légende plus longue que sa colonne repousse les valeurs au lieu de les chevaucher.
    const int colonne =
        std::max({page::Pixels(2040), legende1_->x() + legende1_->width() + 4,
                  legende2_->x() + legende2_->width() + 4, legende3_->x() + legende3_->width() + 4});
    // Une valeur trop longue pour la largeur de la fenêtre passe à la ligne : les lignes suivantes,
    // la case et le texte descendent d'autant.
    const int largeur = std::max(width() - 4 - colonne, 40);
    // Un titre plus long que la fenêtre passe à la ligne au lieu d'être coupé à son bord ; ses
    // lignes de plus font descendre le reste.
    titre_->setWordWrap(true);
    const int largeurTitre = std::max(width() - 4 - titre_->x(), 40);
    const int uneLigne = titre_->heightForWidth(QWIDGETSIZE_MAX);
    titre_->setGeometry(titre_->x(), titre_->y(), largeurTitre, titre_->heightForWidth(largeurTitre));
    int bas = page::Pixels(270) - 1 + std::max(0, titre_->height() - uneLigne);
    // Les lignes à leur place dessinée (en twips : légende, valeur), plus bas quand la précédente
    // a passé à la ligne.
    const struct
    {
        QLabel* legende;
        QLabel* valeur;
        double yLegende, yValeur;
    } lignes[] = {
        {legende1_, valeur1_, 270, 270}, {legende2_, valeur2_, 495, 480}, {legende3_, valeur3_, 720, 705}};
    for (const auto& l : lignes)
    {
        const int decalage = std::max(0, bas + 1 - page::Pixels(l.yValeur));
        const int haut = page::Pixels(l.yValeur) + decalage;
        l.legende->move(l.legende->x(), page::Pixels(l.yLegende) + decalage);
        l.valeur->setWordWrap(true);
        l.valeur->setGeometry(colonne, haut, largeur, l.valeur->heightForWidth(largeur));
        bas = l.valeur->geometry().bottom();
    }
    // La case a sa ligne à elle, à droite, sous les valeurs.
    caseDetails_->move(width() - caseDetails_->width(), bas + 2);
    {
        const int hautTexte = std::max(page::Pixels(945), caseDetails_->geometry().bottom() + 3);
        const int minimum = page::Pixels(kTailleMinimale);
        texteDescription_->setGeometry(texteDescription_->x(), hautTexte,
                                       std::max(width() - texteDescription_->x(), minimum),
                                       std::max(height() - hautTexte, minimum));
    }
}

bool FenetreCaracteristiques::detaille() const
{
    return caseDetails_->isChecked();
}

void FenetreCaracteristiques::imprimeSur(QPrinter& imprimante)
{
    // La feuille se lit seule : de qui est le thème, ce que l'élément est, puis sa description.
    QTextDocument feuille;
    feuille.setDefaultFont(texteDescription_->document()->defaultFont());
    QTextCursor curseur(&feuille);
    const auto ecrit = [&curseur](const QString& texte, double corps, bool gras)
    {
        QTextCharFormat format;
        format.setFontPointSize(corps);
        format.setFontWeight(gras ? QFont::Bold : QFont::Normal);
        curseur.insertText(texte, format);
    };
    if (const QString personne = personneDuTheme_ ? personneDuTheme_() : QString(); !personne.isEmpty())
    {
        ecrit(personne, 10, false);
        curseur.insertBlock();
    }
    ecrit(titre_->text(), 12, true);
    const std::pair<const QLabel*, const QLabel*> lignes[] = {
        {legende1_, valeur1_}, {legende2_, valeur2_}, {legende3_, valeur3_}};
    for (const auto& [legende, valeur] : lignes)
    {
        if (valeur->text().isEmpty())
            continue;
        curseur.insertBlock();
        ecrit(legende->text().trimmed() + QLatin1Char(' '), 10, false);
        ecrit(valeur->text(), 10, true);
    }
    curseur.insertBlock();
    curseur.insertBlock();
    const QTextCursor choisi = texteDescription_->textCursor();
    curseur.insertFragment(choisi.hasSelection() ? choisi.selection()
                                                 : QTextDocumentFragment(texteDescription_->document()));
    feuille.print(&imprimante);
}

void FenetreCaracteristiques::imprime()
{
    QPrinter imprimante;
    QPrintDialog dialogue(&imprimante, this);
    dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Avec une sélection, le dialogue s'ouvre sur elle.
    const bool selection = texteDescription_->textCursor().hasSelection();
    dialogue.setOption(QAbstractPrintDialog::PrintSelection, selection);
    if (selection)
        dialogue.setPrintRange(QAbstractPrintDialog::Selection);
    // Un dialogue annulé n'imprime rien, sans message.
    if (dialogue.exec() != QDialog::Accepted)
        return;
    imprimeSur(imprimante);
}

void FenetreCaracteristiques::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    placeValeurs();
    if (isVisible())
        retientGeometrie();
}

void FenetreCaracteristiques::closeEvent(QCloseEvent* evenement)
{
    retientGeometrie();
    QWidget::closeEvent(evenement);
}

void FenetreCaracteristiques::retientGeometrie()
{
    reglages_.ConfFenTop = y() * page::kTwipsParPixel;
    reglages_.ConfFenLeft = x() * page::kTwipsParPixel;
    reglages_.ConfFenHeight = height() * page::kTwipsParPixel;
    reglages_.ConfFenWidth = width() * page::kTwipsParPixel;
    if (sauveReglages_)
        sauveReglages_();
}

InspecteurPage::InspecteurPage(page::VuePage& vue, page::ControlePage& page,
                               const SourcesDescriptions& sources, Services services, QObject* parent)
    : QObject(parent), vue_(vue), page_(page), sources_(sources), services_(std::move(services))
{
    connect(&vue_, &page::VuePage::sourisDeplacee, this, &InspecteurPage::deplacement);
}

void InspecteurPage::deplacement(int feuille, double x, double y)
{
    FenetreCaracteristiques* fenetre = services_.fenetre ? services_.fenetre() : nullptr;
    if (!fenetre || !fenetre->isVisible())
        return;
    // Le filtre compte en twips de l'écran : il ne dépend ni du zoom ni du défilement.
    const double echelle = vue_.echelle() * page::kTwipsParPixel;
    if (!PasseFiltre(etat_, x * echelle, y * echelle))
        return;
    const QPointF pourcent = PourcentImprimable(page_, x, y);
    const ReponsePointeur r =
        DecritPoint(etat_, sources_, fenetre->detaille(), feuille + 1, pourcent.x(), pourcent.y());
    if (services_.ecritStatut)
    {
        if (r.Panneau2)
            services_.ecritStatut(2, *r.Panneau2);
        if (r.Panneau3)
            services_.ecritStatut(3, *r.Panneau3);
    }
    if (!r.affichage.vide())
        fenetre->montre(r.affichage);
}

} // namespace inspecteur
