// Mois et jour lunaires de naissance et d'étude, et les quatre piliers d'une naissance.
#include "calendar/MoisLunaire.h"
#include "calendar/PilierAnnee.h"
#include "calendar/PilierHeure.h"
#include "calendar/PilierJour.h"
#include "test_piliers_contexte.h"

#include <gtest/gtest.h>

using namespace calendrier;

namespace
{

ValeurDate D(int annee, int mois, int jour, int heure = 0, int minute = 0)
{
    return ValeurDate::depuis(annee, mois, jour, heure, minute);
}

// Le mois et le jour lunaires de naissance, pour le tronc de l'année chinoise de la date.
Resultat<MoisNaissance> MoisDeNaissance(Contexte& ctx, ValeurDate naissance)
{
    const Resultat<AnneeNatale> annee =
        CalculArbreAnnee(calendrier::Calendrier(ctx), ctx.calendrier,
                         AnneeChinoiseDe(calendrier::Calendrier(ctx), naissance).annee, {});
    if (!annee)
        return annee.erreur();
    return CalculMoisChinois(calendrier::Calendrier(ctx), naissance,
                             ctx.lieux.decalageReference(Lieux::Naissance), ctx.calendrier.TroncAnnee);
}

// Naissances dont la date lunaire et les piliers sont ceux des almanachs publics (heure
// solaire proche de celle du méridien de référence, sans l'option d'heure).
struct Naissance
{
    ValeurDate instant;
    int anneeChinoise, mois, jour;
    int cycleAnnee, cycleMois, cycleJour, cycleHeure;
};

const Naissance kAlmanachs[] = {
    // 1er octobre 1949 : année Kỷ Sửu, huitième mois (Quý Dậu), 10e jour, jour Giáp Tý, heure Nhâm Thân.
    {D(1949, 10, 1, 15), 1949, 8, 10, 26, 10, 1, 9},
    // 1er janvier 2000 : année Kỷ Mão, onzième mois (Bính Tý), 25e jour, jour et heure Mậu Ngọ.
    {D(2000, 1, 1, 12), 1999, 11, 25, 16, 13, 55, 55},
    // 8 août 2008 au soir : année Mậu Tý, septième mois (Canh Thân), 8e jour, jour Canh Thìn, heure Bính
    // Tuất.
    {D(2008, 8, 8, 20, 8), 2008, 7, 8, 25, 57, 17, 23},
    // Nouvel An de 2023 : année Quý Mão, premier mois (Giáp Dần), jour Canh Thìn, heure Tân Tỵ.
    {D(2023, 1, 22, 10), 2023, 1, 1, 40, 51, 17, 18},
    // 25 mars 2023 : quatrième jour du deuxième mois intercalaire, qui a le pilier du deuxième mois (Ất Mão).
    {D(2023, 3, 25, 12), 2023, 2, 4, 40, 52, 19, 43},
    // Veille du Nouvel An de 1985 : trentième jour du douzième mois de Giáp Tý (Đinh Sửu).
    {D(1985, 2, 19, 12), 1984, 12, 30, 1, 14, 26, 7},
    // Nouvel An de 1985 : année Ất Sửu, premier mois (Mậu Dần).
    {D(1985, 2, 20, 12), 1985, 1, 1, 2, 15, 27, 19},
    // 31 décembre 2033 : dixième jour du onzième mois intercalaire de Quý Sửu (Giáp Tý).
    {D(2033, 12, 31, 12), 2033, 11, 10, 50, 1, 53, 31},
};

} // namespace

TEST(MoisLunaire, QuatrePiliersDesAlmanachs)
{
    for (const Naissance& n : kAlmanachs)
    {
        const std::string quand = n.instant.formatJJMMAAAAHHmm().toStdString();
        Contexte ctx = ContexteAvecArbres();
        const int annee = AnneeChinoiseDe(calendrier::Calendrier(ctx), n.instant).annee;
        EXPECT_EQ(annee, n.anneeChinoise) << quand;
        Resultat<AnneeNatale> an = CalculArbreAnnee(calendrier::Calendrier(ctx), ctx.calendrier, annee, {});
        ASSERT_TRUE(an.ok()) << quand;
        EXPECT_EQ(an->NUMMOISCHIN, n.cycleAnnee) << quand;

        const Resultat<MoisNaissance> m =
            CalculMoisChinois(calendrier::Calendrier(ctx), n.instant,
                              ctx.lieux.decalageReference(Lieux::Naissance), ctx.calendrier.TroncAnnee);
        ASSERT_TRUE(m.ok()) << quand;
        EXPECT_EQ(m->mois, n.mois) << quand;
        EXPECT_EQ(m->jour, n.jour) << quand;
        Resultat<const FicheArbre*> mois = PilierDuMois(ctx.arbres, ctx.calendrier.TroncAnnee, n.mois);
        ASSERT_TRUE(mois.ok());
        EXPECT_EQ(mois.valeur()->num, n.cycleMois) << quand;
        EXPECT_EQ(m->NumSigneMois, mois.valeur()->Numsigne) << quand;

        Resultat<const FicheArbre*> jour = CalculJourChinois(calendrier::Calendrier(ctx), n.instant,
                                                             ctx.lieux.decalageReference(Lieux::Naissance));
        ASSERT_TRUE(jour.ok());
        EXPECT_EQ(jour.valeur()->num, n.cycleJour) << quand;
        Resultat<PilierHeure> heure =
            CalculHeureChinoise(calendrier::Calendrier(ctx), jour.valeur()->Tronc, n.instant);
        ASSERT_TRUE(heure.ok());
        EXPECT_EQ(heure->ligne->num, n.cycleHeure) << quand;
    }
}

