#include "persons/Configuration.h"
#include "shared/Contexte.h"
#include "shared/Panneaux.h"
#include "shared/Reglages.h"
#include "shared/Texte.h"
#include "shared/ValeurDate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace personnes;

namespace
{

class ConfigurationTest : public ::testing::Test
{
protected:
    QString valeur(const QString& cle)
    {
        return magasin.lis(kApplicationReglages, "CONFIG", cle, "<absent>");
    }
    void ecris(const QString& cle, const QString& v)
    {
        magasin.ecris(kApplicationReglages, kSectionReglages, cle, v);
    }
    void charge()
    {
        ReactionsCases reactions;
        reactions.sauveReglages = [this]
        {
            ++sauvegardes;
            SauveConfig(ctx, magasin);
        };
        ChargeConfig(ctx, magasin, dialogues, reactions);
    }

    QTemporaryDir dossier;
    plateforme::MagasinReglages magasin{dossier.path()};
    plateforme::DialoguesScriptes dialogues;
    Contexte ctx;
    int sauvegardes = 0;
};

TEST_F(ConfigurationTest, PremiereOuvertureEcritLesDefauts)
{
    charge();
    EXPECT_TRUE(ctx.options.AffBrillance);
    EXPECT_TRUE(ctx.options.AffCouleurElement);
    EXPECT_FALSE(ctx.options.AffFaste);
    EXPECT_TRUE(ctx.options.AffYinYang);
    EXPECT_FALSE(ctx.options.AffCouple);
    EXPECT_TRUE(ctx.options.Langue);
    EXPECT_EQ(ctx.reglages.NomListe, "Liste Personnelle");
    EXPECT_EQ(ctx.reglages.PaysEtude, "France");
    // Les six cases montrent les défauts : « Influence » et « Couples » décochées.
    const bool attendu[6] = {false, true, false, true, true, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ctx.cases.Affichage[i], attendu[i]) << i;
    EXPECT_FALSE(ctx.cases.CoupleAstre);
    EXPECT_EQ(sauvegardes, 1);
    EXPECT_EQ(magasin.litSection(kApplicationReglages, "config").size(), 28);
    EXPECT_EQ(valeur("Chapitres"), "11111111");
    // La largeur de la liste : celle de départ, que la fenêtre calcule.
    EXPECT_EQ(valeur("LargeurListe"), "0");
    EXPECT_EQ(valeur("ConfFenHeight"), "7050");
    EXPECT_TRUE(dialogues.messages.isEmpty());
}

TEST_F(ConfigurationTest, AllerRetourSansPerte)
{
    ctx.options.AffFaste = true;
    ctx.options.Langue = false;
    ctx.cases.HeuresDarinko = true;
    ctx.reglages.NomListe = "Liste Célébrités";
    ctx.reglages.Identification = "dorel=1;x";
    ctx.reglages.CodeAcces = "c=1";
    ctx.reglages.AmiCodeAcces = "ami 2";
    ctx.reglages.ConfFenTop = 1234.5;
    ctx.reglages.LargeurListe = 5250;
    ctx.reglages.CommentDetaille = 1;
    ctx.reglages.ZoneDateEtude = "B";
    ctx.panneauEtude.Date = ValeurDate::depuis(2021, 4, 3);
    ctx.panneauEtude.Heure = *ValeurDate::lisHHmm("14:35");
    ctx.panneauEtude.TexteVille = "Lyon";
    ctx.panneauEtude.TextePays = "France";
    SauveConfig(ctx, magasin);

    Contexte relu;
    ReactionsCases rien;
    ChargeConfig(relu, magasin, dialogues, rien);
    EXPECT_TRUE(dialogues.messages.isEmpty());
    EXPECT_EQ(relu.reglages.CodeAcces, "c=1");
    EXPECT_EQ(relu.reglages.AmiCodeAcces, "ami 2");
    EXPECT_TRUE(relu.options.AffFaste);
    EXPECT_TRUE(relu.cases.Affichage[CasesAffichage::Influence]);
    EXPECT_FALSE(relu.cases.Affichage[CasesAffichage::Qualite]);
    EXPECT_FALSE(relu.options.Langue);
    EXPECT_TRUE(relu.cases.Affichage[CasesAffichage::LangueFrancaise]);
    EXPECT_TRUE(relu.options.HeuresDarinko);
    EXPECT_TRUE(relu.cases.HeuresDarinko);
    EXPECT_EQ(relu.reglages.NomListe, "Liste Célébrités");
    EXPECT_EQ(relu.reglages.Identification, "dorel=1;x");
    EXPECT_DOUBLE_EQ(relu.reglages.ConfFenTop, 1234.5);
    EXPECT_EQ(relu.reglages.CommentDetaille, 1);
    EXPECT_DOUBLE_EQ(relu.reglages.LargeurListe, 5250);
    EXPECT_EQ(relu.reglages.ZoneDateEtude, "B");
    EXPECT_EQ(relu.reglages.VilleEtude, "Lyon");
    EXPECT_EQ(relu.panneauEtude.DateCalendrier.formatJJMMAAAA(), "03/04/2021");
    EXPECT_EQ(relu.panneauEtude.Heure.formatHHmm(), "14:35");
}

TEST_F(ConfigurationTest, SectionPartielleEtValeursNumeriques)
{
    ecris("AffCouleurElement", "True");
    ecris("CommentDetaille", "2");
    ecris("ConfFenWidth", "5000");
    ecris("Liste", "");
    charge();
    EXPECT_TRUE(ctx.options.AffCouleurElement);
    // Les clés absentes gardent leur valeur de départ : ce n'est pas une première ouverture.
    EXPECT_FALSE(ctx.options.AffBrillance);
    EXPECT_EQ(ctx.reglages.CommentDetaille, 1);
    EXPECT_DOUBLE_EQ(ctx.reglages.ConfFenWidth, 5000);
    EXPECT_DOUBLE_EQ(ctx.reglages.ConfFenHeight, 7050);
    EXPECT_EQ(ctx.reglages.NomListe, "Liste Personnelle");
    EXPECT_EQ(sauvegardes, 0);

    ecris("CommentDetaille", "abc");
    Contexte autre;
    ChargeConfig(autre, magasin, dialogues, {});
    EXPECT_EQ(autre.reglages.CommentDetaille, 0);
}

// Chaque valeur illisible ou hors de ses bornes, entourée de réglages lisibles qui diffèrent de
// leur défaut : elle reprend son défaut (jamais une valeur voisine), elle est dite une fois (la
// place d'une fenêtre, au journal seulement) et réécrite.
TEST_F(ConfigurationTest, UneValeurRefuseeNeToucheQueSaCle)
{
    struct Cas
    {
        const char* cle;
        const char* valeur;
        std::function<bool(const Contexte&)> aSonDefaut;
        const QString& section = kSectionReglages;
        bool dite = true; // par un message ; sinon au journal
    };
    const Cas cas[] = {
        {"AffBrillance", "peut-être", [](const Contexte& c) { return c.options.AffBrillance; }},
        {"HeureEtude", "25:99", [](const Contexte& c) { return c.panneauEtude.Heure.serie() == 0; }},
        {"DateEtude", "31/02/2020",
         [](const Contexte& c) { return c.panneauEtude.DateCalendrier.serie() == 0; }},
        // Hors des années que la zone de date tient : ni 9998 ni 300 à la place.
        {"DateEtude", "01/01/9999",
         [](const Contexte& c) { return c.panneauEtude.DateCalendrier.serie() == 0; }},
        {"DateEtude", "01/01/0100 10:00:00",
         [](const Contexte& c) { return c.panneauEtude.DateCalendrier.serie() == 0; }},
        {"AffNumGroupe", "-1e30", [](const Contexte& c) { return c.options.AffNumGroupe == 0; }},
        {"AffNumGroupe", "2.5", [](const Contexte& c) { return c.options.AffNumGroupe == 0; }},
        {"HeureDarinko", "souvent", [](const Contexte& c) { return !c.options.HeuresDarinko; }},
        {"Chapitres", "1000111", [](const Contexte& c) { return c.reglages.Chapitres == "11111111"; }},
        {"Chapitres", "10021111", [](const Contexte& c) { return c.reglages.Chapitres == "11111111"; }},
        {"SiteCredits", "file:///usr/bin/xterm",
         [](const Contexte& c) { return c.reglages.SiteCredits.isEmpty(); }},
        {"PortFtp", "70000", [](const Contexte& c) { return c.reglages.PortFtp == 21; }, kSectionEchange},
        {"DelaiFtp", "0", [](const Contexte& c) { return c.reglages.DelaiFtp == 60; }, kSectionEchange},
        {"FtpNonChiffre", "oui", [](const Contexte& c) { return !c.reglages.FtpNonChiffre; },
         kSectionEchange},
        // La place et la taille d'une fenêtre : au journal.
        {"ConfFenTop", "1e30", [](const Contexte& c) { return c.reglages.ConfFenTop == 0; }, kSectionReglages,
         false},
        {"ConfFenWidth", "inf", [](const Contexte& c) { return c.reglages.ConfFenWidth == 4080; },
         kSectionReglages, false},
        {"ConfFenWidth", "-5000", [](const Contexte& c) { return c.reglages.ConfFenWidth == 4080; },
         kSectionReglages, false},
        {"ConfFenHeight", "douze", [](const Contexte& c) { return c.reglages.ConfFenHeight == 7050; },
         kSectionReglages, false},
        {"LargeurListe", "-4500", [](const Contexte& c) { return c.reglages.LargeurListe == 0; },
         kSectionReglages, false},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(QString("%1 = %2").arg(c.cle, c.valeur).toStdString());
        QTemporaryDir autreDossier;
        plateforme::MagasinReglages m(autreDossier.path());
        const QList<plateforme::MagasinReglages::Paire> lisibles = {
            {"Liste", "Liste Amis"}, {"AffFaste", "True"},     {"Identification", "moi"},
            {"CodeAcces", "c0de"},   {"AmiCodeAcces", "ami"},  {"ConfFenLeft", "300"},
            {"Langue", "False"},     {"CommentDetaille", "1"},
        };
        m.ecris(kApplicationReglages, kSectionReglages, lisibles.mid(0, 4));
        m.ecris(kApplicationReglages, kSectionEchange, "ServeurFtp", "ftp.exemple.fr");
        m.ecris(kApplicationReglages, c.section, c.cle, c.valeur);
        m.ecris(kApplicationReglages, kSectionReglages, lisibles.mid(4));
        plateforme::DialoguesScriptes d;
        Contexte lu;
        ChargeConfig(lu, m, d, {});

        if (c.dite)
        {
            ASSERT_EQ(d.messages.size(), 1);
            EXPECT_EQ(d.messages[0].titre, "Erreur mineure");
            // Le message nomme le réglage, sa valeur et ce qui est attendu, dit où il est ; il ne
            // renvoie à personne.
            const QString& texte = d.messages[0].texte;
            EXPECT_TRUE(texte.contains(
                texte::Typographie(QString("réglage « %1 » de la section [%2] vaut « %3 », où l'on attend ")
                                       .arg(c.cle, c.section, c.valeur))))
                << texte.toStdString();
            EXPECT_TRUE(texte.contains(QDir::toNativeSeparators(m.fichier(kApplicationReglages))));
            EXPECT_FALSE(texte.contains("contactez"));
        }
        else
            EXPECT_TRUE(d.messages.isEmpty());
        // Avant comme après la clé refusée, tout est lu.
        EXPECT_EQ(lu.reglages.NomListe, "Liste Amis");
        EXPECT_TRUE(lu.options.AffFaste);
        EXPECT_EQ(lu.reglages.Identification, "moi");
        EXPECT_EQ(lu.reglages.CodeAcces, "c0de");
        EXPECT_EQ(lu.reglages.AmiCodeAcces, "ami");
        EXPECT_EQ(lu.reglages.ConfFenLeft, 300);
        EXPECT_FALSE(lu.options.Langue);
        EXPECT_EQ(lu.reglages.CommentDetaille, 1);
        EXPECT_EQ(lu.reglages.ServeurFtp, "ftp.exemple.fr");
        EXPECT_TRUE(c.aSonDefaut(lu));
        // Les clés lisibles restent telles quelles dans le magasin ; seule la clé refusée change.
        for (const auto& [cle, valeur] : lisibles)
            EXPECT_EQ(m.lis(kApplicationReglages, kSectionReglages, cle), valeur) << qPrintable(cle);
        EXPECT_NE(m.lis(kApplicationReglages, c.section, c.cle), c.valeur);

        // Réparée une fois dite : le démarrage suivant ne dit plus rien.
        plateforme::DialoguesScriptes ensuite;
        Contexte relu;
        ChargeConfig(relu, m, ensuite, {});
        EXPECT_TRUE(ensuite.messages.isEmpty());
    }
}

// Les places et tailles des fenêtres retenues se bornent aux écrans du poste : au-delà, la fenêtre
// reprend sa taille de départ, le journal le dit et la clé est ôtée ou réécrite.
TEST_F(ConfigurationTest, LesFenetresRetenuesSeBornentAuxEcrans)
{
    const Ecrans ecrans{QRect(0, 0, 1600, 1000), 15};
    ecris("Liste", "Liste Amis");
    ecris("TailleFenCommentaires", "99999x99999");
    ecris("TailleFenAstres", "800x600");
    ecris("TailleFenPalais", "1601x500");
    ecris("ConfFenWidth", "30000");
    ecris("ConfFenHeight", "5000");
    ecris("ConfFenLeft", "-150");
    ecris("ConfFenTop", "14985");
    ecris("LargeurListe", "4500");
    ChargeConfig(ctx, magasin, dialogues, {}, ecrans);
    EXPECT_TRUE(dialogues.messages.isEmpty());
    EXPECT_EQ(ctx.reglages.TaillesFenetres.keys(), QStringList({"TailleFenAstres"}));
    EXPECT_EQ(ctx.reglages.TaillesFenetres.value("TailleFenAstres"), QSize(800, 600));
    EXPECT_EQ(valeur("TailleFenCommentaires"), "<absent>");
    EXPECT_EQ(valeur("TailleFenPalais"), "<absent>");
    EXPECT_EQ(valeur("TailleFenAstres"), "800x600");
    // 30 000 twips dépassent les 1 600 pixels du bureau ; une place à gauche de l'écran n'en est pas une.
    EXPECT_EQ(ctx.reglages.ConfFenWidth, 4080);
    EXPECT_EQ(valeur("ConfFenWidth"), "4080");
    EXPECT_EQ(ctx.reglages.ConfFenHeight, 5000);
    EXPECT_EQ(ctx.reglages.ConfFenLeft, 0);
    EXPECT_EQ(ctx.reglages.ConfFenTop, 14985);
    EXPECT_EQ(ctx.reglages.LargeurListe, 4500);
}

// Un fichier écrit par le programme et relu par lui se réécrit tel quel, sans rien dire : chaque
// clé du tableau est lue au démarrage.
TEST_F(ConfigurationTest, UnFichierReluEstReecritTelQuel)
{
    ctx.options.AffFaste = true;
    ctx.options.AffYinYang = false;
    ctx.options.AffNumGroupe = 3;
    ctx.cases.HeuresDarinko = true;
    Reglages& r = ctx.reglages;
    r.NomListe = "Liste Amis";
    r.ZoneDateEtude = "B";
    r.Chapitres = "10001111";
    r.Identification = "moi";
    r.CodeAcces = "c0de";
    r.AmiIdentification = "lui";
    r.AmiCodeAcces = "ami";
    r.ConfFenTop = 1500;
    r.ConfFenLeft = 3000;
    r.ConfFenHeight = 6000;
    r.ConfFenWidth = 5000;
    r.LargeurListe = 5250;
    r.TaillesFenetres["TailleFenYiKing"] = QSize(700, 500);
    r.CommentDetaille = 1;
    r.SiteCredits = "https://exemple.org/merci";
    r.ServeurFtp = "ftp.exemple.fr";
    r.PortFtp = 2121;
    r.UtilisateurFtp = "kelan";
    r.FtpNonChiffre = true;
    r.DelaiFtp = 30;
    r.VitesseMinFtp = 2048;
    r.DureeMaxFtp = 900;
    r.DossierAmovible = "/media/cle";
    ctx.panneauEtude.Date = ValeurDate::depuis(2021, 4, 3);
    ctx.panneauEtude.Heure = *ValeurDate::lisHHmm("14:35");
    ctx.panneauEtude.TexteVille = "Lyon";
    ctx.panneauEtude.TextePays = "France";
    SauveConfig(ctx, magasin);
    QFile fichier(magasin.fichier(kApplicationReglages));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray ecrit = fichier.readAll();
    fichier.close();

    // Le programme relit le fichier, puis l'écrit sans que rien ait changé : le panneau d'étude
    // montre ce que les réglages lui ont donné.
    Contexte relu;
    ChargeConfig(relu, magasin, dialogues, {}, Ecrans{QRect(0, 0, 1600, 1000), 15});
    relu.panneauEtude.Date = relu.panneauEtude.DateCalendrier.dateSeule();
    relu.panneauEtude.TexteVille = relu.reglages.VilleEtude;
    relu.panneauEtude.TextePays = relu.reglages.PaysEtude;
    SauveConfig(relu, magasin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(fichier.readAll()).toStdString(), QString::fromUtf8(ecrit).toStdString());
    EXPECT_TRUE(dialogues.messages.isEmpty());
    EXPECT_EQ(relu.reglages.Chapitres, "10001111");
    EXPECT_EQ(relu.reglages.DossierAmovible, "/media/cle");
    EXPECT_EQ(relu.reglages.PortFtp, 2121);
}

TEST_F(ConfigurationTest, CleIllisibleEnDoubleReparee)
{
    // Un fichier écrit à la main : la même clé deux fois, la seconde illisible.
    ecris("AffBrillance", "False");
    {
        QFile f(magasin.fichier(kApplicationReglages));
        ASSERT_TRUE(f.open(QIODevice::Append | QIODevice::Text));
        f.write("AffBrillance=peut-être\nIdentification=moi\n");
    }
    charge();
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.contains("«\u00A0AffBrillance\u00A0»"));
    // La valeur lue correctement tient ; le double est ôté.
    EXPECT_FALSE(ctx.options.AffBrillance);
    EXPECT_EQ(ctx.reglages.Identification, "moi");
    EXPECT_EQ(
        magasin.litSection(kApplicationReglages, kSectionReglages),
        (QList<plateforme::MagasinReglages::Paire>{{"AffBrillance", "False"}, {"Identification", "moi"}}));
    EXPECT_EQ(sauvegardes, 0);

