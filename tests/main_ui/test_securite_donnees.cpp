/*
 * Checks how the main window protects its database: a read-only file is shown without any writing
 * control and stays byte-identical; a damaged or emptied file is restored from its backup once the
 * scripted dialog answers yes; and destroying the window while an edit box still holds typed text
 * must not fail. The fixture seeds forty identical persons before each test. Each test starts a
 * fresh window through demarre(), while the scripted dialogs record every message and hand out the
 * queued answers.
 */
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/ModeleListePersonnes.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/PanneauDateEtude.h"
#include "main/ui/ZoneDate.h"
#include "main_ui/ParametresEssai.h"

#include <QAction>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QMenu>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace
{

using plateforme::Reponse;

// Hashes the whole file with SHA-256 so a test can tell whether any byte on disk changed; a file
// that cannot be opened yields an empty array.
QByteArray empreinte(const QString& fichier)
{
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

class SecuriteDonnees : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Forty rows with long remarks spread the base over several pages, so the corruption test
        // below can overwrite a page past the header; several tests check for the count of forty.
        for (int n = 0; n < 40; ++n)
            executeDans(base(),
                        {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, Commentaires) "
                         "VALUES ('Nguyen', 'Lan', '1984-02-02', '10:00', 'F', 1, "
                         "'Une longue remarque sur Lan, pour remplir les pages de la base.')"});
    }

    QString base() const { return dossier.fichier("Nebor.MDB"); }

    // Démarre la fenêtre ; faux quand la première activation n'a pas ouvert les bases.
    bool demarre()
    {
        fenetre =
            std::make_unique<principal::FenetrePrincipale>(parametresEssai(dossier, reglages), &dialogues);
        // The && skips the first activation when startup already failed, so false means either
        // step failed.
        return fenetre->demarre() && fenetre->premiereActivation();
    }

    int personnesMontrees() const { return fenetre->modeleListe()->rowCount(); }

    DossierEssai dossier;
    QTemporaryDir reglages;
    plateforme::DialoguesScriptes dialogues;
    std::unique_ptr<principal::FenetrePrincipale> fenetre;
};

