/*
 * Tests the main window's handling of lists of persons, against a temporary persons database
 * seeded with known rows. Covered: choosing a list, moving between persons, editing, adding,
 * deleting, drawing a chart, and opening sign descriptions. Helpers read rows straight from the
 * database file over a separate read-only connection, so the assertions check what was really
 * written, not what the window's model shows. The fixture seeds the file before starting and
 * activating the window. A test can reset the window and call `ouvre()` again to restart on the
 * same folder and settings. Scripted dialog answers stand in for the user, and every message shown
 * is recorded for checking.
 */
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/ModeleListePersonnes.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main_ui/ParametresEssai.h"
#include "platform/page/ui/VuePage.h"
#include "platform/settings/MagasinReglages.h"
#include "reports/ui/FenetreDocuments.h"
#include "shared/PersonneCourante.h"
#include "shared/Texte.h"
#include "support/OperationsPage.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QSqlQuery>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

// Les textes lisibles dans les messages d'échec.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace
{

using plateforme::Reponse;

// Une base des personnes d'essai : trois listes, deux homonymes, une personne sans ville, une
// sans heure, une sans sexe ; une liste dont le nom demande d'être cité dans le SQL.
void garnisPersonnes(const QString& fichier)
{
    plateforme::BaseDonnees base;
    // A gtest `ASSERT` in a helper returns only from the helper; the fatal failure is still
    // recorded against the test.
    ASSERT_TRUE(base.ouvre(fichier).ok());
    // The table copies take the columns of Personnelle but none of its rows; their inserts give
    // Compteur values explicitly, so tests can address the rows as 1 and 2.
    const char* lignes[] = {
        "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, SECTEURPERSO, "
        "ANNEECHIN, "
        "Destin) VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1, 0.09, 'Paris', 4, 'Bois du Chat "
        "AT', "
        "'Eau des torrents')",
        "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville) "
        "VALUES ('Dupont', 'Jean', '1990-06-30', '14:00', 'M', 0, 0.09, 'Lyon')",
        "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE) "
        "VALUES ('Martin', 'Claire', '1982-11-02', '21:15', 'F', 1)",
        "INSERT INTO Personnelle (Nom, Prenom, Date, sexe) VALUES ('Sansheure', 'Paul', '1960-01-05', 'M')",
        "INSERT INTO Personnelle (Nom, Prenom, Date, heure, Ville) VALUES ('Sanssexe', 'Alex', '2001-09-09', "
        "'06:45', 'Nantes')",
        "CREATE TABLE \"Célébrités\" AS SELECT * FROM Personnelle WHERE 0",
        "INSERT INTO \"Célébrités\" (Compteur, Nom, Prenom, Date, heure, sexe, Ville) "
        "VALUES (1, 'Hugo', 'Victor', '1802-02-26', '22:30', 'M', 'Besançon')",
        "INSERT INTO \"Célébrités\" (Compteur, Nom, Prenom, Date, heure, sexe, Ville) "
        "VALUES (2, 'Curie', 'Marie', '1867-11-07', '12:00', 'F', 'Varsovie')",
        "CREATE TABLE Vide AS SELECT * FROM Personnelle WHERE 0",
        "CREATE TABLE \"Amis d'enfance\" AS SELECT * FROM Personnelle WHERE 0",
        "INSERT INTO \"Amis d'enfance\" (Compteur, Nom, Prenom, Date, heure, sexe) "
        "VALUES (1, 'Seul', 'Ami', '1999-12-31', '23:59', 'M')",
    };
    // A failing statement is printed, so a broken seed is easy to tell apart from a failing
    // window.
    for (const char* sql : lignes)
        ASSERT_TRUE(base.execute(QString::fromUtf8(sql)).ok()) << sql;
}

// Une ligne stockée, lue directement dans le fichier.
QVariantMap ligne(const QString& fichier, const QString& table, qint64 compteur)
{
    // Opens its own read-only connection, so each read sees what the window has committed.
    plateforme::BaseDonnees base;
    EXPECT_TRUE(base.ouvre(fichier, plateforme::BaseDonnees::Mode::LectureSeule).ok());
    QSqlQuery q(base.connexion());
    q.prepare(
        QStringLiteral("SELECT * FROM %1 WHERE Compteur = ?").arg(plateforme::BaseDonnees::cite(table)));
    q.addBindValue(compteur);
    QVariantMap valeurs;
    // No matching row leaves the map empty, which `SupprimerDemandeDeuxFois` uses to detect a
    // deletion. Only the listed fields are read.
    if (q.exec() && q.next())
        for (const char* champ : {"Nom", "Prenom", "Date", "heure", "sexe", "Ville", "DECALAGE", "Noville",
                                  "HEURECHIN", "ANNEECHIN", "SECTEURPERSO"})
            valeurs[QString::fromLatin1(champ)] = q.value(QString::fromLatin1(champ));
    return valeurs;
}

int nombreLignes(const QString& fichier, const QString& table)
{
    plateforme::BaseDonnees base;
    EXPECT_TRUE(base.ouvre(fichier, plateforme::BaseDonnees::Mode::LectureSeule).ok());
    QSqlQuery q(base.connexion());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(plateforme::BaseDonnees::cite(table)));
    // Returns -1 when the count cannot be read, for instance if the table does not exist.
    return q.next() ? q.value(0).toInt() : -1;
}

