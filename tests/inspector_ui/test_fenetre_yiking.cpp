// La fenêtre du Yi King : la liste des hexagrammes, l'oracle par tirages ou par traits posés, la
// description écrite sur sa page.
#include "inspector/HorlogeEssai.h"
#include "inspector/ui/FenetreYiKing.h"
#include "platform/db/BaseDonnees.h"
#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/VuePage.h"
#include "support/DossierEssai.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using inspecteur::FenetreYiKing;

namespace
{

// SetUp opens the built database read-only and loads the HEXAGRAMMES table. It then shows the
// window with scripted dialogs, timers driven by the test clock, and a URL opener that records
// each address and reports success.
class FenetreYiKingEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body; fenetre then stays null, and TearDown deletes
        // nothing.
        ASSERT_TRUE(base.ouvre(QDir(DossierEssai::donneesConstruites()).filePath("Kelan.dlg"),
                               plateforme::BaseDonnees::Mode::LectureSeule)
                        .ok());
        auto r = plateforme::Recordset::ouvre(base, "HEXAGRAMMES");
        ASSERT_TRUE(r.ok());
        HEXAGRAMMES = std::move(r).valeur();
        // The timers come from horloge.fabrique(), so tests move time forward by hand instead of
        // waiting.
        fenetre = new FenetreYiKing(noms, HEXAGRAMMES, dialogues, horloge.fabrique(), 99,
                                    [this](const QUrl& url)
                                    {
                                        adresses << url.toString();
                                        return true;
                                    });
        fenetre->show();
    }
    void TearDown() override { delete fenetre.data(); }

    // Moves the recordset's current row to the one whose num is n and returns a trimmed field, so
    // each call repositions the shared recordset.
    QString Champ(int n, const char* champ)
    {
        HEXAGRAMMES.FindFirst(QStringLiteral("num"), n);
        return HEXAGRAMMES[QString::fromLatin1(champ)].toString().trimmed();
    }

    // Tous les textes du document de la page, joints par des blancs, et ses images.
    QString TextesPage() const
    {
        // Walks every operation of every sheet. Text adds its words plus a space, and an image
        // adds "[source] ", so tests can search for "[:/images/H34.svg]".
        QString tout;
        for (const page::Feuille& f : fenetre->pageDocument().document().feuilles)
            for (const page::Operation& op : f.operations)
            {
                if (const auto* t = std::get_if<page::OpTexte>(&op))
                    tout += t->texte + QLatin1Char(' ');
                if (const auto* i = std::get_if<page::OpImage>(&op))
                    tout += QStringLiteral("[%1] ").arg(i->source);
            }
        return tout;
    }

    // Pose les six traits, du bas (trait 1) vers le haut, par dépôts des traits disponibles.
    void Pose(const std::array<int, 6>& traits)
    {
        // Maps a line value to its place in traitsDisponibles: 7 → 0, 9 → 1, 8 → 2, 6 → 3. Any
        // other value falls back to 0.
        const int rang[10] = {0, 0, 0, 0, 0, 0, 3, 0, 2, 1}; // valeur -> rang du trait disponible
        // Trait i from the bottom goes to case 5 − i, so traits[0] fills case 5 and traits[5]
        // fills case 0.
        for (int i = 0; i < 6; ++i)
            fenetre->deposeTrait(5 - i, fenetre->traitsDisponibles[rang[traits[i]]]);
    }

    // Un tirage complet, comme l'utilisateur le fait : appui, relâchement, attente de l'arrêt.
    void Tire()
    {
        // The press is held for 300 ms of test time before release.
        QTest::mousePress(fenetre->boutonTirage, Qt::LeftButton);
        horloge.avanceJusqua(horloge.maintenant + 300);
        QTest::mouseRelease(fenetre->boutonTirage, Qt::LeftButton);
        // Stops once the panel is enabled again or when the clock has nothing more to run, so the
        // loop always ends.
        while (!fenetre->panneauOracle->isEnabled() && horloge.avance())
        {
        }
    }

    // Members are destroyed in reverse order, so the recordset goes before the database it was
    // opened from.
    plateforme::BaseDonnees base;
    plateforme::Recordset HEXAGRAMMES;
    const TablesNoms noms = TablesNoms::standard();
    plateforme::DialoguesScriptes dialogues;
    HorlogeEssai horloge;
    QStringList adresses;
    // A QPointer, because the Quitter test destroys the window before TearDown runs.
    QPointer<FenetreYiKing> fenetre;
};

