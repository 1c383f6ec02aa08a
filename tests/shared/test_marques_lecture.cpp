// Les marques des textes de lecture : une phrase ou un membre ne s'imprime que si ses conditions
// valent et que son côté d'axe est gardé ; une énumération se réduit aux astres présents et son
// accord suit ; ce qu'une coupe laisse (blancs, virgules, minuscule en tête) se répare.
#include "shared/MarquesLecture.h"

#include <QSet>
#include <gtest/gtest.h>

namespace
{

using texte::Condition;

// Un thème d'essai : les astres 30 et 83 dans le palais, 41 en face ; l'astre du texte au degré 4 ;
// une femme de 45 ans. Le côté gardé de « enfants » est Moins, « amis » est partagé.
texte::JugeLecture JugeEssai()
{
    texte::JugeLecture j;
    // Keeps, in list order, the condition's stars found on the side its kind names: Ici looks in
    // {30, 83}, Face in {41}, Autour in both, and any other kind finds none. For autour:41/58/30
    // this gives {41, 30}.
    const auto presents = [](const Condition& c)
    {
        const QSet<int> ici{30, 83};
        const QSet<int> face{41};
        QVector<int> p;
        for (int n : c.astres)
        {
            const bool la = c.sorte == Condition::Sorte::Ici      ? ici.contains(n)
                            : c.sorte == Condition::Sorte::Face   ? face.contains(n)
                            : c.sorte == Condition::Sorte::Autour ? ici.contains(n) || face.contains(n)
                                                                  : false;
            if (la)
                p.append(n);
        }
        return p;
    };
    j.presents = presents;
    // Captures presents by value and judges against a fixed theme: a brightness degree of 4, a
    // woman, aged 45.
    j.vaut = [presents](const Condition& c)
    {
        bool vrai = true;
        switch (c.sorte)
        {
        case Condition::Sorte::Eclat:
            vrai = 4 >= c.degreMin && 4 <= c.degreMax;
            break;
        case Condition::Sorte::Sexe:
            vrai = !c.homme;
            break;
        case Condition::Sorte::Age:
            // The age range is closed below and open above, so 45 meets age>=40,age<60 and fails
            // age<30.
            vrai = 45 >= c.ageMin && 45 < c.ageMax;
            break;
        case Condition::Sorte::Branche:
            // Only lists containing 3 hold, so branche:3/4/5 prints, branche:9/10 does not, and
            // !branche:9 does.
            vrai = c.astres.contains(3); // le palais du Tigre
            break;
        default:
        {
            const qsizetype n = presents(c).size();
            // With tous every listed star must be present, otherwise one is enough. For
            // autour:41+58 only 41 is found, 1 ≠ 2, so "I." is dropped, while autour:41+30 keeps
            // "H.".
            vrai = c.tous ? n == c.astres.size() : n > 0;
        }
        }
        // Negation is applied last, so !ici:30 is false because 30 is present.
        return c.nie ? !vrai : vrai;
    };
    // For "enfants" only the negative side is kept; "amis" keeps neither side; every other axis
    // keeps both. That is why only "Peu." and "Robuste." survive.
    j.garde = [](const QString& axe, int cote) { return axe == u"enfants" ? cote < 0 : axe != u"amis"; };
    return j;
}

TEST(MarquesLecture, PhrasesEtMembresSelonLeTheme)
{
    const struct
    {
        const char* cas;
        const char* texte;
        const char* rendu;
    } cas[] = {
        {"texte sans marque", "Un texte simple ; %12% y est.", "Un texte simple ; %12% y est."},
        {"phrases gardées", "⟦0 A.⟧ ⟦0,ici:83 B.⟧ \\par ⟦0 C.⟧", "A. B. \\par C."},
        {"condition fausse", "⟦0 A.⟧ ⟦0,ici:58 B.⟧ ⟦0,!ici:30 C.⟧ ⟦0 D.⟧", "A. D."},
        {"paragraphe vidé", "⟦0 A.⟧ \\par ⟦0,ici:58 B.⟧ \\par ⟦0 C.⟧", "A. \\par C."},
        {"côtés d'axes",
         "⟦enfants+ Beaucoup.⟧ ⟦enfants- Peu.⟧ ⟦amis+ Fidèles.⟧ ⟦amis- Creux.⟧ ⟦sante+ Robuste.⟧",
         "Peu. Robuste."},
        {"face et autour", "⟦0,face:41 F.⟧ ⟦0,face:30 G.⟧ ⟦0,autour:41+30 H.⟧ ⟦0,autour:41+58 I.⟧", "F. H."},
        {"éclat", "⟦0,brillant Brille.⟧ ⟦0,dechu Tombe.⟧ ⟦0,!brillant Terne.⟧ ⟦0,!dechu X.⟧", "Brille. X."},
        {"sexe et âge", "⟦0,homme Lui.⟧ ⟦0,femme Elle.⟧ ⟦0,age<30 Jeune.⟧ ⟦0,age>=40,age<60 Mûre.⟧",
         "Elle. Mûre."},
        {"branche du palais",
         "⟦0,branche:3/4/5 Au Tigre.⟧ ⟦0,branche:9/10 Au Singe.⟧ ⟦0,!branche:9 Ailleurs.⟧",
         "Au Tigre. Ailleurs."},
        {"membre gardé", "⟦0 Il gagne⦃ici:83 , avec %83% à ses côtés⦄.⟧", "Il gagne, avec %83% à ses côtés."},
        {"membre ôté", "⟦0 Il gagne⦃ici:58 , avec %58% à ses côtés⦄.⟧", "Il gagne."},
        {"membre de tête ôté", "⟦0 ⦃ici:58 Avec %58%, ⦄il gagne.⟧", "Il gagne."},
        {"membre de tête ôté, marque de genre", "⟦0 ⦃ici:58 Avec %58%, ⦄[le natif|la native] gagne.⟧",
         "[Le natif|La native] gagne."},
        {"énumération au choix réduite", "⟦0,ici:30/58/83 %30%, %58% ou %83% ⟨veille|veillent⟩.⟧",
         "%30% ou %83% veillent."},
        {"énumération réduite à un astre", "⟦0,ici:58/83 %58% ou %83% ⟨veille|veillent⟩.⟧", "%83% veille."},
        {"énumération en et réduite", "⟦0,autour:41/58/30 %41%, %58% et %30% ⟨règne|règnent⟩.⟧",
         "%41% et %30% règnent."},
        {"énumération d'un membre", "⟦0 Il gagne⦃ici:58/83  avec %58% ou %83%⦄.⟧", "Il gagne avec %83%."},
        {"énumération entière", "⟦0,ici:30/83 %30% ou %83% ⟨veille|veillent⟩.⟧",
         "%30% ou %83% ⟨veille|veillent⟩."},
        {"liste de tous", "⟦0,ici:30+83 %30% et %83% ⟨veille|veillent⟩.⟧", "%30% et %83% ⟨veille|veillent⟩."},
    };
    // Every case is parsed, then rendered with the same judge; the case label is streamed on
    // failure.
    const texte::JugeLecture juge = JugeEssai();
    for (const auto& c : cas)
        EXPECT_EQ(texte::RendsLecture(texte::AnalyseLecture(QString::fromUtf8(c.texte)), juge),
                  QString::fromUtf8(c.rendu))
            << c.cas;
}

TEST(MarquesLecture, HorsDUnPalaisToutResteSansMarque)
{
    // DefaitMarques judges nothing: each sentence and member is kept whole and only the tags,
    // conditions and brackets go.
    EXPECT_EQ(texte::DefaitMarques(QStringLiteral("⟦0 A.⟧ ⟦enfants+ B⦃ici:58 , avec %58%⦄.⟧ ⟦0,homme C.⟧")),
              QStringLiteral("A. B, avec %58%. C."));
    // Each axis side is listed in order of appearance, + as 1 and - as -1; the neutral 0 tag adds
    // nothing.
    EXPECT_EQ(
        texte::AxesDuTexte(QStringLiteral("⟦amis+ a.⟧ ⟦0 b.⟧ ⟦enfants- c.⟧")),
        (QVector<std::pair<QString, int>>{{QStringLiteral("amis"), 1}, {QStringLiteral("enfants"), -1}}));
}

TEST(MarquesLecture, CeQueLAnalyseNeComprendPas)
{
    const struct
    {
        const char* cas;
        const char* texte;
    } cas[] = {
        {"étiquette inconnue", "⟦0,partout A.⟧"},
        {"liste mêlée", "⟦0,ici:3+4/5 A.⟧"},
        {"astre hors table", "⟦0,ici:115 A.⟧"},
        {"âge nié", "⟦0,!age<30 A.⟧"},
        {"branche hors des douze", "⟦0,branche:13 A.⟧"},
        {"membre sans conditions", "⟦0 A ⦃B⦄.⟧"},
        {"membre dans un membre", "⟦0 A ⦃ici:3 B ⦃ici:4 C⦄⦄.⟧"},
        {"marque sans fin", "⟦0 A. ⟦0 B.⟧"},
        {"fin sans début", "⟦0 A.⟧ B.⟧"},
        {"sans étiquette de sens", "⟦ici:3 A.⟧"},
    };
    // Each malformed text must yield at least one defect.
    for (const auto& c : cas)
        EXPECT_FALSE(texte::AnalyseLecture(QString::fromUtf8(c.texte)).defauts.isEmpty()) << c.cas;
    // One tag mixing an axis side, an alternative list, a negated all-of list, a brightness
    // condition and an age, plus a member conditioned on sex, must parse with no defect.
    EXPECT_TRUE(
        texte::AnalyseLecture(QStringLiteral("⟦enfants-,ici:3/4,!face:5+6,dechu:83,age>=60 A ⦃homme B⦄.⟧"))
            .defauts.isEmpty());
}

} // namespace
