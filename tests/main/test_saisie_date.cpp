#include "main/SaisieDate.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using principal::CoteDate;
using principal::SaisieDate;

namespace
{

SaisieDate saisie(CoteDate cote, const char* date)
{
    SaisieDate s(cote);
    s.setDate(*ValeurDate::lisJJMMAAAA(QString::fromLatin1(date)));
    return s;
}

// Frappe de plusieurs chiffres dans une zone qui montre `texte` : la zone prend le texte rendu
// à chaque chiffre.
SaisieDate::Frappe tape(SaisieDate& s, const QString& chiffres, int curseur, QString texte)
{
    SaisieDate::Frappe f{texte, curseur, false};
    for (const QChar c : chiffres)
        f = s.tapeChiffre(c, f.curseur, f.texte).value();
    return f;
}

struct CasFrappe
{
    const char* depart;
    int curseur;
    const char* chiffres;
    const char* attendu;
    int curseurApres;
    bool complete;
};

TEST(SaisieDate, LesChiffresRestentTelsQueTapesJusquALaFinDeLAnnee)
{
    const CasFrappe cas[] = {
        // Un chiffre de jour, puis le second : le curseur passe au mois.
        {"15/06/1975", 0, "1", "1 /06/1975", 1, false},
        {"15/06/1975", 2, "12", "12/06/1975", 3, false},
        {"15/06/1975", 3, "11", "15/11/1975", 6, false},
        // L'année se tape en quatre chiffres ; le quatrième achève la date.
        {"15/06/1975", 6, "198", "15/06/198 ", 9, false},
        {"15/06/1975", 6, "1983", "15/06/1983", 1, true},
        {"15/06/1975", 10, "2024", "15/06/2024", 1, true},
        // Le jour entier de bout en bout, sans qu'un jour soit ramené au mois encore montré.
        {"01/01/1970", 0, "29021992", "29/02/1992", 1, true},
        {"15/02/2001", 0, "31", "31/02/2001", 3, false},
        {"15/06/1975", 3, "0", "15/0 /1975", 4, false},
        // Des chiffres qui ne font pas une date restent aussi : la vérification les refusera.
        {"15/06/1975", 6, "0012", "15/06/0012", 1, true},
    };
    for (const CasFrappe& c : cas)
    {
        SaisieDate s = saisie(CoteDate::Naissance, c.depart);
        const SaisieDate::Frappe f = tape(s, QString::fromLatin1(c.chiffres), c.curseur, s.texte());
        EXPECT_EQ(f.texte, QString::fromLatin1(c.attendu)) << c.depart << " + " << c.chiffres;
        EXPECT_EQ(f.curseur, c.curseurApres) << c.depart << " + " << c.chiffres;
        EXPECT_EQ(f.complete, c.complete) << c.depart << " + " << c.chiffres;
        // La date retenue ne bouge pas pendant la frappe.
        EXPECT_EQ(s.texte(), QString::fromLatin1(c.depart));
    }
}

TEST(SaisieDate, UnChiffreResteDansSonTamponQuandLeCurseurChangeDeChamp)
{
    SaisieDate s = saisie(CoteDate::Naissance, "15/06/1975");
    SaisieDate::Frappe f = tape(s, "1", 0, s.texte());
    f = tape(s, "1", 3, f.texte);
    // Le second chiffre du jour complète le premier, tapé avant d'aller au mois.
    f = tape(s, "2", 0, f.texte);
    EXPECT_EQ(f.texte, "12/1 /1975");
    EXPECT_EQ(f.curseur, 3);
    // La zone reprend le focus : les tampons repartent de zéro.
    s.videTampons();
    f = tape(s, "2", 3, f.texte);
    EXPECT_EQ(f.texte, "12/2 /1975");
}

TEST(SaisieDate, UnCaractereQuiNEstPasUnChiffreNeChangeRien)
{
    SaisieDate s = saisie(CoteDate::Etude, "15/06/1975");
    for (const QChar c : QStringLiteral("a -+/٣"))
        EXPECT_FALSE(s.tapeChiffre(c, 0, s.texte()).has_value()) << int(c.unicode());
    // Le tampon du jour est resté vide : un chiffre seul commence le jour.
    EXPECT_EQ(tape(s, "3", 0, s.texte()).texte, "3 /06/1975");
}

TEST(SaisieDate, UnTexteDeZoneSeLitSeulementQuandIlFormeUneDatePossible)
{
    struct Cas
    {
        const char* texte;
        const char* date; // nullptr : refusé
        const char* message;
    };
    const Cas cas[] = {
        {"29/02/2000", "29/02/2000", nullptr},
        {"2 /06/1975", "02/06/1975", nullptr},
        {" 2/6 /1975", "02/06/1975", nullptr},
        {"29/02/1900", nullptr, "La date « 29/02/1900 » n'existe pas."},
        {"31/04/2021", nullptr, "La date « 31/04/2021 » n'existe pas."},
        {"15/0 /1975", nullptr, "La date « 15/0 /1975 » n'existe pas."},
        {"15/13/1975", nullptr, "La date « 15/13/1975 » n'existe pas."},
        {"15/06/198 ", nullptr, "La date « 15/06/198 » n'existe pas."},
        {"  /  /    ", nullptr, "La date « /  / » n'existe pas."},
        {"1/06/1975", nullptr, "La date « 1/06/1975 » n'existe pas."},
        {"01/01/0299", nullptr, "L'année de la date « 01/01/0299 » doit être comprise entre 300 et 9998"},
        {"01/01/9999", nullptr, "L'année de la date « 01/01/9999 » doit être comprise entre 300 et 9998"},
    };
    for (const Cas& c : cas)
    {
        const Resultat<ValeurDate> lu = SaisieDate::lisSaisie(QString::fromUtf8(c.texte));
        if (c.date)
        {
            ASSERT_TRUE(lu.ok()) << c.texte;
            EXPECT_EQ(lu->formatJJMMAAAA(), QString::fromLatin1(c.date)) << c.texte;
            continue;
        }
        ASSERT_FALSE(lu.ok()) << c.texte;
        EXPECT_TRUE(lu.erreur().message.startsWith(QString::fromUtf8(c.message)))
            << lu.erreur().message.toStdString();
        EXPECT_TRUE(lu.erreur().message.endsWith("rien n'a été enregistré.")) << c.texte;
    }
}

struct CasFleche
{
    CoteDate cote;
    int sens;
    int curseur;
    const char* depart;
    const char* attendu;
    int curseurApres;
};

TEST(SaisieDate, LesFlechesFontAvancerLeChampDuCurseur)
{
    const CasFleche cas[] = {
        {CoteDate::Naissance, 1, 10, "15/06/1975", "15/06/1976", 7},
        {CoteDate::Naissance, 1, 2, "15/06/1975", "15/07/1975", 4},
        {CoteDate::Naissance, 1, 1, "31/12/1999", "01/01/2000", 1},
        {CoteDate::Etude, 1, 4, "31/01/2001", "28/02/2001", 4},
        // Vers le bas, les places ne sont pas les mêmes, ni d'une zone à l'autre.
        {CoteDate::Naissance, -1, 2, "15/06/1975", "14/06/1975", 1},
        {CoteDate::Naissance, -1, 3, "15/06/1975", "15/05/1975", 4},
        {CoteDate::Etude, -1, 3, "15/06/1975", "14/06/1975", 1},
        {CoteDate::Etude, -1, 6, "15/06/1975", "15/05/1975", 4},
        {CoteDate::Etude, -1, 7, "29/02/2000", "28/02/1999", 7},
        // Aux limites des années, le pas est repris aussitôt.
        {CoteDate::Etude, 1, 8, "15/06/9998", "15/06/9998", 7},
        {CoteDate::Naissance, -1, 8, "15/06/0300", "15/06/0300", 7},
    };
    for (const CasFleche& c : cas)
    {
        SaisieDate s = saisie(c.cote, c.depart);
        EXPECT_EQ(s.pasFleche(c.sens, c.curseur), c.curseurApres)
            << c.depart << " " << c.sens << " " << c.curseur;
        EXPECT_EQ(s.texte(), QString::fromLatin1(c.attendu)) << c.depart << " " << c.sens << " " << c.curseur;
    }
}

TEST(SaisieDate, UneAnneeHorsDesLimitesEstRamenee)
{
    SaisieDate s(CoteDate::Naissance);
    // Un 29 février d'une année ramenée devient un 28.
    s.setDate(ValeurDate::depuis(296, 2, 29));
    EXPECT_EQ(s.texte(), "28/02/0300");
}

} // namespace
