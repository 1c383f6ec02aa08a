/*
 * Opens a table of a BaseDonnees as a navigable set of rows, addressed by rank and by rowid. The
 * table is read in one of three ways: whole into memory, deferred until first needed, or on
 * demand, where a ListeSignets holds the rowids and only the current row is fetched. Navigation
 * moves a rank, and in on-demand mode Move reads that row. Edit or AddNew, then setField, collect
 * pending values that Update writes, or keeps in memory for a read-only base. Additions and
 * deletions are appended to changements_ with their rank, and Requery clears that log.
 */
#include "platform/db/Recordset.h"

#include "shared/Journal.h"

#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace plateforme
{

namespace
{
// Shared by Delete and by metAJourEnMemoire when a read-only base refuses a write.
const QString kMessageLectureSeule =
    QStringLiteral("Le fichier de données est ouvert en lecture seule : rien n'y est enregistré.");

// Le numéro d'une nouvelle lecture de table, unique dans le programme.
quint64 nouvelleLecture()
{
    // Atomic, so sets opened from different threads still get distinct numbers; the first number
    // handed out is 1.
    static QAtomicInteger<quint64> lectures{0};
    return ++lectures;
}
} // namespace

// The name is resolved without regard to case, so table_ keeps the catalogue's spelling; an
// unknown table yields an error carrying the base's path.
Resultat<Recordset> Recordset::ouvre(BaseDonnees& base, const QString& table, Lecture lecture)
{
    const QString nom = base.tableCatalogue(table);
    if (nom.isEmpty())
        return faitErreur(QStringLiteral("La table « %1 » est introuvable.").arg(table), base.chemin());
    Recordset r;
    r.base_ = &base;
    r.table_ = nom;
    r.lecture_ = lecture;
    r.champs_ = base.champs(nom);
    // Chaque champ sous son nom exact et en minuscules : le nom exact, le plus demandé, se
    // trouve sans fabriquer de minuscules.
    for (int i = 0; i < r.champs_.size(); ++i)
    {
        // When two fields differ only by case, the later one owns the lowercase key: with "Nom"
        // then "nom", a lookup of "NOM" gives index 1.
        r.indexChamps_.insert(r.champs_[i], i);
        r.indexChamps_.insert(r.champs_[i].toLower(), i);
    }
    if (lecture == Lecture::Differee)
    {
        // A deferred set gets its read number now, though no row is read yet.
        r.numeroLecture_ = nouvelleLecture();
        return r;
    }
    if (auto lu = r.Requery(); !lu)
        return lu.erreur();
    r.MoveFirst();
    return r;
}

// lecture_ becomes Entiere before the read, so a failed read is logged once and not retried: the
// set stays as it was, and its read number is unchanged.
void Recordset::lisTableDifferee() const
{
    // Les jeux différés sont des membres modifiables (ceux de la fenêtre principale) : seule leur
    // lecture, invisible de l'extérieur, se fait depuis un accès constant. La ligne courante et
    // l'édition en cours restent ce qu'elles sont.
    auto* jeu = const_cast<Recordset*>(this);
    jeu->lecture_ = Lecture::Entiere;
    auto lue = base_->litTable(table_);
    if (!lue)
    {
        qCWarning(journal::plateforme, "%s : %s", qPrintable(lue.erreur().message),
                  qPrintable(lue.erreur().detail));
        return;
    }
    jeu->signets_ = ListeSignets(std::move(lue.valeur().rowids));
    jeu->lignes_ = std::move(lue.valeur().lignes);
}

// The new lists are built in locals first, so a failed read leaves rows, position and pending
// edits untouched. Only after the read succeeds is all state reset: cached row, in-memory edits,
// pending values and the change log.
Resultat<void> Recordset::Requery()
{
    if (lecture_ == Lecture::Differee)
        lecture_ = Lecture::Entiere;
    // Taken before the reset, so the same row can be found again in the new read.
    const Signet signet = Bookmark();
    ListeSignets signets;
    QVector<Valeurs> lignes;
    if (lecture_ == Lecture::ALaDemande)
    {
        auto lus = ListeSignets::aLaDemande(*base_, table_);
        if (!lus)
            return lus.erreur();
        signets = std::move(lus).valeur();
    }
    else
    {
        auto lue = base_->litTable(table_);
        if (!lue)
            return lue.erreur();
        signets = ListeSignets(std::move(lue.valeur().rowids));
        lignes = std::move(lue.valeur().lignes);
    }
    numeroLecture_ = nouvelleLecture();
    changements_.clear();
    signets_ = std::move(signets);
    lignes_ = std::move(lignes);
    courante_.clear();
    signetCourante_ = -1;
    enMemoire_.clear();
    edition_ = Edition::Aucune;
    enAttente_.clear();
    courant_ = 0;
    // If rowid 42 is now at rank 7, Move(7) goes there and reads it; if it is gone, or there was
    // no current row, the set stays at rank 0 and that row is read.
    if (signet < 0 || !allerAuSignet(signet))
        litCourante();
    return {};
}

// Only on-demand mode keeps a single current row. It is reread only when the rowid changes, and
// values edited in a read-only base, held in enMemoire_, win over the file.
void Recordset::litCourante()
{
    if (lecture_ != Lecture::ALaDemande)
        return;
    const Signet signet = Bookmark();
    if (signet == signetCourante_ && !courante_.isEmpty())
        return;
    courante_.clear();
    signetCourante_ = -1;
    if (signet < 0)
        return;
    if (const auto it = enMemoire_.constFind(signet); it != enMemoire_.cend())
    {
        courante_ = *it;
        signetCourante_ = signet;
        return;
    }
    auto lue = litLigne(signet);
    if (!lue)
    {
        qCWarning(journal::plateforme, "%s : %s", qPrintable(lue.erreur().message),
                  qPrintable(lue.erreur().detail));
        // After a failed read courante_ stays empty, so valeursCourantes returns null for this
        // row.
        return;
    }
    courante_ = std::move(lue).valeur();
    signetCourante_ = signet;
}

const Recordset::Valeurs* Recordset::valeursCourantes() const
{
    if (estBOF() || estEOF())
        return nullptr;
    if (lecture_ == Lecture::Entiere)
        return &lignes_[courant_];
    // In on-demand mode the cached row counts only while it belongs to the current rowid.
    return signetCourante_ == signets_[courant_] && !courante_.isEmpty() ? &courante_ : nullptr;
}

Recordset::Valeurs* Recordset::valeursCourantes()
{
    // Les lignes lues en entier peuvent être partagées (base de référence) : l'accès non constant
    // les détache avant qu'on y écrive.
    if (lecture_ == Lecture::Entiere && !estBOF() && !estEOF())
        return &lignes_[courant_];
    // In on-demand mode the pointer is to courante_, a member of this non-const object, so writing
    // through it changes only the cached row.
    return const_cast<Valeurs*>(std::as_const(*this).valeursCourantes());
}

void Recordset::MoveFirst()
{
    Move(0);
}

void Recordset::MoveLast()
{
    // An empty set goes to rank 0, which is already past its end.
    Move(RecordCount() == 0 ? 0 : RecordCount() - 1);
}

void Recordset::MoveNext()
{
    // Stops one past the last row; MovePrevious likewise stops at -1.
    if (courant_ < RecordCount())
        Move(courant_ + 1);
}

void Recordset::MovePrevious()
{
    if (courant_ >= 0)
        Move(courant_ - 1);
}

// Any rank is accepted without bounds checking; in on-demand mode litCourante then reads that row.
void Recordset::Move(int rang)
{
    courant_ = rang;
    litCourante();
}

// In on-demand mode each rank visited costs one read. When nothing matches, the position returns
// to where it was.
bool Recordset::FindFirst(const Critere& critere)
{
    const int avant = courant_;
    for (Move(0); courant_ < RecordCount(); Move(courant_ + 1))
        if (critere(*this))
            return true;
    Move(avant);
    return false;
}

bool Recordset::FindNext(const Critere& critere)
{
    const int avant = courant_;
    // From before the first row, the search starts at rank 0.
    for (Move(std::max(courant_ + 1, 0)); courant_ < RecordCount(); Move(courant_ + 1))
        if (critere(*this))
            return true;
    Move(avant);
    return false;
}

// Text is compared without regard to case, so "paris" matches "Paris"; NULL never matches; other
// types use QVariant equality. An unknown field returns false without moving.
bool Recordset::FindFirst(const QString& champ, const QVariant& valeur)
{
    const int i = indexChamp(champ);
    if (i < 0)
        return false;
    const bool texte = valeur.typeId() == QMetaType::QString;
    return FindFirst(
        [&](const Recordset& r)
        {
            const Valeurs* valeurs = r.valeursCourantes();
            if (!valeurs)
                return false;
            const QVariant& v = (*valeurs)[i];
            if (texte)
                return !v.isNull() && v.toString().compare(valeur.toString(), Qt::CaseInsensitive) == 0;
            return !v.isNull() && v == valeur;
        });
}

int Recordset::indexChamp(const QString& nom) const
{
    if (const auto exact = indexChamps_.constFind(nom); exact != indexChamps_.cend())
        return *exact;
    return indexChamps_.value(nom.toLower(), -1);
}

// During an edit, a pending value wins. During an addition, unset fields read as null rather than
// the current row's values. An unknown field reads as null.
QVariant Recordset::Fields(const QString& nom) const
{
    const int i = indexChamp(nom);
    if (i < 0)
        return {};
    if (enEdition() && enAttente_.contains(i))
        return enAttente_.value(i);
    if (edition_ == Edition::Ajout)
        return {};
    const Valeurs* valeurs = valeursCourantes();
    return valeurs ? valeurs->value(i) : QVariant();
}

void Recordset::Edit()
{
    enAttente_.clear();
    // Outside the rows no edit starts, so setField is ignored and Update fails.
    edition_ = estBOF() || estEOF() ? Edition::Aucune : Edition::Modification;
}

void Recordset::AddNew()
{
    enAttente_.clear();
    edition_ = Edition::Ajout;
}

void Recordset::setField(const QString& nom, const QVariant& valeur)
{
    const int i = indexChamp(nom);
    // Ignored outside an edit; setting the same field again replaces its pending value.
    if (i >= 0 && enEdition())
        enAttente_.insert(i, valeur);
}

void Recordset::CancelUpdate()
{
    enAttente_.clear();
    edition_ = Edition::Aucune;
}

Resultat<Recordset::Valeurs> Recordset::litLigne(Signet rowid) const
{
    QSqlQuery q(base_->connexion());
    // SELECT * returns columns in table order, so position i matches champs_[i].
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(BaseDonnees::cite(table_)));
    q.addBindValue(rowid);
    if (!q.exec() || !q.next())
        return faitErreur(QStringLiteral("Erreur de lecture de la table « %1 ».").arg(table_),
                          q.lastError().text());
    Valeurs l(champs_.size());
    for (int i = 0; i < champs_.size(); ++i)
        l[i] = q.value(i);
    return l;
}

