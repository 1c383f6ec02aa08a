/*
 * Checks the reports' cover page in two forms. The first is the rich-text block that
 * TextePageGarde builds from a DonneesPageGarde, read back paragraph by paragraph with the RTF
 * reader. The second is the sheet that AffichePageGarde draws on a ControlePage, with its banner,
 * images, footer and the new sheet that follows. LitDonneesPageGarde is checked against small
 * tables created in a test folder, where the current rows of the person and aspect recordsets
 * decide what is read, and both cursors must be left where they were. The helpers Personne and
 * Paragraphes give the tests a shared person and a plain-text view of the generated paragraphs.
 */
#include "platform/db/BaseDonnees.h"
#include "platform/rtf/LecteurRtf.h"
#include "reports/PageCouverture.h"
#include "reports/test_document_rapport.h"
#include "shared/Contexte.h"
#include "shared/Lieux.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/ResultatsPeriodes.h"
#include "support/DossierEssai.h"

#include <QRectF>
#include <gtest/gtest.h>
#include <optional>

using page::ControlePage;
using page::OpTexte;
using rapports::DonneesPageGarde;

namespace
{

// La personne d'essai, son élément tel que la table le garde (avec ses blancs) et une
// introduction mise en forme.
DonneesPageGarde Personne()
{
    DonneesPageGarde d = PageGardeEssai();
    // The blanks around the element show that the cover trims it: the expected block carries {\b
    // Terre} with no spaces.
    d.ElementNatal = QStringLiteral(" Terre ");
    // The introduction carries its own RTF group, so a test can tell whether it is inserted as
    // rich text or escaped like the typed values.
    d.introduction = QStringLiteral("Cette étude suit {\\b la tradition} des maîtres.");
    return d;
}

// Flattens each paragraph of the parsed RTF into one string by joining its segment texts, so bold
// or size changes vanish and only the visible text of each line is compared; an empty paragraph
// gives an empty string.
QStringList Paragraphes(const QString& rtf)
{
    QStringList l;
    for (const rtf::Paragraphe& p : rtf::LisRtf(rtf).paragraphes)
    {
        QString t;
        for (const rtf::Segment& s : p.segments)
            t += s.texte;
        l << t;
    }
    return l;
}

} // namespace

TEST(PageCouverture, BlocDeTexteRiche)
{
    const QString t = rapports::TextePageGarde(QStringLiteral("Uranologie Chinoise"), Personne());
    // The exact prefix fixes the layout of the block: a colour table, the title at size 50 centred
    // and bold, the software line, the name at size 40, the ages, the element and the line under
    // it, legal and solar times with the place, the year text, the hour line, then a left-aligned
    // size 22 group that holds the rest.
    EXPECT_TRUE(
        t.startsWith("{{\\colortbl ;;;\\red255\\green0\\blue0;}{\\fs50\\qc{\\b Uranologie Chinoise}\\par"
                     "\\fs25 par le logiciel Kelan \\par\\par\\par\\par  \\fs40 {\\b Martin Élise} \\par"
                     "\\fs16 Âge : 35 ans – 36 suì \\par\\par  \\fs32 Élément : {\\b Terre}\\par "
                     "Or du sable\\par\\par  \\fs24 12/06/1989 à 14:30 (heure légale) \\par "
                     "12/06/1989 à 13:41 (heure solaire) – Lieu : Lyon\\par SERPENT KY\\par "
                     "Heure de la Chèvre\\par\\par {\\fs22\\ql\\par "))
        << t.toStdString();
    // The introduction is copied as given, braces included, and the three closing braces end the
    // size 22 group, the size 50 group and the outer group.
    EXPECT_TRUE(t.endsWith("Cette étude suit {\\b la tradition} des maîtres.}}}"));

    const QStringList p = Paragraphes(t);
    // Les blancs des morceaux restent : le blanc avant \\fs24 ouvre la ligne de la date légale.
    EXPECT_TRUE(p.contains(" 12/06/1989 à 14:30 (heure légale) "));
    // The solar line has no trailing blank because \par follows the place directly, unlike the
    // legal time line.
    EXPECT_TRUE(p.contains("12/06/1989 à 13:41 (heure solaire) – Lieu : Lyon"));
    // The blank before \par is kept, so the age paragraph ends with a space.
    EXPECT_TRUE(p.contains("Âge : 35 ans – 36 suì "));
}

