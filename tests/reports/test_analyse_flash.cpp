// L'analyse Flash : ses choix par l'âge, la lune et les astres index, puis le rapport entier de
// deux personnes d'essai relu dans sa copie PDF.
#include "calendar/DecalageLieu.h"
#include "chart/GrillePalais.h"
#include "chart/test_theme_essai.h"
#include "composition/ReferenceComposition.h"
#include "reports/AnalyseFlash.h"
#include "reports/rapports_essai.h"
#include "shared/ResultatsPeriodes.h"
#include "support/TypographieRelue.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

TEST(AnalyseFlash, LimiteDAgeDuProfilEtDuDestin)
{
    struct Cas
    {
        int age;
        int barre;
        int pct;
        bool maturite;
        const char* phrase;
    };
    const Cas cas[] = {
        {29, 0, 32, false, "s'exprime assez partiellement."},
        {30, 0, 33, true, "s'exprime de façon assez nette."},
        {45, 0, 65, true, "s'exprime de façon assez nette."},
        {-3, 0, 66, false, "s'exprime avec toute sa puissance."},
        {29, 1, 90, false, "est retenu par la %99%. Il sera libéré progressivement"},
        {30, 1, 10, true, "a été retenu par la %99% avant 28 ans."},
        {29, 2, 50, false, "est appelé à être retenu par la %105% après 28 ans."},
        {30, 2, 50, true, "est retenu par la %105% et cette tendance se renforce"},
    };
    for (const Cas& c : cas)
    {
        Contexte ctx;
        ctx.theme.NumPalaisDestin = 4;
        ctx.theme.NumPalaisMaturite = 9;
        ctx.periodes.AgeSouei = c.age;
        EXPECT_EQ(rapports::PalaisAge(ctx), c.maturite ? 9 : 4) << c.age;
        const QString phrase =
            rapports::PhraseProfil(c.barre, c.pct, c.age, QStringLiteral("Les Lettrés"), false);
        EXPECT_TRUE(phrase.contains(QString::fromUtf8(c.phrase))) << c.age << " " << phrase.toStdString();
        // Avec une barre, aucune phrase de pourcentage.
        if (c.barre != 0)
        {
            EXPECT_FALSE(phrase.contains(QStringLiteral("Ce profil s'exprime"))) << c.age;
        }
    }
    // Le groupe civil retenu par une barre : la phrase parle du profil même, sans l'opposer à lui.
    EXPECT_TRUE(rapports::PhraseProfil(1, 80, 20, QStringLiteral("Les Lettrés"), true)
                    .contains(QStringLiteral(
                        "Cependant ce profil, celui du groupe « Les Lettrés », est peu affecté")));
    EXPECT_TRUE(rapports::PhraseProfil(2, 80, 40, QStringLiteral("Les Lettrés"), false)
                    .contains(QStringLiteral("Cependant le groupe « Les Lettrés » est peu affecté")));
    // Sans nom de groupe, la phrase se tait.
    EXPECT_FALSE(rapports::PhraseProfil(1, 80, 20, QString(), false).contains(QStringLiteral("Cependant")));
    // Le secteur du palais de la Maturité se compte depuis le Destin, jamais 13.
    EXPECT_EQ(rapports::SecteurPalais(9, 4), 6);
    EXPECT_EQ(rapports::SecteurPalais(4, 4), 1);
    EXPECT_EQ(rapports::SecteurPalais(3, 4), 12);
}

