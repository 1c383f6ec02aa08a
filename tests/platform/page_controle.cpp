/*
 * Exercises the page control that turns drawing calls into operations recorded on the sheets of a
 * document, with positions in twips. Each test sets public properties, calls Text, TextRTF,
 * AddTable or a drawing method, then reads back the operations of the current sheet or of every
 * sheet, keeping only text operations through Textes. Beyond placement, wrapping and rich text,
 * the tests pin down page breaking: footers on each sheet, no blank sheets, and headings carried
 * onto the next sheet with the first text they introduce. A flag turns French typography on or
 * off.
 */
#include "platform/page/ControlePage.h"

#include <QFontInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace page;

namespace
{

// Returns copies of the text operations in recorded order, skipping shapes and images, so indexes
// in the tests count texts only.
std::vector<OpTexte> Textes(const Feuille& feuille)
{
    std::vector<OpTexte> textes;
    for (const Operation& op : feuille.operations)
    {
        if (const auto* t = std::get_if<OpTexte>(&op))
            textes.push_back(*t);
    }
    return textes;
}

// Builds mot0 mot1 and so on with single spaces; the result is long enough to wrap, and rebuilding
// it checks that wrapping loses nothing.
QString Phrase(int mots)
{
    QStringList l;
    for (int i = 0; i < mots; ++i)
        l << QStringLiteral("mot%1").arg(i);
    return l.join(u' ');
}

} // namespace

TEST(Polices, LesPolicesWindowsPrennentLeursEquivalentsInstalles)
{
    const struct
    {
        const char* windows;
        const char* installee;
    } cas[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    for (const auto& c : cas)
    {
        // QFontInfo reports the family Qt actually resolved, so this test fails where the
        // Liberation fonts are not installed.
        EXPECT_EQ(NomPoliceInstallee(QString::fromUtf8(c.windows)), c.installee);
        // La police est bien sur la machine : Qt ne la remplace pas par une autre.
        const QFontInfo info(PoliceQt(Police{QString::fromUtf8(c.windows), 10}, 96));
        EXPECT_EQ(info.family(), c.installee) << c.windows;
    }
}

TEST(ControlePage, UnTexteSEnregistreALaPositionCouranteEtLaDeplaceASaFin)
{
    ControlePage page;
    page.FontName = QStringLiteral("Times New Roman");
    page.FontSize = 12;
    page.FontBold = true;
    page.TextColor = 0x0040C0;
    page.CurrentX = 3000;
    page.CurrentY = 4000;
    // Measured before drawing with the same font, this width must match both the recorded
    // operation and the advance of CurrentX.
    const double largeur = page.TextWidth(QStringLiteral("Palais du Destin"));
    page.Text(QStringLiteral("Palais du Destin"));

    const auto textes = Textes(page.feuilleCourante());
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].texte, "Palais du Destin");
    EXPECT_DOUBLE_EQ(textes[0].x, 3000);
    EXPECT_DOUBLE_EQ(textes[0].y, 4000);
    EXPECT_DOUBLE_EQ(textes[0].largeur, largeur);
    EXPECT_EQ(textes[0].police, (Police{"Times New Roman", 12, true, false, false}));
    EXPECT_EQ(textes[0].couleur, 0x0040C0u);
    EXPECT_DOUBLE_EQ(page.CurrentX, 3000 + largeur);
    EXPECT_DOUBLE_EQ(page.CurrentY, 4000);
}

TEST(ControlePage, LargeurDeTexteProportionnelleALaTaille)
{
    ControlePage page;
    page.FontSize = 10;
    const double dix = page.TextWidth(QStringLiteral("Tî"));
    page.FontSize = 20;
    EXPECT_NEAR(page.TextWidth(QStringLiteral("Tî")), 2 * dix, 1.0);
    EXPECT_GT(dix, 100); // une dizaine de points fait bien quelques centaines de twips
    EXPECT_LT(dix, 400);
    EXPECT_EQ(page.TextWidth(QString()), 0);
}