TEST(PageCouverture, UnSeulBlancEntreLeNomEtLePrenom)
{
    // Each case gives the name, the first name and the expected name paragraph, whose leading and
    // trailing blanks come from the template around the bold name; "Nguyen " with " Linh" still
    // yields a single blank, and an empty first name leaves " Nguyen " with no double space.
    const struct
    {
        const char* nom;
        const char* prenom;
        const char* ligne;
    } cas[] = {{"Nguyen", "Linh", " Nguyen Linh "},
               {"Nguyen ", " Linh", " Nguyen Linh "},
               {"Nguyen", "", " Nguyen "}};
    for (const auto& c : cas)
    {
        DonneesPageGarde d = Personne();
        d.Nom = QString::fromUtf8(c.nom);
        d.Prenom = QString::fromUtf8(c.prenom);
        const QStringList p = Paragraphes(rapports::TextePageGarde(QStringLiteral("Titre"), d));
        // On failure, the inputs and every paragraph joined with | are printed, to show which line
        // came out instead.
        EXPECT_TRUE(p.contains(QString::fromUtf8(c.ligne))) << c.nom << "|" << c.prenom << "\n"
                                                            << p.join(u'|').toStdString();
    }
}

TEST(PageCouverture, LesValeursSaisiesNeDeviennentPasDuTexteRiche)
{
    DonneesPageGarde d = Personne();
    // Typed values full of braces, backslashes and control words must come out as literal
    // characters, so TextePageGarde has to escape them; unescaped, they would end groups or change
    // the font size.
    d.Nom = QStringLiteral("Dupont}}}{\\fs200");
    d.Prenom = QStringLiteral("Jean\\par");
    d.Ville = QStringLiteral("Saint-{Étienne}");
    d.Remarque = QStringLiteral("} \\b");
    const QStringList p = Paragraphes(rapports::TextePageGarde(QStringLiteral("Titre"), d));
    // The name and first name keep every character and are joined by the single blank of the name
    // line.
    EXPECT_TRUE(p.contains(QStringLiteral(" Dupont}}}{\\fs200 Jean\\par ")));
    EXPECT_TRUE(p.contains(QStringLiteral("12/06/1989 à 13:41 (heure solaire) – Lieu : Saint-{Étienne}")));
    EXPECT_TRUE(p.contains(QStringLiteral("} \\b")));
    // L'introduction, texte de référence, reste mise en forme et à gauche.
    const rtf::Document lu = rtf::LisRtf(rapports::TextePageGarde(QStringLiteral("Titre"), d));
    // The introduction is the last paragraph of the block, inside the left-aligned size 22 group.
    const rtf::Paragraphe& dernier = lu.paragraphes.last();
    EXPECT_EQ(dernier.alignement, rtf::Alignement::Gauche);
    ASSERT_EQ(dernier.segments.size(), 3);
    EXPECT_TRUE(dernier.segments[1].format.gras);
}

