#include "main/ui/FenetrePrincipale.h"
#include "main/ui/FenetreSaisieVille.h"
#include "main/ui/FenetreVilles.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/PanneauDateEtude.h"
#include "main_ui/ParametresEssai.h"
#include "platform/settings/MagasinReglages.h"
#include "shared/Texte.h"
#include "support/Clavier.h"

#include <QCalendarWidget>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QSqlQuery>
#include <QTest>
#include <QTimeEdit>
#include <QTimeZone>
#include <QTimer>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace
{

using plateforme::Reponse;

// Deux personnes nées en France (la seconde pendant la guerre, quand le pays avait des zones)
// et une au Canada. Dans la copie du fichier de la France, Paris n'a pas de zone.
void garnis(const DossierEssai& dossier)
{
    executeDans(dossier.fichier("Nebor.MDB"),
                {
                    "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
                    "UNITEDECENIE) "
                    "VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1, 0.09, 'Paris', 1)",
                    "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
                    "UNITEDECENIE) "
                    "VALUES ('Guerre', 'Anne', '1940-08-01', '12:00', 'F', 1, 0.09, 'Paris', 1)",
                    "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
                    "UNITEDECENIE) "
                    "VALUES ('Tremblay', 'Marie', '1980-05-01', '10:00', 'F', 1, -4.54, 'Montréal', 5)",
                });
    plateforme::BaseDonnees france;
    ASSERT_TRUE(france.ouvre(dossier.fichier("France.pys")).ok());
    ASSERT_TRUE(france.execute("UPDATE \"France\" SET NumPays = 0 WHERE Ville = 'Paris'").ok());
}

QVariant champStocke(const QString& fichier, const QString& sql)
{
    plateforme::BaseDonnees base;
    EXPECT_TRUE(base.ouvre(fichier, plateforme::BaseDonnees::Mode::LectureSeule).ok());
    QSqlQuery q(base.connexion());
    return q.exec(sql) && q.next() ? q.value(0) : QVariant();
}

class SaisieDatesLieux : public FenetreEssai
{
protected:
    void SetUp() override
    {
        garnis(dossier);
        ouvre();
    }

    principal::PanneauCaracteristiques& panneau() { return *fenetre->panneau(); }
    principal::PanneauDateEtude& etude() { return *fenetre->panneauEtude(); }
    QVariant personne(qint64 compteur, const char* champ)
    {
        return champStocke(dossier.fichier("Nebor.MDB"),
                           QStringLiteral("SELECT %1 FROM Personnelle WHERE Compteur = %2")
                               .arg(QString::fromLatin1(champ))
                               .arg(compteur));
    }
    QString reglage(const char* cle) const
    {
        return plateforme::MagasinReglages(reglages.path())
            .lis("SORVANEL", "Config", QString::fromLatin1(cle));
    }
    // Frappe au clavier dans une zone de date, le curseur d'abord placé.
    static void tape(QLineEdit* zone, int curseur, const QList<Qt::Key>& touches)
    {
        zone->setCursorPosition(curseur);
        for (Qt::Key t : touches)
            QTest::keyClick(zone, t);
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
        // Comme toute partie qui change la date d'étude : calendrier, heure, puis Cal322_Click.
        etude().dateEtude->setDate(ValeurDate::depuis(a, m, j));
        const QSignalBlocker bloque(etude().heureEtude);
        etude().heureEtude->setTime(QTime(h, mi));
        fenetre->Cal322_Click();
    }
};

TEST_F(SaisieDatesLieux, LaDateDeNaissanceSeTapeEtNEstEnregistreeQuEnQuittantLaZone)
{
    QLineEdit* zone = panneau().saisieDateNaissance;
    ASSERT_EQ(zone->text(), "14/03/1975");
    tape(zone, 0, {Qt::Key_1, Qt::Key_2});
    EXPECT_EQ(zone->text(), "12/03/1975");
    EXPECT_EQ(zone->cursorPosition(), 3);
    // Une lettre ne fait rien ; la flèche vers le haut au bout du texte avance l'année.
    tape(zone, 10, {Qt::Key_A, Qt::Key_Up});
    EXPECT_EQ(zone->text(), "12/03/1976");
    EXPECT_EQ(zone->cursorPosition(), 7);
    EXPECT_EQ(personne(1, "Date"), "1975-03-14");

    Q_EMIT zone->editingFinished();
    EXPECT_EQ(personne(1, "Date"), "1976-03-12");
    EXPECT_EQ(panneau().dateCorrigee->text().left(10), "12/03/1976");
    EXPECT_TRUE(dialogues.messages.isEmpty());
}

TEST_F(SaisieDatesLieux, UneDateDeNaissanceQuiNExistePasEstRefuseeSansRienEnregistrer)
{
    QLineEdit* zone = panneau().saisieDateNaissance;
    zone->setText("31/02/1975");
    Q_EMIT zone->editingFinished();
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith("La date «\u00A031/02/1975\u00A0» n’existe pas."));
    EXPECT_EQ(zone->text(), "14/03/1975");
    EXPECT_EQ(personne(1, "Date"), "1975-03-14");
}

