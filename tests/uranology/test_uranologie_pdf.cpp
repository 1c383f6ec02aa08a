#include "calendar/DecalageLieu.h"
#include "chart/test_theme_essai.h"
#include "drawing/Couleurs.h"
#include "drawing/PagePourcent.h"
#include "platform/ephemeris/Ephemerides.h"
#include "support/TypographieRelue.h"
#include "uranology/Uranologie.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <swephexp.h>

namespace
{

QString TexteFeuille(const page::Feuille& feuille)
{
    QString texte;
    for (const page::OpTexte& t : OperationsDe<page::OpTexte>(feuille))
        texte += t.texte + QLatin1Char(' ');
    return texte;
}

// Ascensions droites apparentes de la date (degrés), demandées directement à Swiss
// Ephemeris : ce que le ciel montre, sans passer par le code de l'uranologie.
double AdPlanete(double jjTU, int corps)
{
    double x[6] = {};
    char erreur[AS_MAXCH] = {};
    EXPECT_GE(swe_calc_ut(jjTU, corps, SEFLG_SWIEPH | SEFLG_EQUATORIAL, x, erreur), 0) << erreur;
    return x[0];
}

double AdEtoile(double jjTU, const char* nom)
{
    char etoile[SE_MAX_STNAME * 2 + 1] = {};
    std::strncpy(etoile, nom, sizeof etoile - 1);
    double x[6] = {};
    char erreur[AS_MAXCH] = {};
    EXPECT_GE(swe_fixstar2_ut(etoile, jjTU, SEFLG_SWIEPH | SEFLG_EQUATORIAL, x, erreur), 0) << erreur;
    return x[0];
}

// Écart d'angle ramené entre -180° et 180°.
double Ecart(double a, double b)
{
    return std::remainder(a - b, 360.0);
}

// Passage de Régulus au méridien du lieu (longitude en degrés est) le jour donné : l'instant
// auquel l'uranologie lit l'angle des planètes.
double PassageRegulus(ValeurDate jour, double longitude)
{
    const ValeurDate::Parties p = jour.parties();
    const double minuit = swe_julday(p.annee, p.mois, p.jour, 0.0, SE_GREG_CAL) - longitude / 360.0;
    double jj = minuit;
    for (int pas = 0; pas < 3; ++pas)
    {
        const double angleHoraire = swe_sidtime(jj) * 15.0 + longitude - AdEtoile(jj, "Regulus");
        const double reste = pas == 0 ? swe_degnorm(-angleHoraire) : -Ecart(angleHoraire, 0);
        jj += reste / 360.98564736629;
    }
    return jj;
}

// L'uranologie telle que le programme l'écrit : thème de la personne d'essai pour la date
// d'étude, à Paris, puis le rapport sur les vraies éphémérides, sa copie PDF relue.
struct UranologieEcrite
{
    ProgrammeThemeEssai p;
    page::ControlePage page;
    uranologie::DonneesUranologie u;
    QString chemin;
    QString pdf; // texte relu du PDF, blancs réduits