TEST(ControlePage, LesLignesPassentALaMargeDroiteEtReprennentAMarginLeft)
{
    ControlePage page;
    page.MarginLeft = 2000;
    page.CurrentX = 5000;
    page.CurrentY = 1000;
    // The first piece stays at x 5000 even though MarginLeft is 2000; every later line restarts at
    // MarginLeft, lower each time.
    page.Text(Phrase(60));

    const auto textes = Textes(page.feuilleCourante());
    ASSERT_GE(textes.size(), 3u);
    EXPECT_DOUBLE_EQ(textes[0].x, 5000);
    EXPECT_DOUBLE_EQ(textes[0].y, 1000);
    const double droite = page.PageWidth() - page.MarginRight;
    double y = 1000;
    for (std::size_t i = 1; i < textes.size(); ++i)
    {
        EXPECT_DOUBLE_EQ(textes[i].x, 2000);
        EXPECT_GT(textes[i].y, y);
        y = textes[i].y;
    }
    QString relu;
    for (const OpTexte& t : textes)
    {
        // Pieces keep the spaces they broke on, hence the trimmed measure; half a twip covers
        // rounding at the right margin.
        EXPECT_LE(t.x + page.TextWidth(t.texte.trimmed()), droite + 0.5) << t.texte.toStdString();
        relu += t.texte;
    }
    EXPECT_EQ(relu, Phrase(60)); // rien de perdu ni de doublé
    EXPECT_DOUBLE_EQ(page.CurrentY, textes.back().y);
    EXPECT_DOUBLE_EQ(page.CurrentX, textes.back().x + textes.back().largeur);
}