class FenetrePersonnes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Seeded before the window starts, so the first activation already finds these rows.
        garnisPersonnes(dossier.fichier("Nebor.MDB"));
        ouvre();
    }

    void ouvre()
    {
        // Assigning a new window destroys the previous one first; settings and folder are reused,
        // as on a restart.
        fenetre =
            std::make_unique<principal::FenetrePrincipale>(parametresEssai(dossier, reglages), &dialogues);
        ASSERT_TRUE(fenetre->demarre());
        ASSERT_TRUE(fenetre->premiereActivation());
    }

    QString base() const { return dossier.fichier("Nebor.MDB"); }
    principal::PanneauCaracteristiques& panneau() { return *fenetre->panneau(); }
    QStringList noms() const
    {
        QStringList n;
        // Display names, in the model's row order.
        for (int i = 0; i < fenetre->modeleListe()->rowCount(); ++i)
            n << fenetre->modeleListe()->element(i).nom;
        return n;
    }
    // An invalid current index gives -1.
    int ligneChoisie() const { return fenetre->listePersonnes()->currentIndex().row(); }
    // The Compteur of the record the window currently shows, which tells homonyms apart.
    qint64 compteurCourant() { return fenetre->donnees().PERSONNE.Fields("Compteur").toLongLong(); }
    void choisisListe(const QString& texte)
    {
        // The `ASSERT` ends the helper if the list name is not offered, before an index of -1
        // could be applied.
        const int index = fenetre->choixListe()->findText(texte);
        ASSERT_GE(index, 0) << qPrintable(texte);
        // Both moves the combo box and calls the window's handler with the same index.
        fenetre->choixListe()->setCurrentIndex(index);
        fenetre->choisitListe(index);
    }

    DossierEssai dossier;
    QTemporaryDir reglages;
    plateforme::DialoguesScriptes dialogues;
    std::unique_ptr<principal::FenetrePrincipale> fenetre;
};

