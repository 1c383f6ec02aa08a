#include "chart/test_theme_essai.h"
#include "persons/PremiereActivation.h"
#include "platform/page/ui/VuePage.h"
#include "shared/PersonneCourante.h"
#include "studies/ui/FenetreAstres.h"
#include "studies/ui/FenetrePalais.h"
#include "studies/ui/PageEtude.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

using namespace etudes;

// Tout le texte d'un document, morceaux joints par des blancs.
QString TexteDocument(const page::Document& doc)
{
    QStringList morceaux;
    for (const page::Feuille& f : doc.feuilles)
        for (const page::Operation& op : f.operations)
            if (const auto* t = std::get_if<page::OpTexte>(&op))
                morceaux << t->texte;
    return morceaux.join(QLatin1Char(' '));
}

// Laisse partir le minuteur d'une page : au plus deux secondes.
void AttendsMinuteur(QTimer& minuteur)
{
    for (int essai = 0; essai < 200 && minuteur.isActive(); ++essai)
        QTest::qWait(10);
}

int ImagesDeMarque(const page::Document& doc)
{
    int n = 0;
    for (const page::Feuille& f : doc.feuilles)
        for (const page::Operation& op : f.operations)
            if (const auto* i = std::get_if<page::OpImage>(&op);
                i && i->source.contains(QStringLiteral("marque")))
                ++n;
    return n;
}

// Le thème d'essai dressé avec ses astres, les tables des astres, des groupes et des sélections.
class FenetresEtudes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programme.prepare());
        plateforme::ControlesDonnees& d = programme.donnees;
        for (auto [recordset, table] :
             {std::pair{&d.ASTRES, "ASTRES"}, std::pair{&d.SelectionAstres, "SelectionAstres"},
              std::pair{&d.GROUPES, "GROUPES"}, std::pair{&d.TYPEDISPO, "TYPEDISPO"}})
        {
            auto ouvert = plateforme::Recordset::ouvre(d.reference, QLatin1String(table));
            ASSERT_TRUE(ouvert) << table;
            *recordset = std::move(ouvert).valeur();
        }
        personnes::ChargeGroupes(d.GROUPES, d.TYPEDISPO, programme.ctx.groupes);
        dessine();
    }

    void dessine()
    {
        ++dessins;
        ASSERT_TRUE(programme.dresseAvecAstres());
    }

    std::function<void()> redessine()
    {
        return [this] { dessine(); };
    }

    ProgrammeThemeEssai programme;
    Contexte& ctx = programme.ctx;
    EtatEtudes etat;
    int dessins = 0;
};