TEST(ControlePage, UnRetourChariotRepartAMarginLeft)
{
    // Each ending, \r\n included, counts as one break: exactly two pieces, the second keeping its
    // leading space.
    for (const QString& fin : {QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\r\n")})
    {
        ControlePage page;
        page.MarginLeft = 1500;
        page.CurrentX = 4000;
        page.CurrentY = 2000;
        page.Text(QStringLiteral("Jour chinois") + fin + QStringLiteral(" GIAP"));
        const auto textes = Textes(page.feuilleCourante());
        ASSERT_EQ(textes.size(), 2u);
        EXPECT_DOUBLE_EQ(textes[1].x, 1500);
        EXPECT_GT(textes[1].y, 2000);
        EXPECT_EQ(textes[1].texte, " GIAP");
    }
}

TEST(ControlePage, LesFormesGardentStyloEtPinceau)
{
    ControlePage page;
    page.PenColor = 0x112233;
    page.PenWidth = 30;
    page.PenStyle = 3;
    page.BrushColor = 0xF0CC8E;
    page.BrushStyle = 1;
    // Each shape records the pen and brush set before it, one operation per call, in call order.
    page.DrawCircle(100, 200, 50);
    page.DrawRectangle(10, 20, 30, 40);
    page.Drawline(1, 2, 3, 4);
    const auto& ops = page.feuilleCourante().operations;
    ASSERT_EQ(ops.size(), 3u);

    const auto& cercle = std::get<OpCercle>(ops[0]);
    EXPECT_EQ(cercle.rayon, 50);
    EXPECT_EQ(cercle.stylo.couleur, 0x112233u);
    EXPECT_EQ(cercle.stylo.style, 3);
    EXPECT_EQ(cercle.pinceau.couleur, 0xF0CC8Eu);
    EXPECT_EQ(cercle.pinceau.style, 1);
    const auto& rectangle = std::get<OpRectangle>(ops[1]);
    EXPECT_EQ(rectangle.x2, 30);
    EXPECT_EQ(rectangle.stylo.largeur, 30);
    const auto& ligne = std::get<OpLigne>(ops[2]);
    EXPECT_EQ(ligne.y2, 4);
}

TEST(ControlePage, ImageDessineeDansLeRectangleX1Y1X2Y2)
{
    ControlePage page;
    page.X1 = 100;
    page.Y1 = 200;
    page.X2 = 400;
    page.Y2 = 500;
    // The image takes the rectangle X1, Y1, X2, Y2, not the current position; the empty Image
    // after it adds no operation.
    page.Picture(Image{QStringLiteral(":/images/S1.svg"), 960, 960, false});
    page.Picture(Image{}); // un porteur vide ne dessine rien
    const auto& ops = page.feuilleCourante().operations;
    ASSERT_EQ(ops.size(), 1u);
    const auto& image = std::get<OpImage>(ops[0]);
    EXPECT_EQ(image.source, ":/images/S1.svg");
    EXPECT_EQ(image.x1, 100);
    EXPECT_EQ(image.y2, 500);
}

TEST(ControlePage, ActionsDuDocumentEtPiedDePage)
{
    ControlePage page;
    QSignalSpy impression(&page, &ControlePage::impressionDemandee);
    page.Text(QStringLiteral("brouillon"));
    // NouveauDocument drops the draft, leaving one empty sheet and the position at the top-left
    // margins.
    page.Action(page::ActionPage::NouveauDocument);
    EXPECT_EQ(page.nombreFeuilles(), 1);
    EXPECT_TRUE(page.feuilleCourante().operations.empty());
    EXPECT_EQ(page.CurrentX, page.MarginLeft);
    EXPECT_EQ(page.CurrentY, page.MarginTop);

    // The footer splits on |: left part set, middle empty, right part page %d, where %d becomes
    // the sheet number from 1.
    page.Footer = QStringLiteral("Par le logiciel Kelan||page %d");
    page.Text(QStringLiteral("un"));
    page.Action(page::ActionPage::NouvelleFeuille);
    page.Text(QStringLiteral("deux"));
    // NewPage and the NouvelleFeuille action both open a sheet, giving three.
    page.NewPage();
    page.Text(QStringLiteral("trois"));
    page.Action(page::ActionPage::FinDocument);
    page.Action(page::ActionPage::Impression);
    EXPECT_EQ(impression.count(), 1);
    ASSERT_EQ(page.nombreFeuilles(), 3);
    EXPECT_TRUE(page.document().termine);
    // Each sheet holds its body text, then the left and right footer parts; the right part ends on
    // the right margin.
    for (int i = 0; i < 3; ++i)
    {
        const auto textes = Textes(page.document().feuilles[i]);
        ASSERT_EQ(textes.size(), 3u) << i;
        EXPECT_EQ(textes[1].texte, "Par le logiciel Kelan");
        EXPECT_DOUBLE_EQ(textes[1].x, page.MarginLeft);
        EXPECT_EQ(textes[2].texte, QStringLiteral("page %1").arg(i + 1));
        EXPECT_NEAR(textes[2].x + textes[2].largeur, page.PageWidth() - page.MarginRight, 0.01);
        EXPECT_GE(textes[1].y, page.PageHeight() - page.MarginBottom); // dans la marge du bas
    }
}

TEST(ControlePage, AucuneFeuilleBlanche)
{
    // Un saut de page sur une feuille où rien ne se voit repart de son haut ; des paragraphes
    // vides qui débordent du bas ne commencent pas de feuille.
    ControlePage page;
    page.Action(page::ActionPage::NouveauDocument);
    page.Footer = QStringLiteral("||page %d");
    // The fresh sheet shows nothing, so this break adds no sheet.
    page.Action(page::ActionPage::NouvelleFeuille);
    page.Text(QStringLiteral("un"));
    page.CurrentY = page.PageHeight() - page.MarginBottom - 100;
    // Four empty 12-point paragraphs start 100 twips above the bottom margin and run past it
    // without opening a sheet.
    page.TextRTF(QStringLiteral("{\\fs24\\par\\par\\par\\par}"));
    page.Action(page::ActionPage::NouvelleFeuille);
    // The previous break opened sheet two; this one finds it empty and adds nothing, so deux
    // starts sheet two at MarginTop.
    page.Action(page::ActionPage::NouvelleFeuille);
    page.Text(QStringLiteral("deux"));
    page.Action(page::ActionPage::FinDocument);
    ASSERT_EQ(page.nombreFeuilles(), 2);
    EXPECT_EQ(Textes(page.document().feuilles[1]).front().texte, "deux");
    EXPECT_EQ(Textes(page.document().feuilles[1]).front().y, page.MarginTop);
}

TEST(ControlePage, UnTitreResteAvecLaPremiereLigneDeSonTexte)
{
    // Le titre et le sous-titre (gras, souligné) partent ensemble sur la feuille où leur texte
    // commence ; un paragraphe en gras trop long pour un titre ne part pas.
    ControlePage page;
    page.Action(page::ActionPage::NouveauDocument);
    page.Text(QStringLiteral("avant"));
    page.CurrentY = page.PageHeight() - page.MarginBottom - 700;
    // RTF sizes count half points, so 16 then 12 points; both headings would fit in the 700 twips
    // left, but the 24-point paragraph below does not, so they move with it and sheet one keeps
    // only avant.
    page.TextRTF(QStringLiteral("{\\fs32\\b Titre}\\par{\\fs24\\ul Sous-titre}\\par"));
    page.TextRTF(QStringLiteral("{\\fs48 Le texte du titre, qui ne tient plus en bas de la feuille.}\\par"));
    ASSERT_EQ(page.nombreFeuilles(), 2);
    const auto textes = Textes(page.feuilleCourante());
    ASSERT_GE(textes.size(), 3u);
    EXPECT_EQ(textes[0].texte, "Titre");
    EXPECT_EQ(textes[0].y, page.MarginTop);
    EXPECT_EQ(textes[1].texte, "Sous-titre");
    EXPECT_LT(textes[1].y, textes[2].y);
    EXPECT_EQ(Textes(page.document().feuilles[0]).size(), 1u);
}

// L'en-tête d'une décennie, titre souligné puis lignes en italique qui annoncent un tableau, part
// tout entier avec le tableau qui ne tient plus en bas de la feuille.
TEST(ControlePage, DesTitresQuiSeSuiventPartentAvecLeTableau)
{
    ControlePage page;
    page.Action(page::ActionPage::NouveauDocument);
    page.Text(QStringLiteral("avant"));
    const QString entete =
        QStringLiteral("{\\fs32\\ql\\par{\\b\\ul Décennie : 2 à 11 suì, Palais : Santé} \\par "
                       "\\fs24{\\i Serpent Élément : Feu} \\par {\\b\\ul Circuit des étoiles} \\par "
                       "{\\i Étoiles Primaires}\\par}");
    // L'en-tête tient en bas de la feuille, le tableau non.
    page.TextBox(entete, page.MarginLeft, 0, page.PageWidth() - page.MarginLeft - page.MarginRight, 0, true,
                 true);
    // TextHei is read after the TextBox call on the same header, so the header fits with 100 twips
    // to spare; that call adds no text to sheet one.
    page.CurrentY = page.PageHeight() - page.MarginBottom - page.TextHei() - 100;
    page.TextRTF(entete);
    // Four rows of six cells, split by | and ended by ;, matching the six headings.
    QString corps;
    for (int i = 1; i <= 4; ++i)
        corps += QStringLiteral("Astre %1|Feu|Terre|Bois|Eau|Remarque assez longue pour deux lignes;").arg(i);
    page.AddTable(QStringLiteral("+1440|+^1100|+^1100|+^1100|+^1100|+^4200;"),
                  QStringLiteral("Astre|Décennie|Année|Astre|Destinée|Remarques;"), corps, 0x808080,
                  0xFFFFFF);
    ASSERT_EQ(page.nombreFeuilles(), 2);
    QStringList premiere;
    for (const OpTexte& t : Textes(page.document().feuilles[0]))
        premiere << t.texte.trimmed();
    EXPECT_EQ(premiere.join(u'|'), QStringLiteral("avant"));
    // The whole header, from Décennie on, moves with the table.
    const auto seconde = Textes(page.feuilleCourante());
    ASSERT_FALSE(seconde.empty());
    EXPECT_TRUE(seconde.front().texte.startsWith(QStringLiteral("Décennie")))
        << seconde.front().texte.toStdString();
}

// Le nom d'un secteur de la Flash, en grand corps maigre, puis la phrase en italique qui présente
// l'astre et le titre de ses aspects : tous partent avec le texte qui ne tient plus ; le nom du
// secteur ne reste pas seul en bas de la feuille.
TEST(ControlePage, UnTitreEnGrandCorpsMaigrePartAvecLesTitresQuiLeSuivent)
{
    ControlePage page;
    page.Action(page::ActionPage::NouveauDocument);
    page.Text(QStringLiteral("avant"));
    page.CurrentY = page.PageHeight() - page.MarginBottom - 1100;
    // A 24-point non-bold name, an italic sentence and a bold italic heading sit 1100 twips above
    // the bottom margin; the 10-point paragraph after them does not fit, and all three move with
    // it.
    page.TextRTF(QStringLiteral("{\\fs48 Vie Sociale}\\par{\\fs24\\i Le {\\b Đà La} est l’astre des "
                                "obstacles.}\\par{\\fs20\\b\\i Aspects du Đà La dans le secteur}\\par"));
    page.TextRTF(QStringLiteral("{\\fs20 En 2024, les voyages se compliquent.}\\par"));
    ASSERT_EQ(page.nombreFeuilles(), 2);
    QStringList premiere;
    for (const OpTexte& t : Textes(page.document().feuilles[0]))
        premiere << t.texte.trimmed();
    EXPECT_EQ(premiere.join(u'|'), QStringLiteral("avant"));
    const auto seconde = Textes(page.feuilleCourante());
    ASSERT_FALSE(seconde.empty());
    EXPECT_EQ(seconde.front().texte, QStringLiteral("Vie Sociale"));
}

// Un titre numéroté, comme ceux des combinaisons d'une période, a son numéro et ses deux-points
// maigres : il part aussi avec son texte. Un paragraphe où un mot est maigre reste en bas.
TEST(ControlePage, UnTitreNumeroteResteAvecSonTexte)
{
    // \b0 turns bold off. A non-bold number before a bold title, or a number before an underlined
    // title, counts as a heading and moves; a non-bold word inside the title, or a plain line,
    // stays on sheet one.
    const struct
    {
        const char* rtf;
        bool part;
    } cas[] = {
        {"{\\fs20{\\b0 5551} : {\\b Secteur Santé, Groupe Bâtisseurs 50 %} : \\par ", true},
        {"{\\fs20 1. {\\ul Sous-titre} \\par ", true},
        {"{\\fs20{\\b0 5551} : {\\b Secteur Santé,} Groupe {\\b Bâtisseurs} : \\par ", false},
        {"{\\fs20 5551 : 50 % : \\par ", false},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.rtf);
        ControlePage page;
        page.Action(page::ActionPage::NouveauDocument);
        page.Text(QStringLiteral("avant"));
        page.CurrentY = page.PageHeight() - page.MarginBottom - 400;
        // Each case opens a group the appended text closes; with 400 twips left the text never
        // fits, so a second sheet always starts.
        page.TextRTF(QString::fromUtf8(c.rtf) +
                     QStringLiteral("Le texte de la combinaison, qui ne tient plus en bas.\\par}"));
        ASSERT_EQ(page.nombreFeuilles(), 2);
        const auto premiere = Textes(page.document().feuilles[0]);
        const auto seconde = Textes(page.feuilleCourante());
        ASSERT_FALSE(seconde.empty());
        EXPECT_EQ(premiere.size() == 1, c.part);
        EXPECT_EQ(seconde.front().texte.startsWith(QLatin1String("Le texte")), !c.part);
    }
}

TEST(ControlePage, PaysageEchangeLargeurEtHauteur)
{
    ControlePage page;
    EXPECT_LT(page.PageWidth(), page.PageHeight());
    page.setOrientation(ControlePage::kPaysage);
    EXPECT_EQ(page.PageWidth(), ControlePage::kHauteurA4);
    EXPECT_EQ(page.PageHeight(), ControlePage::kLargeurA4);
    EXPECT_EQ(page.feuilleCourante().largeur, ControlePage::kHauteurA4); // feuille encore vierge
}

TEST(ControlePage, TexteTourne)
{
    ControlePage page;
    // With TextAngle 900 the text runs upward: the advance goes toward smaller y and CurrentX is
    // unchanged.
    page.TextAngle = 900;
    page.CurrentX = 1000;
    page.CurrentY = 5000;
    const double largeur = page.TextWidth(QStringLiteral("vers le haut"));
    page.Text(QStringLiteral("vers le haut"));
    const auto textes = Textes(page.feuilleCourante());
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].angle, 900);
    EXPECT_NEAR(page.CurrentX, 1000, 1e-6);
    EXPECT_NEAR(page.CurrentY, 5000 - largeur, 1e-6);
}

