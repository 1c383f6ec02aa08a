#include "calendar/DecalageLieu.h"
#include "calendar/HeureLegale.h"
#include "calendar/PilierHeure.h"
#include "chart/PageMoisLue.h"
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/periodes/PeriodesEtude.h"
#include "chart/test_theme_essai.h"
#include "drawing/PagePourcent.h"
#include "shared/Lieux.h"
#include "shared/Panneaux.h"
#include "shared/Reglages.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "shared/Texte.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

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

    // Le thème suivi des pages demandées, et leur copie « Calendrier.pdf » quand `copie` dit que
    // l'utilisateur la veut.
    void dresseAvec(theme::PageCalendrier genre, int annee, int mois, int jour, bool copie = false)
    {
        const ValeurDate etude = ValeurDate::depuis(annee, mois, jour);
        ctx.panneauEtude.DateCalendrier = etude;
        ctx.panneauEtude.Date = etude.dateSeule();
        const Resultat<theme::AffichageTheme> r = dresse(theme::DemandePagesCalendrier(ctx, genre));
        ASSERT_TRUE(r.ok()) << r.erreur().detail.toStdString();
        affichage = r.valeur();
        if (copie)
        {
            ASSERT_TRUE(copieCalendrier(affichage).ok());
        }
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
    // Les méthodes des pages, sans les pages.
    ASSERT_TRUE(dresse({theme::DemandePagesCalendrier(ctx, theme::PageCalendrier::Annee).methodes}).ok());
    const QString dateCorrigeeAvant = ctx.panneauEtude.TexteDateEtudeCorrigee;
    // Ce que l'inspecteur lit du thème : ses portails et leurs hexagrammes.
    const auto portails = [this]
    {
        const ResultatsPeriodes& r = ctx.periodes;
        return std::vector<int>{r.PortailAnnee,      r.PortailMois,        r.PortailJour,
                                r.PortailHeure,      r.NumHexagrammeAnnee, r.NumHexagrammeMois,
                                r.NumHexagrammeJour, r.NumHexagrammeHeure};
    };
    const std::vector<int> portailsAvant = portails();
    ASSERT_TRUE(dateCorrigeeAvant.startsWith("01/03/2024 1")) << dateCorrigeeAvant.toStdString();

    dresseAvec(theme::PageCalendrier::Annee, 2024, 3, 1);
    EXPECT_EQ(ctx.panneauEtude.Date, ValeurDate::depuis(2024, 3, 1));
    EXPECT_EQ(ctx.panneauEtude.DateCalendrier, ValeurDate::depuis(2024, 3, 1));
    EXPECT_DOUBLE_EQ(ctx.panneauEtude.Heure.serie(), 0.75);
    EXPECT_EQ(ctx.panneauEtude.TexteDateEtudeCorrigee, dateCorrigeeAvant);
    EXPECT_EQ(portails(), portailsAvant);
    EXPECT_DOUBLE_EQ(ctx.periodes.progression.valeur, 100);
}

