// Ce que les pages de calendrier et la recherche disent d'une heure, retapé sur le panneau d'étude
// comme l'utilisateur le fait : le jour dans la zone de date, l'heure dans la sienne, puis le thème
// que la fenêtre dessine ; son portail de l'heure est dans le palais que la page ou la recherche
// annonce.
#include "ParametresEssai.h"
#include "chart/PageMoisLue.h"
#include "main/ui/PanneauDateEtude.h"
#include "shared/ResultatsPeriodes.h"
#include "studies/ui/FenetreRecherche.h"
#include "support/OperationsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace
{

class HeuresRetapees : public FenetreEssai
{
protected:
    void SetUp() override
    {
        // Un homme né à Pékin le 10 juin 1970 à midi, heure solaire.
        executeDans(
            dossier.fichier("Nebor.MDB"),
            {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
             "UNITEDECENIE) VALUES ('Chen', 'Wei', '1970-06-10', '12:00', 'M', 0, 7.46, 'Pékin', 1)"});
        ouvre();
        fenetre->cliqueListe(0);
    }

    principal::PanneauDateEtude& etude() { return *fenetre->panneauEtude(); }
    Contexte& ctx() { return fenetre->contexte(); }

    void LieuEtude(const char* pays, const char* ville)
    {
        QComboBox* liste = etude().choixPaysEtude;
        const int i = liste->findText(QString::fromUtf8(pays));
        ASSERT_GE(i, 0) << pays;
        liste->setCurrentIndex(i);
        Q_EMIT liste->activated(i);
        etude().choixVilleEtude->setEditText(QString::fromUtf8(ville));
    }

    void HeuresDesMinuit(bool avec)
    {
        if (fenetre->caseHeure()->isChecked() != avec)
            fenetre->caseHeure()->click();
        ASSERT_EQ(ctx().options.HeuresDarinko, avec);
    }

    // Le jour et l'heure tapés dans les zones du panneau d'étude.
    void Tape(ValeurDate legale)
    {
        etude().dateEtude->setDate(legale.dateSeule());
        {
            const QSignalBlocker bloque(etude().heureEtude);
            etude().heureEtude->setTime(QTime(legale.heure(), legale.minute()));
        }
        fenetre->Cal322_Click();
    }

    // Le portail de l'heure du thème que la fenêtre dessine pour la date tapée.
    int PortailHeure(ValeurDate legale)
    {
        Tape(legale);
        fenetre->doubleCliqueListe(0);
        return ctx().periodes.PortailHeure;
    }
};

// Les pages du mois de Paris, Montréal, Pékin et Hà Nội, avec et sans les heures dès minuit : au
// jour qui ouvre une lunaison, chaque heure retapée à la minute qui suit son début est dans le
// palais de la page ; la minute qui le précède, dans un autre.
TEST_F(HeuresRetapees, HeuresDesPagesDuMois)
{
    const struct
    {
        const char* pays;
        const char* ville;
        int annee, mois;
    } cas[] = {
        {"France", "Paris", 2025, 6},
        {"Canada", "Montréal", 2024, 3},
        {"Chine", "Pékin", 2015, 3},
        {"Viêt Nam", "Hà Nội", 2025, 6},
    };
    for (const auto& c : cas)
        for (const bool avec : {false, true})
        {
            SCOPED_TRACE(std::string(c.ville) + (avec ? " dès minuit" : " dès 23 h"));
            LieuEtude(c.pays, c.ville);
            HeuresDesMinuit(avec);
            Tape(ValeurDate::depuis(c.annee, c.mois, 1, 12, 0));
            dialogues.reponses = {plateforme::Reponse::Non};
            module([](principal::FenetreModules& m) { m.CalendrierMois(); });
            const page::Feuille mois = fenetre->pageTheme().document().feuilles.at(1);
            const std::vector<JourLu> jours = JoursLus(mois);
            const auto nouvelleLune =
                std::find_if(jours.begin(), jours.end(), [](const JourLu& j) { return j.nouvelleLune; });
            ASSERT_NE(nouvelleLune, jours.end());
            ASSERT_EQ(nouvelleLune->heures.size(), 12u);
            for (const HeureLue& h : nouvelleLune->heures)
            {
                const std::optional<ValeurDate> debut = DebutLu(mois, c.annee, c.mois, *nouvelleLune, h);
                ASSERT_TRUE(debut) << h.debut.toStdString();
                const std::string ou =
                    QStringLiteral("jour %1, heure %2 à %3%4, palais %5")
                        .arg(nouvelleLune->jour)
                        .arg(h.numero)
                        .arg(h.debut, h.italique ? QStringLiteral(" (italique)") : QString())
                        .arg(h.palais)
                        .toStdString();
                EXPECT_EQ(PortailHeure(debut->plusMinutes(1)), h.palais) << ou;
                EXPECT_NE(PortailHeure(debut->plusMinutes(-1)), h.palais) << ou << ", la minute d'avant";
            }
        }
}

// La recherche de la Terre aux quatre niveaux, à Pékin avec les heures dès minuit : la première
// heure du mois qui commence le 20 mars 2015, au minuit du méridien de référence, est trouvée, et
// chaque résultat de ce mois, choisi dans la liste et dessiné, montre la Terre aux quatre portails.
TEST_F(HeuresRetapees, ResultatsDeLaRechercheChoisisDansLaListe)
{
    LieuEtude("Chine", "Pékin");
    HeuresDesMinuit(true);
    Tape(ValeurDate::depuis(2015, 3, 20, 12, 0));
    fenetre->doubleCliqueListe(0);
    const auto terre = [](int palais) { return palais == 2 || palais == 5 || palais == 8 || palais == 11; };

    int verifies = 0;
    bool premiereHeure = false;
    // La question de la copie PDF de chaque analyse structurelle : non.
    for (int k = 0; k < 50; ++k)
        dialogues.reponses << plateforme::Reponse::Non;
    const auto cherche = [&]
    {
        etudes::FenetreRecherche* recherche = fenetre->fenetreRecherche();
        ASSERT_NE(recherche, nullptr);
        // « Terre » aux quatre niveaux, parité indifférente.
        for (int niveau = 0; niveau < 4; ++niveau)
            recherche->optionsElement[static_cast<std::size_t>(5 * niveau + 2)]->click();
        recherche->boutonValider->click();
        for (int k = 0; k < recherche->listeDates->count(); ++k)
        {
            const ValeurDate date = recherche->trouvees().DatesTrouvees(k + 1);
            if (date < ValeurDate::depuis(2015, 3, 20) || date >= ValeurDate::depuis(2015, 3, 23))
                continue;
            premiereHeure = premiereHeure || date < ValeurDate::depuis(2015, 3, 20, 2, 0);
            recherche->cliqueDate(k);
            recherche->cliqueSelectionneDate();
            const ResultatsPeriodes& r = ctx().periodes;
            EXPECT_TRUE(terre(r.PortailAnnee) && terre(r.PortailMois) && terre(r.PortailJour) &&
                        terre(r.PortailHeure))
                << qPrintable(date.formatJJMMAAAAHHmm()) << " : " << r.PortailAnnee << "/" << r.PortailMois
                << "/" << r.PortailJour << "/" << r.PortailHeure;
            ++verifies;
        }
        recherche->close();
    };
    module(
        [&](principal::FenetreModules& m)
        {
            QTimer::singleShot(0, fenetre.get(), cherche);
            m.menuQuatreElements->trigger();
        });
    EXPECT_TRUE(premiereHeure);
    EXPECT_GT(verifies, 0);
}

} // namespace
