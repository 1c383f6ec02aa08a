/*
 * Drives the main window's toolbar buttons, display check boxes, decades menu, group list and side
 * list bar as a user would, then checks the Contexte state, the settings saved through
 * MagasinReglages and the drawing operations on the theme page. The fixture puts two persons in
 * the base before opening the window. The helpers read the theme page's texts and images back from
 * its document. Answers to questions are queued in dialogues.reponses, and the questions asked are
 * read back from dialogues.messages.
 */
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetrePrincipale.h"
#include "main_ui/ParametresEssai.h"
#include "platform/settings/MagasinReglages.h"
#include "shared/ResultatsPeriodes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

using plateforme::Reponse;

// Inserts a man and a woman in one executeDans call, so the window opens with two persons listed.
void garnis(const DossierEssai& dossier)
{
    executeDans(dossier.fichier("Nebor.MDB"),
                {
                    "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
                    "UNITEDECENIE) "
                    "VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1, 0.09, 'Paris', 1)",
                    "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
                    "UNITEDECENIE) "
                    "VALUES ('Martin', 'Claire', '1982-11-02', '21:15', 'F', 1, 0.09, 'Paris', 1)",
                });
}

class BarresOutils : public FenetreEssai
{
protected:
    void SetUp() override
    {
        garnis(dossier);
        ouvre();
    }

    Contexte& ctx() { return fenetre->contexte(); }
    QToolButton* bouton(const char* cle) { return fenetre->boutonOutils(QString::fromUtf8(cle)); }
    // Les textes et les images de la page du thème.
    QStringList textesPage()
    {
        QStringList textes;
        for (const page::Feuille& f : fenetre->pageTheme().document().feuilles)
            for (const page::Operation& op : f.operations)
                if (const auto* t = std::get_if<page::OpTexte>(&op))
                    textes << t->texte;
        return textes;
    }
    // Counts every OpImage on every sheet whose source contains nom as a substring. With "groupe",
    // any source path containing that word counts.
    int imagesPage(const QString& nom)
    {
        int n = 0;
        for (const page::Feuille& f : fenetre->pageTheme().document().feuilles)
            for (const page::Operation& op : f.operations)
                if (const auto* i = std::get_if<page::OpImage>(&op); i && i->source.contains(nom))
                    ++n;
        return n;
    }
    // Tests each text operation on its own with startsWith, so the label must begin one text
    // piece; it is not searched in the joined text.
    bool pageContient(const QString& debut)
    {
        for (const QString& t : textesPage())
            if (t.startsWith(debut))
                return true;
        return false;
    }
    // Opens a fresh MagasinReglages on the settings file on every call and reads the key from
    // SORVANEL / Config, so it returns what the window last wrote.
    QString reglage(const char* cle) const
    {
        return plateforme::MagasinReglages(reglages.path())
            .lis("SORVANEL", "Config", QString::fromLatin1(cle));
    }
    // A failing ASSERT_GE here only returns from this helper; the calling test keeps running.
    void choisisGroupe(const QString& texte)
    {
        QComboBox* groupes = fenetre->choixGroupe();
        const int i = groupes->findText(texte);
        ASSERT_GE(i, 0) << qPrintable(texte);
        groupes->setCurrentIndex(i);
        // setCurrentIndex() does not emit activated, so the signal is emitted by hand to reach the
        // window as a user's choice would.
        Q_EMIT groupes->activated(i);
    }
};

TEST_F(BarresOutils, LesMethodesPortailsEtAstresMobilesRedessinentLeTheme)
{
    fenetre->choisitOnglet(2);
    // The spy counts each documentChange of the theme page, one per redraw.
    QSignalSpy traces(&fenetre->pageTheme(), &page::ControlePage::documentChange);

    // Les astres mobiles redessinent sans changer de panneau.
    bouton("AstresMobiles")->click();
    EXPECT_TRUE(ctx().modes.MethodeAstresMobiles);
    EXPECT_TRUE(bouton("AstresMobiles")->isChecked());
    EXPECT_EQ(fenetre->onglets()->currentIndex(), 1);
    EXPECT_GE(traces.count(), 1);
    EXPECT_FALSE(pageContient("Année étude :"));

    // Les portails montrent les caractéristiques puis l'année d'étude et ses portails.
    bouton("Portails")->click();
    EXPECT_TRUE(ctx().modes.MethodePortails);
    EXPECT_EQ(fenetre->onglets()->currentIndex(), 0);
    EXPECT_TRUE(pageContient("Année étude\u00A0:"));

    bouton("Portails")->click();
    EXPECT_FALSE(ctx().modes.MethodePortails);
    EXPECT_FALSE(pageContient("Année étude :"));
}

