#include "chart/astres/CouplesAstres.h"

#include "chart/astres/DessinAstres.h"
#include "chart/astres/TexteAstre.h"
#include "shared/Journal.h"

#include <QDebug>
#include <algorithm>
#include <optional>
#include <utility>

namespace theme
{

namespace
{

// Extrémité du trait au texte de l'astre s, à la ligne où le thème l'a écrit dans son palais.
std::optional<ExtremiteCouple> extremite(const TablesAstres& astres, const TabPalaisType& palais,
                                         const Tableau<TypeCadre, 12>& cadres, int s)
{
    const int P = astres.PalaisAstre(s);
    const TypePalais& R = palais(P);
    const TypeCadre& cadre = cadres(P);
    // Les lignes au-delà des deux colonnes de côté sont vides (un primaire en occupe une de chaque).
    const int nbLignes = std::max(R.NbLignesGauche, R.NbLignesDroite);
    for (int i = 1; i <= nbLignes; ++i)
    {
        ExtremiteCouple e;
        if (R.AstresPrimaires(i) == s)
            e.x = cadre.X1 + 10;
        else if (R.AstresSecondaires(i) == s)
            e.x = cadre.X1 + 2;
        else if (R.AstresTertiaires(i) == s)
        {
            e.x = cadre.X2 - 2;
            e.texteFinitEnX = true;
        }
        else
            continue;
        e.y = HautLigneAstre(cadre.Y1, i, LignesDuPalais(nbLignes, 1.0, cadre.Y2 - cadre.Y1));
        e.astre = s;
        e.palais = P;
        return e;
    }
    return std::nullopt;
}

bool placeDansLeTheme(const TablesAstres& astres, int n)
{
    return n >= 1 && n <= TablesAstres::kNombre && astres.PalaisAstre(n) >= 1 && astres.PalaisAstre(n) <= 12;
}

} // namespace

QString ExtremiteCouple::texte(const TablesAstres& astres, const Options& options) const
{
    return TexteAstre(astres, astre, palais, options);
}

Couleur CouleurCouple(int index)
{
    static constexpr Couleur kPalette[15] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080,
                                             0x800080, 0x008080, 0xC0C0C0, 0x808080, 0xFF0000,
                                             0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF};
    return index >= 0 && index < 15 ? kPalette[index] : 0;
}

std::vector<CoupleAstres> ListeCouplesAstres(const TablesAstres& astres, const TabPalaisType& palais,
                                             const Tableau<TypeCadre, 12>& cadres, int& IndexCouleurCouple)
{
    std::vector<CoupleAstres> traits;
    traits.reserve(32);                         // un thème en relie une vingtaine
    Tableau<bool, TablesAstres::kNombre> relie; // astres déjà au bout d'un trait
    for (int n = 1; n <= 104; ++n)
    {
        const int m = astres.reference().fiches(n).Tendem;
        if (!placeDansLeTheme(astres, n) || !placeDansLeTheme(astres, m) || relie(n))
            continue;
        std::optional<ExtremiteCouple> debut = extremite(astres, palais, cadres, n);
        std::optional<ExtremiteCouple> fin = extremite(astres, palais, cadres, m);
        if (!debut || !fin)
        {
            // PalaisAstre et les listes des palais ne s'accordent pas : pas de trait au hasard.
            qCWarning(journal::theme).noquote()
                << QStringLiteral("Couple des astres %1 et %2 : un astre manque à sa ligne").arg(n).arg(m);
            continue;
        }
        relie(n) = true;
        relie(m) = true;
        IndexCouleurCouple = IndexCouleurCouple + 1 > 14 ? 0 : IndexCouleurCouple + 1;
        traits.push_back({n, m, IndexCouleurCouple, CouleurCouple(IndexCouleurCouple), std::move(*debut),
                          std::move(*fin)});
    }
    return traits;
}

} // namespace theme