    void ecrit(ValeurDate etude)
    {
        ASSERT_EQ(plateforme::PrepareEphemerides(), plateforme::SourceEphemerides::Fichiers);
        ASSERT_TRUE(p.prepare().ok());
        ASSERT_TRUE(p.donnees.paysEtude.ouvre(p.dossier.fichier("France.pys")).ok());
        p.donnees.CORRDATE2 =
            plateforme::Recordset::ouvre(p.donnees.paysEtude, QStringLiteral("DECALAGE")).valeur();
        p.donnees.VillesEtude =
            plateforme::Recordset::ouvre(p.donnees.paysEtude, QStringLiteral("France")).valeur();
        ASSERT_TRUE(p.donnees.VillesEtude.FindFirst(QStringLiteral("Ville"), QStringLiteral("Paris")));
        // Comme la fenêtre principale : ASPECTS ouvert, d'où vient le texte d'ouverture.
        p.donnees.ASPECTS =
            plateforme::Recordset::ouvre(p.donnees.reference, QStringLiteral("ASPECTS")).valeur();
        calendrier::CalculeDecalageLieu(p.ctx.lieux, Lieux::Etude, 0.09);
        p.ctx.panneauEtude.Date = etude.dateSeule();
        p.ctx.panneauEtude.DateCalendrier = etude;
        // Comme la fenêtre des modules : astres mobiles et portails pour ce thème.
        p.ctx.modes.MethodeAstresMobiles = true;
        p.ctx.modes.MethodePortails = true;
        ASSERT_TRUE(p.dresse().ok());

        page.Action(page::ActionPage::NouveauDocument);
        calendrier::SuitesCorrections corrections;
        const auto r = uranologie::TraiteUranologie(page, p.ctx, u, p.donnees, corrections, {});
        ASSERT_TRUE(r.ok()) << qPrintable(r.erreur().message);
        page.Action(page::ActionPage::FinDocument);
        const Resultat<QString> ecrit =
            uranologie::SauveUranologiePdf(page, p.ctx, QStringLiteral(" Martin "), QStringLiteral("Léa"));
        ASSERT_TRUE(ecrit.ok());
        chemin = ecrit.valeur();
        if (qEnvironmentVariableIsSet("KELAN_GARDE_PDF"))
            QFile::copy(chemin, qEnvironmentVariable("KELAN_GARDE_PDF"));

        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"),
                                                      QStringLiteral("UTF-8"), chemin, QStringLiteral("-")});
        ASSERT_TRUE(pdftotext.waitForFinished(20000));
        pdf = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    }

    double longitude() const { return p.ctx.lieux.LongitudeLieu(Lieux::Etude); }

    // La feuille du graphe : celle de la légende des planètes.
    const page::Feuille* feuilleGraphe() const
    {
        for (const page::Feuille& f : page.document().feuilles)
            if (TexteFeuille(f).contains(QStringLiteral("SATURNE = Jaune")))
                return &f;
        return nullptr;
    }

    // Ce que le rapport dit des trajectoires d'une planète (« Observation de la trajectoire
    // de … » jusqu'au titre suivant).
    QString trajectoires(const QString& planete) const
    {
        const QString titre = QStringLiteral("Observation de la trajectoire de ") + planete;
        const auto debut = pdf.indexOf(titre);
        const auto fin = pdf.indexOf(QStringLiteral("Observation de la trajectoire de "), debut + 1);
        return pdf.mid(debut, fin < 0 ? -1 : fin - debut);
    }
};

// Une uranologie écrite par date d'étude, partagée par les essais d'un même programme qui la
// lisent ; rendue avant la fin du programme, tant que Qt est là.
struct UranologiePdf : ::testing::Test
{
    static std::map<int, std::unique_ptr<UranologieEcrite>>& ecrites()
    {
        static std::map<int, std::unique_ptr<UranologieEcrite>> e;
        return e;
    }
    static void TearDownTestSuite() { ecrites().clear(); }

    static UranologieEcrite& Uranologie(int annee, int mois, int jour)
    {
        auto& u = ecrites()[(annee * 100 + mois) * 100 + jour];
        if (!u)
        {
            u = std::make_unique<UranologieEcrite>();
            u->ecrit(ValeurDate::depuis(annee, mois, jour));
        }
        return *u;
    }
};

TEST_F(UranologiePdf, DeLaPageAuPdfRelu)
{
    UranologieEcrite& e = Uranologie(2024, 12, 10);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(e.chemin.endsWith(QStringLiteral("Dossiers/Martin Léa/Uranologie.pdf")));
    const QString& lu = e.pdf;
    // Le thème dressé pour 1984 (naissance) n'égare pas l'année : ce sont les saisons de 2024.
    EXPECT_TRUE(lu.contains(TypographieRelue(QStringLiteral("Début Printemps : 04 février 2024"))))
        << lu.left(1500).toStdString();
    EXPECT_TRUE(lu.contains(TypographieRelue(QStringLiteral("Date d'étude : "))));
    for (const char* attendu : {
             "Éléments d'Uranologie Chinoise",
             "Transits du Printemps, étoile L'Oiseau - Niao (Régulus - Alpha du Lion)",
             // Passage de Régulus à Paris le jour de l'équinoxe, heure solaire moyenne.
             "Équinoxe Printemps : 20 mars 2024 à 22:14 Heure solaire",
             "Transits de l'Hiver, étoile Le Sceau Solaire - Mao (Êta du Taureau)",
             "SATURNE = Jaune",
             "Bilan planétaire de la date d'étude",
             "Observation de la trajectoire de Mercure",
             "Calculs effectués suivant les algorithmes de",
         })
        EXPECT_TRUE(lu.contains(TypographieRelue(QString::fromUtf8(attendu)))) << attendu;
    // Mars part en rétrogradation début décembre 2024 : la date en est notée à l'hiver.
    EXPECT_TRUE(lu.contains(QStringLiteral("/décembre/2024 Trajectoire Rétrograde")));
    // Les étoiles sont placées à leur ascension droite, comme les planètes.
    EXPECT_NEAR(e.u.AngleNiao, 152.42, 0.1);
    EXPECT_GE(e.page.nombreFeuilles(), 4);
}

