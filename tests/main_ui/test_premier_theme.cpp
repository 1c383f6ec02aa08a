// Le premier thème tel que le guide le fait dresser, touche après touche, sur une base vide :
// les mêmes cases, les mêmes frappes, le même bouton, puis le thème dessiné comparé à ce que
// l'astrologie donne pour la personne de l'exemple.
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/FenetreVilles.h"
#include "main/ui/ModeleListePersonnes.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/PanneauDateEtude.h"
#include "main/ui/ZoneDate.h"
#include "main/ui/ZoneHeure.h"
#include "main_ui/ParametresEssai.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "shared/Texte.h"
#include "support/Clavier.h"
#include "support/OperationsPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <cctype>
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

    // Les touches tapées là où est le focus, comme le clavier les envoie.
    void tape(const QString& touches) { TapeAuClavier(QApplication::focusWidget(), touches, clavier_); }
    static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    static void clique(QWidget* w, QPoint ou = {})
    {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, ou.isNull() ? w->rect().center() : ou);
    }

    // La date d'étude tapée dans le panneau d'étude, le curseur au début de sa boîte.
    void tapeDateEtude(const QString& chiffres)
    {
        fenetre->afficheDateEtude();
        QLineEdit* dateEtude = fenetre->panneauEtude()->dateEtude->boite;
        clique(dateEtude, QPoint(2, dateEtude->height() / 2));
        tape(chiffres);
    }

    // Les étapes 1 à 5 du guide, jusqu'à la ville tapée, l'heure tapée comme `heure` sur `clavier`.
    void saisitLaNaissance(const QString& ville, Clavier clavier = Clavier::Azerty,
                           const QString& heure = QStringLiteral("1435"))
    {
        clavier_ = clavier;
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
        tape(heure);
        // 5. La France est déjà là ; un clic dans la ville, son nom, Tab.
        ASSERT_EQ(panneau().choixPaysNaissance->currentText(), "France");
        clique(panneau().Ville);
        tape(ville);
        tab();
    }

    QVariant fiche(const char* champ, int compteur = 1)
    {
        plateforme::BaseDonnees base;
        EXPECT_TRUE(
            base.ouvre(dossier.fichier("Nebor.MDB"), plateforme::BaseDonnees::Mode::LectureSeule).ok());
        QSqlQuery q(base.connexion());
        return q.exec(QStringLiteral("SELECT %1 FROM Personnelle WHERE Compteur = %2")
                          .arg(QLatin1String(champ))
                          .arg(compteur)) &&
                       q.next()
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

    // Ce que le thème montre de la décennie et des âges : la décennie courante, l'âge de la barre
    // d'état et les textes de la page (années des décennies, âges des portails…).
    struct DecenniesMontrees
    {
        int decennie = 0;
        int age = 0;
        QString barreEtat;
        QStringList textes;
        bool operator==(const DecenniesMontrees&) const = default;
    };
    DecenniesMontrees decenniesMontrees()
    {
        DecenniesMontrees d{fenetre->contexte().periodes.NumDecennie,
                            fenetre->contexte().periodes.AgeSouei,
                            fenetre->panneauStatut()->text(),
                            {}};
        for (const page::OpTexte& t :
             OperationsDe<page::OpTexte>(fenetre->pageTheme().document().feuilles.at(0)))
            d.textes << t.texte;
        return d;
    }

private:
    Clavier clavier_ = Clavier::Azerty;
};