TEST(ControlePage, TexteRicheMisEnForme)
{
    ControlePage page;
    page.FontName = QStringLiteral("Arial");
    page.FontSize = 10;
    page.TextColor = 0x123456;
    page.CurrentX = 3000;
    page.CurrentY = 2000;
    // Color 1 is red 255, recorded as 0x0000FF, red in the low byte. Five pieces: Le, Dragon in
    // bold red, the plain space after the group, grand at 14 points from \fs28, and centre on its
    // own centered line.
    page.TextRTF(QStringLiteral(
        "{\\colortbl;\\red255\\green0\\blue0;}Le {\\b\\cf1 Dragon} \\fs28 grand\\par\\qc centre\\par"));

    const auto textes = Textes(page.feuilleCourante());
    ASSERT_EQ(textes.size(), 5u);
    EXPECT_EQ(textes[0].texte, "Le ");
    EXPECT_DOUBLE_EQ(textes[0].x, 3000);
    EXPECT_EQ(textes[0].couleur, 0x123456u);
    EXPECT_EQ(textes[1].texte, "Dragon");
    EXPECT_TRUE(textes[1].police.gras);
    EXPECT_EQ(textes[1].couleur, 0x0000FFu);
    EXPECT_DOUBLE_EQ(textes[1].x, textes[0].x + textes[0].largeur);
    EXPECT_EQ(textes[2].texte, " "); // le blanc après l'accolade n'est pas en gras
    EXPECT_EQ(textes[3].police.taille, 14);
    // La ligne prend la hauteur de sa plus grande police ; la ligne de base est commune.
    EXPECT_EQ(textes[0].ascendante, textes[3].ascendante);
    EXPECT_EQ(textes[0].hauteur, textes[3].hauteur);
    const auto& centre = textes[4];
    EXPECT_EQ(centre.texte, "centre");
    const double milieu = (page.MarginLeft + page.PageWidth() - page.MarginRight) / 2;
    EXPECT_NEAR(centre.x + centre.largeur / 2, milieu, 0.01);
    // Le texte riche laisse la position sous lui, à la marge gauche.
    EXPECT_DOUBLE_EQ(page.CurrentX, page.MarginLeft);
    EXPECT_GT(page.CurrentY, centre.y);
}