TEST_F(SaisieDatesLieux, UnJourChoisiDansLeCalendrierDeNaissanceAttendLaValidation)
{
    principal::ZoneDate* zone = panneau().DateNaissance;
    zone->bouton->click();
    EXPECT_TRUE(zone->calendrier()->isVisibleTo(fenetre.get()));
    Q_EMIT zone->calendrier()->clicked(QDate(1975, 3, 20));
    EXPECT_EQ(zone->texte(), "20/03/1975");
    EXPECT_FALSE(zone->calendrier()->isVisibleTo(fenetre.get()));
    EXPECT_EQ(personne(1, "Date"), "1975-03-14");
    Q_EMIT zone->boite->editingFinished();
    EXPECT_EQ(personne(1, "Date"), "1975-03-20");
}

// Une heure tapée d'un bloc après un clic, où que tombe le clic dans la zone, sur tout clavier :
// l'heure entière est prise (la zone ordinaire n'écrivait que le champ du curseur : « 14:35 »
// donnait 12:35 ; Maj, qu'un clavier français envoie avant chaque chiffre, effaçait les chiffres
// déjà tapés : « 1435 » donnait 05:00).
TEST_F(SaisieDatesLieux, UneHeureTapeeApresUnClicEstPriseEntiere)
{
    struct Cas
    {
        const char* tape;
        QTime attendue;
    };
    const Cas cas[] = {{"0745", QTime(7, 45)},   {"07:45", QTime(7, 45)}, {"7h45", QTime(7, 45)},
                       {"14:35", QTime(14, 35)}, {"1435", QTime(14, 35)}, {"2155", QTime(21, 55)},
                       {"08h20", QTime(8, 20)},  {"23h", QTime(23, 0)},   {"745", QTime(7, 45)}};
    for (QTimeEdit* zone : {panneau().heureNaissance, etude().heureEtude})
    {
        QLineEdit* ligne = zone->findChild<QLineEdit*>();
        ASSERT_NE(ligne, nullptr);
        for (const Clavier clavier : {Clavier::Azerty, Clavier::Qwerty, Clavier::PaveNumerique})
            for (const double place : {0.1, 0.5, 0.9})
                for (const Cas& c : cas)
                {
                    zone->setTime(QTime(12, 0));
                    const QPoint clic(static_cast<int>(ligne->width() * place), ligne->height() / 2);
                    QTest::mouseClick(ligne, Qt::LeftButton, {}, clic);
                    TapeAuClavier(zone, QString::fromLatin1(c.tape), clavier);
                    EXPECT_EQ(zone->time().toString("HH:mm"), c.attendue.toString("HH:mm"))
                        << c.tape << " au clavier " << NomClavier(clavier) << " après un clic à " << place;
                }
    }
    // L'heure de naissance tapée est celle de la fiche.
    panneau().heureNaissance->setTime(QTime(12, 0));
    QTest::mouseClick(panneau().heureNaissance->findChild<QLineEdit*>(), Qt::LeftButton);
    TapeAuClavier(panneau().heureNaissance, QStringLiteral("08h20"), Clavier::Azerty);
    EXPECT_EQ(personne(1, "heure"), "08:20");
}

