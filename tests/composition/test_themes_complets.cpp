// Sur des thèmes dressés pour des naissances tirées au hasard, avec les tables livrées : chaque
// secteur a son texte, et aucune marque d'astre ne reste dans les textes composés.
#include "ContexteEssai.h"
#include "chart/test_theme_essai.h"
#include "composition/AspectsSecteur.h"
#include "composition/Combinaisons.h"
#include "composition/ForceGroupes.h"
#include "shared/VueTheme.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <random>

namespace
{

TEST(ThemesComplets, ChaqueSecteurASonTexteSansMarqueRestante)
{
    ProgrammeThemeEssai programme;
    ASSERT_TRUE(programme.prepare().ok());
    // Chaque thème écrit sa fiche : sans attendre le disque, l'essai reste court.
    ASSERT_TRUE(programme.donnees.personnes.execute(QStringLiteral("PRAGMA synchronous = OFF")).ok());
    auto lue = composition::ChargeReferenceComposition(programme.donnees.reference);
    ASSERT_TRUE(lue.ok());
    const composition::ReferenceComposition& reference = lue.valeur();
    composition::EtatComposition etat;
    Contexte& ctx = programme.ctx;
    ctx.modes.MethodePortails = true;
    ctx.modes.MethodeAstresMobiles = true;
    // Pas de copie PDF de chaque thème : « Dossiers » est un fichier, la copie est refusée d'emblée.
    QFile bloque(programme.dossier.fichier(QStringLiteral("Dossiers")));
    ASSERT_TRUE(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    const QtMessageHandler precedent =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QRegularExpression marque(QStringLiteral("%[0-9]+%"));
    std::mt19937 hasard(20261214);
    std::uniform_int_distribution<int> annee(1920, 2030), mois(1, 12), jour(1, 28), heure(0, 23),
        minute(0, 59);
    int combinaisons = 0;
    for (int naissance = 0; naissance < 200; ++naissance)
    {
        const int a = annee(hasard), m = mois(hasard), j = jour(hasard), h = heure(hasard),
                  mn = minute(hasard);
        ctx.lieux.DateNaissanceCorrigee = ValeurDate::depuis(a, m, j, h, mn);
        ctx.panneauNaissance.Homme = naissance % 2 == 0;
        ASSERT_TRUE(programme.dresse().ok()) << a << "-" << m << "-" << j;
        const std::string quand =
            QStringLiteral("%1/%2/%3 %4:%5").arg(j).arg(m).arg(a).arg(h).arg(mn).toStdString();
        for (int p = 1; p <= 12; ++p)
        {
            const int secteur = (p - ctx.theme.NumPalaisDestin + 12) % 12 + 1;
            const QString aspects =
                composition::RedigeAspectsSecteur(ctx.vueTheme(), reference, etat, secteur, p);
            EXPECT_FALSE(aspects.isEmpty()) << quand << " secteur " << secteur;
            const QString periode =
                composition::EvalueCombinaisons(ctx.vueTheme(), reference, etat, secteur, p);
            combinaisons += periode.isEmpty() ? 0 : 1;
            const QString groupes =
                composition::RedigeForceGroupes(ctx.vueTheme(), reference, etat, secteur, p);
            QString astres;
            const TypePalais& palais = ctx.palais.TabPalais(p);
            for (int i = 1; i <= TypePalais::kLignes; ++i)
                for (int n :
                     {palais.AstresPrimaires(i), palais.AstresSecondaires(i), palais.AstresTertiaires(i)})
                    if (n > 0)
                        astres += composition::TrouveAspectsAstre(ctx.vueTheme(), reference, etat,
                                                                  QStringLiteral("A%1").arg(n), secteur, p);
            for (const QString& texte : {aspects, periode, groupes, etat.ProfilDominant, astres})
                EXPECT_FALSE(marque.match(texte).hasMatch()) << quand << " : " << texte.toStdString();
        }
    }
    qInstallMessageHandler(precedent);
    // Les règles de période s'appliquent à une part des palais, sans être rares.
    EXPECT_GT(combinaisons, 100);
}

} // namespace
