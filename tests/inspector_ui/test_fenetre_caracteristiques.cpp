// La fenêtre des caractéristiques : ce que le pointeur survole sur l'aperçu du thème, à tout zoom,
// la place gardée dans les réglages et l'impression du texte.
#include "inspector/ThemeEssaiInspecteur.h"
#include "inspector/ui/FenetreCaracteristiques.h"
#include "platform/page/ui/VuePage.h"
#include "shared/Texte.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace inspecteur;

namespace
{

// Converts a length in twips (1440 to the inch) to whole pixels at the widget's horizontal logical
// DPI, rounding to the nearest pixel; for example, 4080 twips at 96 dpi gives 4080 × 96 / 1440 =
// 272 pixels. The tests compare settings stored in twips with widget sizes in pixels.
int Pixels(const QWidget& w, double twips)
{
    return qRound(twips * w.logicalDpiX() / 1440.0);
}

// SetUp runs prepare() from the helper base before each test. The window is not built there: a
// test opens it through ouvreFenetre, and TearDown deletes whatever the QPointer still holds,
// which is nothing if the window was never opened or was already destroyed.
class CaracteristiquesEssai : public ::testing::Test, public ThemeEssaiInspecteur
{
protected:
    void SetUp() override { prepare(); }

    // The save callback only counts calls in sauvegardes, so tests can check when and how often
    // settings are written. The third callback supplies the heading line that printing puts above
    // the text. Each call replaces the window held in fenetre.
    FenetreCaracteristiques* ouvreFenetre()
    {
        fenetre = new FenetreCaracteristiques(
            reglages, [this] { ++sauvegardes; }, [] { return QStringLiteral("Claire Martin : 21/07/1984"); });
        return fenetre;
    }

    void TearDown() override { delete fenetre.data(); }

