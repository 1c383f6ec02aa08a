// Piliers du jour, de l'heure et des années de naissance et d'étude.
#include "calendar/Elements.h"
#include "calendar/PilierAnnee.h"
#include "calendar/PilierAnneeEtude.h"
#include "calendar/PilierHeure.h"
#include "calendar/PilierJour.h"
#include "test_piliers_contexte.h"

#include <gtest/gtest.h>

using namespace calendrier;

namespace
{

ValeurDate D(int annee, int mois, int jour, int heure = 0, int minute = 0, int seconde = 0)
{
    return ValeurDate::depuis(annee, mois, jour, heure, minute, seconde);
}

// Écart de la seconde date à la première dans le cycle des jours, 0 à 59.
int EcartCycle(ValeurDate a, ValeurDate b)
{
    return (NumeroJourCycle(b) - NumeroJourCycle(a) + 60) % 60;
}

} // namespace

TEST(PilierJour, NumerosDuCycle)
{
    const struct
    {
        ValeurDate jour;
        int numero;
    } cas[] = {
        {D(2000, 1, 1), 55},  {D(1899, 12, 31), 10}, {D(1900, 1, 1), 11},
        {D(1900, 2, 28), 9},  {D(1900, 3, 1), 10},   {D(1949, 10, 1), 1}, // Giáp Tý
        {D(1582, 10, 4), 10}, {D(1582, 10, 15), 11},                      // la réforme ne rompt pas le cycle
    };
    for (const auto& c : cas)
        EXPECT_EQ(NumeroJourCycle(c.jour), c.numero) << c.jour.formatJJMMAAAA().toStdString();
}

TEST(PilierJour, JoursConsecutifsDansLeCalendrierGregorien)
{
    // Les passages d'année séculaire, puis tous les jours de 1583 à 2600.
    for (int annee : {1700, 1800, 1900, 2000, 2100, 2400, 2500})
        EXPECT_EQ(EcartCycle(D(annee, 12, 31), D(annee + 1, 1, 1)), 1) << annee;
    for (ValeurDate jour = D(1583, 1, 1); jour < D(2600, 1, 1); jour = jour.plusJours(1))
        ASSERT_EQ(EcartCycle(jour, jour.plusJours(1)), 1) << jour.formatJJMMAAAA().toStdString();
}

TEST(PilierJour, AnneesBissextilesDuCalendrierJulien)
{
    // 1500 a son 29 février dans le calendrier julien : le 1er mars vient deux jours après le 28.
    EXPECT_EQ(EcartCycle(D(1500, 2, 28), D(1500, 3, 1)), 2);
    EXPECT_EQ(EcartCycle(D(1500, 12, 31), D(1501, 1, 1)), 1);
    EXPECT_EQ(EcartCycle(D(1581, 12, 31), D(1582, 1, 1)), 1);
}

TEST(PilierJour, OptionDHeurePorteAuMeridienDeReference)
{
    // Lieu à 0 h 09 à l'est : 7 h 36 de plus jusqu'au méridien de référence.
    Contexte ctx = ContexteAvecArbres();
    ctx.lieux.DecalHeuresRef(Lieux::Naissance) = 7;
    ctx.lieux.DecalMinutesRef(Lieux::Naissance) = 36;
    const ValeurDate naissance = D(2000, 1, 1, 23, 30);

    Resultat<const FicheArbre*> sans = CalculJourChinois(calendrier::Calendrier(ctx), naissance,
                                                         ctx.lieux.decalageReference(Lieux::Naissance));
    ASSERT_TRUE(sans.ok());
    EXPECT_EQ(sans.valeur()->num, 55);
    ctx.options.HeuresDarinko = true;
    Resultat<const FicheArbre*> avec = CalculJourChinois(calendrier::Calendrier(ctx), naissance,
                                                         ctx.lieux.decalageReference(Lieux::Naissance));
    ASSERT_TRUE(avec.ok());
    EXPECT_EQ(avec.valeur()->num, 56);
}