TEST(AnalyseFlash, AgeSurLeCycleDeVie)
{
    const double pi = 4 * std::atan(1.0);
    struct Cas
    {
        int age;
        const char* element;
        const char* texte; // le mot du texte du cycle dans ELEMENTS
        double x;          // position du point rouge sur un cercle de rayon 1 (y vers le haut)
        double y;
    };
    const double d = std::sqrt(0.5);
    const Cas cas[] = {
        {0, "Bois", "Bois", -d, -d},
        {10, "Bois", "Bois", -1, 0},
        {19, "Bois", "Bois", std::nan(""), 0},
        {20, "Feu", "Feu", -d, d},
        {30, "Feu", "Feu", 0, 1},
        {40, "Métal", "Métal", d, d},
        {59, "Métal", "Métal", std::nan(""), 0},
        {60, "Eau", "Eau", d, -d},
        {70, "Eau", "Eau", 0, -1},
        // Passé quatre-vingts ans, le cycle revient au Bois : le texte d'un aîné, pas celui de l'enfance.
        {80, "Bois", "Retour", -d, -d},
        {100, "Feu", "Retour", -d, d},
        {160, "Bois", "Retour", -d, -d},
        {-5, "Bois", "Bois", std::nan(""), 0},
    };
    for (const Cas& c : cas)
    {
        EXPECT_EQ(rapports::ElementCycleVie(c.age), QString::fromUtf8(c.element)) << c.age;
        EXPECT_EQ(rapports::TexteCycleVie(c.age), QString::fromUtf8(c.texte)) << c.age;
        if (std::isnan(c.x))
            continue;
        const double theta = rapports::AngleAgeCycleVie(c.age);
        EXPECT_NEAR(std::sin(theta), c.x, 1e-9) << c.age;
        EXPECT_NEAR(std::cos(theta), c.y, 1e-9) << c.age;
    }
    // Un âge négatif tourne dans l'autre sens depuis le bas à gauche.
    EXPECT_LT(rapports::AngleAgeCycleVie(-5), -3 * pi / 4);
}

TEST(AnalyseFlash, QuartierDeLaLune)
{
    struct Cas
    {
        int longueur; // jours de la lunaison
        int jour;     // jours depuis la nouvelle lune
        int quartier;
    };
    const Cas cas[] = {
        {29, 0, 1}, {29, 7, 1}, {29, 8, 2},  {29, 14, 2}, {29, 15, 3}, {29, 21, 3}, {29, 22, 4}, {29, 29, 4},
        {30, 7, 1}, {30, 8, 2}, {30, 15, 3}, {30, 22, 3}, {30, 23, 4}, {30, 40, 4}, {30, -1, 1},
    };
    // Heures de la journée ignorées : nouvelle lune en fin de soirée, étude au matin.
    const ValeurDate debut = ValeurDate::depuis(2024, 2, 9, 23, 59);
    for (const Cas& c : cas)
    {
        const ValeurDate suivant = debut.dateSeule().plusJours(c.longueur).plusHeures(1);
        const ValeurDate etude = debut.dateSeule().plusJours(c.jour).plusHeures(6);
        EXPECT_EQ(rapports::QuartierLune(debut, suivant, etude), c.quartier) << c.longueur << "/" << c.jour;
    }
    EXPECT_EQ(rapports::LigneQuartierLune(1),
              QStringLiteral("{\\qc\\par\\fs32 Premier quartier de la lune \\par}"));
    EXPECT_EQ(rapports::LigneQuartierLune(3),
              QStringLiteral("{\\qc\\par\\fs32 Troisième quartier de la lune \\par}"));
}

// Un thème à la main : chaque cas pose ses copies d'un astre et attend son palais mobile et sa
// conjonction.
TEST(AnalyseFlash, AstresIndexEtConjonction)
{
    struct Copie
    {
        int palais;
        bool droite; // colonne des tertiaires
        int ligne;
        bool annuelle;
    };
    struct Cas
    {
        const char* nom;
        std::vector<Copie> copies;
        int mobile;
        bool conjonction;
    };
    const Cas cas[] = {
        {"mobile à gauche, natal à droite du même palais",
         {{5, false, 3, true}, {5, true, 25, false}},
         5,
         true},
        {"mobile à droite, natal à gauche du même palais",
         {{8, true, 1, true}, {8, false, 7, false}},
         8,
         true},
        {"natal ailleurs", {{2, false, 1, true}, {11, false, 1, false}}, 2, false},
        {"sans copie natale", {{12, true, 4, true}}, 12, false},
        {"sans copie mobile", {{6, false, 2, false}}, 0, false},
        {"deux copies mobiles : la dernière l'emporte",
         {{3, false, 1, true}, {10, true, 2, true}},
         10,
         false},
    };
    for (const Cas& c : cas)
        for (int astre : rapports::kAstresIndex)
        {
            PalaisTheme palais;
            // Un autre astre natal dans le palais mobile ne fait pas de conjonction.
            palais.TabPalais(c.mobile ? c.mobile : 1).AstresSecondaires(20) = astre == 66 ? 3 : 66;
            for (const Copie& k : c.copies)
            {
                TypePalais& p = palais.TabPalais(k.palais);
                (k.droite ? p.AstresTertiaires(k.ligne) : p.AstresSecondaires(k.ligne)) = astre;
                (k.droite ? p.AnnuelsTertiaires(k.ligne) : p.AnnuelsSecondaires(k.ligne)) =
                    k.annuelle ? 1 : 0;
            }
            EXPECT_EQ(rapports::PalaisCopieMobile(palais, astre), c.mobile) << c.nom << " " << astre;
            EXPECT_EQ(rapports::ConjonctionNatale(palais, c.mobile, astre), c.conjonction)
                << c.nom << " " << astre;
        }
}