TEST_F(FenetrePersonnes, LaPremiereActivationOuvreLaListeEtMontreSaPremierePersonne)
{
    QStringList listes;
    for (int i = 0; i < fenetre->choixListe()->count(); ++i)
        listes << fenetre->choixListe()->itemText(i);
    // Lists are shown with a "Liste " prefix and a typographic apostrophe, in database order, with
    // Personnelle first.
    EXPECT_EQ(listes,
              QStringList({"Liste Personnelle", "Liste Célébrités", "Liste Vide", "Liste Amis d’enfance"}));
    EXPECT_EQ(fenetre->choixListe()->currentText(), "Liste Personnelle");
    EXPECT_EQ(noms(), QStringList({"Jean Dupont", "Jean Dupont", "Claire Martin", "Paul Sansheure",
                                   "Alex Sanssexe"}));
    // The sign and Chinese year come from the stored SECTEURPERSO and ANNEECHIN columns of the
    // first row.
    EXPECT_EQ(fenetre->modeleListe()->element(0).signe, 4);
    EXPECT_EQ(fenetre->modeleListe()->element(0).annee, "Bois du Chat AT");
    EXPECT_EQ(ligneChoisie(), 0);
    EXPECT_EQ(panneau().Identif[1]->text(), "Jean");
    EXPECT_EQ(panneau().saisieDateNaissance->text(), "14/03/1975");
    EXPECT_EQ(panneau().heureNaissance->time(), QTime(8, 30));
    EXPECT_EQ(panneau().choixPaysNaissance->currentText(), "France");
    EXPECT_EQ(panneau().decalageLieu->text(), "0.09");
    // L'heure de naissance corrigée : heure légale d'hiver 1975 (UTC+1) puis 9 mn à l'est.
    EXPECT_EQ(panneau().dateCorrigee->text(), "14/03/1975 07:39");
    // A non-breaking space precedes each colon in the caption and the status line.
    EXPECT_EQ(fenetre->legendePersonne()->text(), "Jean Dupont\u00A0: 14/03/1975 à 08:30, Bois du Chat AT");
    EXPECT_EQ(fenetre->panneauStatut()->text(), "Destin\u00A0: Eau des torrents");
    EXPECT_FALSE(panneau().imageSigne->isHidden());
    EXPECT_TRUE(panneau().imageCompagnon->isHidden());
    EXPECT_EQ(fenetre->contexte().personne.NomCourant, "Dupont");
    EXPECT_EQ(fenetre->choixGroupe()->currentText(), "Aucun");
    EXPECT_TRUE(dialogues.messages.isEmpty());
}

TEST_F(FenetrePersonnes, ChaqueHomonymeSeRetrouveParSonNumero)
{
    // Row 1 is the second of the two homonyms, with Compteur 2, whose city differs from the
    // first's.
    fenetre->cliqueListe(1);
    EXPECT_EQ(compteurCourant(), 2);
    EXPECT_EQ(fenetre->menuListe()->actions()[6]->text(),
              "Supprime de la liste le thème de\u00A0: Jean Dupont");
    EXPECT_EQ(panneau().saisieDateNaissance->text(), "30/06/1990");
    EXPECT_EQ(panneau().Ville->text(), "Lyon");
    // Au clavier dans la liste aussi.
    fenetre->listePersonnes()->setCurrentIndex(fenetre->modeleListe()->index(2, 0));
    EXPECT_EQ(compteurCourant(), 3);
    fenetre->listePersonnes()->setCurrentIndex(fenetre->modeleListe()->index(1, 0));
    EXPECT_EQ(panneau().Ville->text(), "Lyon");
    // Les flèches aussi : l'élément choisi est celui de la personne montrée, pas son homonyme.
    fenetre->personnePrecedente();
    fenetre->personneSuivante();
    EXPECT_EQ(ligneChoisie(), 1);
    EXPECT_EQ(panneau().Ville->text(), "Lyon");
    // Neither homonym's stored row was overwritten with the other's values.
    EXPECT_EQ(ligne(base(), "Personnelle", 1)["Date"], "1975-03-14");
    EXPECT_EQ(ligne(base(), "Personnelle", 2)["Date"], "1990-06-30");
    EXPECT_EQ(ligne(base(), "Personnelle", 1)["Ville"], "Paris");
}

TEST_F(FenetrePersonnes, ParcourirLaListeNEcritRienDUnePersonneDansUneAutre)
{
    // Snapshot of the five rows before browsing, for comparison afterwards.
    QList<QVariantMap> avant;
    for (qint64 n = 1; n <= 5; ++n)
        avant << ligne(base(), "Personnelle", n);
    // Six steps over five persons: the extra step stops at the last person rather than wrapping,
    // and likewise at the first on the way back.
    for (int i = 0; i < 6; ++i)
        fenetre->personneSuivante();
    EXPECT_EQ(compteurCourant(), 5);
    for (int i = 0; i < 6; ++i)
        fenetre->personnePrecedente();
    EXPECT_EQ(compteurCourant(), 1);
    for (qint64 n = 1; n <= 5; ++n)
    {
        const QVariantMap apres = ligne(base(), "Personnelle", n);
        for (const char* champ : {"Nom", "Prenom", "Date", "heure"})
            EXPECT_EQ(apres[champ], avant[n - 1][champ]) << "personne " << n << " champ " << champ;
    }
    // Une heure absente le reste ; un sexe vide devient « F » (Femme est choisi).
    EXPECT_TRUE(ligne(base(), "Personnelle", 4)["heure"].isNull());
    EXPECT_EQ(ligne(base(), "Personnelle", 5)["sexe"], "F");
}

