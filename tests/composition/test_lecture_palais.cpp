// Une section de palais ne dit qu'un côté de chaque axe ; ses textes ne gardent que les compagnons
// et l'éclat que le thème donne ; les copies de l'année d'étude ont leur propre lecture.
#include "ContexteEssai.h"
#include "composition/AspectsSecteur.h"
#include "composition/LectureAnnuelle.h"
#include "composition/LecturePalais.h"
#include "drawing/AidesTexte.h"

#include <gtest/gtest.h>

namespace
{

using composition::AffirmationAxe;
using composition::EtatComposition;
using composition::LigneAspect;
using composition::ReferenceComposition;

TEST(MarquesAxes, SeDefontOuSeTaisentSelonLeCoteChoisi)
{
    const QHash<QString, int> cotes{{QStringLiteral("enfants"), -1}, {QStringLiteral("amis"), 0}};
    const struct
    {
        const char* cas;
        const char* texte;
        const char* defait;
        const char* garde;
    } cas[] = {
        {"sans marque", "Un texte simple.", "Un texte simple.", "Un texte simple."},
        {"côté choisi", "Début. ⟦enfants- Peu d'enfants.⟧ Fin.", "Début. Peu d'enfants. Fin.",
         "Début. Peu d'enfants. Fin."},
        {"autre côté", "Début. ⟦enfants+ Des enfants nombreux.⟧ Fin.", "Début. Des enfants nombreux. Fin.",
         "Début. Fin."},
        {"axe partagé : aucun côté", "⟦amis+ Amis fidèles.⟧ ⟦amis- Amitiés creuses.⟧ Reste.",
         "Amis fidèles. Amitiés creuses. Reste.", "Reste."},
        {"axe sans choix", "A. ⟦sante+ Santé robuste.⟧", "A. Santé robuste.", "A. Santé robuste."},
        {"marque coupée par un membre", "A ; ⟦enfants+ des enfants nombreux", "A ; des enfants nombreux",
         "A ;"},
        {"fin de marque orpheline", "des enfants nombreux.⟧ B.", "des enfants nombreux. B.",
         "des enfants nombreux. B."},
        {"marques de genre et d'astre dedans", "⟦enfants- [Le natif|La native] a peu d'enfants avec %12%.⟧",
         "[Le natif|La native] a peu d'enfants avec %12%.",
         "[Le natif|La native] a peu d'enfants avec %12%."},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.cas);
        EXPECT_EQ(composition::DefaitMarquesAxes(QString::fromUtf8(c.texte)), QString::fromUtf8(c.defait));
        EXPECT_EQ(composition::GardeCotes(QString::fromUtf8(c.texte), cotes).trimmed(),
                  QString::fromUtf8(c.garde));
    }
    EXPECT_EQ(
        composition::AxesDuTexte(QStringLiteral("⟦amis+ a.⟧ b ⟦enfants- c.⟧")),
        (QVector<std::pair<QString, int>>{{QStringLiteral("amis"), 1}, {QStringLiteral("enfants"), -1}}));
}

// Palais 5 : deux astres primaires, 20 (degré 2) et 21 (degré 5) ; 30 secondaire et 40 tertiaire
// dans le palais, 41 tertiaire tombé en face.
class ChoixDesCotes : public ::testing::Test
{
protected:
    ChoixDesCotes()
    {
        PosePrimaire(ctx, 5, 1, 20, 2);
        PosePrimaire(ctx, 5, 2, 21, 5);
        PoseGauche(ctx, 5, 1, 30);
        PoseDroite(ctx, 5, 1, 40);
        PoseDroite(ctx, 11, 1, 41);
        auto& fiches = ctx.astres.reference().fiches;
        for (int n : {20, 21})
            fiches(n).Hierarchie = QStringLiteral("PRIMAIRE");
        fiches(30).Hierarchie = QStringLiteral("SECONDAIRE");
        fiches(40).Hierarchie = QStringLiteral("TERTIAIRE");
        fiches(41).Hierarchie = QStringLiteral("TERTIAIRE");
        fiches(20).Brillances(5) = 2;
        fiches(21).Brillances(5) = 5;
        fiches(30).Brillances(5) = 3;
        fiches(40).Brillances(5) = 3;
        fiches(41).Brillances(11) = 1;
    }

    int Cote(const QVector<AffirmationAxe>& affirmations)
    {
        partages.clear();
        return composition::ChoisitCotes(ctx, affirmations, 5, &partages)
            .value(QStringLiteral("enfants"), 99);
    }
    static AffirmationAxe A(int cote, int astre, int sorte = 2)
    {
        return {QStringLiteral("enfants"), cote, astre, sorte};
    }

