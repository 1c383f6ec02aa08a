#include "calendar/DecalageLieu.h"
#include "calendar/HeureLegale.h"
#include "persons/DateEtude.h"
#include "persons/Personne.h"
#include "persons/VillesEssai.h"
#include "shared/Contexte.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Un nombre absurde (1e30, infini) lu dans un fichier ne doit atteindre aucune conversion vers
// un entier : chaque lecture le refuse ou le remplace par la valeur d'un champ vide.
TEST(NombresAbsurdes, RefusesLaOuIlsSontLus)
{
    QTemporaryDir dossier;
    for (const double absurde : {1e30, -1e30, std::numeric_limits<double>::infinity()})
    {
        SCOPED_TRACE(absurde);
        // Décalage d'une ville de naissance ou d'étude.
        plateforme::BaseDonnees base;
        plateforme::Recordset villes = tableVillesEssai(
            base, dossier.filePath(QString("villes%1.pys").arg(absurde)), {{"Loin", absurde}});
        villes.MoveFirst();
        EXPECT_EQ(calendrier::LisVilleCourante(villes).decalage, 0.0);
        Contexte ctx;
        EXPECT_TRUE(personnes::ChoisitVilleEtude(ctx.panneauEtude, ctx.lieux, villes, "Loin"));
        EXPECT_EQ(ctx.lieux.DecalMinutes(Lieux::Etude), 0.0f);
        EXPECT_EQ(ctx.lieux.DecalHeures(Lieux::Etude), 0.0f);

        // Décalage de la fiche d'une personne, nombre entier d'une fiche.
        EXPECT_FALSE(calendrier::DecalageFiche(QString::number(absurde)).has_value());
        EXPECT_FALSE(personnes::EntierChamp(QString::number(absurde)).has_value());

        // Décalage d'une période d'heure légale, borne donnée en nombre de jours.
        for (const char* sql :
             {"INSERT INTO DECALAGE VALUES ('1900-01-01', '2100-01-01', ?, NULL, NULL, NULL)",
              "INSERT INTO DECALAGE VALUES (?, '2100-01-01', 1.0, NULL, NULL, NULL)"})
        {
            plateforme::BaseDonnees pays;
            ASSERT_TRUE(
                pays.ouvreOuCree(dossier.filePath(QString("pays%1%2.pys").arg(absurde).arg(qHash(sql))))
                    .ok());
            ASSERT_TRUE(
                pays.execute("CREATE TABLE DECALAGE (debut, fin, decalage REAL, ZONE TEXT, comment TEXT, "
                             "correction TEXT)")
                    .ok());
            ASSERT_TRUE(pays.execute(sql, {absurde}).ok());
            auto periodes = plateforme::Recordset::ouvre(pays, "DECALAGE");
            ASSERT_TRUE(periodes.ok());
            plateforme::Recordset r = std::move(periodes).valeur();
            EXPECT_FALSE(calendrier::LisPeriodes(r).ok()) << sql;
        }
    }
    // Paramètre d'une règle de zone : des chiffres à n'en plus finir.
    EXPECT_EQ(calendrier::LisNombreEnTete(u"1000000000000000000000000000000"), 0.0);
    EXPECT_EQ(calendrier::LisNombreEnTete(u"-2.30"), -2.30);
}

} // namespace