TEST(PageCouverture, BandeauImagesPiedEtNouvelleFeuille)
{
    ControlePage page;
    page.Action(page::ActionPage::NouveauDocument);
    // A footer set beforehand shows that the cover replaces the caller's footer instead of keeping
    // it.
    page.Footer = QStringLiteral("Consultez le site||page %d");
    const double margeGauche = page.MarginLeft;
    rapports::AffichePageGarde(page, QStringLiteral("Interprétation du thème astral chinois"), Personne());

    // On the cover, the two parts around || are drawn as "Par le logiciel Kelan" and "page 1",
    // with %d replaced by the sheet number, as the last lines of this test show.
    EXPECT_EQ(page.Footer, "Par le logiciel Kelan||page %d");
    EXPECT_EQ(page.PenColor, 0xF0CC8Eu);
    EXPECT_DOUBLE_EQ(page.PenWidth, 3);
    EXPECT_DOUBLE_EQ(page.MarginLeft, margeGauche);
    // The cover fills the first sheet and ends by opening a second, empty one whose writing
    // position is back at the top margin.
    ASSERT_EQ(page.nombreFeuilles(), 2);
    EXPECT_TRUE(page.feuilleCourante().operations.empty());
    EXPECT_DOUBLE_EQ(page.CurrentY, page.MarginTop);

    const page::Feuille& garde = page.document().feuilles.first();
    // Le bandeau et les images se placent avec la marge gauche de repos des dessins (1 % de la
    // largeur de la feuille), que la page de garde remet ensuite comme elle était.
    const double repos = page.PageWidth() / 100;
    // Expected positions are fractions of the area between this rest margin and the right margin
    // (W) and between the top and bottom margins (H): the banner ends 10 % of W from the left and
    // 36 % of H down, and the companion image starts at 80 % and 27 %.
    const double W = page.PageWidth() - repos - page.MarginRight;
    const double H = page.PageHeight() - page.MarginTop - page.MarginBottom;
    // The first three operations of the sheet are the banner rectangle and then the two images.
    const auto& bandeau = std::get<page::OpRectangle>(garde.operations.at(0));
    EXPECT_NEAR(bandeau.x1, repos + 0.10 * W, 1e-6);
    EXPECT_NEAR(bandeau.y2, page.MarginTop + 0.36 * H, 1e-6);
    EXPECT_EQ(bandeau.pinceau.couleur, 0xF0CC8Eu);
    const auto& signe = std::get<page::OpImage>(garde.operations.at(1));
    const auto& compagnon = std::get<page::OpImage>(garde.operations.at(2));
    EXPECT_TRUE(signe.source.contains("S6"));
    EXPECT_TRUE(compagnon.source.contains("S8"));
    EXPECT_NEAR(compagnon.x1, repos + 0.80 * W, 1e-6);
    EXPECT_NEAR(compagnon.y1, page.MarginTop + 0.27 * H, 1e-6);
    // The companion image has a fixed size of 750 by 645 page units.
    EXPECT_DOUBLE_EQ(compagnon.x2 - compagnon.x1, 750);
    EXPECT_DOUBLE_EQ(compagnon.y2 - compagnon.y1, 645);

    // Le texte commence où la page en était, en haut, et passe sur le bandeau ; le titre est centré.
    std::vector<OpTexte> textes;
    // Only text operations are kept, in drawing order, so front is the first line written and back
    // the last.
    for (const page::Operation& op : garde.operations)
        if (const auto* t = std::get_if<OpTexte>(&op))
            textes.push_back(*t);
    ASSERT_FALSE(textes.empty());
    EXPECT_EQ(textes.front().texte, "Interprétation du thème astral chinois");
    EXPECT_DOUBLE_EQ(textes.front().y, page.MarginTop);
    EXPECT_TRUE(textes.front().police.gras);
    EXPECT_DOUBLE_EQ(textes.front().police.taille, 25);
    // Centring is checked to within 2 units: the middle of the title's box must match the middle
    // of the page.
    EXPECT_NEAR(textes.front().x + textes.front().largeur / 2, page.PageWidth() / 2, 2);
    // Le pied de la feuille de garde est déjà le sien.
    ASSERT_GE(textes.size(), 2u);
    EXPECT_EQ(textes[textes.size() - 2].texte, "Par le logiciel Kelan");
    EXPECT_EQ(textes.back().texte, "page 1");
}