// Le thème ne pose aucune question : il dit que ses pages de calendrier sont là et n'écrit ni
// « Theme.pdf » ni « Calendrier.pdf » ; la fenêtre propose la copie.
TEST_F(PagesCalendrier, NiQuestionNiCopie)
{
    const QDir dossierPersonne(QDir(dossier.chemin()).filePath(QStringLiteral("Dossiers/Martin Léa")));
    dresseAvec(theme::PageCalendrier::Mois, 2024, 3, 1);
    EXPECT_TRUE(dialogues.messages.isEmpty());
    EXPECT_TRUE(affichage.pagesCalendrier);
    EXPECT_EQ(affichage.dossierPdf, "Martin Léa");
    EXPECT_TRUE(affichage.cheminPdf.isEmpty());
    EXPECT_FALSE(dossierPersonne.exists("Calendrier.pdf"));
    EXPECT_FALSE(dossierPersonne.exists("Theme.pdf"));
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
// jour calculé pour la page, et la semaine au sens du calendrier français (ISO : le 05/01/2027 est en semaine
// 1).
TEST_F(PagesCalendrier, LEnTeteDitLaDateEtudePoseeEtLaSemaineIso)
{
    ctx.panneauEtude.Heure = ValeurDate::depuis(1899, 12, 30, 10);
    for (const auto genre : {theme::PageCalendrier::Semaine, theme::PageCalendrier::Mois,
                             theme::PageCalendrier::AnalyseStructurelle})
    {
        dresseAvec(genre, 2025, 8, 20);
        const QString corrigee = ctx.panneauEtude.TexteDateEtudeCorrigee;
        EXPECT_TRUE(corrigee.startsWith("20/08/2025 ") && !corrigee.endsWith("00:00"))
            << qPrintable(corrigee);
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

    // Âges du début et de la fin de la décennie, avec les années où la personne, née après le
    // Nouvel An chinois de 1984, les a.
    const int a1 = (ctx.periodes.NumDecennie - 1) * 10 + ctx.theme.NumCuc;
    EXPECT_TRUE(texte(1, QStringLiteral("<%1-%2>").arg(a1).arg(1984 + a1 - 1)));
    EXPECT_TRUE(texte(1, QStringLiteral("<%1-%2>").arg(a1 + 9).arg(1984 + a1 + 9 - 1)));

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
    dresseAvec(theme::PageCalendrier::Annee, 2024, 3, 1, true);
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

// Sans fichier de pays, chaque heure des pages est corrigée d'une heure : le journal le dit une
// fois pour le thème et ses pages, non à chaque heure.
namespace
{
int avertissementsSansFichier = 0;
void CompteAvertissements(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QStringLiteral("aucun fichier de pays lu")))
        ++avertissementsSansFichier;
}
} // namespace

TEST_F(PagesCalendrier, SansFichierDePaysUnSeulAvertissementParTheme)
{
    ASSERT_TRUE(calendrier::LisPeriodes(donnees.CORRDATE2).valeur().empty());
    avertissementsSansFichier = 0;
    const QtMessageHandler avant = qInstallMessageHandler(CompteAvertissements);
    dresseAvec(theme::PageCalendrier::Annee, 2024, 3, 1);
    qInstallMessageHandler(avant);
    EXPECT_GT(pages(), 12);
    EXPECT_EQ(avertissementsSansFichier, 1);
}

// Les pages d'un lieu d'étude réel : chaque heure qu'elles montrent, retapée comme date d'étude
// sur le panneau, doit donner au thème ce que la page en dit.
class PagesDuLieuEtude : public PagesCalendrier
{
protected:
    // Le pays et la ville d'étude du panneau, ouverts comme la fenêtre des villes les ouvre.
    void LieuEtude(const char* pays, const char* ville)
    {
        const Resultat<void> ouvert =
            ProgrammeThemeEssai::LieuEtude(QString::fromUtf8(pays), QString::fromUtf8(ville));
        ASSERT_TRUE(ouvert.ok()) << ouvert.erreur().detail.toStdString();
        villeEtude = calendrier::LisVilleCourante(donnees.VillesEtude);
        periodesEtude = calendrier::LisPeriodes(donnees.CORRDATE2).valeur();
    }

    // Ce que le thème dit d'une date-heure légale tapée sur le panneau d'étude : ses périodes
    // calculées comme pour le thème (pays et ville d'étude, puis portails).
    struct Retapee
    {
        int annee, mois, jour, heure; // portails
        int heureChinoise;
    };
    Retapee Retape(ValeurDate legale)
    {
        Tape(legale);
        periodes::NaissanceTheme naissance;
        naissance.HeureChinNaissance = ctx.theme.HeureChinNaissance;
        naissance.NumCuc = ctx.theme.NumCuc;
        EXPECT_TRUE(periodes::CalculePortailsEtude(ctx, ctx.calendrier.BrancheAnnee, naissance, sp,
                                                   theme::MethodesChoisies(ctx.modes))
                        .ok());
        const ResultatsPeriodes& r = ctx.periodes;
        return {r.PortailAnnee, r.PortailMois, r.PortailJour, r.PortailHeure, ctx.periodes.HeureChinEtude};
    }

    void Tape(ValeurDate legale)
    {
        ctx.panneauEtude.DateCalendrier = legale.dateSeule();
        ctx.panneauEtude.Date = legale.dateSeule();
        ctx.panneauEtude.Heure = ValeurDate(legale.heureSeule());
    }
    // L'heure solaire d'une minute légale tapée, par la seule correction de l'heure.
    ValeurDate Solaire(ValeurDate legale)
    {
        Tape(legale);
        return periodes::DateEtudeSolaire(ctx, sp.CorrigeHeureLegaleEtude).valeur();
    }
    int HeureChinoise(ValeurDate legale)
    {
        return calendrier::NumeroHeureChinoise(ctx.options, Solaire(legale));
    }

    calendrier::VilleCourante villeEtude;
    calendrier::PeriodesLegales periodesEtude;
    periodes::ServicesPeriodes sp{dialogues,
                                  [this](ValeurDate l)
                                  {
                                      return calendrier::AppliqueHeureLegaleEtude(
                                          ctx.lieux, ctx.panneauEtude.zones, ctx.reglages.ZoneDateEtude,
                                          periodesEtude, l, villeEtude);
                                  },
                                  {},
                                  {},
                                  {}};
};

// Chaque heure d'une page de mois, retapée sur le panneau d'étude à la minute où la page la fait
// commencer, le jour de sa case ou, en italique, la veille au soir (le lendemain au matin), est
// l'heure chinoise que la page montre, dans le palais où elle la montre, avec les portails du
// jour ; la minute d'avant, le portail de l'heure est dans un autre palais. Avec et sans les heures
// dès minuit, à l'ouest du méridien de référence (Paris, Montréal), à l'est (Hà Nội) et presque
// dessus (Pékin), des mois de changement d'heure et de nouvelle lune.
TEST_F(PagesDuLieuEtude, ChaqueHeureDuMoisRetapeeDonneLaPage)
{
    const struct
    {
        const char* pays;
        const char* ville;
        int annee, mois;
        int changement; // jour du changement d'heure, ou un autre jour à retaper
    } cas[] = {
        {"France", "Paris", 2024, 10, 27}, {"Canada", "Montréal", 2024, 3, 10},
        {"Chine", "Pékin", 1988, 9, 11},   {"Viêt Nam", "Hà Nội", 2025, 6, 15},
        {"Chine", "Pékin", 2015, 3, 1},
    };
    for (const auto& c : cas)
        for (const bool darinko : {false, true})
        {
            const QString nom = QStringLiteral("%1 %2/%3%4")
                                    .arg(QString::fromUtf8(c.ville))
                                    .arg(c.mois)
                                    .arg(c.annee)
                                    .arg(darinko ? QStringLiteral(" dès minuit") : QString());
            SCOPED_TRACE(nom.toStdString());
            ctx.options.HeuresDarinko = darinko;
            theme::InitVarPalais(ctx.palais, darinko);
            LieuEtude(c.pays, c.ville);
            dresseAvec(theme::PageCalendrier::Mois, c.annee, c.mois, 1);
            const std::vector<JourLu> jours = JoursLus(feuille(1));
            ASSERT_EQ(static_cast<int>(jours.size()), ValeurDate::joursDansMois(c.annee, c.mois));
            // Retapées : la semaine du changement et les jours qui entourent une nouvelle lune.
            std::vector<int> aRetaper;
            for (int j = c.changement - 3; j <= c.changement + 3; ++j)
                aRetaper.push_back(j);
            for (const JourLu& j : jours)
                if (j.nouvelleLune)
                    for (int k = -1; k <= 1; ++k)
                        aRetaper.push_back(j.jour + k);
            for (const JourLu& j : jours)
            {
                ASSERT_EQ(j.heures.size(), 12u) << "jour " << j.jour;
                std::vector<int> numeros;
                for (const HeureLue& h : j.heures)
                    numeros.push_back(h.numero);
                std::sort(numeros.begin(), numeros.end());
                EXPECT_EQ(numeros, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}))
                    << "jour " << j.jour;
                if (std::find(aRetaper.begin(), aRetaper.end(), j.jour) == aRetaper.end())
                    continue;
                for (const HeureLue& h : j.heures)
                {
                    const std::optional<ValeurDate> debut = DebutLu(feuille(1), c.annee, c.mois, j, h);
                    ASSERT_TRUE(debut) << "jour " << j.jour << " : " << h.debut.toStdString();
                    ValeurDate legale = *debut;
                    // La nuit du retour à l'heure d'hiver, une heure légale passe deux fois et se
                    // tape comme son premier passage : l'heure qui commence au second se retape
                    // une heure d'horloge plus loin.
                    const bool repassee =
                        std::lround((Solaire(legale.plusHeures(1)).serie() - Solaire(legale).serie()) *
                                    1440) == 120 &&
                        Retape(legale.plusMinutes(1)).heure != h.palais;
                    if (repassee)
                        legale = legale.plusHeures(1);
                    const Retapee r = Retape(legale.plusMinutes(1));
                    const QString ou =
                        QStringLiteral("jour %1, heure %2 à %3%4 au palais %5")
                            .arg(j.jour)
                            .arg(h.numero)
                            .arg(h.debut, h.italique ? QStringLiteral(" (italique)") : QString())
                            .arg(h.palais);
                    EXPECT_EQ(r.heure, h.palais) << qPrintable(ou);
                    EXPECT_EQ(r.heureChinoise, h.numero) << qPrintable(ou);
                    EXPECT_EQ(r.jour, j.portailJour) << qPrintable(ou);
                    EXPECT_EQ(r.mois, j.mois) << qPrintable(ou);
                    EXPECT_EQ(r.annee, j.annee) << qPrintable(ou);
                    if (!repassee)
                    {
                        EXPECT_NE(Retape(legale.plusMinutes(-1)).heure, h.palais)
                            << qPrintable(ou) << ", la minute d'avant";
                    }
                }
            }
        }
}

