/*
 * Checks the text helpers. Left-aligned writers reset the left margin to rest, while right-aligned
 * and centred ones leave it as set. Astre icons counted in the context push the first line to the
 * right. The Ecrit* label writers give back the current position and margin they found. Textes
 * reads every recorded operation as an OpTexte, long_ builds a 40-word line that overflows the
 * width, and repos is the resting margin.
 */
#include "drawing/dessin_essai.h"

using namespace dessin;

namespace
{

struct Textes : PageThemeEssai
{
    std::vector<page::OpTexte> textes() const
    {
        std::vector<page::OpTexte> t;
        // std::get throws if any other kind of operation was recorded, which fails the test.
        for (const auto& op : page.feuilleCourante().operations)
            t.push_back(std::get<page::OpTexte>(op));
        return t;
    }

    QString long_() const
    {
        QStringList mots;
        for (int i = 0; i < 40; ++i)
            mots << QStringLiteral("Astre");
        return mots.join(u' ');
    }

    // The base constructor runs first, so this is the landscape page width.
    const double repos = page.PageWidth() / 100;
};

} // namespace

TEST_F(Textes, LesTextesAlignesAGaucheRemettentLaMargeAuRepos)
{
    const std::function<void()> ecritures[] = {
        [&] { InscritTexte(page, ctx, 30, 10, QStringLiteral("Destin")); },
        [&] { InscritTexteCentreColonne(page, ctx, 30, 10, QStringLiteral("Destin")); },
        [&] { InscritTexteSimple(page, 30, 10, QStringLiteral("Destin")); },
        [&] { InscritTexteCentrePage(page, ctx, 10, QStringLiteral("Destin")); },
    };
    for (const auto& ecrit : ecritures)
    {
        // The margin is moved away from rest before each writer, so only a reset can bring it
        // back.
        page.MarginLeft = 5000;
        ecrit();
        EXPECT_DOUBLE_EQ(page.MarginLeft, repos);
    }
}

TEST_F(Textes, UnTexteApresDeuxIconesPasseALaLigneSousLaPremiere)
{
    // Two 240 twip icons: the first line starts 480 past the 60% position, and the wrapped second
    // line returns to X, beneath the first icon.
    ctx.NbIconesAstre = 2;
    ctx.LargeurIconeAstre = 240;
    InscritTexte(page, ctx, 60, 10, long_());
    const auto t = textes();
    ASSERT_GE(t.size(), 2u);
    const double X = PositionX(page, 60);
    EXPECT_DOUBLE_EQ(t[0].x, X + 480);
    EXPECT_DOUBLE_EQ(t[0].y, PositionY(page, 10));
    EXPECT_DOUBLE_EQ(t[1].x, X);
}

TEST_F(Textes, DroiteEtCentreLaissentLesMarges)
{
    const QString texte = QStringLiteral("Décennie");
    const double largeur = page.TextWidth(texte);
    // A margin that is not at rest shows that right-aligned text starts one width before X,
    // centred text starts half a width before X, and neither resets the margin.
    page.MarginLeft = 2000;
    InscritTexteDroite(page, 50, 20, texte);
    EXPECT_DOUBLE_EQ(textes().back().x, PositionX(page, 50) - largeur);
    InscritTexteCentre(page, 50, 20, texte);
    EXPECT_DOUBLE_EQ(textes().back().x, PositionX(page, 50) - largeur / 2);
    EXPECT_DOUBLE_EQ(textes().back().y, PositionY(page, 20));
    EXPECT_EQ(page.MarginLeft, 2000);

    // Un texte long centré passe à la ligne à la marge gauche telle qu'elle est.
    InscritTexteCentre(page, 90, 20, long_());
    EXPECT_DOUBLE_EQ(textes().back().x, 2000);
}

