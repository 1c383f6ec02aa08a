/*
 * Wraps one SQLite connection behind Qt's SQL module, opened from a file in a writable, read-only
 * or reference mode. Each opening registers a Qt connection under a fresh name, and ferme drops
 * the kept statements, closes the connection and clears every cache. Catalogue and row reads go
 * straight to the SQLite handle through the Instruction helper, while writes, single-row queries
 * and transactions use QSqlQuery. In reference mode the catalogue, the column lists and whole
 * tables are cached after their first successful read; in the other modes they are read again
 * every time.
 */
#include "platform/db/BaseDonnees.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <optional>
#include <sqlite3.h>

namespace plateforme
{

namespace
{
// Shared by every BaseDonnees, so each connection gets its own name (kelan-0, kelan-1 and so on),
// even across threads.
QAtomicInteger<int> compteurConnexions{0};

// La connexion SQLite sous la connexion Qt.
sqlite3* poigneeSqlite(const QSqlDatabase& db)
{
    // The Qt SQLite driver exposes its handle as a QVariant of type sqlite3*. A closed connection
    // or another driver gives nullptr, and Instruction then reports an error instead of calling
    // SQLite.
    const QVariant poignee = db.isOpen() ? db.driver()->handle() : QVariant();
    if (!poignee.isValid() || qstrcmp(poignee.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(poignee.constData());
}

// Une instruction SQLite préparée, finalisée en sortant de sa portée.
class Instruction
{
public:
    Instruction(sqlite3* db, const QString& sql) : db_(db)
    {
        const QByteArray texte = sql.toUtf8();
        // The byte length is passed explicitly, so the UTF-8 text needs no terminator. With a null
        // connection nothing is prepared and instruction_ stays null.
        if (db_ && sqlite3_prepare_v2(db_, texte.constData(), static_cast<int>(texte.size()), &instruction_,
                                      nullptr) != SQLITE_OK)
            erreur_ = QString::fromUtf8(sqlite3_errmsg(db_));
    }
    // sqlite3_finalize accepts a null statement, so an object whose preparation failed can still
    // be destroyed.
    ~Instruction() { sqlite3_finalize(instruction_); }
    Instruction(const Instruction&) = delete;
    Instruction& operator=(const Instruction&) = delete;

    // Passe à la ligne suivante ; faux à la fin ou sur une erreur (alors erreur() la dit).
    bool suivante()
    {
        if (!instruction_)
            return false;
        // SQLITE_DONE ends the rows without error; any other code is an error, kept for erreur().
        const int etat = sqlite3_step(instruction_);
        if (etat == SQLITE_ROW)
            return true;
        if (etat != SQLITE_DONE)
            erreur_ = QString::fromUtf8(sqlite3_errmsg(db_));
        return false;
    }
    // Lie le paramètre i (depuis 1).
    void lie(int i, qint64 valeur) { sqlite3_bind_int64(instruction_, i, valeur); }
    // A statement that was never prepared counts as failed, even when erreur_ is empty.
    bool enErreur() const { return !instruction_ || !erreur_.isEmpty(); }
    // With no connection the stored message is empty, so a fixed text replaces it.
    QString erreur() const { return db_ ? erreur_ : QStringLiteral("connexion SQLite introuvable"); }
    int colonnes() const { return sqlite3_column_count(instruction_); }
    qint64 entier(int i) const { return sqlite3_column_int64(instruction_, i); }
    QString texte(int i) const
    {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(instruction_, i)),
                                 sqlite3_column_bytes(instruction_, i));
    }
    // La valeur telle que le pilote SQLite de Qt la rend.
    QVariant valeur(int i) const
    {
        switch (sqlite3_column_type(instruction_, i))
        {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qlonglong>(sqlite3_column_int64(instruction_, i)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(instruction_, i));
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(instruction_, i)),
                              sqlite3_column_bytes(instruction_, i));
        case SQLITE_NULL:
            // A null column becomes a null QVariant typed as QString rather than an invalid one.
            return QVariant(QMetaType::fromType<QString>());
        default:
            // SQLITE_TEXT falls here and is read as UTF-8.
            return texte(i);
        }
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* instruction_ = nullptr;
    QString erreur_;
};

Erreur erreurLecture(const QString& table, const Instruction& q)
{
    return faitErreur(QStringLiteral("Erreur de lecture de la table « %1 ».").arg(table), q.erreur());
}

// Le nombre que rend une requête de comptage sur la table, son paramètre éventuel lié.
Resultat<int> litCompte(sqlite3* db, const QString& sql, const QString& table,
                        std::optional<qint64> parametre)
{
    Instruction q(db, sql);
    if (parametre)
        q.lie(1, *parametre);
    // No row at all, or an error during the step, gives a read error that names the table.
    if (!q.suivante() || q.enErreur())
        return erreurLecture(table, q);
    // count(*) is narrowed to int.
    return static_cast<int>(q.entier(0));
}

} // namespace