QString TexteDocument(const page::ControlePage& page)
{
    QStringList morceaux;
    for (const page::Feuille& f : page.document().feuilles)
        for (const page::Operation& op : f.operations)
            if (const auto* t = std::get_if<page::OpTexte>(&op))
                morceaux << t->texte;
    return morceaux.join(u' ').simplified();
}

// La personne d'essai, ce que le rapport lit, et le tracé du thème tel que la fenêtre principale
// le fait pour lui.
struct FlashEssai : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(p.prepare().ok());
        for (auto [recordset, table] :
             {std::pair{&p.donnees.ASTRES, "ASTRES"}, std::pair{&p.donnees.ELEMENTS, "ELEMENTS"}})
        {
            auto ouvert = plateforme::Recordset::ouvre(p.donnees.reference, QLatin1String(table));
            ASSERT_TRUE(ouvert.ok()) << table;
            *recordset = std::move(ouvert).valeur();
        }
        auto lue = composition::ChargeReferenceComposition(p.donnees.reference);
        ASSERT_TRUE(lue.ok());
        reference = lue.valeur();
        // La date d'étude corrigée que le panneau d'étude de la fenêtre principale tient.
        p.ctx.panneauEtude.DateEtudeCorrigee = ValeurDate::depuis(2024, 3, 1, 12, 0);
        suivi.dialogues = &p.dialogues;
        suivi.siteCredits = QStringLiteral("https://exemple.org/partenaire");
        suivi.redessineTheme = [this]
        {
            ++traces;
            theme::InitGrillePalais(p.ctx.theme, 1);
            const auto a = p.dresse();
            if (avantEcriture)
                avantEcriture();
            return a.ok() && a.valeur().dessine;
        };
    }

    bool lance() { return rapports::Flash(page, {p.ctx, p.donnees, reference, etat}, suivi); }

    QString pdfRelu(const QString& dossier)
    {
        const QString chemin = p.dossier.fichier(QStringLiteral("Dossiers/") + dossier +
                                                 QStringLiteral("/InterpretationFlash.pdf"));
        if (!QFile::exists(chemin))
            return {};
        if (qEnvironmentVariableIsSet("KELAN_GARDE_PDF"))
            QFile::copy(chemin, qEnvironmentVariable("KELAN_GARDE_PDF"));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"),
                                                      QStringLiteral("UTF-8"), chemin, QStringLiteral("-")});
        pdftotext.waitForFinished(60000);
        // Le pied de page coupe les phrases qui passent d'une feuille à l'autre : on le retire.
        static const QRegularExpression pied(QStringLiteral("Par le logiciel Kelan page \\d+"));
        return QString::fromUtf8(pdftotext.readAllStandardOutput()).remove(pied).simplified();
    }

    // Les titres des sections, chacun après le précédent ; rend les positions trouvées.
    QList<qsizetype> verifieOrdre(const QString& lu, const QStringList& titres)
    {
        QList<qsizetype> positions;
        qsizetype depuis = 0;
        for (const QString& brut : titres)
        {
            const QString titre = TypographieRelue(brut);
            const qsizetype ici = lu.indexOf(titre, depuis);
            EXPECT_GE(ici, 0) << titre.toStdString();
            if (ici < 0)
                break;
            positions << ici;
            depuis = ici + titre.size();
        }
        return positions;
    }

    ProgrammeThemeEssai p;
    composition::ReferenceComposition reference;
    composition::EtatComposition etat;
    page::ControlePage page;
    rapports::SuiviFlash suivi;
    std::function<void()> avantEcriture;
    int traces = 0;
};

