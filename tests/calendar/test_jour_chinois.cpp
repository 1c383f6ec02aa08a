// Le jour et l'heure chinois d'une heure solaire du lieu d'étude, et le mois lunaire qui les
// contient : une seule règle pour le thème, les pages de calendrier et la recherche.
#include "calendar/DecalageLieu.h"
#include "calendar/JourChinois.h"
#include "calendar/MoisLunaire.h"
#include "calendar/NouvellesLunes.h"
#include "shared/Contexte.h"
#include "test_piliers_contexte.h"

#include <gtest/gtest.h>

using namespace calendrier;

namespace
{

ValeurDate D(int annee, int mois, int jour, int heure = 0, int minute = 0)
{
    return ValeurDate::depuis(annee, mois, jour, heure, minute);
}

// Le décalage au méridien de référence d'une ville de décalage « h.mn » donné.
DecalageReference Lieu(double decalage)
{
    Lieux lieux;
    CalculeDecalageLieu(lieux, Lieux::Etude, decalage);
    return lieux.decalageReference(Lieux::Etude);
}

struct Ville
{
    const char* nom;
    double decalage;
};
// À l'ouest du méridien de référence, loin ou près, et presque dessus.
const Ville kVilles[] = {{"Paris", 0.09}, {"Montréal", -4.54}, {"Pékin", 7.46}, {"Hà Nội", 7.03}};

} // namespace

// La première minute du jour de chaque nouvelle lune de 1900 à 2100 est le premier jour de son
// mois, et la minute d'avant le dernier jour du mois précédent, jamais au-delà de sa longueur.
// Avec les heures dès minuit, ce jour commence au minuit exact du méridien de référence, qui
// tombe à une minute près de Pékin.
TEST(JourChinois, LaPremiereMinuteDuJourDeChaqueNouvelleLuneOuvreSonMois)
{
    Contexte ctx = ContexteAvecArbres();
    const int premiere = PremiereLunaisonAnnee(calendrier::Calendrier(ctx), 1900);
    const int derniere = PremiereLunaisonAnnee(calendrier::Calendrier(ctx), 2101);
    for (const bool darinko : {true, false})
        for (const Ville& v : kVilles)
        {
            SCOPED_TRACE(std::string(v.nom) + (darinko ? " dès minuit" : " dès 23 h"));
            ctx.options.HeuresDarinko = darinko;
            const DecalageReference lieu = Lieu(v.decalage);
            ValeurDate nouvelleLunePrecedente =
                DateNouvelleLune(calendrier::Calendrier(ctx), premiere - 1).dateSeule();
            for (int n = premiere; n < derniere; ++n)
            {
                const ValeurDate jour = DateNouvelleLune(calendrier::Calendrier(ctx), n).dateSeule();
                const ValeurDate debut = DebutJourChinois(ctx.options, jour, lieu);
                ASSERT_EQ(JourChinoisDe(ctx.options, debut, lieu), jour)
                    << jour.formatJJMMAAAA().toStdString();

                const Resultat<MoisEtude> mois =
                    CalculMoisChinoisEtude(calendrier::Calendrier(ctx), debut, lieu);
                ASSERT_TRUE(mois.ok());
                EXPECT_EQ(mois->jour, 1) << debut.formatJJMMAAAAHHmm().toStdString();
                EXPECT_EQ(mois->debut.dateSeule(), jour) << debut.formatJJMMAAAAHHmm().toStdString();

                const Resultat<MoisEtude> avant =
                    CalculMoisChinoisEtude(calendrier::Calendrier(ctx), debut.plusMinutes(-1), lieu);
                ASSERT_TRUE(avant.ok());
                const int longueur = static_cast<int>(jour.serie() - nouvelleLunePrecedente.serie());
                EXPECT_EQ(avant->jour, longueur) << debut.plusMinutes(-1).formatJJMMAAAAHHmm().toStdString();
                EXPECT_EQ(avant->debut.dateSeule(), nouvelleLunePrecedente);
                nouvelleLunePrecedente = jour;
            }
        }
}

// Pékin, le 20 mars 2015 : la nouvelle lune ouvre le jour au minuit du méridien de référence, soit
// 0 h 01 solaire à Pékin. Le mois qui finit a 29 jours.
TEST(JourChinois, MinuitDuMeridienDeReferenceAPekin)
{
    Contexte ctx = ContexteAvecArbres();
    ctx.options.HeuresDarinko = true;
    const DecalageReference pekin = Lieu(7.46);
    for (const auto& [solaire, jourLunaire] :
         {std::pair{D(2015, 3, 20, 0, 0), 29}, std::pair{D(2015, 3, 20, 0, 1), 1},
          std::pair{D(2015, 3, 20, 0, 2), 1}})
    {
        const Resultat<MoisEtude> mois = CalculMoisChinoisEtude(calendrier::Calendrier(ctx), solaire, pekin);
        ASSERT_TRUE(mois.ok());
        EXPECT_EQ(mois->jour, jourLunaire) << solaire.formatJJMMAAAAHHmm().toStdString();
    }
}

// Les heures d'un jour chinois : douze quand il commence avec une heure, treize morceaux quand il
// en coupe une, dont les deux morceaux portent le même numéro.
TEST(JourChinois, HeuresDuJour)
{
    Options options;
    const ValeurDate jour = D(2025, 6, 1);
    const struct
    {
        const char* nom;
        bool darinko;
        double decalage;
        ValeurDate debutJour; // heure solaire du lieu
        std::size_t morceaux;
        int premiere; // numéro de la première heure
    } cas[] = {
        // Sans l'option, de 23 h la veille à 23 h, quel que soit le lieu.
        {"Paris dès 23 h", false, 0.09, D(2025, 5, 31, 23), 12, 1},
        // Avec elle, au minuit du méridien de référence : 16 h 24 solaires à Paris, en pleine
        // heure 9, qui commence le jour et le finit.
        {"Paris dès minuit", true, 0.09, D(2025, 5, 31, 16, 24), 13, 9},
        {"Montréal dès minuit", true, -4.54, D(2025, 5, 31, 11, 21), 13, 6},
        {"Hà Nội dès minuit", true, 7.03, D(2025, 5, 31, 23, 18), 13, 12},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.nom);
        options.HeuresDarinko = c.darinko;
        const DecalageReference lieu = Lieu(c.decalage);
        EXPECT_EQ(DebutJourChinois(options, jour, lieu), c.debutJour);
        const std::vector<HeureDuJour> heures = HeuresDuJourChinois(options, jour, lieu);
        ASSERT_EQ(heures.size(), c.morceaux);
        EXPECT_EQ(heures.front().debut, c.debutJour);
        EXPECT_EQ(heures.front().numero, c.premiere);
        EXPECT_EQ(heures.back().fin, DebutJourChinois(options, jour.plusJours(1), lieu));
        EXPECT_EQ(heures.back().numero, c.morceaux == 13 ? c.premiere : (c.premiere + 10) % 12 + 1);
        for (std::size_t k = 0; k < heures.size(); ++k)
        {
            EXPECT_EQ(JourChinoisDe(options, heures[k].debut, lieu), jour) << k;
            EXPECT_EQ(JourChinoisDe(options, heures[k].fin.plusMinutes(-1), lieu), jour) << k;
            if (k > 0)
            {
                EXPECT_EQ(heures[k].debut, heures[k - 1].fin) << k;
            }
        }
    }
}
