#include "main/ui/EtiquetteEcourtee.h"
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/ModeleListePersonnes.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/ZoneDate.h"
#include "main_ui/ParametresEssai.h"
#include "platform/page/ui/VuePage.h"
#include "shared/Texte.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QSqlQuery>
#include <QToolTip>
#include <QTreeView>
#include <QWindow>

// Ce qu'un nouvel utilisateur rencontre : la largeur de la liste, la liste vide, les noms trop
// longs, la fenêtre des commentaires.

namespace
{

// Le nom affiché (« Prénom Nom ») de trente signes que la liste doit montrer entier.
const QString kPrenom30 = QStringLiteral("Marie-Charlotte");
const QString kNom30 = QStringLiteral("Dupont-Lefèvre");

QString champ(const QString& base, const char* nom, qint64 compteur)
{
    plateforme::BaseDonnees b;
    EXPECT_TRUE(b.ouvre(base, plateforme::BaseDonnees::Mode::LectureSeule).ok());
    QSqlQuery q(b.connexion());
    q.prepare(QStringLiteral("SELECT %1 FROM Personnelle WHERE Compteur = ?").arg(QString::fromLatin1(nom)));
    q.addBindValue(compteur);
    return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("<absente>");
}

// Un glissement de la poignée du séparateur, comme à la souris.
void tirePoignee(QSplitterHandle* poignee, int dx)
{
    // Les positions à l'écran sont prises avant le geste : la poignée se déplace pendant.
    const QPoint depart(poignee->width() / 2, poignee->height() / 2);
    const QPoint origine = poignee->mapToGlobal(QPoint(0, 0));
    auto envoie = [&](QEvent::Type type, QPoint local, Qt::MouseButtons boutons)
    {
        QMouseEvent e(type, local, origine + local, Qt::LeftButton, boutons, Qt::NoModifier);
        QCoreApplication::sendEvent(poignee, &e);
    };
    envoie(QEvent::MouseButtonPress, depart, Qt::LeftButton);
    envoie(QEvent::MouseMove, depart + QPoint(dx / 2, 0), Qt::LeftButton);
    envoie(QEvent::MouseMove, depart + QPoint(dx, 0), Qt::LeftButton);
    envoie(QEvent::MouseButtonRelease, depart + QPoint(dx, 0), Qt::NoButton);
}

class PremierUsage : public FenetreEssai
{
protected:
    // La fenêtre sur un écran de 1600 pixels, montrée.
    void ouvreMontree()
    {
        ouvre();
        fenetre->setWindowState(Qt::WindowNoState);
        fenetre->resize(1600, 1000);
        fenetre->show();
        QCoreApplication::processEvents();
    }
    void ajoutePersonne(const QString& prenom, const QString& nom)
    {
        executeDans(
            dossier.fichier("Nebor.MDB"),
            {qPrintable(QStringLiteral("INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE) "
                                       "VALUES ('%1', '%2', '1982-11-02', '21:15', 'F', 1)")
                            .arg(nom, prenom))});
    }
    principal::PanneauCaracteristiques& panneau() { return *fenetre->panneau(); }
    QString base() const { return dossier.fichier("Nebor.MDB"); }
};

TEST_F(PremierUsage, LaListeSElargitAuSeparateurEtGardeSaLargeurAuDemarrageSuivant)
{
    ajoutePersonne(kPrenom30, kNom30);
    ouvreMontree();
    fenetre->choisitOnglet(2);
    QCoreApplication::processEvents();
    QTreeView* liste = fenetre->listePersonnes();
    const int depart = fenetre->panneauListe()->width();
    EXPECT_EQ(depart, fenetre->largeurListeDepart());
    // Le « Prénom Nom » de trente signes se lit entier, sans défilement horizontal, et la page
    // du thème garde l'essentiel de l'écran.
    ASSERT_EQ(fenetre->modeleListe()->element(0).nom.size(), 30);
    EXPECT_GE(liste->header()->sectionSize(0), static_cast<QAbstractItemView*>(liste)->sizeHintForColumn(0));
    EXPECT_FALSE(liste->horizontalScrollBar()->isVisible());
    EXPECT_GT(fenetre->vuePage()->width(), 1100);

    tirePoignee(fenetre->separateurPanneaux()->handle(2), -150);
    const int tiree = fenetre->panneauListe()->width();
    EXPECT_EQ(tiree, depart + 150);
    // Les caractéristiques gardent leur largeur, la liste revient à la sienne.
    fenetre->choisitOnglet(1);
    fenetre->choisitOnglet(2);
    EXPECT_EQ(fenetre->panneauListe()->width(), tiree);

    fenetre.reset();
    ouvreMontree();
    fenetre->choisitOnglet(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(fenetre->panneauListe()->width(), tiree);
}

TEST_F(PremierUsage, UneListeVideLeDitEtSonBoutonAjouteUnePersonne)
{
    // La base d'une première ouverture : une liste personnelle vide.
    ouvreMontree();
    ASSERT_EQ(fenetre->modeleListe()->rowCount(), 0);
    for (int panneauVide : {0, 1})
    {
        fenetre->choisitOnglet(panneauVide + 1);
        EXPECT_TRUE(fenetre->bandeauListeVide(panneauVide)->isVisible()) << panneauVide;
    }
    fenetre->choisitOnglet(1);
    // Rien ne se tape dans un panneau qui ne montre personne.
    for (QWidget* controle :
         {static_cast<QWidget*>(panneau().Identif[0]), static_cast<QWidget*>(panneau().Identif[1]),
          static_cast<QWidget*>(panneau().DateNaissance), static_cast<QWidget*>(panneau().Ville)})
        EXPECT_FALSE(controle->isEnabled());

    auto* ajoute = fenetre->bandeauListeVide(0)->findChild<QPushButton*>();
    ASSERT_NE(ajoute, nullptr);
    EXPECT_EQ(ajoute->text(), "Ajouter une personne");
    ajoute->click();
    EXPECT_EQ(fenetre->modeleListe()->rowCount(), 1);
    EXPECT_EQ(champ(base(), "Nom", 1), "Nom1");
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith(
        texte::Typographie(QStringLiteral("Une personne a été ajoutée dans la liste."))));
    EXPECT_FALSE(fenetre->bandeauListeVide(0)->isVisible());
    EXPECT_TRUE(panneau().Identif[0]->isEnabled());
    EXPECT_TRUE(panneau().DateNaissance->isEnabled());
    // Le prénom attend la frappe, tout choisi.
    EXPECT_EQ(fenetre->focusWidget(), panneau().Identif[1]);
    EXPECT_EQ(panneau().Identif[1]->selectedText(), panneau().Identif[1]->text());

    // Le nom tapé est enregistré en passant à la liste, sans autre geste.
    panneau().Identif[0]->setText("Lemoine");
    fenetre->choisitOnglet(2);
    fenetre->choisitListe(0);
    EXPECT_EQ(champ(base(), "Nom", 1), "Lemoine");
}

TEST_F(PremierUsage, UneDateEnCoursDeFrappeEstEnregistreeAvantDeChangerDePersonne)
{
    ajoutePersonne("Claire", "Martin");
    ajoutePersonne("Paul", "Durand");
    ouvreMontree();
    // Les flèches ne prennent pas le focus : la zone de date n'est pas quittée par le clic.
    panneau().saisieDateNaissance->setText("03/04/1983");
    fenetre->personneSuivante();
    EXPECT_EQ(champ(base(), "Date", 1), "1983-04-03");
    EXPECT_EQ(champ(base(), "Date", 2), "1982-11-02");
}

TEST_F(PremierUsage, UnNomDeTroisCentsSignesNElargitPasLaFenetreEtNeSeSaisitPas)
{
    const QString long300 = QString(300, QLatin1Char('x'));
    ajoutePersonne("Claire", long300);
    ajoutePersonne("Paul", "Durand");
    ouvreMontree();
    const int largeur = fenetre->width();
    EXPECT_LE(fenetre->minimumSizeHint().width(), 1600);

    // Un nom enregistré trop long (base ancienne) : entier dans sa boîte, jamais coupé en
    // quittant la personne, écourté dans la légende dont la bulle le donne entier.
    EXPECT_EQ(panneau().Identif[0]->text(), long300);
    fenetre->legendePersonne()->setText("Claire " + long300 + "\u00A0: 02/11/1982 à 21:15, Eau du Chien");
    QCoreApplication::processEvents();
    EXPECT_EQ(fenetre->width(), largeur);
    EXPECT_TRUE(fenetre->legendePersonne()->ecourtee());
    EXPECT_TRUE(fenetre->legendePersonne()->texteAffiche().endsWith("Eau du Chien"));
    QHelpEvent bulle(QEvent::ToolTip, QPoint(5, 5), fenetre->legendePersonne()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(fenetre->legendePersonne(), &bulle);
    EXPECT_EQ(QToolTip::text(), fenetre->legendePersonne()->text());
    fenetre->personneSuivante();
    EXPECT_EQ(champ(base(), "Nom", 1), long300);

    // À la saisie, la boîte s'arrête à 50 signes et le dit, y compris pour un texte collé.
    QApplication::clipboard()->setText(long300);
    QLineEdit* nom = panneau().Identif[0];
    nom->clear();
    nom->paste();
    EXPECT_EQ(nom->text(), long300.left(50));
    EXPECT_TRUE(QToolTip::text().contains("au plus 50 signes")) << qPrintable(QToolTip::text());
    Q_EMIT nom->editingFinished();
    EXPECT_EQ(champ(base(), "Nom", 2), long300.left(50));
    EXPECT_EQ(fenetre->width(), largeur);
}

TEST_F(PremierUsage, LaFenetreDesCommentairesAppartientALaFenetrePrincipale)
{
    ajoutePersonne("Claire", "Martin");
    ouvreMontree();
    fenetre->afficheCommentaires();
    QCoreApplication::processEvents();
    principal::FenetreCommentaires* commentaires = fenetre->fenetreCommentaires();
    ASSERT_TRUE(commentaires->isVisible());
    // Une fenêtre à elle, posée au-dessus de la principale par le gestionnaire de fenêtres.
    EXPECT_TRUE(commentaires->isWindow());
    ASSERT_NE(commentaires->windowHandle(), nullptr);
    EXPECT_EQ(commentaires->windowHandle()->transientParent(), fenetre->windowHandle());
    fenetre->close();
    EXPECT_FALSE(commentaires->isVisible());
}

} // namespace