TEST(PageCouverture, LectureDeLaPersonneCouranteEtDeLIntroduction)
{
    DossierEssai dossier(false);
    plateforme::ControlesDonnees donnees;
    ASSERT_TRUE(donnees.personnes.ouvreOuCree(dossier.fichier("Nebor.MDB")).ok());
    ASSERT_TRUE(
        donnees.personnes
            .execute("CREATE TABLE Essai (Compteur INTEGER PRIMARY KEY, Nom TEXT, Prenom TEXT, Date TEXT, "
                     "heure TEXT, Destin TEXT, ANNEECHIN TEXT, Remarque TEXT, SECTEURPERSO INTEGER, "
                     "HEURECHIN INTEGER, Ville TEXT, Noville INTEGER)")
            .ok());
    // Row 1 is a different person, so reading the wrong row shows up; row 2 has a NULL remark, a
    // NULL town with town number 0, and 6 and 8 in SECTEURPERSO and HEURECHIN, matching the
    // expected signs.
    ASSERT_TRUE(
        donnees.personnes
            .execute("INSERT INTO Essai VALUES (1, 'Autre', 'Personne', '1970-01-01', '10:00', 'x', 'y', "
                     "'z', 1, 1, 'Paris', 1), (2, 'Martin', 'Élise', '1989-06-12', '14:30', 'Or du sable', "
                     "'SERPENT KY', NULL, 6, 8, NULL, 0)")
            .ok());
    ASSERT_TRUE(
        donnees.personnes.execute("CREATE TABLE ASPECTS (TypeAspect INTEGER, Description TEXT)").ok());
    // Only type -11 rows hold the introduction: of the two, the expected text shows the first is
    // taken and "seconde" ignored, while the type 3 row before them must be skipped.
    ASSERT_TRUE(donnees.personnes
                    .execute("INSERT INTO ASPECTS VALUES (3, 'autre'), (-11, 'Introduction {\\b riche}'), "
                             "(-11, 'seconde')")
                    .ok());
    auto personnes = plateforme::Recordset::ouvre(donnees.personnes, "Essai");
    auto aspects = plateforme::Recordset::ouvre(donnees.personnes, "ASPECTS");
    ASSERT_TRUE(personnes.ok() && aspects.ok());
    donnees.PERSONNE = std::move(personnes.valeur());
    donnees.ASPECTS = std::move(aspects.valeur());
    // The last row, Martin, becomes the current person, and the expected name shows the reader
    // uses this current row.
    donnees.PERSONNE.MoveLast();
    // The aspects cursor starts on the type 3 row, so the reader has to move away from it to find
    // the introduction.
    donnees.ASPECTS.MoveFirst();

    // The ages, the element and the corrected birth time come from the context, not from the
    // table.
    Contexte ctx;
    ctx.periodes.AgeGregorien = 35;
    ctx.periodes.AgeSouei = 36;
    ctx.calendrier.ElementNatal = QStringLiteral("Terre");
    ctx.lieux.DateNaissanceCorrigee = ValeurDate::depuis(1989, 6, 12, 13, 41);
    const DonneesPageGarde d = rapports::LitDonneesPageGarde(ctx, donnees);
    EXPECT_EQ(d.Nom, "Martin");
    EXPECT_EQ(d.Prenom, "Élise");
    EXPECT_EQ(d.Date->formatJJMMAAAA(), "12/06/1989");
    EXPECT_EQ(d.heure->formatHHmm(), "14:30");
    EXPECT_EQ(d.Remarque, "");
    // Town number 0 is read as no town, so Ville stays empty.
    EXPECT_EQ(d.Ville, "") << "numéro de ville 0 : pas de ville";
    EXPECT_EQ(d.signeAnnee, 6);
    EXPECT_EQ(d.signeHeure, 8);
    EXPECT_EQ(d.AgeSouei, 36);
    EXPECT_EQ(d.introduction, "Introduction {\\b riche}");
    // Les lignes courantes n'ont pas bougé.
    EXPECT_EQ(donnees.PERSONNE.position(), 1);
    // After reading, PERSONNE is still on its second row (position 1) and ASPECTS on its first, so
    // reading moves neither cursor for good.
    EXPECT_EQ(donnees.ASPECTS.position(), 0);
}

TEST(PageCouverture, AucuneLigneNeChevaucheLeBordDuBandeau)
{
    // Chaque ligne est dans le bandeau bleu ou sous lui, jamais à cheval sur son bord du bas,
    // même quand le nom et la remarque l'allongent.
    for (const bool long_ : {false, true})
    {
        DonneesPageGarde d = Personne();
        if (long_)
        {
            // A long name and a remark repeated four times push the later lines down toward the
            // banner's bottom edge.
            d.Nom = QStringLiteral("Montmorency-Laval de Saint-Exupéry d'Hautefort-Lévis");
            d.Remarque =
                QStringLiteral("Une remarque longue qui tient sur plusieurs lignes du bandeau, ").repeated(4);
        }
        page::ControlePage page;
        page.Action(page::ActionPage::NouveauDocument);
        rapports::AffichePageGarde(page, QStringLiteral("Thème médical"), d);
        const page::Feuille& garde = page.document().feuilles.first();
        std::optional<QRectF> bandeau;
        // The banner is the rectangle drawn in the banner colour; normalized() gives a real top
        // and bottom whatever the order of the corners.
        for (const page::Operation& op : garde.operations)
            if (const auto* r = std::get_if<page::OpRectangle>(&op); r && r->pinceau.couleur == 0xF0CC8Eu)
                bandeau = QRectF(QPointF(r->x1, r->y1), QPointF(r->x2, r->y2)).normalized();
        ASSERT_TRUE(bandeau);
        for (const page::Operation& op : garde.operations)
            if (const auto* t = std::get_if<page::OpTexte>(&op); t && !t->texte.trimmed().isEmpty())
            {
                // A line straddles the edge when it starts above the bottom and ends below it;
                // lines fully inside or fully below pass, and blank lines are skipped because they
                // show nothing.
                EXPECT_FALSE(t->y < bandeau->bottom() && t->y + t->hauteur > bandeau->bottom())
                    << long_ << " « " << t->texte.toStdString() << " »";
            }
    }
}
