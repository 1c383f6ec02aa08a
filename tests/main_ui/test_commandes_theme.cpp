// Les commandes qui lisent le thème (interprétation, analyse Flash, thème médical, uranologie) :
// sans thème, elles s'arrêtent sur son message ; avec lui, elles lisent la décennie de la date
// d'étude. Et « Imprimer » sans thème dessiné.
#include "main/ui/FenetreModules.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/PanneauDateEtude.h"
#include "main_ui/ParametresEssai.h"
#include "reports/ui/FenetreChapitres.h"
#include "reports/ui/FenetreDocuments.h"
#include "reports/ui/FenetreRapport.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/Texte.h"
#include "studies/ui/FenetreRecherche.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace
{

const char* const kJean =
    "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
    "UNITEDECENIE) VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1, 0.09, "
    "'Paris', 1)";
// Une naissance hors de la portée des éphémérides : son thème ne peut pas être dressé.
const char* const kLointain =
    "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, "
    "Ville, UNITEDECENIE) VALUES ('Lointain', 'Futur', '9900-01-01', '12:00', 'M', 1, "
    "0.09, 'Paris', 1)";

class CommandesTheme : public FenetreEssai
{
protected:
    // Les quatre commandes, comme l'utilisateur les lance.
    struct Commande
    {
        const char* nom;
        std::function<void(CommandesTheme&)> lance;
    };
    static std::vector<Commande> commandes()
    {
        return {
            {"Analyse", [](CommandesTheme& t) { t.bouton("Analyse")->click(); }},
            {"AnalyseFlash", [](CommandesTheme& t) { t.bouton("AnalyseFlash")->click(); }},
            {"Thème médical", [](CommandesTheme& t)
             { t.module([](principal::FenetreModules& m) { m.ThemeMedicalClick(); }); }},
            {"Uranologie",
             [](CommandesTheme& t) { t.module([](principal::FenetreModules& m) { m.UranologieClick(); }); }},
        };
    }

    // Les fichiers écrits dans les dossiers des personnes.
    QStringList fichiersPersonnes() const
    {
        QStringList fichiers;
        QDirIterator it(dossier.fichier("Dossiers"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            fichiers << it.next();
        fichiers.sort();
        return fichiers;
    }

    // Chaque commande s'arrête sur le message du thème, sans rien écrire ni laisser de fenêtre,
    // et rend les drapeaux des méthodes.
    void chaqueCommandeSArreteSur(const QString& messageDuTheme)
    {
        Modes& m = fenetre->contexte().modes;
        for (const Commande& c : commandes())
        {
            SCOPED_TRACE(c.nom);
            const QStringList avant = fichiersPersonnes();
            dialogues.messages.clear();
            c.lance(*this);
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            bool montre = false;
            for (const auto& message : dialogues.messages)
                montre = montre || message.texte.contains(texte::Typographie(messageDuTheme));
            EXPECT_TRUE(montre) << (dialogues.messages.isEmpty()
                                        ? std::string("aucun message")
                                        : dialogues.messages.last().texte.toStdString());
            EXPECT_FALSE(trouve<rapports::FenetreRapport>());
            EXPECT_FALSE(trouve<rapports::FenetreChapitres>());
            EXPECT_TRUE(!fenetre->fenetreDocuments() || !fenetre->fenetreDocuments()->isVisible());
            EXPECT_EQ(fenetre->fenetreModules(), nullptr);
            EXPECT_EQ(fichiersPersonnes().join(", ").toStdString(), avant.join(", ").toStdString());
            EXPECT_FALSE(m.MethodeAstresMobiles || m.MethodePortails);
            EXPECT_TRUE(fenetre->isEnabled());
            // Chaque commande jugée seule : ce qu'une autre aurait laissé s'en va.
            for (QWidget* reste : {static_cast<QWidget*>(trouve<rapports::FenetreRapport>()),
                                   static_cast<QWidget*>(fenetre->fenetreDocuments())})
                delete reste;
        }
    }
};

class CommandesThemeManque : public CommandesTheme
{
protected:
    void SetUp() override
    {
        executeDans(dossier.fichier("Nebor.MDB"), {kJean, kLointain});
        ouvre();
    }
};

class CommandesListeVide : public CommandesTheme
{
protected:
    void SetUp() override { ouvre(); }
};

} // namespace

// La personne d'avant a son thème ; celle qu'on choisit n'en a pas : aucun rapport ne mêle les
// deux.
TEST_F(CommandesThemeManque, ChaqueCommandeSArreteSurLeMessageDuTheme)
{
    fenetre->doubleCliqueListe(0);
    fenetre->cliqueListe(1);
    chaqueCommandeSArreteSur(QStringLiteral("l'an 9900"));
}

// La fenêtre des rapports ouverte pour la personne d'avant attend ses chapitres : ils liraient le
// thème manqué, elle s'en va avec lui.
TEST_F(CommandesThemeManque, LesChapitresEnAttenteNeLisentPasLeThemeManque)
{
    fenetre->doubleCliqueListe(0);
    bouton("Analyse")->click();
    ASSERT_TRUE(trouve<rapports::FenetreChapitres>());
    fenetre->cliqueListe(1);
    bouton("Calcule")->click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(trouve<rapports::FenetreRapport>());
    EXPECT_FALSE(trouve<rapports::FenetreChapitres>());
}

// La page d'un thème manqué n'est pas un thème : « Imprimer » s'éteint jusqu'au prochain thème
// dessiné, et ne lance aucune impression.
TEST_F(CommandesThemeManque, LaPageDUnThemeManqueNeSImprimePas)
{
    QToolButton* imprime = bouton("Imprime");
    EXPECT_FALSE(imprime->isEnabled()); // aucun thème encore
    fenetre->doubleCliqueListe(0);
    EXPECT_TRUE(imprime->isEnabled());

    fenetre->cliqueListe(1);
    fenetre->doubleCliqueListe(1);
    EXPECT_FALSE(imprime->isEnabled());
    QObject::disconnect(&fenetre->pageTheme(), &page::ControlePage::impressionDemandee, nullptr, nullptr);
    QSignalSpy impressions(&fenetre->pageTheme(), &page::ControlePage::impressionDemandee);
    imprime->click();
    EXPECT_EQ(impressions.count(), 0);

    fenetre->cliqueListe(0);
    fenetre->doubleCliqueListe(0);
    EXPECT_TRUE(imprime->isEnabled());
}

// La recherche de configuration redessine le thème comme toute autre commande : manqué, il
// éteint « Imprimer » et emporte la fenêtre des rapports qui attendait ses chapitres.
TEST_F(CommandesThemeManque, LaRechercheRedessineCommeLesAutresCommandes)
{
    fenetre->doubleCliqueListe(0);
    bouton("Analyse")->click();
    ASSERT_TRUE(trouve<rapports::FenetreChapitres>());
    ASSERT_TRUE(bouton("Imprime")->isEnabled());
    fenetre->cliqueListe(1);
    dialogues.messages.clear();
    bool cherche = false;
    module(
        [&](principal::FenetreModules& m)
        {
            QTimer::singleShot(0, fenetre.get(),
                               [&]
                               {
                                   etudes::FenetreRecherche* recherche = fenetre->fenetreRecherche();
                                   ASSERT_NE(recherche, nullptr);
                                   recherche->cliqueValider();
                                   cherche = true;
                                   EXPECT_EQ(recherche->listeDates->count(), 0);
                                   recherche->close();
                               });
            m.menuQuatreElements->trigger();
        });
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(cherche);
    ASSERT_FALSE(dialogues.messages.isEmpty());
    EXPECT_TRUE(dialogues.messages[0].texte.contains(texte::Typographie(QStringLiteral("l'an 9900"))))
        << dialogues.messages[0].texte.toStdString();
    EXPECT_FALSE(bouton("Imprime")->isEnabled());
    EXPECT_FALSE(trouve<rapports::FenetreRapport>());
    EXPECT_FALSE(trouve<rapports::FenetreChapitres>());
}

TEST_F(CommandesListeVide, ChaqueCommandeSArreteSansPersonne)
{
    chaqueCommandeSArreteSur(QStringLiteral("Aucune personne n'est choisie"));
}

TEST_F(CommandesListeVide, ImprimerSansThemeNImprimeRien)
{
    QObject::disconnect(&fenetre->pageTheme(), &page::ControlePage::impressionDemandee, nullptr, nullptr);
    QSignalSpy impressions(&fenetre->pageTheme(), &page::ControlePage::impressionDemandee);
    EXPECT_FALSE(bouton("Imprime")->isEnabled());
    bouton("Imprime")->click();
    EXPECT_EQ(impressions.count(), 0);
    // Sans personne, le thème manque : la touche reste éteinte.
    bouton("Calcule")->click();
    EXPECT_FALSE(bouton("Imprime")->isEnabled());
}

namespace
{

class InterpretationDecennie : public CommandesTheme
{
protected:
    void SetUp() override
    {
        executeDans(dossier.fichier("Nebor.MDB"), {kJean});
        ouvre();
    }

    QString texteRapport(const page::ControlePage& page) const
    {
        QStringList morceaux;
        for (const page::Feuille& f : page.document().feuilles)
            for (const page::Operation& op : f.operations)
                if (const auto* t = std::get_if<page::OpTexte>(&op))
                    morceaux << t->texte;
        return morceaux.join(u' ').simplified();
    }
};

} // namespace

// Une décennie fixée par le menu « Décennies » sert aux thèmes dessinés ; l'interprétation décrit
// celle de la date d'étude, comme l'analyse Flash.
TEST_F(InterpretationDecennie, LInterpretationDecritLaDecennieDeLaDateDEtude)
{
    Contexte& ctx = fenetre->contexte();
    bouton("Calcule")->click();
    const int palaisEtude = ctx.periodes.NumPalaisDecennieCourante;
    ASSERT_GE(palaisEtude, 1);
    const QString signeEtude = ctx.palais.TabPalais(palaisEtude).NomSecteur;

    // Une décennie lointaine, fixée : le thème la montre.
    fenetre->menuDecennies()->actions()[11]->trigger();
    bouton("Décennies")->click();
    ASSERT_TRUE(ctx.modes.DecennieFixee);
    const int palaisFixe = ctx.periodes.NumPalaisDecennieCourante;
    ASSERT_NE(ctx.palais.TabPalais(palaisFixe).NomSecteur, signeEtude);

    dialogues.reponses = {plateforme::Reponse::Non};
    bouton("Analyse")->click();
    QPointer<rapports::FenetreChapitres> chapitres = trouve<rapports::FenetreChapitres>();
    QPointer<rapports::FenetreRapport> rapport = trouve<rapports::FenetreRapport>();
    ASSERT_TRUE(chapitres && rapport);
    // Seule l'analyse détaillée, où la décennie a son chapitre.
    for (int i = 0; i < 8; ++i)
        chapitres->caseChapitre(i)->setChecked(i == 6);
    chapitres->boutonLancer()->click();
    ASSERT_TRUE(rapport);
    const QString texte = texteRapport(rapport->pageDocument());
    EXPECT_TRUE(texte.contains(QStringLiteral("Sous le signe : ") + signeEtude)) << signeEtude.toStdString();
    // Le drapeau revient tel que le bouton l'a posé.
    EXPECT_TRUE(ctx.modes.DecennieFixee);
    rapport->close();
}
