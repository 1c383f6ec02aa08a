#include "chart/AspectsPalais.h"
#include "chart/Maisons.h"
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/test_theme_essai.h"
#include "drawing/PagePourcent.h"
#include "shared/Panneaux.h"
#include "shared/PersonneCourante.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace
{

class ProgrammeTheme : public ::testing::Test, public ProgrammeThemeEssai
{
protected:
    void SetUp() override
    {
        const Resultat<void> pret = prepare();
        ASSERT_TRUE(pret.ok()) << pret.erreur().detail.toStdString();
    }

    // Les opérations d'un genre enregistrées sur la première feuille, dans l'ordre.
    template <class Op> std::vector<Op> operations() const
    {
        std::vector<Op> trouvees;
        for (const page::Operation& op : page.document().feuilles.first().operations)
            if (const Op* o = std::get_if<Op>(&op))
                trouvees.push_back(*o);
        return trouvees;
    }
    std::vector<page::OpTexte> textes() const { return operations<page::OpTexte>(); }
    // Le premier texte qui vaut exactement `t`.
    std::optional<page::OpTexte> texte(const QString& t) const
    {
        for (const page::OpTexte& op : textes())
            if (op.texte == t)
                return op;
        return std::nullopt;
    }
};

bool Commence(const page::OpTexte& op, const char* debut)
{
    return op.texte.startsWith(QString::fromUtf8(debut));
}

TEST_F(ProgrammeTheme, DessineToutLeThemeEtEcritLaFiche)
{
    Resultat<theme::AffichageTheme> r = dresse();
    ASSERT_TRUE(r.ok()) << r.erreur().detail.toStdString();
    const theme::AffichageTheme& affichage = r.valeur();
    const ResultatsTheme& t = ctx.theme;
    EXPECT_TRUE(affichage.dessine);
    EXPECT_TRUE(page.document().termine);
    EXPECT_EQ(page.Orientation(), page::ControlePage::kPaysage);

    // Naissance à 10 h 30 : heure du Serpent (9 h à 11 h), la sixième.
    EXPECT_EQ(t.HeureChinNaissance, 6);
    EXPECT_EQ(t.NumPalaisDestin, theme::PalaisDestin(ctx.calendrier.MoisChinNaissance, 6));
    EXPECT_EQ(t.NumPalaisMaturite, theme::PalaisMaturite(ctx.calendrier.MoisChinNaissance, 6));
    ASSERT_TRUE(affichage.piliers);
    EXPECT_EQ(affichage.piliers->HEURECHIN, 6);

    // La fiche : l'année (« C » pour un homme né en année GIAP, yang) puis l'heure.
    const plateforme::Recordset& p = donnees.PERSONNE;
    EXPECT_EQ(p["qualitecosm"].toString(), "C");
    EXPECT_EQ(p["HEURECHIN"].toInt(), 6);
    EXPECT_EQ(p["NUMJOURCHIN"].toInt(), ctx.calendrier.NumJourChin);
    EXPECT_EQ(p["Remarque"].toString(), affichage.piliers->Remarque);
    EXPECT_TRUE(p["Remarque"].toString().startsWith("SERPENT ")) << p["Remarque"].toString().toStdString();
    // Né en 1984 (année GIAP TÎ), étudié le 1er mars 2024 : 41 ans Souei.
    EXPECT_EQ(ctx.periodes.AgeSouei, 41);
    EXPECT_EQ(affichage.barreEtat, "Destin : " + p["Destin"].toString() + " - 41 suì");

    // Bureau des éléments : la décennie du Destin commence à son âge.
    EXPECT_GE(t.NumCuc, 2);
    EXPECT_LE(t.NumCuc, 6);
    EXPECT_FALSE(t.ElementSecteurNatal.isEmpty());
    EXPECT_EQ(ctx.palais.TabPalais(t.NumPalaisDestin).DebutDecennie, t.NumCuc);

    // Douze cases de palais et douze cases de portails ; seule la case de la décennie en cours
    // est en rose pâle.
    const auto rectangles = operations<page::OpRectangle>();
    ASSERT_GE(rectangles.size(), 24u);
    int roses = 0;
    for (const page::OpRectangle& rect : rectangles)
        roses += rect.pinceau.style == 0 && rect.pinceau.couleur == 0xEAEAFF;
    EXPECT_EQ(roses, 1);
    EXPECT_TRUE(texte("Tî (Rat) + Eau"));
    EXPECT_TRUE(texte("23 h à 1 h  -  11e lune"));
    EXPECT_TRUE(texte("Nord - Noir"));

    // Maisons et palais du corps.
    const auto personnalite = texte("Personnalité");
    ASSERT_TRUE(personnalite);
    EXPECT_EQ(personnalite->couleur, 0x000080u);
    EXPECT_TRUE(personnalite->police.gras);
    EXPECT_EQ(ctx.palais.TabPalais(t.NumPalaisDestin).NomSecteur, "Personnalité");
    const auto maturite = texte("Maturité");
    ASSERT_TRUE(maturite);
    EXPECT_EQ(maturite->couleur, 0x000080u);
    EXPECT_EQ(ctx.personne.NumPalaisSelectionne, t.NumPalaisDestin);

    // Centre : le nom en 11 points, les piliers du jour et de l'heure, les deux traits.
    const auto nom = texte("Martin Léa");
    ASSERT_TRUE(nom);
    EXPECT_DOUBLE_EQ(nom->police.taille, 11);
    EXPECT_EQ(nom->police.nom, "Times New Roman");
    const auto tous = textes();
    EXPECT_TRUE(
        std::any_of(tous.begin(), tous.end(), [](auto& op) { return Commence(op, "Jour chinois\u00A0: "); }));
    EXPECT_TRUE(std::any_of(tous.begin(), tous.end(),
                            [](auto& op) { return Commence(op, "Heure chinoise\u00A0: 6, Ty"); }));
    EXPECT_TRUE(std::any_of(tous.begin(), tous.end(),
                            [](auto& op) { return Commence(op, "Année Chinoise\u00A0: "); }));
    int traitsDuCentre = 0;
    for (const page::OpLigne& l : operations<page::OpLigne>())
        traitsDuCentre += l.x1 == l.x2 && l.x1 == dessin::PositionX(page, 50);
    EXPECT_EQ(traitsDuCentre, 2);

    // Hexagrammes du centre et de la décennie fixée : leurs numéros et deux trigrammes chacun.
    EXPECT_GE(t.NumHexagrammeDestin, 1);
    EXPECT_LE(t.NumHexagrammeDestin, 64);
    EXPECT_TRUE(texte("N°\u00A0: " + QString::number(t.NumHexagrammeDestin)));
    EXPECT_TRUE(texte("N°\u00A0: " + QString::number(ctx.periodes.NumHexagrammeDecennie)));
    EXPECT_EQ(operations<page::OpImage>().size(), 4u);

    // Les astres sont remis au tracé.
    EXPECT_FALSE(trace.astres.empty());
    EXPECT_EQ(dialogues.profondeurSablier, 0);
    EXPECT_TRUE(dialogues.messages.isEmpty());
}

TEST_F(ProgrammeTheme, CopiePdfDansLeDossierDeLaPersonne)
{
    ASSERT_TRUE(dresse().ok());
    ASSERT_TRUE(QFile::exists(cheminTheme()));

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), cheminTheme(),
                     QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString lu = QString::fromUtf8(pdftotext.readAllStandardOutput());
    if (qEnvironmentVariableIsSet("KELAN_GARDE_PDF"))
        QFile::copy(cheminTheme(), qEnvironmentVariable("KELAN_GARDE_PDF"));
    // L'espace insécable, posée avec le glyphe de l'espace, se relit en espace ordinaire.
    for (const char* attendu :
         {"Martin Léa", "Personnalité", "Maturité", "Collatéraux", "Tî (Rat) + Eau", "N° :"})
        EXPECT_TRUE(lu.contains(QString::fromUtf8(attendu))) << attendu;
}

