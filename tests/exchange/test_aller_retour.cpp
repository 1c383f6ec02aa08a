// L'export puis l'import par les commandes de la fenêtre principale, sur des personnes dont le
// thème a été dressé par le programme : les champs chinois sont ceux que le thème écrit.
#include "chart/test_theme_essai.h"
#include "exchange/CommandesEchange.h"
#include "shared/Texte.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Les textes comparés se lisent en clair quand un essai échoue.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace echange;

namespace
{

const QString kColonnes = QStringLiteral(
    "Nom, Prenom, Date, heure, Noville, sexe, ANNEECHIN, qualitecosm, Destin, NUMMOISCHIN, TYPEMOISCHIN, "
    "NUMJOURCHIN, TYPEJOURCHIN, HEURECHIN, SECTEURPERSO, UNITEDECENIE, CORRIGE, ZONELIBRE, Commentaires, "
    "Remarque, DECALAGE, Ville");

QList<QStringList> lignes(plateforme::BaseDonnees& b, const QString& table)
{
    QList<QStringList> r;
    QSqlQuery q(b.connexion());
    q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
               .arg(kColonnes, plateforme::BaseDonnees::cite(table)));
    while (q.next())
    {
        QStringList l;
        for (int i = 0; i < q.record().count(); ++i)
            l << q.value(i).toString();
        r << l;
    }
    return r;
}

// Une liste « Personnelle » de personnes nées à des dates très diverses, chacune avec son thème
// dressé, comme l'utilisateur le fait en les choisissant dans la liste.
class AllerRetour : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programme.prepare().ok());
        plateforme::BaseDonnees& base = programme.donnees.personnes;
        ASSERT_TRUE(base.execute(QStringLiteral("PRAGMA synchronous = OFF")).ok());
        // Pas de copie PDF de chaque thème : « Dossiers » est un fichier, la copie est refusée.
        QFile bloque(programme.dossier.fichier(QStringLiteral("Dossiers")));
        ASSERT_TRUE(bloque.open(QIODevice::WriteOnly));
        bloque.close();
        struct Naissance
        {
            const char* nom;
            const char* sexe;
            int annee, mois, jour, heure, minute;
        };
        // L'homme du 01/01/1970 à midi, tel qu'une nouvelle personne naît ; puis d'autres.
        const Naissance naissances[] = {
            {"Nouveau", "M", 1970, 1, 1, 12, 0},  {"Ancien", "F", 1899, 3, 4, 5, 10},
            {"Guerre", "M", 1945, 8, 15, 23, 50}, {"Minuit", "F", 1999, 12, 31, 0, 5},
            {"Dragon", "M", 2024, 2, 10, 6, 0},   {"Siecle", "F", 2063, 11, 30, 17, 45},
            {"Tigre", "M", 1926, 2, 13, 9, 15},   {"Chevre", "F", 1955, 7, 21, 14, 30},
            {"Singe", "M", 1980, 10, 2, 19, 5},   {"Coq", "F", 2005, 5, 5, 3, 20},
        };
        for (const Naissance& n : naissances)
            ASSERT_TRUE(
                base.execute(QStringLiteral("INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, "
                                            "CORRIGE, ZONELIBRE, Ville) VALUES (?, 'Test', ?, ?, ?, 0, "
                                            "'A', 'Paris')"),
                             {QString::fromLatin1(n.nom),
                              QStringLiteral("%1-%2-%3")
                                  .arg(n.annee, 4, 10, QLatin1Char('0'))
                                  .arg(n.mois, 2, 10, QLatin1Char('0'))
                                  .arg(n.jour, 2, 10, QLatin1Char('0')),
                              QStringLiteral("%1:%2")
                                  .arg(n.heure, 2, 10, QLatin1Char('0'))
                                  .arg(n.minute, 2, 10, QLatin1Char('0')),
                              QString::fromLatin1(n.sexe)})
                    .ok());
        plateforme::Recordset& personne = programme.donnees.PERSONNE;
        ASSERT_TRUE(personne.Requery().ok());
        personne.MoveFirst();
        personne.MoveNext(); // la première, Léa Martin, a sa naissance posée par le programme d'essai
        for (const Naissance& n : naissances)
        {
            ASSERT_FALSE(personne.estEOF());
            const ValeurDate date = ValeurDate::depuis(n.annee, n.mois, n.jour, n.heure, n.minute);
            programme.ctx.lieux.DateNaissanceCorrigee = date;
            programme.ctx.panneauNaissance.TexteDateCorrigee = date.formatJJMMAAAAHHmm();
            ASSERT_TRUE(programme.dresse().ok()) << n.nom;
            personne.MoveNext();
        }
        personne.MoveFirst();
        ASSERT_TRUE(programme.dresse().ok());

        env.personnes = &base;
        env.dialogues = &dialogues;
        env.dossierDonnees = donnees.path();
        env.support = kSupportDisqueDur;
        env.tableCourante = QStringLiteral("Personnelle");
    }

    // Export de toute la liste sur le disque dur, toutes les questions acceptées.
    void exporte()
    {
        ASSERT_TRUE(
            ExporteThemes(env, QStringLiteral("les thèmes de toute la liste"), SelectionExport::liste()));
    }

    // Import, par la commande, d'un fichier du disque dur dans une autre installation dont la
    // liste s'appelle autrement ; rend le dernier message montré.
    plateforme::DialoguesScriptes::Montre importeAilleurs(const QString& fichier)
    {
        EXPECT_TRUE(autre.ouvre(ailleurs.fichier(QStringLiteral("Nebor.MDB"))).ok());
        EXPECT_TRUE(autre.execute(QStringLiteral("ALTER TABLE Personnelle RENAME TO Amis")).ok());
        EnvironnementEchange ici = env;
        ici.personnes = &autre;
        plateforme::DialoguesScriptes recus;
        ici.dialogues = &recus;
        CommandesImport commandes;
        commandes.choisitFichier = [&](const QStringList&) { return fichier; };
        ImporteThemes(ici, commandes);
        return recus.messages.value(recus.messages.size() - 1);
    }

    QString cheminExporte() const
    {
        return QDir(DossierDisqueDur(donnees.path())).filePath(QStringLiteral("Personnelle.tex"));
    }

    ProgrammeThemeEssai programme;
    QTemporaryDir donnees;
    plateforme::DialoguesScriptes dialogues;
    EnvironnementEchange env;
    DossierEssai ailleurs;
    plateforme::BaseDonnees autre;
};