// Buttons are ordered by lower trigram and then by upper trigram, so button 2 is hexagram 34. The
// Tag property carries the hexagram number.
TEST_F(FenetreYiKingEssai, ListeParTrigrammesInferieurPuisSuperieur)
{
    EXPECT_EQ(fenetre->windowTitle(), "Yi King");
    const struct
    {
        int bouton; // depuis 1
        int hexagramme;
    } cas[] = {{1, 1}, {2, 34}, {8, 43}, {9, 25}, {57, 10}, {64, 58}};
    for (const auto& c : cas)
    {
        const QToolButton* b = fenetre->boutonsHexagrammes[c.bouton - 1];
        EXPECT_EQ(b->property("Tag").toInt(), c.hexagramme);
        EXPECT_EQ(b->text(), QStringLiteral("N° %1").arg(c.hexagramme));
        // The tooltip joins the number with the Nom and comment fields read from the table.
        EXPECT_EQ(b->toolTip(), QStringLiteral("N° %1 - %2 %3")
                                    .arg(c.hexagramme)
                                    .arg(Champ(c.hexagramme, "Nom"), Champ(c.hexagramme, "comment")));
        EXPECT_FALSE(b->icon().isNull());
    }
}

TEST_F(FenetreYiKingEssai, ClicSurUnHexagrammeEcritSaDescription)
{
    // Button index 1 is hexagram 34, according to the table in the previous test.
    fenetre->boutonsHexagrammes[1]->click();
    EXPECT_TRUE(fenetre->pageDocument().document().termine);
    const QString page = TextesPage();
    // La feuille porte le titre du livre, capitale en tête, sans article.
    EXPECT_TRUE(page.contains("Yi King"));
    EXPECT_FALSE(page.contains("le Yi King"));
    EXPECT_TRUE(page.contains("Éléments sur l’hexagramme"));
    EXPECT_FALSE(page.contains("trouvé par l’Oracle"));
    EXPECT_TRUE(page.contains("[:/images/H34.svg]"));
    EXPECT_TRUE(page.contains(Champ(34, "Nom")));
    // A depth of 0 means any busy cursor shown while writing was released.
    EXPECT_EQ(dialogues.profondeurSablier, 0);

    // Un second clic remplace la description au lieu de l'ajouter.
    fenetre->boutonsHexagrammes[0]->click();
    // Clicking hexagram 1 must drop the image of hexagram 34.
    EXPECT_FALSE(TextesPage().contains("[:/images/H34.svg]"));
}

TEST_F(FenetreYiKingEssai, OngletsDeLaColonneEtModesDeLOracle)
{
    auto* pile = fenetre->findChild<QStackedWidget*>();
    ASSERT_NE(pile, nullptr);
    // At first the stack shows the list page, not the oracle panel.
    EXPECT_FALSE(pile->currentWidget()->isAncestorOf(fenetre->panneauOracle));
    EXPECT_FALSE(fenetre->boutonLire->isEnabled());
    EXPECT_TRUE(fenetre->consigneTirage->text().startsWith("Pour le tirage Automatique"));

    fenetre->onglets->setCurrentIndex(1);
    EXPECT_TRUE(pile->currentWidget()->isAncestorOf(fenetre->panneauOracle));
    // The list buttons are disabled while the oracle tab is shown.
    EXPECT_FALSE(fenetre->boutonsHexagrammes[0]->isEnabled());

    fenetre->deposeTrait(5, fenetre->traitsDisponibles[0]);
    // Manual mode (index 1) enables the ">>" button and hides the coins; automatic mode reverses
    // both.
    fenetre->ongletsTirage->setCurrentIndex(1);
    EXPECT_TRUE(fenetre->boutonLire->isEnabled());
    EXPECT_TRUE(fenetre->panneauPieces->isHidden());
    EXPECT_TRUE(fenetre->consigneTirage->text().startsWith("Pour le tirage manuel"));
    fenetre->ongletsTirage->setCurrentIndex(0);
    EXPECT_FALSE(fenetre->boutonLire->isEnabled());
    EXPECT_FALSE(fenetre->panneauPieces->isHidden());
    // Changer de mode ne vide pas les cases.
    EXPECT_EQ(fenetre->oracle().cases[5].valeur, "7");

    fenetre->onglets->setCurrentIndex(0);
    EXPECT_FALSE(pile->currentWidget()->isAncestorOf(fenetre->panneauOracle));
    EXPECT_TRUE(fenetre->boutonsHexagrammes[0]->isEnabled());
}

