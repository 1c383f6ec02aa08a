// La lecture d'un palais : les conditions d'une phrase se jugent sur le thème (place des compagnons,
// éclat de l'astre là où il se tient, sexe, âge), la décision de chaque question se prend comme un
// praticien la prend, une seule fois pour tous les rapports, et les copies de l'année d'étude ont leur
// propre lecture.
#include "ContexteEssai.h"
#include "composition/AspectsSecteur.h"
#include "composition/DecisionPalais.h"
#include "composition/LectureAnnuelle.h"
#include "composition/LecturePalais.h"
#include "shared/Palais.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "shared/TablesAstres.h"
#include "shared/VueTheme.h"

#include <gtest/gtest.h>

namespace
{

using composition::AffirmationAxe;
using composition::DecidePalais;
using composition::EtatComposition;
using composition::LigneAspect;
using composition::ReferenceComposition;

// Les astres de la tradition que ces essais posent.
constexpr int kGrandePorte = 8;      // Cự Môn, majeur
constexpr int kEmpereur = 104;       // Tử Vi, majeur
constexpr int kSeptMeurtres = 69;    // Thất Sát, majeur
constexpr int kObstacle = 25;        // Hóa Kỵ
constexpr int kProsperite = 26;      // Hóa Lộc
constexpr int kRapine = 16;          // Địa Kiếp
constexpr int kFeu = 28;             // Hỏa Tinh
constexpr int kBelier = 32;          // Kình Dương
constexpr int kAssistantGauche = 58; // Tả Phù
constexpr int kPhenix = 29;          // Hồng Loan, secondaire sans rôle de compagnon faste ou néfaste

// Palais 5 au centre des essais : 11 en face, 1 et 9 en trigones, 4 et 6 l'encadrent.
class LecturePalais : public ::testing::Test
{
protected:
    LecturePalais()
    {
        auto& fiches = ctx.astres.reference().fiches;
        for (int n : {kGrandePorte, kEmpereur, kSeptMeurtres})
            fiches(n).Hierarchie = QStringLiteral("PRIMAIRE");
        for (int n : {kObstacle, kProsperite, kRapine, kFeu, kBelier, kAssistantGauche, kPhenix})
            fiches(n).Hierarchie = QStringLiteral("SECONDAIRE");
        reference.axes = {
            {QStringLiteral("mariage_duree"), QStringLiteral("la durée de l'union"),
             QStringLiteral("une union durable"), QStringLiteral("une union rompue ou reprise"), 1},
            {QStringLiteral("lieu"), QStringLiteral("le lieu où la vie s'accomplit"),
             QStringLiteral("près des siens"), QStringLiteral("au loin"), 0},
        };
        ctx.theme.NumPalaisDestin = 5;
        ctx.periodes.AgeSouei = 45;
        ctx.panneauNaissance.Homme = false;
    }

    int Cote(const QVector<AffirmationAxe>& affirmations, const char* axe = "mariage_duree",
             bool periode = false)
    {
        return DecidePalais(ctx.vueTheme(), reference, 5, affirmations)
            .cotes(periode)
            .value(QString::fromUtf8(axe), 99);
    }
    static AffirmationAxe A(int cote, int astre, const char* axe = "mariage_duree", bool periode = false)
    {
        return {QString::fromUtf8(axe), cote, astre, periode};
    }

    // Le texte d'une signification de l'astre n au secteur 1, lu au palais 5.
    QString Lu(int n, const char* texte)
    {
        reference.aspects = {
            {2, 10000, true, QStringLiteral("S1,P0,A%1").arg(n), {}, QString::fromUtf8(texte)}};
        EtatComposition etat;
        return composition::RedigeAspectsSecteur(ctx.vueTheme(), reference, etat, 1, 5);
    }

