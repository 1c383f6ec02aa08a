/*
 * Reads and writes a person's record in a list table through the Recordset, whose current row is
 * the current person. Field readers turn stored text into trimmed names, integers, dates and
 * times. ElementsListe fetches display rows for many bookmarks with one SQL query, and
 * ListesDeLaBase and OuvreListe find and open list tables. Writes go through EcritChamps, which
 * only touches changed fields. AjoutePersonne and SupprimePersonne wrap their steps in a
 * transaction and, on any failure, call abandonne to roll back, reload the table and return to the
 * person who was current before.
 */
#include "persons/Personne.h"

#include "persons/BasesDonnees.h"
#include "shared/Journal.h"
#include "shared/Texte.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <limits>

namespace personnes
{

using plateforme::Recordset;

QString NomAffiche(const Recordset& personne)
{
    return texte::NettoieTexte(personne.Fields(QStringLiteral("Prenom"))) + QLatin1Char(' ') +
           texte::NettoieTexte(personne.Fields(QStringLiteral("Nom")));
}

qint64 Compteur(const Recordset& personne)
{
    // An empty or non-numeric Compteur gives 0.
    return personne.Fields(QStringLiteral("Compteur")).toLongLong();
}

bool AllerALaPersonne(Recordset& personne, IdPersonne id)
{
    return personne.allerAuSignet(id);
}

bool EstHomme(const QVariant& sexe)
{
    return texte::NettoieTexte(sexe).toUpper() == QLatin1String("M");
}

bool EstCorrigee(const QVariant& corrige)
{
    if (corrige.isNull())
        return false;
    const QString t = corrige.toString().trimmed().toLower();
    // Accepts 1, -1 and true in any case, with surrounding blanks ignored; 0, false or any other
    // text is false.
    return t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("true");
}

std::optional<int> EntierChamp(const QVariant& valeur)
{
    if (valeur.isNull())
        return std::nullopt;
    bool ok = false;
    // Read through a double so that a stored value such as 3.7 is accepted. The cast below then
    // truncates toward zero, giving 3, or -3 for -3.7.
    const double v = valeur.toString().trimmed().toDouble(&ok);
    // The negated comparison also rejects NaN, which fails every comparison. A value beyond the
    // int range gives nothing rather than an overflowing cast.
    if (!ok || !(std::abs(v) <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(v);
}

std::optional<ValeurDate> DateChamp(const QVariant& valeur)
{
    const QString t = texte::NettoieTexte(valeur);
    // « aaaa-mm-jj », éventuellement suivi d'une heure.
    if (t.size() >= 10 && t[4] == QLatin1Char('-') && t[7] == QLatin1Char('-'))
    {
        bool a = false, m = false, j = false;
        const int annee = t.left(4).toInt(&a);
        const int mois = t.mid(5, 2).toInt(&m);
        const int jour = t.mid(8, 2).toInt(&j);
        // A well-formed but impossible date such as 2001-02-30 gives nothing and is not tried in
        // the other format.
        if (a && m && j && ValeurDate::dateValide(annee, mois, jour))
            return ValeurDate::depuis(annee, mois, jour);
        return std::nullopt;
    }
    // Any text not in the aaaa-mm-jj form goes to ValeurDate::lisJJMMAAAA; if that fails, nothing
    // is returned.
    if (const Resultat<ValeurDate> d = ValeurDate::lisJJMMAAAA(t))
        return *d;
    return std::nullopt;
}

std::optional<ValeurDate> HeureChamp(const QVariant& valeur)
{
    const QString t = texte::NettoieTexte(valeur);
    // Only the first five characters are parsed, so a stored 14:30:00 reads as 14:30.
    return ValeurDate::lisHHmm(t.left(5));
}

QString TexteDateChamp(const ValeurDate& date)
{
    const auto p = date.parties();
    // Each part is zero-padded to the aaaa-mm-jj form that DateChamp reads back: year 1970, month
    // 1, day 1 gives 1970-01-01.
    return QStringLiteral("%1-%2-%3")
        .arg(p.annee, 4, 10, QLatin1Char('0'))
        .arg(p.mois, 2, 10, QLatin1Char('0'))
        .arg(p.jour, 2, 10, QLatin1Char('0'));
}

std::optional<QString> EnTetePersonne(const QString& NomSel, const Recordset& personne)
{
    const auto date = DateChamp(personne.Fields(QStringLiteral("Date")));
    const auto heure = HeureChamp(personne.Fields(QStringLiteral("heure")));
    const QString annee = texte::NettoieTexte(personne.Fields(QStringLiteral("ANNEECHIN")));
    // All three fields are required.
    if (!date || !heure || annee.isEmpty())
        return std::nullopt;
    return NomSel + QStringLiteral(" : ") + date->formatJJMMAAAA() + QStringLiteral(" à ") +
           heure->formatHHmm() + QStringLiteral(", ") + annee;
}

QVector<ElementListe> ElementsListe(const Recordset& personne, const QVector<IdPersonne>& signets)
{
    QVector<ElementListe> elements;
    // No bookmarks, or a closed recordset, gives an empty vector rather than entries without
    // names.
    if (signets.isEmpty() || !personne.estOuvert())
        return elements;
    elements.reserve(signets.size());
    QHash<IdPersonne, int> rangs;
    IdPersonne plusPetit = signets.front(), plusGrand = signets.front();
    for (const IdPersonne id : signets)
    {
        // Records each bookmark's position in the input. A bookmark given twice keeps only its
        // last position, so only that element gets filled.
        rangs.insert(id, static_cast<int>(elements.size()));
        elements.push_back({id, {}, 0, {}});
        plusPetit = std::min(plusPetit, id);
        plusGrand = std::max(plusGrand, id);
    }
    // Les lignes voulues se suivent dans l'ordre des rowid : une seule lecture, quatre champs
    // pris par leur rang.
    QSqlQuery q(personne.base()->connexion());
    q.setForwardOnly(true);
    // Une ancienne liste peut n'avoir ni SECTEURPERSO ni ANNEECHIN.
    QStringList champs;
    // A missing column is selected as NULL, so the four fields always sit at result columns 1 to 4
    // for the reads below.
    for (const char* champ : {"Prenom", "Nom", "SECTEURPERSO", "ANNEECHIN"})
        champs << (personne.aChamp(QLatin1String(champ)) ? plateforme::BaseDonnees::cite(QLatin1String(champ))
                                                         : QStringLiteral("NULL"));
    // Example: bookmarks 12, 15 and 13 read rows 12 to 15. Row 14, which is not in the list, is
    // dropped by the lookup below.
    q.prepare(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid BETWEEN ? AND ?")
                  .arg(champs.join(QStringLiteral(", ")), plateforme::BaseDonnees::cite(personne.table())));
    q.addBindValue(plusPetit);
    q.addBindValue(plusGrand);
    if (!q.exec())
    {
        qCWarning(journal::personnes, "Liste des personnes : %s", qPrintable(q.lastError().text()));
        // On failure the elements come back with their ids only, so the list still shows one entry
        // per bookmark.
        return elements;
    }
    while (q.next())
    {
        // Une ligne ajoutée au fichier depuis l'ouverture n'est pas de la liste.
        const int rang = rangs.value(q.value(0).toLongLong(), -1);
        if (rang < 0)
            continue;
        ElementListe& e = elements[rang];
        // Column 1 is Prenom and column 2 is Nom, the same order NomAffiche uses.
        e.nom = texte::NettoieTexte(q.value(1)) + QLatin1Char(' ') + texte::NettoieTexte(q.value(2));
        // A missing, unreadable or negative SECTEURPERSO becomes 0.
        e.signe = std::max(0, EntierChamp(q.value(3)).value_or(0));
        e.annee = texte::NettoieTexte(q.value(4));
    }
    return elements;
}

QVector<ListePersonnes> ListesDeLaBase(const plateforme::BaseDonnees& personnes)
{
    QVector<ListePersonnes> listes;
    // Both sides are compared in upper case, so the table matches whatever the case of its name.
    const QString celebrites = QStringLiteral("célébrités").toUpper();
    for (const QString& table : personnes.tables())
    {
        if (!EstTablePersonnes(personnes, table))
            continue;
        listes.push_back({table, QStringLiteral("Liste ") + table, table.toUpper() == celebrites});
    }
    return listes;
}

Resultat<void> OuvreListe(Recordset& personne, plateforme::BaseDonnees& base, const QString& table)
{
    auto ouvert = Recordset::ouvre(base, table, Recordset::Lecture::ALaDemande);
    // On failure the recordset passed in is left as it was.
    if (!ouvert)
        return ouvert.erreur();
    personne = std::move(ouvert).valeur();
    personne.MoveFirst();
    return {};
}

Resultat<void> EcritChamps(Recordset& personne, const QList<QPair<QString, QVariant>>& champs)
{
    // With no current row, before the first or after the last, nothing is written.
    if (personne.estBOF() || personne.estEOF())
        return faitErreur(QStringLiteral("Aucune personne n'est choisie."), personne.table());
    // Seuls les champs qui changent sont écrits ; rien à écrire, rien n'est fait.
    QList<QPair<QString, QVariant>> changes;
    for (const auto& [nom, valeur] : champs)
    {
        const QVariant avant = personne.Fields(nom);
        // A field counts as changed when it switches between null and non-null or its text
        // differs. Writing 1 over a stored 1 is therefore no change.
        if (avant.isNull() != valeur.isNull() || avant.toString() != valeur.toString())
            changes.append({nom, valeur});
    }
    if (changes.isEmpty())
        return {};
    personne.Edit();
    for (const auto& [nom, valeur] : changes)
        personne.setField(nom, valeur);
    // One Edit and one Update carry every changed field, and the result of Update is returned as
    // it is.
    return personne.Update();
}

namespace
{

// Annule la transaction et relit la table : la liste redevient celle d'avant.
Erreur abandonne(Recordset& personne, plateforme::BaseDonnees& base, const Erreur& erreur, IdPersonne courant)
{
    // The transaction is rolled back before CancelUpdate and the reload, so the reload sees the
    // rows as they were before it started.
    base.annuleTransaction();
    personne.CancelUpdate();
    if (auto relu = personne.Requery(); !relu)
        qCWarning(journal::personnes, "Relecture de la liste : %s", qPrintable(relu.erreur().detail));
    AllerALaPersonne(personne, courant);
    return erreur;
}

} // namespace

Resultat<qint64> AjoutePersonne(Recordset& personne, plateforme::BaseDonnees& base)
{
    // Keeps the current bookmark so abandonne can return to it.
    const IdPersonne avant = personne.Bookmark();
    if (auto t = base.commenceTransaction(); !t)
        return t.erreur();
    // Le numéro n'est connu qu'une fois la ligne créée : elle reçoit ses noms juste après,
    // dans la même transaction.
    personne.AddNew();
    personne.setField(QStringLiteral("Date"), TexteDateChamp(ValeurDate::depuis(1970, 1, 1)));
    personne.setField(QStringLiteral("heure"), QStringLiteral("12:00"));
    personne.setField(QStringLiteral("Noville"), 0);
    personne.setField(QStringLiteral("sexe"), QStringLiteral("M"));
    // Case « Corrige » cochée, comme le panneau la montre : une naissance en France est
    // corrigée de l'heure légale sans que l'utilisateur ait à y penser.
    personne.setField(QStringLiteral("CORRIGE"), 1);
    if (auto fait = personne.Update(); !fait)
        return abandonne(personne, base, fait.erreur(), avant);
    // Une table dont le Compteur n'est pas tenu par la base prend le numéro de la ligne.
    const bool compteurTenu = !personne.Fields(QStringLiteral("Compteur")).isNull();
    const qint64 n = compteurTenu ? Compteur(personne) : personne.Bookmark();
    // Compteur stays in the list even when the database set it, because EcritChamps skips an
    // unchanged value.
    if (auto fait = EcritChamps(personne, {{QStringLiteral("Compteur"), n},
                                           {QStringLiteral("Nom"), QStringLiteral("Nom%1").arg(n)},
                                           {QStringLiteral("Prenom"), QStringLiteral("Prénom%1").arg(n)}});
        !fait)
        return abandonne(personne, base, fait.erreur(), avant);
    if (auto fait = base.valideTransaction(); !fait)
        return abandonne(personne, base, fait.erreur(), avant);
    // The number is returned only after the commit succeeds.
    return n;
}

Resultat<void> SupprimePersonne(Recordset& personne, plateforme::BaseDonnees& base)
{
    const IdPersonne avant = personne.Bookmark();
    if (auto t = base.commenceTransaction(); !t)
        return t.erreur();
    // Read before Delete, while the row is still current, so NoteSuppression gets the deleted
    // person's number.
    const QVariant compteur = personne.Fields(QStringLiteral("Compteur"));
    if (auto fait = personne.Delete(); !fait)
        return abandonne(personne, base, fait.erreur(), avant);
    // Notée avec la suppression : au démarrage, son absence ne passe pas pour une perte.
    if (auto fait = NoteSuppression(base, personne.table(), compteur); !fait)
        return abandonne(personne, base, fait.erreur(), avant);
    if (auto fait = base.valideTransaction(); !fait)
        return abandonne(personne, base, fait.erreur(), avant);
    personne.MoveFirst();
    return {};
}

Resultat<void> EcritNaissance(Recordset& personne, const PanneauNaissance& panneau)
{
    // A panel without a date writes nothing and reports success.
    if (!panneau.Date)
        return {};
    // Only the first letter of the zone text is stored; an empty zone is written as A.
    const QString zone = panneau.zones.texte();
    return EcritChamps(personne,
                       {{QStringLiteral("Date"), TexteDateChamp(*panneau.Date)},
                        {QStringLiteral("heure"), panneau.Heure.formatHHmm()},
                        {QStringLiteral("CORRIGE"), panneau.Corrige ? 1 : 0},
                        {QStringLiteral("ZONELIBRE"), zone.isEmpty() ? QStringLiteral("A") : zone.left(1)}});
}

Resultat<void> EcritPiliersNaissance(Recordset& personne, const theme::PiliersNaissance& piliers)
{
    const calendrier::AnneeNatale& annee = piliers.annee;
    return EcritChamps(personne, {{QStringLiteral("SECTEURPERSO"), annee.SECTEURPERSO},
                                  {QStringLiteral("NUMMOISCHIN"), annee.NUMMOISCHIN},
                                  {QStringLiteral("ANNEECHIN"), annee.ANNEECHIN},
                                  {QStringLiteral("Destin"), annee.Destin},
                                  {QStringLiteral("qualitecosm"), annee.qualitecosm},
                                  {QStringLiteral("HEURECHIN"), piliers.HEURECHIN},
                                  {QStringLiteral("NUMJOURCHIN"), piliers.NUMJOURCHIN},
                                  {QStringLiteral("Remarque"), piliers.Remarque}});
}

} // namespace personnes