// L'ouverture dit ce que les pages tiennent, et rien de plus : chaque chose qu'elle annonce a sa
// trace dans le document relu, et elle ne promet aucun sens que les pages ne donnent pas.
TEST_F(UranologiePdf, LOuvertureAnnonceCeQueLesPagesTiennent)
{
    UranologieEcrite& e = Uranologie(2024, 12, 10);
    ASSERT_FALSE(HasFatalFailure());
    const QString& lu = e.pdf;
    const qsizetype debut = lu.indexOf(TypographieRelue(QStringLiteral("Éléments d'Uranologie Chinoise")));
    const qsizetype fin = lu.indexOf(TypographieRelue(QStringLiteral("Date d'étude :")), debut);
    ASSERT_GE(debut, 0);
    ASSERT_GT(fin, debut);
    const QString ouverture = lu.mid(debut, fin - debut);
    const struct
    {
        const char* annonce; // ce que l'ouverture promet
        const char* trace;   // ce qui le montre dans les pages
    } promesses[] = {
        {"heures de passage", "Équinoxe Printemps : 20 mars 2024 à"}, {"graphe", "SATURNE = Jaune"},
        {"bilan planétaire", "Bilan planétaire de la date d'étude"},  {"station", "Stationnaire"},
        {"change de sens", "Changement de sens de la Trajectoire"},   {"vitesse", "Vitesse :"},
    };
    for (const auto& pr : promesses)
    {
        EXPECT_TRUE(ouverture.contains(TypographieRelue(QString::fromUtf8(pr.annonce))))
            << pr.annonce << "\n"
            << ouverture.toStdString();
        EXPECT_TRUE(lu.contains(TypographieRelue(QString::fromUtf8(pr.trace)))) << pr.trace;
    }
    for (const char* promesse : {"sens traditionnel", "en donnent le sens"})
        EXPECT_FALSE(ouverture.contains(QString::fromUtf8(promesse))) << promesse;
}

// Le 10/12/2024, Mars est à 23° à l'ouest de Régulus et à 118° à l'ouest d'Antarès : le graphe
// doit montrer entre la planète et chaque étoile l'écart d'ascension droite du ciel.
TEST_F(UranologiePdf, LeGrapheMontreLEcartDuCielEntreMarsEtLesEtoiles)
{
    UranologieEcrite& e = Uranologie(2024, 12, 10);
    ASSERT_FALSE(HasFatalFailure());
    const page::Feuille* graphe = e.feuilleGraphe();
    ASSERT_TRUE(graphe);
    // L'échelle des angles : les lignes grises verticales de 0° à 360°.
    double x0 = 1e9;
    double x360 = -1e9;
    for (const page::OpLigne& l : OperationsDe<page::OpLigne>(*graphe))
        if (l.stylo.couleur == 0xC0C0C0 && l.x1 == l.x2)
        {
            x0 = std::min(x0, l.x1);
            x360 = std::max(x360, l.x1);
        }
    ASSERT_LT(x0, x360);
    const auto degres = [&](double x) { return (x - x0) / (x360 - x0) * 360.0; };

    // La ligne rouge du jour d'étude donne sa hauteur.
    std::optional<double> yEtude;
    for (const page::OpLigne& l : OperationsDe<page::OpLigne>(*graphe))
        if (l.stylo.couleur == 0x0000FF && l.stylo.style == 3 && l.y1 == l.y2 && l.x1 < x0)
            yEtude = l.y1;
    ASSERT_TRUE(yEtude);

    // Le chemin de Mars (couleur du Feu) à cette hauteur.
    const page::Couleur feu = dessin::CouleurElement(QStringLiteral("Feu")).value();
    std::optional<double> xMars;
    for (const page::OpLigne& l : OperationsDe<page::OpLigne>(*graphe))
        if (l.stylo.couleur == feu && l.stylo.largeur >= 15 && l.x1 != l.x2)
        {
            if (std::abs(l.y1 - *yEtude) < 0.5)
                xMars = l.x1;
            else if (std::abs(l.y2 - *yEtude) < 0.5)
                xMars = l.x2;
        }
    ASSERT_TRUE(xMars);

    // Les disques des étoiles ce jour-là : le plus grand de chaque couleur est celui de la date.
    const auto etoile = [&](const char* element) -> std::optional<double>
    {
        const page::Couleur c = dessin::CouleurElement(QString::fromUtf8(element)).value();
        std::optional<double> x;
        double rayon = 0;
        for (const page::OpCercle& d : OperationsDe<page::OpCercle>(*graphe))
            if (d.pinceau.couleur == c && std::abs(d.y - *yEtude) < 0.5 && d.x >= x0 && d.rayon > rayon)
            {
                x = d.x;
                rayon = d.rayon;
            }
        return x;
    };
    const std::optional<double> xRegulus = etoile("Bois");
    const std::optional<double> xAntares = etoile("Feu");
    ASSERT_TRUE(xRegulus && xAntares);

    const double jj = PassageRegulus(ValeurDate::depuis(2024, 12, 10), e.longitude());
    const double mars = AdPlanete(jj, SE_MARS);
    EXPECT_NEAR(Ecart(degres(*xMars), degres(*xRegulus)), Ecart(mars, AdEtoile(jj, "Regulus")), 0.2);
    EXPECT_NEAR(Ecart(degres(*xMars), degres(*xAntares)), Ecart(mars, AdEtoile(jj, "Antares")), 0.2);
}

