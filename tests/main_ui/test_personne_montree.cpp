// Ce que la fenêtre principale montre de la personne choisie, et d'elle seule : correction d'été
// ou d'hiver, en-tête et barre d'état (après un clic ou un import), mois de la couronne.
#include "exchange/CommandesEchange.h"
#include "exchange/ui/CommandesEchangeFenetre.h"
#include "main/SupportEchange.h"
#include "main/ui/EtiquetteEcourtee.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/PanneauDateEtude.h"
#include "main/ui/ZoneDate.h"
#include "main_ui/ParametresEssai.h"
#include "shared/Texte.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

class PersonneMontree : public FenetreEssai
{
protected:
    void SetUp() override
    {
        executeDans(
            dossier.fichier("Nebor.MDB"),
            {// Née en été, heure légale corrigée : deux heures d'avance en 1990.
             "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
             "UNITEDECENIE) VALUES ('Dupont', 'Jean', '1990-07-14', '08:30', 'M', 1, 0.09, 'Paris', 1)",
             // Heure saisie solaire, jamais dressée.
             "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
             "UNITEDECENIE) VALUES ('Martin', 'Claire', '1982-11-02', '21:15', 'F', 0, 0.09, 'Paris', "
             "1)"});
        ouvre();
    }

    principal::PanneauCaracteristiques& panneau() { return *fenetre->panneau(); }
    QToolButton* bouton(const char* cle) { return fenetre->boutonOutils(QString::fromUtf8(cle)); }

    QStringList textesPage()
    {
        QStringList textes;
        for (const page::Feuille& f : fenetre->pageTheme().document().feuilles)
            for (const page::Operation& op : f.operations)
                if (const auto* t = std::get_if<page::OpTexte>(&op))
                    textes << t->texte;
        return textes;
    }

    // Le disque dur comme support ; Claire exportée, son fichier renommé en une liste « Amis ».
    void exporteClaireEnListeAmis()
    {
        commandes = fenetre->findChild<echange::ui::CommandesEchangeFenetre*>();
        ASSERT_NE(commandes, nullptr);
        while (fenetre->legendeSupport()->text() !=
               principal::DecritSupport(echange::kSupportDisqueDur).legende)
            fenetre->changeSupport();
        fenetre->cliqueListe(1);
        commandes->exportePersonne();
        const QString disque = echange::DossierDisqueDur(dossier.fichier("inutilise"));
        ASSERT_TRUE(
            QFile::rename(QDir(disque).filePath("Personnelle.tex"), QDir(disque).filePath("Amis.tex")));
    }

    // La liste « Amis » importée : elle devient la liste montrée.
    void importeListeAmis()
    {
        commandes->choisitFichier = [](const QStringList&) { return QStringLiteral("Amis.tex"); };
        commandes->importe();
        ASSERT_EQ(fenetre->choixListe()->currentText(), "Liste Amis");
    }

    echange::ui::CommandesEchangeFenetre* commandes = nullptr;
};

} // namespace

TEST_F(PersonneMontree, LHeureSolaireNaPasLaCorrectionDEteDeLaPersonneDAvant)
{
    fenetre->cliqueListe(0);
    EXPECT_EQ(panneau().correctionSaison->text().toStdString(), "-2.00 h.mn");
    fenetre->cliqueListe(1);
    EXPECT_FALSE(panneau().caseCorrige->isChecked());
    EXPECT_EQ(panneau().correctionSaison->text().toStdString(), "Aucun");
}

