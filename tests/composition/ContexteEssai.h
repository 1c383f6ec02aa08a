#pragma once

#include "shared/Contexte.h"
#include "shared/Options.h"
#include "shared/Palais.h"
#include "shared/TablesAstres.h"

#include <QString>
#include <ostream>

// Les textes en clair dans les messages des essais.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Un thème d'essai : noms d'astres « Astre n » et palais vides, que chaque test garnit.
inline Contexte ContexteEssai()
{
    Contexte ctx;
    ctx.options.Langue = false;
    for (int n = 1; n <= TablesAstres::kNombre; ++n)
    {
        ctx.astres.NomsFrancaisAstres(n) = QStringLiteral("Astre %1").arg(n);
        ctx.astres.NomsChinoisAstres(n) = QStringLiteral("Sao %1").arg(n);
    }
    return ctx;
}

// Pose un astre primaire, à gauche ou à droite, à la ligne (ou au rang) donnée.
inline void PosePrimaire(Contexte& ctx, int palais, int rang, int astre, int brillance)
{
    ctx.palais.TabPalais(palais).AstresPrimaires(rang) = astre;
    ctx.palais.TabPalais(palais).BrillancesPrimaires(rang) = brillance;
}
inline void PoseGauche(Contexte& ctx, int palais, int ligne, int astre, int brillance = 0)
{
    ctx.palais.TabPalais(palais).AstresSecondaires(ligne) = astre;
    ctx.palais.TabPalais(palais).BrillancesSecondaires(ligne) = brillance;
}
inline void PoseDroite(Contexte& ctx, int palais, int ligne, int astre, int brillance = 0)
{
    ctx.palais.TabPalais(palais).AstresTertiaires(ligne) = astre;
    ctx.palais.TabPalais(palais).BrillancesTertiaires(ligne) = brillance;
}
