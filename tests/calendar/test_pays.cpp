#include "calendar/HeureLegale.h"
#include "shared/Contexte.h"
#include "shared/Lieux.h"
#include "support/DossierEssai.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace calendrier;

namespace
{

// Un fichier de pays ouvert : ses périodes et sa table des villes.
struct Pays
{
    explicit Pays(const DossierEssai& dossier, const QString& nom)
    {
        ok = base.ouvre(dossier.fichier(nom + QStringLiteral(".pys")),
                        plateforme::BaseDonnees::Mode::LectureSeule)
                 .ok();
        if (!ok)
            return;
        auto decalage = plateforme::Recordset::ouvre(base, QStringLiteral("DECALAGE"));
        auto lues = decalage ? LisPeriodes(decalage.valeur()) : Resultat<PeriodesLegales>(decalage.erreur());
        auto table = plateforme::Recordset::ouvre(base, nom);
        ok = lues.ok() && table.ok();
        if (!ok)
            return;
        periodes = std::move(lues).valeur();
        villes = std::move(table).valeur();
    }

    VilleCourante ville(const QString& nom)
    {
        EXPECT_TRUE(villes.FindFirst(QStringLiteral("Ville"), nom)) << qPrintable(nom);
        return LisVilleCourante(villes);
    }

    bool ok = false;
    plateforme::BaseDonnees base;
    PeriodesLegales periodes;
    plateforme::Recordset villes;
};

QStringList paysListes(const DossierEssai& dossier)
{
    plateforme::BaseDonnees base;
    EXPECT_TRUE(base.ouvre(dossier.fichier(QStringLiteral("NeborDec.mdb"))).ok());
    auto liste = plateforme::Recordset::ouvre(base, QStringLiteral("ListePays"));
    EXPECT_TRUE(liste.ok());
    QStringList noms;
    for (liste.valeur().MoveFirst(); !liste.valeur().estEOF(); liste.valeur().MoveNext())
        noms << liste.valeur().Fields(QStringLiteral("Pays")).toString();
    return noms;
}

TEST(FichiersPays, ChaquePaysListeASesPeriodesEtSesVilles)
{
    DossierEssai dossier;
    const QStringList noms = paysListes(dossier);
    EXPECT_EQ(noms.size(), 7);
    for (const QString& nom : noms)
    {
        SCOPED_TRACE(nom.toStdString());
        Pays pays(dossier, nom);
        ASSERT_TRUE(pays.ok);
        EXPECT_GE(pays.villes.RecordCount(), nom == QStringLiteral("France") ? 40 : 10);

        // Les périodes se suivent sans trou de l'an 300 à la fin de l'an 9999 ; les lignes d'une période à
        // zones ont les mêmes bornes et une légende par clé.
        const PeriodesLegales& p = pays.periodes;
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p.front().debut, ValeurDate::depuis(300, 1, 1));
        EXPECT_EQ(p.back().fin, ValeurDate::depuis(9999, 12, 31, 23, 59));
        std::map<double, QStringList> clesParPeriode;
        for (std::size_t i = 0; i < p.size(); ++i)
        {
            ASSERT_TRUE(p[i].bornee);
            EXPECT_LT(p[i].debut, p[i].fin);
            if (i > 0 && p[i].debut != p[i - 1].debut)
            {
                EXPECT_EQ(p[i].debut, p[i - 1].fin) << qPrintable(p[i].debut.formatJJMMAAAAHHmm());
            }
            if (p[i].ZONE.isEmpty())
                continue;
            clesParPeriode[p[i].debut.serie()] << p[i].ZONE;
            bool legende = false;
            for (const QString& l : p[i].comment)
                legende = legende || l.left(1) == p[i].ZONE;
            EXPECT_TRUE(legende) << qPrintable(p[i].ZONE);
        }
        // Chaque ville à zone trouve sa ligne dans chaque période à zones.
        for (pays.villes.MoveFirst(); !pays.villes.estEOF(); pays.villes.MoveNext())
        {
            const int zone = pays.villes.Fields(QStringLiteral("NumPays")).toInt();
            EXPECT_EQ(zone > 0, !clesParPeriode.empty());
            for (const auto& [debut, cles] : clesParPeriode)
                EXPECT_TRUE(cles.contains(QString::number(zone)))
                    << qPrintable(pays.villes.Fields(QStringLiteral("Ville")).toString());
        }
    }
}

