#include "main/ui/FenetrePrincipale.h"
#include "main/ui/ModeleListePersonnes.h"
#include "main_ui/ParametresEssai.h"
#include "persons/BasesDonnees.h"

#include <QFile>
#include <QSqlQuery>
#include <QTreeView>
#include <gtest/gtest.h>

// Ce que le démarrage fait de la base des personnes quand un autre programme la tient, et
// quand des personnes manquent depuis la dernière sauvegarde.

namespace
{

using plateforme::Reponse;

QStringList noms(const QString& fichier, const QString& sql = "SELECT Nom FROM Personnelle ORDER BY Compteur")
{
    plateforme::BaseDonnees base;
    if (!base.ouvre(fichier, plateforme::BaseDonnees::Mode::LectureSeule).ok())
        return {"<illisible>"};
    QStringList n;
    QSqlQuery q(base.connexion());
    q.exec(sql);
    while (q.next())
        n << q.value(0).toString();
    return n;
}

class BaseAuDemarrage : public FenetreEssai
{
protected:
    void SetUp() override
    {
        for (int n = 1; n <= 40; ++n)
            executeDans(base(),
                        {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, Commentaires) "
                         "VALUES ('Nguyen', 'Lan', '1984-02-02', '10:00', 'F', 1, "
                         "printf('%.8000c', 'x'))"});
        // Un premier démarrage : la base a son index et sa première sauvegarde.
        demarre();
        fenetre.reset();
        dialogues.messages.clear();
    }

    QString base() const { return dossier.fichier("Nebor.MDB"); }
    QString bak() const { return dossier.fichier("NEBOR.BAK"); }
    void demarre()
    {
        fenetre =
            std::make_unique<principal::FenetrePrincipale>(parametresEssai(dossier, reglages), &dialogues);
        ASSERT_TRUE(fenetre->demarre());
        ASSERT_TRUE(fenetre->premiereActivation());
    }
    QStringList textes() const
    {
        QStringList t;
        for (const auto& m : dialogues.messages)
            t << m.texte;
        return t;
    }
    // Supprime par la fenêtre, comme l'utilisateur, la personne de cette ligne.
    void supprime(int ligne)
    {
        fenetre->listePersonnes()->setCurrentIndex(fenetre->modeleListe()->index(ligne, 0));
        dialogues.reponses = {Reponse::Oui, Reponse::Oui};
        fenetre->SupprimeThemePersonne();
    }
    int compteur(int ligne) const { return static_cast<int>(fenetre->modeleListe()->element(ligne).id); }
};

// Un autre programme écrit dans la base (transaction ouverte, journal sur le disque) quand
// Kelan démarre avec un compactage dû : Kelan ne crie pas à l'arrêt net, ne compacte ni ne
// remplace le fichier, et l'écriture de l'autre programme, validée ensuite, reste.
TEST_F(BaseAuDemarrage, UneBaseOuverteAilleursNEstNiCompacteeNiRemplacee)
{
    // Les longs commentaires vidés laissent leurs pages libres : le compactage est dû.
    executeDans(base(), {"UPDATE Personnelle SET Commentaires = NULL"});
    plateforme::BaseDonnees autre;
    ASSERT_TRUE(autre.ouvre(base()).ok());
    ASSERT_TRUE(autre.execute("BEGIN IMMEDIATE").ok());
    ASSERT_TRUE(autre.execute("INSERT INTO Personnelle (Nom, Prenom) VALUES ('Autre', 'Programme')").ok());
    ASSERT_GT(QFileInfo(base() + "-journal").size(), 0);
    const qint64 taille = QFileInfo(base()).size();

    demarre();
    for (const QString& t : textes())
        EXPECT_FALSE(t.contains("arrêté")) << qPrintable(t);
    EXPECT_EQ(fenetre->modeleListe()->rowCount(), 40);
    EXPECT_FALSE(QFile::exists(dossier.fichier("NEBOR2.MDB")));
    ASSERT_TRUE(autre.execute("COMMIT").ok());
    autre.ferme();
    fenetre.reset();
    EXPECT_GE(QFileInfo(base()).size(), taille);
    EXPECT_TRUE(noms(base()).contains("Autre"));

    // Le démarrage suivant, la base libre, compacte et garde la personne de l'autre programme.
    dialogues.messages.clear();
    demarre();
    EXPECT_EQ(fenetre->modeleListe()->rowCount(), 41);
    fenetre.reset();
    EXPECT_TRUE(textes().isEmpty()) << qPrintable(textes().join('\n'));
    EXPECT_LT(QFileInfo(base()).size(), taille);
    EXPECT_TRUE(noms(base()).contains("Autre"));
    EXPECT_TRUE(noms(bak()).contains("Autre"));
}

