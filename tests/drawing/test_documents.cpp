/*
 * Checks how a person's name becomes a single folder name and how PDF copies are saved under it.
 * NomDossierPersonne trims the name, turns separators and reserved characters into underscores,
 * refuses empty names and dot names, and shortens long names under a byte limit. SauvePdfDossier
 * writes into Dossiers/<name>/ below a given directory and returns a result rather than stopping.
 * StartDoc opens a document through an injected desktop opener and reports failures through
 * scripted dialogs.
 */
#include "drawing/Documents.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "shared/Contexte.h"
#include "shared/Texte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(Documents, NomDeDossierSur)
{
    struct Cas
    {
        const char* nom;
        // A null expectation means the result must be an error.
        const char* attendu; // nul : refusé
    };
    // Each reserved character becomes one underscore: "x<y>:\"|?*" has nine characters and gives
    // x_y followed by six underscores. Dots stay when other characters surround them, so
    // "../../etc" becomes ".._.._etc". Only names left empty, "." or ".." are refused.
    for (const Cas& c : {Cas{"Martin Léa", "Martin Léa"}, Cas{"  Dupont Jean ", "Dupont Jean"},
                         Cas{"../../etc", ".._.._etc"}, Cas{"a/b\\c", "a_b_c"},
                         Cas{"x<y>:\"|?*", "x_y______"}, Cas{"tab\there", "tab_here"}, Cas{"..", nullptr},
                         Cas{".", nullptr}, Cas{"  ", nullptr}, Cas{"", nullptr}})
    {
        const Resultat<QString> r = dessin::NomDossierPersonne(QString::fromUtf8(c.nom));
        if (c.attendu)
        {
            ASSERT_TRUE(r.ok()) << c.nom;
            EXPECT_EQ(r.valeur(), QString::fromUtf8(c.attendu)) << c.nom;
        }
        else
            EXPECT_FALSE(r.ok()) << c.nom;
    }
    // Three hundred letters come back at 200 UTF-8 bytes or fewer, and at least the first 150
    // letters are kept.
    const QString long300 = dessin::NomDossierPersonne(QString(300, 'a')).valeur();
    EXPECT_LE(long300.toUtf8().size(), 200);
    EXPECT_TRUE(long300.startsWith(QString(150, 'a')));
}

TEST(Documents, NomTropLongPourUnFichierRaccourci)
{
    // Environ 85 caractères chinois ou vietnamiens : plus de 255 octets en UTF-8.
    const QString chinois =
        QString::fromUtf8("王").repeated(45) + QLatin1Char(' ') + QString::fromUtf8("明").repeated(42);
    // « Nguyễn » écrit lettre et accents séparés (forme décomposée).
    const QString vietnamien =
        (QString::fromUtf8("Nguye") + QChar(0x0302) + QChar(0x0303) + QLatin1String("n ")).repeated(20);
    // The Chinese name has 88 characters, 87 of them three bytes each in UTF-8, so 262 bytes in
    // all. This is over 255, so it must be shortened. The x and y variants differ only after the
    // cut point.
    for (const QString& nom :
         {chinois, vietnamien, chinois + QLatin1String("x"), chinois + QLatin1String("y")})
    {
        const Resultat<QString> r = dessin::NomDossierPersonne(nom);
        ASSERT_TRUE(r.ok());
        EXPECT_LE(r.valeur().toUtf8().size(), 255);
        // Coupé entre deux lettres entières : la dernière garde ses accents.
        const QString sansEmpreinte = r.valeur().section(QLatin1Char('~'), 0, 0);
        EXPECT_TRUE(nom.startsWith(sansEmpreinte));
        EXPECT_NE(sansEmpreinte.back().category(), QChar::Mark_NonSpacing);
        EXPECT_FALSE(sansEmpreinte.endsWith(QStringLiteral("Nguye")));
    }
    // Names that differ only beyond the cut must still give different folders.
    EXPECT_NE(dessin::NomDossierPersonne(chinois + QLatin1String("x")).valeur(),
              dessin::NomDossierPersonne(chinois + QLatin1String("y")).valeur());
}

class CopiesPdf : public ::testing::Test
{
protected:
    // The fixture records a one-sheet landscape document with a single text. The trailing slash
    // lets the tests append "Dossiers" directly.
    CopiesPdf()
    {
        page.setOrientation(page::ControlePage::kPaysage);
        page.Action(page::ActionPage::NouveauDocument);
        dessin::RemetMargeGauche(page);
        dessin::InscritTexte(page, ctx, 10, 10, QStringLiteral("Page de Léa"));
        page.Action(page::ActionPage::FinDocument);
        repertoire = dossier.path() + QLatin1Char('/');
    }

    QTemporaryDir dossier;
    QString repertoire;
    page::ControlePage page;
    Contexte ctx;
};

TEST_F(CopiesPdf, CreeLesDossiersPuisEcritSeulementLeFichier)
{
    // The first save creates Dossiers/Martin Léa and returns the file's path. A second save in the
    // same folder must leave exactly two files there, so nothing else is written.
    const Resultat<QString> r =
        dessin::SauvePdfDossier(page, repertoire, QStringLiteral("Martin Léa"), "Theme.pdf");
    ASSERT_TRUE(r.ok()) << r.erreur().detail.toStdString();
    EXPECT_EQ(r.valeur(), QDir(repertoire).filePath("Dossiers/Martin Léa/Theme.pdf"));
    EXPECT_TRUE(QFile::exists(r.valeur()));
    ASSERT_TRUE(
        dessin::SauvePdfDossier(page, repertoire, QStringLiteral("Martin Léa"), "Calendrier.pdf").ok());
    EXPECT_EQ(QDir(repertoire + "Dossiers/Martin Léa").entryList(QDir::Files).size(), 2);
}

