// Les invariants des tables de référence sur lesquels le calcul s'appuie sans les relire.
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "shared/TablesNoms.h"
#include "support/DossierEssai.h"

#include <QDir>
#include <gtest/gtest.h>
#include <set>

namespace
{

// Opens the built reference base read-only and the named table. A failure is only recorded, and a
// default Recordset comes back so the caller's own checks report it. The caller keeps base for the
// whole test.
plateforme::Recordset ouvreReference(plateforme::BaseDonnees& base, const QString& table)
{
    EXPECT_TRUE(base.ouvre(QDir(DossierEssai::donneesConstruites()).filePath("Kelan.dlg"),
                           plateforme::BaseDonnees::Mode::LectureSeule)
                    .ok());
    auto r = plateforme::Recordset::ouvre(base, table);
    EXPECT_TRUE(r.ok());
    return r.ok() ? std::move(r).valeur() : plateforme::Recordset{};
}

// Rows 1 to 60 follow the cycle where stems repeat every ten and branches every twelve.
TEST(Arbres, SoixanteCouplesDansLOrdreDuCycle)
{
    plateforme::BaseDonnees base;
    plateforme::Recordset arbres = ouvreReference(base, "ARBRES");
    const TablesNoms noms = TablesNoms::standard();
    ASSERT_EQ(arbres.RecordCount(), 60);
    std::set<QString> troncsDuTigre;
    int n = 0;
    for (arbres.MoveFirst(); !arbres.estEOF(); arbres.MoveNext())
    {
        ++n;
        // For n = 13 the stem is 12 % 10 + 1 = 3 and the branch is 12 % 12 + 1 = 1.
        const int tronc = (n - 1) % 10 + 1;
        const int branche = (n - 1) % 12 + 1;
        EXPECT_EQ(arbres["num"].toInt(), n);
        // Stem names are matched without regard to case, while branch and animal names must match
        // exactly.
        EXPECT_EQ(arbres["Tronc"].toString().toUpper(), noms.NomsTroncs(tronc).toUpper()) << n;
        EXPECT_EQ(arbres["ArbreChinois"].toString(), noms.NomsBranches(branche)) << n;
        EXPECT_EQ(arbres["Arbre"].toString(), noms.NomsAnimaux(branche)) << n;
        EXPECT_EQ(arbres["Numsigne"].toInt(), branche) << n;
        EXPECT_EQ(arbres["Qualite"].toString(), n % 2 == 1 ? "YANG" : "YIN") << n;
        EXPECT_FALSE(arbres["caracsigne"].toString().isEmpty());
        if (arbres["ArbreChinois"].toString().compare("DAN", Qt::CaseInsensitive) == 0)
            troncsDuTigre.insert(arbres["Tronc"].toString());
    }
    // Stem and branch indices both take the parity of n - 1, so each branch meets exactly five
    // stems, and here these are the five of DAN.
    EXPECT_EQ(troncsDuTigre, (std::set<QString>{"GIAP", "BINH", "MAU", "CANH", "NHAM"}));
}

TEST(Arbres, ElementSonorePartageParDeuxLignes)
{
    plateforme::BaseDonnees base;
    plateforme::Recordset arbres = ouvreReference(base, "ARBRES");
    const std::set<QString> elements{"Eau", "Bois", "Feu", "Terre", "Métal"};
    std::set<QString> nomsVus;
    for (int paire = 0; paire < 30; ++paire)
    {
        // Move takes a 0-based position, so pair 0 is rows 0 and 1. Both rows of a pair must hold
        // the same element, one of the five listed, and the same name.
        arbres.Move(2 * paire);
        const QString element = arbres["Element"].toString();
        const QString nom = arbres["NomArbre"].toString();
        arbres.Move(2 * paire + 1);
        EXPECT_EQ(arbres["Element"].toString(), element);
        EXPECT_EQ(arbres["NomArbre"].toString(), nom);
        EXPECT_TRUE(elements.count(element)) << element.toStdString();
        nomsVus.insert(nom);
    }
    // Thirty pairs with thirty distinct names means that no name repeats across pairs.
    EXPECT_EQ(nomsVus.size(), 30u);
    // Repères connus du cycle : Giáp Tý est Métal, Bính Dần Feu, Nhâm Tuất Eau.
    arbres.Move(0);
    EXPECT_EQ(arbres["Element"].toString(), "Métal");
    arbres.Move(2);
    EXPECT_EQ(arbres["Element"].toString(), "Feu");
    arbres.Move(58);
    EXPECT_EQ(arbres["Element"].toString(), "Eau");
}

TEST(Hexagrammes, UneLigneParNumero)
{
    plateforme::BaseDonnees base;
    plateforme::Recordset h = ouvreReference(base, "HEXAGRAMMES");
    ASSERT_EQ(h.RecordCount(), 64);
    for (int n = 1; n <= 64; ++n)
    {
        // FindFirst must find each number from 1 to 64, and ASSERT stops the test at the first
        // missing one.
        ASSERT_TRUE(h.FindFirst("num", n)) << n;
        EXPECT_FALSE(h["comment"].toString().trimmed().isEmpty()) << n;
        EXPECT_FALSE(h["Nom"].toString().trimmed().isEmpty()) << n;
    }
}

} // namespace

namespace
{

// Chaque groupe que la fenêtre propose est porté par au moins un astre.
TEST(Groupes, ChaqueGroupeALesSiensParmiLesAstres)
{
    plateforme::BaseDonnees base;
    plateforme::Recordset groupes = ouvreReference(base, "GROUPES");
    // ASTRES is opened on the same base that ouvreReference has just opened.
    plateforme::Recordset astres = plateforme::Recordset::ouvre(base, "ASTRES").valeur();
    ASSERT_GE(groupes.RecordCount(), 1);
    for (groupes.MoveFirst(); !groupes.estEOF(); groupes.MoveNext())
    {
        const QString code = groupes["numgroupe"].toString();
        EXPECT_FALSE(groupes["Nom"].toString().isEmpty());
        // A group passes if any star carries its code, compared as text, in GRP1, GRP2 or GRP3.
        EXPECT_TRUE(astres.FindFirst(
            [&](const plateforme::Recordset& a) {
                return a["GRP1"].toString() == code || a["GRP2"].toString() == code ||
                       a["GRP3"].toString() == code;
            }))
            << code.toStdString();
    }
}

} // namespace
