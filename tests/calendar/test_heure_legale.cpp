#include "calendar/HeureLegale.h"
#include "shared/Contexte.h"
#include "shared/Lieux.h"
#include "shared/Panneaux.h"
#include "shared/Reglages.h"

#include <gtest/gtest.h>

using namespace calendrier;

namespace
{

ValeurDate dt(int a, int m, int j, int h = 0, int mi = 0)
{
    return ValeurDate::depuis(a, m, j, h, mi);
}

PeriodeLegale periode(ValeurDate debut, ValeurDate fin, double decalage, const QString& zone = {},
                      const QString& comment = {}, const QString& correction = {})
{
    PeriodeLegale p;
    p.bornee = true;
    p.debut = debut;
    p.fin = fin;
    p.decalage = decalage;
    p.ZONE = zone;
    p.comment = comment.isEmpty() ? QStringList() : comment.split(QLatin1Char(','));
    p.correction = correction.isEmpty() ? QStringList() : correction.split(QLatin1Char(','));
    return p;
}

// Une seule période qui couvre les années 1900 à 2099.
PeriodesLegales unePeriode(double decalage, const QString& comment = {}, const QString& correction = {})
{
    return {periode(dt(1900, 1, 1), dt(2100, 1, 1), decalage, {}, comment, correction)};
}

// Le contexte, et ce que les corrections rendent à la fenêtre : les avertissements qu'elle
// montrerait, les réglages qu'elle enregistrerait.
struct Banc : ::testing::Test
{
    Contexte ctx;
    std::vector<Avertissement> avertissements;
    int sauvegardes = 0;
    CorrectionLegale derniere; // la dernière correction rendue

