#include "chart/astres/ChargementAstres.h"

#include "platform/db/Recordset.h"
#include "shared/Journal.h"

#include <QDebug>

namespace theme
{

namespace
{

Erreur erreurTable(const QString& table, const QString& detail)
{
    return faitErreur(QStringLiteral("La table des astres « %1 » est incomplète.").arg(table), detail);
}

QString texte(const plateforme::Recordset& r, const QString& champ)
{
    return r.Fields(champ).toString().trimmed();
}

Resultat<void> chargeCatalogue(plateforme::BaseDonnees& base, Tableau<FicheAstre, 114>& fiches)
{
    auto ouvert = plateforme::Recordset::ouvre(base, QStringLiteral("ASTRES"));
    if (!ouvert)
        return ouvert.erreur();
    plateforme::Recordset& r = ouvert.valeur();
    for (const char* champ : {"numAstre", "nomChinoisAstre", "nomFrancaisAstre", "Hierarchie", "Nature",
                              "Qualite", "Element", "GRP1", "GRP2", "GRP3", "TYPEDISPO", "Tendem"})
        if (!r.aChamp(QString::fromLatin1(champ)))
            return erreurTable(QStringLiteral("ASTRES"),
                               QStringLiteral("champ %1 absent").arg(QLatin1String(champ)));
    for (int p = 1; p <= 12; ++p)
        if (!r.aChamp(QString::number(p)))
            return erreurTable(QStringLiteral("ASTRES"),
                               QStringLiteral("colonne de brillance %1 absente").arg(p));
    if (r.RecordCount() < TablesAstres::kNombre)
        return erreurTable(
            QStringLiteral("ASTRES"),
            QStringLiteral("%1 lignes au lieu de %2").arg(r.RecordCount()).arg(TablesAstres::kNombre));
    if (r.RecordCount() > TablesAstres::kNombre)
        qCWarning(journal::theme, "Table ASTRES : %d lignes, seules les %d premières sont des astres",
                  r.RecordCount(), TablesAstres::kNombre);

    // La k-ième ligne est l'astre k, quel que soit son numAstre.
    r.MoveFirst();
    for (int n = 1; n <= TablesAstres::kNombre; ++n, r.MoveNext())
    {
        FicheAstre& f = fiches(n);
        f.numAstre = r.Fields(QStringLiteral("numAstre")).toInt();
        f.nomChinoisAstre = texte(r, QStringLiteral("nomChinoisAstre"));
        f.nomFrancaisAstre = texte(r, QStringLiteral("nomFrancaisAstre"));
        f.Hierarchie = texte(r, QStringLiteral("Hierarchie"));
        f.Nature = texte(r, QStringLiteral("Nature"));
        f.Qualite = texte(r, QStringLiteral("Qualite"));
        f.Element = texte(r, QStringLiteral("Element"));
        f.GRP1 = texte(r, QStringLiteral("GRP1"));
        f.GRP2 = texte(r, QStringLiteral("GRP2"));
        f.GRP3 = texte(r, QStringLiteral("GRP3"));
        f.TYPEDISPO = texte(r, QStringLiteral("TYPEDISPO"));
        f.Tendem = r.Fields(QStringLiteral("Tendem")).toInt();
        for (int p = 1; p <= 12; ++p)
            f.Brillances(p) = r.Fields(QString::number(p)).toInt();
    }
    return {};
}

// Genre et nombre des noms, rangés par numéro d'astre.
Resultat<void> chargeGenres(plateforme::BaseDonnees& base, Tableau<FicheAstre, 114>& fiches)
{
    auto ouvert = plateforme::Recordset::ouvre(base, QStringLiteral("GENRES_ASTRES"));
    if (!ouvert)
        return ouvert.erreur();
    plateforme::Recordset& r = ouvert.valeur();
    for (const char* champ : {"numAstre", "Genre", "Nombre"})
        if (!r.aChamp(QString::fromLatin1(champ)))
            return erreurTable(QStringLiteral("GENRES_ASTRES"),
                               QStringLiteral("champ %1 absent").arg(QLatin1String(champ)));
    for (r.MoveFirst(); !r.estEOF(); r.MoveNext())
    {
        const int n = r.Fields(QStringLiteral("numAstre")).toInt();
        if (!Tableau<FicheAstre, 114>::contient(n))
            continue;
        fiches(n).Feminin = texte(r, QStringLiteral("Genre")) == QLatin1String("F");
        fiches(n).Pluriel = texte(r, QStringLiteral("Nombre")) == QLatin1String("P");
    }
    return {};
}

Resultat<void> chargeTable(plateforme::BaseDonnees& base, const QString& nom, const QString& cle,
                           TablePlacement& table)
{
    auto ouvert = plateforme::Recordset::ouvre(base, nom);
    if (!ouvert)
        return ouvert.erreur();
    plateforme::Recordset& r = ouvert.valeur();
    if (!r.aChamp(cle))
        return erreurTable(nom, QStringLiteral("champ %1 absent").arg(cle));
    table = TablePlacement{};
    table.nom = nom;
    for (const QString& champ : r.champs())
        if (champ.compare(cle, Qt::CaseInsensitive) != 0)
            table.colonnes.append(champ);
    for (r.MoveFirst(); !r.estEOF(); r.MoveNext())
    {
        QVector<int> cellules;
        cellules.reserve(table.colonnes.size());
        for (const QString& colonne : std::as_const(table.colonnes))
            cellules.append(r.Fields(colonne).toInt());
        table.lignes.append(TablePlacement::Ligne(texte(r, cle), cellules));
    }
    return {};
}

} // namespace

Resultat<void> ChargeReferenceAstres(plateforme::BaseDonnees& base, ReferenceAstres& reference)
{
    ReferenceAstres lue;
    if (auto r = chargeCatalogue(base, lue.fiches); !r)
        return r;
    if (auto r = chargeGenres(base, lue.fiches); !r)
        return r;
    const QString numAstre = QStringLiteral("numAstre");
    const QString numBranche = QStringLiteral("NumBranche");
    const struct
    {
        const char* nom;
        const QString& cle;
        TablePlacement& table;
    } tables[] = {
        {"14Astres", numAstre, lue.Primaires},     {"AstresTronc", numAstre, lue.Tronc},
        {"AstresBranche", numAstre, lue.Branche},  {"AstresMesuels", numAstre, lue.Mensuel},
        {"AstresHoraires", numAstre, lue.Horaire}, {"AstresMiracle", numAstre, lue.Miracle},
        {"AstreTuan", numBranche, lue.Tuan},       {"LinhThinC", numBranche, lue.LinhThinh},
    };
    for (const auto& t : tables)
        if (auto r = chargeTable(base, QString::fromLatin1(t.nom), t.cle, t.table); !r)
            return r;
    reference = std::move(lue);
    return {};
}

void RemplitHierarchieAstres(TablesAstres& astres, bool AffFaste)
{
    for (int n = 1; n <= TablesAstres::kNombre; ++n)
    {
        const FicheAstre& f = astres.reference().fiches(n);
        if (AffFaste || f.Hierarchie.toUpper() == QLatin1String("PRIMAIRE"))
            astres.HierarchieAstres(n) = f.Hierarchie;
        else
            astres.HierarchieAstres(n) = f.Nature.toUpper() == QLatin1String("FASTE")
                                             ? QStringLiteral("SECONDAIRE")
                                             : QStringLiteral("TERTIAIRE");
    }
}

void ConstruitTablesAstres(TablesAstres& astres, bool AffFaste)
{
    for (int n = 1; n <= TablesAstres::kNombre; ++n)
    {
        astres.NomsChinoisAstres(n) = astres.reference().fiches(n).nomChinoisAstre;
        astres.NomsFrancaisAstres(n) = astres.reference().fiches(n).nomFrancaisAstre;
        astres.MarqueAstres(n) = 0;
    }
    RemplitHierarchieAstres(astres, AffFaste);
}

} // namespace theme
