// Étiquettes des décennies sur la page du thème.
#include "chart/Hexagramme.h"
#include "chart/periodes/Decennies.h"
#include "drawing/PagePourcent.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "test_periodes_commun.h"

#include <gtest/gtest.h>
#include <optional>

using namespace periodes;

namespace
{

struct EtiquettesDecennies : ::testing::Test
{
    EtiquettesDecennies()
    {
        page.setOrientation(page::ControlePage::kPaysage);
        page.Action(page::ActionPage::NouveauDocument);
        dessin::RemetMargeGauche(page);
        page.TextColor = 0x123456;
        chantier.naitLe(1970, 6, 10);
    }

    std::optional<page::OpTexte> texte(const QString& t) const
    {
        for (const page::Operation& op : page.feuilleCourante().operations)
            if (const auto* o = std::get_if<page::OpTexte>(&op); o && o->texte == t)
                return *o;
        return std::nullopt;
    }
    // Le texte commence-t-il au point (x, y) du palais p, en pour cent depuis son cadre ?
    bool placeDans(const page::OpTexte& t, int p, double dx, double dy, bool depuisX2) const
    {
        const TypeCadre& c = chantier.ctx.palais.CoordPalais(p);
        return std::abs(t.x - dessin::PositionX(page, (depuisX2 ? c.X2 : c.X1) + dx)) < 1 &&
               std::abs(t.y - dessin::PositionY(page, c.Y2 + dy)) < 1;
    }
    std::vector<page::OpRectangle> rectangles() const
    {
        std::vector<page::OpRectangle> r;
        for (const page::Operation& op : page.feuilleCourante().operations)
            if (const auto* o = std::get_if<page::OpRectangle>(&op))
                r.push_back(*o);
        return r;
    }

    // Les décennies calculées, puis tracées sur la page.
    DecenniesTheme trace()
    {
        const DecenniesTheme d = CalculeDecennies(chantier.ctx, chantier.naissance);
        TraceDecennies(page, chantier.ctx, chantier.naissance, d, chantier.services.DessineHexagramme,
                       chantier.ctx.theme.zones);
        return d;
    }

    void naissance(int NumCuc, int NumPalaisDestin, const char* qualitecosm)
    {
        chantier.naissance.NumCuc = NumCuc;
        chantier.naissance.NumPalaisDestin = NumPalaisDestin;
        chantier.naissance.qualitecosm = QString::fromLatin1(qualitecosm);
    }

    page::ControlePage page;
    ChantierPeriodes chantier;
};

} // namespace

TEST_F(EtiquettesDecennies, EtiquettesDesQuatorzePeriodes)
{
    Contexte& ctx = chantier.ctx;
    naissance(3, 5, "C");
    ctx.NumDecennie = 13;
    const DecenniesTheme d = trace();

    // Alignées à droite du palais ; les deux premières laissent à leur droite la place de la
    // treizième et de la quatorzième, qui reviennent dans leurs palais.
    const struct
    {
        const char* label;
        int palais;
        const char* voisine; // étiquette à sa droite dans le même palais
    } cas[] = {{"[3-12]", 5, "[123-132]"}, {"[13-22]", 6, "[133-142]"}, {"[23-32]", 7, nullptr},
               {"[113-122]", 4, nullptr},  {"[123-132]", 5, nullptr},   {"[133-142]", 6, nullptr}};
    for (const auto& c : cas)
    {
        const auto t = texte(QString::fromLatin1(c.label));
        ASSERT_TRUE(t) << c.label;
        const TypeCadre& cadre = ctx.palais.CoordPalais(c.palais);
        EXPECT_NEAR(t->y, dessin::PositionY(page, cadre.Y2 - 2.5), 1) << c.label;
        EXPECT_GT(t->x, dessin::PositionX(page, cadre.X1)) << c.label;
        if (c.voisine == nullptr)
            EXPECT_NEAR(t->x + t->largeur, dessin::PositionX(page, cadre.X2 - 0.5), 1) << c.label;
        else
        {
            const auto voisine = texte(QString::fromLatin1(c.voisine));
            ASSERT_TRUE(voisine) << c.voisine;
            EXPECT_LT(t->x + t->largeur, voisine->x) << c.label;
        }
        EXPECT_EQ(t->couleur, 0x008000u);
        EXPECT_EQ(t->police.taille, 8);
    }
    EXPECT_EQ(d.palaisPeriodes[0], 5);
    EXPECT_EQ(d.palaisPeriodes[11], 4);
    // La décennie 13 marque le palais de la première.
    EXPECT_EQ(d.NumPalaisDecennieCourante, 5);
    EXPECT_FALSE(d.fixee);
    EXPECT_TRUE(rectangles().empty());
    EXPECT_EQ(page.TextColor, 0x123456u);
}

