#include "composition/TableauAssistants.h"

#include "composition/CodesPalais.h"
#include "drawing/AidesTexte.h"
#include "shared/Palais.h"
#include "shared/Texte.h"
#include "shared/VueTheme.h"

#include <array>

namespace composition
{

namespace
{

QString Lignes(const QVector<QStringList>& lignes)
{
    QString texte;
    for (const QStringList& cellules : lignes)
        texte += cellules.join(u'|') + u';';
    return texte;
}

// Le numéro d'une référence %n% : ses chiffres de tête une fois les « % » ôtés ; 0 sans chiffre
// ou hors des 114 astres, et un tel astre ne converge jamais.
int NumeroReference(QString reference)
{
    reference.remove(u'%');
    int n = 0;
    for (QChar c : reference)
    {
        if (c < u'0' || c > u'9' || n > 114)
            break;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n >= 1 && n <= 114 ? n : 0;
}

// Astres des colonnes gauche et droite des palais examinés.
std::array<bool, 115> AstresEnConvergence(const VueTheme& ctx, int NumPalais)
{
    std::array<bool, 115> presents{};
    if (NumPalais < 1 || NumPalais > 12)
        return presents;
    for (int q : PalaisExamines(NumPalais))
    {
        const TypePalais& p = ctx.palais.TabPalais(q);
        for (int j = 1; j <= TypePalais::kLignes; ++j)
        {
            // Les assistants d'un astre natal sont des astres natals.
            if (p.AnnuelsSecondaires(j) == 0 && p.AstresSecondaires(j) >= 1 && p.AstresSecondaires(j) <= 114)
                presents[static_cast<std::size_t>(p.AstresSecondaires(j))] = true;
            if (p.AnnuelsTertiaires(j) == 0 && p.AstresTertiaires(j) >= 1 && p.AstresTertiaires(j) <= 114)
                presents[static_cast<std::size_t>(p.AstresTertiaires(j))] = true;
        }
    }
    return presents;
}

} // namespace

QString TableauAssistants::texteEntete() const
{
    return entete.join(u'|') + u';';
}

QString TableauAssistants::texteCorps() const
{
    return Lignes(lignes);
}

TableauAssistants EditeTableauAssistants(const VueTheme& ctx, int NumPalais, const QString& Assistants,
                                         const QString& Libelle)
{
    TableauAssistants tableau;
    tableau.entete = {QStringLiteral("Assistants ") + Libelle, QStringLiteral("Assistant en convergence"),
                      QStringLiteral("Part")};
    const std::array<bool, 115> presents = AstresEnConvergence(ctx, NumPalais);
    const QStringList groupements = texte::Decoupe(Assistants, QStringLiteral(";"));
    int convergents = 0;
    for (const QString& groupement : groupements)
    {
        const QStringList references = groupement.split(u',');
        QStringList noms;
        for (const QString& reference : references)
        {
            const int n = NumeroReference(reference);
            if (n == 0 || !presents[static_cast<std::size_t>(n)])
                continue;
            QString nom = QStringLiteral("%") + QString::number(n) + QStringLiteral("%");
            noms.append(dessin::RemplaceNomsAstres(ctx, nom));
        }
        if (noms.isEmpty())
            continue;
        ++convergents;
        QString intitule = groupement;
        dessin::RemplaceNomsAstres(ctx, intitule);
        tableau.lignes.append(
            {QStringLiteral("Groupement ") + intitule, noms.join(QStringLiteral(", ")),
             QString::number(noms.size()) + QStringLiteral(" / ") + QString::number(references.size())});
    }
    tableau.lignes.append({QStringLiteral("TOTAL groupements : ") + QString::number(convergents) +
                               QStringLiteral(" / ") + QString::number(groupements.size()),
                           QString(), QString()});
    return tableau;
}

} // namespace composition
