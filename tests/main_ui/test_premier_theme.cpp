// Le premier thème tel que le guide le fait dresser, touche après touche, sur une base vide :
// les mêmes cases, les mêmes frappes, le même bouton, puis le thème dessiné comparé à ce que
// l'astrologie donne pour la personne de l'exemple.
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/FenetreVilles.h"
#include "main/ui/ModeleListePersonnes.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/ZoneDate.h"
#include "main/ui/ZoneHeure.h"
#include "main_ui/ParametresEssai.h"
#include "shared/Texte.h"
#include "support/OperationsPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// L'exemple du guide : Claire Martin, née à Paris le 21 juillet 1984 à 14 h 35 à l'horloge.
//
// Heure solaire : en juillet 1984, la France est à l'heure d'été, temps universel + 2 h ; 14:35
// légales font 12:35 en temps universel. Paris est à 2° 20' de longitude est, soit 2,35° × 4 mn
// = 9,4 mn d'avance sur le temps universel : 9 mn en « h.mn » (0.09). Heure solaire : 12:44.
// Heure chinoise : les douze heures doubles partent de 23 h (Rat, 23 h – 1 h) ; 12:44 tombe dans
// la septième, le Cheval (Ngo, 11 h – 13 h).
// Lune : nouvelles lunes du 29/06/1984 (03:18 TU) et du 28/07/1984 (11:51 TU) ; le Soleil passe
// à 120° de longitude (terme principal de la sixième lune) le 22/07/1984 entre les deux : le
// 21/07 est dans la sixième lune, sans lune intercalaire cette année-là avant la dixième.
// Palais du Destin : depuis le Tigre (Dan) pour la première lune, on avance d'une branche par
// lune jusqu'à la sixième, la Chèvre (Mui) ; de là, prise pour l'heure du Rat, on recule d'une
// branche par heure jusqu'à celle du Cheval : Mui, Ngo, Ty, Thin, Mao, Dan, Suu. Le Destin est au
// Buffle (Suu). Le palais du corps, en avançant de même depuis Mui, est aussi au Buffle (Suu) :
// aux heures du Rat et du Cheval, les deux se confondent.
// Maisons : depuis le Destin, dans l'ordre des branches (sens des aiguilles d'une montre sur la
// page) : Personnalité, Parents, Individualité, Possessions, Travail, Entourage, Vie Sociale,
// Santé, Finances, Progénitures, Amour, Collatéraux.
constexpr int kBrancheDestin = 2; // Suu, le Buffle
const char* const kMaisons[12] = {"Personnalité", "Parents",      "Individualité", "Possessions",
                                  "Travail",      "Entourage",    "Vie Sociale",   "Santé",
                                  "Finances",     "Progénitures", "Amour",         "Collatéraux"};

// Les cases des branches sur la page, en quarts de la surface imprimable (colonne, ligne) : le
// Rat en bas, au milieu à droite, puis le tour dans le sens des aiguilles d'une montre.
const QPoint kCaseBranche[12] = {{2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0},
                                 {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}};

class PremierTheme : public FenetreEssai
{
protected:
    // Une base vide, la fenêtre montrée et active : les touches vont à la case qui a le focus.
    void SetUp() override
    {
        ouvre();
        fenetre->setWindowState(Qt::WindowNoState);
        fenetre->resize(1600, 1000);
        fenetre->show();
        fenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    }

    principal::PanneauCaracteristiques& panneau() { return *fenetre->panneau(); }