TEST_F(BarresOutils, LeMenuDesDecenniesChoisitSansRedessinerEtLeBoutonFixeLaDecennie)
{
    QSignalSpy traces(&fenetre->pageTheme(), &page::ControlePage::documentChange);
    const QList<QAction*> entrees = fenetre->menuDecennies()->actions();
    // The decades menu holds exactly fourteen entries, Décennie 1 to Décennie 14.
    ASSERT_EQ(entrees.size(), 14);
    EXPECT_EQ(entrees[0]->text(), "Décennie 1");
    EXPECT_EQ(entrees[13]->text(), "Décennie 14");

    // Choosing an entry sets NumDecennie without fixing the decade and without redrawing: the spy
    // stays at 0.
    entrees[13]->trigger();
    EXPECT_EQ(ctx().periodes.NumDecennie, 14);
    EXPECT_FALSE(ctx().modes.DecennieFixee);
    EXPECT_EQ(traces.count(), 0);

    // Enfoncé : le thème garde la décennie choisie.
    bouton("Décennies")->click();
    EXPECT_TRUE(bouton("Décennies")->isChecked());
    EXPECT_GT(traces.count(), 0);
    EXPECT_EQ(ctx().periodes.NumDecennie, 14);

    // Relâché : le thème retrouve la décennie de la date d'étude et le menu ses âges.
    traces.clear();
    bouton("Décennies")->click();
    EXPECT_FALSE(bouton("Décennies")->isChecked());
    EXPECT_GT(traces.count(), 0);
    EXPECT_NE(ctx().periodes.NumDecennie, 14);
    // After the release, the menu labels carry their ages again, as in "Décennie 1 [".
    EXPECT_TRUE(fenetre->menuDecennies()->actions()[0]->text().startsWith("Décennie 1 ["));
}

// Chaque bouton des barres montre une icône, peinte à la taille que le bouton demande ; celle
// des décennies montre la décennie choisie.
TEST_F(BarresOutils, ChaqueBoutonMontreSonIconeEtLesDecenniesLeurNumero)
{
    // The list gathers the three buttons found by accessor or object name plus the seventeen
    // toolbar keys. A missing one fails the ASSERT_NE below.
    QList<QAbstractButton*> boutons = {fenetre->boutonCaracteristiques(),
                                       fenetre->findChild<QToolButton*>(QStringLiteral("iconeExport")),
                                       fenetre->findChild<QToolButton*>(QStringLiteral("iconeImport"))};
    for (const char* cle : {"Imprime", "Astres", "Palais", "AstresMobiles", "Portails", "Décennies",
                            "Calcule", "Analyse", "AnalyseFlash", "Calendrier", "Sortie", "Ajoute",
                            "Supprime", "Liste", "Crédit", "Internet", "Aide"})
        boutons << bouton(cle);
    for (QAbstractButton* b : boutons)
    {
        ASSERT_NE(b, nullptr);
        // The icon is painted at the button's own iconSize. It must come out at that exact size
        // and differ from a fresh image of the same size and format.
        const QImage image = b->icon().pixmap(b->iconSize()).toImage();
        EXPECT_EQ(image.size(), b->iconSize()) << qPrintable(b->toolTip());
        EXPECT_NE(image, QImage(image.size(), image.format())) << qPrintable(b->toolTip());
    }
    EXPECT_FALSE(fenetre->iconeSupport()->pixmap().isNull());

    // Entries 0 and 4 give different decade icons, and going back to entry 0 gives the first image
    // again, so the icon follows the chosen number.
    const auto decennie = [this] { return bouton("Décennies")->icon().pixmap(24, 24).toImage(); };
    const QList<QAction*> entrees = fenetre->menuDecennies()->actions();
    entrees[0]->trigger();
    const QImage premiere = decennie();
    entrees[4]->trigger();
    EXPECT_NE(decennie(), premiere);
    entrees[0]->trigger();
    EXPECT_EQ(decennie(), premiere);
}

