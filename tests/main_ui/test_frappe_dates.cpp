#include "main/ui/FenetrePrincipale.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/PanneauDateEtude.h"
#include "main_ui/ParametresEssai.h"
#include "platform/settings/MagasinReglages.h"
#include "shared/Texte.h"
#include "support/Clavier.h"

#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Des dates tapées chiffre à chiffre dans les deux zones de date, comme un utilisateur le fait :
// la date enregistrée est celle tapée, ou rien ne change quand elle n'existe pas.
class FrappeDates : public FenetreEssai
{
protected:
    void SetUp() override
    {
        executeDans(
            dossier.fichier("Nebor.MDB"),
            {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
             "UNITEDECENIE) VALUES ('Dupont', 'Jean', '1970-01-01', '12:00', 'M', 1, 0.09, 'Paris', 1)"});
        ouvre();
    }

    QLineEdit* zone(bool naissance)
    {
        return naissance ? fenetre->panneau()->saisieDateNaissance
                         : fenetre->panneauEtude()->dateEtude->boite;
    }
    // La date enregistrée, « jj/mm/aaaa » : dans la fiche pour la naissance, dans les réglages
    // pour l'étude.
    QString dateEnregistree(bool naissance)
    {
        if (!naissance)
            return plateforme::MagasinReglages(reglages.path()).lis("SORVANEL", "Config", "DateEtude");
        plateforme::BaseDonnees base;
        EXPECT_TRUE(
            base.ouvre(dossier.fichier("Nebor.MDB"), plateforme::BaseDonnees::Mode::LectureSeule).ok());
        QSqlQuery q(base.connexion());
        q.exec("SELECT Date FROM Personnelle WHERE Compteur = 1");
        const QString iso = q.next() ? q.value(0).toString() : QString();
        return iso.mid(8, 2) + '/' + iso.mid(5, 2) + '/' + iso.left(4);
    }
    // La date de départ, tapée d'un bloc et validée.
    void partDe(bool naissance, const QString& date)
    {
        zone(naissance)->setText(date);
        Q_EMIT zone(naissance)->editingFinished();
        ASSERT_EQ(dateEnregistree(naissance), date);
    }
};

TEST_F(FrappeDates, UneDateTapeeChiffreAChiffreEstEnregistreeTelleQueTapeeOuRefusee)
{
    struct Cas
    {
        const char* depart;
        const char* chiffres; // tapés depuis le jour, le curseur au début, séparateurs compris
        const char* attendue; // nullptr : refusée, rien ne change
        const char* message;
    };
    const Cas cas[] = {
        // Des dates qui passent par une date impossible pendant la frappe.
        {"01/01/1970", "29021992", "29/02/1992", nullptr},
        {"15/06/1975", "31122000", "31/12/2000", nullptr},
        {"28/02/2001", "31012002", "31/01/2002", nullptr},
        // Jours bissextiles.
        {"01/01/1970", "29022000", "29/02/2000", nullptr},
        {"01/01/1970", "29021900", nullptr, "La date « 29/02/1900 » n'existe pas."},
        {"01/01/1970", "29022001", nullptr, "La date « 29/02/2001 » n'existe pas."},
        // Des dates impossibles, complètes ou laissées en cours de frappe.
        {"01/01/1970", "31042021", nullptr, "La date « 31/04/2021 » n'existe pas."},
        {"15/06/1975", "31", nullptr, "La date « 31/06/1975 » n'existe pas."},
        {"15/06/1975", "150319", nullptr, "La date « 15/03/19 » n'existe pas."},
        {"01/01/1970", "01010299", nullptr, "L'année de la date « 01/01/0299 »"},
        // Une date partielle qui en fait une possible.
        {"15/06/1975", "3112", "31/12/1975", nullptr},
        // Les barres tapées aussi, sur un clavier français avec Maj.
        {"01/01/1970", "21/07/1984", "21/07/1984", nullptr},
        {"01/01/1970", "3/9/1991", "03/09/1991", nullptr},
    };
    for (const Clavier clavier : {Clavier::Azerty, Clavier::Qwerty, Clavier::PaveNumerique})
        for (const bool naissance : {true, false})
            for (const Cas& c : cas)
            {
                SCOPED_TRACE(NomClavier(clavier));
                const char* boite = naissance ? "naissance" : "étude";
                partDe(naissance, QString::fromLatin1(c.depart));
                const QString corrigee = naissance ? fenetre->panneau()->dateCorrigee->text()
                                                   : fenetre->dateEtudeCorrigee()->text();
                dialogues.messages.clear();
                QLineEdit* z = zone(naissance);
                z->setCursorPosition(0);
                TapeAuClavier(z, QString::fromLatin1(c.chiffres), clavier);
                Q_EMIT z->editingFinished();

                const QString attendue = QString::fromLatin1(c.attendue ? c.attendue : c.depart);
                EXPECT_EQ(dateEnregistree(naissance).toStdString(), attendue.toStdString())
                    << boite << " " << c.chiffres;
                EXPECT_EQ(z->text().toStdString(), attendue.toStdString()) << boite << " " << c.chiffres;
                if (c.message)
                {
                    ASSERT_EQ(dialogues.messages.size(), 1) << boite << " " << c.chiffres;
                    EXPECT_TRUE(dialogues.messages[0].texte.startsWith(
                        texte::Typographie(QString::fromUtf8(c.message))))
                        << dialogues.messages[0].texte.toStdString();
                    EXPECT_EQ(dialogues.messages[0].titre, "Avertissement");
                    // La date corrigée montrée reste celle d'avant.
                    EXPECT_EQ(naissance ? fenetre->panneau()->dateCorrigee->text()
                                        : fenetre->dateEtudeCorrigee()->text(),
                              corrigee);
                }
                else
                    EXPECT_TRUE(dialogues.messages.isEmpty()) << boite << " " << c.chiffres;
            }
}

TEST_F(FrappeDates, UneFlecheApresDesChiffresImpossiblesNAvancePas)
{
    partDe(false, "15/06/1975");
    QLineEdit* z = zone(false);
    z->setCursorPosition(0);
    QTest::keyClick(z, '3');
    QTest::keyClick(z, '1');
    QTest::keyClick(z, Qt::Key_Up);
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_EQ(z->text().toStdString(), "15/06/1975");
    EXPECT_EQ(dateEnregistree(false).toStdString(), "15/06/1975");
    // Des chiffres possibles sont pris, puis la flèche avance le jour.
    z->setCursorPosition(0);
    QTest::keyClick(z, '2');
    QTest::keyClick(z, '0');
    z->setCursorPosition(0);
    QTest::keyClick(z, Qt::Key_Up);
    EXPECT_EQ(z->text().toStdString(), "21/06/1975");
    EXPECT_EQ(dateEnregistree(false).toStdString(), "21/06/1975");
}

} // namespace