// Heure solaire d'une naissance : heure légale corrigée, puis le décalage de la ville.
ValeurDate heureSolaire(Pays& pays, ValeurDate legale, const QString& ville)
{
    Contexte ctx;
    const VilleCourante v = pays.ville(ville);
    const CorrectionLegale c =
        AppliqueHeureLegaleNaissance(ctx.lieux, ctx.panneauNaissance, pays.periodes, legale, v, {});
    EXPECT_FALSE(c.avertissement);
    return c.SansCorrectionLieu ? c.resultat : c.resultat.plusMinutes(MinutesHMn(v.decalage));
}

constexpr int kDuFuseau = 9999;

// Une naissance, sa ville et sa longitude ; le décalage légal vient de la base des fuseaux de la
// machine, sauf quand l'histoire des zones le donne (zone libre, Alsace-Moselle en 1944).
struct Naissance
{
    int annee, mois, jour, heure, minute;
    const char* ville;
    double longitude;
    int decalageLegalMinutes = kDuFuseau;
};

// L'heure solaire attendue, tirée de l'histoire de l'heure légale et de la longitude seules :
// secondes depuis 1970.
qint64 solaireAttendue(const Naissance& n, const QTimeZone& fuseau)
{
    const QDateTime legale(QDate(n.annee, n.mois, n.jour), QTime(n.heure, n.minute), Qt::UTC);
    const qint64 decalage = n.decalageLegalMinutes == kDuFuseau
                                ? QDateTime(legale.date(), legale.time(), fuseau).offsetFromUtc()
                                : n.decalageLegalMinutes * 60;
    // Quatre minutes de temps par degré de longitude.
    return legale.toSecsSinceEpoch() - decalage + std::llround(n.longitude * 4.0) * 60;
}

qint64 secondes(ValeurDate d)
{
    const ValeurDate::Parties p = d.parties();
    return QDateTime(QDate(p.annee, p.mois, p.jour), QTime(p.heure, p.minute, p.seconde), Qt::UTC)
        .toSecsSinceEpoch();
}

void verifie(Pays& pays, const QTimeZone& fuseau, const Naissance& n)
{
    const ValeurDate legale = ValeurDate::depuis(n.annee, n.mois, n.jour, n.heure, n.minute);
    // L'heure de Paris d'avant 1911 avait 21 secondes que le décalage en minutes arrondit.
    EXPECT_NEAR(secondes(heureSolaire(pays, legale, QString::fromUtf8(n.ville))), solaireAttendue(n, fuseau),
                30)
        << n.ville << " " << qPrintable(legale.formatJJMMAAAAHHmm());
}

