// Couronne des portails et panneau de la date d'étude sur la page du thème.
#include "chart/Hexagramme.h"
#include "chart/periodes/PeriodesEtude.h"
#include "chart/periodes/Portails.h"
#include "drawing/Couleurs.h"
#include "drawing/PagePourcent.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "test_periodes_commun.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace periodes;

namespace
{

struct PageEtude
{
    PageEtude()
    {
        page.setOrientation(page::ControlePage::kPaysage);
        page.Action(page::ActionPage::NouveauDocument);
        dessin::RemetMargeGauche(page);
    }

    // Le premier texte écrit qui commence ainsi.
    std::optional<page::OpTexte> texte(const QString& debut) const
    {
        for (const page::Operation& op : page.feuilleCourante().operations)
            if (const auto* t = std::get_if<page::OpTexte>(&op); t && t->texte.startsWith(debut))
                return *t;
        return std::nullopt;
    }
    QStringList textes() const
    {
        QStringList tous;
        for (const page::Operation& op : page.feuilleCourante().operations)
            if (const auto* t = std::get_if<page::OpTexte>(&op))
                tous << t->texte;
        return tous;
    }
    // Le texte est-il écrit dans la case de la couronne du palais p ?
    bool dansCase(const page::OpTexte& t, int p) const
    {
        const TypeCadre& c = chantier.ctx.palais.CoordPortails(p);
        return t.x >= dessin::PositionX(page, c.X1) - 1 && t.x < dessin::PositionX(page, c.X2) &&
               t.y >= dessin::PositionY(page, c.Y1) - 1 && t.y < dessin::PositionY(page, c.Y2);
    }
    Resultat<void> dessine(const QString& branche)
    {
        return CalculePeriodesEtude(page, chantier.ctx, branche, chantier.naissance, chantier.services);
    }

    page::ControlePage page;
    ChantierPeriodes chantier;
};

// Chaque essai sur une page de thème neuve.
struct Couronne : PageEtude, ::testing::Test
{
};

} // namespace

TEST_F(Couronne, CasesNumeroteesDeLaCouronne)
{
    TracePortails(page, chantier.ctx, chantier.ctx.theme.zones);
    int rectangles = 0;
    for (const page::Operation& op : page.feuilleCourante().operations)
        rectangles += std::holds_alternative<page::OpRectangle>(op) ? 1 : 0;
    EXPECT_EQ(rectangles, 12);
    for (int k = 1; k <= 12; ++k)
    {
        const auto numero = texte(QStringLiteral(" %1").arg(k));
        ASSERT_TRUE(numero) << k;
        EXPECT_TRUE(dansCase(*numero, k)) << k;
        EXPECT_EQ(numero->police.taille, 6);
    }
}

// Sans la méthode des portails, seules les branches des années de la petite période, qui
// suivent le sexe.
TEST_F(Couronne, BranchesSeulesSansLaMethode)
{
    chantier.ctx.modes.MethodePortails = false;
    chantier.etudie(QStringLiteral("10/06/2009"));
    ASSERT_TRUE(dessine(QStringLiteral("Tî")).ok());
    EXPECT_EQ(textes().size(), 12);
    const struct
    {
        const char* label;
        int palais;
    } homme[] = {{"Tî (RAT)", 11}, {"Suu (BUFFLE)", 12}, {"Dan (TIGRE)", 1}};
    for (const auto& l : homme)
    {
        const auto t = texte(QString::fromUtf8(l.label));
        ASSERT_TRUE(t) << l.label;
        EXPECT_TRUE(dansCase(*t, l.palais)) << l.label;
    }

    PageEtude femme;
    femme.chantier.ctx.modes.MethodePortails = false;
    femme.chantier.ctx.panneauNaissance.Homme = false;
    femme.chantier.etudie(QStringLiteral("10/06/2009"));
    ASSERT_TRUE(femme.dessine(QStringLiteral("Tî")).ok());
    const auto buffle = femme.texte(QStringLiteral("Suu (BUFFLE)"));
    ASSERT_TRUE(buffle);
    EXPECT_TRUE(femme.dansCase(*buffle, 10));
}