TEST(MoisLunaire, TexteDuMoisDeNaissance)
{
    Contexte ctx = ContexteAvecArbres();
    const Resultat<MoisNaissance> m = MoisDeNaissance(ctx, D(2008, 8, 8, 20, 8));
    ASSERT_TRUE(m.ok());
    const QStringList lignes = m->TexteMoisChinois.split('\r');
    ASSERT_EQ(lignes.size(), 4);
    EXPECT_EQ(lignes[0], "Mois chinois : 7, Than CANH");
    EXPECT_TRUE(lignes[1].endsWith(" SINGE"));
    EXPECT_TRUE(lignes[2].startsWith(" YANG - "));
}

TEST(MoisLunaire, MoisEtJourDeNaissance)
{
    const struct
    {
        ValeurDate naissance;
        int mois, jour;
    } cas[] = {
        // 2023 répète son deuxième mois : la lunaison du 22 mars garde le numéro 2.
        {D(2023, 3, 25, 12), 2, 4},
        {D(2023, 4, 25, 12), 3, 6},
        // En 2000, la première nouvelle lune est le 7 janvier et le Nouvel An la suivante :
        // avant elle, le onzième mois ouvert le 8 décembre 1999 ; après, le douzième.
        {D(2000, 1, 3, 12), 11, 27},
        {D(2000, 1, 10, 12), 12, 4},
        // En 2023, la première nouvelle lune (22 janvier) ouvre l'année : avant elle, le douzième mois.
        {D(2023, 1, 10, 12), 12, 19},
        // Le jour d'une nouvelle lune est le premier du mois, quelle que soit l'heure.
        {D(2023, 2, 20, 0, 30), 2, 1},
        {D(2023, 2, 20, 12, 30), 2, 1},
        {D(2023, 2, 20, 23, 30), 2, 1},
    };
    for (const auto& c : cas)
    {
        Contexte ctx = ContexteAvecArbres();
        const Resultat<MoisNaissance> m = MoisDeNaissance(ctx, c.naissance);
        ASSERT_TRUE(m.ok());
        const std::string quand = c.naissance.formatJJMMAAAAHHmm().toStdString();
        EXPECT_EQ(m->mois, c.mois) << quand;
        EXPECT_EQ(m->jour, c.jour) << quand;
    }
    Contexte ctx = ContexteAvecArbres();
    const Resultat<MoisEtude> etude =
        CalculMoisChinoisEtude(calendrier::Calendrier(ctx), D(2023, 3, 25, 12), {});
    ASSERT_TRUE(etude.ok());
    EXPECT_EQ(etude->MoisIntercalaire, 2);
}

TEST(MoisLunaire, OptionDHeureAuMeridienDeReference)
{
    // Un lieu à l'est du méridien de référence (décalage négatif jusqu'à lui) : juste après
    // minuit, la naissance tombe encore la veille de la nouvelle lune du 20 février 2023.
    Contexte ctx = ContexteAvecArbres();
    ASSERT_TRUE(CalculArbreAnnee(calendrier::Calendrier(ctx), ctx.calendrier, 2023, {}).ok());
    const ValeurDate naissance = D(2023, 2, 20, 0, 10);
    const DecalageReference lieu{-1, -20};
    Resultat<MoisNaissance> m =
        CalculMoisChinois(calendrier::Calendrier(ctx), naissance, lieu, ctx.calendrier.TroncAnnee);
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(m->mois, 2);
    ctx.options.HeuresDarinko = true;
    m = CalculMoisChinois(calendrier::Calendrier(ctx), naissance, lieu, ctx.calendrier.TroncAnnee);
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(m->mois, 1);
    EXPECT_EQ(m->jour, 29);
}