TEST_F(FenetrePersonnes, UnePersonneSansVillePrendLaPremiereVilleDuPays)
{
    // Row 2 was stored without a city; the first city of the country is shown and its offset,
    // 0.09, is stored immediately.
    fenetre->cliqueListe(2);
    EXPECT_EQ(panneau().Ville->text(), "Paris");
    EXPECT_EQ(panneau().decalageLieu->text(), "0.09");
    EXPECT_NEAR(ligne(base(), "Personnelle", 3)["DECALAGE"].toDouble(), 0.09, 1e-6);
    // Le nom de la ville atteint la fiche quand on la quitte.
    fenetre->personneSuivante();
    // The city name itself is written only when the person is left.
    EXPECT_EQ(ligne(base(), "Personnelle", 3)["Ville"], "Paris");
}

TEST_F(FenetrePersonnes, ChangerDeListeLaRouvreEtLaMemorise)
{
    choisisListe("Liste Célébrités");
    EXPECT_EQ(noms(), QStringList({"Victor Hugo", "Marie Curie"}));
    EXPECT_EQ(panneau().Identif[0]->text(), "Hugo");
    choisisListe("Liste Amis d’enfance");
    EXPECT_EQ(noms(), QStringList({"Ami Seul"}));
    // La liste montre son nom composé ; le réglage garde le nom tel qu'enregistré.
    plateforme::MagasinReglages magasin(reglages.path());
    // The setting keeps the list name exactly as stored, with its straight apostrophe, not the
    // form shown in the combo box.
    EXPECT_EQ(magasin.lis("SORVANEL", "Config", "Liste"), "Liste Amis d'enfance");

    // Le démarrage suivant rouvre la liste mémorisée.
    fenetre.reset();
    ouvre();
    EXPECT_EQ(fenetre->choixListe()->currentText(), "Liste Amis d’enfance");
    EXPECT_EQ(noms(), QStringList({"Ami Seul"}));
}

TEST_F(FenetrePersonnes, UneListeVideNeMontrePersonneEtSeRemplit)
{
    choisisListe("Liste Vide");
    EXPECT_TRUE(noms().isEmpty());
    EXPECT_TRUE(panneau().Identif[0]->text().isEmpty());
    // Navigating and deleting in an empty list change nothing; deleting produces the single
    // message counted below.
    fenetre->personneSuivante();
    fenetre->personnePrecedente();
    fenetre->SupprimeThemePersonne();
    EXPECT_EQ(dialogues.messages.size(), 1);
    fenetre->AjouteUnePersonne();
    // The added row goes only into the current list, and the default names are numbered 1.
    EXPECT_EQ(nombreLignes(base(), "Vide"), 1);
    EXPECT_EQ(noms(), QStringList({"Prénom1 Nom1"}));
    // Les autres listes n'ont rien reçu.
    EXPECT_EQ(nombreLignes(base(), "Personnelle"), 5);
}

TEST_F(FenetrePersonnes, UneDateTapeeEstEnregistreeEnQuittantLaZone)
{
    fenetre->cliqueListe(2);
    panneau().saisieDateNaissance->setText("03/04/1983");
    // Emitting the signal stands in for leaving the field; the date is entered as day/month/year
    // and stored in ISO form.
    Q_EMIT panneau().saisieDateNaissance->editingFinished();
    fenetre->personneSuivante();
    EXPECT_EQ(ligne(base(), "Personnelle", 3)["Date"], "1983-04-03");
    EXPECT_EQ(ligne(base(), "Personnelle", 4)["Date"], "1960-01-05");
}