// Each trait rank gives a value: 0 → "7", 1 → "9", 2 → "8", 3 → "6". Case 5 is filled twice, and
// the second deposit replaces "7" with "6".
TEST_F(FenetreYiKingEssai, DeposerUnTraitRemplitOuRemplaceLaCase)
{
    const struct
    {
        int trait; // rang du trait disponible
        int indiceCase;
        const char* valeur;
    } depots[] = {{0, 5, "7"}, {1, 0, "9"}, {2, 3, "8"}, {3, 5, "6"}};
    for (const auto& d : depots)
    {
        fenetre->deposeTrait(d.indiceCase, fenetre->traitsDisponibles[d.trait]);
        EXPECT_EQ(fenetre->oracle().cases[d.indiceCase].valeur, d.valeur);
        EXPECT_FALSE(fenetre->casesTraits[d.indiceCase]->pixmap().isNull());
    }
    // Un objet qui n'est pas un des quatre traits ne pose rien.
    fenetre->deposeTrait(1, fenetre->boutonLire);
    fenetre->deposeTrait(1, nullptr);
    EXPECT_EQ(fenetre->oracle().cases[1].valeur, "0");
    EXPECT_TRUE(fenetre->casesTraits[1]->pixmap().isNull());
}

TEST_F(FenetreYiKingEssai, OracleIncompletSignaleLaCaseVide)
{
    fenetre->deposeTrait(5, fenetre->traitsDisponibles[0]);
    fenetre->litCases();
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_EQ(dialogues.messages[0].texte, "Vous devez poser un trait sur la position N° 6");
    EXPECT_EQ(dialogues.messages[0].titre, "ATTENTION");
    // On a failed reading, the labels keep their placeholders and the page stays a single empty
    // sheet.
    EXPECT_EQ(fenetre->numeroHexagramme->text(), "N°");
    EXPECT_EQ(fenetre->sensHexagramme->text(), "Nom");
    EXPECT_EQ(fenetre->pageDocument().nombreFeuilles(), 1);
    EXPECT_EQ(TextesPage(), "");
    EXPECT_EQ(dialogues.profondeurSablier, 0);

    Pose({7, 7, 7, 7, 7, 7});
    fenetre->deposeTrait(2, fenetre->traitsDisponibles[0]);
    // Case 2 is emptied directly, so the message names position 6 − 2 = 4.
    fenetre->oracle().cases[2].valeur = "0";
    fenetre->litCases();
    EXPECT_EQ(dialogues.messages.back().texte, "Vous devez poser un trait sur la position N° 4");
}