TEST_F(AllerRetour, LesPersonnesDontLeThemeEstDresseFontLeVoyageSansPerdreUnChamp)
{
    const auto depart = lignes(programme.donnees.personnes, QStringLiteral("Personnelle"));
    ASSERT_EQ(depart.size(), 11);
    // Le thème écrit des numéros du cycle de soixante : la liste d'essai en porte au-delà de 12
    // et de 30, là où l'import les refusait.
    int au_dela = 0;
    for (const QStringList& l : depart)
    {
        EXPECT_FALSE(l[9].isEmpty()) << l[0].toStdString(); // thème dressé pour chacune
        au_dela += l[9].toInt() > 12 || l[11].toInt() > 30;
    }
    EXPECT_GE(au_dela, 5);

    exporte();
    const auto fin = importeAilleurs(QStringLiteral("Personnelle.tex"));
    EXPECT_EQ(fin.titre, "Message");
    EXPECT_TRUE(fin.texte.startsWith(
        "La procédure s’est déroulée avec succès\u202F!\n\nLa liste «\u00A0Personnelle\u00A0» "
        "a été créée.\nPersonnes ajoutées\u00A0: 11\n"))
        << fin.texte.toStdString();
    EXPECT_EQ(lignes(autre, QStringLiteral("Personnelle")), depart);
}

TEST_F(AllerRetour, UnBilanAvecDesRefusNommeChaquePersonneEtNeDitJamaisSucces)
{
    exporte();
    {
        // Le fichier reçu a été altéré en chemin : deux personnes portent des valeurs qu'aucun
        // thème n'écrit.
        plateforme::BaseDonnees f;
        ASSERT_TRUE(f.ouvre(cheminExporte()).ok());
        ASSERT_TRUE(f.execute("UPDATE export SET NUMMOISCHIN = 61 WHERE Nom = 'Guerre'").ok());
        ASSERT_TRUE(
            f.execute("UPDATE export SET Ville = ? WHERE Nom = 'Coq'", {QString(40000, QChar(0x4e2d))}).ok());
    }
    const auto fin = importeAilleurs(QStringLiteral("Personnelle.tex"));
    EXPECT_EQ(fin.titre, "Avertissement");
    EXPECT_EQ(fin.texte.indexOf("succès"), -1) << fin.texte.toStdString();
    EXPECT_NE(fin.texte.indexOf("Personnes ajoutées\u00A0: 9\n"), -1) << fin.texte.toStdString();
    EXPECT_NE(fin.texte.indexOf(
                  texte::Typographie("Non importées : 2\n – « Test Guerre » (ligne 4) : « NUMMOISCHIN » vaut "
                                     "61, hors de 0 à 60\n – « Test Coq » (ligne 11) : « Ville » dépasse "
                                     "32767 signes")),
              -1)
        << fin.texte.toStdString();
    EXPECT_EQ(lignes(autre, QStringLiteral("Personnelle")).size(), 9);
}

TEST_F(AllerRetour, UnLongCommentaireNeFaitPlusRefuserLeFichier)
{
    // 700 000 signes chinois : plus de 2 000 000 d'octets en UTF-8.
    const QString commentaire(700000, QChar(0x6587));
    ASSERT_TRUE(programme.donnees.personnes
                    .execute("UPDATE Personnelle SET Commentaires = ? WHERE Nom = 'Dragon'", {commentaire})
                    .ok());
    const auto depart = lignes(programme.donnees.personnes, QStringLiteral("Personnelle"));
    exporte();
    const auto fin = importeAilleurs(QStringLiteral("Personnelle.tex"));
    EXPECT_EQ(fin.titre, "Message") << fin.texte.toStdString();
    EXPECT_EQ(lignes(autre, QStringLiteral("Personnelle")), depart);
}

} // namespace