// Décennie 4 fixée, bureau 4, Destin 1, qualité incohérente : début à 34 ans Souei, en 2003.
TEST_F(EtiquettesDecennies, DixAnneesDeLaDecennieFixee)
{
    Contexte& ctx = chantier.ctx;
    naissance(4, 1, "I");
    chantier.naissance.NumPalaisMaturite = 7;
    ctx.NumDecennie = 4;
    ctx.periodes.CycleDecennies = 1;
    ctx.modes.DecennieFixee = true;
    ctx.calendrier.AnneeEtudeChin = 2005;
    const DecenniesTheme d = trace();

    EXPECT_EQ(d.NumPalaisDecennieFixee, 10);
    const int palais[10] = {10, 4, 5, 4, 3, 2, 1, 12, 11, 10};
    for (int k = 0; k <= 9; ++k)
    {
        const QString label = QStringLiteral("<%1-%2, %3>").arg(34 + k).arg(2003 + k).arg(33 + k);
        const auto t = texte(label);
        ASSERT_TRUE(t) << k;
        EXPECT_TRUE(placeDans(*t, palais[k], 10.5, k == 3 || k == 9 ? -4.5 : -2.5, false)) << k;
        EXPECT_EQ(t->couleur, 0x004080u);
    }
    EXPECT_EQ(d.TexteAnneeDecennie, "<34-2003, 33>");
    EXPECT_EQ(d.TexteFinDecennie, "<43-2012, 42>");

    // L'année d'étude 2005 est la troisième : son palais est encadré de rouge.
    EXPECT_EQ(d.NumPalaisAnneeDecennie, 5);
    const auto cadres = rectangles();
    ASSERT_EQ(cadres.size(), 1u);
    EXPECT_EQ(cadres[0].stylo.couleur, 0x0000C0u);
    EXPECT_EQ(cadres[0].stylo.largeur, 30);
    EXPECT_EQ(cadres[0].pinceau.style, 1);

    // Décennie commencée à 34 ans : l'hexagramme prend le palais de la Maturité.
    ASSERT_EQ(chantier.hexagrammes.size(), 1u);
    EXPECT_EQ(chantier.hexagrammes[0].haut, 10);
    EXPECT_EQ(chantier.hexagrammes[0].bas, 7);
    EXPECT_FALSE(chantier.hexagrammes[0].sens);
    EXPECT_EQ(chantier.hexagrammes[0].echelle, 0.5);
    EXPECT_NE(d.NumHexagrammeDecennie, 0);
    EXPECT_EQ(d.NumHexagrammeDecennie, theme::NumeroHexagramme(ctx.noms, 10, 7, false));
    EXPECT_EQ(page.TextColor, 0x123456u);
    EXPECT_EQ(page.PenColor, 0u);
}

// L'année d'étude hors de la décennie fixée n'a pas de palais, quoi qu'un thème précédent ait
// trouvé.
TEST_F(EtiquettesDecennies, AnneeDEtudeHorsDeLaDecennieEtDebutJeune)
{
    Contexte& ctx = chantier.ctx;
    naissance(2, 3, "C");
    ctx.NumDecennie = 1;
    ctx.periodes.CycleDecennies = 1;
    ctx.modes.DecennieFixee = true;
    ctx.calendrier.AnneeEtudeChin = 2040;
    ctx.periodes.NumPalaisAnneeDecennie = 9;
    const DecenniesTheme d = trace();
    EXPECT_EQ(d.NumPalaisDecennieFixee, 3);
    EXPECT_EQ(d.NumPalaisAnneeDecennie, 0);
    EXPECT_TRUE(rectangles().empty());
    ASSERT_EQ(chantier.hexagrammes.size(), 1u);
    EXPECT_EQ(chantier.hexagrammes[0].bas, 3); // palais du Destin avant 30 ans
    EXPECT_TRUE(texte(QStringLiteral("<2-1971, 1>")));
}

TEST_F(EtiquettesDecennies, RienPendantLaFermeture)
{
    chantier.ctx.modes.FinProgramme = true;
    trace();
    EXPECT_TRUE(page.feuilleCourante().operations.empty());
}
