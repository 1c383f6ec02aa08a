// La ville de naissance tapée dans « Ville » : connue du pays, elle vaut la ville choisie dans la
// fenêtre des villes ; inconnue, elle est dite aussitôt et aucun thème ne se dresse sur un
// décalage deviné.
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main_ui/ParametresEssai.h"
#include "shared/Texte.h"

#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

class VilleTapee : public FenetreEssai
{
protected:
    void SetUp() override
    {
        // Une femme ajoutée comme le fait « Ajoute » (ni ville ni décalage), sa naissance posée.
        executeDans(
            dossier.fichier("Nebor.MDB"),
            {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, Noville, UNITEDECENIE) "
             "VALUES ('Durand', 'Claire', '1991-03-08', '07:45', 'F', 1, 0, 1)"});
        ouvre();
    }

    principal::PanneauCaracteristiques& panneau() { return *fenetre->panneau(); }

    QVariant fiche(const char* champ)
    {
        plateforme::BaseDonnees base;
        EXPECT_TRUE(
            base.ouvre(dossier.fichier("Nebor.MDB"), plateforme::BaseDonnees::Mode::LectureSeule).ok());
        QSqlQuery q(base.connexion());
        return q.exec(QStringLiteral("SELECT %1 FROM Personnelle WHERE Nom = 'Durand'")
                          .arg(QLatin1String(champ))) &&
                       q.next()
                   ? q.value(0)
                   : QVariant();
    }

    // La ville tapée puis validée par Entrée, comme on quitte la zone.
    void tape(const QString& ville)
    {
        QLineEdit* boite = panneau().Ville;
        boite->selectAll();
        QTest::keyClicks(boite, ville);
        QTest::keyClick(boite, Qt::Key_Return);
    }
};

TEST_F(VilleTapee, UneVilleDuPaysValeLaVilleChoisieDansLaFenetre)
{
    ASSERT_EQ(panneau().decalageLieu->text(), "0.00 (inconnu)");
    // Casse, accents et blancs autour ne comptent pas.
    struct Cas
    {
        const char* tape;
        const char* ville;
        double decalage;
        int numero;
        const char* dateCorrigee;
    };
    for (const Cas& c : {Cas{" nimes ", "Nîmes", 0.17, 19, "08/03/1991 07:02"},
                         // 07:45 d'hiver : 06:45 en temps universel, puis 21 mn à l'est.
                         Cas{"Marseille", "Marseille", 0.21, 2, "08/03/1991 07:06"}})
    {
        SCOPED_TRACE(c.tape);
        tape(QString::fromUtf8(c.tape));
        EXPECT_TRUE(dialogues.messages.isEmpty());
        EXPECT_EQ(fiche("Ville").toString(), QString::fromUtf8(c.ville));
        EXPECT_NEAR(fiche("DECALAGE").toDouble(), c.decalage, 1e-9);
        EXPECT_EQ(fiche("Noville").toInt(), c.numero);
        EXPECT_EQ(panneau().Ville->text(), QString::fromUtf8(c.ville));
        EXPECT_EQ(panneau().decalageLieu->text(), QString::number(c.decalage, 'f', 2));
        EXPECT_EQ(panneau().dateCorrigee->text(), c.dateCorrigee);
    }

    // Le thème est dressé à l'heure solaire de Marseille : heure du Dragon (Thin), non du Chat.
    bouton("Calcule")->click();
    EXPECT_TRUE(dialogues.messages.isEmpty());
    EXPECT_EQ(fiche("HEURECHIN").toInt(), 5);
    EXPECT_EQ(fenetre->contexte().noms.NomsHeures(fiche("HEURECHIN").toInt()), "Thin");
}

TEST_F(VilleTapee, UneVilleInconnueEstDiteEtLeThemeNeSeDressePas)
{
    tape("Marseille");
    ASSERT_NEAR(fiche("DECALAGE").toDouble(), 0.21, 1e-9);

    // Le décalage de Marseille ne vaut pas pour une ville que le pays ne connaît pas.
    tape("Marseile");
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_EQ(dialogues.messages[0].texte,
              texte::Typographie(QStringLiteral("Ville inconnue de la liste : choisissez-la, ou ajoutez-la "
                                                "avec sa longitude, par le bouton « … ».")));
    EXPECT_EQ(fiche("Ville").toString(), "Marseile");
    EXPECT_TRUE(fiche("DECALAGE").isNull());
    EXPECT_EQ(fiche("Noville").toInt(), 0);
    EXPECT_EQ(panneau().decalageLieu->text(), "0.00 (inconnu)");
    EXPECT_EQ(panneau().dateCorrigee->text(), "");

    dialogues.messages.clear();
    bouton("Calcule")->click();
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.contains("pas de décalage connu"))
        << qPrintable(dialogues.messages[0].texte);
    EXPECT_TRUE(fiche("HEURECHIN").isNull());
    EXPECT_FALSE(bouton("Imprime")->isEnabled());
}

} // namespace