TEST_F(FenetrePersonnes, UnePersonneAjouteePrendSesValeursParDefaut)
{
    fenetre->AjouteUnePersonne();
    fenetre->AjouteUnePersonne();
    // Two additions give 5+2=7 rows; the default names take the row's Compteur, so the sixth row
    // is "Nom6".
    ASSERT_EQ(nombreLignes(base(), "Personnelle"), 7);
    const QVariantMap sixieme = ligne(base(), "Personnelle", 6);
    EXPECT_EQ(sixieme["Nom"], "Nom6");
    EXPECT_EQ(sixieme["Prenom"], "Prénom6");
    EXPECT_EQ(sixieme["Date"], "1970-01-01");
    EXPECT_EQ(sixieme["heure"], "12:00");
    EXPECT_EQ(sixieme["sexe"], "M");
    EXPECT_EQ(sixieme["Noville"].toInt(), 0);
    EXPECT_EQ(ligne(base(), "Personnelle", 7)["Nom"], "Nom7");
    EXPECT_EQ(compteurCourant(), 7);
    EXPECT_EQ(ligneChoisie(), 6);
    EXPECT_EQ(panneau().saisieDateNaissance->text(), "01/01/1970");
    EXPECT_EQ(panneau().heureNaissance->time(), QTime(12, 0));
    // A newly added person has no computed sign yet, so 0 is shown.
    EXPECT_EQ(fenetre->modeleListe()->element(6).signe, 0);
    // Each addition shows its own warning; the title carries a narrow non-breaking space before
    // the exclamation mark.
    ASSERT_EQ(dialogues.messages.size(), 2);
    EXPECT_EQ(dialogues.messages[0].titre, "Avertissement\u202F!");
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith(
        texte::Typographie(QStringLiteral("Une personne a été ajoutée dans la liste.\r"))));
}

// La décennie fixée par le thème d'une personne et l'avertissement de l'heure solaire sont les
// siens : tout ce qui montre une autre personne les libère ; ce qui la garde, non.
TEST_F(FenetrePersonnes, ChaqueChangementDePersonneLibereLaDecennieFixee)
{
    struct Cas
    {
        const char* route;
        std::function<void()> fais;
        bool autrePersonne;
    };
    // Each route paired with whether it must show a different person; the last two keep the same
    // person and must keep both flags.
    const Cas cas[] = {
        {"clic sur une autre personne", [this] { fenetre->cliqueListe(3); }, true},
        {"personne suivante", [this] { fenetre->personneSuivante(); }, true},
        {"personne précédente", [this] { fenetre->personnePrecedente(); }, true},
        {"ajout", [this] { fenetre->AjouteUnePersonne(); }, true},
        {"suppression",
         [this]
         {
             // Two yes answers confirm both deletion prompts.
             dialogues.reponses = {Reponse::Oui, Reponse::Oui};
             fenetre->SupprimeThemePersonne();
         },
         true},
        {"autre liste", [this] { choisisListe("Liste Célébrités"); }, true},
        {"nom corrigé",
         [this]
         {
             panneau().Identif[0]->setText("Durand");
             Q_EMIT panneau().Identif[0]->editingFinished();
         },
         false},
        {"clic sur la même personne", [this] { fenetre->cliqueListe(2); }, false},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.route);
        // Every case starts from the same person, row 2 of the personal list.
        choisisListe("Liste Personnelle");
        fenetre->cliqueListe(2);
        // Le thème de la personne montrée a fixé sa décennie et averti de l'heure solaire.
        fenetre->contexte().modes.DecennieFixee = true;
        fenetre->contexte().personne.AvertiHeureSolaire = true;
        // A person is identified by table and Compteur together, so moving to a different list
        // counts as a change even if Compteur matches.
        const auto montree = [this]
        { return std::pair(fenetre->donnees().PERSONNE.table(), compteurCourant()); };
        const auto avant = montree();
        c.fais();
        // A fatal check that the route really did or did not change the person, before the flags
        // are judged.
        ASSERT_EQ(montree() != avant, c.autrePersonne);
        EXPECT_EQ(fenetre->contexte().modes.DecennieFixee, !c.autrePersonne);
        EXPECT_EQ(fenetre->contexte().personne.AvertiHeureSolaire, !c.autrePersonne);
    }
}