TEST_F(Textes, ColonneCentreeEtPageCentree)
{
    const QString texte = QStringLiteral("Maturité");
    const double tw = page.TextWidth(texte);
    // The column is 25% of the printable width. With one 100 twip icon, the text is centred in the
    // column after the icon: X + 100 + (colonne − tw) / 2.
    const double colonne = 25 * LargeurImprimable(page) / 100;
    ctx.NbIconesAstre = 1;
    ctx.LargeurIconeAstre = 100;
    InscritTexteCentreColonne(page, ctx, 25, 50, texte);
    EXPECT_DOUBLE_EQ(textes().back().x, PositionX(page, 25) + 100 + (colonne - tw) / 2);

    ctx.NbIconesAstre = 0;
    InscritTexteCentrePage(page, ctx, 5, texte);
    // The text's page-centred start, (PageWidth − tw) / 2, is scaled into the printable width from
    // the resting margin. EXPECT_NEAR absorbs rounding from the different order of operations.
    const double attendu = repos + (page.PageWidth() - tw) * LargeurImprimable(page) / (2 * page.PageWidth());
    EXPECT_NEAR(textes().back().x, attendu, 1e-6);
}

TEST_F(Textes, PositionneTextePourUnRapport)
{
    // At 0,0 the margin and the position are all zero. At 10,5 the margin is a tenth of the whole
    // page width, and y is 5% of the printable height with no top margin added.
    PositionneTexte(page, 0, 0);
    EXPECT_EQ(page.CurrentX, 0);
    EXPECT_EQ(page.CurrentY, 0);
    EXPECT_EQ(page.MarginLeft, 0);

    PositionneTexte(page, 10, 5);
    EXPECT_DOUBLE_EQ(page.MarginLeft, page.PageWidth() / 10);
    EXPECT_DOUBLE_EQ(page.CurrentY, 5 * HauteurImprimable(page) / 100);
}

TEST_F(Textes, LesEtiquettesRendentPositionEtMarge)
{
    // Each writer takes a twip position directly. The offset, counted in text widths, is −0.5 for
    // centred, −1 for right-aligned and 0 for left-aligned.
    const struct
    {
        const char* nom;
        void (*ecrit)(ControlePage&, double, double, const QString&);
        double decalage; // début par rapport à x, en largeurs de texte
    } cas[] = {
        {"EcritRtfCentre", EcritRtfCentre, -0.5}, {"EcritTexteCentre", EcritTexteCentre, -0.5},
        {"EcritRtfDroite", EcritRtfDroite, -1},   {"EcritTexteDroite", EcritTexteDroite, -1},
        {"EcritRtfGauche", EcritRtfGauche, 0},    {"EcritTexteGauche", EcritTexteGauche, 0},
    };
    const QString texte = QStringLiteral("30 ans");
    for (const auto& c : cas)
    {
        // These values must all come back unchanged after every writer.
        page.CurrentX = 1234;
        page.CurrentY = 5678;
        page.MarginLeft = 900;
        c.ecrit(page, 6000, 3000, texte);
        EXPECT_EQ(page.CurrentX, 1234) << c.nom;
        EXPECT_EQ(page.CurrentY, 5678) << c.nom;
        EXPECT_EQ(page.MarginLeft, 900) << c.nom;
        EXPECT_DOUBLE_EQ(textes().back().x, 6000 + c.decalage * page.TextWidth(texte)) << c.nom;
        EXPECT_DOUBLE_EQ(textes().back().y, 3000) << c.nom;
    }
}

TEST_F(Textes, EtiquettesCentreesQuiPassentALaLigne)
{
    const double x = 8000;
    page.MarginLeft = 900;
    // At 8000 the 40-word line overflows, so the plain-text centred label wraps from the 900 twip
    // margin.
    EcritTexteCentre(page, x, 3000, long_());
    EXPECT_DOUBLE_EQ(textes().back().x, 900); // à la marge de la page

    page.Action(page::ActionPage::NouveauDocument);
    // The RTF centred label with the same long text still starts half its width before x.
    EcritRtfCentre(page, x, 3000, long_());
    EXPECT_DOUBLE_EQ(textes().back().x, x - page.TextWidth(long_()) / 2); // sous son propre début
}