// Une seconde personne ajoutée après le thème de la première : son thème a sa décennie et ses âges
// (page, barre d'état), ceux qu'un double clic sur elle dans la liste donne, et non ceux de la
// première.
TEST_F(PremierTheme, UneSecondePersonneAjouteeApresUnThemeALesSiens)
{
    // La date d'étude du 1er juin 2025.
    tapeDateEtude("01062025");
    saisitLaNaissance("Paris");
    clique(bouton("Calcule"));
    ASSERT_EQ(fenetre->contexte().periodes.AgeSouei, 42);

    // « Ajouter une personne » du panneau, le message fermé ; la seconde naissance.
    clique(bouton("Ajoute"));
    ASSERT_EQ(dialogues.messages.size(), 1);
    dialogues.messages.clear();
    tape("Sophie");
    tab();
    tape("Durand");
    QLineEdit* date = panneau().saisieDateNaissance;
    clique(date, QPoint(2, date->height() / 2));
    tape("15032001");
    clique(panneau().heureNaissance->findChild<QLineEdit*>());
    tape("0610");
    clique(panneau().Ville);
    tape("Lyon");
    tab();
    clique(bouton("Calcule"));
    EXPECT_TRUE(dialogues.messages.isEmpty()) << qPrintable(dialogues.messages.value(0).texte);
    const DecenniesMontrees ajoutee = decenniesMontrees();
    // Née en 2001, année du Serpent : 25 suì au 1er juin 2025.
    EXPECT_EQ(ajoutee.age, 25);
    EXPECT_TRUE(ajoutee.barreEtat.contains(QRegularExpression(QStringLiteral("\\b25\\s+suì"))))
        << qPrintable(ajoutee.barreEtat);

    // Le thème de la même personne dressé par un double clic dans la liste.
    fenetre->choisitOnglet(2);
    QTreeView* liste = fenetre->listePersonnes();
    const QModelIndex sophie = liste->currentIndex();
    ASSERT_TRUE(sophie.isValid());
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(sophie).center());
    EXPECT_EQ(fiche("Prenom", 2).toString(), "Sophie");
    const DecenniesMontrees doubleClic = decenniesMontrees();
    EXPECT_EQ(ajoutee.decennie, doubleClic.decennie);
    EXPECT_EQ(ajoutee.barreEtat, doubleClic.barreEtat);
    EXPECT_EQ(ajoutee.textes, doubleClic.textes);
}

// Née le 1er juin 1990 à 0 h 30 à Paris : l'heure solaire tombe la veille, le 31/05/1990. Au
// 31 mai 2025, l'âge grégorien part de la date tapée : 34 ans, non 35.
TEST_F(PremierTheme, LAgeGregorienPartDeLaDateTapeeNonDeLaDateCorrigee)
{
    tapeDateEtude("31052025");
    saisitLaNaissance("Paris");
    QLineEdit* date = panneau().saisieDateNaissance;
    clique(date, QPoint(2, date->height() / 2));
    tape("01061990");
    clique(panneau().heureNaissance->findChild<QLineEdit*>());
    tape("0030");
    clique(bouton("Calcule"));
    EXPECT_TRUE(dialogues.messages.isEmpty()) << qPrintable(dialogues.messages.value(0).texte);
    EXPECT_EQ(panneau().dateCorrigee->text(), "31/05/1990 22:39");
    EXPECT_EQ(fenetre->contexte().periodes.AgeGregorien, 34);
}

// Les frappes du guide sur les claviers des utilisateurs : sur un clavier français, chaque chiffre
// vient avec Maj pressée puis relâchée ; « : » en demande sur un clavier anglais.
struct FrappeGuide
{
    Clavier clavier;
    const char* heure;
};

class PremierThemeAuClavier : public PremierTheme, public ::testing::WithParamInterface<FrappeGuide>
{
};

TEST_P(PremierThemeAuClavier, LesEtapesDuGuideDonnentLeThemeDeLExemple)
{
    saisitLaNaissance("Paris", GetParam().clavier, QString::fromLatin1(GetParam().heure));
    EXPECT_TRUE(dialogues.messages.isEmpty()) << qPrintable(dialogues.messages.value(0).texte);
    // 6. Le rond vert.
    clique(bouton("Calcule"));
    EXPECT_TRUE(dialogues.messages.isEmpty()) << qPrintable(dialogues.messages.value(0).texte);
    verifieLeTheme();
}

INSTANTIATE_TEST_SUITE_P(Claviers, PremierThemeAuClavier,
                         ::testing::Values(FrappeGuide{Clavier::Azerty, "1435"},
                                           FrappeGuide{Clavier::Azerty, "14:35"},
                                           FrappeGuide{Clavier::Azerty, "14h35"},
                                           FrappeGuide{Clavier::Qwerty, "14:35"},
                                           FrappeGuide{Clavier::PaveNumerique, "1435"}),
                         [](const ::testing::TestParamInfo<FrappeGuide>& parametre)
                         {
                             const FrappeGuide& f = parametre.param;
                             std::string nom = f.clavier == Clavier::Azerty   ? "Azerty_"
                                               : f.clavier == Clavier::Qwerty ? "Qwerty_"
                                                                              : "Pave_";
                             for (const char* c = f.heure; *c; ++c)
                                 nom += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return nom;
                         });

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
