#include "chart/calendrier/PagesCalendrier.h"
#include "chart/test_theme_essai.h"
#include "drawing/PagePourcent.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

constexpr page::Couleur kGrisFonce = 0x404040;
constexpr page::Couleur kAzur = 0xFF8000;
constexpr page::Couleur kRosePale = 0xEAEAFF;
constexpr page::Couleur kGrisClair = 0xE0E0E0;

// Un thème suivi de pages de calendrier, pour une date d'étude donnée ; la question du PDF reçoit
// « Non » sauf quand l'essai en décide autrement.
class PagesCalendrier : public ::testing::Test, public ProgrammeThemeEssai
{
protected:
    void SetUp() override
    {
        const Resultat<void> pret = prepare();
        ASSERT_TRUE(pret.ok()) << pret.erreur().detail.toStdString();
    }

    void dresseAvec(theme::PageCalendrier genre, int annee, int mois, int jour,
                    plateforme::Reponse reponse = plateforme::Reponse::Non)
    {
        const ValeurDate etude = ValeurDate::depuis(annee, mois, jour);
        ctx.panneauEtude.DateCalendrier = etude;
        ctx.panneauEtude.TexteDate = etude.formatJJMMAAAA();
        theme::DemandePagesCalendrier(ctx, genre);
        dialogues.reponses = {reponse};
        const Resultat<theme::AffichageTheme> r = dresse();
        ASSERT_TRUE(r.ok()) << r.erreur().detail.toStdString();
        affichage = r.valeur();
    }

    const page::Feuille& feuille(int n) const { return page.document().feuilles.at(n); }
    int pages() const { return page.nombreFeuilles(); }

    std::vector<page::OpTexte> textes(int n) const { return OperationsDe<page::OpTexte>(feuille(n)); }
    std::optional<page::OpTexte> texte(int n, const QString& t) const
    {
        for (const page::OpTexte& op : textes(n))
            if (op.texte == t)
                return op;
        return std::nullopt;
    }
    // Le titre d'une page de mois (22 points).
    QString titreMois(int n) const
    {
        for (const page::OpTexte& op : textes(n))
            if (op.police.taille == 22)
                return op.texte;
        return {};
    }
    // Les numéros des jours (14 points) d'une page de mois, dans l'ordre.
    std::vector<page::OpTexte> numerosJours(int n) const
    {
        std::vector<page::OpTexte> jours;
        for (const page::OpTexte& op : textes(n))
            if (op.police.taille == 14)
                jours.push_back(op);
        return jours;
    }
    // Les gros points des nouvelles lunes : le numéro du jour qui les suit.
    std::vector<QString> joursNouvelleLune(int n) const
    {
        // Le point de la nouvelle lune est un disque plein dessiné après le numéro de son jour.
        std::vector<QString> jours;
        QString dernierJour;
        for (const page::Operation& op : feuille(n).operations)
            if (const auto* t = std::get_if<page::OpTexte>(&op); t && t->police.taille == 14)
                dernierJour = t->texte;
            else if (const auto* c = std::get_if<page::OpCercle>(&op); c && c->pinceau.style == 0)
                jours.push_back(dernierJour);
        return jours;
    }

    theme::AffichageTheme affichage;
};

TEST_F(PagesCalendrier, AnneeDuNouvelAnAuNouvelAnSuivant)
{
    // Année chinoise d'étude 2024 : du 10 février 2024 au 29 janvier 2025.
    dresseAvec(theme::PageCalendrier::Annee, 2024, 3, 1);
    ASSERT_EQ(pages(), 1 + 12);
    EXPECT_EQ(titreMois(1), "Février 2024");
    EXPECT_EQ(titreMois(12), "Janvier 2025");

    // Les jours hors de l'année chinoise sont gris foncé : avant le Nouvel An sur la première
    // page, à partir du suivant sur la dernière.
    for (const auto& [n, premierAzur, dernierAzur] :
         {std::tuple{1, 10, 29}, std::tuple{6, 1, 31}, std::tuple{12, 1, 28}})
        for (const page::OpTexte& op : numerosJours(n))
        {
            const int jour = op.texte.toInt();
            const bool azur = jour >= premierAzur && jour <= dernierAzur;
            EXPECT_EQ(op.couleur, azur ? kAzur : kGrisFonce) << "page " << n << ", jour " << jour;
        }

    // Un point sur le jour de chaque nouvelle lune : le Nouvel An et le 10 mars.
    EXPECT_EQ(joursNouvelleLune(1), std::vector<QString>{"10"});
    EXPECT_EQ(joursNouvelleLune(2), std::vector<QString>{"10"});

    // En-tête : l'année et le pied sur chaque page.
    for (int n = 1; n <= 12; ++n)
    {
        EXPECT_TRUE(texte(n, n < 12 ? "2024" : "2025")) << "page " << n;
        const std::vector<page::OpTexte> t = textes(n);
        EXPECT_TRUE(
            std::any_of(t.begin(), t.end(),
                        [](const page::OpTexte& op)
                        { return op.texte.startsWith("Calendrier établi par le logiciel Kelan version "); }));
    }
}