// Les réglages du thème, rendus tels quels après le rapport ; l'analyse structurelle arrêtée.
void VerifieReglagesRendus(const Modes& m, bool mobiles, bool portails, bool fixee)
{
    EXPECT_EQ(m.MethodeAstresMobiles, mobiles);
    EXPECT_EQ(m.MethodePortails, portails);
    EXPECT_EQ(m.DecennieFixee, fixee);
    EXPECT_FALSE(m.AnalyseStructurelle);
}

TEST_F(FlashEssai, PersonneAvecDecennieRelueDansSaCopiePdf)
{
    Modes& m = p.ctx.modes;
    m.MethodeAstresMobiles = false;
    m.MethodePortails = true;
    m.DecennieFixee = true;
    m.AnalyseStructurelle = true;
    bool tracePourLeRapport = false;
    avantEcriture = [&]
    {
        // Le thème du rapport se dresse avec les astres mobiles, les portails et la décennie cherchée.
        tracePourLeRapport = m.MethodeAstresMobiles && m.MethodePortails && !m.AnalyseStructurelle;
    };
    ASSERT_TRUE(lance());
    EXPECT_EQ(traces, 1);
    EXPECT_TRUE(tracePourLeRapport);
    VerifieReglagesRendus(m, false, true, true);
    ASSERT_GT(p.ctx.periodes.NumPalaisAnneeDecennie, 0);
    EXPECT_EQ(p.dialogues.profondeurSablier, 0);
    ASSERT_EQ(p.dialogues.messages.size(), 1);
    EXPECT_EQ(p.dialogues.messages[0].titre, QStringLiteral("Question"));
    EXPECT_EQ(p.dialogues.messages[0].texte,
              QStringLiteral("Voulez-vous également enregistrer l’analyse Flash au format PDF\u202F?"));
    EXPECT_TRUE(page.document().termine);

    const QString lu = pdfRelu(QStringLiteral("Martin Léa"));
    ASSERT_FALSE(lu.isEmpty());
    const QList<qsizetype> sections =
        verifieOrdre(lu, rapports::TitresFlash(true, p.ctx.panneauNaissance.Homme));
    ASSERT_EQ(sections.size(), 10);

    // Chaque section porte ses textes, entre son titre et le suivant.
    const auto section = [&](int k)
    { return lu.mid(sections[k], (k + 1 < sections.size() ? sections[k + 1] : lu.size()) - sections[k]); };
    EXPECT_TRUE(section(1).contains(TypographieRelue(QStringLiteral("Ce profil s'exprime"))) ||
                section(1).contains(TypographieRelue(QStringLiteral("Votre profil dominant"))));
    // Plus de 30 ans Souei : le texte de la période et celui d'un homme.
    const int age = p.ctx.periodes.AgeSouei;
    EXPECT_GE(age, 30);
    EXPECT_TRUE(
        section(2).contains(TypographieRelue(QStringLiteral("Le temps du Métal (de 40 à 59 ans)."))) ||
        age < 40);
    EXPECT_TRUE(section(2).contains(TypographieRelue(QStringLiteral("Lecture pour un homme."))));
    for (const char* etiquette :
         {"0, 80", "20, 100", "40, 120", "BOIS", "FEU", "MÉTAL", "EAU", "10, 90", "70"})
        EXPECT_TRUE(section(2).contains(QString::fromUtf8(etiquette))) << etiquette;
    EXPECT_TRUE(section(3).contains(
        TypographieRelue(QStringLiteral("Les aspects du destin sont valables à chaque instant."))));
    EXPECT_TRUE(section(3).contains(TypographieRelue(QStringLiteral("Description astre :"))));
    EXPECT_TRUE(
        section(4).contains(TypographieRelue(QStringLiteral("Secteur mis en relief par la décennie :"))));
    EXPECT_TRUE(section(5).contains(TypographieRelue(QStringLiteral("Secteurs mis en relief :"))));
    EXPECT_TRUE(
        section(5).contains(TypographieRelue(QStringLiteral("Ce trigone est le trigone décisif du natif."))));
    for (const char* texte :
         {"1re lune :", "Éléments mis en relief par le Portail de l'année.", "Le Secteur de l'année.",
          "Secteur de vigilance de l'année.", "Les finances cette année", "Déplacements, relations",
          "Obstacles (violences) probables.", "Chagrins, Maladies.", "Soucis.", "Soucis, tristesse."})
        EXPECT_TRUE(section(6).contains(TypographieRelue(QString::fromUtf8(texte)))) << texte;
    // La phrase de l'astre 9 nomme l'astre 32, avec son article.
    EXPECT_TRUE(section(6).contains(TypographieRelue(QStringLiteral("la violence au même titre que le ") +
                                                     p.ctx.astres.NomsFrancaisAstres(32))));
    EXPECT_TRUE(section(6).contains(
        TypographieRelue(QStringLiteral("symbolisant le changement, le voyage, l'étranger"))));
    EXPECT_TRUE(section(7).contains(TypographieRelue(QStringLiteral("Lune suivante :"))));
    // Lunaison du 10/02 au 10/03/2024 (29 jours), étude le 01/03 : 20 jours, troisième quartier.
    EXPECT_TRUE(section(7).contains(
        TypographieRelue(QStringLiteral("Lune : 10/02/2024 Lune suivante : 10/03/2024"))));
    EXPECT_TRUE(section(7).contains(TypographieRelue(QStringLiteral("Troisième quartier de la lune"))));
    EXPECT_TRUE(section(8).contains(QStringLiteral("Éléments mis en relief par le Portail du Jour.")));
    EXPECT_TRUE(section(9).contains(
        QRegularExpression(QStringLiteral("Heure étude : [0-9]{2}:[0-9]{2}–[0-9]{2}:[0-9]{2}"))));
    EXPECT_FALSE(lu.contains(QRegularExpression(QStringLiteral("%[0-9]+%"))));
}