// Une touche de modification pressée et relâchée seule entre deux chiffres ne change rien à
// l'heure en cours de frappe.
TEST_F(SaisieDatesLieux, UneToucheDeModificationSeuleNeChangeRienALHeureTapee)
{
    const Qt::Key seules[] = {Qt::Key_Shift,          Qt::Key_Control, Qt::Key_Alt,
                              Qt::Key_AltGr,          Qt::Key_Meta,    Qt::Key_CapsLock,
                              Qt::Key_Dead_Circumflex};
    for (QTimeEdit* zone : {panneau().heureNaissance, etude().heureEtude})
        for (const Qt::Key seule : seules)
        {
            zone->setTime(QTime(12, 0));
            QTest::mouseClick(zone->findChild<QLineEdit*>(), Qt::LeftButton);
            for (const char chiffre : {'2', '1', '5', '5'})
            {
                QTest::sendKeyEvent(QTest::Click, zone, seule, QString(), Qt::NoModifier);
                QTest::keyClick(zone, chiffre);
            }
            EXPECT_EQ(zone->time().toString("HH:mm"), "21:55")
                << QKeySequence(seule).toString().toStdString();
        }
}

// Les chiffres des dates s'alignent : la zone s'écrit dans une police à chasse fixe, choisie
// parmi les polices installées quand Courier New ou Liberation Mono l'est.
TEST(ZoneDatePolice, ChasseFixeParmiLesPolicesInstallees)
{
    principal::ZoneDate zone(principal::CoteDate::Naissance);
    const QFont police = zone.boite->font();
    EXPECT_TRUE(QFontInfo(police).fixedPitch()) << qPrintable(QFontInfo(police).family());
    const QStringList installees = QFontDatabase::families();
    if (installees.contains(QStringLiteral("Courier New")) ||
        installees.contains(QStringLiteral("Liberation Mono")))
    {
        EXPECT_TRUE(installees.contains(police.family(), Qt::CaseInsensitive)) << qPrintable(police.family());
    }
}

TEST_F(SaisieDatesLieux, LaDateDEtudeEstCorrigeeUneFoisCompleteOuQuitteeEtEnregistree)
{
    choisis(etude().choixPaysEtude, "France");
    etude().choixVilleEtude->setEditText("Lyon");
    EXPECT_EQ(etude().decalageVilleEtude->text(), "0.19");
    dateEtude(2021, 3, 14, 14, 37);
    // Heure d'hiver : 13:37 en temps universel, puis 19 mn à l'est de Greenwich.
    EXPECT_EQ(fenetre->dateEtudeCorrigee()->text(), "14/03/2021 13:56");
    EXPECT_EQ(reglage("VilleEtude"), "Lyon");
    EXPECT_EQ(reglage("HeureEtude"), "14:37:00");

    QLineEdit* zone = etude().dateEtude->boite;
    tape(zone, 0, {Qt::Key_2, Qt::Key_0});
    // Le jour tapé attend la fin de la date ou la sortie de la zone.
    EXPECT_EQ(fenetre->dateEtudeCorrigee()->text(), "14/03/2021 13:56");
    Q_EMIT zone->editingFinished();
    EXPECT_EQ(fenetre->dateEtudeCorrigee()->text(), "20/03/2021 13:56");
    EXPECT_EQ(reglage("DateEtude"), "20/03/2021");
    // En juillet, l'heure d'été : une heure de plus à retirer. La date est prise au quatrième
    // chiffre de l'année.
    tape(zone, 3, {Qt::Key_0, Qt::Key_7, Qt::Key_2, Qt::Key_0, Qt::Key_2, Qt::Key_1});
    EXPECT_EQ(fenetre->dateEtudeCorrigee()->text(), "20/07/2021 12:56");
    EXPECT_DOUBLE_EQ(fenetre->contexte().panneauEtude.DateEtudeCorrigee.serie(),
                     ValeurDate::depuis(2021, 7, 20, 12, 56).serie());

    // Un texte qui n'est pas une date est refusé : la zone remontre la date d'étude.
    dialogues.messages.clear();
    zone->setText("31/02/2021");
    Q_EMIT zone->editingFinished();
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith("La date «\u00A031/02/2021\u00A0» n’existe pas."));
    EXPECT_EQ(zone->text(), "20/07/2021");
    EXPECT_EQ(fenetre->dateEtudeCorrigee()->text(), "20/07/2021 12:56");
    EXPECT_EQ(reglage("DateEtude"), "20/07/2021");

    // Une date collée est prise ; l'année 9999 n'existe pas : la date d'étude reste en 9998.
    zone->setText("20/07/9998");
    Q_EMIT zone->editingFinished();
    tape(zone, 10, {Qt::Key_Up});
    EXPECT_EQ(zone->text(), "20/07/9998");
    EXPECT_TRUE(fenetre->dateEtudeCorrigee()->text().startsWith("20/07/9998"));
}