BaseDonnees::~BaseDonnees()
{
    ferme();
}

QString BaseDonnees::messageVerrouillee(const QString& chemin)
{
    return QStringLiteral("Le fichier de données « %1 » est tenu par un autre programme.\r"
                          "Fermez ce programme, puis relancez Kelan.")
        .arg(QFileInfo(chemin).fileName());
}

QString BaseDonnees::cite(const QString& identifiant)
{
    QString t = identifiant;
    // Doubling inner quotes keeps any name a single identifier: a"b becomes "a""b".
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

Resultat<void> BaseDonnees::ouvre(const QString& chemin, Mode mode)
{
    // The file must already exist; only ouvreOuCree lets a missing path through.
    if (!QFileInfo(chemin).isFile())
        return faitErreur(
            QStringLiteral("Le fichier de données « %1 » est introuvable.").arg(QFileInfo(chemin).fileName()),
            chemin);
    // Any mode other than Ecriture opens the file read-only.
    if (auto ouverte = ouvreAvecOptions(
            chemin, mode == Mode::Ecriture ? QString() : QStringLiteral("QSQLITE_OPEN_READONLY"));
        !ouverte)
        return ouverte;
    // Only the reference mode turns on the caches in tables, champs and litTable.
    reference_ = mode == Mode::Reference;
    return {};
}

Resultat<void> BaseDonnees::ouvreOuCree(const QString& chemin)
{
    return ouvreAvecOptions(chemin, QString());
}

Resultat<void> BaseDonnees::ouvreAvecOptions(const QString& chemin, const QString& options)
{
    ferme();
    nomConnexion_ = QStringLiteral("kelan-%1").arg(compteurConnexions.fetchAndAddRelaxed(1));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomConnexion_);
    db.setDatabaseName(chemin);
    // Every connection waits up to 3000 ms on a busy file. This timeout is added after any other
    // option, separated by a semicolon.
    db.setConnectOptions(options.isEmpty() ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000")
                                           : options + QStringLiteral(";QSQLITE_BUSY_TIMEOUT=3000"));
    if (!db.open())
    {
        const QString detail = db.lastError().text();
        // The local handle is dropped before removeDatabase so that no copy of the connection
        // remains.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nomConnexion_);
        nomConnexion_.clear();
        return faitErreur(QStringLiteral("Impossible d'ouvrir le fichier de données « %1 ».")
                              .arg(QFileInfo(chemin).fileName()),
                          detail);
    }
    chemin_ = chemin;
    // Read-only is worked out from the options string, so ouvreOuCree always gives a writable
    // base.
    lectureSeule_ = options.contains(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // Vérifie que c'est bien une base lisible (un fichier quelconque s'ouvre sans erreur).
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
    {
        const QSqlError erreur = q.lastError();
        // La connexion ne se retire qu'une fois lâchée par tous ceux qui la nomment.
        q = QSqlQuery();
        db = QSqlDatabase();
        // ferme also removes the connection and resets every member, so a failed check leaves the
        // object closed.
        ferme();
        // SQLITE_BUSY (5) ou SQLITE_LOCKED (6) : le fichier est sain, un autre le tient.
        const QString code = erreur.nativeErrorCode();
        if (code == QLatin1String("5") || code == QLatin1String("6"))
            return faitErreur(messageVerrouillee(chemin), erreur.text());
        return faitErreur(QStringLiteral("Le fichier « %1 » n'est pas un fichier de données valide.")
                              .arg(QFileInfo(chemin).fileName()),
                          erreur.text());
    }
    return {};
}

void BaseDonnees::ferme()
{
    // Les instructions gardées ouvertes tiennent la connexion : elles partent avant elle.
    preparees_.clear();
    // Without a name no connection was registered, so there is nothing more to close.
    if (nomConnexion_.isEmpty())
        return;
    {
        // false tells Qt not to open a closed connection. The braces end this copy before
        // removeDatabase.
        QSqlDatabase db = QSqlDatabase::database(nomConnexion_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(nomConnexion_);
    nomConnexion_.clear();
    chemin_.clear();
    lectureSeule_ = false;
    reference_ = false;
    // The caches belong to the file, so reopening reads the new file's catalogue.
    catalogue_.reset();
    champsLus_.clear();
    tablesLues_.clear();
}

bool BaseDonnees::ouverte() const
{
    return !nomConnexion_.isEmpty() && QSqlDatabase::database(nomConnexion_, false).isOpen();
}

QSqlDatabase BaseDonnees::connexion() const
{
    // An empty or unknown name gives an invalid QSqlDatabase, on which later queries fail.
    return QSqlDatabase::database(nomConnexion_, false);
}

QStringList BaseDonnees::tables() const
{
    // Served from the cache only after a reference base has read the catalogue without error.
    if (catalogue_)
        return *catalogue_;
    QStringList noms;
    // Tables and views both count. Names starting with sqlite_ are internal and are left out; the
    // underscore is escaped because it is a LIKE wildcard. ORDER BY rowid keeps catalogue order.
    Instruction q(poigneeSqlite(connexion()),
                  QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table','view') "
                                 "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    while (q.suivante())
        noms << q.texte(0);
    // A failed read is returned but not cached, so the next call tries again.
    if (reference_ && !q.enErreur())
        catalogue_ = noms;
    return noms;
}

bool BaseDonnees::estVue(const QString& nom) const
{
    if (!ouverte())
        return false;
    QSqlQuery q(connexion());
    // Names are compared without case. Any type other than view, or no matching row, gives false.
    q.prepare(QStringLiteral("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE"));
    q.addBindValue(nom);
    return q.exec() && q.next() && q.value(0).toString() == QLatin1String("view");
}

bool BaseDonnees::estIndex(const QString& nom) const
{
    if (!ouverte())
        return false;
    QSqlQuery q(connexion());
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE"));
    q.addBindValue(nom);
    return q.exec() && q.next();
}

QString BaseDonnees::tableCatalogue(const QString& nom) const
{
    // Returns the catalogue's spelling of a name given in any case, or an empty string when there
    // is none.
    for (const QString& t : tables())
        if (t.compare(nom, Qt::CaseInsensitive) == 0)
            return t;
    return {};
}

QStringList BaseDonnees::champs(const QString& table) const
{
    QStringList noms;
    const QString t = tableCatalogue(table);
    if (t.isEmpty())
        return noms;
    // The cache key is the catalogue spelling, so villes and Villes share one entry.
    if (const auto lus = champsLus_.constFind(t); lus != champsLus_.cend())
        return *lus;
    // PRAGMA plutôt que QSqlDatabase::record, qui ne sait pas lire une table dont le nom
    // contient un guillemet.
    Instruction q(poigneeSqlite(connexion()), QStringLiteral("PRAGMA table_info(%1)").arg(cite(t)));
    while (q.suivante())
        noms << q.texte(1);
    if (reference_ && !q.enErreur())
        champsLus_.insert(t, noms);
    return noms;
}

Resultat<BaseDonnees::TableLue> BaseDonnees::litTable(const QString& table) const
{
    // Les copies partagent les lignes gardées (QVector se copie à l'écriture seulement).
    if (const auto lue = tablesLues_.constFind(table); lue != tablesLues_.cend())
        return *lue;
    // Unlike champs, the table name is used as given, and the cache key is this same spelling.
    Instruction q(poigneeSqlite(connexion()),
                  QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(cite(table)));
    TableLue lue;
    while (q.suivante())
    {
        lue.rowids.push_back(q.entier(0));
        // Column 0 is the rowid, so each stored row holds the remaining columns, indexed from 0.
        QVector<QVariant> ligne(q.colonnes() - 1);
        for (int i = 0; i < ligne.size(); ++i)
            ligne[i] = q.valeur(i + 1);
        lue.lignes.push_back(std::move(ligne));
    }
    // An error after some rows discards all of them, and nothing is cached.
    if (q.enErreur())
        return erreurLecture(table, q);
    if (reference_)
        tablesLues_.insert(table, lue);
    return lue;
}

Resultat<int> BaseDonnees::compte(const QString& table) const
{
    return litCompte(poigneeSqlite(connexion()), QStringLiteral("SELECT count(*) FROM %1").arg(cite(table)),
                     table, std::nullopt);
}

Resultat<int> BaseDonnees::rangRowid(const QString& table, qint64 rowid) const
{
    // The count of rows with a smaller rowid is the row's rank counted from 0: with rowids 3, 7
    // and 9, rowid 9 has rank 2. A rowid missing from the table gives the rank it would take.
    return litCompte(poigneeSqlite(connexion()),
                     QStringLiteral("SELECT count(*) FROM %1 WHERE rowid < ?").arg(cite(table)), table,
                     rowid);
}

Resultat<QVector<qint64>> BaseDonnees::rowidsEnOrdre(const QString& table, Depuis depuis, qint64 valeur,
                                                     int nombre) const
{
    const QString t = cite(table);
    // ?1 is the starting value (an offset for Rang, a rowid otherwise) and ?2 is the number of
    // rows.
    const QString sql =
        depuis == Depuis::Rang
            ? QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid LIMIT ?2 OFFSET ?1").arg(t)
        : depuis == Depuis::ApresRowid
            ? QStringLiteral("SELECT rowid FROM %1 WHERE rowid > ?1 ORDER BY rowid LIMIT ?2").arg(t)
            : QStringLiteral("SELECT rowid FROM %1 WHERE rowid < ?1 ORDER BY rowid DESC LIMIT ?2").arg(t);
    Instruction q(poigneeSqlite(connexion()), sql);
    q.lie(1, valeur);
    q.lie(2, nombre);
    QVector<qint64> lus;
    lus.reserve(nombre);
    while (q.suivante())
        lus.push_back(q.entier(0));
    if (q.enErreur())
        return erreurLecture(table, q);
    // Rows before a rowid are read nearest first so the closest ones are kept, then put back in
    // ascending order. With rowids 1 to 10, before 8 with nombre 3 reads 7, 6, 5 and returns 5, 6,
    // 7.
    if (depuis == Depuis::AvantRowid)
        std::reverse(lus.begin(), lus.end());
    return lus;
}

Resultat<void> BaseDonnees::execute(const QString& sql, const QVariantList& parametres)
{
    if (!ouverte())
        return faitErreur(QStringLiteral("La base de données n'est pas ouverte."), sql);
    QSqlQuery q(connexion());
    // Parameters bind in order to the placeholders, and the SQL text is added to the error detail.
    if (!q.prepare(sql))
        return faitErreur(QStringLiteral("Erreur d'accès aux données."), q.lastError().text() + " : " + sql);
    for (const QVariant& p : parametres)
        q.addBindValue(p);
    if (!q.exec())
        return faitErreur(QStringLiteral("Erreur d'accès aux données."), q.lastError().text() + " : " + sql);
    return {};
}

Resultat<QVariantList> BaseDonnees::executeLigne(const QString& sql, const QVariantList& parametres)
{
    if (!ouverte())
        return faitErreur(QStringLiteral("La base de données n'est pas ouverte."), sql);
    // Au-delà, les instructions gardées repartent de zéro plutôt que de s'accumuler.
    constexpr qsizetype kInstructionsGardees = 32;
    // Statements are kept by their SQL text, so repeated calls reuse one prepared query.
    auto trouvee = preparees_.find(sql);
    if (trouvee == preparees_.end())
    {
        // Once 32 statements are kept, all of them are dropped at once before the new one is
        // added.
        if (preparees_.size() >= kInstructionsGardees)
            preparees_.clear();
        QSqlQuery q(connexion());
        if (!q.prepare(sql))
            return faitErreur(QStringLiteral("Erreur d'accès aux données."),
                              q.lastError().text() + " : " + sql);
        trouvee = preparees_.insert(sql, q);
    }
    QSqlQuery& q = *trouvee;
    // Parameters bind by position from 0, replacing the values left from the previous call.
    for (qsizetype i = 0; i < parametres.size(); ++i)
        q.bindValue(static_cast<int>(i), parametres[i]);
    if (!q.exec())
    {
        const QString detail = q.lastError().text() + " : " + sql;
        // The kept statement is reset even on failure, so it does not stay active.
        q.finish();
        return faitErreur(QStringLiteral("Erreur d'accès aux données."), detail);
    }
    QVariantList ligne;
    // Only the first row is read; no row gives an empty list, not an error.
    if (q.next())
    {
        const int colonnes = q.record().count();
        for (int i = 0; i < colonnes; ++i)
            ligne << q.value(i);
    }
    // Remise à zéro : l'écriture est validée et la base libre pour la suite.
    q.finish();
    return ligne;
}

Resultat<void> BaseDonnees::commenceTransaction()
{
    if (!connexion().transaction())
        return faitErreur(QStringLiteral("Erreur d'accès aux données."), connexion().lastError().text());
    return {};
}

Resultat<void> BaseDonnees::valideTransaction()
{
    // A failed commit is rolled back so that the connection does not stay inside the open
    // transaction.
    if (!connexion().commit())
    {
        const QString detail = connexion().lastError().text();
        connexion().rollback();
        return faitErreur(QStringLiteral("Erreur d'accès aux données."), detail);
    }
    return {};
}

void BaseDonnees::annuleTransaction()
{
    connexion().rollback();
}

} // namespace plateforme
