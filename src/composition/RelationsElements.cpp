#include "composition/RelationsElements.h"

#include <array>

namespace composition
{

namespace
{

// Dans l'ordre du cycle d'engendrement : chacun engendre le suivant et contrôle celui d'après.
const std::array<QString, 5> kCycle = {QStringLiteral("EAU"), QStringLiteral("BOIS"), QStringLiteral("FEU"),
                                       QStringLiteral("TERRE"), QStringLiteral("MÉTAL")};

struct Correspondance
{
    const char16_t* nom;
    const char16_t* element;
};

// Les éléments des troncs et des branches tels que les compare le calcul (le Métal y garde sa
// casse : tout est remis en capitales avant la comparaison).
constexpr Correspondance kTroncs[] = {
    {u"GIAP", u"BOIS"}, {u"AT", u"BOIS"},    {u"BINH", u"FEU"},  {u"DINH", u"FEU"}, {u"MAU", u"TERRE"},
    {u"KY", u"TERRE"},  {u"CANH", u"Métal"}, {u"TAN", u"Métal"}, {u"NHAM", u"EAU"}, {u"QUY", u"EAU"}};
constexpr Correspondance kBranches[] = {
    {u"DAN", u"BOIS"},   {u"MAO", u"BOIS"},  {u"TY", u"FEU"},     {u"NGO", u"FEU"},    {u"SUU", u"TERRE"},
    {u"THIN", u"TERRE"}, {u"MUI", u"TERRE"}, {u"TUAT", u"TERRE"}, {u"THAN", u"Métal"}, {u"DAU", u"Métal"},
    {u"TI", u"EAU"},     {u"HOI", u"EAU"},   {u"TÎ", u"EAU"}};

template <std::size_t N> QString ElementDe(const QString& nom, const Correspondance (&table)[N])
{
    const QString capitales = nom.toUpper();
    for (const Correspondance& c : table)
        if (capitales == QStringView(c.nom))
            return QString::fromUtf16(c.element);
    return {};
}

// Rang 0 à 4 dans le cycle, -1 pour un mot qui n'est pas un élément.
int Rang(const QString& element)
{
    const QString capitales = element.toUpper();
    for (std::size_t i = 0; i < kCycle.size(); ++i)
        if (kCycle[i] == capitales)
            return static_cast<int>(i);
    return -1;
}

int Relation(const QString& A, const QString& B)
{
    const int a = Rang(A);
    const int b = Rang(B);
    if (a < 0 || b < 0)
        return AucuneRelation;
    if ((a + 1) % 5 == b)
        return AGenereB;
    if ((b + 1) % 5 == a)
        return BGenereA;
    if (a == b)
        return MemeElement;
    if ((b + 2) % 5 == a)
        return BControleA;
    return AControleB;
}

} // namespace

int CalculeRelationElements(const QString& A, const QString& B, int Mode)
{
    switch (Mode)
    {
    case 0:
        return Relation(ElementDe(A, kTroncs), ElementDe(B, kBranches));
    case 2:
        return Relation(ElementDe(A, kTroncs), ElementDe(B, kTroncs));
    case 3:
        return Relation(ElementDe(A, kBranches), ElementDe(B, kBranches));
    default:
        return Relation(A, B);
    }
}

QString DecritRelationElements(const QString& ElementA, const QString& ElementB)
{
    switch (Relation(ElementA, ElementB))
    {
    case AGenereB:
        return QStringLiteral("génère");
    case BGenereA:
        return QStringLiteral("est généré par");
    case MemeElement:
        return QStringLiteral("est de même élément que (double)");
    case BControleA:
        return QStringLiteral("est affligé par");
    case AControleB:
        return QStringLiteral("afflige");
    default:
        return {};
    }
}

QString DetermineEtatEnergie(const QString& ElementA, const QString& ElementB)
{
    switch (Relation(ElementA, ElementB))
    {
    case AGenereB:
        return QStringLiteral("Continuellement rechargée");
    case BGenereA:
        return QStringLiteral("Ralentie");
    case MemeElement:
        return QStringLiteral("Doublée");
    case BControleA:
        return QStringLiteral("Épuisée");
    case AControleB:
        return QStringLiteral("Détruite");
    default:
        return {};
    }
}

} // namespace composition
