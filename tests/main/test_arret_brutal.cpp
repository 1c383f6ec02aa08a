#include "main/BasesDonnees.h"
#include "support/DossierEssai.h"

#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>

#include <random>

using namespace principal;

namespace
{

QSet<QString> nomsEnregistres(const QString& fichier)
{
    plateforme::BaseDonnees base;
    QSet<QString> noms;
    if (!base.ouvre(fichier, plateforme::BaseDonnees::Mode::LectureSeule))
        return noms;
    QSqlQuery q(base.connexion());
    q.exec("SELECT Nom FROM Personnelle");
    while (q.next())
        noms.insert(q.value(0).toString());
    return noms;
}

bool saine(const QString& fichier)
{
    plateforme::BaseDonnees base;
    if (!base.ouvre(fichier, plateforme::BaseDonnees::Mode::LectureSeule))
        return false;
    QSqlQuery q(base.connexion());
    return q.exec("PRAGMA integrity_check") && q.next() && q.value(0).toString() == "ok";
}

// Cinquante fois : le programme démarre, compacte, sauvegarde et enregistre des personnes, et il
// est tué net (kill -9) à un moment tiré au hasard. Aucune personne annoncée comme enregistrée ne
// se perd, aucune sauvegarde n'est abîmée, et le démarrage suivant n'a rien à restaurer.
TEST(ArretBrutal, NiPersonneNiSauvegardePerdues)
{
    DossierEssai d;
    std::mt19937 hasard(20261214);
    std::uniform_int_distribution<int> delai(0, 400);
    QSet<QString> annoncees;
    int sauvegardesVues = 0;
    for (int tour = 0; tour < 50; ++tour)
    {
        SCOPED_TRACE(tour);
        QProcess programme;
        programme.start(KELAN_ARRET_BRUTAL, {d.chemin(), QString::number(tour)});
        ASSERT_TRUE(programme.waitForStarted());
        QThread::msleep(delai(hasard));
        programme.kill();
        ASSERT_TRUE(programme.waitForFinished());
        for (const QByteArray& ligne : programme.readAllStandardOutput().split('\n'))
            if (!ligne.isEmpty())
                annoncees.insert(QString::fromUtf8(ligne));
        const QString erreurs = QString::fromUtf8(programme.readAllStandardError());
        // Le seul message permis : l'écriture interrompue du tour d'avant, annulée.
        for (const QString& ligne : erreurs.split('\n'))
        {
            const bool message = ligne.startsWith("message : ");
            EXPECT_TRUE(!message || ligne.startsWith("message : Kelan s'est arrêté pendant une écriture"))
                << qPrintable(ligne);
        }
        // Chaque sauvegarde est entière, et il n'y en a jamais moins qu'avant.
        const QStringList sauvegardes = Sauvegardes(d.chemin());
        for (const QString& s : sauvegardes)
            EXPECT_TRUE(saine(s)) << qPrintable(s);
        EXPECT_GE(sauvegardes.size(), sauvegardesVues);
        sauvegardesVues = static_cast<int>(sauvegardes.size());
    }
    EXPECT_GT(annoncees.size(), 0);
    EXPECT_GT(sauvegardesVues, 0);

    // Le démarrage suivant : rien d'abîmé ni de vide à restaurer, toutes les personnes sont là.
    plateforme::DialoguesScriptes dialogues;
    const auto acces = compact_bdd(d.chemin(), dialogues);
    ASSERT_TRUE(acces.ok()) << qPrintable(acces.erreur().message);
    for (const auto& m : dialogues.messages)
        EXPECT_TRUE(m.texte.startsWith("Kelan s'est arrêté pendant une écriture")) << qPrintable(m.texte);
    const QSet<QString> base = nomsEnregistres(d.fichier("Nebor.MDB"));
    for (const QString& nom : annoncees)
        EXPECT_TRUE(base.contains(nom)) << qPrintable(nom);
    EXPECT_TRUE(saine(d.fichier("NEBOR.BAK")));
}

} // namespace
