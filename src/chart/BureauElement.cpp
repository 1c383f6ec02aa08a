#include "chart/BureauElement.h"

#include "chart/periodes/Decennies.h"

namespace theme
{

namespace
{
// Rangée par paire de troncs, colonne par groupe de palais du Destin.
constexpr int kBureaux[5][5] = {
    {2, 6, 3, 5, 4}, // GIAP, KY
    {6, 5, 4, 3, 2}, // AT, CANH
    {5, 3, 2, 4, 6}, // BINH, TAN
    {3, 4, 6, 2, 5}, // DINH, NHAM
    {4, 2, 5, 6, 3}, // MAU, QUY
};

// Rangée du tronc, -1 pour un texte qui n'est pas un tronc.
int RangeeTronc(const QString& tronc)
{
    static const char* const kTroncs[10] = {"GIAP", "AT",   "BINH", "DINH", "MAU",
                                            "KY",   "CANH", "TAN",  "NHAM", "QUY"};
    const QString cherche = tronc.toUpper();
    for (int i = 0; i < 10; ++i)
        if (cherche == QLatin1String(kTroncs[i]))
            return i % 5;
    return -1;
}

// Colonne du palais du Destin : Tî-Suu, Dan-Mao-Tuat-Hoi, Thin-Ty, Ngo-Mui, Than-Dau.
int ColonneDestin(int destin)
{
    static constexpr int kColonnes[12] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 1, 1};
    return destin >= 1 && destin <= 12 ? kColonnes[destin - 1] : -1;
}

QString ElementDuBureau(int numCuc)
{
    switch (numCuc)
    {
    case 2:
        return QStringLiteral("Eau");
    case 3:
        return QStringLiteral("Bois");
    case 4:
        return QStringLiteral("Métal");
    case 5:
        return QStringLiteral("Terre");
    case 6:
        return QStringLiteral("Feu");
    default:
        return {};
    }
}
} // namespace

void CalculeNumCuc(ResultatsTheme& theme, TabPalaisType& palais, const QString& tronc, int destin,
                   bool sensDirect)
{
    const int rangee = RangeeTronc(tronc);
    const int colonne = ColonneDestin(destin);
    if (rangee >= 0 && colonne >= 0)
        theme.NumCuc = kBureaux[rangee][colonne];
    theme.ElementSecteurNatal = ElementDuBureau(theme.NumCuc);
    if (destin < 1 || destin > 12)
        return;
    for (int n = 1; n <= 12; ++n)
        palais(periodes::CalculePalaisPeriode(destin, sensDirect, n)).DebutDecennie =
            theme.NumCuc + 10 * (n - 1);
}

} // namespace theme
