#include "persons/BasesDonnees.h"
#include "support/DossierEssai.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>
#include <random>

using namespace personnes;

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
    QSet<QString> annoncees;
    // Un tour lancé (tué au bout de `delai` ms, ou mené à son terme quand le délai est négatif) ;
    // rend les messages qu'il a montrés.
    auto tour = [&](int numero, qint64 delai) -> QString
    {
        QProcess programme;
        programme.start(KELAN_ARRET_BRUTAL, {d.chemin(), QString::number(numero), QStringLiteral("15")});
        EXPECT_TRUE(programme.waitForStarted());
        // Le délai court à partir du moment où le programme est chargé (plus lent sous les
        // sanitizers) : il tombe dans le démarrage, le compactage, la sauvegarde ou l'écriture.
        EXPECT_TRUE(programme.waitForReadyRead(60000));
        if (delai >= 0)
        {
            QThread::msleep(static_cast<unsigned long>(delai));
            programme.kill();
        }
        EXPECT_TRUE(programme.waitForFinished(120000));
        for (const QByteArray& ligne : programme.readAllStandardOutput().split('\n'))
            if (!ligne.isEmpty() && ligne != "depart")
                annoncees.insert(QString::fromUtf8(ligne));
        return QString::fromUtf8(programme.readAllStandardError());
    };
    // Un tour entier mesure la durée de toutes les étapes ; les arrêts tombent au hasard dedans.
    QElapsedTimer chrono;
    chrono.start();
    tour(-1, -1);
    const qint64 duree = chrono.elapsed();
    ASSERT_EQ(annoncees.size(), 15);
    std::mt19937 hasard(20261214);
    std::uniform_int_distribution<qint64> delai(0, duree);
    int sauvegardesVues = 0;
    for (int numero = 0; numero < 50; ++numero)
    {
        SCOPED_TRACE(numero);
        const QString erreurs = tour(numero, delai(hasard));
        // Le seul message permis : l'écriture interrompue du tour d'avant, annulée.
        for (const QString& ligne : erreurs.split('\n'))
        {
            const bool message = ligne.startsWith("message\u00A0: ");
            EXPECT_TRUE(!message ||
                        ligne.startsWith("message\u00A0: Kelan s’est arrêté pendant une écriture"))
                << qPrintable(ligne);
        }
        // Chaque sauvegarde est entière, et il n'y en a jamais moins qu'avant (au plus cinq
        // restent ; une sixième, de passage, se voit quand l'arrêt tombe au milieu du tri).
        const QStringList sauvegardes = Sauvegardes(d.chemin());
        for (const QString& s : sauvegardes)
            EXPECT_TRUE(saine(s)) << qPrintable(s);
        EXPECT_GE(sauvegardes.size(), std::min(sauvegardesVues, kGenerationsSauvegarde));
        sauvegardesVues = static_cast<int>(sauvegardes.size());
    }
    EXPECT_GT(annoncees.size(), 15);
    EXPECT_GT(sauvegardesVues, 0);

    // Le démarrage suivant : rien d'abîmé ni de vide à restaurer, toutes les personnes sont là.
    plateforme::DialoguesScriptes dialogues;
    const auto acces = compact_bdd(d.chemin(), dialogues);
    ASSERT_TRUE(acces.ok()) << qPrintable(acces.erreur().message);
    for (const auto& m : dialogues.messages)
        EXPECT_TRUE(m.texte.startsWith("Kelan s’est arrêté pendant une écriture")) << qPrintable(m.texte);
    const QSet<QString> base = nomsEnregistres(d.fichier("Nebor.MDB"));
    for (const QString& nom : annoncees)
        EXPECT_TRUE(base.contains(nom)) << qPrintable(nom);
    EXPECT_TRUE(saine(d.fichier("NEBOR.BAK")));
}

} // namespace
