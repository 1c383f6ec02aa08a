// L'interprétation détaillée d'une personne d'essai, écrite sur une page sans fenêtre.
#include "chart/test_theme_essai.h"
#include "composition/ReferenceComposition.h"
#include "drawing/Documents.h"
#include "drawing/Images.h"
#include "reports/Interpretation.h"
#include "support/TypographieRelue.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{

using rapports::ChoixChapitres;

TEST(Chapitres, LectureDuReglage)
{
    struct Cas
    {
        QString valeur;
        QString attendu;
    };
    const Cas cas[] = {
        {QString(), QStringLiteral("11111111")}, // réglage absent
        {QStringLiteral("10000101"), QStringLiteral("10000101")},
        {QStringLiteral("010"), QStringLiteral("01011111")},        // court : la suite reste cochée
        {QStringLiteral("1x1a1111"), QStringLiteral("10101111")},   // autre chose qu'un chiffre : décochée
        {QStringLiteral("0000000011"), QStringLiteral("00000000")}, // au-delà de huit : ignoré
    };
    for (const Cas& c : cas)
        EXPECT_EQ(rapports::TexteChapitres(rapports::LitChapitres(c.valeur)), c.attendu)
            << c.valeur.toStdString();
}

// Maisons posées à la main : le Destin en palais 3, les autres dans l'ordre des noms.
Contexte themeMaisons(int destin, int maturite)
{
    const char* maisons[] = {"Personnalité", "Parents",      "Individualité", "Possessions",
                             "Travail",      "Entourage",    "Vie Sociale",   "Santé",
                             "Finances",     "Progénitures", "Amour",         "Collatéraux"};
    Contexte ctx;
    for (int s = 0; s < 12; ++s)
        ctx.palais.TabPalais((destin - 1 + s) % 12 + 1).NomSecteur =
            QString::fromUtf8(maisons[s]).leftJustified(50);
    ctx.theme.NumPalaisDestin = destin;
    ctx.theme.NumPalaisMaturite = maturite;
    return ctx;
}

TEST(OrdreSecteurs, MaturiteAuDestinPuisAuTravail)
{
    // Maturité au Destin : une seule étude de ce palais, douze cases.
    QVector<rapports::CaseSecteur> cases = rapports::OrdreSecteurs(themeMaisons(3, 3));
    ASSERT_EQ(cases.size(), 12);
    EXPECT_EQ(cases[0].palais, 3);
    EXPECT_EQ(cases[0].secteur, 1);
    QVector<int> secteurs;
    for (const auto& c : cases)
        secteurs << c.secteur;
    EXPECT_EQ(secteurs, (QVector<int>{1, 3, 7, 2, 8, 11, 5, 6, 12, 10, 4, 9}));

    // Maturité au palais du Travail (5e maison depuis le Destin 3 : palais 7) : étudié deux fois.
    cases = rapports::OrdreSecteurs(themeMaisons(3, 7));
    ASSERT_EQ(cases.size(), 13);
    EXPECT_EQ(cases[1].palais, 7);
    EXPECT_EQ(cases[1].secteur, 13);
    EXPECT_EQ(cases[7].palais, 7);
    EXPECT_EQ(cases[7].secteur, 5);
    // Chaque palais a sa case, quel que soit le palais du Destin.
    for (int destin = 1; destin <= 12; ++destin)
    {
        QVector<int> palais;
        for (const auto& c : rapports::OrdreSecteurs(themeMaisons(destin, destin)))
            palais << c.palais;
        std::sort(palais.begin(), palais.end());
        EXPECT_EQ(palais, (QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << destin;
    }
}

// La personne d'essai, son thème dressé avec les portails et les astres mobiles, et tout ce que
// l'interprétation lit.
struct InterpretationEssai : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(p.prepare().ok());
        for (auto [recordset, table] :
             {std::pair{&p.donnees.ASTRES, "ASTRES"}, std::pair{&p.donnees.CONFIGURATION, "CONFIG"},
              std::pair{&p.donnees.ELEMENTS, "ELEMENTS"}})
        {
            auto ouvert = plateforme::Recordset::ouvre(p.donnees.reference, QLatin1String(table));
            ASSERT_TRUE(ouvert.ok()) << table;
            *recordset = std::move(ouvert).valeur();
        }
        auto lue = composition::ChargeReferenceComposition(p.donnees.reference);
        ASSERT_TRUE(lue.ok());
        reference = lue.valeur();
        p.ctx.modes.MethodeAstresMobiles = true;
        p.ctx.modes.MethodePortails = true;
        ASSERT_TRUE(p.dresse().ok());
        suivi.siteCredits = QStringLiteral("https://exemple.org/partenaire");
        suivi.progression = [this](int v) { progression << v; };
        suivi.themeMedical = [](page::ControlePage& feuille)
        {
            feuille.Action(page::ActionPage::NouvelleFeuille);
            feuille.TextRTF(QStringLiteral("{\\fs32\\b Thème médical du natif}\\par "));
        };
        suivi.TableauAssistantsEnCours = &assistants;
    }

    rapports::FinInterpretation lance(const ChoixChapitres& choix)
    {
        return rapports::Interpretation(page, {p.ctx, p.donnees, reference, etat}, choix, suivi);
    }

    QString pdfRelu()
    {
        const Resultat<QString> chemin =
            dessin::SauvePdfDossier(page, p.ctx.environnement.RepertoireAppli, QStringLiteral("Martin Léa"),
                                    QStringLiteral("Interpretation.pdf"));
        if (!chemin.ok())
            return {};
        if (qEnvironmentVariableIsSet("KELAN_GARDE_PDF"))
            QFile::copy(chemin.valeur(), qEnvironmentVariable("KELAN_GARDE_PDF"));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                         chemin.valeur(), QStringLiteral("-")});
        pdftotext.waitForFinished(60000);
        return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    }

    ProgrammeThemeEssai p;
    composition::ReferenceComposition reference;
    composition::EtatComposition etat;
    page::ControlePage page;
    rapports::SuiviInterpretation suivi;
    QVector<int> progression;
    bool assistants = false;
};