TEST_F(BarresOutils, ImprimerDemandeSiLeCommentaireSuitLeTheme)
{
    // Each case gives the comment text, the answers queued, the number of questions expected and
    // how many times the comments page should be printed. An empty comment asks nothing.
    struct Cas
    {
        const char* commentaire;
        QList<Reponse> reponses;
        int questions;
        int impressionsCommentaire;
    };
    const Cas cas[] = {
        {"", {}, 0, 0},
        {"Un mot", {Reponse::Non}, 1, 0},
        {"Un mot", {Reponse::Oui}, 1, 1},
    };
    // Un thème sur la page : sans lui, il n'y a rien à imprimer.
    bouton("Calcule")->click();
    principal::FenetreCommentaires& commentaires = *fenetre->fenetreCommentaires();
    // Les imprimantes ne sont pas là : on compte les demandes d'impression.
    QObject::disconnect(&fenetre->pageTheme(), &page::ControlePage::impressionDemandee, nullptr, nullptr);
    QObject::disconnect(&commentaires.pageApercu(), &page::ControlePage::impressionDemandee, nullptr,
                        nullptr);
    for (const Cas& c : cas)
    {
        // Each case sets its own comment, then clears the messages and queues its own answers
        // before clicking Imprime.
        commentaires.MemoPage->setPlainText(QString::fromUtf8(c.commentaire));
        dialogues.messages.clear();
        dialogues.reponses = c.reponses;
        QSignalSpy theme(&fenetre->pageTheme(), &page::ControlePage::impressionDemandee);
        QSignalSpy commentaire(&commentaires.pageApercu(), &page::ControlePage::impressionDemandee);
        bouton("Imprime")->click();
        ASSERT_EQ(dialogues.messages.size(), c.questions) << c.commentaire;
        if (c.questions > 0)
        {
            EXPECT_EQ(dialogues.messages[0].texte,
                      "Voulez-vous imprimer les commentaires avec le thème\u202F?");
            EXPECT_EQ(dialogues.messages[0].titre, "Question");
        }
        // The theme is asked for exactly once in every case, whatever the answer about the
        // comments.
        EXPECT_EQ(theme.count(), 1);
        EXPECT_EQ(commentaire.count(), c.impressionsCommentaire);
    }
    EXPECT_TRUE(commentaires.pageApercu().document().feuilles.size() > 0);
}

TEST_F(BarresOutils, InfluenceEtQualiteNeSontJamaisCocheesEnsemble)
{
    QCheckBox* influence = fenetre->caseAffichage(CasesAffichage::Influence);
    QCheckBox* qualite = fenetre->caseAffichage(CasesAffichage::Qualite);
    // Lettré : tertiaire au catalogue, faste ; Filet Tournant : secondaire, néfaste.
    const int lettre = 2;
    const int filet = 9;

    // Clicked rather than set, so the window's handler runs and updates the options and the
    // settings.
    if (!influence->isChecked())
        influence->click();
    EXPECT_TRUE(influence->isChecked());
    EXPECT_FALSE(qualite->isChecked());
    EXPECT_TRUE(ctx().options.AffFaste);
    EXPECT_EQ(ctx().astres.HierarchieAstres(lettre), "TERTIAIRE");
    EXPECT_EQ(ctx().astres.HierarchieAstres(filet), "SECONDAIRE");

    QSignalSpy traces(&fenetre->pageTheme(), &page::ControlePage::documentChange);
    // Checking Qualité unchecks Influence. AffFaste turns false and AffYinYang true, and astre 2
    // moves from TERTIAIRE to SECONDAIRE while astre 9 moves from SECONDAIRE to TERTIAIRE.
    qualite->click();
    EXPECT_TRUE(qualite->isChecked());
    EXPECT_FALSE(influence->isChecked());
    EXPECT_FALSE(ctx().options.AffFaste);
    EXPECT_TRUE(ctx().options.AffYinYang);
    // Sans « Influence », les astres non primaires se rangent selon leur nature.
    EXPECT_EQ(ctx().astres.HierarchieAstres(lettre), "SECONDAIRE");
    EXPECT_EQ(ctx().astres.HierarchieAstres(filet), "TERTIAIRE");
    // Les réglages gardent l'état final des deux cases ; le thème attend le prochain tracé.
    EXPECT_EQ(reglage("AffFaste"), "False");
    EXPECT_EQ(reglage("AffYinYang"), "True");
    EXPECT_EQ(traces.count(), 0);

    // Les deux décochées : la nature range toujours ; « Influence » recochée rend le catalogue.
    qualite->click();
    EXPECT_FALSE(qualite->isChecked());
    EXPECT_FALSE(influence->isChecked());
    EXPECT_EQ(ctx().astres.HierarchieAstres(lettre), "SECONDAIRE");
    influence->click();
    EXPECT_EQ(ctx().astres.HierarchieAstres(lettre), "TERTIAIRE");
}

