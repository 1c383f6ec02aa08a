/*
 * Checks that Typographie turns editor prose into French typography and leaves everything else
 * alone. The changes are curly apostrophes, a no-break space before a colon, percent sign or
 * inside guillemets, a narrow one before ? ! ;, and a space before an opening parenthesis. Times,
 * ratios, addresses, RTF, placeholders and paths must come back unchanged. A second pass must
 * change nothing. The array overload reads the pieces of a paragraph as one text, puts each change
 * in one piece, and reports whether anything changed.
 */
#include "shared/Texte.h"

#include <array>
#include <gtest/gtest.h>

namespace
{

// Les espaces invisibles écrites lisiblement : « _ » l'insécable, « ^ » la fine insécable.
QString Espaces(const char* texte)
{
    // Turns the readable markers into the real characters so the expected strings stay legible.
    QString t = QString::fromUtf8(texte);
    t.replace(u'_', QChar(0x00A0));
    t.replace(u'^', QChar(0x202F));
    return t;
}

struct CasProse
{
    const char* entree;
    const char* attendu;
};

TEST(Typographie, LaProsePrendLesEspacesEtLApostropheDUnEditeur)
{
    const CasProse cas[] = {
        {"L'astre d'Été", "L’astre d’Été"},
        {"Nom : Lê", "Nom_: Lê"},
        {"Nom: Lê", "Nom_: Lê"},
        {"Heure:", "Heure_:"},
        {"Quoi ? Vraiment! Oui;non ; si", "Quoi^? Vraiment^! Oui;non^; si"},
        {"Vraiment ?!", "Vraiment^?!"},
        {"part de 50% et 25 %.", "part de 50_% et 25_%."},
        {"un «mot» et « deux »", "un «_mot_» et «_deux_»"},
        {"11:09(heure solaire)", "11:09 (heure solaire)"},
        {"Décennie(34 ans)", "Décennie (34 ans)"},
        {"le(s) astre(s) né(e)", "le(s) astre(s) né(e)"},
        {"(fin) : suite", "(fin)_: suite"},
    };
    // Each input is run alone; the raw input is streamed on failure to name the case.
    for (const CasProse& c : cas)
        EXPECT_EQ(texte::Typographie(QString::fromUtf8(c.entree)), Espaces(c.attendu)) << c.entree;
}

TEST(Typographie, CeQuiNEstPasDeLaProseResteTelQuel)
{
    const std::array<const char*, 17> cas = {
        "dans le lecteur A:",
        "11:09",
        "02:00–04:00",
        "rapport 1:2",
        "http://exemple.fr/page?x=1&y=2",
        "ecrire a@b.fr",
        "4.50 et 3,25",
        "{\\rtf1\\ansi {\\b gras}\\par l\\'e9t\\'e9}",
        "%12% et %3%",
        "Page %d",
        "X =%2%",
        "Theme.pdf Dossiers/Lê Văn.tex",
        "C:\\Kelan\\Kelan.dlg",
        "[105-114]",
        "&amp; &nbsp; suite",
        "<b>Nom:</b>",
        "'",
    };
    // Every entry must come back identical, so none of these is treated as prose.
    for (const char* c : cas)
        EXPECT_EQ(texte::Typographie(QString::fromUtf8(c)), QString::fromUtf8(c)) << c;
}

TEST(Typographie, UnTexteDejaComposeNeChangePlus)
{
    const QString une = texte::Typographie(QStringLiteral("L'âge : « cinq » ans? (dit-il)"));
    EXPECT_EQ(une, Espaces("L’âge_: «_cinq_» ans^? (dit-il)"));
    // Feeding the composed text back in must return it unchanged, so the function can run more
    // than once over the same text.
    EXPECT_EQ(texte::Typographie(une), une);
}

TEST(Typographie, LesMorceauxDUnParagrapheSeLisentEnsemble)
{
    // « Nom » en gras, puis « : Lê » : l'espace devenue insécable reste dans son morceau, et
    // celle qu'ajoute un « ? » collé va au morceau du signe.
    std::array<QString, 3> morceaux = {QStringLiteral("Nom"), QStringLiteral(" : l'"), QStringLiteral("?")};
    EXPECT_TRUE(texte::Typographie(morceaux));
    EXPECT_EQ(morceaux[0], "Nom");
    EXPECT_EQ(morceaux[1], Espaces("_: l'"));
    EXPECT_EQ(morceaux[2], "?");

    // The apostrophe ending the first piece is still turned, because the next piece carries on the
    // word; the "?" stuck to "astre" gets its narrow space inside the second piece.
    std::array<QString, 2> apostrophe = {QStringLiteral("l'"), QStringLiteral("astre?")};
    EXPECT_TRUE(texte::Typographie(apostrophe));
    EXPECT_EQ(apostrophe[0], "l’");
    EXPECT_EQ(apostrophe[1], Espaces("astre^?"));

    std::array<QString, 2> rien = {QStringLiteral("11:09"), QStringLiteral(" Lê")};
    // Nothing here is prose to change, so the call returns false and the time stays as typed.
    EXPECT_FALSE(texte::Typographie(rien));
    EXPECT_EQ(rien[0], "11:09");
}

} // namespace