TEST_F(FenetreYiKingEssai, LectureDesTraitsPoses)
{
    const struct
    {
        std::array<int, 6> traits;
        int hexagramme;
        const char* evolution;
    } cas[] = {
        {{7, 7, 7, 7, 7, 7}, 1, "Aucun"},
        {{9, 7, 7, 7, 6, 7}, 14, "9 au commencement\n6 à la cinquième place"},
        {{6, 6, 6, 6, 6, 6},
         2,
         "6 au commencement\n6 à la deuxième place\n6 à la troisième place\n"
         "6 à la quatrième place\n6 à la cinquième place\n6 en haut"},
    };
    for (const auto& c : cas)
    {
        Pose(c.traits);
        fenetre->litCases();
        EXPECT_TRUE(dialogues.messages.isEmpty());
        EXPECT_EQ(fenetre->numeroHexagramme->text(), QStringLiteral("N°%1").arg(c.hexagramme));
        EXPECT_EQ(fenetre->sensHexagramme->text(), Champ(c.hexagramme, "comment"));
        EXPECT_EQ(fenetre->traitsEvolution->text(), QString::fromUtf8(c.evolution));
        EXPECT_FALSE(fenetre->imageHexagramme->pixmap().isNull());
        const QString page = TextesPage();
        EXPECT_TRUE(page.contains("trouvé par l’Oracle"));
        EXPECT_TRUE(page.contains(QStringLiteral("[:/images/H%1.svg]").arg(c.hexagramme)));
    }
}

TEST_F(FenetreYiKingEssai, SixTiragesALaSourisPuisLectureSansClic)
{
    fenetre->onglets->setCurrentIndex(1);
    EXPECT_EQ(fenetre->boutonTirage->text(), "Premier tirage");
    EXPECT_EQ(fenetre->sommeTirage->text(), "= ?");

    QTest::mousePress(fenetre->boutonTirage, Qt::LeftButton);
    // The press starts the first timer made by the test clock.
    EXPECT_TRUE(horloge.minuteurs[0]->isActive());
    horloge.avanceJusqua(500);
    QTest::mouseRelease(fenetre->boutonTirage, Qt::LeftButton);
    // Rien ne peut partir tant que le trait n'est pas inscrit ; la liste et la barre restent libres.
    EXPECT_FALSE(fenetre->panneauOracle->isEnabled());
    EXPECT_FALSE(fenetre->boutonTirage->isEnabled());
    EXPECT_FALSE(fenetre->traitsDisponibles[0]->isEnabled());
    EXPECT_TRUE(fenetre->onglets->isEnabled());
    EXPECT_TRUE(fenetre->barreOutils->isEnabled());
    // Runs the clock until the first draw ends and the panel is enabled again.
    while (!fenetre->panneauOracle->isEnabled() && horloge.avance())
    {
    }
    EXPECT_TRUE(fenetre->panneauOracle->isEnabled());
    EXPECT_EQ(fenetre->boutonTirage->text(), "Deuxième tirage");
    EXPECT_TRUE(fenetre->sommeTirage->text().startsWith("= "));
    // The first draw fills case 5, the bottom line.
    EXPECT_FALSE(fenetre->casesTraits[5]->pixmap().isNull());
    for (QLabel* piece : fenetre->imagesPieces)
        EXPECT_FALSE(piece->pixmap().isNull());

    // Five more draws make six; the sixth one reads the hexagram.
    for (int k = 2; k <= 6; ++k)
        Tire();
    // En mode « Auto », « >> » reste désactivé : la lecture vient du sixième tirage.
    EXPECT_FALSE(fenetre->boutonLire->isEnabled());
    EXPECT_EQ(fenetre->boutonTirage->text(), "Nouveau tirage");
    EXPECT_TRUE(fenetre->numeroHexagramme->text().startsWith("N°"));
    EXPECT_NE(fenetre->numeroHexagramme->text(), "N°");
    EXPECT_TRUE(TextesPage().contains("trouvé par l’Oracle"));
    EXPECT_TRUE(dialogues.messages.isEmpty());

    // Une nouvelle série efface les images des cinq cases du haut.
    Tire();
    for (int s = 0; s <= 4; ++s)
        EXPECT_TRUE(fenetre->casesTraits[s]->pixmap().isNull()) << s;
    EXPECT_FALSE(fenetre->casesTraits[5]->pixmap().isNull());
}