TEST(PilierJour, TextesDuPilierEtPalaisDeLAnimal)
{
    Contexte ctx = ContexteAvecArbres();
    // Un animal complété de blancs et en casse mixte porte encore son couple.
    ctx.palais.TabPalais(1).Animal = "Rat       ";
    TextesPilier t;
    Resultat<const FicheArbre*> ligne =
        CalculJourChinois(calendrier::Calendrier(ctx), D(1949, 10, 1, 12), {}); // Giáp Tý
    ASSERT_TRUE(ligne.ok());
    RempliTextesPilier(calendrier::Calendrier(ctx), t, *ligne.valeur());
    EXPECT_EQ(t.Tronc, "GIAP");
    EXPECT_EQ(t.Arbre, "RAT");
    EXPECT_EQ(t.TexteArbre, t.NomTronc + " RAT");
    EXPECT_EQ(t.TexteQualite, "YANG - Métal");
    EXPECT_EQ(t.ElementTronc, "Bois");
    EXPECT_EQ(t.Branche, "Tî");
    EXPECT_EQ(t.NuanceBranche, "nuance 1");

    // Aucun palais ne porte l'animal du jour suivant : la branche et la nuance restent.
    ctx.palais.TabPalais(2).Animal.clear();
    ligne = CalculJourChinois(calendrier::Calendrier(ctx), D(1949, 10, 2, 12), {}); // Ất Sửu
    ASSERT_TRUE(ligne.ok());
    RempliTextesPilier(calendrier::Calendrier(ctx), t, *ligne.valeur());
    EXPECT_EQ(t.Arbre, "BUFFLE");
    EXPECT_EQ(t.Branche, "Tî");
    EXPECT_EQ(t.NuanceBranche, "nuance 1");
}

TEST(PilierJour, TableAbsenteRendUneErreur)
{
    Contexte ctx;
    Resultat<const FicheArbre*> r = CalculJourChinois(calendrier::Calendrier(ctx), D(2000, 1, 1), {});
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.erreur().message.contains("ARBRES"));
}

TEST(PilierHeure, HeuresDoubles)
{
    const struct
    {
        int heure, minute, seconde;
        bool darinko;
        int attendue;
    } cas[] = {
        {23, 0, 0, false, 1},   {0, 59, 0, false, 1},  {0, 59, 59, false, 1}, {1, 0, 0, false, 2},
        {22, 59, 0, false, 12}, {12, 0, 0, false, 7},  {0, 0, 0, true, 1},    {1, 59, 0, true, 1},
        {2, 0, 0, true, 2},     {23, 59, 0, true, 12}, {23, 0, 0, true, 12},
    };
    for (const auto& c : cas)
    {
        Options o;
        o.HeuresDarinko = c.darinko;
        EXPECT_EQ(NumeroHeureChinoise(o, D(2000, 1, 1, c.heure, c.minute, c.seconde)), c.attendue)
            << c.heure << ":" << c.minute << ":" << c.seconde << (c.darinko ? " avec l'option" : "");
    }
}

TEST(PilierHeure, PilierParLeTroncDuJour)
{
    Contexte ctx = ContexteAvecArbres();
    const struct
    {
        const char* tronc;
        ValeurDate heure;
        int double_, numero;
    } cas[] = {
        {"KY", D(2000, 1, 1, 13, 30), 8, 8},
        {"QUY", D(2000, 1, 1, 22, 0), 12, 60},
        {"giap", D(2000, 1, 1, 23, 30), 1, 1},
        {"MAU", D(2000, 1, 1, 12, 0), 7, 55},
    };
    for (const auto& c : cas)
    {
        Resultat<PilierHeure> p = CalculHeureChinoise(calendrier::Calendrier(ctx), c.tronc, c.heure);
        ASSERT_TRUE(p.ok()) << c.tronc;
        EXPECT_EQ(p->heure, c.double_) << c.tronc;
        EXPECT_EQ(p->ligne->num, c.numero) << c.tronc;
        EXPECT_EQ(p->numero, c.numero) << c.tronc;
    }

    EXPECT_FALSE(CalculHeureChinoise(calendrier::Calendrier(ctx), "", D(2000, 1, 1, 12)).ok());
    EXPECT_EQ(NumeroHeureChinoise(ctx.options, D(2000, 1, 1, 3, 10)), 3);
}