    Contexte ctx = ContexteEssai();
    ReferenceComposition reference;
};

TEST_F(LecturePalais, LesConditionsSeJugentSurLeTheme)
{
    PosePrimaire(ctx, 5, 1, kEmpereur, 4);
    PoseGauche(ctx, 5, 1, kAssistantGauche);
    PoseGauche(ctx, 11, 1, kPhenix);    // en face
    PoseGauche(ctx, 9, 1, kProsperite); // en trigone
    PoseDroite(ctx, 4, 1, kObstacle);   // encadre le palais
    PoseDroite(ctx, 3, 1, kFeu);        // ni autour ni à côté
    const struct
    {
        const char* cas;
        const char* phrase;
        bool imprimee;
    } cas[] = {
        {"ici", "⟦0,ici:58 Ici.⟧", true},
        {"ici, absent", "⟦0,ici:29 Ici.⟧", false},
        {"en face", "⟦0,face:29 Face.⟧", true},
        {"autour, par un trigone", "⟦0,autour:26 Autour.⟧", true},
        {"autour, trop loin", "⟦0,autour:28 Autour.⟧", false},
        {"encadré", "⟦0,flanc:25 Flanc.⟧", true},
        {"l'un et l'autre", "⟦0,autour:58+26 Ensemble.⟧", true},
        {"l'un et l'autre, l'un manque", "⟦0,autour:58+28 Ensemble.⟧", false},
        {"nié", "⟦0,!ici:25 Sans obstacle.⟧", true},
        {"éclat de l'astre du texte", "⟦0,brillant Brille.⟧", true},
        {"éclat contraire", "⟦0,dechu Tombe.⟧", false},
        {"sexe", "⟦0,femme Elle.⟧ ⟦0,homme Lui.⟧", true},
        {"âge", "⟦0,age>=40,age<60 Mûre.⟧ ⟦0,age<30 Jeune.⟧", true},
        {"branche du palais lu", "⟦0,branche:5/6 Au Dragon.⟧", true},
        {"autre branche", "⟦0,branche:6 Au Serpent.⟧", false},
        {"astre majeur brillant au palais", "⟦0,majeur_brillant Il brille.⟧", true},
        {"nié", "⟦0,!majeur_brillant Rien ne brille.⟧", false},
    };
    for (const auto& c : cas)
    {
        const QString texte =
            Lu(kEmpereur, (QStringLiteral("⟦0 %104% règne.⟧ ") + QString::fromUtf8(c.phrase)).toUtf8());
        const QString phrase = QString::fromUtf8(c.phrase).section(u' ', 1).section(QChar(0x27E7), 0, 0);
        EXPECT_EQ(texte.contains(phrase), c.imprimee) << c.cas << " : " << texte.toStdString();
    }
    const QString deux =
        Lu(kEmpereur, "⟦0,femme Elle.⟧ ⟦0,homme Lui.⟧ ⟦0,age>=40,age<60 Mûre.⟧ ⟦0,age<30 Jeune.⟧");
    EXPECT_TRUE(deux.contains(QStringLiteral("Elle.")) && deux.contains(QStringLiteral("Mûre.")));
    EXPECT_FALSE(deux.contains(QStringLiteral("Lui.")) || deux.contains(QStringLiteral("Jeune.")));
}

// Un palais vide emprunte les astres majeurs d'en face : leur éclat est celui de leur propre palais.
TEST_F(LecturePalais, LEclatDUnAstreEmprunteEstCeluiDeSonPalais)
{
    PosePrimaire(ctx, 11, 1, kEmpereur, 1);
    const QString texte =
        Lu(kEmpereur, "⟦0,brillant:104 Lumineux, il règne.⟧ ⟦0,dechu:104 Déchu, il peine.⟧");
    EXPECT_TRUE(texte.contains(QStringLiteral("Déchu, il peine.")));
    EXPECT_FALSE(texte.contains(QStringLiteral("Lumineux")));
}

// Une énumération ne nomme que les astres présents, et ce qui s'accorde avec elle suit leur nombre.
TEST_F(LecturePalais, UneEnumerationNeNommeQueLesPresents)
{
    PosePrimaire(ctx, 5, 1, kEmpereur, 4);
    PoseGauche(ctx, 11, 1, kPhenix);
    const QString texte =
        Lu(kEmpereur, "⟦0 %104% règne⦃autour:58/29 , et %58% ou %29% l'⟨accompagne|accompagnent⟩⦄.⟧");
    EXPECT_TRUE(texte.contains(QStringLiteral(", et l'{\\b Astre 29} l'accompagne."))) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("Astre 58")));
}