    dialogues.messages.clear();
    Contexte relu;
    ChargeConfig(relu, magasin, dialogues, {});
    EXPECT_TRUE(dialogues.messages.isEmpty());
    EXPECT_FALSE(relu.options.AffBrillance);
}

// Des réglages refusés dans plusieurs sections : un seul message au démarrage, qui les nomme tous.
TEST_F(ConfigurationTest, UnSeulMessagePourToutLeFichier)
{
    ecris("AffBrillance", "peut-être");
    magasin.ecris(kApplicationReglages, kSectionEchange, "PortFtp", "70000");
    charge();
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].texte.contains("«\u00A0AffBrillance\u00A0» de la section [Config]"));
    EXPECT_TRUE(dialogues.messages[0].texte.contains("«\u00A0PortFtp\u00A0» de la section [Echange]"));
}

TEST_F(ConfigurationTest, DateEtudeEtListeVide)
{
    // Zone de date vide : la date et l'heure du moment ; date saisie : la date seule.
    ctx.panneauEtude.Date.reset();
    SauveConfig(ctx, magasin);
    EXPECT_EQ(valeur("DateEtude").size(), QString("14/12/2026 05:17:00").size());
    ctx.panneauEtude.Date = ValeurDate::depuis(2020, 12, 25);
    SauveConfig(ctx, magasin);
    EXPECT_EQ(valeur("DateEtude"), "25/12/2020");
    // Sans liste nommée, « Liste » n'est pas écrite et le magasin garde l'ancienne.
    ecris("Liste", "Liste Ancienne");
    ctx.reglages.NomListe.clear();
    SauveConfig(ctx, magasin);
    EXPECT_EQ(valeur("Liste"), "Liste Ancienne");
}

