// Les tables de référence livrées tiennent leurs invariants, et la vérification voit chaque faute.
#include "VerificationDonnees.h"
#include "composition/ReferenceComposition.h"
#include "support/DossierEssai.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{

// Every test here reads or copies this database built alongside the tests.
QString BaseLivree()
{
    return QDir(DossierEssai::donneesConstruites()).filePath(QStringLiteral("Kelan.dlg"));
}

TEST(DonneesReference, LaBaseLivreeEstSansFaute)
{
    plateforme::BaseDonnees base;
    // Opened read-only: this test must not change the delivered file.
    ASSERT_TRUE(base.ouvre(BaseLivree(), plateforme::BaseDonnees::Mode::LectureSeule).ok());
    const QStringList fautes = FautesDonneesReference(base);
    // On failure, the output lists every fault found, one per line.
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(u'\n').toStdString();
}

TEST(DonneesReference, LaBaseLivreeSeCharge)
{
    plateforme::BaseDonnees base;
    ASSERT_TRUE(base.ouvre(BaseLivree(), plateforme::BaseDonnees::Mode::LectureSeule).ok());
    auto lue = composition::ChargeReferenceComposition(base);
    ASSERT_TRUE(lue.ok()) << lue.erreur().detail.toStdString();
    const composition::ReferenceComposition& r = lue.valeur();
    // 35 groups and 13 sectors are the counts the verification also expects.
    EXPECT_EQ(r.groupes.size(), 35);
    EXPECT_EQ(r.secteurs.size(), 13);
    // Groups are looked up by position from 1 to 35; position 0 and position 36 both give nullptr.
    EXPECT_EQ(r.groupeALaPosition(9)->numordre, 9);
    EXPECT_EQ(r.groupeALaPosition(0), nullptr);
    EXPECT_EQ(r.groupeALaPosition(36), nullptr);
    EXPECT_EQ(r.astres(104).numelem, 4);
    EXPECT_FALSE(r.astres(104).AssistantsAttitresPrivilegies.isEmpty());
    // A column with no value is read as a null QString, not merely an empty one.
    EXPECT_TRUE(r.astres(2).AssistantsAttitres.isNull());
    // Sort -2 with number 0 must exist; the verification reports "sorte -2 et de numéro 0 absent"
    // when it is missing.
    EXPECT_NE(r.trouveAspect(-2, 0), nullptr);
    EXPECT_EQ(r.trouveAspect(-2, 6), nullptr);
    EXPECT_EQ(r.trouveSecteur(14), nullptr);
}

TEST(DonneesReference, UnTexteFixeAbsentDonneUnTexteVideEtUnAvertissement)
{
    composition::ReferenceComposition r;
    r.aspects.append({-2, 1, true, {}, {}, QStringLiteral("un")});
    r.aspects.append({-3, 2, true, {}, {}, QStringLiteral("deux")});
    // This first lookup succeeds, so the next call shows that a failed lookup does not reuse its
    // result.
    EXPECT_EQ(composition::TexteAspect(r, -2, 1), "un");
    int avertissements = 0;
    // A lambda used as a QtMessageHandler cannot capture anything, so the counter is reached
    // through a static pointer.
    static int* compteur = nullptr;
    compteur = &avertissements;
    const QtMessageHandler precedent = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString&)
        {
            // Only warnings are counted; other messages are swallowed while the handler is
            // installed.
            if (type == QtWarningMsg)
                ++*compteur;
        });
    // Ni le texte de la recherche précédente, ni celui d'une autre sorte.
    EXPECT_EQ(composition::TexteAspect(r, -2, 2), "");
    // The previous handler is restored before the count is checked, so a failing assertion cannot
    // leave the counter handler installed.
    qInstallMessageHandler(precedent);
    EXPECT_EQ(avertissements, 1);
}