// La nuit où l'heure légale de la Chine revient à l'heure d'hiver (11 septembre 1988, 2 h d'été
// devenant 1 h), l'heure 2 commence à 1 h solaire, 1 h 14 à l'heure légale de cet instant.
TEST_F(PagesDuLieuEtude, LaNuitDuRetourALHeureDHiverAPekin)
{
    ctx.options.HeuresDarinko = false;
    LieuEtude("Chine", "Pékin");
    dresseAvec(theme::PageCalendrier::Mois, 1988, 9, 1);
    const std::vector<JourLu> jours = JoursLus(feuille(1));
    ASSERT_GE(jours.size(), 11u);
    const JourLu& onze = jours[10];
    ASSERT_EQ(onze.jour, 11);
    const auto deux =
        std::find_if(onze.heures.begin(), onze.heures.end(), [](const HeureLue& h) { return h.numero == 2; });
    ASSERT_NE(deux, onze.heures.end());
    EXPECT_EQ(deux->debut, "01:14");
    const auto une =
        std::find_if(onze.heures.begin(), onze.heures.end(), [](const HeureLue& h) { return h.numero == 1; });
    ASSERT_NE(une, onze.heures.end());
    EXPECT_EQ(une->debut, "00:14");
}

// La nuit où l'heure légale change, chaque heure de la couronne commence et finit à l'heure légale
// de son propre instant, et le cadre de l'heure de l'analyse structurelle dit de même.
TEST_F(PagesDuLieuEtude, CouronneEtAnalyseLaNuitDuChangementDHeure)
{
    const struct
    {
        const char* pays;
        const char* ville;
        ValeurDate etude; // heure légale tapée
        const char* heureEtude;
        const char* premiereHeure;
    } cas[] = {
        // 2 h d'hiver deviennent 3 h d'été : l'heure 2 va de 1 h 51 d'hiver à 4 h 51 d'été.
        {"France", "Paris", ValeurDate::depuis(2024, 3, 31, 3, 30), "01:51–04:51", "23:51–01:51"},
        // 3 h d'été redeviennent 2 h d'hiver : l'heure 2 va de 2 h 51 d'été à 3 h 51 d'hiver.
        {"France", "Paris", ValeurDate::depuis(2024, 10, 27, 3, 30), "02:51–03:51", "00:51–02:51"},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.etude.formatJJMMAAAAHHmm().toStdString());
        LieuEtude(c.pays, c.ville);
        ctx.panneauEtude.Heure = ValeurDate(c.etude.heureSeule());
        dresseAvec(theme::PageCalendrier::AnalyseStructurelle, c.etude.annee(), c.etude.mois(),
                   c.etude.jour());
        EXPECT_TRUE(texte(0, QStringLiteral("Heure étude\u00A0: ") + QString::fromUtf8(c.heureEtude)));
        EXPECT_TRUE(texte(0, QStringLiteral("Heure\u00A0: ") + QString::fromUtf8(c.premiereHeure)));
        EXPECT_TRUE(texte(1, QString::fromUtf8(c.heureEtude)));
    }
}