TEST_F(ProgrammeTheme, RienNEstTracePendantLaFermetureNiPendantUnAutreTheme)
{
    ctx.modes.FinProgramme = true;
    Resultat<theme::AffichageTheme> r = dresse();
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.valeur().dessine);

    ctx.modes.FinProgramme = false;
    ctx.modes.ThemeEnCours = true;
    r = dresse();
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.valeur().dessine);
    EXPECT_TRUE(textes().empty());
    EXPECT_TRUE(ctx.modes.ThemeEnCours) << "le thème en cours garde sa marque";
    EXPECT_TRUE(donnees.PERSONNE["HEURECHIN"].isNull());

    ctx.modes.ThemeEnCours = false;
    r = dresse();
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.valeur().dessine);
    EXPECT_FALSE(ctx.modes.ThemeEnCours);
}

TEST_F(ProgrammeTheme, AvertissementDHeureSolaireUneFoisParPersonne)
{
    ASSERT_TRUE(dresse().ok());
    EXPECT_TRUE(dialogues.messages.isEmpty()) << "heure corrigée : pas d'avertissement";

    ctx.panneauNaissance.Corrige = false;
    ASSERT_TRUE(dresse().ok());
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_EQ(dialogues.messages[0].titre, "Avertissement");
    EXPECT_EQ(dialogues.messages[0].texte, "Attention, l’heure de naissance saisie est l’heure solaire.\r"
                                           "Si ce n’est pas le cas, corrigez-la.");
    ASSERT_TRUE(dresse().ok());
    EXPECT_EQ(dialogues.messages.size(), 1);
}

