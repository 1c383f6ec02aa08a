#include "main/ui/FenetrePrincipale.h"
#include "main/ui/FenetreVilles.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/PanneauDateEtude.h"
#include "main_ui/ParametresEssai.h"
#include "shared/ResultatsPeriodes.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace
{

// Une femme et un homme nés à Paris, et une personne du Canada sans ville dont la zone retenue
// est celle de l'Est (Toronto), née en été 1999.
void garnis(const DossierEssai& dossier)
{
    executeDans(
        dossier.fichier("Nebor.MDB"),
        {
            "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
            "UNITEDECENIE) VALUES ('Martin', 'Claire', '1982-11-02', '21:15', 'F', 1, 0.09, 'Paris', 1)",
            "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
            "UNITEDECENIE) VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1, 0.09, 'Paris', 1)",
            "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, Noville, UNITEDECENIE, "
            "ZONELIBRE) VALUES ('Sansville', 'Paul', '1999-06-15', '12:00', 'M', 1, 0, 5, '3')",
        });
}

class PanneauxFenetre : public FenetreEssai
{
protected:
    void SetUp() override
    {
        garnis(dossier);
        ouvre();
    }

    Contexte& ctx() { return fenetre->contexte(); }
    principal::PanneauCaracteristiques& panneau() { return *fenetre->panneau(); }
    principal::PanneauDateEtude& etude() { return *fenetre->panneauEtude(); }
    QVariant personne(qint64 compteur, const char* champ)
    {
        plateforme::BaseDonnees base;
        EXPECT_TRUE(
            base.ouvre(dossier.fichier("Nebor.MDB"), plateforme::BaseDonnees::Mode::LectureSeule).ok());
        QSqlQuery q(base.connexion());
        q.exec(QStringLiteral("SELECT %1 FROM Personnelle WHERE Compteur = %2")
                   .arg(QString::fromLatin1(champ))
                   .arg(compteur));
        return q.next() ? q.value(0) : QVariant();
    }
    void choisis(QComboBox* liste, const QString& texte)
    {
        const int i = liste->findText(texte);
        ASSERT_GE(i, 0) << qPrintable(texte);
        liste->setCurrentIndex(i);
        Q_EMIT liste->activated(i);
    }
    void dateEtude(int a, int m, int j, int h, int mi)
    {
        etude().dateEtude->setDate(ValeurDate::depuis(a, m, j));
        const QSignalBlocker bloque(etude().heureEtude);
        etude().heureEtude->setTime(QTime(h, mi));
        fenetre->Cal322_Click();
    }
    struct QuatrePortails
    {
        int annee, mois, jour, heure;
        bool operator==(const QuatrePortails&) const = default;
    };
    // Le thème redessiné par le bouton « Calcule », portails compris.
    QuatrePortails portailsDuTheme()
    {
        fenetre->boutonOutils("Calcule")->click();
        const ResultatsPeriodes& r = ctx().periodes;
        return {r.PortailAnnee, r.PortailMois, r.PortailJour, r.PortailHeure};
    }
};

TEST_F(PanneauxFenetre, LeThemeDUneFemmeSuitSesPortailsEtNonCeuxDUnHomme)
{
    // Claire, née en 1982 (année du Chien, petite période partant du palais 5), étudiée en
    // 2025 (année du Serpent), sept ans plus loin : un homme avance de sept palais depuis le 5
    // (palais 12), une femme recule d'autant (palais 10).
    fenetre->cliqueListe(0);
    ASSERT_TRUE(panneau().choixSexe[1]->isChecked());
    dateEtude(2025, 6, 15, 12, 0);
    fenetre->boutonOutils("Portails")->click();
    ASSERT_TRUE(ctx().modes.MethodePortails);
    const QuatrePortails femme = portailsDuTheme();
    EXPECT_EQ(femme.annee, 10);

    // Cochée « Homme », la même personne change de sens ; revenue « Femme », elle retrouve ses portails.
    panneau().choixSexe[0]->click();
    EXPECT_EQ(personne(1, "sexe"), "M");
    const QuatrePortails homme = portailsDuTheme();
    EXPECT_EQ(homme.annee, 12);
    EXPECT_NE(homme, femme);
    panneau().choixSexe[1]->click();
    EXPECT_EQ(portailsDuTheme(), femme);

    // Jean, un homme, après elle, puis Claire de nouveau par la liste.
    fenetre->cliqueListe(1);
    EXPECT_TRUE(ctx().panneauNaissance.Homme);
    fenetre->cliqueListe(0);
    EXPECT_EQ(portailsDuTheme(), femme);
}

// Chaque contrôle que lit une procédure atteint le modèle de son panneau quand l'utilisateur
// le change.
TEST_F(PanneauxFenetre, ChaqueControleLuParUneProcedureAtteintSonModele)
{
    fenetre->cliqueListe(1);
    struct Cas
    {
        const char* controle;
        std::function<void()> change;
        std::function<bool()> modeleSuit;
    };
    const PanneauNaissance& n = ctx().panneauNaissance;
    const PanneauEtude& e = ctx().panneauEtude;
    const Cas cas[] = {
        {"Femme", [&] { panneau().choixSexe[1]->click(); }, [&] { return !n.Homme; }},
        {"Homme", [&] { panneau().choixSexe[0]->click(); }, [&] { return n.Homme; }},
        {"Corrige", [&] { panneau().caseCorrige->click(); }, [&] { return !n.Corrige; }},
        {"heure de naissance", [&] { panneau().heureNaissance->setTime(QTime(9, 41)); },
         [&] { return n.Heure.formatHHmm() == "09:41"; }},
        {"date de naissance",
         [&]
         {
             panneau().saisieDateNaissance->setText("02/04/1976");
             Q_EMIT panneau().saisieDateNaissance->editingFinished();
         },
         [&] { return n.Date == ValeurDate::depuis(1976, 4, 2); }},
        {"heure d'étude", [&] { etude().heureEtude->setTime(QTime(17, 5)); },
         [&] { return e.Heure.formatHHmm() == "17:05"; }},
        {"jour d'étude", [&] { Q_EMIT etude().dateEtude->calendrier()->clicked(QDate(2024, 5, 6)); },
         [&] {
             return e.Date == ValeurDate::depuis(2024, 5, 6) &&
                    e.DateCalendrier == ValeurDate::depuis(2024, 5, 6);
         }},
        {"pays d'étude", [&] { choisis(etude().choixPaysEtude, "Canada"); },
         [&] { return e.TextePays == "Canada"; }},
        {"ville d'étude", [&] { etude().choixVilleEtude->setEditText("Toronto"); },
         [&] { return e.TexteVille == "Toronto" && e.TexteDecalageLieu == "-5.18"; }},
    };
    for (const Cas& c : cas)
    {
        c.change();
        EXPECT_TRUE(c.modeleSuit()) << c.controle;
    }
}

TEST_F(PanneauxFenetre, UnePersonneAjouteeACorrigeCoche)
{
    fenetre->AjouteUnePersonne();
    EXPECT_TRUE(panneau().caseCorrige->isChecked());
    EXPECT_EQ(personne(4, "CORRIGE").toInt(), 1);
    // Le 1er janvier 1970 à midi en France (heure d'hiver, une heure d'avance), sans ville : pas de
    // date corrigée sur un décalage de lieu deviné.
    EXPECT_EQ(panneau().correctionSaison->text(), "-1.00 h.mn");
    EXPECT_EQ(panneau().dateCorrigee->text(), "");
    EXPECT_FALSE(ctx().lieux.RefusNaissance.isEmpty());
    EXPECT_TRUE(ctx().panneauNaissance.Corrige);
}

TEST_F(PanneauxFenetre, SansVilleLaZoneDeNaissanceChoisieVaut)
{
    // Paul, né au Canada le 15 juin 1999 à midi, sans ville : la zone de sa fiche (3, l'Est,
    // quatre heures de retard l'été) vaut, et non celle de la première ville du pays.
    fenetre->cliqueListe(2);
    QComboBox* zones = panneau().choixZone;
    ASSERT_TRUE(zones->isVisibleTo(fenetre.get()));
    EXPECT_TRUE(panneau().Ville->text().isEmpty());
    EXPECT_EQ(zones->currentText().left(1), "3");
    // Sans ville, le décalage légal de la zone est montré, mais aucune date corrigée n'est devinée.
    EXPECT_EQ(panneau().correctionSaison->text(), "4.00 h.mn");
    EXPECT_EQ(panneau().dateCorrigee->text(), "");

    // La zone du Centre choisie : cinq heures de retard, écrite dans la fiche.
    const int centre = zones->findText("4", Qt::MatchStartsWith);
    ASSERT_GE(centre, 0);
    zones->setCurrentIndex(centre);
    Q_EMIT zones->activated(centre);
    EXPECT_EQ(personne(3, "ZONELIBRE"), "4");
    EXPECT_EQ(panneau().correctionSaison->text(), "5.00 h.mn");
    EXPECT_EQ(zones->currentText().left(1), "4");
}

// Dans la fenêtre des villes, la ville validée est celle que montre la surbrillance, que
// l'utilisateur l'y ait amenée à la souris ou au clavier.
TEST_F(PanneauxFenetre, LaVilleValideeEstCelleEnSurbrillanceMemeAuClavier)
{
    fenetre->cliqueListe(1);
    principal::FenetreVilles& villes = *fenetre->fenetreVilles();
    QListWidget* liste = villes.listeVilles;
    QString surlignee;
    QTimer::singleShot(0,
                       [&]
                       {
                           // Placée sur Paris ; deux lignes plus bas au clavier, une plus haut.
                           liste->setFocus();
                           QTest::keyClick(liste, Qt::Key_Down);
                           QTest::keyClick(liste, Qt::Key_Down);
                           QTest::keyClick(liste, Qt::Key_Up);
                           surlignee = liste->currentItem()->text();
                           villes.boutonValider->click();
                       });
    fenetre->chercheVilleNaissance();
    ASSERT_FALSE(surlignee.isEmpty());
    EXPECT_NE(surlignee, "Paris");
    EXPECT_EQ(personne(2, "Ville"), surlignee);
    EXPECT_EQ(panneau().Ville->text(), surlignee);
    EXPECT_EQ(villes.decalageVille->text(), fenetre->donnees().VillesNaissance.Fields("decalage").toString());
}

} // namespace