TEST_F(SaisieDatesLieux, AuDemarrageSansVilleDEtudeLHeureEstCelleDeLaPremiereVilleDuPays)
{
    // Premier démarrage, sans réglage : la France et, faute de ville retenue, sa première ville.
    // L'heure légale du moment devient l'heure solaire de Paris, non le temps universel.
    EXPECT_EQ(etude().choixVilleEtude->currentText(), "Paris");
    EXPECT_EQ(etude().decalageVilleEtude->text(), "0.09");
    EXPECT_EQ(reglage("VilleEtude"), "Paris");
    const ValeurDate::Parties jour = etude().dateEtude->date().parties();
    const QTime heure = etude().heureEtude->time();
    const QDateTime legale(QDate(jour.annee, jour.mois, jour.jour), QTime(heure.hour(), heure.minute()));
    const QDateTime universel = legale.addSecs(-QTimeZone("Europe/Paris").offsetFromUtc(legale));
    EXPECT_EQ(fenetre->dateEtudeCorrigee()->text(),
              universel.addSecs(9 * 60).toString(QStringLiteral("dd/MM/yyyy HH:mm")));

    // Une ville retenue qui n'est pas du pays laisse place, au démarrage suivant, à la première.
    etude().choixVilleEtude->setEditText("Ville disparue");
    fenetre.reset();
    ouvre();
    EXPECT_EQ(etude().choixVilleEtude->currentText(), "Paris");
    EXPECT_EQ(etude().decalageVilleEtude->text(), "0.09");
}

TEST_F(SaisieDatesLieux, LePaysDEtudeChoisiOuvreSesVillesEtPrendSaPremiere)
{
    etude().choixVilleEtude->setEditText("Lyon");
    dateEtude(2021, 1, 10, 12, 0);
    const QString avant = fenetre->dateEtudeCorrigee()->text();
    choisis(etude().choixPaysEtude, "France");
    EXPECT_EQ(etude().choixVilleEtude->currentText(), "Lyon");
    EXPECT_EQ(fenetre->dateEtudeCorrigee()->text(), avant);

    // Un autre pays : sa première ville, son décalage et sa zone, sans question.
    choisis(etude().choixPaysEtude, "Canada");
    EXPECT_EQ(etude().choixVilleEtude->currentText(), "St. John's");
    EXPECT_EQ(etude().decalageVilleEtude->text(), "-3.31");
    EXPECT_EQ(reglage("PaysEtude"), "Canada");
    EXPECT_EQ(reglage("VilleEtude"), "St. John's");
    EXPECT_GE(etude().choixVilleEtude->findText("Gander"), 0);
    EXPECT_TRUE(dialogues.messages.isEmpty());
    EXPECT_NEAR(fenetre->contexte().lieux.LongitudeLieu(Lieux::Etude), -(3 + 31 / 60.0) * 15, 1e-3);
}

TEST_F(SaisieDatesLieux, MaintenantPrendLaDateEtLHeureDuMoment)
{
    dateEtude(2000, 1, 1, 0, 0);
    const QDateTime avant = QDateTime::currentDateTime();
    etude().boutonMaintenant->click();
    const QTime heure = etude().heureEtude->time();
    EXPECT_LE(std::abs(heure.secsTo(avant.time())), 120);
    EXPECT_EQ(etude().dateEtude->texte(), avant.date().toString("dd/MM/yyyy"));
    EXPECT_EQ(reglage("DateEtude"), avant.date().toString("dd/MM/yyyy"));
}

TEST_F(SaisieDatesLieux, LaZoneDEtudeChoisieEstMemoriseeEtCorrigeLaDate)
{
    etude().choixVilleEtude->setEditText("Ville inconnue");
    dateEtude(1940, 8, 1, 12, 0);
    QComboBox* zones = etude().choixZone;
    ASSERT_FALSE(zones->isHidden());
    ASSERT_EQ(zones->count(), 3);
    EXPECT_EQ(dialogues.messages.last().titre, "Sélection zone spéciale");
    // Zone nord, heure allemande : deux heures.
    choisis(zones, zones->itemText(0));
    EXPECT_EQ(reglage("ZoneDateEtude"), "1");
    EXPECT_EQ(fenetre->dateEtudeCorrigee()->text(), "01/08/1940 10:00");
    // Zone sud : une heure.
    choisis(zones, zones->itemText(1));
    EXPECT_EQ(reglage("ZoneDateEtude"), "2");
    EXPECT_EQ(fenetre->dateEtudeCorrigee()->text(), "01/08/1940 11:00");
    EXPECT_EQ(zones->currentIndex(), 1);
    // Hors des années de zones, la liste se cache et la zone est oubliée.
    dateEtude(1975, 1, 1, 12, 0);
    EXPECT_TRUE(zones->isHidden());
    EXPECT_EQ(reglage("ZoneDateEtude"), "");
}