TEST_F(FenetrePersonnes, RenommerEcritLeNomEtRefaitLaListe)
{
    fenetre->cliqueListe(2);
    panneau().Identif[0]->setText("Durand");
    Q_EMIT panneau().Identif[0]->editingFinished();
    // The new name is written at once, the list is rebuilt with it, and the same row stays
    // selected.
    EXPECT_EQ(ligne(base(), "Personnelle", 3)["Nom"], "Durand");
    EXPECT_EQ(noms()[2], "Claire Durand");
    EXPECT_EQ(ligneChoisie(), 2);
    // Les autres personnes ne reçoivent rien.
    EXPECT_EQ(ligne(base(), "Personnelle", 1)["Nom"], "Dupont");
}

TEST_F(FenetrePersonnes, SupprimerDemandeDeuxFois)
{
    struct Cas
    {
        QList<Reponse> reponses;
        bool supprimee;
    };
    // Refused at the first prompt, refused at the second, or confirmed twice; only the last
    // deletes.
    const Cas cas[] = {
        {{Reponse::Non}, false},
        {{Reponse::Oui, Reponse::Non}, false},
        {{Reponse::Oui, Reponse::Oui}, true},
    };
    for (const Cas& c : cas)
    {
        // Row 1 is selected again for each case; after the deletion it holds the next person.
        fenetre->cliqueListe(1);
        const qint64 visee = compteurCourant();
        dialogues.messages.clear();
        dialogues.reponses = c.reponses;
        const int avant = nombreLignes(base(), "Personnelle");
        fenetre->SupprimeThemePersonne();
        EXPECT_EQ(nombreLignes(base(), "Personnelle"), c.supprimee ? avant - 1 : avant);
        EXPECT_EQ(ligne(base(), "Personnelle", visee).isEmpty(), c.supprimee);
        // The first message is always the question; the last is either the confirmation prompt or
        // the notice that deletion was abandoned.
        EXPECT_EQ(dialogues.messages.first().texte,
                  "Voulez-vous supprimer Jean Dupont de la base de données\u202F?");
        EXPECT_EQ(dialogues.messages.last().texte, c.supprimee
                                                       ? QString("Êtes-vous sûr\u202F?")
                                                       : QString("La suppression est abandonnée\u202F!"));
    }
    // Après la suppression, la première personne est montrée.
    EXPECT_EQ(compteurCourant(), 1);
    // Four of the five persons remain after the one confirmed deletion.
    EXPECT_EQ(noms().size(), 4);
}

TEST_F(FenetrePersonnes, LaDernierePersonneDUneListeNeSeSupprimePas)
{
    choisisListe("Liste Amis d’enfance");
    dialogues.messages.clear();
    // The only person in a list cannot be removed, and no confirmation is asked.
    fenetre->SupprimeThemePersonne();
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_EQ(dialogues.messages[0].texte,
              texte::Typographie(QStringLiteral("Vous ne pouvez pas supprimer la dernière personne de la "
                                                "base !\rLa suppression est abandonnée !")));
    EXPECT_EQ(nombreLignes(base(), "Amis d'enfance"), 1);
}

TEST_F(FenetrePersonnes, UnEchecDEcritureLaisseLaListeCommeElleEtait)
{
    {
        plateforme::BaseDonnees b;
        ASSERT_TRUE(b.ouvre(base()).ok());
        // Le nom d'une nouvelle personne ne s'écrit pas, et rien ne se supprime.
        ASSERT_TRUE(b.execute("CREATE TRIGGER refuseNom BEFORE UPDATE OF Nom ON Personnelle "
                              "WHEN NEW.Nom LIKE 'Nom%' BEGIN SELECT RAISE(ABORT, 'refus'); END")
                        .ok());
        ASSERT_TRUE(b.execute("CREATE TRIGGER refuseSuppression BEFORE DELETE ON Personnelle "
                              "BEGIN SELECT RAISE(ABORT, 'refus'); END")
                        .ok());
    }
    fenetre->cliqueListe(2);
    // Five rows after the addition means the new row is not kept once writing its name fails; the
    // list and the person shown stay as they were.
    fenetre->AjouteUnePersonne();
    EXPECT_EQ(nombreLignes(base(), "Personnelle"), 5);
    EXPECT_EQ(noms().size(), 5);
    EXPECT_EQ(compteurCourant(), 3);
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith("La personne n’a pas été ajoutée."));

    dialogues.messages.clear();
    fenetre->SupprimeThemePersonne();
    EXPECT_EQ(nombreLignes(base(), "Personnelle"), 5);
    EXPECT_EQ(noms().size(), 5);
    EXPECT_EQ(compteurCourant(), 3);
    // Only the last message is checked, since the deletion prompts come before it.
    EXPECT_TRUE(dialogues.messages.last().texte.startsWith("La personne n’a pas été supprimée."));
}

