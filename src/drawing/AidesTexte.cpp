#include "drawing/AidesTexte.h"

#include "shared/Contexte.h"
#include "shared/Texte.h"

namespace dessin
{

namespace
{

// Ordre de deux valeurs, ou rien quand elles ne se comparent pas.
std::optional<int> Compare(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return std::nullopt;
    const QPartialOrdering ordre = QVariant::compare(a, b);
    if (ordre == QPartialOrdering::Less)
        return -1;
    if (ordre == QPartialOrdering::Greater)
        return 1;
    if (ordre == QPartialOrdering::Equivalent)
        return 0;
    return std::nullopt;
}

// Le numéro d'astre écrit entre les deux « % » d'une marque, ou 0 s'il n'en est pas un.
int NumeroAstre(QStringView chiffres)
{
    if (chiffres.size() > 3)
        return 0;
    const int n = texte::LisChiffres(chiffres).value_or(0);
    return TablesAstres::kNombre >= n && n >= 1 ? n : 0;
}

template <class Remplacement>
QString RemplaceMarques(const Contexte& ctx, QString& texte, Remplacement remplacement)
{
    qsizetype debut = 0;
    while (true)
    {
        const qsizetype p = texte.indexOf(u'%', debut);
        if (p < 0)
            break;
        const qsizetype q = texte.indexOf(u'%', p + 1);
        if (q < 0)
            break; // pas de « % » fermant : le reste est laissé tel quel
        const int n = NumeroAstre(QStringView(texte).mid(p + 1, q - p - 1));
        if (n == 0)
        {
            // Pas une marque : ce « % » reste, et le suivant peut en ouvrir une.
            debut = p + 1;
            continue;
        }
        const QString& nom =
            ctx.options.Langue ? ctx.astres.NomsChinoisAstres(n) : ctx.astres.NomsFrancaisAstres(n);
        const QString nouveau = remplacement(nom);
        texte.replace(texte.mid(p, q - p + 1), nouveau);
        // Reprise après le nom : un nom qui contiendrait lui-même un « % » ne relance rien.
        debut = p + nouveau.size();
    }
    return texte;
}

} // namespace

QVariant RetourneMaximum(const QVariant& a, const QVariant& b)
{
    return Compare(a, b) == 1 ? a : b;
}

QVariant RetourneMinimum(const QVariant& a, const QVariant& b)
{
    return Compare(a, b) == -1 ? a : b;
}

QString MarqueNomsAstresRtf(const Contexte& ctx, QString& texte)
{
    return RemplaceMarques(ctx, texte,
                           [](const QString& nom) { return QStringLiteral("{\\b ") + nom + u'}'; });
}

QString RemplaceNomsAstres(const Contexte& ctx, QString& texte)
{
    return RemplaceMarques(ctx, texte, [](const QString& nom) { return nom; });
}

} // namespace dessin