TEST_F(FlashEssai, PersonneSansDecennieUneFemme)
{
    // Une seconde personne de la liste, née le 20/02/1990 à 08:15 (heure solaire).
    ASSERT_TRUE(
        p.donnees.personnes
            .execute(QStringLiteral("INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, "
                                    "Ville) VALUES (?, ?, '1990-02-20', '08:15', 'F', 1, 'Lyon')"),
                     {QStringLiteral("Durand"), QStringLiteral("Chloé")})
            .ok());
    ASSERT_TRUE(p.donnees.PERSONNE.Requery().ok());
    p.donnees.PERSONNE.MoveLast();
    p.ctx.lieux.DateNaissanceCorrigee = ValeurDate::depuis(1990, 2, 20, 8, 15);
    p.ctx.panneauNaissance.TexteDateCorrigee = QStringLiteral("20/02/1990 08:15");
    p.ctx.panneauNaissance.Homme = false;
    // Le thème tracé n'a pas trouvé l'année d'étude dans la décennie.
    avantEcriture = [this] { p.ctx.periodes.NumPalaisAnneeDecennie = 0; };
    p.dialogues.reponses = {plateforme::Reponse::Oui};
    ASSERT_TRUE(lance());
    VerifieReglagesRendus(p.ctx.modes, false, false, false);
    const QString lu = pdfRelu(QStringLiteral("Durand Chloé"));
    ASSERT_FALSE(lu.isEmpty());
    const QList<qsizetype> sections =
        verifieOrdre(lu, rapports::TitresFlash(false, p.ctx.panneauNaissance.Homme));
    ASSERT_EQ(sections.size(), 9);
    EXPECT_FALSE(lu.contains(QStringLiteral("ASPECTS DE LA DÉCENNIE")));
    EXPECT_FALSE(lu.contains(QStringLiteral("L'année de la décennie de la date d'étude")));
    EXPECT_TRUE(lu.contains(QStringLiteral("Durand")));
    EXPECT_TRUE(lu.contains(QStringLiteral("Lecture pour une femme.")));
    EXPECT_TRUE(lu.contains(QStringLiteral("Le temps du Feu (de 20 à 39 ans).")));
    // Le trigone suit le destin directement.
    const QString entre = lu.mid(sections[3], sections[4] - sections[3]);
    EXPECT_TRUE(entre.contains(QStringLiteral("Les aspects du destin")));
}