TEST(ControlePage, LeTexteBarreResteBarreSurLaPage)
{
    ControlePage page;
    // \'e9 is the hex escape for é; strikeout holds only inside the group and carries into the Qt
    // font.
    page.TextRTF(QStringLiteral("net {\\strike barr\\'e9} net"));
    const auto textes = Textes(page.feuilleCourante());
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_FALSE(textes[0].police.barre);
    EXPECT_EQ(textes[1].texte, "barré");
    EXPECT_TRUE(textes[1].police.barre);
    EXPECT_TRUE(page::PoliceQt(textes[1].police, 96).strikeOut());
    EXPECT_FALSE(textes[2].police.barre);
}

TEST(ControlePage, UneTabulationVaAuTaquetSuivant)
{
    ControlePage page;
    page.MarginLeft = 1000;
    page.CurrentX = 1000;
    // The space after \tab ends the control word; b lands at 1720, 720 twips past MarginLeft.
    page.TextRTF(QStringLiteral("a\\tab b"));
    const auto textes = Textes(page.feuilleCourante());
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_DOUBLE_EQ(textes[1].x, 1720);
}

TEST(ControlePage, LeTexteRicheCouleSurLesFeuillesSuivantes)
{
    ControlePage page;
    // Empty left part, Interprétation in the middle, page number on the right; eighty long
    // paragraphs fill three sheets or more.
    page.Footer = QStringLiteral("|Interprétation|page %d");
    QString rapport;
    for (int i = 0; i < 80; ++i)
        rapport += Phrase(40) + QStringLiteral(" \\par ");
    page.TextRTF(rapport);
    page.Action(page::ActionPage::FinDocument);

    ASSERT_GE(page.nombreFeuilles(), 3);
    const double bas = page.PageHeight() - page.MarginBottom;
    for (int i = 0; i < page.nombreFeuilles(); ++i)
    {
        const auto textes = Textes(page.document().feuilles[i]);
        ASSERT_FALSE(textes.empty());
        for (const OpTexte& t : textes)
        {
            if (t.texte.startsWith(u"page ") || t.texte == u"Interprétation")
                continue;
            EXPECT_GE(t.y, page.MarginTop);
            EXPECT_LE(t.y + t.hauteur, bas);
        }
        EXPECT_EQ(textes.back().texte, QStringLiteral("page %1").arg(i + 1));
    }
}