TEST(MoisLunaireEtude, LeJourCommenceA23HeuresSansLOption)
{
    // Le deuxième mois de 2023 commence le 20 février ; le premier a 29 jours.
    const struct
    {
        ValeurDate etude;
        bool darinko;
        int mois, jour;
    } cas[] = {
        {D(2023, 2, 19, 23, 30), false, 2, 1},  {D(2023, 2, 19, 23, 0), false, 2, 1},
        {D(2023, 2, 19, 22, 59), false, 1, 29}, {D(2023, 2, 19, 23, 30), true, 1, 29},
        {D(2023, 2, 20, 0, 0), true, 2, 1},
    };
    for (const auto& c : cas)
    {
        Contexte ctx = ContexteAvecArbres();
        ctx.options.HeuresDarinko = c.darinko;
        const Resultat<MoisEtude> m = CalculMoisChinoisEtude(calendrier::Calendrier(ctx), c.etude, {});
        ASSERT_TRUE(m.ok());
        const std::string quand =
            c.etude.formatJJMMAAAAHHmm().toStdString() + (c.darinko ? " avec l'option" : "");
        EXPECT_EQ(m->mois, c.mois) << quand;
        EXPECT_EQ(m->jour, c.jour) << quand;
    }
}

TEST(MoisLunaireEtude, NouvellesLunesQuiBornentLeMois)
{
    Contexte ctx = ContexteAvecArbres();
    for (ValeurDate jour = D(2023, 1, 1, 12); jour < D(2024, 3, 1); jour = jour.plusJours(7))
    {
        const Resultat<MoisEtude> m = CalculMoisChinoisEtude(calendrier::Calendrier(ctx), jour, {});
        ASSERT_TRUE(m.ok());
        const double duree = m->suivant.serie() - m->debut.serie();
        EXPECT_GE(duree, 29.0) << jour.formatJJMMAAAA().toStdString();
        EXPECT_LE(duree, 30.0) << jour.formatJJMMAAAA().toStdString();
        EXPECT_LE(m->debut.dateSeule(), jour);
        EXPECT_GE(m->jour, 1);
        EXPECT_LE(m->jour, 30);
    }
}

TEST(MoisLunaireEtude, PiliersDuMois)
{
    const struct
    {
        ValeurDate etude;
        int mois, cycleMois;
    } cas[] = {
        {D(2023, 3, 10, 12), 2, 52}, // deuxième mois de Quý Mão : Ất Mão
        {D(2023, 4, 10, 12), 2, 52}, // le mois intercalaire reprend son numéro et son pilier
        {D(2023, 4, 25, 12), 3, 53},
        // Douzième mois de Quý Mão, ouvert le 11 janvier 2024 avant le Nouvel An : Ất Sửu.
        {D(2024, 1, 20, 12), 12, 2},
        {D(2024, 2, 12, 12), 1, 3}, // premier mois de Giáp Thìn : Bính Dần
    };
    for (const auto& c : cas)
    {
        Contexte ctx = ContexteAvecArbres();
        const Resultat<MoisEtude> m = CalculMoisChinoisEtude(calendrier::Calendrier(ctx), c.etude, {});
        ASSERT_TRUE(m.ok());
        GardeMoisEtude(calendrier::Calendrier(ctx), ctx.calendrier, m.valeur());
        const std::string quand = c.etude.formatJJMMAAAA().toStdString();
        EXPECT_EQ(ctx.calendrier.MoisChinEtude, c.mois) << quand;
        Resultat<const FicheArbre*> attendu = ArbreParNumero(ctx.arbres, c.cycleMois);
        ASSERT_TRUE(attendu.ok());
        EXPECT_EQ(ctx.calendrier.moisEtude.Tronc, attendu.valeur()->Tronc) << quand;
        EXPECT_EQ(ctx.calendrier.moisEtude.Arbre, attendu.valeur()->Arbre) << quand;
    }
}

TEST(MoisLunaire, PremierMoisDeChaqueTronc)
{
    const char* const premiers[][2] = {{"GIAP", "BINH"}, {"AT", "MAU"},   {"BINH", "CANH"}, {"DINH", "NHAM"},
                                       {"MAU", "GIAP"},  {"KY", "BINH"},  {"CANH", "MAU"},  {"Tan", "CANH"},
                                       {"NHAM", "NHAM"}, {"quy", "GIAP"}, {"", ""},         {"XX", ""}};
    for (const auto& p : premiers)
        EXPECT_EQ(TroncPremierMois(p[0]), p[1]) << p[0];
    // Sans tronc d'année connu, le pilier du mois n'est pas trouvé.
    Contexte ctx = ContexteAvecArbres();
    EXPECT_FALSE(
        CalculMoisChinois(calendrier::Calendrier(ctx), D(2023, 3, 25, 12), {}, ctx.calendrier.TroncAnnee)
            .ok());
}
