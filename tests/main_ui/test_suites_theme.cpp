#include "main/ui/FenetrePrincipale.h"
#include "main/ui/ModeleListePersonnes.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/PanneauDateEtude.h"
#include "main_ui/ParametresEssai.h"
#include "shared/Options.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/ResultatsTheme.h"
#include "shared/Texte.h"

#include <QLabel>
#include <QSqlQuery>
#include <QTreeView>
#include <gtest/gtest.h>

// Ce que la fenêtre principale fait d'un thème : l'avertissement de l'heure solaire avant lui,
// les avertissements de ses corrections de la date d'étude après lui, ses piliers dans la fiche.

namespace
{

class SuitesTheme : public FenetreEssai
{
protected:
    void SetUp() override
    {
        executeDans(
            dossier.fichier("Nebor.MDB"),
            {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville) VALUES "
             "('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1, 0.09, 'Paris'), "
             "('Solaire', 'Anne', '1982-11-02', '21:15', 'F', 0, 0.09, 'Paris')"});
        // Aucune ville de France ne donne sa zone : celle d'une date d'étude de 1940 reste à choisir.
        executeDans(dossier.fichier("France.pys"), {"UPDATE \"France\" SET NumPays = 0"});
        ouvre();
    }

    // Un clic sur la ligne de la personne, puis le double clic qui dresse son thème.
    void dresse(const QString& nom)
    {
        const principal::ModeleListePersonnes& modele = *fenetre->modeleListe();
        for (int ligne = 0; ligne < modele.rowCount(); ++ligne)
            if (modele.index(ligne, 0).data().toString().endsWith(nom))
            {
                fenetre->listePersonnes()->setCurrentIndex(modele.index(ligne, 0));
                fenetre->doubleCliqueListe(ligne);
                return;
            }
        ADD_FAILURE() << qPrintable(nom) << " absent de la liste";
    }

    // La fiche telle que la base la garde, relue hors de la fenêtre.
    QVariant stocke(const char* nom, const char* champ)
    {
        plateforme::BaseDonnees base;
        EXPECT_TRUE(
            base.ouvre(dossier.fichier("Nebor.MDB"), plateforme::BaseDonnees::Mode::LectureSeule).ok());
        QSqlQuery q(base.connexion());
        q.prepare(QStringLiteral("SELECT %1 FROM Personnelle WHERE Nom = ?").arg(QString::fromLatin1(champ)));
        q.addBindValue(QString::fromUtf8(nom));
        return q.exec() && q.next() ? q.value(0) : QVariant();
    }

    qsizetype messagesTitres(const QString& titre) const
    {
        qsizetype n = 0;
        for (const auto& m : dialogues.messages)
            n += m.titre == titre;
        return n;
    }
};

TEST_F(SuitesTheme, LaFicheGardeLesPiliersQueLaFenetreMontre)
{
    for (const char* champ : {"SECTEURPERSO", "NUMMOISCHIN", "ANNEECHIN", "Destin", "qualitecosm",
                              "HEURECHIN", "NUMJOURCHIN", "Remarque"})
        ASSERT_TRUE(stocke("Dupont", champ).isNull()) << champ << " : aucun thème n'a encore été dressé";
    dresse(QStringLiteral("Dupont"));

    const principal::PanneauCaracteristiques& c = *fenetre->panneau();
    EXPECT_EQ(QStringLiteral("S") + stocke("Dupont", "SECTEURPERSO").toString(),
              c.imageSigne->property("cle"));
    EXPECT_EQ(stocke("Dupont", "NUMMOISCHIN").toString(), c.imageSigne->property("tag"));
    EXPECT_EQ(stocke("Dupont", "ANNEECHIN").toString(), c.imageSigne->toolTip());
    EXPECT_EQ(QStringLiteral("S") + stocke("Dupont", "HEURECHIN").toString(),
              c.imageCompagnon->property("cle"));
    EXPECT_EQ(stocke("Dupont", "HEURECHIN").toInt(), fenetre->contexte().theme.HeureChinNaissance);
    EXPECT_EQ(stocke("Dupont", "NUMJOURCHIN").toString(), c.imageCompagnon->property("tag"));
    EXPECT_EQ(stocke("Dupont", "Remarque").toString(), c.imageCompagnon->toolTip());
    EXPECT_EQ(stocke("Dupont", "qualitecosm").toString() == "C",
              fenetre->contexte().calendrier.TexteQualiteCosmique.endsWith(QStringLiteral("Cohérente")));
    const QString destin = QStringLiteral("Destin : ") + stocke("Dupont", "Destin").toString() + " - ";
    EXPECT_TRUE(fenetre->panneauStatut()->text().startsWith(texte::Typographie(destin)))
        << qPrintable(fenetre->panneauStatut()->text());
    EXPECT_TRUE(stocke("Solaire", "HEURECHIN").isNull()) << "seule la personne du thème change";
}

TEST_F(SuitesTheme, LHeureSolaireEstDiteAvantLeThemeUneFoisParPersonne)
{
    dresse(QStringLiteral("Dupont"));
    EXPECT_EQ(messagesTitres(QStringLiteral("Avertissement")), 0) << "heure corrigée : rien à dire";

    for (int fois = 0; fois < 2; ++fois)
        dresse(QStringLiteral("Solaire"));
    ASSERT_EQ(messagesTitres(QStringLiteral("Avertissement")), 1);
    EXPECT_EQ(dialogues.messages.first().texte,
              "Attention, l’heure de naissance saisie est l’heure solaire.\r"
              "Si ce n’est pas le cas, corrigez-la.");
    EXPECT_FALSE(stocke("Solaire", "HEURECHIN").isNull()) << "le thème est dressé après l'avertissement";
}

// En 1940, la France a des zones, et la ville d'étude n'en donne aucune. Le thème corrige sa date
// d'étude plusieurs fois (décennie, portails, astres annuels) : la fenêtre dit la zone manquante
// une fois par thème.
TEST_F(SuitesTheme, LaZoneDEtudeManquanteEstDiteUneFoisParTheme)
{
    principal::PanneauDateEtude& etude = *fenetre->panneauEtude();
    etude.dateEtude->setDate(ValeurDate::depuis(1940, 8, 1));
    fenetre->Cal322_Click();
    ASSERT_EQ(messagesTitres(QStringLiteral("Sélection zone spéciale")), 1) << "la date d'étude tapée";
    fenetre->contexte().modes.MethodeAstresMobiles = true;

    for (int theme = 1; theme <= 2; ++theme)
    {
        dialogues.messages.clear();
        dresse(QStringLiteral("Dupont"));
        EXPECT_EQ(messagesTitres(QStringLiteral("Sélection zone spéciale")), 1) << "thème " << theme;
        EXPECT_FALSE(stocke("Dupont", "HEURECHIN").isNull());
    }
}

} // namespace