TEST_F(LecturePalais, LaDecisionSuitLaTradition)
{
    // Une Grande Porte d'éclat moyen avec l'Obstacle, la Rapine et le Feu au palais : la séparation,
    // même contre le Phénix qui promet une union heureuse.
    PosePrimaire(ctx, 5, 1, kGrandePorte, 2);
    PoseGauche(ctx, 5, 1, kObstacle);
    PoseGauche(ctx, 5, 2, kRapine);
    PoseGauche(ctx, 5, 3, kFeu);
    PoseGauche(ctx, 5, 4, kPhenix);
    EXPECT_EQ(Cote({A(1, kPhenix), A(-1, kRapine)}), -1);
    // Un côté affirmé seul cède quand tout le palais pousse nettement de l'autre côté.
    EXPECT_EQ(Cote({A(1, kPhenix)}), -1);
    // Une question sans côté heureux ne reçoit pas ces poussées : le Phénix seul la tranche.
    EXPECT_EQ(Cote({A(1, kPhenix, "lieu")}, "lieu"), 1);
    // Les textes d'une période ne se pèsent qu'entre eux : ni les textes de toute la vie, ni ce que
    // les astres de naissance poussent.
    EXPECT_EQ(Cote({A(-1, kRapine), A(1, kPhenix, "mariage_duree", true)}, "mariage_duree", true), 1);
    EXPECT_EQ(Cote({A(1, kPhenix, "mariage_duree", true), A(-1, kObstacle, "mariage_duree", true)},
                   "mariage_duree", true),
              -1);

    // Un astre majeur brillant l'emporte sur tout astre secondaire.
    PosePrimaire(ctx, 5, 1, kEmpereur, 5);
    EXPECT_EQ(Cote({A(1, kEmpereur), A(-1, kRapine), A(-1, kObstacle)}), 1);
}

TEST_F(LecturePalais, LaProsperiteEleveLeCoteHeureux)
{
    PosePrimaire(ctx, 5, 1, kGrandePorte, 2);
    PoseGauche(ctx, 5, 1, kProsperite);
    PoseGauche(ctx, 5, 2, kPhenix);
    // Le Phénix dit l'union, la Grande Porte d'éclat moyen la rupture : l'astre majeur pèse plus que le
    // Phénix et la Prospérité réunis, les deux côtés se valent presque…
    EXPECT_EQ(Cote({A(1, kPhenix), A(-1, kGrandePorte)}), 0);
    // … et l'Assistant de Gauche fait pencher du côté heureux.
    PoseGauche(ctx, 5, 3, kAssistantGauche);
    EXPECT_EQ(Cote({A(1, kPhenix), A(-1, kGrandePorte)}), 1);
    // Les Sept Meurtres brillants font du Bélier une énergie : il ne pèse pas du côté malheureux.
    PosePrimaire(ctx, 5, 1, kSeptMeurtres, 4);
    PoseGauche(ctx, 5, 1, kBelier);
    EXPECT_EQ(Cote({A(1, kSeptMeurtres), A(-1, kPhenix)}), 1);
}