// Sous chaque jour de la semaine, le sens de l'hexagramme s'imprime en entier, même le plus long,
// et aucune ligne de la page n'en touche une autre. Les semaines sont celles où paraissent les noms
// les plus longs (18, 57, 21, 1, 20, 27), trouvées en dressant les semaines de 2024 et 2025.
TEST_F(PagesCalendrier, SemaineSensDesHexagrammesEntiersSansLignesMelees)
{
    for (const ValeurDate etude :
         {ValeurDate::depuis(2025, 1, 27), ValeurDate::depuis(2024, 9, 30), ValeurDate::depuis(2024, 7, 8)})
    {
        SCOPED_TRACE(etude.formatJJMMAAAA().toStdString());
        dresseAvec(theme::PageCalendrier::Semaine, etude.annee(), etude.mois(), etude.jour());
        if (HasFatalFailure())
            return;
        const std::vector<page::OpTexte> ops = textes(1);
        QStringList lignes;
        for (const page::OpTexte& op : ops)
        {
            EXPECT_FALSE(op.texte.contains(QChar(0x2026))) << op.texte.toStdString();
            lignes << op.texte.simplified();
        }
        // Un sens long peut se couper sur deux lignes : on le cherche dans les lignes mises bout à bout.
        // La page écrit l'apostrophe typographique.
        const QString imprime = lignes.join(QLatin1Char(' ')).replace(QChar(0x2019), QLatin1Char('\''));
        int hexagrammes = 0;
        for (const ZoneDessinee& z : ctx.theme.zones.zones)
        {
            // Les hexagrammes des jours, sous leurs cadres (de 65 à 85 %).
            if (z.feuille != 2 || z.sorte < SorteZone::Hexagramme || z.boite.top() < 84)
                continue;
            ++hexagrammes;
            ASSERT_TRUE(donnees.HEXAGRAMMES.FindFirst(QStringLiteral("num"), z.numero));
            const QString sens = texte::NettoieTexte(donnees.HEXAGRAMMES[QStringLiteral("comment")])
                                     .replace(QChar(0x2019), QLatin1Char('\''));
            EXPECT_TRUE(imprime.contains(sens)) << "hexagramme " << z.numero << " : " << sens.toStdString();
        }
        EXPECT_EQ(hexagrammes, 7);

        for (std::size_t i = 0; i < ops.size(); ++i)
            for (std::size_t j = i + 1; j < ops.size(); ++j)
            {
                if (ops[i].texte.trimmed().isEmpty() || ops[j].texte.trimmed().isEmpty())
                    continue;
                EXPECT_FALSE(page::BoiteTexte(ops[i]).intersects(page::BoiteTexte(ops[j])))
                    << "« " << ops[i].texte.toStdString() << " » touche « " << ops[j].texte.toStdString()
                    << " » " << page::BoiteTexte(ops[i]).intersected(page::BoiteTexte(ops[j])).height();
            }
    }
}

} // namespace