TEST_F(SaisieDatesLieux, LePaysDeNaissanceChoisiEstEnregistreEtOuvreSesVilles)
{
    EXPECT_EQ(panneau().choixPaysNaissance->toolTip(), "Pays de naissance");
    QStringList legendes;
    for (const QLabel* l : panneau().findChildren<QLabel*>())
        if (l->buddy() == panneau().choixPaysNaissance)
            legendes << l->text();
    EXPECT_EQ(legendes, QStringList{"Lieu\u00A0:"});
    choisis(panneau().choixPaysNaissance, "France");
    EXPECT_EQ(fenetre->donnees().NomPaysNaissance, "France");
    choisis(panneau().choixPaysNaissance, "Canada");
    EXPECT_EQ(personne(1, "UNITEDECENIE").toInt(), 5);
    EXPECT_EQ(fenetre->donnees().NomPaysNaissance, "Canada");
    // La ville et son décalage restent jusqu'au choix d'une ville du Canada.
    EXPECT_EQ(personne(1, "Ville"), "Paris");
    EXPECT_EQ(panneau().decalageLieu->text(), "0.09");
    // La personne suivante, née au Canada, n'écrit rien ; revenir sur Jean montre la France.
    fenetre->personneSuivante();
    fenetre->personneSuivante();
    EXPECT_EQ(personne(3, "UNITEDECENIE").toInt(), 5);
    fenetre->personnePrecedente();
    fenetre->personnePrecedente();
    EXPECT_EQ(panneau().choixPaysNaissance->currentText(), "Canada");
}

TEST_F(SaisieDatesLieux, LaZoneDeNaissanceChoisieEstEcriteDansLaFiche)
{
    fenetre->personneSuivante();
    QComboBox* zones = panneau().choixZone;
    ASSERT_TRUE(zones->isVisibleTo(fenetre.get()));
    EXPECT_EQ(dialogues.messages.last().titre, "Sélection zone spéciale");
    choisis(zones, zones->itemText(1));
    EXPECT_EQ(personne(2, "ZONELIBRE"), "2");
    // Midi en zone sud (une heure d'avance), puis 9 mn à l'est.
    EXPECT_EQ(panneau().dateCorrigee->text(), "01/08/1940 11:09");
    choisis(zones, zones->itemText(0));
    EXPECT_EQ(personne(2, "ZONELIBRE"), "1");
    EXPECT_EQ(panneau().dateCorrigee->text(), "01/08/1940 10:09");
}

class EssaiFenetreVilles : public SaisieDatesLieux
{
protected:
    principal::FenetreVilles& villes() { return *fenetre->fenetreVilles(); }
    QString villeCourante() { return fenetre->donnees().VillesNaissance.Fields("Ville").toString(); }
    QVariant villeStockee(const QString& nom, const char* champ)
    {
        return champStocke(dossier.fichier("France.pys"),
                           QStringLiteral("SELECT %1 FROM \"France\" WHERE Ville = '%2'")
                               .arg(QString::fromLatin1(champ), nom));
    }
    int nombreVilles()
    {
        return champStocke(dossier.fichier("France.pys"), "SELECT COUNT(*) FROM \"France\"").toInt();
    }
    // La fenêtre de saisie, remplie et validée dès qu'elle s'ouvre.
    void saisiraVille(const QString& nom, const QString& longitude, bool ouest)
    {
        QTimer::singleShot(0,
                           [this, nom, longitude, ouest]
                           {
                               principal::FenetreSaisieVille& f = *villes().fenetreSaisie();
                               f.saisieNom->setText(nom);
                               f.saisieLongitude->setText(longitude);
                               f.choixOrientation[ouest ? 0 : 1]->click();
                               f.boutonValider->click();
                           });
    }
    void montre(const QString& villeNaissance)
    {
        panneau().Ville->setText(villeNaissance);
        QTimer::singleShot(0, [this] { villes().Abandonner(); });
        fenetre->chercheVilleNaissance();
    }
};