// Une barre sur le palais de l'âge : la phrase du profil nomme un groupe, que GROUPES doit porter
// sous ce nom même.
void VerifieGroupesCites(FlashEssai& f, bool neant)
{
    f.avantEcriture = [&]
    {
        // L'autre barre va au palais opposé, que la mesure des groupes ne compte pas pour elle.
        int& barre = neant ? f.p.ctx.astres.PalaisBarreNeant : f.p.ctx.astres.PalaisBarreCoupe;
        int& autre = neant ? f.p.ctx.astres.PalaisBarreCoupe : f.p.ctx.astres.PalaisBarreNeant;
        barre = rapports::PalaisAge(f.p.ctx);
        autre = (barre + 5) % 12 + 1;
    };
    f.p.dialogues.reponses = {plateforme::Reponse::Non};
    ASSERT_TRUE(f.lance());
    const QString lu = TexteDocument(f.page);
    ASSERT_TRUE(lu.contains(neant ? QStringLiteral("retenu par la Barre de Néant")
                                  : QStringLiteral("par la Barre de Coupe")));
    QStringList noms;
    for (const composition::LigneGroupe& g : f.reference.groupes)
        noms << g.Nom.trimmed();
    int cites = 0;
    // Un groupe cité : son nom entre guillemets, ou un mot à majuscule comme « groupe Civil ».
    static const QRegularExpression groupe(QStringLiteral("\\bgroupe (?:« ([^»]+) »|(\\p{Lu}\\w*))"));
    for (auto m = groupe.globalMatch(lu); m.hasNext();)
    {
        const QRegularExpressionMatch g = m.next();
        const QString nom = (g.captured(1) + g.captured(2)).trimmed();
        EXPECT_TRUE(noms.contains(nom)) << nom.toStdString();
        ++cites;
    }
    EXPECT_GE(cites, 1);
}

TEST_F(FlashEssai, BarreDeCoupeLeGroupeCiteExisteDansGroupes)
{
    VerifieGroupesCites(*this, false);
}

TEST_F(FlashEssai, BarreDeNeantLeGroupeCiteExisteDansGroupes)
{
    VerifieGroupesCites(*this, true);
}

TEST_F(FlashEssai, NonALaQuestionAucuneCopie)
{
    p.dialogues.reponses = {plateforme::Reponse::Non};
    ASSERT_TRUE(lance());
    EXPECT_TRUE(pdfRelu(QStringLiteral("Martin Léa")).isEmpty());
    EXPECT_TRUE(TexteDocument(page).contains(QStringLiteral("ASPECTS DE L’HEURE")));
}

TEST_F(FlashEssai, ThemeNonTraceRienNEstEcrit)
{
    p.ctx.modes.MethodePortails = false;
    suivi.redessineTheme = [] { return false; };
    EXPECT_FALSE(lance());
    EXPECT_TRUE(page.document().feuilles.isEmpty() || TexteDocument(page).isEmpty());
    EXPECT_FALSE(p.ctx.modes.MethodePortails);
    EXPECT_TRUE(p.dialogues.messages.isEmpty());
    EXPECT_EQ(p.dialogues.profondeurSablier, 0);
}