// Deux côtés qui se valent : ni l'un ni l'autre ne s'imprime, et la phrase de partage nomme les astres
// de chaque côté, une seule fois par rapport.
TEST_F(LecturePalais, UnPartageSeDitUneFoisEnNommantLesAstres)
{
    PoseGauche(ctx, 5, 1, kPhenix, 0);
    PoseGauche(ctx, 5, 2, 87, 0); // Séduction Céleste, secondaire sans rôle de compagnon
    ctx.astres.reference().fiches(87).Hierarchie = QStringLiteral("SECONDAIRE");
    reference.aspects = {
        {2, 10000, true, QStringLiteral("S1,P0,A29"), {}, QStringLiteral("⟦lieu+ Il reste près des siens.⟧")},
        {2, 10010, true, QStringLiteral("S1,P0,A87"), {}, QStringLiteral("⟦lieu- Il part au loin.⟧")},
    };
    EtatComposition etat;
    composition::OuvreRapport(etat);
    const auto section = [&]
    {
        return composition::RedigeSectionPalais(
            ctx.vueTheme(), reference, etat, 5,
            [&] { return composition::RedigeAspectsSecteur(ctx.vueTheme(), reference, etat, 1, 5); });
    };
    const QString premiere = section();
    EXPECT_FALSE(premiere.contains(QStringLiteral("Il reste près des siens.")));
    EXPECT_FALSE(premiere.contains(QStringLiteral("Il part au loin.")));
    EXPECT_TRUE(
        premiere.contains(QStringLiteral("Sur le lieu où la vie s'accomplit, ce palais tire en deux sens, à "
                                         "poids égaux : d'un côté, par l'{\\b Astre 29}, près des siens ; de "
                                         "l'autre, par l'{\\b Astre 87}, au loin.")))
        << premiere.toStdString();
    EXPECT_FALSE(section().contains(QStringLiteral("Sur le lieu")));
}

// Les copies de l'année d'étude : lues par leur texte de l'année, jamais par les règles natales.
TEST(LectureAnnuelle, LaCopieDeLAnneeALaSienneEtPasCelleDeNaissance)
{
    Contexte ctx = ContexteEssai();
    ctx.theme.NumPalaisDestin = 3;
    ctx.calendrier.AnneeEtudeChin = 2026;
    // Copie de l'année du 3 au palais 4 (secteur 2), à côté d'un astre natal 50.
    PoseDroite(ctx, 4, 1, 3);
    ctx.palais.TabPalais(4).AnnuelsTertiaires(1) = 1;
    PoseDroite(ctx, 4, 2, 50);
    ReferenceComposition reference;
    reference.aspects = {
        {2, 7, true, QStringLiteral("S2,P0,A3"), {}, QStringLiteral("Texte natal du trois.")},
        {2, 8, true, QStringLiteral("S2,P0,A50"), {}, QStringLiteral("Texte natal du cinquante.")},
        {composition::kSorteAnnuelle,
         3,
         true,
         QStringLiteral("S2"),
         {},
         QStringLiteral("⟦0 Le Trois de l'année passe aux Parents : une année rude.⟧ ⟦0,ici:51 Le Pavillon "
                        "adoucit.⟧ ⟦0,ici:50 Le Cinquante veille.⟧")},
        {composition::kSorteAnnuelle, 3, true, QStringLiteral("S5"), {}, QStringLiteral("Autre secteur.")},
    };
    EtatComposition etat;
    const QString natal = composition::RedigeAspectsSecteur(ctx.vueTheme(), reference, etat, 2, 4);
    EXPECT_FALSE(natal.contains(QStringLiteral("natal du trois")));
    EXPECT_TRUE(natal.contains(QStringLiteral("natal du cinquante")));
    EXPECT_EQ(composition::LectureAnnuelle(ctx.vueTheme(), reference, etat, 3),
              QStringLiteral(
                  "En 2026, le Trois de l'année passe aux Parents : une année rude. Le Cinquante veille."));
    // Sans copie, ou sans texte pour son secteur : rien.
    EXPECT_TRUE(composition::LectureAnnuelle(ctx.vueTheme(), reference, etat, 60).isEmpty());
    ctx.theme.NumPalaisDestin = 1;
    EXPECT_TRUE(composition::LectureAnnuelle(ctx.vueTheme(), reference, etat, 3).isEmpty());
}

} // namespace