// Les âges et les années de la décennie que la semaine écrit sous son cadre sont ceux du thème :
// chaque « <âge-année> » de la semaine est un « <âge-année, écart> » des étiquettes du thème, pour
// une naissance après le Nouvel An chinois de son année et une avant.
TEST_F(PagesCalendrier, SemaineDecennieCommeLeTheme)
{
    static const QRegularExpression etiquette(QStringLiteral("^<(\\d+)-(\\d+)(, \\d+)?>$"));
    for (const ValeurDate naissance :
         {ValeurDate::depuis(1984, 6, 15, 10, 30), ValeurDate::depuis(1984, 1, 20, 10, 30)})
    {
        SCOPED_TRACE(naissance.formatJJMMAAAA().toStdString());
        ctx.lieux.DateNaissanceCorrigee = naissance;
        dresseAvec(theme::PageCalendrier::Semaine, 2024, 3, 1);
        const auto ages = [this](int n, bool avecEcart)
        {
            std::set<std::pair<int, int>> lus;
            for (const page::OpTexte& op : textes(n))
                if (const QRegularExpressionMatch m = etiquette.match(op.texte);
                    m.hasMatch() && m.hasCaptured(3) == avecEcart)
                    lus.insert({m.captured(1).toInt(), m.captured(2).toInt()});
            return lus;
        };
        const std::set<std::pair<int, int>> theme = ages(0, true);
        const std::set<std::pair<int, int>> semaine = ages(1, false);
        ASSERT_EQ(theme.size(), 10u);
        ASSERT_EQ(semaine.size(), 2u);
        for (const auto& [age, annee] : semaine)
            EXPECT_TRUE(theme.count({age, annee})) << "<" << age << "-" << annee << ">";
    }
}