TEST(ControlePage, UnTexteSimplePlaceToutEnBasResteSurSaFeuille)
{
    ControlePage page;
    // Plain Text 10 twips above the bottom margin opens no sheet.
    page.CurrentY = page.PageHeight() - page.MarginBottom - 10;
    page.Text(QStringLiteral("Décennie"));
    EXPECT_EQ(page.nombreFeuilles(), 1);
}

TEST(ControlePage, LaProseSEcritEnTypographieFrancaiseEtAucuneLigneNeCommenceParUnSigne)
{
    // Des lignes étroites où chaque « : » tomberait en tête de ligne après une espace sécable.
    ControlePage page;
    page.Typographie = true;
    page.MarginRight = page.PageWidth() - page.MarginLeft - 1200;
    QString phrase;
    for (int i = 0; i < 20; ++i)
        phrase += QStringLiteral("Palais%1 : l'astre ? ").arg(i);
    page.Text(phrase);
    page.CurrentY += 400;
    page.TextRTF(QStringLiteral("{\\rtf1 {\\b Nom} : l'\\'e9t\\'e9 \\'ab mot\\'bb\\par}"));
    page.AddTable(QStringLiteral("2000|2000;"), QStringLiteral("Heure|Lieu;"),
                  QStringLiteral("11:09|d'Hanoï;"), 0xFFFFFF, 0xFFFFFF);
    QString tout;
    for (const OpTexte& t : Textes(page.feuilleCourante()))
    {
        EXPECT_FALSE(t.texte.startsWith(u':') || t.texte.startsWith(u'?')) << t.texte.toStdString();
        tout += t.texte + u'|';
    }
    // With Typographie on, U+00A0 goes before a colon, U+202F before ?, apostrophes become ’ and
    // guillemets take no-break spaces inside; table cells are converted too, while 11:09 keeps its
    // colon.
    EXPECT_TRUE(tout.contains(QStringLiteral("|Palais3\u00A0: |l’astre\u202F? |"))) << tout.toStdString();
    EXPECT_TRUE(tout.contains(QStringLiteral("|Nom|\u00A0: |l’été «\u00A0mot\u00A0»|")))
        << tout.toStdString();
    EXPECT_TRUE(tout.contains(QStringLiteral("|11:09|d’Hanoï|"))) << tout.toStdString();

    // Éteinte, la page écrit les textes tels quels.
    ControlePage brute;
    brute.Typographie = false;
    brute.Text(QStringLiteral("l'astre : x"));
    EXPECT_EQ(Textes(brute.feuilleCourante()).front().texte, QStringLiteral("l'astre : x"));
}