// Example: a pending empty text against a stored NULL counts as a change. With no current values
// it returns false, so Update goes on.
bool Recordset::rienNeChange() const
{
    const Valeurs* actuelles = valeursCourantes();
    if (!actuelles)
        return false;
    for (auto it = enAttente_.cbegin(); it != enAttente_.cend(); ++it)
    {
        const QVariant& actuelle = (*actuelles)[it.key()];
        if (actuelle.isNull() && it.value().isNull())
            continue;
        // Un NULL n'est pas un texte vide, même si QVariant les dit égaux.
        if (actuelle.isNull() != it.value().isNull() || actuelle != it.value())
            return false;
    }
    return true;
}

Resultat<void> Recordset::Update()
{
    // A deferred set must have its rows before courant_ and lignes_ are used.
    lisSiDifferee();
    if (!enEdition())
        return faitErreur(QStringLiteral("Aucune modification en cours."), table_);
    if (base_->lectureSeule())
        return metAJourEnMemoire();
    if (edition_ == Edition::Modification && rienNeChange())
    {
        // Un thème redessiné repose les mêmes piliers : la ligne n'est pas réécrite pour rien.
        CancelUpdate();
        return {};
    }
    // Les champs dans l'ordre de la table : la même modification a toujours le même texte SQL.
    QList<int> modifies = enAttente_.keys();
    std::sort(modifies.begin(), modifies.end());
    QStringList noms;
    QVariantList valeurs;
    for (const int i : modifies)
    {
        noms << BaseDonnees::cite(champs_[i]);
        valeurs << enAttente_.value(i);
    }
    const QString table = BaseDonnees::cite(table_);
    Signet rowid = 0;
    if (edition_ == Edition::Modification)
    {
        rowid = signets_[courant_];
        // A modification with no field set skips the write and only rereads the row further down.
        if (!noms.isEmpty())
        {
            // Une seule instruction écrit la ligne et la rend telle que le fichier la garde
            // (types des colonnes appliqués) : rien n'est relu.
            QStringList affectations;
            for (const QString& n : noms)
                affectations << n + QStringLiteral(" = ?");
            // The rowid is bound last, matching the WHERE placeholder after the SET placeholders.
            valeurs << rowid;
            const Resultat<QVariantList> ecrite =
                base_->executeLigne(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ? RETURNING rowid, *")
                                        .arg(table, affectations.join(QStringLiteral(", "))),
                                    valeurs);
            if (!ecrite)
                return ecrite.erreur();
            // RETURNING gives the rowid plus every field: with 5 fields, 6 values. When no row
            // matched, the empty list fails this check.
            if (ecrite.valeur().size() != champs_.size() + 1)
                return faitErreur(QStringLiteral("Erreur de lecture de la table « %1 ».").arg(table_),
                                  QStringLiteral("ligne %1 introuvable").arg(rowid));
            Valeurs relue(champs_.size());
            for (qsizetype i = 0; i < champs_.size(); ++i)
                relue[i] = ecrite.valeur()[i + 1];
            if (lecture_ == Lecture::Entiere)
                lignes_[courant_] = std::move(relue);
            else
            {
                courante_ = std::move(relue);
                signetCourante_ = rowid;
            }
            CancelUpdate();
            return {};
        }
    }
    else
    {
        // With no field set, the row gets the table's default values; lastInsertId then gives its
        // rowid.
        QSqlQuery q(base_->connexion());
        const QString sql =
            noms.isEmpty()
                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, noms.join(QStringLiteral(", ")),
                           QStringList(noms.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        q.prepare(sql);
        for (const QVariant& v : valeurs)
            q.addBindValue(v);
        if (!q.exec())
            return faitErreur(QStringLiteral("Erreur d'écriture dans la table « %1 ».").arg(table_),
                              q.lastError().text());
        rowid = q.lastInsertId().toLongLong();
    }
    // Rereading gives the values as the file stores them, including defaults and column types.
    auto ligne = litLigne(rowid);
    if (!ligne)
        return ligne.erreur();
    if (edition_ == Edition::Ajout)
    {
        // Whole in memory, the rowid goes to the end, matching the empty placeholder row pushed
        // onto lignes_. If rang cannot find it, the last rank is used.
        signets_.ajoute(rowid);
        if (lecture_ == Lecture::Entiere)
            lignes_.push_back({});
        const int rang = signets_.rang(rowid);
        courant_ = rang >= 0 ? rang : RecordCount() - 1;
        changements_.append({true, courant_});
    }
    if (lecture_ == Lecture::Entiere)
        lignes_[courant_] = std::move(ligne).valeur();
    else
    {
        courante_ = std::move(ligne).valeur();
        signetCourante_ = rowid;
    }
    CancelUpdate();
    return {};
}

// Only the modification of an existing row is kept. Values go into the current row in place, and
// in on-demand mode also into enMemoire_ by rowid, so they survive moving away and back until
// Requery clears them.
Resultat<void> Recordset::metAJourEnMemoire()
{
    // Une base en lecture seule garde les valeurs calculées (celles du thème) pour la séance,
    // sans rien écrire dans le fichier ; ajouter une ligne n'a pas de sens.
    Valeurs* valeurs = valeursCourantes();
    if (edition_ != Edition::Modification || !valeurs)
    {
        CancelUpdate();
        return faitErreur(kMessageLectureSeule, table_);
    }
    for (auto it = enAttente_.cbegin(); it != enAttente_.cend(); ++it)
        (*valeurs)[it.key()] = it.value();
    if (lecture_ == Lecture::ALaDemande)
        enMemoire_.insert(signetCourante_, courante_);
    CancelUpdate();
    return {};
}

Resultat<void> Recordset::Delete()
{
    if (estBOF() || estEOF())
        return faitErreur(QStringLiteral("Aucun enregistrement courant."), table_);
    if (base_->lectureSeule())
        return faitErreur(kMessageLectureSeule, table_);
    auto fait =
        base_->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(BaseDonnees::cite(table_)),
                       {signets_[courant_]});
    if (!fait)
        return fait;
    // Later rows shift down, so courant_ now names the next row, or the end when the last row was
    // removed; litCourante reads it.
    signets_.retire(courant_);
    if (lecture_ == Lecture::Entiere)
        lignes_.removeAt(courant_);
    changements_.append({false, courant_});
    CancelUpdate();
    litCourante();
    return {};
}

Recordset::Signet Recordset::Bookmark() const
{
    // -1 means there is no current row, as for Requery and litCourante.
    return estBOF() || estEOF() ? -1 : signets_[courant_];
}

int Recordset::rangDuSignet(Signet signet) const
{
    // A deferred set reads its table first, so that the rowids exist.
    lisSiDifferee();
    return signets_.rang(signet);
}

QVector<Recordset::Signet> Recordset::signets() const
{
    // In on-demand mode this reads every tranche of rowids.
    QVector<Signet> tous(RecordCount());
    for (int rang = 0; rang < tous.size(); ++rang)
        tous[rang] = signets_[rang];
    return tous;
}

bool Recordset::allerAuSignet(Signet signet)
{
    const int rang = rangDuSignet(signet);
    // On failure the position is left unchanged.
    if (rang < 0)
        return false;
    Move(rang);
    return true;
}

} // namespace plateforme