TEST_F(BarresOutils, LaLangueEtLesCouplesSeVoientAuProchainTrace)
{
    QCheckBox* francais = fenetre->caseAffichage(CasesAffichage::LangueFrancaise);
    QCheckBox* couples = fenetre->caseAffichage(CasesAffichage::Couples);
    // Starts from the Français box unchecked, where the drawn theme shows the name "Tử Vi".
    if (francais->isChecked())
        francais->click();
    bouton("Calcule")->click();
    EXPECT_TRUE(textesPage().join('|').contains("Tử Vi"));

    // Checking Français sets Langue to false and saves "False" at once, but the page keeps its old
    // texts until Calcule redraws it.
    francais->click();
    EXPECT_FALSE(ctx().options.Langue);
    EXPECT_EQ(reglage("Langue"), "False");
    // La page ne change qu'au prochain tracé.
    EXPECT_FALSE(textesPage().join('|').contains("Empereur Pourpre"));
    bouton("Calcule")->click();
    EXPECT_TRUE(textesPage().join('|').contains("Empereur Pourpre"));
    EXPECT_FALSE(textesPage().join('|').contains("Tử Vi"));

    // « Couples » et la coche du menu des couples vont ensemble.
    for (int fois = 0; fois < 2; ++fois)
    {
        couples->click();
        EXPECT_EQ(ctx().cases.CoupleAstre, couples->isChecked());
        EXPECT_EQ(ctx().options.AffCouple, couples->isChecked());
    }
}

TEST_F(BarresOutils, LOptionDHeureEstEnregistreeEtLibereLaDecennie)
{
    // DecennieFixee is preset true so the test can see the hour box release it. The box also sets
    // the reference meridian to -7 h -45 min and saves "1".
    ctx().modes.DecennieFixee = true;
    fenetre->caseHeure()->click();
    EXPECT_TRUE(ctx().options.HeuresDarinko);
    EXPECT_FALSE(ctx().modes.DecennieFixee);
    EXPECT_EQ(ctx().options.MeridienRefHeures, -7);
    EXPECT_EQ(ctx().options.MeridienRefMinutes, -45);
    EXPECT_EQ(reglage("HeureDarinko"), "1");
}

TEST_F(BarresOutils, LeGroupeChoisiEstMarqueDansLeThemeEtAucunLEteint)
{
    QComboBox* groupes = fenetre->choixGroupe();
    EXPECT_EQ(groupes->itemText(0), "Aucun");
    EXPECT_EQ(groupes->toolTip(), "Mise en évidence d’un Groupe");
    bouton("Calcule")->click();
    // With "Aucun" selected, the drawn theme has no group image.
    EXPECT_EQ(imagesPage("groupe"), 0);

    choisisGroupe("Astre majeur");
    EXPECT_TRUE(ctx().options.GroupeEnEvidence);
    EXPECT_EQ(ctx().options.NumGroupeSel, "Astre majeur");
    bouton("Calcule")->click();
    // Les quatorze astres majeurs portent l'icône du groupe.
    EXPECT_EQ(imagesPage("groupe"), 14);

    choisisGroupe("Aucun");
    EXPECT_FALSE(ctx().options.GroupeEnEvidence);
    // "Aucun" turns the highlight off but keeps NumGroupeSel at the last group chosen.
    EXPECT_EQ(ctx().options.NumGroupeSel, "Astre majeur");
    bouton("Calcule")->click();
    EXPECT_EQ(imagesPage("groupe"), 0);
}