TEST_F(EssaiFenetreVilles, LaFenetreSePlaceSurLaVilleDeNaissanceEtCherchePlusLoin)
{
    montre("lyon");
    EXPECT_EQ(villes().windowTitle(), "Sélection d’une Ville");
    EXPECT_EQ(villeCourante(), "Lyon");
    EXPECT_EQ(villes().listeVilles->currentItem()->text(), "Lyon");
    EXPECT_EQ(villes().decalageVille->text(), "0.19");
    montre("Saint");
    EXPECT_EQ(villeCourante(), "Saint-Étienne");
    villes().villeSuivante();
    EXPECT_EQ(villeCourante(), "Saint-Nazaire");
    EXPECT_EQ(villes().listeVilles->currentItem()->text(), "Saint-Nazaire");
    // Un texte qui n'est dans aucun nom laisse la ville courante.
    montre("Sain%");
    EXPECT_EQ(villeCourante(), "Saint-Nazaire");
}

TEST_F(EssaiFenetreVilles, ValiderEcritLaVilleDansLaFicheEtCorrigeLHeure)
{
    villes().active();
    villes().choisitLigne(
        villes().listeVilles->row(villes().listeVilles->findItems("Brest", Qt::MatchExactly).first()));
    villes().Valider();
    EXPECT_EQ(personne(1, "Ville"), "Brest");
    EXPECT_NEAR(personne(1, "DECALAGE").toDouble(), -0.18, 1e-9);
    EXPECT_EQ(personne(1, "Noville").toInt(), 23);
    EXPECT_EQ(panneau().Ville->text(), "Brest");
    EXPECT_EQ(panneau().decalageLieu->text(), "-0.18");
    // 08:30 d'hiver en 1975 : 07:30 en temps universel, puis 18 mn à l'ouest.
    EXPECT_EQ(panneau().dateCorrigee->text(), "14/03/1975 07:12");
}

// Une ville ajoutée part du côté de Greenwich de la ville choisie : à l'est de Lyon, à l'ouest de
// Brest (elle partait toujours à l'ouest).
TEST_F(EssaiFenetreVilles, UneVilleNouvellePartDuCoteDeLaVilleChoisie)
{
    villes().active();
    for (const auto& [ville, ouest] : {std::pair{"Lyon", false}, std::pair{"Brest", true}})
    {
        villes().choisitLigne(
            villes().listeVilles->row(villes().listeVilles->findItems(ville, Qt::MatchExactly).first()));
        bool ouestPropose = !ouest;
        QTimer::singleShot(0,
                           [this, &ouestPropose]
                           {
                               principal::FenetreSaisieVille& f = *villes().fenetreSaisie();
                               ouestPropose = f.choixOrientation[0]->isChecked();
                               f.boutonAbandonner->click();
                           });
        villes().ajouteVille();
        EXPECT_EQ(ouestPropose, ouest) << ville;
    }
}

TEST_F(EssaiFenetreVilles, UneVilleSeModifieEtSAjouteDansLaTableDuPays)
{
    const int avant = nombreVilles();
    montre("Lyon");
    principal::FenetreSaisieVille& saisie = *villes().fenetreSaisie();
    saisiraVille("  Lyon-Est  ", "5,5", false);
    villes().modifieVille();
    EXPECT_EQ(saisie.saisieLongitude->text(), "5.5");
    EXPECT_EQ(saisie.decalageCalcule->text(), "0.22");
    EXPECT_NEAR(villeStockee("Lyon-Est", "decalage").toDouble(), 0.22, 1e-9);
    EXPECT_FALSE(villeStockee("Lyon", "decalage").isValid());
    EXPECT_EQ(villeCourante(), "Lyon-Est");

    saisiraVille("Nouvelle", "67.5", true);
    villes().ajouteVille();
    EXPECT_EQ(nombreVilles(), avant + 1);
    EXPECT_NEAR(villeStockee("Nouvelle", "decalage").toDouble(), -4.3, 1e-9);
    EXPECT_EQ(villeCourante(), "Nouvelle");
    EXPECT_EQ(villes().listeVilles->currentItem()->text(), "Nouvelle");
    // Les villes d'étude voient la ville nouvelle.
    EXPECT_GE(etude().choixVilleEtude->findText("Nouvelle"), 0);

    // « Modifier » montre la longitude et le côté de la ville.
    QTimer::singleShot(0, [&saisie] { saisie.Abandonner(); });
    villes().modifieVille();
    EXPECT_EQ(saisie.saisieLongitude->text(), "67.5");
    EXPECT_TRUE(saisie.choixOrientation[0]->isChecked());
    // Après « Abandonner », la liste revient sur la ville de naissance.
    EXPECT_EQ(villeCourante(), "Lyon-Est");
}