TEST_F(PagesCalendrier, NombreDePagesSelonLesDeuxNouvelsAns)
{
    // 22 janvier 2004 → 9 février 2005 : janvier 2004 à février 2005 ; 9 février 2005 → 29 janvier
    // 2006 : février 2005 à janvier 2006.
    const struct
    {
        int annee;
        int pages;
        const char* premier;
        const char* dernier;
    } cas[] = {{2004, 14, "Janvier 2004", "Février 2005"}, {2005, 12, "Février 2005", "Janvier 2006"}};
    for (const auto& c : cas)
    {
        dresseAvec(theme::PageCalendrier::Annee, c.annee, 6, 1);
        ASSERT_EQ(pages(), 1 + c.pages) << c.annee;
        EXPECT_EQ(titreMois(1), QString::fromUtf8(c.premier));
        EXPECT_EQ(titreMois(c.pages), QString::fromUtf8(c.dernier));
    }
    // Janvier 2004 : les jours 1 à 21 sont avant le Nouvel An.
    dresseAvec(theme::PageCalendrier::Annee, 2004, 6, 1);
    for (const page::OpTexte& op : numerosJours(1))
        EXPECT_EQ(op.couleur, op.texte.toInt() < 22 ? kGrisFonce : kAzur) << op.texte.toStdString();
}

TEST_F(PagesCalendrier, GrilleDuMoisCommenceLeLundi)
{
    // Septembre 2024 commence un dimanche : le 1er en colonne 7 de la rangée 0, le 2 en colonne 1
    // de la rangée 1, le 30 (un lundi) en rangée 5.
    dresseAvec(theme::PageCalendrier::Mois, 2024, 9, 15);
    ASSERT_EQ(pages(), 2);
    EXPECT_EQ(titreMois(1), "Septembre 2024");
    const std::vector<page::OpTexte> jours = numerosJours(1);
    ASSERT_EQ(jours.size(), 30u);
    auto placeAttendue = [this](int colonne, int rangee)
    {
        return std::pair{dessin::PositionX(page, 10 + 12.5 * (colonne - 1) + 3),
                         dessin::PositionY(page, 35 + 10 * rangee + 2.8)};
    };
    for (const auto& [jour, colonne, rangee] :
         {std::tuple{1, 7, 0}, std::tuple{2, 1, 1}, std::tuple{15, 7, 2}, std::tuple{30, 1, 5}})
    {
        const page::OpTexte& op = jours.at(static_cast<std::size_t>(jour - 1));
        const auto [x, y] = placeAttendue(colonne, rangee);
        EXPECT_NEAR(op.x + op.largeur / 2, x, 2) << jour;
        EXPECT_NEAR(op.y, y, 2) << jour;
    }
    // Les noms des jours, lundi d'abord, quelle que soit la langue de la machine.
    EXPECT_TRUE(texte(1, "Lundi"));
    EXPECT_TRUE(texte(1, "Dimanche"));
}

TEST_F(PagesCalendrier, FevrierBissextile)
{
    dresseAvec(theme::PageCalendrier::Mois, 2024, 2, 20);
    EXPECT_EQ(numerosJours(1).size(), 29u);
    dresseAvec(theme::PageCalendrier::Mois, 2023, 2, 20);
    EXPECT_EQ(numerosJours(1).size(), 28u);
}