TEST(CasesAffichage, InfluenceEtQualiteExclusives)
{
    Contexte ctx;
    int sauvegardes = 0;
    int hierarchies = 0;
    ReactionsCases r{[&] { ++sauvegardes; }, [&] { ++hierarchies; }};
    ctx.cases.Affichage[CasesAffichage::Influence] = false;
    ctx.cases.Affichage[CasesAffichage::Qualite] = true;
    CocheCaseAffichage(ctx.cases, ctx.options, CasesAffichage::Influence, true, r);
    EXPECT_TRUE(ctx.options.AffFaste);
    EXPECT_FALSE(ctx.cases.Affichage[CasesAffichage::Qualite]);
    EXPECT_FALSE(ctx.options.AffYinYang);
    EXPECT_EQ(hierarchies, 1);
    EXPECT_EQ(sauvegardes, 2);
    // Une case remise dans l'état qu'elle a déjà ne fait rien.
    CocheCaseAffichage(ctx.cases, ctx.options, CasesAffichage::Influence, true, r);
    EXPECT_EQ(sauvegardes, 2);

    ctx.modes.DecennieFixee = true;
    CocheCaseHeures(ctx.cases, ctx.options, ctx.modes, true, r);
    EXPECT_TRUE(ctx.options.HeuresDarinko);
    EXPECT_FALSE(ctx.modes.DecennieFixee);
    EXPECT_EQ(sauvegardes, 3);
}

} // namespace