TEST_F(CopiesPdf, UnNomTropLongAQuandMemeSaCopie)
{
    const QString nom = QString::fromUtf8("Trần Thị ") + QString::fromUtf8("王明").repeated(42);
    // A name over 255 bytes is shortened, not refused, and the folder still starts with the name's
    // beginning.
    const Resultat<QString> r = dessin::SauvePdfDossier(page, repertoire, nom, "Theme.pdf");
    ASSERT_TRUE(r.ok()) << r.erreur().detail.toStdString();
    EXPECT_TRUE(QFile::exists(r.valeur()));
    EXPECT_TRUE(r.valeur().startsWith(QDir(repertoire).filePath("Dossiers/Trần Thị 王明")));
}

TEST_F(CopiesPdf, UnNomNeSortJamaisDeDossiers)
{
    // After the separators are replaced, the name stays inside Dossiers. A bare ".." is refused,
    // and "../" in a file name becomes ".._".
    const Resultat<QString> r =
        dessin::SauvePdfDossier(page, repertoire, QStringLiteral("../../hors"), "Theme.pdf");
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.valeur().startsWith(QDir(repertoire).filePath("Dossiers/")));
    EXPECT_FALSE(dessin::SauvePdfDossier(page, repertoire, QStringLiteral(".."), "Theme.pdf").ok());
    const Resultat<QString> fichier =
        dessin::SauvePdfDossier(page, repertoire, QStringLiteral("Léa"), "../Theme.pdf");
    ASSERT_TRUE(fichier.ok());
    EXPECT_EQ(fichier.valeur(), QDir(repertoire).filePath("Dossiers/Léa/.._Theme.pdf"));

    // Un lien qui mènerait ailleurs est refusé.
    QTemporaryDir ailleurs;
    // Dossiers/Lien is a symbolic link to another temporary directory. Saving for the name "Lien"
    // must fail and leave that directory empty.
    ASSERT_TRUE(QDir().mkpath(repertoire + "Dossiers"));
    ASSERT_TRUE(QFile::link(ailleurs.path(), repertoire + "Dossiers/Lien"));
    EXPECT_FALSE(dessin::SauvePdfDossier(page, repertoire, QStringLiteral("Lien"), "Theme.pdf").ok());
    EXPECT_TRUE(QDir(ailleurs.path()).isEmpty());
}

TEST_F(CopiesPdf, UnEchecEstRenduSansArreterLAppelant)
{
    // « Dossiers » est un fichier : le dossier de la personne ne peut pas être créé.
    QFile bloque(repertoire + "Dossiers");
    // A plain file named Dossiers blocks creating the person's folder, so the save must return an
    // error with a message.
    ASSERT_TRUE(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    const Resultat<QString> r = dessin::SauvePdfDossier(page, repertoire, QStringLiteral("Léa"), "Theme.pdf");
    ASSERT_FALSE(r.ok());
    EXPECT_FALSE(r.erreur().message.isEmpty());
}

TEST(Documents, OuvertureParLeBureau)
{
    QTemporaryDir dossier;
    const QString guide = dossier.filePath("guide.pdf");
    QFile f(guide);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    // Each case gives the document, what the desktop opener returns, the expected message (empty
    // for none), and whether the opener should be called.
    struct Cas
    {
        QString doc;
        bool bureauOuvre;
        QString message; // vide : aucun message
        bool bureauAppele;
    };
    // An existing file opened successfully gives no message. When opening fails, the message names
    // the document type. A missing file gives a message and never reaches the opener. A web
    // address goes straight to the opener.
    const Cas cas[] = {
        {guide, true, {}, true},
        {guide, false,
         "Aucun programme n'est associé à ce type de document.\rInstallez un programme de ce type : lecteur "
         "de documents PDF.",
         true},
        {dossier.filePath("credit.pdf"), true,
         "Le document « credit.pdf » est introuvable.\rRéinstallez Kelan pour le retrouver.", false},
        {"https://example.org/", true, {}, true},
    };
    for (const Cas& c : cas)
    {
        plateforme::DialoguesScriptes dialogues;
        QUrl demandee;
        // The opener records the URL it receives and returns the scripted outcome, so an empty URL
        // means it was never called.
        dessin::StartDoc(dialogues, c.doc, "Lecteur de documents PDF",
                         [&](const QUrl& url)
                         {
                             demandee = url;
                             return c.bureauOuvre;
                         });
        EXPECT_EQ(!demandee.isEmpty(), c.bureauAppele) << c.doc.toStdString();
        if (c.message.isEmpty())
            EXPECT_TRUE(dialogues.messages.isEmpty()) << c.doc.toStdString();
        else
        {
            ASSERT_EQ(dialogues.messages.size(), 1);
            // The expected text is passed through texte::Typographie before comparing, and "\r"
            // separates its two lines.
            EXPECT_EQ(dialogues.messages[0].texte, texte::Typographie(c.message));
        }
    }
}

} // namespace