// La légende et le bilan donnent le ciel du jour d'étude lui-même, pas celui de la veille.
TEST_F(UranologiePdf, LegendeDuJourDEtude)
{
    UranologieEcrite& e = Uranologie(2024, 12, 10);
    ASSERT_FALSE(HasFatalFailure());
    const double jj = PassageRegulus(ValeurDate::depuis(2024, 12, 10), e.longitude());
    const struct
    {
        const char* legende;
        int corps;
    } planetes[] = {{"SATURNE", SE_SATURN},
                    {"JUPITER", SE_JUPITER},
                    {"MARS", SE_MARS},
                    {"VÉNUS", SE_VENUS},
                    {"MERCURE", SE_MERCURY}};
    for (const auto& pl : planetes)
    {
        const QRegularExpression motif(QString::fromUtf8(pl.legende) +
                                       QStringLiteral(" = [^:]*: (\\d+),(\\d+)"));
        const QRegularExpressionMatch m = motif.match(e.pdf);
        ASSERT_TRUE(m.hasMatch()) << pl.legende;
        const double lu = (m.captured(1) + QLatin1Char('.') + m.captured(2)).toDouble();
        EXPECT_NEAR(lu, AdPlanete(jj, pl.corps), 0.02) << pl.legende;
    }
}

// Les dates du graphe (jours de l'axe, changements de phase, jour d'étude) et les noms des
// étoiles ne s'écrivent pas l'une sur l'autre, et aucune date ne passe le bord droit du graphe.
TEST_F(UranologiePdf, LesTextesDuGrapheNeSeChevauchentPas)
{
    UranologieEcrite& e = Uranologie(2024, 12, 10);
    ASSERT_FALSE(HasFatalFailure());
    const page::Feuille* graphe = e.feuilleGraphe();
    ASSERT_TRUE(graphe);
    // Le bord droit : la ligne grise verticale de 360°, la plus à droite.
    double droite = 0;
    for (const page::OpLigne& l : OperationsDe<page::OpLigne>(*graphe))
        if (l.stylo.couleur == 0xC0C0C0 && l.x1 == l.x2)
            droite = std::max(droite, l.x1);
    const QRegularExpression date(QStringLiteral("^(\\S+ )?\\d\\d \\S+ \\d{4}$"));
    std::vector<page::OpTexte> textes;
    for (const page::OpTexte& t : OperationsDe<page::OpTexte>(*graphe))
        if (!t.texte.trimmed().isEmpty())
            textes.push_back(t);
    ASSERT_GT(textes.size(), 40u);
    int chevauchements = 0;
    for (std::size_t i = 0; i < textes.size(); ++i)
    {
        const page::OpTexte& a = textes[i];
        if (date.match(a.texte.trimmed()).hasMatch())
        {
            EXPECT_LE(a.x + a.largeur, droite + 1) << qPrintable(a.texte);
        }
        for (std::size_t j = i + 1; j < textes.size(); ++j)
        {
            const page::OpTexte& b = textes[j];
            // Deux lignes peuvent se frôler d'un dixième de leur hauteur.
            const double marge = 0.1 * std::min(a.hauteur, b.hauteur);
            const bool largeur = std::min(a.x + a.largeur, b.x + b.largeur) - std::max(a.x, b.x) > marge;
            const bool hauteur = std::min(a.y + a.hauteur, b.y + b.hauteur) - std::max(a.y, b.y) > marge;
            if (largeur && hauteur)
            {
                ++chevauchements;
                ADD_FAILURE() << qPrintable(a.texte) << " / " << qPrintable(b.texte);
            }
        }
    }
    EXPECT_EQ(chevauchements, 0);

    // Aucun chemin de planète ne traverse une date : chacune est posée sur un fond blanc peint
    // après les chemins, et la légende dit ce que sont les colonnes de la marge.
    const auto& ops = graphe->operations;
    std::size_t dernierChemin = 0;
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (const auto* l = std::get_if<page::OpLigne>(&ops[i]); l && l->stylo.couleur != 0xC0C0C0)
            dernierChemin = i;
    for (std::size_t i = 0; i < ops.size(); ++i)
    {
        const auto* t = std::get_if<page::OpTexte>(&ops[i]);
        if (!t || !date.match(t->texte.trimmed()).hasMatch())
            continue;
        const QRectF boite(t->x, t->y, t->largeur, t->hauteur);
        bool couverte = false;
        for (std::size_t j = dernierChemin + 1; j < i && !couverte; ++j)
            if (const auto* r = std::get_if<page::OpRectangle>(&ops[j]))
                couverte =
                    r->pinceau.couleur == 0xFFFFFF && QRectF(QPointF(r->x1, r->y1), QPointF(r->x2, r->y2))
                                                          .normalized()
                                                          .adjusted(-1, -1, 1, 1)
                                                          .contains(boite);
        EXPECT_TRUE(couverte) << qPrintable(t->texte);
    }
    EXPECT_TRUE(e.pdf.contains(QStringLiteral("Colonnes de gauche")));
}