TEST_F(EssaiFenetreVilles, UneVilleSansNomNiLongitudeValableNEstPasEnregistree)
{
    const int avant = nombreVilles();
    villes().active();
    principal::FenetreSaisieVille& saisie = *villes().fenetreSaisie();
    // Au-delà de 999, la longitude n'était plus lue : elle passait pour 0 et la ville s'enregistrait.
    const QStringList impossibles = {"200", "250", "1000", "1500", "-1500", "123456789012345678901234567890"};
    QTimer::singleShot(0,
                       [&saisie, &impossibles]
                       {
                           saisie.saisieNom->setText("   ");
                           saisie.boutonValider->click();
                           saisie.saisieNom->setText("Lointaine");
                           for (const QString& longitude : impossibles)
                           {
                               saisie.saisieLongitude->setText(longitude);
                               EXPECT_EQ(saisie.decalageCalcule->text(), "") << qPrintable(longitude);
                               saisie.boutonValider->click();
                           }
                           saisie.Abandonner();
                       });
    villes().ajouteVille();
    EXPECT_EQ(nombreVilles(), avant);
    EXPECT_FALSE(villeStockee("Lointaine", "decalage").isValid());
    ASSERT_EQ(dialogues.messages.size(), 1 + impossibles.size());
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith("Donnez un nom à la ville"));
    for (qsizetype i = 1; i < dialogues.messages.size(); ++i)
        EXPECT_TRUE(dialogues.messages[i].texte.startsWith("La longitude doit être comprise"))
            << qPrintable(impossibles[i - 1]);

    // 180 degrés juste : 12 heures.
    saisiraVille("Antipode", "180", false);
    villes().ajouteVille();
    EXPECT_NEAR(villeStockee("Antipode", "decalage").toDouble(), 12.0, 1e-9);
}

TEST_F(EssaiFenetreVilles, SupprimerDemandeDeuxFoisEtGardeLaDerniereVille)
{
    struct Cas
    {
        QList<Reponse> reponses;
        bool supprimee;
        const char* dernierMessage;
    };
    const Cas cas[] = {
        {{Reponse::Non}, false, "La suppression est annulée !"},
        {{Reponse::Oui, Reponse::Non}, false, "La suppression est annulée !"},
        {{Reponse::Oui, Reponse::Oui}, true, "Êtes-vous sûr de vouloir supprimer cette ville ?"},
    };
    for (const Cas& c : cas)
    {
        montre("Brest");
        const int avant = nombreVilles();
        dialogues.messages.clear();
        dialogues.reponses = c.reponses;
        villes().supprimeVille();
        EXPECT_EQ(nombreVilles(), c.supprimee ? avant - 1 : avant);
        EXPECT_EQ(dialogues.messages.first().texte, "Voulez-vous supprimer la ville\u00A0: Brest\u202F?");
        EXPECT_EQ(dialogues.messages.last().texte, texte::Typographie(QString::fromUtf8(c.dernierMessage)));
        EXPECT_EQ(dialogues.messages.last().titre, "Suppression");
    }
    EXPECT_FALSE(villeStockee("Brest", "decalage").isValid());
    EXPECT_EQ(etude().choixVilleEtude->findText("Brest"), -1);

    // Un pays d'une seule ville la garde.
    {
        plateforme::BaseDonnees suisse;
        ASSERT_TRUE(suisse.ouvre(dossier.fichier("Suisse.pys")).ok());
        ASSERT_TRUE(suisse.execute("DELETE FROM \"Suisse\" WHERE rowid > 1").ok());
    }
    choisis(panneau().choixPaysNaissance, "Suisse");
    villes().active();
    dialogues.messages.clear();
    dialogues.reponses = {Reponse::Oui, Reponse::Oui};
    villes().supprimeVille();
    EXPECT_EQ(dialogues.messages.last().texte, "Vous ne pouvez pas supprimer la dernière ville\u202F!");
    EXPECT_EQ(fenetre->donnees().VillesNaissance.RecordCount(), 1);
}

} // namespace