TEST_F(InterpretationEssai, ToutesLesCasesDuPdfRelu)
{
    ASSERT_EQ(lance(ChoixChapitres{}), rapports::FinInterpretation::Terminee);
    const QString lu = pdfRelu();
    ASSERT_FALSE(lu.isEmpty());

    // Chaque titre, dans l'ordre du document.
    qsizetype depuis = 0;
    for (const QString& titre : QStringList{
             QStringLiteral("Interprétation du thème astral chinois"), QStringLiteral("Sommaire"),
             QStringLiteral("Traits de caractère du signe"),
             QStringLiteral("Traits de caractère du signe compagnon de route"),
             QStringLiteral("Interprétation par le Yi King"), QStringLiteral("L'hexagramme du destin"),
             QStringLiteral("Rappel sur les éléments"), QStringLiteral("Thème médical du natif"),
             QStringLiteral("Étude du terrain de la destinée."),
             QStringLiteral("Analyse du terrain par rapport aux périodes"),
             QStringLiteral("La Petite période"), QStringLiteral("Période duo-horaire"),
             QStringLiteral("Définition de l'âge chinois dit suì"),
             QStringLiteral("Étude de la Personnalité"), QStringLiteral("Palais : Finances"),
             QStringLiteral("Analyse des éléments par décennie"),
             QStringLiteral("Site partenaire : https://exemple.org/partenaire")})
    {
        const qsizetype ici = lu.indexOf(TypographieRelue(titre), depuis);
        ASSERT_GE(ici, 0) << titre.toStdString();
        depuis = ici + 1;
    }
    // Les textes de référence sont là, sans marque d'astre restée.
    for (const char* texte : {"Description astre :", "Aspects exotériques", "Repérage des groupes d'astres.",
                              "Aspects des astres du palais.", "Définition du secteur d'étude",
                              "Commentaires détaillés des astres Secondaires"})
        EXPECT_TRUE(lu.contains(TypographieRelue(QString::fromUtf8(texte)))) << texte;
    EXPECT_FALSE(lu.contains(QRegularExpression(QStringLiteral("%[0-9]+%"))));
    // Douze décennies ; un tableau du circuit ne s'écrit qu'avec des astres, jamais son en-tête seul
    // (l'essai des règles de la page le vérifie sur les rapports écrits). Les cases des secteurs
    // écrivent leur décennie sous la même forme, suivie de « suì ».
    EXPECT_EQ(lu.count(QRegularExpression(QStringLiteral("Décennie : [0-9]+ à [0-9]+ suì, Palais"))), 12);
    for (const char* entete : {"Astre Primaire", "Astre Secondaire", "Astre Tertiaire"})
        EXPECT_GE(lu.count(QString::fromUtf8(entete)), 1) << entete;
    // Aucun bloc de relation sans son texte : chaque « <--> » est suivi d'un texte de ASPECTS.
    EXPECT_FALSE(lu.contains(QRegularExpression(QStringLiteral("<-->[^ ]* \\(?[^ ]*\\)? Structure"))));

    // La barre monte de 2 à 100 sans jamais le passer.
    ASSERT_FALSE(progression.isEmpty());
    EXPECT_EQ(progression.first(), 2);
    EXPECT_EQ(progression.last(), 100);
    for (int v : progression)
        EXPECT_LE(v, 100);
}

TEST_F(InterpretationEssai, AucuneCaseNeGardeQueLesSignes)
{
    ChoixChapitres aucune;
    aucune.cases.fill(false);
    ASSERT_EQ(lance(aucune), rapports::FinInterpretation::Terminee);
    const QString lu = pdfRelu();
    EXPECT_TRUE(lu.contains(QStringLiteral("Traits de caractère du signe compagnon de route")));
    for (const char* absent :
         {"Uranologie Chinoise", "Commentaire du thème", "Yi King", "Rappel sur les éléments",
          "Étude du terrain", "Analyse des éléments", "Astre Primaire"})
        EXPECT_FALSE(lu.contains(QString::fromUtf8(absent))) << absent;
}