TEST_F(FenetrePersonnes, LeDoubleClicMontreLesCaracteristiques)
{
    // Tab 2 shows the list panel in place of the details panel.
    fenetre->choisitOnglet(2);
    EXPECT_TRUE(fenetre->panneau()->isHidden());
    EXPECT_FALSE(fenetre->panneauListe()->isHidden());
    fenetre->cliqueListe(2);
    fenetre->doubleCliqueListe(2);
    // A double-click switches back to tab 0 and keeps the person that was clicked.
    EXPECT_EQ(fenetre->onglets()->currentIndex(), 0);
    EXPECT_FALSE(fenetre->panneau()->isHidden());
    EXPECT_TRUE(fenetre->panneauListe()->isHidden());
    EXPECT_EQ(compteurCourant(), 3);
}

TEST_F(FenetrePersonnes, LeDoubleClicDresseLeThemeDeLaPersonne)
{
    // Claire Martin, née le 02/11/1982 à 21:15 : heure chinoise Hoi (12), année NHAM TUAT (Chien).
    fenetre->cliqueListe(2);
    fenetre->doubleCliqueListe(2);
    const QVariantMap fiche = ligne(base(), "Personnelle", 3);
    // At least 1 shows that the chart computed and stored the hour.
    EXPECT_GE(fiche["HEURECHIN"].toInt(), 1);
    EXPECT_EQ(fiche["SECTEURPERSO"].toInt(), 11);
    EXPECT_TRUE(fiche["ANNEECHIN"].toString().startsWith("CHIEN"))
        << fiche["ANNEECHIN"].toString().toStdString();
    const page::Document& document = fenetre->pageTheme().document();
    ASSERT_FALSE(document.feuilles.isEmpty());
    bool personnalite = false;
    // Only the first sheet is searched for the section title.
    for (const page::Operation& op : document.feuilles.front().operations)
        if (const auto* t = std::get_if<page::OpTexte>(&op))
            personnalite = personnalite || t->texte == "Personnalité";
    EXPECT_TRUE(personnalite);
    EXPECT_TRUE(QFile::exists(dossier.fichier("Dossiers/Martin Claire/Theme.pdf")));
    EXPECT_TRUE(fenetre->panneauStatut()->text().startsWith("Destin\u00A0: "));
    // The companion image appears only once the chart has computed the companion.
    EXPECT_FALSE(panneau().imageCompagnon->isHidden());
}

// Chaque image du panneau ouvre sa description : le signe de l'année (SECTEURPERSO) ou le
// compagnon de route (HEURECHIN), la fenêtre des documents déjà ouverte comprise.
TEST_F(FenetrePersonnes, LesImagesDuSigneEtDuCompagnonOuvrentChacuneSaDescription)
{
    // Jean Dupont, né un matin de 1975 : année du Chat, heure du Dragon.
    fenetre->cliqueListe(0);
    // The double-click draws the chart, which fills both fields that the images use.
    fenetre->doubleCliqueListe(0);
    const QVariantMap fiche = ligne(base(), "Personnelle", 1);
    // Distinct values let each click be told apart by the image it shows.
    ASSERT_NE(fiche["SECTEURPERSO"].toInt(), fiche["HEURECHIN"].toInt());
    // The companion is clicked again last, to check that a documents window that is already open
    // switches its content back.
    const struct
    {
        QLabel* image;
        const char* champ;
    } cas[] = {
        {panneau().imageCompagnon, "HEURECHIN"},
        {panneau().imageSigne, "SECTEURPERSO"},
        {panneau().imageCompagnon, "HEURECHIN"},
    };
    for (const auto& c : cas)
    {
        QTest::mouseClick(c.image, Qt::LeftButton);
        rapports::FenetreDocuments* documents = fenetre->fenetreDocuments();
        ASSERT_NE(documents, nullptr) << c.champ;
        EXPECT_TRUE(documents->isVisible());
        EXPECT_EQ(documents->windowTitle(), QStringLiteral("Description du signe"));
        const auto images =
            OperationsDe<page::OpImage>(documents->pageDocument().document().feuilles.first());
        ASSERT_EQ(images.size(), 1u) << c.champ;
        // The shown image is ":/images/S" followed by the stored value of the field, then ".svg".
        EXPECT_EQ(images.front().source, QStringLiteral(":/images/S%1.svg").arg(fiche[c.champ].toInt()))
            << c.champ;
    }
    EXPECT_TRUE(QFile::exists(dossier.fichier("Dossiers/Dupont Jean/Signes.pdf")));
}