TEST(FichiersPays, NaissancesFrancaisesDe1900A2020)
{
    DossierEssai dossier;
    Pays france(dossier, QStringLiteral("France"));
    ASSERT_TRUE(france.ok);
    const QTimeZone paris("Europe/Paris");
    ASSERT_TRUE(paris.isValid());
    const Naissance naissances[] = {
        {1900, 6, 15, 12, 0, "Paris", 2.35},        {1912, 1, 10, 8, 30, "Lyon", 4.83},
        {1916, 6, 15, 12, 0, "Paris", 2.35},        {1925, 8, 1, 6, 0, "Brest", -4.49},
        {1939, 11, 18, 22, 30, "Lille", 3.06},      {1940, 3, 1, 10, 0, "Bordeaux", -0.58},
        {1940, 7, 1, 12, 0, "Paris", 2.35},         {1940, 7, 1, 12, 0, "Lyon", 4.83, 60},
        {1940, 12, 1, 12, 0, "Marseille", 5.37, 0}, {1940, 12, 1, 12, 0, "Strasbourg", 7.75},
        {1941, 3, 1, 7, 15, "Toulouse", 1.44, 0},   {1941, 6, 1, 12, 0, "Toulouse", 1.44},
        {1943, 1, 20, 5, 0, "Nantes", -1.55},       {1944, 10, 5, 12, 0, "Strasbourg", 7.75, 60},
        {1944, 10, 5, 12, 0, "Paris", 2.35},        {1944, 10, 5, 12, 0, "Marseille", 5.37, 120},
        {1945, 5, 8, 15, 0, "Paris", 2.35},         {1950, 3, 1, 12, 0, "Nice", 7.27},
        {1968, 5, 13, 12, 0, "Paris", 2.35},        {1976, 7, 1, 12, 0, "Rennes", -1.68},
        {1977, 9, 30, 12, 0, "Nantes", -1.55},      {1985, 3, 31, 1, 30, "Paris", 2.35},
        {1985, 3, 31, 3, 30, "Paris", 2.35},        {1995, 9, 24, 1, 30, "Paris", 2.35},
        {1995, 9, 24, 4, 0, "Paris", 2.35},         {1996, 10, 27, 12, 0, "Dijon", 5.04},
        {2001, 7, 14, 22, 0, "Montpellier", 3.88},  {2020, 3, 29, 12, 0, "Paris", 2.35},
        {2020, 12, 25, 0, 30, "Ajaccio", 8.74},
    };
    for (const Naissance& n : naissances)
        verifie(france, paris, n);

    // Le 15 de chaque mois à midi, à Paris : chaque période et chaque règle d'été.
    for (int annee = 1900; annee <= 2020; ++annee)
        for (int mois = 1; mois <= 12; ++mois)
            verifie(france, paris, {annee, mois, 15, 12, 0, "Paris", 2.35});
}

TEST(FichiersPays, AutresPays)
{
    DossierEssai dossier;
    struct Cas
    {
        const char* pays;
        const char* fuseau;
        Naissance naissance;
    };
    const Cas cas[] = {
        {"Belgique", "Europe/Brussels", {1978, 9, 28, 12, 0, "Liège", 5.57}},
        {"Suisse", "Europe/Zurich", {1941, 7, 1, 12, 0, "Genève", 6.14}},
        {"Luxembourg", "Europe/Luxembourg", {2005, 1, 2, 9, 45, "Luxembourg", 6.13}},
        {"Canada", "America/Toronto", {2010, 7, 1, 12, 0, "Montréal", -73.57}},
        {"Canada", "America/St_Johns", {1990, 7, 1, 12, 0, "St. John's", -52.71}},
        {"Canada", "America/Regina", {1990, 7, 1, 12, 0, "Regina", -104.62}},
        {"Chine", "Asia/Shanghai", {1988, 6, 1, 12, 0, "Pékin", 116.41}},
        // Têt 1968 : le Nord à 7 h, le Sud à 8 h de Greenwich.
        {"Viêt Nam", "Asia/Ho_Chi_Minh", {1968, 1, 30, 0, 30, "Hà Nội", 105.85, 7 * 60}},
        {"Viêt Nam", "Asia/Ho_Chi_Minh", {1968, 1, 30, 0, 30, "Hô-Chi-Minh-Ville", 106.70}},
    };
    for (const Cas& c : cas)
    {
        Pays pays(dossier, QString::fromUtf8(c.pays));
        ASSERT_TRUE(pays.ok) << c.pays;
        verifie(pays, QTimeZone(c.fuseau), c.naissance);
    }
}

} // namespace

