#pragma once

#include "shared/Contexte.h"
#include "shared/Palais.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Un petit thème pour les études : groupes 1 à 35 de codes "1" à "35", dispositions 36 à 46
// de codes "D36" à "D46", et une poignée d'astres posés autour du palais 1.
//   astre 1 (G1)      palais 1, au centre
//   astre 2 (G1, G2)  palais 7, à gauche        (opposé de 1, et au Carré)
//   astre 3 (G2, D36) palais 4, à droite        (Carré)
//   astre 4 (G1 deux fois) palais 10, à gauche  (Carré)
//   astre 5 (" 3 ")   palais 5                  (trigone)
//   astre 6 ("99", inconnu) palais 9            (trigone)
//   astres 7, 8 (G4)  palais 2 et 12            (voisins ; 2 est aussi le miroir de 1)
//   astre 9 (G5)      palais 6                  (quinconce)
//   astre 10 (G6)     palais 11                 (sextile)
inline Contexte ThemeGroupesEssai()
{
    Contexte ctx;
    for (int i = 1; i <= 35; ++i)
    {
        ctx.groupes.NumGroupes(i) = QString::number(i);
        ctx.groupes.NomsGroupes(i) = QStringLiteral("Groupe %1").arg(i);
    }
    for (int i = 36; i <= 46; ++i)
        ctx.groupes.NumGroupes(i) = ctx.groupes.NomsGroupes(i) = QStringLiteral("D%1").arg(i);
    for (int n = 1; n <= TablesAstres::kNombre; ++n)
    {
        FicheAstre& f = ctx.astres.reference().fiches(n);
        f.numAstre = n;
        f.nomFrancaisAstre = ctx.astres.NomsFrancaisAstres(n) = QStringLiteral("Astre %1").arg(n);
        f.nomChinoisAstre = ctx.astres.NomsChinoisAstres(n) = QStringLiteral("Sao %1").arg(n);
        f.Hierarchie = n % 2 ? QStringLiteral("SECONDAIRE") : QStringLiteral("TERTIAIRE");
        f.Nature = n % 3 ? QStringLiteral("FASTE") : QStringLiteral("NEFASTE");
        f.Element = QStringLiteral("Eau");
    }
    auto groupes = [&ctx](int n, const char* g1, const char* g2 = "", const char* dispo = "")
    {
        FicheAstre& f = ctx.astres.reference().fiches(n);
        f.GRP1 = QString::fromUtf8(g1);
        f.GRP2 = QString::fromUtf8(g2);
        f.TYPEDISPO = QString::fromUtf8(dispo);
    };
    groupes(1, "1");
    groupes(2, "1", "2");
    groupes(3, "2", "", "D36");
    groupes(4, "1", "1");
    groupes(5, " 3 ");
    groupes(6, "99");
    groupes(7, "4");
    groupes(8, "4");
    groupes(9, "5");
    groupes(10, "6");

    for (int p = 1; p <= 12; ++p)
        ctx.palais.TabPalais(p).NomSecteur = QStringLiteral("Maison %1").arg(p);
    auto centre = [&ctx](int p, int n)
    {
        TypePalais& t = ctx.palais.TabPalais(p);
        t.AstresPrimaires(++t.NbPrimaires) = n;
    };
    auto gauche = [&ctx](int p, int n)
    {
        TypePalais& t = ctx.palais.TabPalais(p);
        t.AstresSecondaires(++t.NbLignesGauche) = n;
    };
    auto droite = [&ctx](int p, int n)
    {
        TypePalais& t = ctx.palais.TabPalais(p);
        t.AstresTertiaires(++t.NbLignesDroite) = n;
    };
    centre(1, 1);
    gauche(7, 2);
    droite(4, 3);
    gauche(10, 4);
    gauche(5, 5);
    droite(9, 6);
    gauche(2, 7);
    gauche(12, 8);
    droite(6, 9);
    gauche(11, 10);
    // Une ligne vide entre deux astres ne porte rien.
    droite(11, 0);
    return ctx;
}