// Chaque demi-tour d'une planète (son ascension droite qui change de sens d'un jour à l'autre,
// lue directement dans Swiss Ephemeris) a sa ligne « Changement de sens » à sa date, dont la
// station de Mercure du 18/12/2049 ; une planète n'est dite stationnaire que près de ses
// demi-tours, jamais quand elle va son train.
TEST_F(UranologiePdf, ChaqueDemiTourEstDateEtLesStationsRestentBreves)
{
    UranologieEcrite& e = Uranologie(2049, 12, 18);
    ASSERT_FALSE(HasFatalFailure());
    const DatesSaisons& s = e.u.saisons;
    const ValeurDate debut = s.DateDebutPrintemps.dateSeule();
    const int L = static_cast<int>(s.DateDebutPrintempsSuivant.dateSeule().serie() - debut.serie());
    ASSERT_GT(L, 360);
    const struct
    {
        const char* nom;
        int corps;
        int code;
    } planetes[] = {{"Saturne", SE_SATURN, 6},
                    {"Jupiter", SE_JUPITER, 5},
                    {"Mars", SE_MARS, 4},
                    {"Vénus", SE_VENUS, 2},
                    {"Mercure", SE_MERCURY, 1}};
    const QLocale francais(QLocale::French);
    const auto date = [&](ValeurDate d)
    {
        const ValeurDate::Parties p = d.parties();
        return QStringLiteral("%1/%2/%3")
            .arg(p.jour, 2, 10, QLatin1Char('0'))
            .arg(francais.monthName(p.mois))
            .arg(p.annee);
    };
    int demiToursMercure = 0;
    for (const auto& pl : planetes)
    {
        const QString texte = e.trajectoires(QString::fromUtf8(pl.nom));
        std::vector<double> angles;
        for (int g = 0; g <= L; ++g)
            angles.push_back(AdPlanete(PassageRegulus(debut.plusJours(g), e.longitude()), pl.corps));
        QStringList attendues;
        for (int g = 1; g < L; ++g)
        {
            const double veille = Ecart(angles[g], angles[g - 1]);
            const double jour = Ecart(angles[g + 1], angles[g]);
            if ((veille < 0) != (jour < 0))
                // Le pas du jour g au lendemain est daté du lendemain.
                attendues << QStringLiteral("Le ") + date(debut.plusJours(g + 1)) +
                                 QStringLiteral(" Changement de sens");
        }
        for (const QString& ligne : attendues)
            EXPECT_TRUE(texte.contains(ligne)) << pl.nom << " : " << qPrintable(ligne) << "\n"
                                               << qPrintable(texte);
        EXPECT_EQ(texte.count(QStringLiteral("Changement de sens")), attendues.size()) << pl.nom << "\n"
                                                                                       << qPrintable(texte);
        if (pl.corps == SE_MERCURY)
            demiToursMercure = static_cast<int>(attendues.size());

        // Jours dits stationnaires : quelques-uns autour de chaque demi-tour, jamais quand la
        // planète avance de plus de la moitié de son train moyen.
        double moyen = 0;
        for (int g = 1; g <= L; ++g)
            moyen += std::abs(Ecart(angles[g], angles[g - 1])) / L;
        int stationnaires = 0;
        for (int n = 1; n < L; ++n)
        {
            const int etat = e.u.JourPlanete(n).Trajectoire(pl.code);
            if (std::abs(etat) != 2)
                continue;
            ++stationnaires;
            const double pas = Ecart(angles[n], angles[n - 1]);
            EXPECT_LT(std::abs(pas), 0.5 * moyen) << pl.nom << " le " << qPrintable(date(debut.plusJours(n)));
        }
        EXPECT_LE(stationnaires, 10 * std::max<qsizetype>(1, attendues.size()))
            << pl.nom << " : " << stationnaires << " jours stationnaires";
    }
    // La station de Mercure de décembre 2049 : la veille du demi-tour, puis le demi-tour.
    EXPECT_TRUE(e.trajectoires(QStringLiteral("Mercure"))
                    .contains(QStringLiteral("Le 18/décembre/2049 Trajectoire Stationnaire, Vitesse : 0,008 "
                                             "Le 19/décembre/2049 Changement de sens")))
        << qPrintable(e.trajectoires(QStringLiteral("Mercure")));
    EXPECT_GE(demiToursMercure, 6);
}

} // namespace