TEST_F(SecuriteDonnees, BaseEnLectureSeuleConsulteeSansRienOffrirQuiEcrive)
{
    // Owner and group keep only read permission, so the window must open the base read-only; the
    // hash is taken before start for the final comparison.
    ASSERT_TRUE(QFile::setPermissions(base(), QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray avant = empreinte(base());
    ASSERT_TRUE(demarre());
    // Exactly one message is expected here: the read-only notice, with nothing about damage or
    // restore.
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.contains("est en lecture seule"));
    EXPECT_TRUE(fenetre->lectureSeule());
    EXPECT_EQ(personnesMontrees(), 40);

    principal::PanneauCaracteristiques& p = *fenetre->panneau();
    EXPECT_TRUE(p.Identif[0]->isReadOnly());
    EXPECT_TRUE(p.Identif[1]->isReadOnly());
    EXPECT_FALSE(p.choixSexe[0]->isEnabled());
    EXPECT_FALSE(p.heureNaissance->isEnabled());
    EXPECT_FALSE(fenetre->boutonOutils("Ajoute")->isEnabled());
    EXPECT_FALSE(fenetre->boutonOutils("Supprime")->isEnabled());
    for (QAction* a : fenetre->menuListe()->actions())
    {
        // Only actions whose text begins with Ajoute or Supprime must be disabled; other menu
        // actions are left unchecked.
        const bool ecrit = a->text().startsWith("Ajoute") || a->text().startsWith("Supprime");
        EXPECT_TRUE(!ecrit || !a->isEnabled()) << a->text().toStdString();
    }
    EXPECT_TRUE(fenetre->fenetreCommentaires()->MemoPage->isReadOnly());
    EXPECT_FALSE(fenetre->fenetreCommentaires()->Modele->isEnabled());

    // Le thème se dresse (ses valeurs restent en mémoire), on change de personne, on ferme.
    dialogues.messages.clear();
    // Building the theme for row 3, moving to the next person and closing are the steps that would
    // save in a writable base; here they must raise no message, leave the hash unchanged and
    // create no NEBOR*.BAK file.
    fenetre->doubleCliqueListe(3);
    fenetre->personneSuivante();
    fenetre->close();
    EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages[0].texte.toStdString();
    EXPECT_EQ(empreinte(base()), avant);
    EXPECT_TRUE(QDir(dossier.chemin()).entryList({"NEBOR*.BAK"}).isEmpty());
}

TEST_F(SecuriteDonnees, BaseAbimeeRestaureeDepuisLaFenetre)
{
    // Un premier démarrage fait la sauvegarde ; on ajoute ensuite, puis la base s'abîme.
    ASSERT_TRUE(demarre());
    // Destroying the window releases the base, so the insert and the overwrite hit a closed file;
    // the backup made by the first start still holds only the forty seeded rows.
    fenetre.reset();
    executeDans(base(), {"INSERT INTO Personnelle (Nom, Prenom, sexe) VALUES ('Perdu', 'Apres', 'M')"});
    {
        QFile f(base());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Overwrites the 4096 bytes starting at offset 8192 with filler bytes, damaging the base
        // without changing its size.
        f.seek(2 * 4096);
        f.write(QByteArray(4096, '\x33'));
    }
    dialogues.messages.clear();
    // The queued yes accepts the restore offer that follows the damage message.
    dialogues.reponses = {Reponse::Oui};
    ASSERT_TRUE(demarre());
    ASSERT_GE(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.contains("est endommagée"));
    // Forty rather than forty-one shows the backup replaced the damaged file, dropping the row
    // added after it.
    EXPECT_EQ(personnesMontrees(), 40);
    // La base restaurée s'écrit : « Ajouter » ajoute bien une personne au fichier.
    dialogues.messages.clear();
    fenetre->cliqueOutilLateral("Ajoute");
    EXPECT_EQ(personnesMontrees(), 41);
    fenetre.reset();
    // Reopened from disk once the window is gone, so the count of 41 proves the addition was
    // written and not merely shown.
    plateforme::BaseDonnees relue;
    ASSERT_TRUE(relue.ouvre(base(), plateforme::BaseDonnees::Mode::LectureSeule).ok());
    QSqlQuery q(relue.connexion());
    ASSERT_TRUE(q.exec("SELECT count(*) FROM Personnelle") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 41);
}

TEST_F(SecuriteDonnees, BaseVideeRestaureeDepuisLaFenetre)
{
    ASSERT_TRUE(demarre());
    fenetre.reset();
    // Deleting every row leaves a valid but empty base; only the comparison with the forty-row
    // backup can trigger the restore.
    executeDans(base(), {"DELETE FROM Personnelle"});
    dialogues.messages.clear();
    dialogues.reponses = {Reponse::Oui};
    ASSERT_TRUE(demarre());
    ASSERT_GE(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.contains("est vide, alors que sa sauvegarde"));
    EXPECT_EQ(personnesMontrees(), 40);
}

TEST_F(SecuriteDonnees, FenetreDetruiteUneSaisieEnCours)
{
    // Les noms, puis la date de naissance et la date d'étude, chacun avec une frappe en attente.
    const auto boites = std::to_array<std::function<QLineEdit*(principal::FenetrePrincipale&)>>({
        [](principal::FenetrePrincipale& f) { return f.panneau()->Identif[0]; },
        [](principal::FenetrePrincipale& f) { return f.panneau()->Identif[1]; },
        [](principal::FenetrePrincipale& f) { return f.panneau()->DateNaissance->boite; },
        [](principal::FenetrePrincipale& f)
        {
            // The study-date panel is shown first so its box can take focus.
            f.panneauEtude()->show();
            return f.panneauEtude()->dateEtude->boite;
        },
    });
    for (std::size_t i = 0; i < boites.size(); ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(demarre());
        fenetre->show();
        fenetre->activateWindow();
        // Focus and key clicks only reach the boxes once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        QLineEdit* boite = boites[i](*fenetre);
        boite->setFocus();
        boite->setCursorPosition(0);
        // Names get letters and date boxes get digits, so each box holds a pending edit it accepts
        // when its focus is lost.
        QTest::keyClicks(boite, i < 2 ? "Tran" : "12");
        ASSERT_TRUE(boite->hasFocus());
        // La boîte perd le focus pendant la destruction de la fenêtre : rien ne doit plus réagir.
        fenetre.reset();
    }
}

} // namespace
