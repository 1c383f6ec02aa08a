#include "calendar/DecalageLieu.h"
#include "chart/test_theme_essai.h"
#include "medical/Uranologie.h"
#include "platform/ephemeris/Ephemerides.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace
{

// L'uranologie telle que le programme l'écrit : thème de la personne d'essai pour le
// 1er mars 2024 à Paris, puis le rapport sur les vraies éphémérides, sa copie PDF relue.
TEST(UranologiePdf, DeLaPageAuPdfRelu)
{
    ASSERT_EQ(plateforme::PrepareEphemerides(), plateforme::SourceEphemerides::Fichiers);
    ProgrammeThemeEssai p;
    ASSERT_TRUE(p.prepare().ok());
    ASSERT_TRUE(p.donnees.paysEtude.ouvre(p.dossier.fichier("France.pys")).ok());
    p.donnees.CORRDATE2 =
        plateforme::Recordset::ouvre(p.donnees.paysEtude, QStringLiteral("DECALAGE")).valeur();
    p.donnees.Data2 = plateforme::Recordset::ouvre(p.donnees.paysEtude, QStringLiteral("France")).valeur();
    ASSERT_TRUE(p.donnees.Data2.FindFirst(QStringLiteral("Ville"), QStringLiteral("Paris")));
    calendrier::CalculeDecalageLieu(p.ctx.lieux, Lieux::Etude, 0.09);
    // Comme la fenêtre des modules : astres mobiles et portails pour ce thème.
    p.ctx.modes.MethodeAstresMobiles = true;
    p.ctx.modes.MethodePortails = true;
    ASSERT_TRUE(p.dresse().ok());

    page::ControlePage page;
    page.Action(3);
    medical::DonneesUranologie u;
    calendrier::ServicesFenetre fenetre{p.dialogues, {}};
    const auto r = medical::TraiteUranologie(page, p.ctx, u, p.donnees, fenetre, {});
    ASSERT_TRUE(r.ok()) << qPrintable(r.erreur().message);
    page.Action(6);
    const Resultat<QString> chemin =
        medical::SauveUranologiePdf(page, p.ctx, QStringLiteral(" Martin "), QStringLiteral("Léa"));
    ASSERT_TRUE(chemin.ok());
    EXPECT_TRUE(chemin.valeur().endsWith(QStringLiteral("Dossiers/Martin Léa/Uranologie.pdf")));
    if (qEnvironmentVariableIsSet("KELAN_GARDE_PDF"))
        QFile::copy(chemin.valeur(), qEnvironmentVariable("KELAN_GARDE_PDF"));

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), chemin.valeur(),
                     QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString lu = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    // Le thème dressé pour 1984 (naissance) n'égare pas l'année : ce sont les saisons de 2024.
    EXPECT_TRUE(lu.contains(QStringLiteral("Début Printemps : 04 février 2024")))
        << lu.left(1500).toStdString();
    EXPECT_TRUE(lu.contains(QStringLiteral("Date d'étude : ")));
    for (const char* attendu : {
             "Eléments d'Uranologie Chinoise",
             "Transits du Printemps, étoile L'Oiseau - Niao (Régulus - Alpha du Lion)",
             // Passage de Régulus à Paris le jour de l'équinoxe, heure solaire moyenne.
             "Equinoxe Printemps : 20 mars 2024 à 22:14 Heure solaire",
             "Transits de l'Hiver, étoile Le Sceau Solaire - Mao (Etha du Taureau)",
             "SATURNE = Jaune",
             "Bilan planétaire de la date d'étude",
             "Observation de la trajectoire de Mercure",
             "Calculs effectués suivant les algorithmes de",
         })
        EXPECT_TRUE(lu.contains(QString::fromUtf8(attendu))) << attendu;
    // Mars part en rétrogradation début décembre 2024 : la date en est notée à l'hiver.
    EXPECT_TRUE(lu.contains(QStringLiteral("/décembre/2024 Trajectoire Rétrograde")));
    // Les angles des étoiles : ascension droite moins 90°.
    EXPECT_NEAR(u.AngleNiao, 152.42 - 90, 0.1);
    EXPECT_GE(page.nombreFeuilles(), 4);
}

} // namespace