TEST_F(FenetrePersonnes, UneFermeturePendantUnThemeAttendSaFin)
{
    // Fermeture demandée pendant que le thème laisse passer les événements.
    fenetre->contexte().modes.ThemeEnCours = true;
    // Closing is refused while a chart is in progress; the request is remembered in
    // `FinProgramme`.
    EXPECT_FALSE(fenetre->close());
    EXPECT_TRUE(fenetre->contexte().modes.FinProgramme);
    EXPECT_TRUE(fenetre->donnees().personnes.ouverte()) << "les bases restent ouvertes pour le thème";
    // Le thème finit : la fenêtre se ferme alors, et aucun autre thème ne commence.
    fenetre->contexte().modes.ThemeEnCours = false;
    fenetre->cliqueListe(2);
    // Once the chart is no longer in progress, the next action completes the delayed close instead
    // of drawing: the databases close and no PDF is written.
    fenetre->doubleCliqueListe(2);
    EXPECT_FALSE(fenetre->donnees().personnes.ouverte());
    EXPECT_FALSE(QFile::exists(dossier.fichier("Dossiers/Martin Claire/Theme.pdf")));
}

TEST_F(FenetrePersonnes, LaLegendeDuZoomDitToujoursLeZoomDeLaPage)
{
    QSlider* glissiere = fenetre->curseurZoom();
    EXPECT_EQ(glissiere->value(), 100);
    // The caption and the slider must both match the page's zoom rounded to an integer, with a
    // non-breaking space before the percent sign.
    const auto legendeJuste = [&](const char* quoi)
    {
        EXPECT_EQ(fenetre->legendeZoom()->text(),
                  QString("Zoom %1\u00A0%").arg(qRound(fenetre->vuePage()->Zoom())))
            << quoi;
        EXPECT_EQ(glissiere->value(), qRound(fenetre->vuePage()->Zoom())) << quoi;
    };
    // Au clavier, la page suit chaque pas, jusqu'aux bornes de la vue.
    glissiere->setFocus();
    const struct
    {
        Qt::Key touche;
        const char* quoi;
    } touches[] = {{Qt::Key_Right, "flèche droite"},
                   {Qt::Key_PageUp, "page précédente"},
                   {Qt::Key_Home, "début"},
                   {Qt::Key_Left, "flèche gauche au début"},
                   {Qt::Key_End, "fin"}};
    // Each key applies immediately; the left arrow at the lower end must leave the zoom at its
    // minimum.
    for (const auto& t : touches)
    {
        QTest::keyClick(glissiere, t.touche);
        legendeJuste(t.quoi);
    }
    EXPECT_EQ(fenetre->vuePage()->Zoom(), page::VuePage::kZoomMax);
    QTest::keyClick(glissiere, Qt::Key_Home);
    EXPECT_EQ(fenetre->vuePage()->Zoom(), page::VuePage::kZoomMin);

    // Glissée, la page attend le relâchement ; la légende montre où l'on va.
    glissiere->setSliderDown(true);
    glissiere->setSliderPosition(150);
    EXPECT_EQ(fenetre->legendeZoom()->text(), "Zoom 150\u00A0%");
    EXPECT_EQ(fenetre->vuePage()->Zoom(), page::VuePage::kZoomMin);
    glissiere->setSliderDown(false);
    EXPECT_EQ(fenetre->vuePage()->Zoom(), 150);

    // La page entière garde son mode : la glissière la suit sans la changer.
    fenetre->pleinePage();
    EXPECT_EQ(fenetre->vuePage()->ZoomMode(), page::VuePage::kPageEntiere);
    legendeJuste("page entière");
}

} // namespace
