#include "composition/DescriptionAstre.h"

#include "composition/CodesPalais.h"
#include "shared/Contexte.h"

#include <QRegularExpression>
#include <optional>
#include <utility>

namespace composition
{

namespace
{

// Astres natals du palais : primaires, puis secondaires et tertiaires hors astres de l'année.
bool AstreDansPalais(const TypePalais& p, int numAstre)
{
    for (int i = 1; i <= TypePalais::kLignes; ++i)
        if (p.AstresPrimaires(i) == numAstre)
            return true;
    return PortePalais(p, numAstre, false);
}

constexpr int kBarreCoupe = 99;
constexpr int kBarreNeant = 105;

bool AstreAutourDuPalais(const Contexte& ctx, int numAstre, int NumPalais)
{
    for (int q : PalaisExamines(NumPalais))
    {
        if (numAstre == kBarreCoupe   ? BarreCouvre(ctx.astres.PalaisBarreCoupe, q)
            : numAstre == kBarreNeant ? BarreCouvre(ctx.astres.PalaisBarreNeant, q)
                                      : AstreDansPalais(ctx.palais.TabPalais(q), numAstre))
            return true;
    }
    return false;
}

// Un membre de phrase qui nomme des astres : vrai si l'un d'eux entoure le palais.
std::optional<bool> CompagnieDuMembre(const Contexte& ctx, const QString& membre, int NumPalais)
{
    static const QRegularExpression reference(QStringLiteral("%(\\d+)%"));
    bool nomme = false;
    for (const QRegularExpressionMatch& m : reference.globalMatch(membre))
    {
        nomme = true;
        if (AstreAutourDuPalais(ctx, m.captured(1).toInt(), NumPalais))
            return true;
    }
    if (nomme)
        return false;
    return std::nullopt;
}

// Un membre qui s'ouvre sur l'éclat de l'astre (« Brillant, … », « déchu, … ») : vrai s'il vaut
// pour le degré de l'astre dans ce palais. Un astre au temple, prospère ou en place (3 à 5) ne se
// lit pas déchu, un astre tombé (1) ne se lit pas brillant ; un astre d'éclat moyen (2) ou sans
// degré garde les deux lectures.
std::optional<bool> EclatDuMembre(const QString& membre, int degre)
{
    static const QRegularExpression brillant(QStringLiteral("^(brillante?s?|bien placée?s?)(?!\\p{L})"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dechu(
        QStringLiteral("^(déchue?s?|moins bien placée?s?|mal placée?s?|ternie?s?|éteinte?s?)(?!\\p{L})"),
        QRegularExpression::CaseInsensitiveOption);
    const QString debut = membre.trimmed();
    if (debut.contains(brillant))
        return degre != 1;
    if (debut.contains(dechu))
        return degre < 3;
    return std::nullopt;
}

// Une phrase réduite aux membres que la compagnie du palais et l'éclat de l'astre justifient ;
// vide si rien ne reste.
QString PhraseDansPalais(const Contexte& ctx, const QString& phrase, int NumPalais, int degre)
{
    QString corps = phrase;
    QString fin;
    while (!corps.isEmpty() && QStringLiteral(".!?…").contains(corps.back()))
        fin.prepend(corps.back()), corps.chop(1);
    QStringList gardes;
    bool precedentGarde = true;
    bool premierEcarte = false;
    const QStringList membres = corps.split(u';');
    for (int i = 0; i < membres.size(); ++i)
    {
        const std::optional<bool> compagnie = CompagnieDuMembre(ctx, membres[i], NumPalais);
        const std::optional<bool> eclat = EclatDuMembre(membres[i], degre);
        const bool garde =
            compagnie || eclat ? compagnie.value_or(true) && eclat.value_or(true) : precedentGarde;
        precedentGarde = garde;
        if (garde)
            gardes << membres[i].trimmed();
        else if (i == 0)
            premierEcarte = true;
    }
    if (gardes.isEmpty())
        return {};
    QString resultat = gardes.join(QStringLiteral(" ; "));
    // « avec X, … » devient le début de la phrase quand le membre qui l'ouvrait est parti.
    if (premierEcarte)
        resultat[0] = resultat[0].toUpper();
    return resultat + fin;
}

} // namespace

QString DescriptionDansPalais(const Contexte& ctx, int numAstre, const QString& description, int NumPalais)
{
    if (NumPalais < 1 || NumPalais > 12 || numAstre < 1 || numAstre > TablesAstres::kNombre)
        return description;
    const int degre = ctx.astres.reference().fiches(numAstre).Brillances(NumPalais);
    // Les paragraphes gardent leurs séparations (\\par) ; celle d'un paragraphe vidé part avec lui.
    static const QRegularExpression separation(QStringLiteral("(\\s*\\\\par\\b\\s*)+"));
    static const QRegularExpression finPhrase(QStringLiteral("(?<=[.!?…])\\s+"));
    QString resultat;
    bool premiere = true;
    qsizetype debut = 0;
    auto ajouteParagraphe = [&](const QString& texte, const QString& apres)
    {
        QStringList phrases;
        for (const QString& phrase : texte.split(finPhrase, Qt::SkipEmptyParts))
        {
            const QString gardee = std::exchange(premiere, false)
                                       ? phrase.trimmed()
                                       : PhraseDansPalais(ctx, phrase.trimmed(), NumPalais, degre);
            if (!gardee.isEmpty())
                phrases << gardee;
        }
        if (!phrases.isEmpty())
            resultat += phrases.join(u' ') + apres;
    };
    for (const QRegularExpressionMatch& m : separation.globalMatch(description))
    {
        ajouteParagraphe(description.mid(debut, m.capturedStart() - debut), m.captured());
        debut = m.capturedEnd();
    }
    ajouteParagraphe(description.mid(debut), {});
    static const QRegularExpression separationFinale(QStringLiteral("(\\s*\\\\par\\b\\s*)+$"));
    return resultat.remove(separationFinale);
}

} // namespace composition