TEST_F(InterpretationEssai, LUranologieFaitAvancerLaBarre)
{
    // L'uranologie avance la barre par dixièmes depuis 5 puis la fixe à 6 ; un très long calcul
    // la bloque à 100 sans la dépasser.
    for (int pas : {25, 2000})
    {
        progression.clear();
        suivi.uranologie = [pas](page::ControlePage&, uranologie::ProgressionUranologie barre)
        {
            for (int i = 0; i < pas; ++i)
                barre.avance(0.1);
            barre.fixe(6);
        };
        ChoixChapitres uranologieSeule;
        uranologieSeule.cases.fill(false);
        uranologieSeule.cases[ChoixChapitres::kUranologie] = true;
        ASSERT_EQ(lance(uranologieSeule), rapports::FinInterpretation::Terminee) << pas;
        const auto cinq = progression.indexOf(5);
        ASSERT_GE(cinq, 0);
        const QVector<int> urano = progression.mid(cinq + 1, pas + 1);
        ASSERT_EQ(urano.size(), pas + 1);
        EXPECT_EQ(urano[pas - 1], std::min(5 + pas / 10, 100)) << pas;
        EXPECT_EQ(urano.back(), 6);
        // Puis le signe et le compagnon, un pas chacun.
        EXPECT_EQ(progression.mid(cinq + pas + 2, 2), (QVector<int>{7, 8})) << pas;
        for (int v : progression)
            EXPECT_LE(v, 100);
    }
}

// Les images posées sur les feuilles, dans l'ordre, avec le numéro de leur feuille.
static QList<std::pair<int, page::OpImage>> imagesPosees(const page::Document& document)
{
    QList<std::pair<int, page::OpImage>> images;
    for (int f = 0; f < document.feuilles.size(); ++f)
        for (const page::Operation& op : document.feuilles[f].operations)
            if (const auto* image = std::get_if<page::OpImage>(&op))
                images << std::pair{f, *image};
    return images;
}

TEST_F(InterpretationEssai, ImagesDuSigneEtDuCompagnon)
{
    ChoixChapitres aucune;
    aucune.cases.fill(false);
    // Sans clé (thème jamais montré), les pages n'ont que leur texte.
    ASSERT_EQ(lance(aucune), rapports::FinInterpretation::Terminee);
    const qsizetype avant = imagesPosees(page.document()).size();

    QList<bool> demandes;
    suivi.cleImageSigne = [&demandes](bool compagnon)
    {
        demandes << compagnon;
        return compagnon ? QStringLiteral("S4") : QStringLiteral("S9");
    };
    ASSERT_EQ(lance(aucune), rapports::FinInterpretation::Terminee);
    EXPECT_EQ(demandes, (QList<bool>{false, true}));
    const auto images = imagesPosees(page.document());
    ASSERT_EQ(images.size(), avant + 2);
    const auto& [feuilleSigne, signe] = images[avant];
    const auto& [feuilleCompagnon, compagnon] = images[avant + 1];
    EXPECT_EQ(signe.source, dessin::ChargeImage(QStringLiteral("S9")).source);
    EXPECT_EQ(compagnon.source, dessin::ChargeImage(QStringLiteral("S4")).source);
    // Le signe en haut à gauche de sa page ; le compagnon sous le texte du signe, ou en haut de
    // la page suivante.
    EXPECT_LT(signe.x1, page.document().feuilles[feuilleSigne].largeur * 0.1);
    EXPECT_LT(signe.y1, page.document().feuilles[feuilleSigne].hauteur * 0.1);
    EXPECT_DOUBLE_EQ(compagnon.x1, signe.x1);
    if (feuilleCompagnon == feuilleSigne)
        EXPECT_GT(compagnon.y1, signe.y2);
    else
        EXPECT_EQ(feuilleCompagnon, feuilleSigne + 1);
}

TEST_F(InterpretationEssai, AbandonEnCoursDeRoute)
{
    // Abandon demandé à chaque point de progression tour à tour : le document se termine, rien ne
    // plante, et l'écriture s'arrête au point même.
    for (int arret : {1, 2, 3, 10, 30})
    {
        progression.clear();
        suivi.annulee = [this, arret] { return progression.size() >= arret; };
        EXPECT_EQ(lance(ChoixChapitres{}), rapports::FinInterpretation::Abandonnee) << arret;
        EXPECT_EQ(progression.size(), arret);
        for (int v : progression)
            EXPECT_LT(v, 100);
    }
    // Aucune copie : seul l'appelant en écrit une, après une interprétation terminée.
    EXPECT_FALSE(QFile::exists(p.dossier.fichier("Dossiers/Martin Léa/Interpretation.pdf")));
}

} // namespace