TEST_F(FenetreYiKingEssai, BarreDuHaut)
{
    const QStringList cles = {"Imprime", "Pelorin", "OracleAuto", "OracleManuel", "Quitter"};
    QStringList trouvees;
    for (QAction* a : fenetre->barreOutils->actions())
        trouvees << a->objectName();
    EXPECT_EQ(trouvees, cles);

    // Le site partenaire est un réglage vide par défaut : sans adresse, pas de bouton.
    QAction* site = fenetre->barreOutils->findChild<QAction*>(QStringLiteral("Pelorin"));
    ASSERT_NE(site, nullptr);
    EXPECT_FALSE(site->isVisible());
    fenetre->montreSitePartenaire(QStringLiteral("https://exemple.org/partenaire"));
    EXPECT_TRUE(site->isVisible());
    fenetre->cliqueOutil("Pelorin");
    EXPECT_EQ(adresses, QStringList{"https://exemple.org/partenaire"});

    // Quitter décharge la fenêtre, même pendant un tirage.
    fenetre->onglets->setCurrentIndex(1);
    // Press and release without advancing the clock leave the draw running when Quitter is
    // clicked.
    QTest::mousePress(fenetre->boutonTirage, Qt::LeftButton);
    QTest::mouseRelease(fenetre->boutonTirage, Qt::LeftButton);
    fenetre->cliqueOutil("Quitter");
    // Runs the deferred deletion at once; the QPointer then becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenetre.isNull());
}

// Vue de la fenêtre après une consultation, gardée en PNG quand KELAN_CAPTURES nomme un dossier.
TEST_F(FenetreYiKingEssai, CapturesDeLaListeEtDUneConsultation)
{
    // When the variable is empty, the images are grabbed and checked but not saved.
    const QString dossier = qEnvironmentVariable("KELAN_CAPTURES");
    fenetre->boutonsHexagrammes[20]->click();
    const QImage liste = fenetre->grab().toImage();
    EXPECT_FALSE(liste.isNull());
    if (!dossier.isEmpty())
    {
        EXPECT_TRUE(liste.save(QDir(dossier).filePath("yiking_liste.png")));
    }

    fenetre->onglets->setCurrentIndex(1);
    for (int k = 0; k < 6; ++k)
        Tire();
    const QImage image = fenetre->grab().toImage();
    EXPECT_FALSE(image.isNull());
    if (!dossier.isEmpty())
    {
        EXPECT_TRUE(image.save(QDir(dossier).filePath("yiking_oracle.png")));
    }
}

} // namespace

namespace
{

// Un tirage sur l'horloge du programme : les minuteurs réels font tourner puis arrêter les pièces.
TEST(FenetreYiKingHorloge, UnTirageSurLesMinuteursDuProgramme)
{
    // This test uses no test clock: the window gets its default timers, so the draw runs in real
    // time.
    plateforme::BaseDonnees base;
    ASSERT_TRUE(base.ouvre(QDir(DossierEssai::donneesConstruites()).filePath("Kelan.dlg"),
                           plateforme::BaseDonnees::Mode::LectureSeule)
                    .ok());
    auto r = plateforme::Recordset::ouvre(base, "HEXAGRAMMES");
    ASSERT_TRUE(r.ok());
    plateforme::Recordset HEXAGRAMMES = std::move(r).valeur();
    const TablesNoms noms = TablesNoms::standard();
    plateforme::DialoguesScriptes dialogues;
    FenetreYiKing fenetre(noms, HEXAGRAMMES, dialogues);
    // Turned off so that closing never deletes this window, which lives on the stack.
    fenetre.setAttribute(Qt::WA_DeleteOnClose, false);
    fenetre.show();
    fenetre.onglets->setCurrentIndex(1);

    QTest::mousePress(fenetre.boutonTirage, Qt::LeftButton);
    // The press is held for 200 ms of real time.
    QTest::qWait(200);
    QTest::mouseRelease(fenetre.boutonTirage, Qt::LeftButton);
    EXPECT_FALSE(fenetre.panneauOracle->isEnabled());
    // L'arrêt vient au plus tard 4 s après le relâchement, puis chaque pièce finit son tour.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.panneauOracle->isEnabled(); }, 10000));
    // After one draw, NumTrait is 1 and the bottom case holds a value.
    EXPECT_EQ(fenetre.oracle().NumTrait, 1);
    EXPECT_NE(fenetre.oracle().cases[5].valeur, "0");
}

} // namespace