// Les personnes que l'utilisateur supprime dans Kelan ne sont pas une perte : la sauvegarde
// suivante se fait sans question. Une personne disparue sans que Kelan la supprime fait poser
// la question, même quand une autre a été ajoutée depuis.
TEST_F(BaseAuDemarrage, SeulesLesPersonnesDisparuesSansSuppressionFontPoserLaQuestion)
{
    demarre();
    supprime(3);
    supprime(0);
    fenetre.reset();
    ASSERT_EQ(noms(base()).size(), 38);
    dialogues.messages.clear();

    demarre();
    EXPECT_TRUE(textes().isEmpty()) << qPrintable(textes().join('\n'));
    EXPECT_EQ(noms(bak()).size(), 38);

    // Une personne disparaît hors de Kelan ; l'utilisateur en ajoute une et en supprime une autre.
    const int disparue = compteur(10);
    fenetre->AjouteUnePersonne();
    supprime(20);
    fenetre.reset();
    executeDans(base(), {qPrintable(QString("DELETE FROM Personnelle WHERE Compteur = %1").arg(disparue))});
    ASSERT_EQ(noms(base()).size(), 37);
    dialogues.messages.clear();
    dialogues.reponses = {Reponse::Non};
    demarre();
    ASSERT_EQ(textes().size(), 1) << qPrintable(textes().join('\n'));
    EXPECT_TRUE(textes()[0].startsWith("1 personne de la dernière sauvegarde du "))
        << qPrintable(textes()[0]);
    EXPECT_TRUE(textes()[0].contains("sans avoir été supprimée dans Kelan"));
    fenetre.reset();
    // Non : la sauvegarde reste celle d'avant.
    EXPECT_EQ(noms(bak()).size(), 38);

    // Oui : la base devient la dernière sauvegarde, et le démarrage suivant ne demande plus rien.
    dialogues.messages.clear();
    dialogues.reponses = {Reponse::Oui};
    demarre();
    fenetre.reset();
    EXPECT_EQ(textes().size(), 1);
    EXPECT_EQ(noms(bak()).size(), 37);
    dialogues.messages.clear();
    demarre();
    EXPECT_TRUE(textes().isEmpty()) << qPrintable(textes().join('\n'));
}

// Une base mise à jour par une version plus récente de Kelan : le démarrage le dit et s'arrête, sans
// rien écrire ni dans la base ni dans ses sauvegardes, bien que le compactage soit dû.
TEST_F(BaseAuDemarrage, UneBaseDUneVersionPlusRecenteEstRefuseeSansRienEcrire)
{
    const QByteArray version =
        QString("PRAGMA user_version = %1").arg(personnes::kVersionSchemaPersonnes + 1).toUtf8();
    executeDans(base(), {"UPDATE Personnelle SET Commentaires = NULL", version.constData()});
    const auto contenu = [](const QString& fichier)
    {
        QFile f(fichier);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray baseAvant = contenu(base());
    const QByteArray bakAvant = contenu(bak());
    const QStringList sauvegardes = personnes::Sauvegardes(dossier.chemin());

    fenetre = std::make_unique<principal::FenetrePrincipale>(parametresEssai(dossier, reglages), &dialogues);
    ASSERT_TRUE(fenetre->demarre());
    EXPECT_FALSE(fenetre->premiereActivation());
    ASSERT_EQ(textes().size(), 1);
    EXPECT_EQ(dialogues.messages[0].titre, "ATTENTION");
    EXPECT_TRUE(textes()[0].contains("Nebor.MDB") &&
                textes()[0].contains("a été mise à jour par une version plus récente de Kelan"))
        << qPrintable(textes()[0]);
    fenetre.reset();
    EXPECT_EQ(contenu(base()), baseAvant);
    EXPECT_EQ(contenu(bak()), bakAvant);
    EXPECT_EQ(personnes::Sauvegardes(dossier.chemin()), sauvegardes);
}

} // namespace