TEST_F(PagesCalendrier, LaDateEtLHeureDEtudeRedeviennentCellesDAvant)
{
    ctx.panneauEtude.Heure = ValeurDate(0.75); // 18 h
    theme::DemandePagesCalendrier(ctx, theme::PageCalendrier::Annee);
    ctx.modes.ModeCalendrier = false;
    ASSERT_TRUE(dresse().ok());
    const QString dateCorrigeeAvant = ctx.panneauEtude.TexteDateEtudeCorrigee;
    ASSERT_TRUE(dateCorrigeeAvant.startsWith("01/03/2024 1")) << dateCorrigeeAvant.toStdString();

    dresseAvec(theme::PageCalendrier::Annee, 2024, 3, 1);
    EXPECT_EQ(ctx.panneauEtude.TexteDate, "01/03/2024");
    EXPECT_EQ(ctx.panneauEtude.DateCalendrier, ValeurDate::depuis(2024, 3, 1));
    EXPECT_DOUBLE_EQ(ctx.panneauEtude.Heure.serie(), 0.75);
    EXPECT_EQ(ctx.panneauEtude.TexteDateEtudeCorrigee, dateCorrigeeAvant);
    EXPECT_FALSE(ctx.modes.ModeCalendrier);
    EXPECT_FALSE(ctx.periodes.PortailsSansTrace);
    EXPECT_EQ(ctx.periodes.IndexJourCalendrier, 1);
    EXPECT_DOUBLE_EQ(ctx.periodes.progression.valeur, 100);
}

TEST_F(PagesCalendrier, QuestionDuPdfEtCopies)
{
    const QDir dossierPersonne(QDir(dossier.chemin()).filePath(QStringLiteral("Dossiers/Martin Léa")));
    dresseAvec(theme::PageCalendrier::Mois, 2024, 3, 1, plateforme::Reponse::Non);
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_EQ(dialogues.messages.first().titre, "Question");
    EXPECT_EQ(dialogues.messages.first().boutons, plateforme::Boutons::OuiNon);
    EXPECT_FALSE(dossierPersonne.exists("Calendrier.pdf"));
    EXPECT_FALSE(dossierPersonne.exists("Theme.pdf"));

    dresseAvec(theme::PageCalendrier::Mois, 2024, 3, 1, plateforme::Reponse::Oui);
    EXPECT_TRUE(dossierPersonne.exists("Calendrier.pdf"));
    EXPECT_FALSE(dossierPersonne.exists("Theme.pdf"));
    EXPECT_TRUE(affichage.cheminPdf.endsWith("Calendrier.pdf"));
}

// Les bandeaux de titre des sept jours de la semaine, du lundi au dimanche.
std::vector<page::Couleur> BandeauxDesJours(page::ControlePage& page, const page::Feuille& feuille)
{
    std::vector<page::OpRectangle> bandeaux;
    const double haut = dessin::PositionY(page, 65 - 1.5);
    for (const page::OpRectangle& r : OperationsDe<page::OpRectangle>(feuille))
        if (std::abs(r.y1 - haut) < 1 && r.pinceau.style == 0)
            bandeaux.push_back(r);
    std::sort(bandeaux.begin(), bandeaux.end(), [](const auto& a, const auto& b) { return a.x1 < b.x1; });
    std::vector<page::Couleur> couleurs;
    for (const page::OpRectangle& r : bandeaux)
        couleurs.push_back(r.pinceau.couleur);
    return couleurs;
}

TEST_F(PagesCalendrier, SemaineDuLundiAuDimanche)
{
    // Un lundi, puis un dimanche : la semaine qui les contient.
    dresseAvec(theme::PageCalendrier::Semaine, 2024, 3, 4);
    EXPECT_TRUE(texte(1, "Lundi  04/mars/2024"));
    EXPECT_TRUE(texte(1, "Dimanche  10/mars/2024"));
    dresseAvec(theme::PageCalendrier::Semaine, 2024, 3, 10);
    EXPECT_TRUE(texte(1, "Lundi  04/mars/2024"));
    EXPECT_TRUE(texte(1, "Dimanche  10/mars/2024"));
    // À cheval sur deux années, chaque jour garde la sienne.
    dresseAvec(theme::PageCalendrier::Semaine, 2025, 1, 1);
    EXPECT_TRUE(texte(1, "Lundi  30/décembre/2024"));
    EXPECT_TRUE(texte(1, "Dimanche  05/janvier/2025"));
    EXPECT_EQ(ctx.palais.CadresCentreTheme(10).X1, 85);
    EXPECT_EQ(ctx.palais.CadresCentreTheme(10).X2, 98);
}