    Contexte ctx = ContexteEssai();
    QHash<QString, std::pair<double, double>> partages;
};

TEST_F(ChoixDesCotes, LectureDuSecteurPuisAstreLePlusBrillantPuisPoids)
{
    // La lecture du secteur par les primaires l'emporte sur tout le reste.
    EXPECT_EQ(Cote({A(1, 21), A(-1, 20, 1), A(1, 30)}), -1);
    // Puis l'astre primaire le plus brillant (21, au temple), même seul contre deux.
    EXPECT_EQ(Cote({A(-1, 20), A(-1, 30), A(1, 21)}), 1);
    // Le plus brillant qui dit les deux ne tranche pas ; les poids s'égalent (21 : 4,5 de chaque côté,
    // 20 : 3 × 1 contre 30 : 2 × 1,5) et l'axe reste partagé.
    EXPECT_EQ(Cote({A(1, 21), A(-1, 21), A(1, 20), A(-1, 30)}), 0);
    ASSERT_TRUE(partages.contains(QStringLiteral("enfants")));
    // Sans le plus brillant : le secondaire brillant (3) pèse plus d'une fois et demie le tertiaire
    // tombé d'en face (0,5).
    EXPECT_EQ(Cote({A(1, 30), A(-1, 41)}), 1);
    EXPECT_TRUE(partages.isEmpty());
    // Un primaire (3) contre un tertiaire brillant (1,5) : deux fois plus lourd, il tranche.
    EXPECT_EQ(Cote({A(-1, 20), A(1, 40)}), -1);
}

TEST_F(ChoixDesCotes, UnPalaisVideSeLitParLePlusBrillantDEnFace)
{
    PosePrimaire(ctx, 5, 1, 0, 0);
    PosePrimaire(ctx, 5, 2, 0, 0);
    PosePrimaire(ctx, 11, 1, 21, 5);
    ctx.astres.reference().fiches(21).Brillances(11) = 5;
    EXPECT_EQ(Cote({A(-1, 30), A(-1, 40), A(1, 21)}), 1);
}

TEST(PhraseEquilibre, PeseLesDeuxCotes)
{
    const composition::LigneAxe axe{QStringLiteral("enfants"), QStringLiteral("le nombre des enfants"),
                                    QStringLiteral("des enfants nombreux"), QStringLiteral("peu d'enfants")};
    EXPECT_EQ(
        composition::PhraseEquilibre(axe, 2, 3),
        QStringLiteral("Sur le nombre des enfants, les astres de ce palais tirent en deux sens : des enfants "
                       "nombreux pour les uns, peu d'enfants pour les autres ; les seconds pèsent un peu "
                       "plus, sans trancher."));
    EXPECT_TRUE(
        composition::PhraseEquilibre(axe, 3, 3).endsWith(QStringLiteral("les périodes trancheront.")));
}

// Une section écrite deux fois : la signification de l'astre le plus brillant impose son côté à
// celle de l'autre primaire ; hors section, les marques sont seulement défaites.
TEST_F(ChoixDesCotes, UneSectionNeDitQuUnCote)
{
    ReferenceComposition reference;
    reference.aspects = {
        {2,
         1,
         true,
         QStringLiteral("S3,P0,A20"),
         {},
         QStringLiteral("Vingt. ⟦enfants+ Beaucoup d'enfants.⟧")},
        {2,
         2,
         true,
         QStringLiteral("S3,P0,A21"),
         {},
         QStringLiteral("Vingt et un. ⟦enfants- Peu d'enfants.⟧")},
    };
    reference.axes = {{QStringLiteral("enfants"), QStringLiteral("le nombre des enfants"),
                       QStringLiteral("des enfants nombreux"), QStringLiteral("peu d'enfants")}};
    EtatComposition etat;
    const QString section = composition::RedigeSectionPalais(
        ctx, reference, etat, 5,
        [&] { return composition::RedigeAspectsSecteur(ctx, reference, etat, 3, 5); });
    EXPECT_TRUE(section.contains(QStringLiteral("Peu d'enfants.")));
    EXPECT_FALSE(section.contains(QStringLiteral("Beaucoup")));
    EXPECT_FALSE(section.contains(QChar(0x27E6)));
    EXPECT_EQ(etat.PalaisSection, 0);
    const QString libre = composition::RedigeAspectsSecteur(ctx, reference, etat, 3, 5);
    EXPECT_TRUE(libre.contains(QStringLiteral("Beaucoup")) &&
                libre.contains(QStringLiteral("Peu d'enfants.")));
    EXPECT_FALSE(libre.contains(QChar(0x27E6)));
}

