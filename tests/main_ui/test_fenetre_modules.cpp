/*
 * Exercises the modules selection window against a test chart program, with every service it calls
 * replaced by a lambda. Each lambda appends a name to `journal` and records what the window handed
 * it: the mode flags at chart time, the rounded progress values, and which progress bar the
 * uranology got. Each test triggers one module, then checks the call order, the flags before and
 * after, the pages and documents produced, the dialog messages, and whether the window closed. The
 * window destroys itself after closing, so a loop over modules confirms the destruction with
 * `fermee()` and then rebuilds the window with `ouvre()`. Written PDFs are read back through the
 * external `pdftotext` tool.
 */
#include "calendar/TermesSolaires.h"
#include "chart/GrillePalais.h"
#include "chart/test_theme_essai.h"
#include "drawing/ui/LecteurPdf.h"
#include "main/ui/FenetreModules.h"
#include "reports/ui/FenetreDocuments.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/Texte.h"
#include "uranology/EphemeridesScriptees.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPdfDocument>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

// Joins the text of every `OpTexte` on every sheet, each followed by a space, and skips all other
// operations. `simplified()` then trims the result and collapses runs of whitespace, so
// `contains()` works however the text was split across operations. A document with no text gives
// an empty string.
QString TexteDocument(const page::Document& document)
{
    QString texte;
    for (const page::Feuille& f : document.feuilles)
        for (const page::Operation& op : f.operations)
            if (const auto* t = std::get_if<page::OpTexte>(&op))
                texte += t->texte + QLatin1Char(' ');
    return texte.simplified();
}