// Les lignes de chaque case : années de part et d'autre du portail de l'année, mois, jours
// du mois (jamais 0 ni au-delà de la fin du mois) et plages d'heure.
TEST_F(Couronne, LignesDesCasesEtPortails)
{
    chantier.naissance.HeureChinNaissance = 2;
    chantier.ctx.calendrier.MoisChinNaissance = 5;
    // 1er décembre 2023 à 12 h : année 2023 (Chat), 10e mois lunaire, 19e jour.
    chantier.etudie(QStringLiteral("01/12/2023"), 12, 0);
    ASSERT_TRUE(dessine(QStringLiteral("Tî")).ok());
    const ResultatsPeriodes& r = chantier.ctx.periodes;
    const int c = r.PortailAnnee;

    for (int p = 1; p <= 12; ++p)
    {
        if (p == c)
            continue;
        const auto annee = texte(QStringLiteral("Année\u00A0: %1").arg(2023 + (p - c)));
        ASSERT_TRUE(annee) << p;
    }
    const auto anneeEtude = texte(QStringLiteral("Année étude\u00A0: 2023"));
    ASSERT_TRUE(anneeEtude);
    EXPECT_TRUE(dansCase(*anneeEtude, c));
    EXPECT_TRUE(anneeEtude->police.gras && anneeEtude->police.italique);
    // Trop large pour la case en 5 points, la ligne passe à la ligne à son double blanc.
    const auto premiereLune = texte(QStringLiteral("1re lune\u00A0: 22/01/2023"));
    const auto suivante = texte(QStringLiteral("Suivante\u00A0: 10/02/2024"));
    ASSERT_TRUE(premiereLune && suivante);
    EXPECT_TRUE(dansCase(*premiereLune, c) && dansCase(*suivante, c));
    EXPECT_GT(suivante->y, premiereLune->y);
    EXPECT_GE(premiereLune->police.taille, 5);

    const auto jourEtude = texte(QStringLiteral("Jour étude\u00A0: 1"));
    ASSERT_TRUE(jourEtude);
    EXPECT_TRUE(dansCase(*jourEtude, r.PortailJour));
    for (const QString& t : textes())
        if (t.startsWith(QStringLiteral("Jour\u00A0: ")))
        {
            const int jour = t.mid(7).toInt();
            EXPECT_TRUE((jour >= 2 && jour <= 12) || (jour >= 20 && jour <= 30)) << t.toStdString();
        }

    const auto moisEtude = texte(QStringLiteral("Mois (10)\u00A0: décembre 2023"));
    ASSERT_TRUE(moisEtude);
    EXPECT_TRUE(dansCase(*moisEtude, r.PortailMois));
    // Janvier suit décembre, dans l'année suivante, qu'il soit ou non dans le palais du 12e mois
    // lunaire.
    const auto janvier = texte(QStringLiteral("Mois\u00A0: janvier 2024"));
    ASSERT_TRUE(janvier);
    EXPECT_TRUE(dansCase(*janvier, r.PortailMois % 12 + 1));

    EXPECT_EQ(r.TexteHeureEtude, "11:00–13:00");
    EXPECT_TRUE(texte(QStringLiteral("Heure étude\u00A0: 11:00–13:00")));
    EXPECT_TRUE(texte(QStringLiteral("Heure\u00A0: 13:00–15:00")));

    // L'hexagramme de l'année s'accouple au palais de la décennie fixée, pour un homme ; les
    // suivants au portail précédent.
    ASSERT_EQ(chantier.hexagrammes.size(), 4u);
    EXPECT_EQ(chantier.hexagrammes[0].haut, c);
    EXPECT_TRUE(chantier.hexagrammes[0].sens);
    EXPECT_EQ(chantier.hexagrammes[1].haut, r.PortailMois);
    EXPECT_EQ(chantier.hexagrammes[1].bas, c);
    EXPECT_EQ(chantier.hexagrammes[3].haut, r.PortailHeure);
    EXPECT_EQ(chantier.hexagrammes[3].bas, r.PortailJour);
    EXPECT_EQ(r.NumHexagrammeHeure,
              theme::NumeroHexagramme(chantier.ctx.noms, r.PortailHeure, r.PortailJour, true));
    for (const ChantierPeriodes::Hexagramme& h : chantier.hexagrammes)
        EXPECT_EQ(h.echelle, 0.5);
}

