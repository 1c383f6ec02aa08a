// Les naissances de 2100 et au-delà, posées sur le panneau comme l'utilisateur les tape : l'heure
// légale est celle de la base des fuseaux horaires de la machine (lue par QTimeZone), jusqu'aux
// dernières années que la zone de date accepte. Une date que le fichier du pays ne couvre pas
// est refusée, jamais corrigée d'un décalage deviné.
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main_ui/ParametresEssai.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <QTimeEdit>
#include <QTimeZone>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

class DatesLointaines : public FenetreEssai
{
protected:
    void SetUp() override
    {
        executeDans(
            dossier.fichier("Nebor.MDB"),
            {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, Noville, UNITEDECENIE) "
             "VALUES ('Lointain', 'Léa', '1991-03-08', '12:00', 'F', 1, 0, 1)"});
    }

    principal::PanneauCaracteristiques& panneau() { return *fenetre->panneau(); }

    QVariant fiche(const char* champ)
    {
        plateforme::BaseDonnees base;
        EXPECT_TRUE(
            base.ouvre(dossier.fichier("Nebor.MDB"), plateforme::BaseDonnees::Mode::LectureSeule).ok());
        QSqlQuery q(base.connexion());
        return q.exec(QStringLiteral("SELECT %1 FROM Personnelle").arg(QLatin1String(champ))) && q.next()
                   ? q.value(0)
                   : QVariant();
    }

    // Pays choisi dans la liste, ville tapée, puis la date et l'heure.
    void naissance(const QString& pays, const QString& ville, const QDate& date, const QTime& heure)
    {
        QComboBox* liste = panneau().choixPaysNaissance;
        const int i = liste->findText(pays);
        ASSERT_GE(i, 0) << qPrintable(pays);
        liste->setCurrentIndex(i);
        Q_EMIT liste->activated(i);
        panneau().Ville->setText(ville);
        QTest::keyClick(panneau().Ville, Qt::Key_Return);
        panneau().heureNaissance->setTime(heure);
        panneau().saisieDateNaissance->setText(date.toString(QStringLiteral("dd/MM/yyyy")));
        Q_EMIT panneau().saisieDateNaissance->editingFinished();
    }
};

TEST_F(DatesLointaines, LHeureLegaleEstCelleDeLaBaseDesFuseauxJusquAuxDernieresAnnees)
{
    ouvre();
    struct Cas
    {
        const char* pays;
        const char* ville;
        const char* fuseau;
        QDate date;
        QTime heure;
    };
    const Cas cas[] = {
        {"Viêt Nam", "Hà Nội", "Asia/Ho_Chi_Minh", {2100, 1, 1}, {12, 0}},
        {"Viêt Nam", "Hà Nội", "Asia/Ho_Chi_Minh", {9998, 12, 31}, {23, 30}},
        {"France", "Paris", "Europe/Paris", {2100, 6, 1}, {10, 0}},
        {"France", "Paris", "Europe/Paris", {2100, 1, 1}, {12, 0}},
        // Les heures qui entourent le passage à l'heure d'été et le retour, le dernier dimanche.
        {"France", "Paris", "Europe/Paris", {2400, 3, 26}, {1, 59}},
        {"France", "Paris", "Europe/Paris", {2400, 3, 26}, {3, 0}},
        {"France", "Paris", "Europe/Paris", {7000, 10, 26}, {3, 0}},
        {"Canada", "Montréal", "America/Toronto", {2100, 1, 1}, {12, 0}},
        // 2100 : deuxième dimanche de mars le 14, premier de novembre le 7.
        {"Canada", "Montréal", "America/Toronto", {2100, 3, 14}, {1, 59}},
        {"Canada", "Montréal", "America/Toronto", {2100, 3, 14}, {3, 0}},
        {"Canada", "Montréal", "America/Toronto", {2100, 11, 7}, {0, 30}},
        {"Canada", "Montréal", "America/Toronto", {2100, 11, 7}, {2, 0}},
        {"Canada", "St. John's", "America/St_Johns", {5000, 7, 1}, {12, 0}},
        {"Canada", "Regina", "America/Regina", {9998, 7, 1}, {12, 0}},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(std::string(c.ville) + " " + c.date.toString(Qt::ISODate).toStdString());
        naissance(QString::fromUtf8(c.pays), QString::fromUtf8(c.ville), c.date, c.heure);
        EXPECT_TRUE(dialogues.messages.isEmpty());
        ASSERT_EQ(fiche("Ville").toString(), QString::fromUtf8(c.ville));
        // Temps universel d'après la base des fuseaux, puis le décalage de la ville (h.mn) de la fiche.
        const QTimeZone fuseau(c.fuseau);
        ASSERT_TRUE(fuseau.isValid());
        const QDateTime legale(c.date, c.heure, fuseau);
        const double decalage = fiche("DECALAGE").toDouble();
        const int minutesVille =
            int(std::trunc(decalage)) * 60 + int(std::lround((decalage - std::trunc(decalage)) * 100));
        const QDateTime solaire = legale.toUTC().addSecs(minutesVille * 60);
        EXPECT_EQ(panneau().dateCorrigee->text(), solaire.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    }
}

TEST_F(DatesLointaines, UneDateQueLeFichierNeCouvrePasEstRefuseeEtLeThemeNeSeDressePas)
{
    // Le fichier de la France troué de 1996 à 2000 ; la date d'étude (aujourd'hui) reste couverte.
    executeDans(dossier.fichier("France.pys"),
                {"UPDATE DECALAGE SET debut = '2001-01-01 00:00' WHERE debut = '1996-01-01 00:00'"});
    ouvre();
    naissance(QStringLiteral("France"), QStringLiteral("Paris"), {2000, 7, 1}, {12, 0});
    ASSERT_FALSE(dialogues.messages.isEmpty());
    EXPECT_TRUE(dialogues.messages.last().texte.contains(QStringLiteral("01/07/2000 12:00")))
        << qPrintable(dialogues.messages.last().texte);
    EXPECT_EQ(panneau().dateCorrigee->text(), "");
    EXPECT_EQ(panneau().correctionSaison->text(), "Aucune période");
    EXPECT_EQ(fiche("Date").toString(), "2000-07-01");

    dialogues.messages.clear();
    bouton("Calcule")->click();
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.contains(QStringLiteral("01/07/2000 12:00")));
    EXPECT_TRUE(fiche("HEURECHIN").isNull());

    // Une date que le fichier couvre se dresse de nouveau.
    naissance(QStringLiteral("France"), QStringLiteral("Paris"), {1990, 7, 1}, {12, 0});
    dialogues.messages.clear();
    bouton("Calcule")->click();
    EXPECT_TRUE(dialogues.messages.isEmpty());
    EXPECT_FALSE(fiche("HEURECHIN").isNull());
}

} // namespace
