// Le premier thème du guide, tapé au clavier par le serveur X : xdotool envoie les touches d'un
// clavier français (Maj avant chaque chiffre de la rangée du haut) et les clics d'une souris ; les
// boîtes de message sont celles de Qt, fermées au clavier. Le focus et la sélection sont ceux que
// le serveur et la fenêtre donnent, sans gestionnaire de fenêtres.
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/PanneauDateEtude.h"
#include "main_ui/ParametresEssai.h"
#include "main_ui_x11/ServeurX.h"
#include "platform/settings/MagasinReglages.h"
#include "shared/ResultatsTheme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QTime& t, std::ostream* os)
{
    *os << t.toString("HH:mm").toStdString();
}

namespace
{

class ClavierReel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        disposition(QStringLiteral("fr"));
        // Les boîtes de message de Qt : elles prennent le focus et le rendent comme au bureau.
        fenetre = std::make_unique<principal::FenetrePrincipale>(parametresEssai(dossier, reglages));
        ASSERT_TRUE(fenetre->demarre());
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        attends([this] { return fenetre->activee(); });
        ASSERT_TRUE(fenetre->activee());
    }

    // La disposition du clavier du serveur (« fr », « us »), vérifiée.
    static void disposition(const QString& nom)
    {
        bool ok = false;
        const QString sortie = ServeurDesEssais().execute(QStringLiteral("setxkbmap"), {nom}, &ok);
        ASSERT_TRUE(ok) << qPrintable(sortie);
        const QString lue =
            ServeurDesEssais().execute(QStringLiteral("setxkbmap"), {QStringLiteral("-query")});
        ASSERT_TRUE(lue.contains(QRegularExpression(QStringLiteral("layout:\\s+%1\\b").arg(nom))))
            << qPrintable(lue);
        // Qt relit la disposition quand le serveur la change.
        QTest::qWait(300);
    }

    // La fenêtre vit (événements, boîtes de message) tant que la condition n'est pas remplie.
    static void attends(const std::function<bool()>& condition, int delaiMs = 20000)
    {
        QElapsedTimer t;
        t.start();
        while (!condition() && t.elapsed() < delaiMs)
            QTest::qWait(20);
    }

    // xdotool, ses commandes enchaînées en un appel : clics, touches, pauses, et au plus une frappe,
    // à la fin (elle prend tout le reste de la ligne). La fenêtre vit pendant qu'il travaille : un
    // clic peut ouvrir une boîte de message que la suite des commandes ferme. Une boîte restée
    // ouverte est dite et fermée, pour que l'essai ne reste pas pendu.
    void xdotool(const QStringList& commandes)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(ServeurDesEssais().ecran()));
        p.setProcessEnvironment(env);
        QTimer garde;
        garde.setInterval(15000);
        QObject::connect(&garde, &QTimer::timeout,
                         [this]
                         {
                             if (QWidget* boite = QApplication::activeModalWidget())
                             {
                                 ADD_FAILURE()
                                     << "Boîte restée ouverte : " << qPrintable(boite->windowTitle());
                                 boite->close();
                             }
                         });
        garde.start();
        p.start(QStringLiteral("xdotool"), commandes);
        ASSERT_TRUE(p.waitForStarted(10000)) << "xdotool : " << qPrintable(p.errorString());
        attends([&p] { return p.state() == QProcess::NotRunning; }, 60000);
        ASSERT_EQ(p.state(), QProcess::NotRunning) << "xdotool ne finit pas";
        EXPECT_EQ(p.exitCode(), 0) << qPrintable(QString::fromLocal8Bit(p.readAllStandardError()));
        // Ce que le serveur a envoyé est arrivé.
        QTest::qWait(200);
    }

    // Les commandes xdotool d'un clic au point `ou` de `w` (son centre par défaut).
    static QStringList clic(const QWidget* w, QPoint ou = {})
    {
        const QPoint p = w->mapToGlobal(ou.isNull() ? w->rect().center() : ou);
        return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                QStringLiteral("click"), QStringLiteral("1")};
    }
    static QStringList frappe(const QString& texte)
    {
        return {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), texte};
    }
    static QStringList touche(const QString& nom) { return {QStringLiteral("key"), nom}; }
    // Le temps qu'une personne laisse à une boîte de message pour paraître, ou à la fenêtre pour
    // revenir quand elle se ferme.
    static QStringList pause(const char* secondes = "1")
    {
        return {QStringLiteral("sleep"), QString::fromLatin1(secondes)};
    }

    principal::PanneauCaracteristiques& panneau() { return *fenetre->panneau(); }

    QString fiche(const char* champ, int compteur = 1)
    {
        plateforme::BaseDonnees base;
        EXPECT_TRUE(
            base.ouvre(dossier.fichier("Nebor.MDB"), plateforme::BaseDonnees::Mode::LectureSeule).ok());
        QSqlQuery q(base.connexion());
        return q.exec(QStringLiteral("SELECT %1 FROM Personnelle WHERE Compteur = %2")
                          .arg(QLatin1String(champ))
                          .arg(compteur)) &&
                       q.next()
                   ? q.value(0).toString()
                   : QString();
    }

    DossierEssai dossier;
    QTemporaryDir reglages;
    std::unique_ptr<principal::FenetrePrincipale> fenetre;
};