TEST_F(FenetresEtudes, AstresOuvertureTriSelectionEtRetour)
{
    etat.IndexSelectionAstres = 1; // les quatorze astres majeurs
    auto* f = new FenetreAstres(ctx, programme.donnees, etat, redessine());
    f->show();
    ASSERT_EQ(f->listeAstres->topLevelItemCount(), 114);
    ASSERT_EQ(f->choixSelection->count(), 6);
    EXPECT_EQ(f->choixSelection->itemText(0), QStringLiteral("Aucune sélection"));
    EXPECT_EQ(f->choixSelection->currentIndex(), 1);
    const QVector<int> majeurs = {8, 34, 45, 63, 64, 67, 69, 70, 71, 81, 83, 93, 104, 111};
    for (int n = 1; n <= 114; ++n)
    {
        EXPECT_EQ(ctx.astres.MarqueAstres(n), majeurs.contains(n) ? 1 : 0) << n;
        EXPECT_EQ(f->listeAstres->topLevelItem(n - 1)->checkState(0) == Qt::Checked, majeurs.contains(n))
            << n;
    }

    // Trié sur le nom, puis une sélection : la liste revient à l'ordre des numéros d'abord.
    f->cliqueColonne(1);
    EXPECT_NE(f->numerosAffiches().first(), 1);
    f->choixSelection->setCurrentIndex(4); // les quatre transformations
    QVector<int> numeros;
    for (int n = 1; n <= 114; ++n)
        numeros.append(n);
    EXPECT_EQ(f->numerosAffiches(), numeros);
    for (int n = 1; n <= 114; ++n)
        EXPECT_EQ(ctx.astres.MarqueAstres(n), n >= 24 && n <= 27 ? 1 : 0) << n;

    // Une coche à la main marque l'astre ; rouverte, la fenêtre réapplique la sélection.
    f->listeAstres->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(ctx.astres.MarqueAstres(1), 1);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ctx.astres.MarqueAstres(1), 1); // les marques survivent à la fenêtre
    auto* g = new FenetreAstres(ctx, programme.donnees, etat, redessine());
    g->show();
    EXPECT_EQ(g->choixSelection->currentIndex(), 4);
    EXPECT_EQ(ctx.astres.MarqueAstres(1), 0);
    EXPECT_EQ(ctx.astres.MarqueAstres(26), 1);

    // La première position efface tout.
    g->choixSelection->setCurrentIndex(0);
    for (int n = 1; n <= 114; ++n)
        ASSERT_EQ(ctx.astres.MarqueAstres(n), 0) << n;
    g->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FenetresEtudes, AstresAppliqueDessineUneMarqueDevantChaqueAstreChoisi)
{
    EXPECT_EQ(ImagesDeMarque(programme.page.document()), 0);
    FenetreAstres f(ctx, programme.donnees, etat, redessine());
    f.show();
    f.choixSelection->setCurrentIndex(1);
    const int avant = dessins;
    f.cliqueOutil(QStringLiteral("Applique"));
    EXPECT_EQ(dessins, avant + 1);
    // Les quatorze astres majeurs sont toujours placés, une fois chacun.
    EXPECT_EQ(ImagesDeMarque(programme.page.document()), 14);
}

TEST_F(FenetresEtudes, AstresLaFicheArriveSurLaPageParLeMinuteur)
{
    FenetreAstres f(ctx, programme.donnees, etat, redessine());
    f.show();
    AttendsMinuteur(f.minuteurPage());
    f.AffAstreSelectionne(QStringLiteral("083"));
    EXPECT_TRUE(f.minuteurPage().isActive());
    EXPECT_TRUE(f.legendeAstre->text().startsWith(QStringLiteral("Astre PRIMAIRE, Nature\u00A0: ")));
    EXPECT_FALSE(TexteDocument(f.pageDocument().document()).contains(QStringLiteral("Trésor")));
    AttendsMinuteur(f.minuteurPage());
    const QString texte = TexteDocument(f.pageDocument().document());
    EXPECT_TRUE(texte.contains(QStringLiteral("Trésor"))) << texte.left(200).toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Aliments")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste complète des Astres du groupe")));
}