TEST(PilierAnnee, NumerosDuCycleDesAnnees)
{
    EXPECT_EQ(NumeroCycleAnnee(1984), 1);
    EXPECT_EQ(NumeroCycleAnnee(2043), 60);
    EXPECT_EQ(NumeroCycleAnnee(1983), 60);
    EXPECT_EQ(NumeroCycleAnnee(100), 37); // Canh Tý, 96 ans après la Giáp Tý de l'an 4
}

TEST(PilierAnnee, QualiteCosmique)
{
    // 1984 est une année YANG (Giáp Tý), 1985 une année YIN (Ất Sửu).
    const struct
    {
        int annee;
        bool homme;
        const char* qualitecosm;
    } cas[] = {{1984, true, "C"}, {1985, false, "C"}, {1984, false, "I"}, {1985, true, "I"}};
    for (const auto& c : cas)
    {
        Contexte ctx = ContexteAvecArbres();
        PersonneNaissance p;
        p.homme = c.homme;
        Resultat<AnneeNatale> a = CalculArbreAnnee(calendrier::Calendrier(ctx), ctx.calendrier, c.annee, p);
        ASSERT_TRUE(a.ok());
        EXPECT_EQ(a->qualitecosm, c.qualitecosm) << c.annee << (c.homme ? " homme" : " femme");
        EXPECT_EQ(ctx.calendrier.TexteQualiteCosmique, QString(c.qualitecosm) == "C"
                                                           ? "Qualité cosmique : Cohérente"
                                                           : "Qualité cosmique : Incohérente");
    }
}

TEST(PilierAnnee, ValeursEtTextesDeLAnneeDeNaissance)
{
    Contexte ctx = ContexteAvecArbres();
    PersonneNaissance p;
    p.homme = false;
    p.nom = "Durand";
    p.prenom = "Lucie";
    p.dateCorrigee = "08/08/2000 20:01";
    p.heureLegale = "21:15";
    p.corrige = true;
    p.pays = "France";
    p.ville = "Lyon";
    Resultat<AnneeNatale> a =
        CalculArbreAnnee(calendrier::Calendrier(ctx), ctx.calendrier, 2000, p); // Canh Thìn, cycle 17
    ASSERT_TRUE(a.ok());
    const ResultatsCalendrier& r = ctx.calendrier;
    EXPECT_EQ(r.TroncAnnee, "CANH");
    EXPECT_EQ(r.NumTroncAnnee, 7);
    EXPECT_EQ(r.BrancheAnnee, "Thin");
    EXPECT_EQ(r.NumBrancheAnnee, 5);
    EXPECT_EQ(r.NuanceBrancheAnnee, "nuance 5");
    EXPECT_EQ(r.NumElementNatal, NumeroElement(r.ElementNatal));
    EXPECT_NE(r.NumElementNatal, 0);
    EXPECT_EQ(r.TexteNom, "Durand Lucie");
    EXPECT_EQ(r.TexteNaissance, "Femme : YIN      Née le : 08/08/2000 20:01 (solaire) – 21:15 (légale)\rPays "
                                ": France - Ville : Lyon");
    EXPECT_TRUE(r.TexteAnneeChinoise.startsWith("Année Chinoise : Thin CANH\r DRAGON "));
    EXPECT_EQ(r.TexteAnneeChinoise.count('\r'), 3);
    // L'étiquette de l'image est le numéro du cycle, sa clé le numéro du signe.
    EXPECT_EQ(a->etiquette, "17");
    EXPECT_EQ(a->cleImage, "S5");
    EXPECT_EQ(a->NUMMOISCHIN, 17);
    EXPECT_EQ(a->SECTEURPERSO, 5);
    EXPECT_TRUE(a->ANNEECHIN.startsWith("DRAGON "));
    EXPECT_EQ(a->Destin, r.NomArbreNatal);

    // Sans « Corrige », le texte finit par la ville seule.
    p.corrige = false;
    ASSERT_TRUE(CalculArbreAnnee(calendrier::Calendrier(ctx), ctx.calendrier, 2000, p).ok());
    EXPECT_TRUE(r.TexteNaissance.endsWith(" (légale)\rLyon"));
}