namespace
{

// Une table DECALAGE d'essai aux lignes données.
Resultat<PeriodesLegales> lisTable(const QStringList& lignes)
{
    DossierEssai dossier(false);
    plateforme::BaseDonnees base;
    EXPECT_TRUE(base.ouvreOuCree(dossier.fichier(QStringLiteral("Essai.pys"))).ok());
    EXPECT_TRUE(base.execute(QStringLiteral("CREATE TABLE DECALAGE (debut, fin, decalage REAL, ZONE TEXT, "
                                            "comment TEXT, correction TEXT)"))
                    .ok());
    for (const QString& valeurs : lignes)
        EXPECT_TRUE(base.execute(QStringLiteral("INSERT INTO DECALAGE VALUES (%1)").arg(valeurs)).ok());
    auto table = plateforme::Recordset::ouvre(base, QStringLiteral("DECALAGE"));
    EXPECT_TRUE(table.ok());
    return LisPeriodes(table.valeur());
}

TEST(LectureDesPeriodes, BornesZonesEtListes)
{
    const auto p = lisTable({QStringLiteral("'1940-06-14 23:00', '1941-05-05', 2, ' 1 ', 'a,b', NULL"),
                             QStringLiteral("NULL, '1950-01-01', 1, NULL, NULL, '5.0,-1,-2'"),
                             QStringLiteral("36526.5, 36527, 0, NULL, '', NULL")});
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p->size(), 3u);
    EXPECT_EQ(p->at(0).debut, ValeurDate::depuis(1940, 6, 14, 23));
    EXPECT_EQ(p->at(0).fin, ValeurDate::depuis(1941, 5, 5));
    EXPECT_EQ(p->at(0).ZONE, QStringLiteral("1"));
    EXPECT_EQ(p->at(0).comment, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FALSE(p->at(1).bornee) << "sans début, la ligne ne couvre rien";
    EXPECT_EQ(p->at(1).correction.size(), 3);
    EXPECT_EQ(p->at(2).debut, ValeurDate::depuis(2000, 1, 1, 12)) << "un nombre de jours est une date";
}

TEST(LectureDesPeriodes, FormesDesBornes)
{
    const struct
    {
        const char* borne;
        std::optional<ValeurDate> lue; // rien : la borne est une erreur
    } cas[] = {
        {"'1940-06-14'", ValeurDate::depuis(1940, 6, 14)},
        {"' 1940-06-14 23:05 '", ValeurDate::depuis(1940, 6, 14, 23, 5)},
        {"'1940-06-14T23:05:59'", ValeurDate::depuis(1940, 6, 14, 23, 5, 59)},
        {"'1940-02-30'", std::nullopt},
        {"'1940-6-14'", std::nullopt},
        {"'1940-06-14 24:00'", std::nullopt},
        {"'1940-06-14 23:60'", std::nullopt},
        {"'1940-06-14 23:05:60'", std::nullopt},
        {"'1940-06-14 23'", std::nullopt},
        {"'1940-06-14x23:05'", std::nullopt},
        {"'1940/06/14'", std::nullopt},
        {"'194a-06-14'", std::nullopt},
        {"'+940-06-14'", std::nullopt},
        {"'1940-06-14 23:05:5'", std::nullopt},
        {"'١٩٤٠-06-14'", std::nullopt},
    };
    for (const auto& c : cas)
    {
        const auto p = lisTable(
            {QStringLiteral("%1, '2100-01-01', 2, NULL, NULL, NULL").arg(QString::fromUtf8(c.borne))});
        ASSERT_EQ(p.ok(), c.lue.has_value()) << c.borne;
        if (c.lue)
            EXPECT_EQ(p->at(0).debut, *c.lue) << c.borne;
        else
            EXPECT_TRUE(p.erreur().message.contains(QString::fromUtf8(c.borne).remove(u'\'').trimmed()))
                << c.borne;
    }
}

} // namespace