// Caller options come first, then UTF-8 output, the file, and "-" so the text goes to standard
// output. If the tool does not finish within 20000 ms, a non-fatal failure is recorded and
// whatever output was already read is still returned. `pdftotext` ends each page with a form feed,
// which the tests count to get page numbers.
QString LisPdf(const QString& chemin, const QStringList& options = {})
{
    QProcess pdftotext;
    pdftotext.start(
        QStringLiteral("pdftotext"),
        options + QStringList{QStringLiteral("-enc"), QStringLiteral("UTF-8"), chemin, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(20000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Ce que la fenêtre principale fait pour la fenêtre des modules, joué ici sur le programme
// d'essai : thème de Léa Martin au 1er mars 2024, et un journal des services appelés.
struct ModulesEssai : ::testing::Test
{
    // Holds the context, data, dialogs, page and folder that the window and every service lambda
    // share.
    ProgrammeThemeEssai p;
    // Tests compare the whole list, so both the order of calls and any unexpected extra call make
    // them fail.
    QStringList journal;
    // `QPointer` becomes null when the object deletes itself, which lets `fermee()` and the
    // `ToucheDocuments` lambda detect destruction.
    QPointer<rapports::FenetreDocuments> documents;
    QPointer<principal::FenetreModules> fenetre;
    std::vector<int> progression;         // valeurs montrées par la barre pendant le thème
    bool modulesVisiblesAuService = true; // la fenêtre des modules l'était-elle au dernier service ?
    // Drapeaux vus par le dernier thème redessiné ; la barre que l'uranologie a reçue.
    Modes modesAuTheme;
    // Starts at Chapitres so a test can tell that the window passed Modules instead.
    uranologie::BarreUranologie barreUranologie = uranologie::BarreUranologie::Chapitres;
    // L'uranologie que le service écrit, quand un essai la fournit.
    std::function<Resultat<void>(page::ControlePage&, uranologie::ProgressionUranologie)> uranologie;

    void SetUp() override
    {
        // An `ASSERT` inside `SetUp` ends the test before the window is built on an unprepared
        // program.
        ASSERT_TRUE(p.prepare().ok());
        // Opens the ELEMENTS and ASPECTS tables of the reference database into the program's data.
        // This happens before `ouvre()`, so the window sees filled recordsets.
        for (auto [recordset, table] :
             {std::pair{&p.donnees.ELEMENTS, "ELEMENTS"}, std::pair{&p.donnees.ASPECTS, "ASPECTS"}})
        {
            auto ouvert = plateforme::Recordset::ouvre(p.donnees.reference, QLatin1String(table));
            ASSERT_TRUE(ouvert.ok());
            *recordset = std::move(ouvert).valeur();
        }
        ouvre();
    }

    void TearDown() override
    {
        // `delete` on a null pointer does nothing, so a window that already destroyed itself is
        // not deleted twice.
        delete fenetre.data();
        delete documents.data();
    }

    void ouvre()
    {
        // Each lambda captures `this`, so it reads and writes the fixture's current state at call
        // time rather than a copy taken here.
        principal::ServicesModules s;
        s.EnfonceMethodes = [this] { journal << QStringLiteral("boutons"); };
        // Copies the modes as they stand while the chart is drawn, because tests compare them with
        // the flags left after the window restores them.
        s.AfficheTheme = [this]
        {
            journal << QStringLiteral("thème");
            modesAuTheme = p.ctx.modes;
            // La barre telle que la fenêtre la montre, relevée au passage.
            auto montre = p.ctx.periodes.progression.montre;
            // Wraps the progress display only for the duration of the drawing. It forwards each
            // value to the previous display, if there was one, so the window's own bar still moves
            // and its `valueChanged` handlers still fire.
            p.ctx.periodes.progression.montre = [this, montre](double v)
            {
                progression.push_back(qRound(v));
                if (montre)
                    montre(v);
            };
            // Whether the drawing succeeded is returned to the window as the service result.
            const bool dessine = p.dresse().ok();
            EXPECT_TRUE(dessine);
            // Restores the display the window installed, so no wrapper that captures the fixture
            // is left behind after the chart.
            p.ctx.periodes.progression.montre = montre;
            return dessine;
        };
        s.BasculePanneau = [this] { journal << QStringLiteral("panneau"); };
        s.ToucheDocuments = [this]
        {
            // Created on first request; later calls return the same window as long as it has not
            // been deleted.
            if (!documents)
                documents = new rapports::FenetreDocuments(p.ctx, p.donnees, p.dialogues);
            return documents.data();
        };
        s.TraiteUranologie = [this](page::ControlePage& page, uranologie::ProgressionUranologie prog)
        {
            journal << QStringLiteral("uranologie");
            // Records which bar the window chose before handing over to a test-supplied uranology.
            barreUranologie = prog.barre;
            if (uranologie)
                return uranologie(page, prog);
            // Default stub: one line of text, then two advances of 40 and 30 with events yielded
            // between them.
            page.Text(QStringLiteral("Transits des saisons de l'essai"));
            prog.avance(40);
            prog.cedeEvenements();
            prog.avance(30);
            return Resultat<void>{};
        };
        s.MontreYiKing = [this]
        {
            journal << QStringLiteral("yiking");
            // Records whether the modules window was still visible when the service ran; the tests
            // expect it to be already hidden.
            modulesVisiblesAuService = fenetre && fenetre->isVisible();
        };
        s.MontreRecherche = [this](int mode)
        {
            journal << QStringLiteral("recherche %1").arg(mode);
            modulesVisiblesAuService = fenetre && fenetre->isVisible();
        };
        // Shown with `show()` rather than run with `exec()`, so the tests can call its slots
        // directly while it is modal.
        fenetre = new principal::FenetreModules(p.ctx, p.donnees, p.dialogues, s);
        fenetre->show();
    }

    // La fenêtre s'est fermée (elle se détruit au retour de la boucle d'événements).
    bool fermee()
    {
        const bool cachee = !fenetre || !fenetre->isVisible();
        // Visibility is read first because the window may be gone after the events are processed.
        // Deferred deletions are then delivered explicitly, so the window's pending self-deletion
        // takes effect without an outer event loop. The result is true only when the window was
        // hidden and its `QPointer` has since become null.
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return cachee && !fenetre;
    }

    QString dossierPersonne() const
    {
        // The trailing slash lets callers append a file name directly.
        return QDir(p.dossier.chemin()).filePath(QStringLiteral("Dossiers/Martin Léa/"));
    }
};

TEST_F(ModulesEssai, LesElementsDeLaFenetre)
{
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Sélection du Module"));
    EXPECT_TRUE(fenetre->isModal());
    // Each of the eight module labels paired with its image, its expected text and its expected
    // text colour.
    const struct
    {
        QLabel* libelle;
        const char* texte;
        QColor couleur;
        QLabel* image;
    } libelles[] = {
        {fenetre->libelleFondements, "Fondements", QColor(205, 152, 29), fenetre->imageFondements},
        {fenetre->libelleThemeMedical, "Thème Médical", QColor(192, 64, 0), fenetre->imageThemeMedical},
        {fenetre->libelleSemaine, "Calendrier de la Semaine", QColor(61, 150, 209), fenetre->imageSemaine},
        {fenetre->libelleMois, "Calendrier du Mois", QColor(61, 150, 209), fenetre->imageMois},
        {fenetre->libelleAnnee, "Calendrier de l’année", QColor(61, 150, 209), fenetre->imageAnnee},
        {fenetre->libelleEtude, "Étude Métaphysique...", QColor(0, 64, 0), fenetre->imageEtude},
        {fenetre->libelleUranologie, "Uranologie Chinoise", QColor(0, 0, 128), fenetre->imageUranologie},
        {fenetre->libelleYiKing, "Yi-King", QColor(10, 9, 64), fenetre->imageYiKing},
    };
    for (const auto& l : libelles)
    {
        EXPECT_EQ(l.libelle->text(), QString::fromUtf8(l.texte));
        EXPECT_EQ(l.libelle->palette().color(QPalette::WindowText), l.couleur) << l.texte;
        EXPECT_TRUE(l.libelle->font().bold());
        // Le libellé tient entier dans la fenêtre, à droite de son image.
        EXPECT_LE(l.libelle->geometry().right(), fenetre->width()) << l.texte;
        // The label starts strictly after the image's right edge, so the two do not overlap.
        EXPECT_GT(l.libelle->x(), l.image->geometry().right()) << l.texte;
        EXPECT_FALSE(l.image->pixmap().isNull()) << l.texte;
    }
    EXPECT_EQ(fenetre->imageFondements->toolTip(), QStringLiteral("Les fondements de l’astrologie chinoise"));
    EXPECT_EQ(fenetre->imageThemeMedical->toolTip(), QStringLiteral("Thème Médical"));
    EXPECT_EQ(fenetre->barreProgression->value(), 0);
    EXPECT_EQ(fenetre->barreProgression->maximum(), 100);
    EXPECT_EQ(fenetre->boutonAbandonner->text(), QStringLiteral("Abandonner"));
    EXPECT_TRUE(fenetre->boutonAbandonner->isEnabled());
    EXPECT_LE(fenetre->boutonAbandonner->geometry().bottom(), fenetre->height());

    // Capture d'écran pour la relecture : KELAN_CAPTURES=<dossier>.
    if (const QString dossier = qEnvironmentVariable("KELAN_CAPTURES"); !dossier.isEmpty())
        fenetre->grab().save(QDir(dossier).filePath(QStringLiteral("FenetreModules.png")));

    QStringList entrees;
    // Separators are recorded as "-" so the comparison also checks where the separator sits.
    for (const QAction* a : fenetre->MenuAnalyseTrad->actions())
        entrees << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(entrees,
              (QStringList{QStringLiteral("Analyse structurelle suivant &date d’étude"), QStringLiteral("-"),
                           QStringLiteral("Étude suivant &quatre éléments prédéterminés"),
                           QStringLiteral("Étude suivant un &Astre donné")}));
}

TEST_F(ModulesEssai, LeMenuSouvreAChaquePassageDuPointeur)
{
    // A button-less mouse move on each of the three widgets must open the menu on its own. Closing
    // the menu after each check keeps the next widget from passing on a popup that is still open.
    for (QLabel* cible : {fenetre->libelleEtude, fenetre->imageEtude, fenetre->imageEtudeDroite})
    {
        QMouseEvent passage(QEvent::MouseMove, QPointF(5, 5), cible->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cible, &passage);
        EXPECT_TRUE(fenetre->MenuAnalyseTrad->isVisible()) << qPrintable(cible->objectName());
        fenetre->MenuAnalyseTrad->close();
    }
}

// Calendriers et analyse structurelle : boutons des méthodes enfoncés, drapeaux du tableau posés
// pour le thème, pages ajoutées en avançant la barre, fenêtre fermée.
TEST_F(ModulesEssai, CalendriersEtAnalyseStructurelle)
{
    // `module` is a pointer to member, so one loop body drives all four actions.
    const struct
    {
        void (principal::FenetreModules::*module)();
        bool mensuel;
        bool annuel;
        bool structurelle;
        int pagesCalendrier;
    } cas[] = {
        {&principal::FenetreModules::CalendrierSemaine, false, false, false, 1},
        {&principal::FenetreModules::CalendrierMois, true, false, false, 1},
        // L'année chinoise de 2024 va de février 2024 à janvier 2025 : douze mois.
        {&principal::FenetreModules::CalendrierAnnee, true, true, false, 12},
        {&principal::FenetreModules::AnalyseStructurelle, false, false, true, 1},
    };
    for (const auto& c : cas)
    {
        // Encodes the case as one number: week gives 10, month 11, structural 10+4=14, year
        // 12*10+1+2=123.
        SCOPED_TRACE(c.pagesCalendrier * 10 + c.mensuel + c.annuel * 2 + c.structurelle * 4);
        // Every flag is set to the opposite of what the module should use during the chart, so a
        // passing test proves the module set each one itself.
        p.ctx.modes.MethodeAstresMobiles = false;
        p.ctx.modes.MethodePortails = false;
        p.ctx.modes.DecennieFixee = true;
        p.ctx.modes.CalendrierMensuel = !c.mensuel;
        p.ctx.modes.CalendrierAnnuel = !c.annuel;
        p.ctx.modes.AnalyseStructurelle = !c.structurelle;
        journal.clear();
        progression.clear();

        // Pendant le module, la fenêtre refuse de se fermer et « Abandonner » est éteint.
        bool eteint = false;
        bool resteOuverte = false;
        // Runs on each change of the progress bar while the module works: it records whether
        // Abandon was disabled, asks the window to close, and checks that it stayed open. Because
        // the window is the connection's context, the connection disappears with the window, so
        // rebuilt windows in later iterations do not pile up handlers.
        QObject::connect(fenetre->barreProgression, &QProgressBar::valueChanged, fenetre,
                         [&]
                         {
                             eteint = !fenetre->boutonAbandonner->isEnabled();
                             fenetre->close();
                             resteOuverte = fenetre->isVisible();
                         });
        (fenetre.data()->*c.module)();

        // Exactly two services: the method buttons are pushed, then the chart is drawn. The panel
        // is not toggled.
        EXPECT_EQ(journal, (QStringList{QStringLiteral("boutons"), QStringLiteral("thème")}));
        const Modes& m = modesAuTheme;
        EXPECT_TRUE(m.ModeCalendrier);
        EXPECT_TRUE(m.MethodePortails);
        EXPECT_TRUE(m.MethodeAstresMobiles);
        EXPECT_FALSE(m.DecennieFixee);
        EXPECT_EQ(m.CalendrierMensuel, c.mensuel);
        EXPECT_EQ(m.CalendrierAnnuel, c.annuel);
        EXPECT_EQ(m.AnalyseStructurelle, c.structurelle);
        // Les drapeaux restent tels quels après le thème, qui a refixé la décennie.
        const Modes& apres = p.ctx.modes;
        EXPECT_FALSE(apres.ModeCalendrier);
        EXPECT_TRUE(apres.MethodePortails && apres.MethodeAstresMobiles && apres.DecennieFixee);
        EXPECT_EQ(apres.AnalyseStructurelle, c.structurelle);
        EXPECT_EQ(apres.CalendrierMensuel, c.mensuel);
        EXPECT_EQ(apres.CalendrierAnnuel, c.annuel);
        // La grille des clics : celle de l'analyse structurelle, ou la couronne des palais.
        ResultatsTheme attendu = p.ctx.theme;
        const ResultatsPeriodes& r = p.ctx.periodes;
        theme::InitGrillePalais(attendu, c.structurelle ? 2 : 1,
                                {r.NumPalaisDecennieFixee, r.NumPalaisAnneeDecennie, r.PortailAnnee,
                                 r.PortailMois, r.PortailJour, r.PortailHeure});
        EXPECT_EQ(p.ctx.theme.GrillePalais, attendu.GrillePalais);

        // One sheet for the chart plus the calendar pages; for the year case that is 1+12=13.
        EXPECT_EQ(p.page.nombreFeuilles(), 1 + c.pagesCalendrier);
        ASSERT_FALSE(progression.empty());
        // The bar starts at 0, ends at 100 and never moves back.
        EXPECT_EQ(progression.front(), 0);
        EXPECT_EQ(progression.back(), 100);
        EXPECT_TRUE(std::is_sorted(progression.begin(), progression.end()));
        EXPECT_TRUE(eteint);
        EXPECT_TRUE(resteOuverte);
        // Zero means every hourglass the module raised was lowered again.
        EXPECT_EQ(p.dialogues.profondeurSablier, 0);
        ASSERT_TRUE(fenetre);
        EXPECT_TRUE(fenetre->boutonAbandonner->isEnabled());
        EXPECT_TRUE(fermee());
        // Rebuilds the window for the next case, after `fermee()` confirmed that this one was
        // destroyed.
        ouvre();
    }
}

TEST_F(ModulesEssai, ThemeMedicalDansLaFenetreDesDocuments)
{
    // Starts from methods off, decade fixed and structural analysis on. During the chart, both
    // methods must be on and both flags off; afterwards the methods and the decade must be as they
    // were.
    p.ctx.modes.MethodeAstresMobiles = false;
    p.ctx.modes.MethodePortails = false;
    p.ctx.modes.DecennieFixee = true;
    p.ctx.modes.AnalyseStructurelle = true;
    fenetre->ThemeMedicalClick();

    // The panel is toggled before the chart is drawn; no method buttons are pushed for this
    // module.
    EXPECT_EQ(journal, (QStringList{QStringLiteral("panneau"), QStringLiteral("thème")}));
    EXPECT_TRUE(modesAuTheme.MethodeAstresMobiles && modesAuTheme.MethodePortails);
    EXPECT_FALSE(modesAuTheme.DecennieFixee);
    EXPECT_FALSE(modesAuTheme.AnalyseStructurelle);
    EXPECT_FALSE(modesAuTheme.ModeCalendrier);
    // Les méthodes reviennent comme avant.
    EXPECT_FALSE(p.ctx.modes.MethodeAstresMobiles);
    EXPECT_FALSE(p.ctx.modes.MethodePortails);
    EXPECT_TRUE(p.ctx.modes.DecennieFixee);
    EXPECT_EQ(p.dialogues.profondeurSablier, 0);

    // The documents window is created through `ToucheDocuments`, so the `QPointer` being non-null
    // proves the module asked for it.
    ASSERT_TRUE(documents);
    EXPECT_TRUE(documents->isVisible());
    EXPECT_EQ(documents->windowTitle(), QStringLiteral("Thème médical"));
    EXPECT_TRUE(TexteDocument(documents->pageDocument().document())
                    .contains(QStringLiteral("Tendance à la carence")));
    EXPECT_TRUE(QFile::exists(dossierPersonne() + QStringLiteral("ThemeMedical.pdf")));
    EXPECT_TRUE(fermee());
}

TEST_F(ModulesEssai, YiKingEtRecherchesFermentLaFenetreAvantDOuvrir)
{
    // Each action paired with the exact services it must call; only the Yi-King action toggles the
    // panel first.
    const struct
    {
        void (principal::FenetreModules::*module)();
        QStringList journal;
    } cas[] = {
        {&principal::FenetreModules::YiKing, {QStringLiteral("panneau"), QStringLiteral("yiking")}},
        {&principal::FenetreModules::EtudeQuatreElements, {QStringLiteral("recherche 1")}},
        {&principal::FenetreModules::EtudeAstre, {QStringLiteral("recherche 2")}},
    };
    for (const auto& c : cas)
    {
        journal.clear();
        // Reset so that a false left over from the previous case cannot let this one pass.
        modulesVisiblesAuService = true;
        (fenetre.data()->*c.module)();
        EXPECT_EQ(journal, c.journal);
        // False means the modules window was hidden before the service opened its own window.
        EXPECT_FALSE(modulesVisiblesAuService) << qPrintable(c.journal.last());
        EXPECT_TRUE(fermee());
        ouvre();
    }
    // Les recherches passent aussi par le menu.
    journal.clear();
    // The window rebuilt by the loop's last `ouvre()` serves here; the menu entry leads to search
    // mode 2, like `EtudeAstre`.
    fenetre->menuAstre->trigger();
    EXPECT_EQ(journal, QStringList{QStringLiteral("recherche 2")});
}

TEST_F(ModulesEssai, UranologieRefuseeApresLAn3000)
{
    p.ctx.panneauEtude.DateCalendrier = ValeurDate::depuis(3001, 1, 10);
    fenetre->UranologieClick();
    // A fatal assertion, so the test stops before `messages[0]` is read if no message or several
    // were shown.
    ASSERT_EQ(p.dialogues.messages.size(), 1);
    EXPECT_EQ(
        p.dialogues.messages[0].texte,
        texte::Typographie(QStringLiteral("La date d'étude est hors de la plage de validité des calculs !\r"
                                          "Choisissez une date inférieure à l'an 3000.")));
    EXPECT_EQ(p.dialogues.messages[0].titre, QStringLiteral("ATTENTION"));
    EXPECT_EQ(p.dialogues.messages[0].boutons, plateforme::Boutons::Ok);
    // Refused before any service runs: no panel, no chart, no documents window, and the window
    // stays usable.
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_FALSE(documents);
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_TRUE(fenetre->boutonAbandonner->isEnabled());
}

TEST_F(ModulesEssai, UranologieDeLAn3000DansLaFenetreDesDocuments)
{
    // The last day of year 3000 is accepted, so the limit excludes only later dates.
    p.ctx.panneauEtude.DateCalendrier = ValeurDate::depuis(3000, 12, 31);
    p.ctx.panneauEtude.Date = ValeurDate::depuis(3000, 12, 31);
    p.ctx.modes.MethodeAstresMobiles = false;
    p.ctx.modes.MethodePortails = true;
    p.ctx.modes.DecennieFixee = true;
    fenetre->UranologieClick();

    // Other messages are tolerated; only the date warning would mean the date was refused.
    EXPECT_TRUE(p.dialogues.messages.isEmpty() ||
                !p.dialogues.messages.front().titre.contains(QStringLiteral("ATTENTION")));
    EXPECT_EQ(journal, (QStringList{QStringLiteral("panneau"), QStringLiteral("thème"),
                                    QStringLiteral("uranologie")}));
    EXPECT_TRUE(modesAuTheme.MethodeAstresMobiles && modesAuTheme.MethodePortails);
    EXPECT_FALSE(modesAuTheme.DecennieFixee);
    // Launched from this window, the uranology reports to the modules bar rather than the chapters
    // bar.
    EXPECT_EQ(barreUranologie, uranologie::BarreUranologie::Modules);
    EXPECT_FALSE(p.ctx.modes.MethodeAstresMobiles);
    EXPECT_TRUE(p.ctx.modes.MethodePortails);
    EXPECT_TRUE(p.ctx.modes.DecennieFixee);
    EXPECT_EQ(p.dialogues.profondeurSablier, 0);

    ASSERT_TRUE(fenetre);
    EXPECT_EQ(fenetre->barreProgression->value(), 100);
    ASSERT_TRUE(documents);
    EXPECT_TRUE(documents->isVisible());
    EXPECT_EQ(documents->windowTitle(), QStringLiteral("Éléments d’Uranologie"));
    const page::Document& document = documents->pageDocument().document();
    EXPECT_TRUE(document.termine);
    const QString texte = TexteDocument(document);
    EXPECT_TRUE(texte.contains(QStringLiteral("Uranologie Chinoise")));
    // The stub writes a straight apostrophe, but a typographic one is expected, so the text is
    // converted on its way into the document and the PDF.
    EXPECT_TRUE(texte.contains(QStringLiteral("Transits des saisons de l’essai")));
    const QString pdf = dossierPersonne() + QStringLiteral("Uranologie.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(LisPdf(pdf).contains(QStringLiteral("Transits des saisons de l’essai")));
    EXPECT_TRUE(fermee());
}

// Des éphémérides qui cèdent en cours d'année (à l'automne) : l'uranologie s'arrête à moitié
// écrite. L'utilisateur l'apprend, et aucune copie partielle n'est gardée ni montrée.
TEST_F(ModulesEssai, UranologieInterrompueAnnonceeSansCopiePartielle)
{
    // Answers normally for the first 1000 speed calculations and returns an error from call 1001
    // on, so the uranology fails partway through the year.
    struct EphemeridesEnPanne : EphemeridesScriptees
    {
        int angles = 0;
        Resultat<double> CalculeVitessePlanete(double longitude, int annee, int mois, int jour, int planete,
                                               int etoile) override
        {
            if (++angles > 1000)
                return faitErreur(QStringLiteral("Les éphémérides ne peuvent calculer cette date."),
                                  QStringLiteral("panne d'essai"));
            return EphemeridesScriptees::CalculeVitessePlanete(longitude, annee, mois, jour, planete, etoile);
        }
    } panne;
    uranologie::DonneesUranologie u;
    // Runs the real uranology instead of the stub: it computes the 2024 calendar year, anchors the
    // failing ephemerides at the start of spring, and passes a fixed hour label, an opening text
    // and the window's own progress object.
    uranologie = [&](page::ControlePage& page, uranologie::ProgressionUranologie prog) -> Resultat<void>
    {
        const Resultat<AnneeCalendrier> annee =
            calendrier::CalculeMoisIntercalaire(calendrier::Calendrier(p.ctx), 2024);
        // A calendar failure is returned as is, before the ephemerides are used.
        if (!annee)
            return annee.erreur();
        panne.origine = annee->saisons.DateDebutPrintemps;
        uranologie::ServicesUranologie services{panne, [](double) { return QStringLiteral("midi"); },
                                                QStringLiteral("Ouverture"), std::move(prog)};
        return uranologie::TraiteUranologie(page, p.ctx, u, annee->saisons, services);
    };
    p.ctx.panneauEtude.DateCalendrier = ValeurDate::depuis(2024, 12, 10);
    p.ctx.panneauEtude.Date = ValeurDate::depuis(2024, 12, 10);
    fenetre->UranologieClick();

    // Proves the error path was reached rather than the uranology ending early for some other
    // reason.
    EXPECT_GT(panne.angles, 1000);
    ASSERT_EQ(p.dialogues.messages.size(), 1);
    const auto& message = p.dialogues.messages[0];
    // One message combines the general failure notice, the ephemerides' own error text and the
    // name of the PDF that was not kept.
    EXPECT_TRUE(message.texte.contains(QStringLiteral("L’uranologie n’a pas pu être achevée")))
        << qPrintable(message.texte);
    EXPECT_TRUE(message.texte.contains(QStringLiteral("Les éphémérides ne peuvent calculer cette date.")));
    EXPECT_TRUE(message.texte.contains(QStringLiteral("Uranologie.pdf")));
    // No PDF is left on disk and no documents window is shown for the partial output.
    EXPECT_FALSE(QFile::exists(dossierPersonne() + QStringLiteral("Uranologie.pdf")));
    EXPECT_FALSE(documents && documents->isVisible());
    EXPECT_EQ(p.dialogues.profondeurSablier, 0);
    EXPECT_TRUE(fermee());
}

TEST_F(ModulesEssai, FondementsOuvreLeDocumentEtLaisseLaFenetreOuverte)
{
    QUrl demandee;
    // Replaces the desktop opener with one that records the URL and reports success, so no
    // external program is launched.
    fenetre->ouvreUrl = [&](const QUrl& url)
    {
        demandee = url;
        return true;
    };
    fenetre->Fondements();
    EXPECT_EQ(demandee, QUrl::fromLocalFile(p.dossier.fichier(QStringLiteral("Fondements.pdf"))));
    EXPECT_TRUE(p.dialogues.messages.isEmpty());
    EXPECT_TRUE(fenetre->isVisible());

    // Le document livré : plusieurs pages de texte sur la méthode.
    const QString livre = p.dossier.fichier(QStringLiteral("Fondements.pdf"));
    const QString texte = LisPdf(livre).simplified();
    for (const char* titre : {"Les fondements de la méthode", "Le yin et le yang", "Les cinq éléments",
                              "Les troncs célestes et les branches terrestres", "Le calendrier luni-solaire",
                              "Les palais et les astres", "Comment le thème se lit"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(titre))) << titre;
    // At least three form feeds means the delivered document spans at least three pages.
    EXPECT_GE(LisPdf(livre).count(QLatin1Char('\f')), 3);

    // Sans le document, l'utilisateur apprend ce qui manque ; la fenêtre reste ouverte.
    QFile::remove(livre);
    fenetre->Fondements();
    ASSERT_EQ(p.dialogues.messages.size(), 1);
    EXPECT_TRUE(p.dialogues.messages[0].texte.contains(QStringLiteral("Fondements.pdf")));
    EXPECT_TRUE(fenetre->isVisible());
}

TEST_F(ModulesEssai, SansLecteurAuBureauLeDocumentSOuvreDansKelan)
{
    // Le bureau n'a aucun programme pour les PDF.
    fenetre->ouvreUrl = [](const QUrl&) { return false; };
    fenetre->Fondements();
    EXPECT_TRUE(p.dialogues.messages.isEmpty());
    const auto lecteurs = fenetre->findChildren<dessin::LecteurPdf*>();
    ASSERT_EQ(lecteurs.size(), 1);
    dessin::LecteurPdf* lecteur = lecteurs.first();
    EXPECT_TRUE(lecteur->isVisible());
    EXPECT_EQ(lecteur->document()->status(), QPdfDocument::Status::Ready);
    // The viewer has loaded the whole file: its page count equals the number of form feeds
    // `pdftotext` reports.
    EXPECT_EQ(lecteur->document()->pageCount(),
              LisPdf(p.dossier.fichier(QStringLiteral("Fondements.pdf"))).count(QLatin1Char('\f')));
    lecteur->close();
}

TEST_F(ModulesEssai, AbandonnerFermeLaFenetreSansRienFaire)
{
    // Only the portal method and calendar mode are compared; clicking Abandon must not have
    // changed them.
    const Modes avant = p.ctx.modes;
    fenetre->boutonAbandonner->click();
    EXPECT_TRUE(fermee());
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(p.ctx.modes.MethodePortails, avant.MethodePortails);
    EXPECT_EQ(p.ctx.modes.ModeCalendrier, avant.ModeCalendrier);
    // La fenêtre partie, les pages de calendrier ne montrent plus leur progression nulle part.
    EXPECT_FALSE(p.ctx.periodes.progression.montre);
}

} // namespace