// Astre 66 natal retiré du thème dressé : le trigone garde son titre, sans secteurs ni
// description ; et l'astre 3 sans copie mobile n'a que son titre et sa phrase.
TEST_F(FlashEssai, SansAstre66NatalNiCopieMobileDeLAstre3)
{
    p.dialogues.reponses = {plateforme::Reponse::Non};
    avantEcriture = [this]
    {
        for (int z = 1; z <= 12; ++z)
        {
            TypePalais& t = p.ctx.palais.TabPalais(z);
            for (int i = 1; i <= TypePalais::kLignes; ++i)
            {
                if (t.AstresSecondaires(i) == 66 && t.AnnuelsSecondaires(i) == 0)
                    t.AstresSecondaires(i) = 0;
                if (t.AstresTertiaires(i) == 66 && t.AnnuelsTertiaires(i) == 0)
                    t.AstresTertiaires(i) = 0;
                if (t.AstresSecondaires(i) == 3 && t.AnnuelsSecondaires(i) != 0)
                    t.AstresSecondaires(i) = 0;
                if (t.AstresTertiaires(i) == 3 && t.AnnuelsTertiaires(i) != 0)
                    t.AstresTertiaires(i) = 0;
            }
        }
    };
    ASSERT_TRUE(lance());
    const QString lu = TexteDocument(page);
    const qsizetype trigone = lu.indexOf(QStringLiteral("TRIGONE MAJEUR D"));
    const qsizetype annee = lu.indexOf(QStringLiteral("ASPECTS DE L’ANNÉE"));
    ASSERT_GT(trigone, 0);
    ASSERT_GT(annee, trigone);
    const QString sectionTrigone = lu.mid(trigone, annee - trigone);
    EXPECT_TRUE(sectionTrigone.contains(QStringLiteral("Trigone")));
    EXPECT_FALSE(sectionTrigone.contains(QStringLiteral("Secteurs mis en relief")));
    EXPECT_FALSE(sectionTrigone.contains(QStringLiteral("Description astre")));

    const qsizetype vigilance = lu.indexOf(QStringLiteral("Secteur de vigilance de l’année."));
    const qsizetype finances = lu.indexOf(QStringLiteral("Les finances cette année"));
    ASSERT_GT(vigilance, annee);
    ASSERT_GT(finances, vigilance);
    const QString paragraphe3 = lu.mid(vigilance, finances - vigilance);
    EXPECT_TRUE(paragraphe3.contains(QStringLiteral("est un index astral qui montre")));
    // Ni le palais du portail de l'année, ni celui de l'astre 66 : aucun palais, aucun aspect.
    for (int z = 1; z <= 12; ++z)
        EXPECT_FALSE(paragraphe3.contains(p.ctx.palais.TabPalais(z).NomSecteur.trimmed() + QLatin1Char(' ')))
            << z;
    EXPECT_FALSE(paragraphe3.contains(QStringLiteral("Aspects de")));
    EXPECT_FALSE(paragraphe3.contains(QStringLiteral("conjonction")));
}

} // namespace