TEST_F(PagesCalendrier, JoursHorsDeLaLunaisonSurFondGris)
{
    // Nouvelle lune le 9 avril 2024 (heure de la Chine) : étudié le lundi 8 à midi, le reste de la
    // semaine appartient à la lunaison suivante.
    ctx.panneauEtude.Heure = ValeurDate(0.5);
    dresseAvec(theme::PageCalendrier::Semaine, 2024, 4, 8);
    const std::vector<page::Couleur> attendu{kRosePale,  kGrisClair, kGrisClair, kGrisClair,
                                             kGrisClair, kGrisClair, kGrisClair};
    EXPECT_EQ(BandeauxDesJours(page, feuille(1)), attendu);
}

// L'en-tête de chaque page dit la date et l'heure d'étude posées (corrigées), pas le minuit d'un
// jour calculé pour la page, et la semaine au sens du calendrier français (ISO : le 05/01/2027 est en semaine 1).
TEST_F(PagesCalendrier, LEnTeteDitLaDateEtudePoseeEtLaSemaineIso)
{
    ctx.panneauEtude.Heure = ValeurDate::depuis(1899, 12, 30, 10);
    for (const auto genre : {theme::PageCalendrier::Semaine, theme::PageCalendrier::Mois,
                             theme::PageCalendrier::AnalyseStructurelle})
    {
        dresseAvec(genre, 2025, 8, 20);
        const QString corrigee = ctx.panneauEtude.TexteDateEtudeCorrigee;
        EXPECT_TRUE(corrigee.startsWith("20/08/2025 ") && !corrigee.endsWith("00:00")) << qPrintable(corrigee);
        EXPECT_TRUE(texte(1, QString::fromUtf8("Date étude\u00A0: ") + corrigee)) << static_cast<int>(genre);
    }
    struct
    {
        int annee, mois, jour, semaine;
    } const cas[] = {{2027, 1, 5, 1}, {2027, 1, 1, 53}, {2024, 12, 30, 1}, {2024, 4, 8, 15}};
    for (const auto& c : cas)
    {
        dresseAvec(theme::PageCalendrier::Semaine, c.annee, c.mois, c.jour);
        EXPECT_TRUE(texte(1, QString::fromUtf8("Semaine\u00A0: %1 ").arg(c.semaine)))
            << c.jour << "/" << c.mois << "/" << c.annee;
    }
}

TEST_F(PagesCalendrier, AnalyseStructurelle)
{
    dresseAvec(theme::PageCalendrier::AnalyseStructurelle, 2024, 3, 1);
    ASSERT_EQ(pages(), 2);

    // Bandeaux : roses pour la décennie et l'année de la décennie, gris pour les autres.
    const Tableau<TypeCadre, 10>& cadres = ctx.palais.CadresCentreTheme;
    for (int k = 1; k <= 6; ++k)
    {
        const double haut = dessin::PositionY(page, cadres(k).Y1 - 3);
        const double gauche = dessin::PositionX(page, cadres(k).X1);
        bool trouve = false;
        for (const page::OpRectangle& r : OperationsDe<page::OpRectangle>(feuille(1)))
            if (std::abs(r.y1 - haut) < 1 && std::abs(r.x1 - gauche) < 1 && r.pinceau.style == 0)
            {
                EXPECT_EQ(r.pinceau.couleur, k == 1 || k == 6 ? kRosePale : kGrisClair) << "cadre " << k;
                trouve = true;
            }
        EXPECT_TRUE(trouve) << "cadre " << k;
    }

    // Âges du début et de la fin de la décennie, avec leurs années.
    const int a1 = (ctx.NumDecennie - 1) * 10 + ctx.theme.NumCuc;
    EXPECT_TRUE(texte(1, QStringLiteral("<%1-%2>").arg(a1).arg(1984 + a1)));
    EXPECT_TRUE(texte(1, QStringLiteral("<%1-%2>").arg(a1 + 9).arg(1984 + a1 + 9)));

    // Chaque cadre a reçu une copie des astres de son palais, dans le même ordre.
    const ResultatsPeriodes& r = ctx.periodes;
    const int palaisDesCadres[6] = {
        r.NumPalaisDecennieFixee, r.PortailAnnee,          r.PortailMois, r.PortailJour,
        r.PortailHeure,           r.NumPalaisAnneeDecennie};
    for (int k = 1; k <= 6; ++k)
    {
        const TypePalais& palais = ctx.palais.TabPalais(palaisDesCadres[k - 1]);
        const TypePalais& copie = ctx.palais.TabPalaisAnnexes(k);
        EXPECT_EQ(copie.AstresPrimaires, palais.AstresPrimaires) << "cadre " << k;
        EXPECT_EQ(copie.AstresSecondaires, palais.AstresSecondaires) << "cadre " << k;
        EXPECT_EQ(copie.AstresTertiaires, palais.AstresTertiaires) << "cadre " << k;
        EXPECT_EQ(copie.AnnuelsSecondaires, palais.AnnuelsSecondaires) << "cadre " << k;
    }
    // Grille des clics : rangée 1 les cadres 1, 2, 3 ; rangée 2 les cadres 6, 4, 5.
    EXPECT_EQ(ctx.theme.GrillePalais(1)(1), r.NumPalaisDecennieFixee);
    EXPECT_EQ(ctx.theme.GrillePalais(2)(2), r.PortailJour);
    // L'en-tête montre la date et l'heure d'étude corrigées, pas minuit.
    EXPECT_TRUE(texte(1, "Date étude\u00A0: " + ctx.panneauEtude.TexteDateEtudeCorrigee));
    EXPECT_FALSE(ctx.panneauEtude.TexteDateEtudeCorrigee.endsWith("00:00"));
}