TEST(PilierAnnee, TableAbsenteNeDonneRienAEcrire)
{
    Contexte ctx;
    ctx.calendrier.TroncAnnee = "AT";
    EXPECT_FALSE(CalculArbreAnnee(calendrier::Calendrier(ctx), ctx.calendrier, 2000, {}).ok());
    EXPECT_EQ(ctx.calendrier.TroncAnnee, "AT");
}

TEST(PilierAnneeEtude, AnneeChinoiseDeLaDateDEtude)
{
    const struct
    {
        ValeurDate etude;
        bool darinko;
        int annee;
    } cas[] = {
        {D(2023, 1, 10, 12), false, 2022},     {D(2023, 1, 22, 0, 30), false, 2023},
        {D(2023, 1, 21, 23, 30), false, 2023}, // 23 h la veille : déjà l'année nouvelle
        {D(2023, 1, 21, 23, 30), true, 2022},  // avec l'option, l'année commence à 0 h
        {D(2023, 1, 21, 22, 59), false, 2022},
    };
    for (const auto& c : cas)
    {
        Contexte ctx = ContexteAvecArbres();
        ctx.options.HeuresDarinko = c.darinko;
        Resultat<AnneeEtude> a = CalculAnneeEtude(calendrier::Calendrier(ctx), ctx.calendrier, c.etude);
        ASSERT_TRUE(a.ok());
        EXPECT_EQ(a->AnneeEtudeChin, c.annee) << c.etude.formatJJMMAAAAHHmm().toStdString();
        EXPECT_EQ(ctx.calendrier.AnneeEtudeChin, c.annee);
        // Le Nouvel An qui ouvre l'année d'étude.
        EXPECT_EQ(a->DateNouvelAn, c.annee == 2023 ? D(2023, 1, 22) : D(2022, 2, 1));
    }
}

TEST(PilierAnneeEtude, BrancheEtTroncPourLesAstresAnnuels)
{
    Contexte ctx = ContexteAvecArbres();
    Resultat<AnneeEtude> a = CalculAnneeEtude(calendrier::Calendrier(ctx), ctx.calendrier,
                                              D(2022, 6, 1, 12)); // Nhâm Dần, cycle 39
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a->branche, 3);
    EXPECT_EQ(a->tronc, 9);
    const ResultatsCalendrier& r = ctx.calendrier;
    EXPECT_EQ(r.NumCycleAnneeEtude, 39);
    EXPECT_EQ(r.TexteNumAnneeEtude, "(39)");
    EXPECT_EQ(r.BrancheCycleAnneeEtude, "Dan");
    EXPECT_EQ(r.anneeEtude.Arbre, "TIGRE");
    EXPECT_EQ(r.anneeEtude.Tronc, "NHAM");
    // La recherche par numéro de tronc n'écrit ni la qualité, ni le tronc nommé, ni le palais.
    EXPECT_TRUE(r.QualiteAnneeEtude.isEmpty());
    EXPECT_TRUE(r.anneeEtude.NomTronc.isEmpty());
    EXPECT_TRUE(r.anneeEtude.Branche.isEmpty());

    Resultat<QString> tronc = CalculTroncAnneeEtude(calendrier::Calendrier(ctx), ctx.calendrier, 2022);
    ASSERT_TRUE(tronc.ok());
    EXPECT_EQ(tronc.valeur(), "NHAM");
    EXPECT_EQ(r.QualiteAnneeEtude, "YANG");
    EXPECT_EQ(r.anneeEtude.ElementTronc, "Eau");
    EXPECT_EQ(r.anneeEtude.Branche, "Dan");
    EXPECT_EQ(r.anneeEtude.NuanceBranche, "nuance 3");
    EXPECT_EQ(r.TexteAnneeEtude,
              r.anneeEtude.NomTronc + "   YANG - " + r.anneeEtude.Element + "\r" + r.anneeEtude.NomArbre);
}