namespace
{

// Deux naissances, chacune à deux dates d'étude, par la route de l'utilisateur : la Flash écrite,
// sa copie PDF relue. Les copies que l'année replace se lisent « En <année>, … » et jamais par un
// texte de naissance ; aucune marque des textes ne s'imprime telle quelle.
TEST_F(FlashEssai, LAnneeSeLitAPartDansLaCopiePdf)
{
    const struct
    {
        const char* nom;
        const char* prenom;
        const char* date;
        bool homme;
        ValeurDate naissance;
    } personnes[] = {
        {"Leclerc", "Inès", "1979-07-03", false, ValeurDate::depuis(1979, 7, 3, 23, 40)},
        {"Moreau", "Paul", "1962-11-21", true, ValeurDate::depuis(1962, 11, 21, 5, 10)},
    };
    const struct
    {
        const char* texte;
        ValeurDate date;
    } etudes[] = {{"01/03/2024", ValeurDate::depuis(2024, 3, 1, 12, 0)},
                  {"15/12/2026", ValeurDate::depuis(2026, 12, 15, 12, 0)}};
    for (const auto& personne : personnes)
    {
        ASSERT_TRUE(
            p.donnees.personnes
                .execute(QStringLiteral("INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, "
                                        "Ville) VALUES (?, ?, ?, ?, ?, 1, 'Lyon')"),
                         {QString::fromUtf8(personne.nom), QString::fromUtf8(personne.prenom),
                          QString::fromLatin1(personne.date), personne.naissance.formatHHmm(),
                          personne.homme ? QStringLiteral("M") : QStringLiteral("F")})
                .ok());
        ASSERT_TRUE(p.donnees.PERSONNE.Requery().ok());
        p.donnees.PERSONNE.MoveLast();
        p.ctx.lieux.DateNaissanceCorrigee = personne.naissance;
        p.ctx.panneauNaissance.TexteDateCorrigee = personne.naissance.formatJJMMAAAAHHmm();
        p.ctx.panneauNaissance.Homme = personne.homme;
        const QString dossier = QString::fromUtf8(personne.nom) + u' ' + QString::fromUtf8(personne.prenom);
        for (const auto& etude : etudes)
        {
            SCOPED_TRACE(dossier.toStdString() + " au " + etude.texte);
            p.ctx.panneauEtude.Date = etude.date.dateSeule();
            p.ctx.panneauEtude.DateCalendrier = etude.date;
            p.ctx.panneauEtude.DateEtudeCorrigee = etude.date;
            page::ControlePage feuilles;
            p.dialogues.reponses = {plateforme::Reponse::Oui};
            ASSERT_TRUE(rapports::Flash(feuilles, {p.ctx, p.donnees, reference, etat}, suivi));
            const QString lu = lecture_essai::Norme(pdfRelu(dossier));
            ASSERT_FALSE(lu.isEmpty());
            EXPECT_TRUE(lu.contains(QStringLiteral("En %1, ").arg(p.ctx.calendrier.AnneeEtudeChin)));
            EXPECT_FALSE(lu.contains(QChar(0x27E6)) || lu.contains(QChar(0x27E7)));
            const QStringList fautes = lecture_essai::CopiesLuesParUnTexteNatal(p.ctx, reference, lu);
            EXPECT_TRUE(fautes.isEmpty()) << fautes.join(u'\n').toStdString();
        }
    }
}

// Un jour de changement d'heure, la plage de l'heure d'étude a ses deux bouts à l'heure légale
// de leur propre instant, comme la couronne des portails la montre : à Paris le 31/03/2024 à
// 3 h 30 d'été, l'heure 2 va de 1 h 51 d'hiver à 4 h 51 d'été.
TEST_F(FlashEssai, HeureDEtudeUnJourDeChangementDHeure)
{
    ASSERT_TRUE(p.donnees.paysEtude.ouvre(p.dossier.fichier("France.pys")).ok());
    p.donnees.CORRDATE2 =
        plateforme::Recordset::ouvre(p.donnees.paysEtude, QStringLiteral("DECALAGE")).valeur();
    p.donnees.VillesEtude =
        plateforme::Recordset::ouvre(p.donnees.paysEtude, QStringLiteral("France")).valeur();
    ASSERT_TRUE(p.donnees.VillesEtude.FindFirst(QStringLiteral("Ville"), QStringLiteral("Paris")));
    const calendrier::VilleCourante ville = calendrier::LisVilleCourante(p.donnees.VillesEtude);
    p.ctx.panneauEtude.TexteDecalageLieu = QString::number(ville.decalage);
    calendrier::CalculeDecalageLieu(p.ctx.lieux, Lieux::Etude, ville.decalage);
    const ValeurDate etude = ValeurDate::depuis(2024, 3, 31, 3, 30);
    p.ctx.panneauEtude.Date = etude.dateSeule();
    p.ctx.panneauEtude.Heure = ValeurDate(etude.heureSeule());
    p.ctx.panneauEtude.DateCalendrier = etude.dateSeule();
    p.dialogues.reponses = {plateforme::Reponse::Oui};

    ASSERT_TRUE(lance());
    const QString lu = pdfRelu(QStringLiteral("Martin Léa"));
    const qsizetype heure = lu.indexOf(QStringLiteral("Heure étude : "));
    ASSERT_GE(heure, 0);
    EXPECT_EQ(lu.mid(heure, 25), QStringLiteral("Heure étude : 01:51–04:51"));
}

} // namespace