TEST_F(ProgrammeTheme, PasDeCopieDuThemeSuiviDePagesDeCalendrier)
{
    ASSERT_TRUE(dresse(theme::DemandePagesCalendrier(ctx, theme::PageCalendrier::Semaine)).ok());
    EXPECT_FALSE(QFile::exists(cheminTheme()));
}

TEST_F(ProgrammeTheme, AucunPalaisDAstreNeResteDuThemePrecedent)
{
    for (int n = 1; n <= TablesAstres::kNombre; ++n)
        ctx.astres.PalaisAstre(n) = 99;
    ctx.astres.PalaisAstrePivot = 99;
    ctx.astres.PalaisAstre36 = 99;
    ctx.palais.TabPalais(4).AstresSecondaires(25) = 7;
    ASSERT_TRUE(dresse().ok());
    for (int n = 1; n <= TablesAstres::kNombre; ++n)
        EXPECT_NE(ctx.astres.PalaisAstre(n), 99) << n;
    EXPECT_NE(ctx.astres.PalaisAstrePivot, 99);
    EXPECT_NE(ctx.astres.PalaisAstre36, 99);
    EXPECT_EQ(ctx.palais.TabPalais(4).AstresSecondaires(25), 0);
}

TEST_F(ProgrammeTheme, EtudesDePalaisTraceesEtSelectionGardee)
{
    ctx.personne.NumPalaisSelectionne = 1;
    ctx.personne.ModeSelectionPalais = theme::EtudeOpposition;
    ASSERT_TRUE(dresse().ok());
    EXPECT_EQ(ctx.personne.NumPalaisSelectionne, 1)
        << "une sélection faite n'est pas remplacée par le Destin";
    int grises = 0;
    for (const page::OpLigne& l : operations<page::OpLigne>())
        grises += l.stylo.couleur == 0xC0C0C0;
    EXPECT_EQ(grises, 1);
}

TEST_F(ProgrammeTheme, PersonneAbsente)
{
    donnees.PERSONNE.MoveLast();
    donnees.PERSONNE.MoveNext();
    Resultat<theme::AffichageTheme> r = dresse();
    ASSERT_FALSE(r.ok());
    EXPECT_FALSE(r.erreur().message.isEmpty());
    EXPECT_EQ(dialogues.profondeurSablier, 0);
}

} // namespace

TEST_F(ProgrammeTheme, PortailsEtAstresAnnuelsDeLaDateDEtude)
{
    ctx.modes.MethodePortails = true;
    ctx.modes.MethodeAstresMobiles = true;
    ASSERT_TRUE(dresse().ok());
    // Le 1er mars 2024 : année GIAP THIN (Dragon, branche 5), sans pays d'étude ouvert (une heure
    // retirée faute de période connue).
    EXPECT_EQ(ctx.calendrier.AnneeEtudeChin, 2024);
    for (int portail : {ctx.periodes.PortailAnnee, ctx.periodes.PortailMois, ctx.periodes.PortailJour,
                        ctx.periodes.PortailHeure})
    {
        EXPECT_GE(portail, 1);
        EXPECT_LE(portail, 12);
    }
    EXPECT_EQ(ctx.panneauEtude.TexteDateEtudeCorrigee, "01/03/2024 11:00");
    // Astres annuels de la branche de l'année : le Grand Duc (66) dans le palais de la branche.
    EXPECT_EQ(ctx.astres.PalaisAstre(66), 5);
    EXPECT_TRUE(texte("N°\u00A0: " + QString::number(ctx.periodes.NumHexagrammeAnnee)));
}

// Le panneau de la date d'étude dit le mois lunaire de la date d'étude et le mois intercalaire de
// son année, que les portails soient montrés ou non ; jamais ceux de la naissance (1984 : dixième
// mois doublé).
TEST_F(ProgrammeTheme, PanneauDeLaDateDEtudeAvecOuSansPortails)
{
    for (const bool portails : {false, true})
    {
        SCOPED_TRACE(portails);
        ctx.modes.MethodePortails = portails;
        ctx.modes.MethodeAstresMobiles = true;
        ASSERT_TRUE(dresse().ok());
        // Le 1er mars 2024 est dans la première lune de l'année du Dragon, qui n'en double aucune.
        EXPECT_TRUE(texte(QStringLiteral("Date d’étude\u00A0: 01/03/2024 11:00 - Mois\u00A0: 1")));
        for (const page::OpTexte& t : textes())
            EXPECT_FALSE(t.texte.contains(QStringLiteral("intercalaire"))) << t.texte.toStdString();
    }
}
