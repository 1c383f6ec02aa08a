/*
 * Sets up the country list, the country choices and the group tables from their recordsets.
 * SynchroniseListePays makes the ListePays table match the .pys files, inside one transaction, and
 * PaysDeLaListe reads the result as name and number pairs. ChargeGroupes numbers the GROUPES rows
 * and then the TYPEDISPO rows into TablesGroupes, using one shared counter.
 */
#include "persons/PremiereActivation.h"

#include "shared/Texte.h"

#include <QDir>
#include <QSet>

namespace personnes
{

using plateforme::Recordset;

Resultat<void> SynchroniseListePays(Recordset& ListePays, plateforme::BaseDonnees& base,
                                    const QString& repertoireAppli)
{
    // Sorted by name, so new countries are numbered in file-name order.
    const QStringList fichiers =
        QDir(repertoireAppli).entryList({QStringLiteral("*.pys")}, QDir::Files, QDir::Name);
    QSet<QString> presents;
    // Lower-cased so that the match below ignores case.
    for (const QString& f : fichiers)
        presents.insert(f.toLower());

    if (auto t = base.commenceTransaction(); !t)
        return t;
    // La liste relue est celle de la base, d'avant les changements annulés ; relue de travers,
    // elle n'est plus celle de la base, et l'erreur le dit aussi.
    auto abandonne = [&](const Erreur& e) -> Resultat<void>
    {
        base.annuleTransaction();
        if (auto relue = ListePays.Requery(); !relue)
            return Erreur{e.message, e.detail + QStringLiteral(" ; liste des pays non relue : ") +
                                         relue.erreur().detail};
        return e;
    };

    ListePays.MoveFirst();
    while (!ListePays.estEOF())
    {
        const QString pays = texte::NettoieTexte(ListePays.Fields(QStringLiteral("Pays")));
        // A row is kept only if its name plus .pys matches a file. The loop calls MoveNext only
        // after keeping a row, never after a Delete.
        if (presents.contains((pays + QStringLiteral(".pys")).toLower()))
            ListePays.MoveNext();
        else if (auto fait = ListePays.Delete(); !fait)
            return abandonne(fait.erreur());
    }

    for (const QString& f : fichiers)
    {
        // Drops the four characters of .pys, so France.pys gives France.
        const QString pays = f.left(f.size() - 4);
        if (ListePays.FindFirst(QStringLiteral("Pays"), pays))
            continue;
        // The new number is one more than the last row's NumPays: a last number of 12 gives 13,
        // and an empty table gives 1.
        int dernier = 0;
        if (ListePays.RecordCount() > 0)
        {
            ListePays.MoveLast();
            dernier = ListePays.Fields(QStringLiteral("NumPays")).toInt();
        }
        ListePays.AddNew();
        ListePays.setField(QStringLiteral("Pays"), pays);
        ListePays.setField(QStringLiteral("NumPays"), dernier + 1);
        if (auto fait = ListePays.Update(); !fait)
            return abandonne(fait.erreur());
    }
    if (auto fait = base.valideTransaction(); !fait)
        return abandonne(fait.erreur());
    ListePays.MoveFirst();
    return {};
}

QVector<PaysListe> PaysDeLaListe(const Recordset& ListePays)
{
    Recordset parcours = ListePays;
    QVector<PaysListe> pays;
    for (parcours.MoveFirst(); !parcours.estEOF(); parcours.MoveNext())
        pays.push_back({texte::NettoieTexte(parcours.Fields(QStringLiteral("Pays"))),
                        parcours.Fields(QStringLiteral("NumPays")).toInt()});
    return pays;
}

QVector<ElementGroupe> ChargeGroupes(Recordset& GROUPES, Recordset& TYPEDISPO, TablesGroupes& tables)
{
    QVector<ElementGroupe> elements;
    // k is shared by both calls, so TYPEDISPO entries are numbered after those from GROUPES and
    // the total stops at kNombre. With 40 groups, the dispositions start at 41.
    int k = 0;
    auto ajoute = [&](Recordset& r, const QString& champNumero, const QString& champNom)
    {
        for (r.MoveFirst(); !r.estEOF() && k < TablesGroupes::kNombre; r.MoveNext())
        {
            ++k;
            const QString nom = r.Fields(champNom).toString();
            // For GROUPES the code comes from numgroupe and the name is kept as read. For
            // TYPEDISPO both the code and the name are the trimmed TYPEDISPO text, while the
            // returned element keeps the untrimmed text.
            tables.NumGroupes(k) = champNumero.isEmpty() ? nom.trimmed() : r.Fields(champNumero).toString();
            tables.NomsGroupes(k) = champNumero.isEmpty() ? nom.trimmed() : nom;
            elements.push_back({r.Bookmark(), nom});
        }
        // Each recordset is left on its first row.
        r.MoveFirst();
    };
    ajoute(GROUPES, QStringLiteral("numgroupe"), QStringLiteral("Nom"));
    ajoute(TYPEDISPO, QString(), QStringLiteral("TYPEDISPO"));
    return elements;
}

} // namespace personnes