// Chaque faute, posée sur une copie de la base livrée, est signalée.
TEST(DonneesReference, ChaqueFauteEstVue)
{
    const struct
    {
        const char* faute;
        const char* sql; // instructions séparées par des fins de ligne
        // A substring expected somewhere in the report; other faults may appear beside it.
        const char* signalee;
    } cas[] = {
        {"texte vide", "UPDATE SECTEUR SET Description = '  ' WHERE \"Numéro\" = 4",
         "SECTEUR ligne 4 : texte vide"},
        {"texte en double",
         "UPDATE ASPECTS SET Description = (SELECT Description FROM ASPECTS WHERE Ordre = 9011) "
         "WHERE Ordre = 9012",
         "texte en double"},
        {"« % » isolé", "UPDATE GROUPES SET Description = Description || ' à 50 %' WHERE numordre = 3",
         "GROUPES ligne 3 : « % » isolé"},
        {"marque hors des astres", "UPDATE GROUPES SET DescripMeta = 'Voir %115%.' WHERE numordre = 2",
         "GROUPES ligne 2 (aspects métaphysiques) : « % » isolé"},
        {"marque dans un texte fixe", "UPDATE ASPECTS SET Description = 'Voir %12%.' WHERE Ordre = 9031",
         "« % » isolé"},
        {"numelem et Element", "UPDATE ASTRES SET numelem = 2 WHERE numAstre = 8", "ASTRES 8 : numelem 2"},
        {"groupe inconnu", "UPDATE ASTRES SET GRP3 = '36' WHERE numAstre = 104",
         "ASTRES 104 : groupe « 36 » inconnu"},
        {"astre hors de son groupe", "UPDATE ASTRES SET GRP3 = '2' WHERE numAstre = 104",
         "ASTRES 104 : absent de la liste de son groupe 2"},
        {"disposition inconnue", "UPDATE ASTRES SET TYPEDISPO = 'Par le jour' WHERE numAstre = 5",
         "ASTRES 5 : disposition"},
        {"assistants mal formés", "UPDATE ASTRES SET AssistantsCommuns = '%12%,;%40%' WHERE numAstre = 8",
         "ASTRES 8 : liste AssistantsCommuns"},
        {"groupe en trop", "INSERT INTO GROUPES VALUES (36, '36', 'Autre', 'A1', 0, 0, 'Texte neuf.', NULL)",
         "36 groupes au lieu de 35"},
        {"disposition en moins", "DELETE FROM TYPEDISPO WHERE num = 8", "10 dispositions au lieu de 11"},
        {"liste de groupe mal formée", "UPDATE GROUPES SET listeAstres = 'A12, A40' WHERE numordre = 20",
         "GROUPES ligne 20 : liste d'astres"},
        {"code de groupe en double", "UPDATE GROUPES SET numgroupe = '4' WHERE numordre = 5",
         "GROUPES ligne 5 : code « 4 »"},
        {"rang de groupe", "UPDATE GROUPES SET numordre = 40 WHERE numordre = 7", "numordre 40"},
        {"texte fixe manquant", "DELETE FROM ASPECTS WHERE Ordre = 9010", "sorte -2 et de numéro 0 absent"},
        {"règles de secteur séparées",
         "INSERT INTO ASPECTS VALUES (1, 1, 1, 'S1,P0', NULL, 'Premier.'), (2, 1, 2, 'S2,P0', NULL, "
         "'Deuxième.'),"
         " (3, 1, 3, 'S1,P0,A5', NULL, 'Troisième.')",
         "ASPECTS ligne 3 (sorte 1) : règles de la sorte et du secteur séparées"},
        {"exclusion illisible", "INSERT INTO ASPECTS VALUES (1, 2, 1, 'S1,P0', 'deux', 'Premier.')",
         "exclusion « deux »"},
        {"élément séparé des autres",
         "UPDATE ELEMENTS SET Ordre = 30 WHERE Ordre = 3\n"
         "INSERT INTO ELEMENTS (Ordre, TypeEnergie, Element, DescriptionCarence) VALUES (6, 4, 'Homme', "
         "'Texte.')",
         "les cinq éléments ne se suivent pas"},
        {"énergies incomplètes", "DELETE FROM ELEMENTS WHERE TypeEnergie = 2 AND NumEnergie = 5",
         "les douze énergies"},
        {"mot Flash masqué", "UPDATE ELEMENTS SET Element = 'Bois' WHERE Ordre = 2",
         "la recherche de « Bois »"},
        {"texte Flash absent", "DELETE FROM ELEMENTS WHERE Element = 'Femme'",
         "pas de texte Flash « Femme »"},
        {"texte Flash vide", "UPDATE ELEMENTS SET DescriptionCarence = '  ' WHERE Element = 'Eau'",
         "ELEMENTS Flash « Eau » : texte vide"},
        {"texte Flash repris",
         "UPDATE ELEMENTS SET DescriptionCarence = (SELECT DescriptionCarence FROM ELEMENTS WHERE Element = "
         "'Homme') WHERE Element = 'Femme'",
         "ELEMENTS Flash « Femme » : texte en double"},
        {"secteur mal nommé", "UPDATE SECTEUR SET Nom = 'Individu' WHERE \"Numéro\" = 3",
         "SECTEUR ligne 3 : nom « Individu »"},
        {"introduction vide", "UPDATE CONFIG SET Credit = NULL", "CONFIG : introduction (Credit) vide"},
    };
    for (const auto& c : cas)
    {
        // A new folder for each case, so each fault is applied to its own copy and faults never
        // pile up.
        DossierEssai dossier(false);
        const QString copie = dossier.fichier(QStringLiteral("Kelan.dlg"));
        ASSERT_TRUE(QFile::copy(BaseLivree(), copie));
        // Owner read and write rights are set on the copy, so it can be written even if the source
        // was read-only.
        QFile(copie).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        plateforme::BaseDonnees base;
        // Opened without LectureSeule, so the UPDATE, INSERT and DELETE statements can run.
        ASSERT_TRUE(base.ouvre(copie).ok());
        // Each statement must succeed. Otherwise the case stops, rather than passing a check on a
        // fault that was never applied.
        for (const QString& instruction : QString::fromUtf8(c.sql).split(u'\n'))
            ASSERT_TRUE(base.execute(instruction).ok()) << c.faute;
        const QStringList fautes = FautesDonneesReference(base);
        // The report is joined first, so the expected text can be matched wherever it sits among
        // the other faults.
        EXPECT_TRUE(fautes.join(u'\n').contains(QString::fromUtf8(c.signalee)))
            << c.faute << " : " << fautes.join(u'\n').toStdString();
    }
}

} // namespace