TEST_F(PersonneMontree, UnePersonneJamaisDresseeNeGardeNiLEnTeteNiLeDestinDAvant)
{
    fenetre->doubleCliqueListe(0);
    ASSERT_TRUE(fenetre->legendePersonne()->text().startsWith("Jean Dupont\u00A0: 14/07/1990 à 08:30, "));
    ASSERT_TRUE(fenetre->panneauStatut()->text().startsWith("Destin\u00A0: "));

    fenetre->cliqueListe(1);
    EXPECT_EQ(fenetre->legendePersonne()->text().toStdString(), "Claire Martin");
    EXPECT_EQ(fenetre->panneauStatut()->text().toStdString(), "");

    // Dressée, elle a les siens.
    fenetre->doubleCliqueListe(1);
    EXPECT_TRUE(fenetre->legendePersonne()->text().startsWith("Claire Martin\u00A0: 02/11/1982 à 21:15, "));
    EXPECT_TRUE(fenetre->panneauStatut()->text().startsWith("Destin\u00A0: "));
}

TEST_F(PersonneMontree, ApresUnImportLEnTeteEstCeluiDeLaPersonneImportee)
{
    ASSERT_NO_FATAL_FAILURE(exporteClaireEnListeAmis());

    fenetre->doubleCliqueListe(0);
    ASSERT_TRUE(fenetre->panneauStatut()->text().startsWith("Destin\u00A0: "));
    dialogues.messages.clear();
    ASSERT_NO_FATAL_FAILURE(importeListeAmis());
    EXPECT_EQ(fenetre->legendePersonne()->text().toStdString(), "Claire Martin");
    EXPECT_EQ(fenetre->panneauStatut()->text().toStdString(), "");
}

// Jean cliqué, puis la liste importée montrée depuis Claire : l'export de la personne et sa
// question nomment Claire, celle que le fichier recevrait, non la personne cliquée avant.
TEST_F(PersonneMontree, ApresUnImportLExportNommeLaPersonneMontree)
{
    ASSERT_NO_FATAL_FAILURE(exporteClaireEnListeAmis());

    fenetre->cliqueListe(0);
    ASSERT_NO_FATAL_FAILURE(importeListeAmis());
    ASSERT_EQ(fenetre->legendePersonne()->text().toStdString(), "Claire Martin");

    QAction* exporte = nullptr;
    for (QAction* a : fenetre->menuListe()->actions())
        if (a->text().startsWith("Exporte"))
            exporte = a;
    ASSERT_NE(exporte, nullptr);
    EXPECT_EQ(exporte->text().toStdString(), "Exporte vers le disque dur le thème de\u00A0: Claire Martin");
    dialogues.messages.clear();
    dialogues.reponses = {plateforme::Reponse::Non};
    exporte->trigger();
    ASSERT_FALSE(dialogues.messages.isEmpty());
    EXPECT_EQ(dialogues.messages[0].texte.toStdString(),
              "Voulez-vous exporter le thème de\u00A0: Martin Claire vers le disque dur\u202F?");
}

// Étude au 31/12/2025 : le portail est en décembre 2025, les onze autres cases suivent de janvier à
// novembre 2026, sans revenir à 2025 après janvier.
TEST_F(PersonneMontree, LesMoisDeLaCouronnePassentLAnSansRevenirEnArriere)
{
    fenetre->cliqueListe(0);
    fenetre->panneauEtude()->dateEtude->setDate(ValeurDate::depuis(2025, 12, 31));
    fenetre->Cal322_Click();
    bouton("Portails")->click();
    ASSERT_TRUE(fenetre->contexte().modes.MethodePortails);

    QStringList portail, autres;
    for (const QString& t : textesPage())
    {
        if (t.startsWith("Mois ("))
            portail << t;
        else if (t.startsWith("Mois\u00A0: "))
            autres << t;
    }
    ASSERT_EQ(portail.size(), 1);
    EXPECT_TRUE(portail[0].endsWith(": décembre 2025")) << portail[0].toStdString();
    QStringList attendus;
    for (int mois = 1; mois <= 11; ++mois)
        attendus << "Mois\u00A0: " + QLocale(QLocale::French).monthName(mois) + " 2026";
    autres.sort();
    attendus.sort();
    EXPECT_EQ(autres.join(", ").toStdString(), attendus.join(", ").toStdString());
}
