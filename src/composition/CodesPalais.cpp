/*
 * Turns one palace of the chart into a flat text code of its stars, and answers small palace
 * questions shared by the rule evaluators. CodifieAstresPalais gives the code in which
 * Combinaisons looks for star, brightness, bar and group tokens. EstExclue and RetientAspect read
 * and grow the comma list of retained rule numbers kept in EtatComposition, which the evaluators
 * clear before a pass and then use to exclude and retain rules.
 */
#include "composition/CodesPalais.h"

#include "shared/Palais.h"
#include "shared/TablesAstres.h"
#include "shared/VueTheme.h"

namespace composition
{

namespace
{

// Entry form: brightness 3 and star 12 give "B3;A12,"; the brightness digit sits two characters
// before the star's "A", where Evaluation::Brillance reads it.
void AjouteEntree(QString& code, int brillance, int astre)
{
    code += u'B';
    code += QString::number(brillance);
    code += QStringLiteral(";A");
    code += QString::number(astre);
    code += u',';
}

} // namespace

bool BarreCouvre(int premierPalais, int NumPalais)
{
    // Example: a bar starting at 12 covers palaces 12 and 1, since 12 % 12 + 1 = 1.
    return premierPalais >= 1 && premierPalais <= 12 &&
           (NumPalais == premierPalais || NumPalais == premierPalais % 12 + 1);
}

bool PortePalais(const TypePalais& p, int numAstre, bool annuel)
{
    for (int i = 1; i <= TypePalais::kLignes; ++i)
        if ((p.AstresSecondaires(i) == numAstre && (p.AnnuelsSecondaires(i) != 0) == annuel) ||
            (p.AstresTertiaires(i) == numAstre && (p.AnnuelsTertiaires(i) != 0) == annuel))
            return true;
    return false;
}

std::array<int, 4> PalaisExamines(int NumPalais)
{
    // Example for palace 3: 3, then 9 (six steps on), then 7 and 11 (four and eight steps on).
    return {NumPalais, (NumPalais + 5) % 12 + 1, (NumPalais + 3) % 12 + 1, (NumPalais + 7) % 12 + 1};
}

QString CodifieAstresPalais(const VueTheme& ctx, int NumPalais)
{
    if (NumPalais < 1 || NumPalais > 12)
        return {};
    const TypePalais& p = ctx.palais.TabPalais(NumPalais);
    QString code;
    for (int slot = 1; slot <= 2; ++slot)
        if (p.AstresPrimaires(slot) > 0)
            AjouteEntree(code, p.BrillancesPrimaires(slot), p.AstresPrimaires(slot));
    // This "SAM," marker is what a rule's SAM token searches for.
    if (p.AstresPrimaires(1) == 0 && p.AstresPrimaires(2) == 0)
        code += QStringLiteral("SAM,");
    for (int i = 1; i <= TypePalais::kLignes; ++i)
    {
        if (p.AstresSecondaires(i) > 0)
            AjouteEntree(code, p.BrillancesSecondaires(i), p.AstresSecondaires(i));
        if (p.AstresTertiaires(i) > 0)
            AjouteEntree(code, p.BrillancesTertiaires(i), p.AstresTertiaires(i));
    }
    // Bar entries always carry brightness 0.
    if (BarreCouvre(ctx.astres.PalaisBarreCoupe, NumPalais))
        code += QStringLiteral("B0;A99,");
    if (BarreCouvre(ctx.astres.PalaisBarreNeant, NumPalais))
        code += QStringLiteral("B0;A105,");
    return code;
}

bool EstExclue(const QString& Exclusion, const QString& AspectsRetenus)
{
    if (Exclusion.isEmpty() || AspectsRetenus.isEmpty())
        return false;
    // The trailing comma left by RetientAspect yields an empty item, which is dropped before
    // whole-item matching.
    const QStringList retenus = AspectsRetenus.split(u',', Qt::SkipEmptyParts);
    for (const QString& element : Exclusion.split(u','))
    {
        const QString numero = element.trimmed();
        if (!numero.isEmpty() && retenus.contains(numero))
            return true;
    }
    return false;
}

void RetientAspect(QString& AspectsRetenus, int numaspect)
{
    AspectsRetenus += QString::number(numaspect);
    AspectsRetenus += u',';
}

} // namespace composition