// 15 décembre 2023 : 11e mois lunaire ; janvier tombe dans le palais du 12e mois lunaire et
// appartient à l'année suivante. Les mois suivants restent dans cette année, jusqu'à novembre
// dans la case d'avant le portail.
TEST_F(Couronne, JanvierDuDouziemeMoisLunaire)
{
    chantier.etudie(QStringLiteral("15/12/2023"), 12, 0);
    ASSERT_TRUE(dessine(QStringLiteral("Tî")).ok());
    EXPECT_EQ(chantier.ctx.calendrier.MoisChinEtude, 11);
    const auto janvier = texte(QStringLiteral("Mois\u00A0: janvier 2024"));
    ASSERT_TRUE(janvier);
    EXPECT_TRUE(dansCase(*janvier, chantier.ctx.periodes.PortailMois % 12 + 1));
    EXPECT_TRUE(texte(QStringLiteral("Mois\u00A0: février 2024")));
    EXPECT_TRUE(texte(QStringLiteral("Mois\u00A0: novembre 2024")));
}

TEST_F(Couronne, PanneauDeLaDateDEtude)
{
    chantier.etudie(QStringLiteral("25/03/2023"), 12, 0);
    ASSERT_TRUE(dessine(QStringLiteral("Tî")).ok());
    const ResultatsPeriodes& r = chantier.ctx.periodes;
    const auto date = texte(QStringLiteral("Date d’étude\u00A0: 25/03/2023 12:00 - Mois\u00A0: 2"));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->couleur, 0x008000u);
    EXPECT_TRUE(r.LibelleAnneeEtude.endsWith(QStringLiteral("    Mois intercalaire = 2")));
    EXPECT_TRUE(r.TexteDateEtude.startsWith(QStringLiteral("25/03/2023 12:00\\par ")));
    EXPECT_TRUE(r.TexteDateEtude.endsWith(QStringLiteral(" - Mois : 2    Mois intercalaire = 2")));
    EXPECT_FALSE(r.TexteDateEtude.contains(QLatin1Char('\r')));
    EXPECT_TRUE(r.LibelleAnneeEtude.contains(QLatin1Char('\r')));
}

TEST_F(Couronne, MouvementCentralDeLAnnee)
{
    const struct
    {
        int annee;
        const char* texte;
        const char* element;
    } cas[] = {{2024, "Mouvement central\u00A0: Terre en Excès", "Terre"},
               {2025, "Mouvement central\u00A0: Métal en Insuffisance", "Métal"},
               {2030, "Mouvement central\u00A0: Métal en Excès", "Métal"}};
    for (const auto& c : cas)
    {
        PageEtude essai;
        Contexte& ctx = essai.chantier.ctx;
        ctx.calendrier.AnneeEtudeChin = c.annee;
        ctx.calendrier.BrancheCycleAnneeEtude = QStringLiteral("Thin");
        const std::optional<TextesDateEtude> textes = CalculeTextesDateEtude(ctx);
        ASSERT_TRUE(textes) << c.annee;
        AfficheDateEtude(essai.page, ctx, *textes);
        const auto t = essai.texte(QString::fromUtf8(c.texte));
        ASSERT_TRUE(t) << c.annee;
        const auto couleur = dessin::CouleurElement(QString::fromUtf8(c.element));
        EXPECT_EQ(t->couleur, couleur.value());
    }

    // Sans aucune des deux méthodes, la date d'étude ne se montre pas.
    PageEtude sans;
    sans.chantier.ctx.modes.MethodePortails = false;
    sans.chantier.ctx.calendrier.BrancheCycleAnneeEtude = QStringLiteral("Thin");
    EXPECT_FALSE(CalculeTextesDateEtude(sans.chantier.ctx));
}