    // Les touches tapées là où est le focus, comme au clavier.
    static void tape(const QString& touches) { QTest::keyClicks(QApplication::focusWidget(), touches); }
    static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    static void clique(QWidget* w, QPoint ou = {})
    {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, ou.isNull() ? w->rect().center() : ou);
    }

    // Les étapes 1 à 5 du guide, jusqu'à la ville tapée.
    void saisitLaNaissance(const QString& ville)
    {
        // 1. « Ajouter une personne », puis le message fermé.
        ASSERT_EQ(fenetre->modeleListe()->rowCount(), 0);
        auto* ajoute = fenetre->bandeauListeVide(0)->findChild<QPushButton*>();
        ASSERT_NE(ajoute, nullptr);
        clique(ajoute);
        ASSERT_EQ(dialogues.messages.size(), 1);
        dialogues.messages.clear();
        // 2. Le prénom sélectionné est remplacé ; Tab passe au nom, sélectionné à son tour.
        tape("Claire");
        tab();
        tape("Martin");
        // 3. « Femme ».
        clique(panneau().choixSexe[1]);
        // 4. Un clic au début de la date, ses chiffres ; un clic dans l'heure, ses chiffres.
        QLineEdit* date = panneau().saisieDateNaissance;
        clique(date, QPoint(2, date->height() / 2));
        tape("21071984");
        clique(panneau().heureNaissance->findChild<QLineEdit*>());
        tape("1435");
        // 5. La France est déjà là ; un clic dans la ville, son nom, Tab.
        ASSERT_EQ(panneau().choixPaysNaissance->currentText(), "France");
        clique(panneau().Ville);
        tape(ville);
        tab();
    }

    QVariant fiche(const char* champ)
    {
        plateforme::BaseDonnees base;
        EXPECT_TRUE(
            base.ouvre(dossier.fichier("Nebor.MDB"), plateforme::BaseDonnees::Mode::LectureSeule).ok());
        QSqlQuery q(base.connexion());
        return q.exec(QStringLiteral("SELECT %1 FROM Personnelle").arg(QLatin1String(champ))) && q.next()
                   ? q.value(0)
                   : QVariant();
    }

    // Les textes que la première feuille pose dans la case d'une branche.
    QStringList textesDeLaCase(int branche)
    {
        page::ControlePage& page = fenetre->pageTheme();
        const double largeur = page.PageWidth() - page.MarginLeft - page.MarginRight;
        const double hauteur = page.PageHeight() - page.MarginTop - page.MarginBottom;
        const QPoint c = kCaseBranche[branche - 1];
        const QRectF cadre(page.MarginLeft + c.x() * largeur / 4, page.MarginTop + c.y() * hauteur / 4,
                           largeur / 4, hauteur / 4);
        QStringList textes;
        for (const page::OpTexte& t : OperationsDe<page::OpTexte>(page.document().feuilles.at(0)))
            // Le bas d'une case est le haut de la suivante : les bords se comptent d'un seul côté.
            if (t.x >= cadre.left() && t.x < cadre.right() && t.y >= cadre.top() && t.y < cadre.bottom())
                textes << t.texte.trimmed();
        return textes;
    }

    // Le thème de l'exemple, tel que le calcul à la main le donne.
    void verifieLeTheme()
    {
        EXPECT_EQ(panneau().decalageLieu->text(), "0.09");
        EXPECT_TRUE(panneau().correctionSaison->text().startsWith("-2.00"))
            << qPrintable(panneau().correctionSaison->text());
        EXPECT_EQ(panneau().dateCorrigee->text(), "21/07/1984 12:44");

        EXPECT_EQ(fiche("Prenom").toString(), "Claire");
        EXPECT_EQ(fiche("Nom").toString(), "Martin");
        EXPECT_EQ(fiche("sexe").toString(), "F");
        EXPECT_EQ(fiche("Date").toString(), "1984-07-21");
        EXPECT_EQ(fiche("heure").toString(), "14:35");
        EXPECT_EQ(fiche("Ville").toString(), "Paris");
        EXPECT_EQ(fiche("HEURECHIN").toInt(), 7);
        EXPECT_EQ(fenetre->contexte().noms.NomsHeures(7), "Ngo");

        // Sur la page : chaque maison dans la case de sa branche, et seulement là ; « Maturité »
        // avec le Destin.
        for (int k = 0; k < 12; ++k)
        {
            const int branche = (kBrancheDestin - 1 + k) % 12 + 1;
            for (int b = 1; b <= 12; ++b)
                EXPECT_EQ(textesDeLaCase(b).contains(QString::fromUtf8(kMaisons[k])), b == branche)
                    << kMaisons[k] << " dans la case de la branche " << b;
        }
        EXPECT_TRUE(textesDeLaCase(kBrancheDestin).contains("Maturité"))
            << qPrintable(textesDeLaCase(kBrancheDestin).join(" | "));
        EXPECT_EQ(fenetre->contexte().theme.NumPalaisDestin, kBrancheDestin);
        EXPECT_EQ(fenetre->contexte().theme.NumPalaisMaturite, kBrancheDestin);
    }
};

TEST_F(PremierTheme, LesEtapesDuGuideDonnentLeThemeDeLExemple)
{
    saisitLaNaissance("Paris");
    EXPECT_TRUE(dialogues.messages.isEmpty()) << qPrintable(dialogues.messages.value(0).texte);
    // 6. Le rond vert.
    clique(bouton("Calcule"));
    EXPECT_TRUE(dialogues.messages.isEmpty()) << qPrintable(dialogues.messages.value(0).texte);
    verifieLeTheme();
}

// Une ville mal tapée est dite, le thème ne se dessine pas ; choisie ensuite par « … » dans la
// liste du pays, elle donne le même thème.
TEST_F(PremierTheme, UneVilleInconnueSeChoisitParLeBoutonDesVilles)
{
    saisitLaNaissance("Pariss");
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_EQ(
        dialogues.messages[0].texte,
        texte::Typographie(QStringLiteral("Ville inconnue de la liste : choisissez-la, ou ajoutez-la avec sa "
                                          "longitude, par le bouton « … ».")));
    EXPECT_EQ(panneau().dateCorrigee->text(), "");
    dialogues.messages.clear();
    clique(bouton("Calcule"));
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(fiche("HEURECHIN").isNull());
    dialogues.messages.clear();

    // La fenêtre des villes est modale : elle se mène pendant qu'elle est ouverte.
    bool choisie = false;
    QTimer::singleShot(0, fenetre.get(),
                       [&]
                       {
                           principal::FenetreVilles* villes = trouve<principal::FenetreVilles>();
                           ASSERT_NE(villes, nullptr);
                           ASSERT_TRUE(villes->isVisible());
                           QTest::keyClicks(villes->listeVilles, "Paris");
                           ASSERT_NE(villes->listeVilles->currentItem(), nullptr);
                           EXPECT_EQ(villes->listeVilles->currentItem()->text(), "Paris");
                           clique(villes->boutonValider);
                           choisie = true;
                       });
    clique(panneau().boutonChercheVille);
    ASSERT_TRUE(choisie);
    EXPECT_EQ(panneau().Ville->text(), "Paris");
    clique(bouton("Calcule"));
    EXPECT_TRUE(dialogues.messages.isEmpty()) << qPrintable(dialogues.messages.value(0).texte);
    verifieLeTheme();
}

} // namespace