    ValeurDate corrige(const PeriodesLegales& p, ValeurDate d, VilleCourante ville = {},
                       int lieu = Lieux::Naissance, const QVariant& zoneLibre = {})
    {
        derniere = lieu == Lieux::Naissance
                       ? AppliqueHeureLegaleNaissance(ctx.lieux, ctx.panneauNaissance, p, d, ville, zoneLibre)
                       : AppliqueHeureLegaleEtude(ctx.lieux, ctx.panneauEtude.zones,
                                                  ctx.reglages.ZoneDateEtude, p, d, ville);
        if (derniere.avertissement)
            avertissements.push_back(*derniere.avertissement);
        sauvegardes += derniere.reglagesChanges;
        return derniere.resultat;
    }
};

struct CasCode
{
    const char* nom;
    PeriodesLegales periodes;
    ValeurDate legale;
    double decalageVille;
    ValeurDate attendue;
    const char* correctionSaison;
};

class CodesDecalage : public Banc, public ::testing::WithParamInterface<CasCode>
{
};

TEST_P(CodesDecalage, DonneLHeureUniverselleEtLeLibelle)
{
    const CasCode& c = GetParam();
    VilleCourante ville;
    ville.decalage = c.decalageVille;
    EXPECT_EQ(corrige(c.periodes, c.legale, ville).formatJJMMAAAAHHmm(), c.attendue.formatJJMMAAAAHHmm());
    EXPECT_EQ(ctx.panneauNaissance.TexteCorrectionSaison, QString::fromUtf8(c.correctionSaison));
}

const QString kEte2009 = QStringLiteral("1,2,1,3,10,2,3");

INSTANTIATE_TEST_SUITE_P(
    Periodes, CodesDecalage,
    ::testing::Values(
        CasCode{"fixe_positif", unePeriode(1.3), dt(2009, 7, 1, 12), 0, dt(2009, 7, 1, 10, 30), "-1.30 h.mn"},
        CasCode{"fixe_negatif", unePeriode(-3.3), dt(2009, 7, 1, 12), 0, dt(2009, 7, 1, 15, 30), "3.30 h.mn"},
        CasCode{"fixe_demi_heure", unePeriode(0.3), dt(2009, 7, 1, 12), 0, dt(2009, 7, 1, 11, 30),
                "-.30 h.mn"},
        CasCode{"fixe_nul", unePeriode(0), dt(2009, 7, 1, 12), 0, dt(2009, 7, 1, 12), ".00 h.mn"},
        CasCode{"aucun", unePeriode(code::Aucun), dt(2009, 7, 1, 12), 0, dt(2009, 7, 1, 12), "Aucun"},
        CasCode{"deux_corrections_sous_la_borne",
                unePeriode(code::DeuxCorrections, {}, QStringLiteral("5.0,-1,-2")), dt(2009, 7, 1, 12), 4.59,
                dt(2009, 7, 1, 11), "-1.00 h.mn"},
        CasCode{"deux_corrections_a_la_borne",
                unePeriode(code::DeuxCorrections, {}, QStringLiteral("5.0,-1,-2")), dt(2009, 7, 1, 12), 5.0,
                dt(2009, 7, 1, 10), "-2.00 h.mn"},
        CasCode{"ete_juillet", unePeriode(code::EteDernierJour, kEte2009), dt(2009, 7, 1, 12), 0,
                dt(2009, 7, 1, 10), "-2.00 h.mn"},
        CasCode{"ete_veille_du_debut", unePeriode(code::EteDernierJour, kEte2009), dt(2009, 3, 29, 1, 59), 0,
                dt(2009, 3, 29, 0, 59), "-1.00 h.mn"},
        CasCode{"ete_debut_inclus", unePeriode(code::EteDernierJour, kEte2009), dt(2009, 3, 29, 2), 0,
                dt(2009, 3, 29, 0), "-2.00 h.mn"},
        CasCode{"ete_avant_la_fin", unePeriode(code::EteDernierJour, kEte2009), dt(2009, 10, 25, 2, 59), 0,
                dt(2009, 10, 25, 0, 59), "-2.00 h.mn"},
        CasCode{"ete_fin_exclue", unePeriode(code::EteDernierJour, kEte2009), dt(2009, 10, 25, 3), 0,
                dt(2009, 10, 25, 2), "-1.00 h.mn"},
        // Premier dimanche d'avril (3 avril 2005) au dernier dimanche d'octobre (30 octobre 2005).
        CasCode{"premier_jour_debut",
                unePeriode(code::EtePremierOuDernier, {}, QStringLiteral("-5,-4,1,4,10,2,2,0,0,p")),
                dt(2005, 4, 3, 2), 0, dt(2005, 4, 3, 6), "4.00 h.mn"},
        CasCode{"premier_jour_veille",
                unePeriode(code::EtePremierOuDernier, {}, QStringLiteral("-5,-4,1,4,10,2,2,0,0,p")),
                dt(2005, 4, 3, 1, 59), 0, dt(2005, 4, 3, 6, 59), "5.00 h.mn"},
        // Sans « p » : le dernier dimanche d'avril (24 avril 2005).
        CasCode{"dernier_jour_sans_p",
                unePeriode(code::EtePremierOuDernier, {}, QStringLiteral("-5,-4,1,4,10,2,2,0,0,P")),
                dt(2005, 4, 10, 12), 0, dt(2005, 4, 10, 17), "5.00 h.mn"},
        // Rang 1 : le 1er mars 2009, un dimanche, compte.
        CasCode{"rang_premier", unePeriode(code::EteRang, QStringLiteral("1,2,1,3,11,2,2,1,d")),
                dt(2009, 3, 1, 2), 0, dt(2009, 3, 1, 0), "-2.00 h.mn"},
        CasCode{"rang_veille", unePeriode(code::EteRang, QStringLiteral("1,2,1,3,11,2,2,1,d")),
                dt(2009, 2, 28, 12), 0, dt(2009, 2, 28, 11), "-1.00 h.mn"},
        // Rang 2 en 2010 : le 14 mars.
        CasCode{"rang_second", unePeriode(code::EteRang, QStringLiteral("1,2,1,3,11,2,2,2,d")),
                dt(2010, 3, 14, 1), 0, dt(2010, 3, 14, 0), "-1.00 h.mn"},
        CasCode{"rang_second_atteint", unePeriode(code::EteRang, QStringLiteral("1,2,1,3,11,2,2,2,d")),
                dt(2010, 3, 14, 2), 0, dt(2010, 3, 14, 0), "-2.00 h.mn"},
        // Fin au premier dimanche de novembre : le 1er novembre 2009.
        CasCode{"fin_premier_jour", unePeriode(code::EteRang, QStringLiteral("1,2,1,3,11,2,2,1,x")),
                dt(2009, 11, 1, 1), 0, dt(2009, 10, 31, 23), "-2.00 h.mn"},
        CasCode{"fin_premier_jour_atteinte", unePeriode(code::EteRang, QStringLiteral("1,2,1,3,11,2,2,1,x")),
                dt(2009, 11, 1, 2), 0, dt(2009, 11, 1, 1), "-1.00 h.mn"},
        // Jour de semaine hors de 1..7 : début et fin restent à leur base (1er avril et 1er novembre).
        CasCode{"jour_invalide_avant", unePeriode(code::EteDernierJour, QStringLiteral("1,2,9,3,10,2,3")),
                dt(2009, 3, 31, 23, 59), 0, dt(2009, 3, 31, 22, 59), "-1.00 h.mn"},
        CasCode{"jour_invalide_debut", unePeriode(code::EteDernierJour, QStringLiteral("1,2,9,3,10,2,3")),
                dt(2009, 4, 1), 0, dt(2009, 3, 31, 22), "-2.00 h.mn"},
        CasCode{"jour_invalide_fin", unePeriode(code::EteDernierJour, QStringLiteral("1,2,9,3,10,2,3")),
                dt(2009, 11, 1), 0, dt(2009, 10, 31, 23), "-1.00 h.mn"},
        // Hémisphère sud : été du dernier dimanche d'octobre au dernier dimanche d'avril.
        CasCode{"sud_janvier", unePeriode(code::EteDernierJour, QStringLiteral("10,11,1,10,4,2,3")),
                dt(2009, 1, 15, 12), 0, dt(2009, 1, 15, 1), "-11.00 h.mn"},
        CasCode{"sud_juin", unePeriode(code::EteDernierJour, QStringLiteral("10,11,1,10,4,2,3")),
                dt(2009, 6, 15, 12), 0, dt(2009, 6, 15, 2), "-10.00 h.mn"},
        CasCode{"sud_decembre", unePeriode(code::EteDernierJour, QStringLiteral("10,11,1,10,4,2,3")),
                dt(2009, 12, 15, 12), 0, dt(2009, 12, 15, 1), "-11.00 h.mn"},
        CasCode{"sans_periode_avant", unePeriode(1), dt(1850, 7, 1, 12), 0, dt(1850, 7, 1, 12),
                "Aucune période"},
        CasCode{"table_vide", PeriodesLegales{}, dt(2009, 7, 1, 12), 0, dt(2009, 7, 1, 11), "-1.00 h.mn"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Banc, BornesDesPeriodes)
{
    const PeriodesLegales p = {periode(dt(2000, 1, 1), dt(2001, 1, 1), 1),
                               periode(dt(2001, 1, 1), dt(2002, 1, 1), 2),
                               periode(dt(2003, 1, 1), dt(2004, 1, 1), 3)};
    EXPECT_EQ(corrige(p, dt(2000, 1, 1)), dt(1999, 12, 31, 23)) << "le début est couvert";
    EXPECT_EQ(corrige(p, dt(2001, 1, 1)), dt(2000, 12, 31, 22)) << "la fin appartient à la période suivante";
    EXPECT_TRUE(derniere.periodeTrouvee);
    EXPECT_TRUE(avertissements.empty());
    // Un trou ou l'après-dernière période : aucun décalage deviné, la date est dite non couverte.
    for (const ValeurDate d : {dt(2002, 6, 1), dt(2004, 1, 1)})
    {
        avertissements.clear();
        EXPECT_EQ(corrige(p, d), d);
        EXPECT_FALSE(derniere.periodeTrouvee);
        EXPECT_EQ(ctx.panneauNaissance.TexteCorrectionSaison, QStringLiteral("Aucune période"));
        ASSERT_EQ(avertissements.size(), 1);
        EXPECT_TRUE(avertissements[0].message.contains(d.formatJJMMAAAAHHmm()));
    }
}

TEST_F(Banc, UneDateDEtudeSansPeriodeEstDiteUneFoisEtRetenuePourLAction)
{
    {
        UneActionUtilisateur action(ctx.lieux);
        for (int jour = 1; jour <= 3; ++jour)
            corrige(unePeriode(1), dt(2200, 1, jour, 12), {}, Lieux::Etude);
        EXPECT_TRUE(ctx.lieux.EtudeSansPeriode);
    }
    EXPECT_EQ(avertissements.size(), 1);
    UneActionUtilisateur suivante(ctx.lieux);
    EXPECT_FALSE(ctx.lieux.EtudeSansPeriode);
    corrige(unePeriode(1), dt(2000, 1, 1, 12), {}, Lieux::Etude);
    EXPECT_FALSE(ctx.lieux.EtudeSansPeriode);
    // Sans aucun fichier de pays d'étude lu, l'ancienne heure de correction reste.
    EXPECT_EQ(corrige({}, dt(2000, 1, 1, 12), {}, Lieux::Etude), dt(2000, 1, 1, 11));
    EXPECT_FALSE(ctx.lieux.EtudeSansPeriode);
    EXPECT_EQ(avertissements.size(), 1);
}

TEST_F(Banc, DeuxPeriodesAuxMemesBornesPrennentLaDerniere)
{
    const PeriodesLegales p = {periode(dt(2000, 1, 1), dt(2001, 1, 1), 1),
                               periode(dt(2000, 1, 1), dt(2001, 1, 1), 2)};
    EXPECT_EQ(corrige(p, dt(2000, 6, 1, 12)), dt(2000, 6, 1, 10));
}

TEST_F(Banc, UneLigneSansBornesNeCouvreRien)
{
    PeriodesLegales p = unePeriode(3);
    p.front().bornee = false;
    EXPECT_EQ(corrige(p, dt(2000, 6, 1, 12)), dt(2000, 6, 1, 12));
    EXPECT_FALSE(derniere.periodeTrouvee);
}

TEST_F(Banc, SansCorrectionLieuSuitLaDernierePeriode)
{
    corrige(unePeriode(code::Aucun), dt(2000, 6, 1));
    EXPECT_TRUE(derniere.SansCorrectionLieu);
    corrige(unePeriode(1), dt(2000, 6, 1));
    EXPECT_FALSE(derniere.SansCorrectionLieu);
}

TEST_F(Banc, CorrectionSaisonNEstEcriteQuePourLaNaissance)
{
    ctx.panneauNaissance.TexteCorrectionSaison = QStringLiteral("avant");
    corrige(unePeriode(1), dt(2000, 6, 1), {}, Lieux::Etude);
    EXPECT_EQ(ctx.panneauNaissance.TexteCorrectionSaison, QStringLiteral("avant"));
}

// Période à zones de 1942 : légendes dans l'ordre inverse de leurs clés.
const QString kLegendes = QStringLiteral("2 Zone libre,1 Zone occupée");

PeriodesLegales periodesAZones()
{
    return {periode(dt(1930, 1, 1), dt(1940, 1, 1), 0),
            periode(dt(1940, 1, 1), dt(1941, 1, 1), 2, QStringLiteral("1"), kLegendes),
            periode(dt(1940, 1, 1), dt(1941, 1, 1), 1, QStringLiteral("2"), kLegendes),
            periode(dt(1941, 1, 1), dt(1942, 1, 1), 5, QStringLiteral("3"), QStringLiteral("3 Autre"))};
}

TEST_F(Banc, LaZoneDeLaVilleChoisitLaLigneEtLElementDeLaListe)
{
    VilleCourante ville;
    ville.NumPays = 1;
    EXPECT_EQ(corrige(periodesAZones(), dt(1940, 6, 1, 12), ville), dt(1940, 6, 1, 10));
    const ListeZones& zones = ctx.panneauNaissance.zones;
    EXPECT_EQ(zones.elements,
              QStringList({QStringLiteral("1 Zone occupée"), QStringLiteral("2 Zone libre")}));
    EXPECT_EQ(zones.texte(), QStringLiteral("1 Zone occupée"));
    EXPECT_TRUE(zones.visible);
    EXPECT_TRUE(ctx.panneauNaissance.CadreZonesActif);
    EXPECT_FALSE(ctx.lieux.RemplissageZones);
    EXPECT_TRUE(avertissements.empty());
}

TEST_F(Banc, SansZoneDeVilleLaZoneMemoriseeDuLieuCompte)
{
    EXPECT_EQ(corrige(periodesAZones(), dt(1940, 6, 1, 12), {}, Lieux::Naissance, QStringLiteral("2")),
              dt(1940, 6, 1, 11));
    ctx.reglages.ZoneDateEtude = QStringLiteral("1");
    EXPECT_EQ(corrige(periodesAZones(), dt(1940, 6, 1, 12), {}, Lieux::Etude), dt(1940, 6, 1, 10));
    EXPECT_EQ(ctx.panneauEtude.zones.texte(), QStringLiteral("1 Zone occupée"));
    EXPECT_TRUE(avertissements.empty());
}

TEST_F(Banc, ZoneInconnueAvertitEtPrendLaPremiereLigne)
{
    for (const QString& cle : {QString(), QStringLiteral("A"), QStringLiteral("3")})
    {
        avertissements.clear();
        EXPECT_EQ(corrige(periodesAZones(), dt(1940, 6, 1, 12), {}, Lieux::Naissance, cle),
                  dt(1940, 6, 1, 10))
            << qPrintable(cle);
        ASSERT_EQ(avertissements.size(), 1) << qPrintable(cle);
        EXPECT_EQ(avertissements.front().titre, QStringLiteral("Sélection zone spéciale"));
        EXPECT_EQ(ctx.panneauNaissance.zones.selection, -1);
    }
}

TEST_F(Banc, LAvertissementDeZoneNeVientQuUneFoisParAction)
{
    {
        UneActionUtilisateur action(ctx.lieux);
        for (int jour = 1; jour <= 31; ++jour)
            corrige(periodesAZones(), dt(1940, 5, jour, 12), {}, Lieux::Etude);
    }
    EXPECT_EQ(avertissements.size(), 1);
    {
        UneActionUtilisateur action(ctx.lieux);
        corrige(periodesAZones(), dt(1940, 5, 1, 12), {}, Lieux::Etude);
    }
    EXPECT_EQ(avertissements.size(), 2) << "une nouvelle action avertit de nouveau";
}

TEST_F(Banc, SeuleLaCorrectionDuLieuDEtudeEffaceSaZone)
{
    ctx.reglages.ZoneDateEtude = QStringLiteral("2");
    corrige(unePeriode(1), dt(2000, 6, 1), {}, Lieux::Naissance);
    EXPECT_EQ(ctx.reglages.ZoneDateEtude, QStringLiteral("2"));
    EXPECT_EQ(sauvegardes, 0);
    EXPECT_FALSE(ctx.panneauNaissance.CadreZonesActif);
    EXPECT_FALSE(ctx.panneauNaissance.zones.visible);

    corrige(unePeriode(1), dt(2000, 6, 1), {}, Lieux::Etude);
    EXPECT_TRUE(ctx.reglages.ZoneDateEtude.isEmpty());
    EXPECT_EQ(sauvegardes, 1);
    EXPECT_FALSE(ctx.panneauEtude.zones.visible);
}

TEST_F(Banc, LeLieuDEtudeNeTouchePasAuCadreDeNaissance)
{
    corrige(periodesAZones(), dt(1940, 6, 1), {}, Lieux::Naissance, QStringLiteral("1"));
    corrige(unePeriode(1), dt(2000, 6, 1), {}, Lieux::Etude);
    EXPECT_TRUE(ctx.panneauNaissance.CadreZonesActif);
    EXPECT_TRUE(ctx.panneauNaissance.zones.visible);
}

TEST_F(Banc, SansPeriodeLesZonesRestentCommeEllesEtaient)
{
    corrige(periodesAZones(), dt(1940, 6, 1), {}, Lieux::Naissance, QStringLiteral("1"));
    corrige(periodesAZones(), dt(1990, 6, 1), {}, Lieux::Naissance, QStringLiteral("1"));
    EXPECT_TRUE(ctx.panneauNaissance.zones.visible);
    EXPECT_EQ(ctx.panneauNaissance.zones.texte(), QStringLiteral("1 Zone occupée"));
}

TEST_F(Banc, LaZoneNeSeCherchePasDansUnePeriodeSuivante)
{
    // La clé 3 n'existe que dans la période de 1941 : en 1940 la première ligne est prise.
    VilleCourante ville;
    ville.NumPays = 3;
    EXPECT_EQ(corrige(periodesAZones(), dt(1940, 6, 1, 12), ville), dt(1940, 6, 1, 10));
    EXPECT_EQ(avertissements.size(), 1);
}

TEST_F(Banc, RegleEteDUnePeriodeAZones)
{
    const QString legendes = QStringLiteral("1 Est,2 Ouest");
    const PeriodesLegales p = {periode(dt(2000, 1, 1), dt(2010, 1, 1), code::EteZones, QStringLiteral("1"),
                                       legendes, QStringLiteral("1,2,1,3,10,2,3")),
                               periode(dt(2000, 1, 1), dt(2010, 1, 1), code::EteZones, QStringLiteral("2"),
                                       legendes, QStringLiteral("0,1,1,3,10,2,3"))};
    VilleCourante ouest;
    ouest.NumPays = 2;
    EXPECT_EQ(corrige(p, dt(2009, 7, 1, 12), ouest), dt(2009, 7, 1, 11));
    EXPECT_EQ(corrige(p, dt(2009, 1, 1, 12), ouest), dt(2009, 1, 1, 12));
}

TEST_F(Banc, RegleEteDeZonesSansSaLigneDeZoneNeCouvreRien)
{
    EXPECT_EQ(corrige(unePeriode(code::EteZones, {}, QStringLiteral("1,2,1,3,10,2,3")), dt(2009, 7, 1, 12)),
              dt(2009, 7, 1, 12));
    EXPECT_FALSE(derniere.periodeTrouvee);
}

// Une période à zones dont chaque zone suit sa règle : le comment tient les légendes, la règle est
// dans correction (deuxième dimanche de mars, premier de novembre, à 2 h).
TEST_F(Banc, RegleAuRangDUnePeriodeAZonesLueDansCorrection)
{
    const QString legendes = QStringLiteral("1 Terre-Neuve,3 Est,5 Saskatchewan");
    const PeriodesLegales p = {periode(dt(2012, 1, 1), dt(9999, 12, 31), code::EteRang, QStringLiteral("1"),
                                       legendes, QStringLiteral("-3.3,-2.3,1,3,11,2,2,2,p")),
                               periode(dt(2012, 1, 1), dt(9999, 12, 31), code::EteRang, QStringLiteral("3"),
                                       legendes, QStringLiteral("-5,-4,1,3,11,2,2,2,p")),
                               periode(dt(2012, 1, 1), dt(9999, 12, 31), -6, QStringLiteral("5"), legendes)};
    struct Cas
    {
        int zone;
        ValeurDate legale, universelle;
    };
    for (const Cas& c : {
             // 2100 : le 1er mars est un lundi, l'été va du 14 mars 2 h au 7 novembre 2 h.
             Cas{3, dt(2100, 3, 14, 1, 59), dt(2100, 3, 14, 6, 59)},
             Cas{3, dt(2100, 3, 14, 3, 0), dt(2100, 3, 14, 7, 0)},
             Cas{3, dt(2100, 11, 7, 1, 59), dt(2100, 11, 7, 5, 59)},
             Cas{3, dt(2100, 11, 7, 2, 0), dt(2100, 11, 7, 7, 0)},
             Cas{1, dt(5000, 7, 1, 12), dt(5000, 7, 1, 14, 30)},
             Cas{1, dt(5000, 1, 1, 12), dt(5000, 1, 1, 15, 30)},
             Cas{5, dt(9998, 7, 1, 12), dt(9998, 7, 1, 18)},
         })
    {
        VilleCourante ville;
        ville.NumPays = c.zone;
        EXPECT_EQ(corrige(p, c.legale, ville).formatJJMMAAAAHHmm(), c.universelle.formatJJMMAAAAHHmm())
            << c.zone << " " << qPrintable(c.legale.formatJJMMAAAAHHmm());
    }
    EXPECT_TRUE(avertissements.empty());
}

// Un thème ou une uranologie corrige beaucoup d'heures : la fenêtre reçoit chaque avertissement
// distinct une fois, dans l'ordre où il est venu, et enregistre les réglages si une correction les
// a changés.
TEST(SuitesCorrections, ChaqueAvertissementUneFoisDansLOrdre)
{
    const Avertissement zone{QStringLiteral("Sélection zone spéciale"), QStringLiteral("zone")};
    const Avertissement periode{QStringLiteral("Heure légale"), QStringLiteral("période")};
    CorrectionLegale avecZone;
    avecZone.avertissement = zone;
    CorrectionLegale avecPeriode;
    avecPeriode.avertissement = periode;
    CorrectionLegale reglages;
    reglages.reglagesChanges = true;

    SuitesCorrections suites;
    for (const CorrectionLegale& c : {avecZone, CorrectionLegale{}, avecPeriode, avecZone, avecPeriode})
        suites.retiens(c);
    EXPECT_EQ(suites.avertissements, (std::vector<Avertissement>{zone, periode}));
    EXPECT_FALSE(suites.reglagesChanges);
    suites.retiens(reglages);
    suites.retiens(CorrectionLegale{});
    EXPECT_TRUE(suites.reglagesChanges) << "une correction qui ne change rien ne l'efface pas";
}

TEST(ValeursHMn, MinutesArrondiesAuPlusProche)
{
    struct Cas
    {
        double hmn;
        int minutes;
    };
    for (const Cas& c : {Cas{4.54, 294}, Cas{-0.3, -30}, Cas{0.09, 9}, Cas{2.2, 140}, Cas{-3.3, -210},
                         Cas{1.299999, 90}, Cas{-4.3, -270}})
        EXPECT_EQ(MinutesHMn(c.hmn), c.minutes) << c.hmn;
}

TEST(ValeursHMn, NombreEnTeteEtFormat)
{
    EXPECT_DOUBLE_EQ(LisNombreEnTete(u" 2.5abc"), 2.5);
    EXPECT_DOUBLE_EQ(LisNombreEnTete(u"-3.3"), -3.3);
    EXPECT_DOUBLE_EQ(LisNombreEnTete(u"p"), 0.0);
    EXPECT_DOUBLE_EQ(LisNombreEnTete(u"-.5"), -0.5);
    EXPECT_DOUBLE_EQ(LisNombreEnTete(u"+7."), 7.0);
    EXPECT_DOUBLE_EQ(LisNombreEnTete(u"-"), 0.0);
    EXPECT_DOUBLE_EQ(LisNombreEnTete(u""), 0.0);
    EXPECT_EQ(FormatHeuresCorrection(-2), QStringLiteral("-2.00"));
    EXPECT_EQ(FormatHeuresCorrection(0.5), QStringLiteral(".50"));
    EXPECT_EQ(FormatHeuresCorrection(-0.001), QStringLiteral(".00"));
    EXPECT_EQ(DateSerie(2009, 13, 1), dt(2010, 1, 1));
    EXPECT_EQ(DateSerie(2009, 3, 0), dt(2009, 2, 28));
}

} // namespace