// Les 35 groupes d'astres puis les 11 dispositions : 46 entrées après « Aucun », chacune
// marquant les astres qui portent son code.
TEST_F(BarresOutils, LesGroupesPuisLesDispositionsDansLaListe)
{
    QComboBox* groupes = fenetre->choixGroupe();
    // Entry 0 is "Aucun", 1 to 35 are the groups and 36 to 46 the dispositions. NumGroupes returns
    // the number as text for a group and the name for a disposition.
    ASSERT_EQ(groupes->count(), 1 + TablesGroupes::kNombre);
    EXPECT_EQ(groupes->itemText(1), "Les Bâtisseurs");
    EXPECT_EQ(groupes->itemText(35), "Étapes de la longévité");
    EXPECT_EQ(groupes->itemText(36), "Astre majeur");
    EXPECT_EQ(groupes->itemText(46), "Barre");
    EXPECT_EQ(ctx().groupes.NumGroupes(35), "35");
    EXPECT_EQ(ctx().groupes.NumGroupes(36), "Astre majeur");

    const struct
    {
        const char* nom;
        const char* code;
        int marques;
    } cas[] = {
        {"Les Bâtisseurs", "1", 4}, // l'Empereur, le Trésor, le Chant Martial et le Ministre
        {"Les Orateurs", "4", 2},   // la Grande Porte et le Soleil
        {"Série du Trésor Céleste", "11", 8},
        {"Cycle de l’année", "Cycle de l'année", 12}, // le nom composé, le code tel qu'enregistré
    };
    for (const auto& c : cas)
    {
        choisisGroupe(QString::fromUtf8(c.nom));
        EXPECT_EQ(ctx().options.NumGroupeSel, QString::fromUtf8(c.code)) << c.nom;
        bouton("Calcule")->click();
        EXPECT_EQ(imagesPage("groupe"), c.marques) << c.nom;
    }
}

TEST_F(BarresOutils, LaBarreLateraleMontreLaListeEtLeSupportFaitLeTour)
{
    bouton("Liste")->click();
    EXPECT_EQ(fenetre->onglets()->currentIndex(), 1);

    // Le menu de la liste nomme le support par lequel il exporte et importe.
    const auto commande = [this](const char* debut)
    {
        for (QAction* a : fenetre->menuListe()->actions())
            if (a->text().startsWith(QString::fromUtf8(debut)))
                return a->text();
        return QString();
    };
    // The four rows go Amovible, Disque dur, Internet, then Amovible again, so the third
    // changeSupport() wraps back to the first support. The export text is checked only by its
    // prefix.
    const struct
    {
        const char* legende;
        const char* import;
        const char* versSupport;
    } supports[] = {
        {"Amovible", "Importe les données depuis le support amovible", "Exporte vers le support amovible "},
        {"Disque dur", "Importe les données depuis le disque dur", "Exporte vers le disque dur "},
        {"Internet", "Importe les données depuis Internet", "Exporte vers Internet "},
        {"Amovible", "Importe les données depuis le support amovible", "Exporte vers le support amovible "},
    };
    EXPECT_EQ(fenetre->iconeSupport()->toolTip(), "Cliquez pour changer de lecteur");
    for (const auto& s : supports)
    {
        EXPECT_EQ(fenetre->legendeSupport()->text(), QString::fromUtf8(s.legende));
        EXPECT_EQ(commande("Importe"), QString::fromUtf8(s.import));
        EXPECT_TRUE(commande("Exporte").startsWith(QString::fromUtf8(s.versSupport)))
            << commande("Exporte").toStdString();
        fenetre->changeSupport();
    }

    // « Ajoute » ajoute une personne à la liste.
    const int avant = fenetre->donnees().PERSONNE.RecordCount();
    bouton("Ajoute")->click();
    EXPECT_EQ(fenetre->donnees().PERSONNE.RecordCount(), avant + 1);
}

} // namespace