    // A reference to the helper's theme page, so the tests read its size and margins through a
    // shorter name.
    page::ControlePage& page = pageTheme;
    Reglages reglages;
    // Incremented by the save callback given in ouvreFenetre; it starts at zero in each test.
    int sauvegardes = 0;
    QPointer<FenetreCaracteristiques> fenetre;
};

// For each expected point at each zoom, this places the pointer on the theme preview. It then
// checks the title, the optional panel 3 text and the typography of the description.
TEST_F(CaracteristiquesEssai, LePointeurDecritLaPageAChaqueZoom)
{
    page::VuePage vue(page);
    vue.resize(900, 700);
    FenetreCaracteristiques* f = ouvreFenetre();
    f->show();
    // Indexed by the panel number the inspector writes to; only index 3 is checked below.
    QString panneaux[4];
    InspecteurPage inspecteur(vue, page, sources(),
                              {[f] { return f; }, [&](int n, const QString& t) { panneaux[n] = t; }});
    // These are the printable width and height, with margins excluded; the points' percentages are
    // relative to this area.
    const double largeur = page.PageWidth() - page.MarginLeft - page.MarginRight;
    const double hauteur = page.PageHeight() - page.MarginTop - page.MarginBottom;
    // One zoom below 100 % and one above, so the mapping from sheet to surface is checked both
    // shrinking and enlarging.
    for (const double zoom : {50.0, 150.0})
    {
        vue.setZoom(zoom);
        // Le défilement ne change rien : la surface garde ses coordonnées.
        vue.verticalScrollBar()->setValue(vue.verticalScrollBar()->maximum());
        for (const PointAttendu& point : kPointsTheme)
        {
            // Hors de la page, le pointeur n'est sur aucune feuille : la position lui est donnée.
            const QPointF pourcent = pointDe(point);
            // Worked case: a point at 50 % across lies at MarginLeft + 0.5 × largeur on sheet 0.
            const page::PointFeuille p{0, page.MarginLeft + pourcent.x() * largeur / 100,
                                       page.MarginTop + pourcent.y() * hauteur / 100};
            // The title and panel 3 are reset before each point, so a value left from the previous
            // point cannot make the checks pass.
            f->titre()->setText(QStringLiteral("-"));
            panneaux[3].clear();
            const QPointF surface = vue.surfaceDe(p);
            if (vue.pointSous(surface.toPoint()))
            {
                // The global position is derived from the same surface point, so the event carries
                // consistent local and screen coordinates.
                QMouseEvent deplacement(QEvent::MouseMove, surface, vue.widget()->mapToGlobal(surface),
                                        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(vue.widget(), &deplacement);
            }
            else
                inspecteur.deplacement(p.feuille, p.x, p.y);
            const QString titre = QString::fromUtf8(point.titre);
            // The panel 3 text is optional per point; a null entry skips that check.
            if (point.panneau3)
            {
                EXPECT_EQ(panneaux[3], QString::fromUtf8(point.panneau3))
                    << point.quoi << " à " << zoom << " %";
            }
            // An empty expected title means the window keeps the "-" placeholder set above.
            // Otherwise the expected text goes through texte::Typographie before the comparison.
            EXPECT_EQ(f->titre()->text(), titre.isEmpty() ? QStringLiteral("-") : texte::Typographie(titre))
                << point.quoi << " à " << zoom << " %";
            // Ce que la fenêtre montre est en typographie française : plus d'apostrophe droite.
            static const QRegularExpression droite(QStringLiteral("\\w'\\w"));
            EXPECT_FALSE(f->texteDescription()->toPlainText().contains(droite))
                << point.quoi << " : " << f->texteDescription()->toPlainText().toStdString();
        }
    }
}

// The getter first returns null and then a hidden window. In neither case may a move write any
// panel or store a position.
TEST_F(CaracteristiquesEssai, FenetreFermeeLePointeurNeFaitRien)
{
    page::VuePage vue(page);
    int ecrits = 0;
    InspecteurPage inspecteur(vue, page, sources(),
                              {[this] { return fenetre.data(); }, [&](int, const QString&) { ++ecrits; }});
    inspecteur.deplacement(0, 5000, 5000);
    ouvreFenetre(); // créée mais cachée
    inspecteur.deplacement(0, 6000, 6000);
    EXPECT_EQ(ecrits, 0);
    // AncienX staying at 0 shows that neither move was recorded as the last position.
    EXPECT_EQ(inspecteur.etat().AncienX, 0);
}

// Each case feeds a stored placement to a new window and checks the size it opens with. The end of
// the test checks that resizing and closing write the size back.
TEST_F(CaracteristiquesEssai, PlaceEtTailleGardees)
{
    const struct
    {
        const char* quoi;
        double gauche, haut, largeur, hauteur;
        int largeurAttendue, hauteurAttendue; // twips
    } cas[] = {
        {"premier lancement", 0, 0, 4080, 7050, 4080, 7050},
        {"largeur nulle : place dessinée", 300, 300, 0, 7050, 7035, 4080},
        {"hors de tout écran : place dessinée", 9e6, 9e6, 5000, 5000, 7035, 4080},
    };
    for (const auto& c : cas)
    {
        reglages.ConfFenLeft = c.gauche;
        reglages.ConfFenTop = c.haut;
        reglages.ConfFenWidth = c.largeur;
        reglages.ConfFenHeight = c.hauteur;
        // This construction reads the four ConfFen values just set; its callbacks are left empty.
        FenetreCaracteristiques f(reglages, {});
        // Jamais assez étroite pour couper son titre.
        EXPECT_EQ(f.width(), std::max(Pixels(f, c.largeurAttendue), f.minimumWidth())) << c.quoi;
        EXPECT_EQ(f.height(), Pixels(f, c.hauteurAttendue)) << c.quoi;
        // A stored position of 9e6 twips is not kept: the window's x stays below a million twips'
        // worth of pixels.
        EXPECT_LT(f.x(), Pixels(f, 1e6)) << c.quoi;
    }

    FenetreCaracteristiques* f = ouvreFenetre();
    f->show();
    // Resizing must trigger at least one save through the callback.
    f->resize(500, 400);
    EXPECT_GT(sauvegardes, 0);
    // The text area reaches the right edge, and the check box is right-aligned with it.
    EXPECT_EQ(f->texteDescription()->width(), 500 - f->texteDescription()->x());
    EXPECT_EQ(f->caseDetails()->x() + f->caseDetails()->width(), 500);
    // Trop petite pour le texte : il garde une taille minimale.
    f->resize(20, 20);
    EXPECT_GT(f->texteDescription()->width(), 0);
    f->resize(500, 400);
    f->move(120, 80);
    // Closing writes the size back in twips. For example, 500 px at 96 dpi is 7500 twips; the
    // tolerance of 1 absorbs rounding.
    f->close();
    EXPECT_NEAR(reglages.ConfFenWidth, 500 * 1440.0 / f->logicalDpiX(), 1);
    // The height is converted with the horizontal DPI too, matching how the width is converted.
    EXPECT_NEAR(reglages.ConfFenHeight, 400 * 1440.0 / f->logicalDpiX(), 1);
}

// With CommentDetaille at 1, the box opens checked and construction saves nothing. One click
// clears the setting and saves exactly once.
TEST_F(CaracteristiquesEssai, LeDetailEstGardeAussitot)
{
    reglages.CommentDetaille = 1;
    FenetreCaracteristiques* f = ouvreFenetre();
    EXPECT_TRUE(f->caseDetails()->isChecked());
    EXPECT_EQ(sauvegardes, 0);
    f->caseDetails()->click();
    EXPECT_EQ(reglages.CommentDetaille, 0);
    EXPECT_EQ(sauvegardes, 1);
    EXPECT_FALSE(f->detaille());
}

TEST_F(CaracteristiquesEssai, ImprimeLaSelectionOuToutLeTexte)
{
    FenetreCaracteristiques* f = ouvreFenetre();
    SourcesDescriptions s = sources();
    // Shows a bar's description; the title and the text are then read back from the window.
    f->montre(AffBarre(s, 11, "+"));
    EXPECT_EQ(f->titre()->text(), "Barres de Coupe et de Néant");
    EXPECT_TRUE(f->texteDescription()->toPlainText().contains("La coupe tranche les appuis."));

    // Prints the window to a PDF in the fixture's folder. It then extracts the text with
    // pdftotext, whose "-" output name sends the text to standard output. If the tool cannot run,
    // the result is empty and the checks below fail.
    const auto imprime = [&](const QString& nom)
    {
        const QString chemin = dossier.filePath(nom);
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(chemin);
        f->imprimeSur(imprimante);
        QProcess texte;
        texte.start(QStringLiteral("pdftotext"), {chemin, QStringLiteral("-")});
        EXPECT_TRUE(texte.waitForFinished());
        return QString::fromUtf8(texte.readAllStandardOutput());
    };
    const QString tout = imprime(QStringLiteral("tout.pdf"));
    EXPECT_TRUE(tout.contains("La coupe tranche les appuis.")) << tout.toStdString();
    EXPECT_TRUE(tout.contains("Le néant vide les promesses.")) << tout.toStdString();
    // La feuille dit de qui est le thème et ce qu'elle décrit, avant le texte.
    for (const char* entete : {"Claire Martin : 21/07/1984", "Barres de Coupe et de Néant"})
    {
        EXPECT_TRUE(tout.contains(QString::fromUtf8(entete))) << entete << "\n" << tout.toStdString();
        // The heading must come before the description, so its index must be smaller.
        EXPECT_LT(tout.indexOf(QString::fromUtf8(entete)), tout.indexOf("La coupe tranche")) << entete;
    }

    // find returns a cursor that selects the sentence. Setting it on the text edit makes the next
    // print hold only that selection, while the heading is still printed.
    QTextCursor curseur =
        f->texteDescription()->document()->find(QStringLiteral("Le néant vide les promesses."));
    ASSERT_FALSE(curseur.isNull());
    f->texteDescription()->setTextCursor(curseur);
    const QString selection = imprime(QStringLiteral("selection.pdf"));
    EXPECT_TRUE(selection.contains("Le néant vide les promesses.")) << selection.toStdString();
    EXPECT_FALSE(selection.contains("La coupe")) << selection.toStdString();
    EXPECT_TRUE(selection.contains("Claire Martin")) << selection.toStdString();

    // Un astre : son nom et ses trois lignes sur la feuille.
    f->montre(AffAstre(s, 1, 1, 1));
    const QString astre = imprime(QStringLiteral("astre.pdf"));
    // simplified on both sides collapses the spaces and line breaks that PDF layout adds inside a
    // label's text.
    for (const QLabel* l : {f->titre(), f->valeur1(), f->valeur2(), f->valeur3()})
        EXPECT_TRUE(astre.simplified().contains(l->text().simplified())) << l->text().toStdString();
}

} // namespace

namespace
{

// Long labels must wrap rather than be cut with an ellipsis, and the wrapped blocks must be
// stacked without overlap.
TEST_F(CaracteristiquesEssai, LesValeursLonguesPassentALaLigneSansEtreEcourtees)
{
    // À la taille d'un premier lancement, étroite.
    FenetreCaracteristiques* f = ouvreFenetre();
    f->show();
    // The element is built by hand, with a legend and a value per line. Valeur1 is read back
    // through * at the end.
    AffichageElement a;
    a.Titre =
        QStringLiteral("Hexagramme de la décennie : 64, Avant l’accomplissement, le gué encore à passer");
    a.Legende1 = QStringLiteral("Positionnement : ");
    a.Valeur1 = QStringLiteral("NEFASTE pour les entreprises et les voyages lointains");
    a.Legende2 = QStringLiteral("Qualité : ");
    a.Valeur2 = QStringLiteral("FASTE quand il reçoit les astres de la chance");
    a.Legende3 = QStringLiteral("Nature");
    a.Valeur3 = QStringLiteral("Métal Yang");
    f->montre(a);
    const QLabel* valeurs[] = {f->valeur1(), f->valeur2(), f->valeur3()};
    for (const QLabel* v : valeurs)
    {
        // U+2026 is the ellipsis character; it must not appear, so no value was shortened.
        EXPECT_FALSE(v->text().contains(QChar(0x2026))) << v->text().toStdString();
        EXPECT_LE(v->geometry().right(), f->width()) << v->text().toStdString();
        // A label at least as tall as heightForWidth at its width has room for all its wrapped
        // lines.
        EXPECT_GE(v->height(), v->heightForWidth(v->width())) << v->text().toStdString();
    }
    EXPECT_EQ(f->valeur1()->text(), *a.Valeur1);
    // Le titre, plus long que la fenêtre, passe à la ligne au lieu d'être coupé à son bord.
    EXPECT_LE(f->titre()->geometry().right(), f->width());
    EXPECT_GE(f->titre()->height(), f->titre()->heightForWidth(f->titre()->width()));
    // Rien ne se chevauche : le titre, chaque ligne sous la précédente, la case puis le texte dessous.
    EXPECT_GT(f->valeur1()->y(), f->titre()->geometry().bottom());
    EXPECT_GT(f->legende1()->y(), f->titre()->geometry().bottom());
    EXPECT_GT(f->valeur2()->y(), f->valeur1()->geometry().bottom());
    EXPECT_GT(f->valeur3()->y(), f->valeur2()->geometry().bottom());
    EXPECT_GT(f->caseDetails()->y(), f->valeur3()->geometry().bottom());
    EXPECT_GT(f->texteDescription()->y(), f->caseDetails()->geometry().bottom());
}

} // namespace