TEST_F(ClavierReel, LePremierThemeDuGuideTapeSurUnClavierFrancais)
{
    // 1. « Ajouter une personne », le message fermé par Entrée ; 2. le prénom, tout choisi, est
    // remplacé par ce qu'on tape ; Tab passe au nom, choisi à son tour.
    auto* ajoute = fenetre->bandeauListeVide(0)->findChild<QPushButton*>();
    ASSERT_NE(ajoute, nullptr);
    xdotool(clic(ajoute) + pause() + touche(QStringLiteral("Return")) + pause("0.5") +
            frappe(QStringLiteral("Claire")));
    EXPECT_EQ(panneau().Identif[1]->text(), "Claire");
    xdotool(touche(QStringLiteral("Tab")) + frappe(QStringLiteral("Martin")));
    EXPECT_EQ(panneau().Identif[0]->text(), "Martin");
    // 3. « Femme » ; 4. la date tapée depuis son début, l'heure tapée après un clic ; 5. la ville,
    // puis Tab.
    QLineEdit* date = panneau().saisieDateNaissance;
    xdotool(clic(panneau().choixSexe[1]) + clic(date, QPoint(3, date->height() / 2)) +
            frappe(QStringLiteral("21071984")));
    xdotool(clic(panneau().heureNaissance->findChild<QLineEdit*>()) + frappe(QStringLiteral("1435")));
    EXPECT_EQ(panneau().heureNaissance->time(), QTime(14, 35));
    xdotool(clic(panneau().Ville) + frappe(QStringLiteral("Paris")));
    xdotool(touche(QStringLiteral("Tab")));
    // 6. Le rond vert.
    xdotool(clic(fenetre->boutonOutils(QStringLiteral("Calcule"))));
    attends([this] { return !fiche("HEURECHIN").isEmpty(); });

    EXPECT_EQ(fiche("Prenom"), "Claire");
    EXPECT_EQ(fiche("Nom"), "Martin");
    EXPECT_EQ(fiche("sexe"), "F");
    EXPECT_EQ(fiche("Date"), "1984-07-21");
    EXPECT_EQ(fiche("heure"), "14:35");
    EXPECT_EQ(panneau().dateCorrigee->text(), "21/07/1984 12:44");
    // L'heure du Cheval, le Destin au Buffle.
    EXPECT_EQ(fiche("HEURECHIN"), "7");
    EXPECT_EQ(fenetre->contexte().theme.NumPalaisDestin, 2);

    // Une seconde personne, par le bouton du panneau : son prénom est remplacé à son tour.
    xdotool(clic(fenetre->boutonOutils(QStringLiteral("Ajoute"))) + pause() +
            touche(QStringLiteral("Return")) + pause("0.5") + frappe(QStringLiteral("Luc")));
    EXPECT_EQ(panneau().Identif[1]->text(), "Luc");

    // L'heure d'étude, dans le panneau d'étude, tapée au clavier français puis au clavier anglais,
    // où « : » demande Maj.
    fenetre->afficheDateEtude();
    QTimeEdit* heureEtude = fenetre->panneauEtude()->heureEtude;
    ASSERT_TRUE(heureEtude->isVisible());
    xdotool(clic(heureEtude->findChild<QLineEdit*>()) + frappe(QStringLiteral("2155")));
    EXPECT_EQ(heureEtude->time(), QTime(21, 55));
    disposition(QStringLiteral("us"));
    xdotool(clic(heureEtude->findChild<QLineEdit*>()) + frappe(QStringLiteral("08:20")));
    EXPECT_EQ(heureEtude->time(), QTime(8, 20));
    EXPECT_EQ(plateforme::MagasinReglages(reglages.path()).lis("SORVANEL", "Config", "HeureEtude"),
              "08:20:00");
}

} // namespace