TEST_F(PagesCalendrier, AnneeEcriteEnPdfEtRelue)
{
    dresseAvec(theme::PageCalendrier::Annee, 2024, 3, 1, plateforme::Reponse::Oui);
    const QString pdf = QDir(dossier.chemin()).filePath(QStringLiteral("Dossiers/Martin Léa/Calendrier.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString lu = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* attendu :
         {"Février 2024", "Septembre 2024", "Janvier 2025", "Lundi", "Dimanche",
          "Calendrier établi par le logiciel Kelan version", "Phase lune :", "Martin", "Léa"})
        EXPECT_TRUE(lu.contains(QString::fromUtf8(attendu))) << attendu;
    EXPECT_EQ(lu.count(QLatin1Char('\f')), 13) << "le thème et douze mois";
}

// Un pays d'étude partagé en deux zones en 2024, et aucune zone choisie : chaque date corrigée
// demanderait sa zone. Rend le nombre d'avertissements montrés.
qsizetype AvertissementsDeZone(const plateforme::DialoguesScriptes& dialogues)
{
    qsizetype avertissements = 0;
    for (const auto& m : dialogues.messages)
        if (m.texte.startsWith(QStringLiteral("Vous devez sélectionner la zone")))
            ++avertissements;
    return avertissements;
}

TEST_F(PagesCalendrier, AvertissementDeZoneUneSeuleFoisParTheme)
{
    ASSERT_TRUE(
        donnees.personnes.execute(QStringLiteral("CREATE TABLE DECALAGE (debut TEXT, fin TEXT, decalage "
                                                 "REAL, ZONE TEXT, comment TEXT, correction TEXT)")));
    for (const char* zone : {"1", "2"})
        ASSERT_TRUE(donnees.personnes.execute(
            QStringLiteral("INSERT INTO DECALAGE VALUES ('2023-01-01', '2026-01-01', ?, ?, ?, '')"),
            {QString::fromLatin1(zone).toDouble(), QString::fromLatin1(zone),
             QStringLiteral("1 Zone occupée,2 Zone libre")}));
    Resultat<plateforme::Recordset> decalage =
        plateforme::Recordset::ouvre(donnees.personnes, QStringLiteral("DECALAGE"));
    ASSERT_TRUE(decalage.ok());
    donnees.CORRDATE2 = std::move(decalage).valeur();

    dresseAvec(theme::PageCalendrier::Mois, 2024, 3, 1);
    EXPECT_EQ(AvertissementsDeZone(dialogues), 1)
        << "une seule fois pour le thème et tous les jours des pages";

    // Un thème ordinaire corrige aussi la date d'étude plusieurs fois (décennie, portails, astres
    // annuels) : un seul avertissement encore.
    dialogues.messages.clear();
    ctx.modes.MethodeAstresMobiles = true;
    ctx.modes.DecennieFixee = false;
    ASSERT_TRUE(dresse().ok());
    EXPECT_EQ(AvertissementsDeZone(dialogues), 1);
}

} // namespace