TEST_F(FenetresEtudes, PalaisGrilleEtudesEtTailles)
{
    // Le thème a choisi le palais du Destin : la grille le montre.
    const int destin = ctx.theme.NumPalaisDestin;
    ASSERT_EQ(ctx.personne.NumPalaisSelectionne, destin);
    auto* f = new FenetrePalais(ctx, redessine());
    f->show();
    for (QToolButton* b : f->boutonsPalais)
        EXPECT_EQ(b->isChecked(), b->property("tag").toInt() == destin) << b->text().toStdString();

    // Choisir un palais ne dessine rien ; il ne se retire pas sur la grille.
    const int avant = dessins;
    QToolButton* ti = f->boutonsPalais[14];
    ASSERT_EQ(ti->text(), QStringLiteral("Tî"));
    ti->click();
    ti->click();
    EXPECT_TRUE(ti->isChecked());
    EXPECT_EQ(ctx.personne.NumPalaisSelectionne, 1);
    EXPECT_EQ(dessins, avant);

    // Chaque étude, seule puis toutes : le thème est redessiné et chaque astre trouvé est dans un
    // palais étudié, jamais plus d'astres trouvés qu'il n'y en a dans le groupe.
    for (int bouton = 1; bouton <= 8; ++bouton)
    {
        for (int i = 0; i < 7; ++i)
            f->boutonsEtudes[static_cast<std::size_t>(i)]->setChecked(bouton == 8 || i == bouton - 1);
        const int dessinsAvant = dessins;
        f->cliqueEtude(bouton == 8 ? 1 : bouton);
        EXPECT_EQ(dessins, dessinsAvant + 1);
        const int mode = ctx.personne.ModeSelectionPalais;
        EXPECT_EQ(mode,
                  bouton == 8
                      ? 127
                      : f->boutonsEtudes[static_cast<std::size_t>(bouton - 1)]->property("tag").toInt());
        QVector<int> etudies = PalaisEtudies(1, mode);
        etudies.append(1);
        int trouves = 0;
        for (int g = 1; g <= kDernierGroupe; ++g)
        {
            EXPECT_LE(f->trouves().NbAstresTrouves(g), f->listes().NbAstresGroupe(g)) << "groupe " << g;
            for (int n : f->trouves().AstresTrouves(g))
            {
                ++trouves;
                EXPECT_TRUE(etudies.contains(ctx.astres.PalaisAstre(n)))
                    << "astre " << n << ", mode " << mode;
            }
        }
        EXPECT_GT(trouves, 0) << mode;
    }
    AttendsMinuteur(f->minuteurPage());
    EXPECT_TRUE(TexteDocument(f->pageDocument().document())
                    .startsWith(QStringLiteral("Étude sur les palais opposés")));

    // « Détail » relâché : taille compacte sans la page ; enfoncé : la page revient.
    f->boutonsEtudes[7]->click();
    EXPECT_EQ(f->size(), QSize(143, 341));
    EXPECT_FALSE(f->vuePage()->isVisible());
    f->boutonsEtudes[7]->click();
    EXPECT_GE(f->width(), 405);
    EXPECT_TRUE(f->vuePage()->isVisible());

    // Une étude pressée sans palais choisi ne fait que changer le masque.
    ctx.personne.NumPalaisSelectionne = 0;
    const int dessinsAvant = dessins;
    f->boutonsEtudes[0]->click();
    EXPECT_EQ(dessins, dessinsAvant);
    f->boutonsEtudes[8]->click(); // « Sortie »
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Les fonds des palais teintés par une étude sur la première feuille du thème : palais choisi
// en gris pâle, partenaires en rose pâle (comme le palais de la décennie).
std::pair<int, int> FondsEtudes(const page::ControlePage& page)
{
    int gris = 0;
    int roses = 0;
    for (const page::Operation& op : page.document().feuilles.first().operations)
        if (const auto* r = std::get_if<page::OpRectangle>(&op); r && r->pinceau.style == 0)
        {
            gris += r->pinceau.couleur == 0xEBEBEB;
            roses += r->pinceau.couleur == 0xEAEAFF;
        }
    return {gris, roses};
}

TEST_F(FenetresEtudes, PalaisTeintesSurLeThemeJusquALaFermeture)
{
    auto* f = new FenetrePalais(ctx, redessine());
    f->show();
    f->boutonsPalais[14]->click(); // Tî
    f->boutonsEtudes[0]->click();  // « Opp. »
    f->boutonsEtudes[2]->click();  // « Carré »
    // Tî en gris ; 7, 4 et 10 en rose, plus la décennie quand elle est ailleurs.
    const auto [gris, roses] = FondsEtudes(programme.page);
    EXPECT_EQ(gris, 1);
    EXPECT_GE(roses, 3);
    EXPECT_LE(roses, 4);

    // Fermée, la fenêtre remet les études à zéro et le thème redessiné n'en garde rien.
    const int avant = dessins;
    f->boutonsEtudes[8]->click(); // « Sortie »
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ctx.personne.ModeSelectionPalais, 0);
    EXPECT_EQ(dessins, avant + 1);
    EXPECT_EQ(FondsEtudes(programme.page), std::make_pair(0, 1)) << "seule la décennie reste rose";
}

