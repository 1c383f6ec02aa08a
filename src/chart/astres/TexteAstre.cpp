#include "chart/astres/TexteAstre.h"

namespace theme
{

QString MarqueBrillance(int grade)
{
    switch (grade)
    {
    case 5:
        return QStringLiteral("***");
    case 4:
        return QStringLiteral("**");
    case 3:
        return QStringLiteral("*");
    case 2:
        return QStringLiteral("~");
    case 1:
        return QStringLiteral("&");
    default:
        return {};
    }
}

QString SigneAstre(const FicheAstre& fiche, const Options& options)
{
    if (options.AffYinYang)
    {
        const QString qualite = fiche.Qualite.toUpper();
        if (qualite == QLatin1String("YANG"))
            return QStringLiteral("+");
        if (qualite == QLatin1String("YIN"))
            return QStringLiteral("-");
        return {};
    }
    if (options.AffFaste)
        return fiche.Nature.toUpper() == QLatin1String("FASTE") ? QStringLiteral("+") : QStringLiteral("-");
    return {};
}

QString NomAstre(const TablesAstres& astres, int numAstre, const Options& options)
{
    return options.Langue ? astres.NomsChinoisAstres(numAstre) : astres.NomsFrancaisAstres(numAstre);
}

QString TexteAstre(const TablesAstres& astres, int numAstre, int palaisBrillance, const Options& options)
{
    const FicheAstre& fiche = astres.reference().fiches(numAstre);
    const int grade = Tableau<int, 12>::contient(palaisBrillance) ? fiche.Brillances(palaisBrillance) : 0;
    return TexteAstreDegre(astres, numAstre, grade, options);
}

QString TexteAstreDegre(const TablesAstres& astres, int numAstre, int grade, const Options& options)
{
    QString texte =
        SigneAstre(astres.reference().fiches(numAstre), options) + NomAstre(astres, numAstre, options);
    if (options.AffBrillance)
        texte += MarqueBrillance(grade);
    return texte;
}

} // namespace theme