namespace
{

// Each toolbar action, triggered from the list tab, opens the oracle tab in its own mode. Only
// manual mode (1) enables ">>".
TEST_F(FenetreYiKingEssai, LesBoutonsOracleEtManuelOuvrentLOracleDansLeurMode)
{
    auto* pile = fenetre->findChild<QStackedWidget*>();
    ASSERT_NE(pile, nullptr);
    const struct
    {
        const char* cle;
        int mode;
    } cas[] = {{"OracleManuel", 1}, {"OracleAuto", 0}};
    for (const auto& c : cas)
    {
        fenetre->onglets->setCurrentIndex(0);
        auto* action = fenetre->barreOutils->findChild<QAction*>(QString::fromUtf8(c.cle));
        ASSERT_NE(action, nullptr) << c.cle;
        action->trigger();
        EXPECT_EQ(fenetre->onglets->currentIndex(), 1) << c.cle;
        EXPECT_TRUE(pile->currentWidget()->isAncestorOf(fenetre->panneauOracle)) << c.cle;
        EXPECT_EQ(fenetre->ongletsTirage->currentIndex(), c.mode) << c.cle;
        EXPECT_EQ(fenetre->boutonLire->isEnabled(), c.mode == 1) << c.cle;
    }
}

TEST_F(FenetreYiKingEssai, LaDescriptionTientEnLargeurACoteDeLaListe)
{
    // À sa taille d'ouverture, qu'un écran de 1280 × 800 lui laisse, et plus large : la feuille
    // de la description remplit la largeur de l'aperçu sans barre horizontale et reste lisible.
    fenetre->cliqueHexagramme(1);
    page::VuePage* vue = fenetre->vuePage();
    for (const int plus : {0, 300})
    {
        fenetre->resize(fenetre->width() + plus, fenetre->height());
        // Lets layout and zoom settle before anything is measured.
        QApplication::processEvents();
        EXPECT_LE(vue->widget()->width(), vue->viewport()->width()) << plus;
        EXPECT_EQ(vue->horizontalScrollBar()->maximum(), 0) << plus;
        // The sheet must fill the viewport to within 40 px, not just fit inside it.
        EXPECT_GT(vue->widget()->width(), vue->viewport()->width() - 40) << plus;
        EXPECT_GE(vue->Zoom(), vue->zoomLisible()) << plus;
    }
}

TEST_F(FenetreYiKingEssai, TientDansUnEcranDe1280Sur720EtLOngletDeLOracleResteAtteignable)
{
    // Cadre du gestionnaire de fenêtres compris.
    EXPECT_LE(fenetre->width() + plateforme::kCadreFenetre.width(), 1280);
    EXPECT_LE(fenetre->height() + plateforme::kCadreFenetre.height(), 720);
    // Même plus basse que son panneau, la fenêtre montre l'onglet et fait défiler l'oracle.
    fenetre->resize(fenetre->minimumSize());
    QApplication::processEvents();
    // The tab bar's rectangle in window coordinates must lie wholly inside the window.
    const QRect onglets(fenetre->onglets->mapTo(fenetre.data(), QPoint(0, 0)), fenetre->onglets->size());
    EXPECT_TRUE(fenetre->rect().contains(onglets)) << onglets.y() << " " << fenetre->height();
    fenetre->onglets->setCurrentIndex(1);
    // The oracle panel's grandparent must be a scroll area. A maximum above 0 means the content is
    // taller than the view and can be scrolled.
    auto* defilement = qobject_cast<QScrollArea*>(fenetre->panneauOracle->parentWidget()->parentWidget());
    ASSERT_NE(defilement, nullptr);
    EXPECT_GT(defilement->verticalScrollBar()->maximum(), 0);
}

} // namespace