// Les deux fenêtres à côté du thème, en images, quand KELAN_CAPTURES nomme un dossier.
TEST_F(FenetresEtudes, Captures)
{
    const QString dossier = qEnvironmentVariable("KELAN_CAPTURES");
    if (dossier.isEmpty())
        GTEST_SKIP() << "KELAN_CAPTURES non défini";
    FenetreAstres astres(ctx, programme.donnees, etat, redessine());
    astres.show();
    astres.choixSelection->setCurrentIndex(1);
    astres.AffAstreSelectionne(QStringLiteral("058"));
    FenetrePalais palais(ctx, redessine());
    palais.show();
    palais.boutonsPalais[14]->click();
    palais.boutonsEtudes[0]->click();
    palais.boutonsEtudes[2]->click();
    AttendsMinuteur(astres.minuteurPage());
    AttendsMinuteur(palais.minuteurPage());
    page::VuePage theme(programme.page);
    theme.resize(760, 900);
    theme.setZoomMode(page::VuePage::kPageEntiere);
    theme.show();
    QTest::qWait(50);
    const QPixmap images[3] = {theme.grab(), astres.grab(), palais.grab()};
    QPixmap tout(images[0].width() + std::max(images[1].width(), images[2].width()) + 10,
                 std::max(images[0].height(), images[1].height() + images[2].height() + 10));
    tout.fill(Qt::darkGray);
    QPainter p(&tout);
    p.drawPixmap(0, 0, images[0]);
    p.drawPixmap(images[0].width() + 10, 0, images[1]);
    p.drawPixmap(images[0].width() + 10, images[1].height() + 10, images[2]);
    p.end();
    EXPECT_TRUE(tout.save(QDir(dossier).filePath(QStringLiteral("etudes.png"))));
}

} // namespace