// Le bilan compte chaque série de jours au ciel depuis son début, même commencé bien avant
// l'année d'uranologie (au 15/03/2025, Jupiter, Mars et Vénus sont levés depuis des mois).
TEST_F(UranologiePdf, LeBilanCompteLesJoursAuCielDepuisLeDebutDeLaSerie)
{
    const UranologieEcrite& u = Uranologie(2025, 3, 15);
    // Les séries d'un calcul indépendant ; le jour où la planète sort des rayons du Soleil peut
    // différer d'un jour selon l'éphéméride.
    const struct
    {
        const char* planete;
        int jours;
    } attendus[] = {{"Jupiter", 288}, {"Mars", 444}, {"Vénus", 266}};
    for (const auto& a : attendus)
    {
        const QRegularExpression motif(QStringLiteral("La planète %1 est au ciel depuis (\\d+) jours")
                                           .arg(QString::fromUtf8(a.planete)));
        const QRegularExpressionMatch m = motif.match(u.pdf);
        ASSERT_TRUE(m.hasMatch()) << a.planete;
        EXPECT_NEAR(m.captured(1).toInt(), a.jours, 1) << a.planete;
    }
}

// Une date d'étude d'avant le début du printemps appartient à l'année d'uranologie commencée
// l'an d'avant : le bilan parle de ce jour et le graphe le contient.
TEST_F(UranologiePdf, UneDateDeJanvierEstLueDansLAnneeQuiLaContient)
{
    const UranologieEcrite& u = Uranologie(2025, 1, 15);
    const auto bilan = u.pdf.indexOf(QStringLiteral("Bilan planétaire de la date d"));
    ASSERT_GE(bilan, 0);
    EXPECT_TRUE(u.pdf.mid(bilan, 400).contains(QStringLiteral("est au ciel depuis")))
        << qPrintable(u.pdf.mid(bilan, 400));
    EXPECT_GT(uranologie::EnregistrementDuJour(u.u, u.u.saisons.DateDebutPrintemps,
                                               ValeurDate::depuis(2025, 1, 15),
                                               uranologie::kNbJoursUranologie),
              0);
}