// Un membre qui nomme un compagnon en toutes lettres ne reste que si ce compagnon est autour du
// palais (en face, en trigone, de part et d'autre) ; un membre qui s'ouvre sur l'éclat ne reste
// que si l'astre du texte a cet éclat là où il se tient.
TEST_F(ChoixDesCotes, CompagnonsEnToutesLettresEtEclatDesSignifications)
{
    ReferenceComposition reference;
    reference.aspects = {
        {2,
         1,
         true,
         QStringLiteral("S3,P0,A20"),
         {},
         QStringLiteral("Vingt règne. Avec l'Astre 30, il s'entoure ; près de l'Astre 77, il "
                        "s'égare. Près de l'Astre 41, il s'oppose. À côté de l'Astre 88, il hésite. "
                        "Lumineux, il rayonne ; "
                        "terne, il s'efface. ⟦enfants+ Lumineux, il peuple la maison ; terne, il la vide.⟧ "
                        "Avec l'Astre 79 ou l'Astre 30, il gagne. L'Astre 78, l'Astre 88 "
                        "ou l'Astre 79 le ⟨calme|calment⟩. L'Astre 30 et l'Astre 79 le servent. "
                        "L'Astre 30 ou l'Astre 88 ⟨veille|veillent⟩ sur lui.")}};
    EtatComposition etat;
    PoseGauche(ctx, 4, 2, 88); // 88 voisin du palais 5
    QString texte = composition::RedigeAspectsSecteur(ctx, reference, etat, 3, 5);
    EXPECT_TRUE(texte.contains(QStringLiteral("Avec l'Astre 30, il s'entoure.")));
    EXPECT_FALSE(texte.contains(QStringLiteral("Astre 77")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Près de l'Astre 41, il s'oppose.")));
    EXPECT_TRUE(texte.contains(QStringLiteral("À côté de l'Astre 88, il hésite.")));
    // Parmi des astres au choix, seuls ceux qui entourent le palais sont nommés, et ce qui s'accorde
    // à eux suit leur nombre ; une liste en « et » reste entière.
    EXPECT_TRUE(texte.contains(QStringLiteral("Avec l'Astre 30, il gagne.")));
    EXPECT_TRUE(texte.contains(QStringLiteral("L'Astre 88 le calme.")));
    EXPECT_EQ(dessin::ResoutMarquesNombre(texte, true)
                  .count(QStringLiteral("L'Astre 30 ou l'Astre 88 veillent sur lui.")),
              1);
    EXPECT_TRUE(texte.contains(QStringLiteral("L'Astre 30 et l'Astre 79 le servent.")));
    // 20 est d'éclat moyen (2) : les deux lectures restent.
    EXPECT_TRUE(texte.contains(QStringLiteral("Lumineux, il rayonne ; terne, il s'efface.")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Lumineux, il peuple la maison ; terne, il la vide.")));
    ctx.astres.reference().fiches(20).Brillances(5) = 1;
    texte = composition::RedigeAspectsSecteur(ctx, reference, etat, 3, 5);
    EXPECT_FALSE(texte.contains(QStringLiteral("rayonne")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Terne, il s'efface.")));
    // Une phrase marquée d'un axe se juge de même, sa marque mise de côté.
    EXPECT_FALSE(texte.contains(QStringLiteral("peuple")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Terne, il la vide.")));
    ctx.astres.reference().fiches(20).Brillances(5) = 4;
    texte = composition::RedigeAspectsSecteur(ctx, reference, etat, 3, 5);
    EXPECT_TRUE(texte.contains(QStringLiteral("Lumineux, il rayonne.")));
    EXPECT_FALSE(texte.contains(QStringLiteral("efface")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Lumineux, il peuple la maison.")));
    EXPECT_FALSE(texte.contains(QStringLiteral("vide")));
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
         QStringLiteral("Le Trois de l'année passe aux Parents : une année rude.")},
        {composition::kSorteAnnuelle, 3, true, QStringLiteral("S5"), {}, QStringLiteral("Autre secteur.")},
    };
    EtatComposition etat;
    const QString natal = composition::RedigeAspectsSecteur(ctx, reference, etat, 2, 4);
    EXPECT_FALSE(natal.contains(QStringLiteral("natal du trois")));
    EXPECT_TRUE(natal.contains(QStringLiteral("natal du cinquante")));
    EXPECT_EQ(composition::LectureAnnuelle(ctx, reference, etat, 3),
              QStringLiteral("En 2026, le Trois de l'année passe aux Parents : une année rude."));
    // Sans copie, ou sans texte pour son secteur : rien.
    EXPECT_TRUE(composition::LectureAnnuelle(ctx, reference, etat, 60).isEmpty());
    ctx.theme.NumPalaisDestin = 1;
    EXPECT_TRUE(composition::LectureAnnuelle(ctx, reference, etat, 3).isEmpty());
}

} // namespace