namespace
{

TEST_F(FenetresEtudes, LaColonneGroupeSepareLesGroupesSansMarquesDeTexteRiche)
{
    FenetreAstres f(ctx, programme.donnees, etat, redessine());
    f.show();
    ASSERT_EQ(f.listeAstres->topLevelItemCount(), 114);
    const int colonne = static_cast<int>(Colonne::Groupe);
    int plusieurs = 0;
    for (int i = 0; i < f.listeAstres->topLevelItemCount(); ++i)
    {
        const QTreeWidgetItem* item = f.listeAstres->topLevelItem(i);
        EXPECT_FALSE(item->text(colonne).contains(QStringLiteral("\\par"))) << i;
        if (item->text(colonne).contains(QStringLiteral(" / ")))
        {
            ++plusieurs;
            EXPECT_EQ(item->toolTip(colonne).split(QLatin1Char('\n')), item->text(colonne).split(" / ")) << i;
        }
    }
    EXPECT_GT(plusieurs, 0);
}

// Tout ce que la fenêtre des astres donne à lire (liste, bulles, sélections, légendes, outils)
// prend l'apostrophe typographique, dans les deux langues des noms.
TEST_F(FenetresEtudes, LesTextesDesAstresPrennentLApostropheTypographique)
{
    for (const bool langue : {false, true})
    {
        SCOPED_TRACE(langue ? "noms d'origine" : "noms français");
        ctx.options.Langue = langue;
        FenetreAstres f(ctx, programme.donnees, etat, redessine());
        f.show();
        QStringList lus;
        for (int i = 0; i < f.listeAstres->topLevelItemCount(); ++i)
        {
            const QTreeWidgetItem* item = f.listeAstres->topLevelItem(i);
            f.AffAstreSelectionne(item->text(0));
            lus << f.legendeAstre->text();
            for (int c = 0; c < kNombreColonnes; ++c)
                lus << item->text(c) << item->toolTip(c);
        }
        for (int i = 0; i < f.choixSelection->count(); ++i)
            lus << f.choixSelection->itemText(i);
        for (const QLabel* l : f.findChildren<QLabel*>())
            lus << l->text() << l->toolTip();
        for (const QAction* a : f.barreOutils->actions())
            lus << a->toolTip();
        int courbes = 0;
        for (const QString& t : lus)
        {
            EXPECT_FALSE(t.contains(u'\'')) << t.toStdString();
            courbes += t.count(QChar(0x2019));
        }
        EXPECT_GT(courbes, 0);
    }
}

// Les colonnes courtes (hiérarchie, disposition…) montrent leur légende et chacun de leurs textes
// entiers ; seule celle des groupes s'écourte, sa bulle les donnant.
TEST_F(FenetresEtudes, LesColonnesDesAstresNeCoupentNiLegendeNiTexte)
{
    for (const bool langue : {false, true})
    {
        SCOPED_TRACE(langue ? "noms d'origine" : "noms français");
        ctx.options.Langue = langue;
        FenetreAstres f(ctx, programme.donnees, etat, redessine());
        f.show();
        const QTreeWidget& liste = *f.listeAstres;
        ASSERT_EQ(liste.topLevelItemCount(), 114);
        for (int c = 0; c < kNombreColonnes; ++c)
        {
            if (c == static_cast<int>(Colonne::Groupe))
                continue;
            const QString legende = liste.headerItem()->text(c);
            EXPECT_GE(liste.columnWidth(c), liste.header()->sectionSizeHint(c)) << legende.toStdString();
            // La première colonne porte aussi la case et l'icône : sa largeur dessinée les prévoit.
            const int marges = 2 * liste.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
            for (int i = 0; c > 0 && i < liste.topLevelItemCount(); ++i)
            {
                const QString texte = liste.topLevelItem(i)->text(c);
                EXPECT_LE(liste.fontMetrics().horizontalAdvance(texte) + marges, liste.columnWidth(c))
                    << legende.toStdString() << " : " << texte.toStdString();
            }
        }
        // Le numéro, le nom et la hiérarchie tiennent dans la liste sans la faire défiler.
        int premieres = 0;
        for (const Colonne c : {Colonne::Numero, Colonne::Nom, Colonne::Hierarchie})
            premieres += liste.columnWidth(static_cast<int>(c));
        EXPECT_LE(premieres, liste.viewport()->width());
    }
}

TEST_F(FenetresEtudes, LesFeuillesDesEtudesTiennentEnLargeurEtSeLisent)
{
    // À leur taille d'ouverture (un écran de 1280 × 800 les prend telles quelles), puis plus
    // larges : la feuille remplit la largeur de l'aperçu, sans barre de défilement horizontale,
    // et un texte de 10 points y garde 9 pixels.
    FenetrePalais palais(ctx, redessine());
    palais.show();
    FenetreAstres astres(ctx, programme.donnees, etat, redessine());
    astres.show();
    QApplication::processEvents();
    const std::pair<QWidget*, page::VuePage*> fenetres[] = {{&palais, palais.vuePage()},
                                                            {&astres, astres.vuePage()}};
    for (const auto& [w, vue] : fenetres)
    {
        // Et la fenêtre tient dans un écran de 1280 × 720, cadre compris.
        EXPECT_LE(w->width() + 16, 1280);
        EXPECT_LE(w->height() + 40, 720);
        for (const int plus : {0, 150, 400})
        {
            w->resize(w->width() + plus, w->height());
            QApplication::processEvents();
            const QString nom = w->windowTitle() + QStringLiteral(" +%1").arg(plus);
            EXPECT_LE(vue->widget()->width(), vue->viewport()->width()) << nom.toStdString();
            EXPECT_EQ(vue->horizontalScrollBar()->maximum(), 0) << nom.toStdString();
            EXPECT_GT(vue->widget()->width(), vue->viewport()->width() - 40) << nom.toStdString();
            EXPECT_GE(vue->Zoom(), vue->zoomLisible()) << nom.toStdString();
        }
    }
    // Plus étroite, la feuille garde le zoom lisible et l'aperçu défile.
    palais.resize(palais.minimumWidth(), palais.height());
    QApplication::processEvents();
    EXPECT_GE(palais.vuePage()->Zoom(), palais.vuePage()->zoomLisible());
}

} // namespace
