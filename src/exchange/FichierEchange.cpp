#include "exchange/FichierEchange.h"

#include "main/Personne.h"
#include "shared/ValeurDate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

namespace echange
{

namespace
{

enum class Regle
{
    Texte,
    Date,
    Heure,
    Sexe,
    Entier,
    Reel
};

// Les colonnes de la fiche d'une personne, dans l'ordre de la table, avec la règle qui valide
// chaque valeur lue d'un fichier. Compteur n'y est pas : c'est la liste qui le donne.
struct Colonne
{
    const char* nom;
    const char* type;
    Regle regle;
    double min;
    double max; // longueur maximale pour un texte
};

constexpr Colonne kColonnes[] = {
    {"Nom", "TEXT", Regle::Texte, 0, principal::kLongueurMaxNom},
    {"Prenom", "TEXT", Regle::Texte, 0, principal::kLongueurMaxNom},
    {"Date", "TEXT", Regle::Date, 0, 0},
    {"heure", "TEXT", Regle::Heure, 0, 0},
    {"Noville", "INTEGER", Regle::Entier, 0, 2147483647},
    {"sexe", "TEXT", Regle::Sexe, 0, 0},
    {"ANNEECHIN", "TEXT", Regle::Texte, 0, 100},
    {"qualitecosm", "TEXT", Regle::Texte, 0, 10},
    {"Destin", "TEXT", Regle::Texte, 0, 200},
    {"NUMMOISCHIN", "INTEGER", Regle::Entier, 0, 12},
    {"TYPEMOISCHIN", "INTEGER", Regle::Entier, -1, 1},
    {"NUMJOURCHIN", "INTEGER", Regle::Entier, 0, 30},
    {"TYPEJOURCHIN", "INTEGER", Regle::Entier, -1, 1},
    {"HEURECHIN", "INTEGER", Regle::Entier, 0, 12},
    {"SECTEURPERSO", "INTEGER", Regle::Entier, 0, 12},
    {"UNITEDECENIE", "INTEGER", Regle::Entier, -1000, 1000},
    {"CORRIGE", "INTEGER", Regle::Entier, -1, 1},
    {"ZONELIBRE", "TEXT", Regle::Texte, 0, 10},
    {"Commentaires", "TEXT", Regle::Texte, 0, 1000000},
    {"Remarque", "TEXT", Regle::Texte, 0, 10000},
    {"DECALAGE", "REAL", Regle::Reel, -24, 24},
    {"Ville", "TEXT", Regle::Texte, 0, 100},
};
constexpr int kNbColonnes = int(std::size(kColonnes));

// Sans elles, une ligne ne décrit pas une personne.
const QStringList kColonnesRequises = {"Nom", "Prenom", "Date", "heure"};

QString nomColonne(int i)
{
    return QString::fromLatin1(kColonnes[i].nom);
}

QString listeCitee(const QStringList& noms)
{
    QStringList cites;
    for (const QString& n : noms)
        cites << plateforme::BaseDonnees::cite(n);
    return cites.join(QStringLiteral(", "));
}

// Une valeur lue d'un fichier, validée selon sa colonne : la valeur à écrire, ou rien.
std::optional<QVariant> valide(const Colonne& c, const QVariant& v)
{
    if (v.isNull())
        return (c.regle == Regle::Date) ? std::nullopt : std::optional<QVariant>(QVariant());
    if (v.typeId() == QMetaType::QByteArray)
        return std::nullopt; // un blob n'est aucune valeur d'une fiche
    const QString t = v.toString();
    switch (c.regle)
    {
    case Regle::Texte:
        for (const QChar ch : t)
            if (ch.category() == QChar::Other_Control && ch != QLatin1Char('\n') && ch != QLatin1Char('\r') &&
                ch != QLatin1Char('\t'))
                return std::nullopt;
        if (t.size() > c.max)
            return std::nullopt;
        return QVariant(t);
    case Regle::Date:
    {
        static const QRegularExpression forme(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
        const auto m = forme.match(t);
        if (!m.hasMatch())
            return std::nullopt;
        const int a = m.captured(1).toInt(), mo = m.captured(2).toInt(), j = m.captured(3).toInt();
        if (a < 300 || a > 9998 || !ValeurDate::dateValide(a, mo, j))
            return std::nullopt;
        return QVariant(t);
    }
    case Regle::Heure:
    {
        static const QRegularExpression forme(QStringLiteral("^([01]\\d|2[0-3]):[0-5]\\d$"));
        if (t.isEmpty())
            return QVariant();
        return forme.match(t).hasMatch() ? std::optional<QVariant>(QVariant(t)) : std::nullopt;
    }
    case Regle::Sexe:
    {
        const QString s = t.trimmed().toUpper();
        if (s.isEmpty())
            return QVariant();
        if (s == QLatin1String("M") || s == QLatin1String("F"))
            return QVariant(s);
        return std::nullopt;
    }
    case Regle::Entier:
    {
        bool ok = false;
        const qlonglong n = t.trimmed().toLongLong(&ok);
        if (!ok || n < c.min || n > c.max)
            return std::nullopt;
        return QVariant(n);
    }
    case Regle::Reel:
    {
        bool ok = false;
        const double x = t.trimmed().toDouble(&ok);
        if (!ok || !(x >= c.min && x <= c.max))
            return std::nullopt;
        return QVariant(x);
    }
    }
    return std::nullopt;
}

Erreur erreurFichier(const QString& detail)
{
    return faitErreur(QStringLiteral("Ce fichier n'est pas un fichier d'échange de Kelan lisible ; "
                                     "rien n'a été importé."),
                      detail);
}

// Connexion à un fichier reçu : lecture seule, mode défensif, schéma non fiable, aucune écriture,
// valeurs bornées. Elle ne sert qu'à lire la table `export` par une liste de colonnes écrite ici.
class FichierLu
{
public:
    ~FichierLu()
    {
        if (db_)
            sqlite3_close_v2(db_);
    }

    Resultat<void> ouvre(const QString& chemin)
    {
        const QByteArray c = QFile::encodeName(chemin);
        if (sqlite3_open_v2(c.constData(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK)
            return erreurFichier(QStringLiteral("ouverture : ") + message());
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, 2 * 1000 * 1000);
        sqlite3_limit(db_, SQLITE_LIMIT_ATTACHED, 0);
        for (const char* pragma : {"PRAGMA trusted_schema = OFF", "PRAGMA query_only = ON"})
            if (sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr) != SQLITE_OK)
                return erreurFichier(QString::fromLatin1(pragma) + " : " + message());
        return {};
    }

    // Exécute une requête écrite ici et rend ses lignes comme des QVariant ; `parLigne` rend faux
    // pour arrêter.
    template <class F> Resultat<void> lis(const QString& sql, F&& parLigne)
    {
        sqlite3_stmt* s = nullptr;
        const QByteArray u = sql.toUtf8();
        if (sqlite3_prepare_v2(db_, u.constData(), int(u.size()), &s, nullptr) != SQLITE_OK)
            return erreurFichier(sql + " : " + message());
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> garde(s, sqlite3_finalize);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        {
            QVariantList ligne;
            const int n = sqlite3_column_count(s);
            ligne.reserve(n);
            for (int i = 0; i < n; ++i)
                ligne << valeur(s, i);
            if (!parLigne(ligne))
                return {};
        }
        if (rc != SQLITE_DONE)
            return erreurFichier(sql + " : " + message());
        return {};
    }

private:
    static QVariant valeur(sqlite3_stmt* s, int i)
    {
        switch (sqlite3_column_type(s, i))
        {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(s, i)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(s, i));
        case SQLITE_BLOB:
            return QVariant(
                QByteArray(static_cast<const char*>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i)));
        default:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                                              sqlite3_column_bytes(s, i)));
        }
    }
    QString message() const
    {
        return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("mémoire");
    }

    sqlite3* db_ = nullptr;
};

// Les lignes validées d'un fichier : une valeur par colonne de kColonnes présente dans le fichier.
struct ContenuFichier
{
    QList<int> colonnes; // indices dans kColonnes
    QList<QVariantList> lignes;
    int refusees = 0;
    QStringList nomsTropLongs;
};

// Une ligne refusée pour un nom ou un prénom plus long que le champ de la fiche : la personne
// est nommée dans le bilan (« Prénom Nom »), le reste de ses valeurs n'y change rien.
bool nomTropLong(const ContenuFichier& contenu, const QVariantList& ligne, QString& nomAffiche)
{
    QString nom, prenom;
    bool tropLong = false;
    for (int k = 0; k < ligne.size(); ++k)
    {
        const QLatin1String colonne(kColonnes[contenu.colonnes[k]].nom);
        if (colonne != QLatin1String("Nom") && colonne != QLatin1String("Prenom"))
            continue;
        const QString t = ligne[k].typeId() == QMetaType::QByteArray ? QString() : ligne[k].toString();
        tropLong = tropLong || t.size() > principal::kLongueurMaxNom;
        (colonne == QLatin1String("Nom") ? nom : prenom) = t.trimmed();
    }
    nomAffiche = prenom + QLatin1Char(' ') + nom;
    return tropLong;
}

Resultat<ContenuFichier> litFichier(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (!info.isFile())
        return erreurFichier(QStringLiteral("absent : ") + chemin);
    if (info.size() > kTailleMaxFichier)
        return faitErreur(
            QStringLiteral("Ce fichier d'échange est trop gros (plus de %1 Mo) ; rien n'a été importé.")
                .arg(kTailleMaxFichier / (1024 * 1024)),
            chemin);
    FichierLu f;
    if (auto o = f.ouvre(chemin); !o)
        return o.erreur();
    bool sain = false;
    if (auto r = f.lis(QStringLiteral("PRAGMA quick_check"),
                       [&](const QVariantList& l)
                       {
                           sain = l.value(0).toString() == QLatin1String("ok");
                           return false;
                       });
        !r)
        return r.erreur();
    if (!sain)
        return erreurFichier(QStringLiteral("quick_check"));
    // Une vraie table nommée exactement `export` : une vue ou un autre objet ne compte pas.
    bool table = false;
    if (auto r = f.lis(QStringLiteral("SELECT type FROM sqlite_master WHERE name = 'export'"),
                       [&](const QVariantList& l)
                       {
                           table = l.value(0).toString() == QLatin1String("table");
                           return table;
                       });
        !r)
        return r.erreur();
    if (!table)
        return erreurFichier(QStringLiteral("pas de table export"));
    QSet<QString> presentes;
    if (auto r = f.lis(QStringLiteral("SELECT name FROM pragma_table_info('export')"),
                       [&](const QVariantList& l)
                       {
                           presentes.insert(l.value(0).toString().toUpper());
                           return true;
                       });
        !r)
        return r.erreur();
    for (const QString& requise : kColonnesRequises)
        if (!presentes.contains(requise.toUpper()))
            return erreurFichier(QStringLiteral("colonne manquante : ") + requise);

    ContenuFichier contenu;
    QStringList lues;
    for (int i = 0; i < kNbColonnes; ++i)
        if (presentes.contains(nomColonne(i).toUpper()))
        {
            contenu.colonnes << i;
            lues << nomColonne(i);
        }
    int nombre = 0;
    if (auto r = f.lis(QStringLiteral("SELECT count(*) FROM \"export\""),
                       [&](const QVariantList& l)
                       {
                           nombre = l.value(0).toInt();
                           return false;
                       });
        !r)
        return r.erreur();
    if (nombre > kLignesMaxFichier)
        return faitErreur(
            QStringLiteral("Ce fichier d'échange compte plus de %1 personnes ; rien n'a été importé.")
                .arg(kLignesMaxFichier),
            chemin);
    contenu.lignes.reserve(nombre);
    const QString sql = QStringLiteral("SELECT %1 FROM \"export\" ORDER BY rowid").arg(listeCitee(lues));
    auto r = f.lis(sql,
                   [&](const QVariantList& l)
                   {
                       QVariantList propre;
                       propre.reserve(l.size());
                       for (int k = 0; k < l.size(); ++k)
                       {
                           const auto v = valide(kColonnes[contenu.colonnes[k]], l[k]);
                           if (!v)
                           {
                               ++contenu.refusees;
                               if (QString nom; nomTropLong(contenu, l, nom))
                                   contenu.nomsTropLongs << nom;
                               return contenu.lignes.size() + contenu.refusees <= kLignesMaxFichier;
                           }
                           propre << *v;
                       }
                       contenu.lignes << std::move(propre);
                       return contenu.lignes.size() + contenu.refusees <= kLignesMaxFichier;
                   });
    if (!r)
        return r.erreur();
    return contenu;
}

QString cleDoublon(const QVariant& nom, const QVariant& prenom, const QVariant& date, const QVariant& heure)
{
    return nom.toString() + QChar(0x1f) + prenom.toString() + QChar(0x1f) + date.toString() + QChar(0x1f) +
           heure.toString();
}

QString schemaListe(const QString& table)
{
    QStringList colonnes = {QStringLiteral("Compteur INTEGER PRIMARY KEY AUTOINCREMENT")};
    for (const Colonne& c : kColonnes)
        colonnes << QStringLiteral("%1 %2").arg(QString::fromLatin1(c.nom), QString::fromLatin1(c.type));
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(plateforme::BaseDonnees::cite(table), colonnes.join(", "));
}

Erreur erreurBase(const QSqlQuery& q)
{
    return faitErreur(QStringLiteral("La base des personnes a refusé l'import ; rien n'a été importé."),
                      q.lastError().text() + " : " + q.lastQuery());
}

// Le Compteur de la liste est-il tenu par la base (clé entière) ?
bool compteurTenu(const QSqlDatabase& db, const QString& table)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(plateforme::BaseDonnees::cite(table)));
    while (q.next())
        if (q.value(1).toString().compare(QLatin1String("Compteur"), Qt::CaseInsensitive) == 0)
            return q.value(5).toInt() == 1 &&
                   q.value(2).toString().compare("INTEGER", Qt::CaseInsensitive) == 0;
    return false;
}

Resultat<BilanImport> ajoute(plateforme::BaseDonnees& personnes, const ContenuFichier& contenu,
                             BilanImport bilan)
{
    QSqlDatabase db = personnes.connexion();
    if (bilan.nouvelleListe)
    {
        QSqlQuery cree(db);
        if (!cree.exec(schemaListe(bilan.table)))
            return erreurBase(cree);
    }
    // Colonnes écrites : celles du fichier que la liste connaît ; les autres prennent leur défaut.
    QSet<QString> cible;
    for (const QString& c : personnes.champs(bilan.table))
        cible.insert(c.toUpper());
    QList<int> positions; // dans une ligne du fichier
    QStringList noms;
    for (int k = 0; k < contenu.colonnes.size(); ++k)
    {
        const QString n = nomColonne(contenu.colonnes[k]);
        if (cible.contains(n.toUpper()))
        {
            positions << k;
            noms << n;
        }
    }
    auto position = [&](const char* nom)
    {
        for (int k = 0; k < contenu.colonnes.size(); ++k)
            if (nomColonne(contenu.colonnes[k]) == QLatin1String(nom))
                return k;
        return -1;
    };
    const int pNom = position("Nom"), pPrenom = position("Prenom"), pDate = position("Date"),
              pHeure = position("heure");

    const QString citee = plateforme::BaseDonnees::cite(bilan.table);
    QSet<QString> presentes;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT Nom, Prenom, Date, heure FROM %1").arg(citee)))
            return erreurBase(q);
        while (q.next())
            presentes.insert(cleDoublon(q.value(0), q.value(1), q.value(2), q.value(3)));
    }
    QStringList marques;
    for (int i = 0; i < noms.size(); ++i)
        marques << QStringLiteral("?");
    QSqlQuery insere(db);
    if (!insere.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(citee, listeCitee(noms), marques.join(", "))))
        return erreurBase(insere);
    const bool numeroter = !compteurTenu(db, bilan.table) && cible.contains(QStringLiteral("COMPTEUR"));
    QSqlQuery numero(db);
    if (numeroter &&
        !numero.prepare(QStringLiteral("UPDATE %1 SET Compteur = rowid WHERE rowid = ?").arg(citee)))
        return erreurBase(numero);

    for (const QVariantList& ligne : contenu.lignes)
    {
        const QString cle = cleDoublon(ligne[pNom], ligne[pPrenom], ligne[pDate], ligne[pHeure]);
        if (presentes.contains(cle))
        {
            ++bilan.doublons;
            continue;
        }
        for (int i = 0; i < positions.size(); ++i)
            insere.bindValue(i, ligne[positions[i]]);
        if (!insere.exec())
            return erreurBase(insere);
        if (numeroter)
        {
            numero.bindValue(0, insere.lastInsertId());
            if (!numero.exec())
                return erreurBase(numero);
        }
        presentes.insert(cle);
        ++bilan.ajoutees;
    }
    return bilan;
}

} // namespace

Resultat<QString> ValideNomListe(const QString& nom)
{
    auto refus = [&](const QString& pourquoi)
    {
        return faitErreur(
            QStringLiteral("Le nom de liste « %1 » n'est pas valable : %2.").arg(nom.left(40), pourquoi));
    };
    if (nom.trimmed().isEmpty())
        return refus(QStringLiteral("il est vide"));
    if (nom.size() > kLongueurMaxNomListe)
        return refus(QStringLiteral("il dépasse %1 signes").arg(kLongueurMaxNomListe));
    for (const QChar c : nom)
        if (!c.isLetterOrNumber() && c != QLatin1Char(' ') && c != QLatin1Char('_') && c != QLatin1Char('-'))
            return refus(
                QStringLiteral("seuls les lettres, les chiffres, le blanc, « _ » et « - » y sont permis"));
    if (nom.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive) ||
        nom.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive) ||
        nom.compare(QLatin1String("export"), Qt::CaseInsensitive) == 0)
        return refus(QStringLiteral("ce nom est réservé"));
    return nom;
}

QString NomFichierEchange(const QString& table)
{
    return table + QStringLiteral(".tex");
}

Resultat<QString> ListeDuFichier(const QString& nomFichier)
{
    if (!nomFichier.endsWith(QLatin1String(".tex"), Qt::CaseInsensitive))
        return faitErreur(QStringLiteral("« %1 » n'est pas un fichier d'échange.").arg(nomFichier.left(80)));
    return ValideNomListe(nomFichier.chopped(4));
}

Resultat<int> EcritFichierEchange(plateforme::BaseDonnees& personnes, const QString& tableDemandee,
                                  const SelectionExport& selection, const QString& dossier)
{
    const QString table = personnes.tableCatalogue(tableDemandee);
    if (table.isEmpty())
        return faitErreur(QStringLiteral("La liste « %1 » est introuvable.").arg(tableDemandee),
                          tableDemandee);
    if (auto nom = ValideNomListe(table); !nom)
        return nom.erreur();
    if (!QDir().mkpath(dossier))
        return faitErreur(QStringLiteral("Le dossier « %1 » ne peut pas être créé.").arg(dossier));
    const QString final = QDir(dossier).filePath(NomFichierEchange(table));

    // Un nom provisoire à côté du fichier final : le renommage est alors atomique.
    QString provisoire;
    {
        QTemporaryFile tmp(
            QDir(dossier).filePath(QStringLiteral(".%1.XXXXXX").arg(NomFichierEchange(table))));
        tmp.setAutoRemove(false);
        if (!tmp.open())
            return faitErreur(
                QStringLiteral("Le fichier d'échange ne peut pas être écrit dans « %1 ».").arg(dossier),
                tmp.errorString());
        provisoire = tmp.fileName();
    }
    auto echoue = [&](const QString& detail) -> Erreur
    {
        QFile::remove(provisoire);
        return faitErreur(
            QStringLiteral("Le fichier d'échange n'a pas pu être écrit ; l'export est abandonné."), detail);
    };

    // Colonnes et types de la liste, tels que le catalogue les donne.
    QStringList colonnes, definitions;
    {
        QSqlQuery q(personnes.connexion());
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(plateforme::BaseDonnees::cite(table))))
            return echoue(q.lastError().text());
        static const QSet<QString> types = {"INTEGER", "TEXT", "REAL", "NUMERIC", "BLOB", ""};
        while (q.next())
        {
            const QString nom = q.value(1).toString();
            const QString type = q.value(2).toString().toUpper();
            colonnes << nom;
            definitions << plateforme::BaseDonnees::cite(nom) +
                               (types.contains(type) ? " " + type : QString());
        }
    }
    int ecrites = 0;
    {
        plateforme::BaseDonnees fichier;
        if (auto o = fichier.ouvreOuCree(provisoire); !o)
            return echoue(o.erreur().detail);
        QSqlDatabase cible = fichier.connexion();
        QSqlQuery cree(cible);
        if (!cree.exec(QStringLiteral("CREATE TABLE \"export\" (%1)").arg(definitions.join(", "))))
            return echoue(cree.lastError().text());
        QSqlQuery lecture(personnes.connexion());
        lecture.setForwardOnly(true);
        QString sql = QStringLiteral("SELECT %1 FROM %2")
                          .arg(listeCitee(colonnes), plateforme::BaseDonnees::cite(table));
        if (!selection.touteLaListe)
            sql += QStringLiteral(" WHERE Compteur = ?");
        sql += QStringLiteral(" ORDER BY rowid");
        if (!lecture.prepare(sql))
            return echoue(lecture.lastError().text());
        if (!selection.touteLaListe)
            lecture.addBindValue(selection.compteur);
        if (!lecture.exec())
            return echoue(lecture.lastError().text());
        QStringList marques;
        for (int i = 0; i < colonnes.size(); ++i)
            marques << QStringLiteral("?");
        if (!cible.transaction())
            return echoue(cible.lastError().text());
        QSqlQuery insere(cible);
        if (!insere.prepare(QStringLiteral("INSERT INTO \"export\" VALUES (%1)").arg(marques.join(", "))))
            return echoue(insere.lastError().text());
        while (lecture.next())
        {
            for (int i = 0; i < colonnes.size(); ++i)
                insere.bindValue(i, lecture.value(i));
            if (!insere.exec())
                return echoue(insere.lastError().text());
            ++ecrites;
        }
        if (lecture.lastError().isValid())
            return echoue(lecture.lastError().text());
        insere.finish();
        if (!cible.commit())
            return echoue(cible.lastError().text());
        cree = QSqlQuery();
        insere = QSqlQuery();
        cible = QSqlDatabase();
        fichier.ferme();
    }
    if (std::rename(QFile::encodeName(provisoire).constData(), QFile::encodeName(final).constData()) != 0)
        return echoue(QStringLiteral("renommage vers ") + final);
    return ecrites;
}

Resultat<BilanImport> ImporteFichierEchange(plateforme::BaseDonnees& personnes, const QString& cheminFichier)
{
    auto nom = ListeDuFichier(QFileInfo(cheminFichier).fileName());
    if (!nom)
        return nom.erreur();
    auto contenu = litFichier(cheminFichier);
    if (!contenu)
        return contenu.erreur();

    BilanImport bilan;
    bilan.refusees = contenu->refusees;
    bilan.nomsTropLongs = contenu->nomsTropLongs;
    bilan.table = personnes.tableCatalogue(*nom);
    bilan.nouvelleListe = bilan.table.isEmpty();
    if (bilan.nouvelleListe)
    {
        bilan.table = *nom;
        // Une nouvelle liste sans une seule personne valable ne serait qu'une liste vide.
        if (contenu->lignes.isEmpty())
            return faitErreur(QStringLiteral("Ce fichier d'échange ne contient aucune personne valable ; "
                                             "rien n'a été importé."),
                              cheminFichier);
    }
    bilan.casseDifferente = bilan.table != *nom;

    if (auto t = personnes.commenceTransaction(); !t)
        return t.erreur();
    auto fait = ajoute(personnes, *contenu, bilan);
    if (!fait)
    {
        personnes.annuleTransaction();
        return fait.erreur();
    }
    if (auto v = personnes.valideTransaction(); !v)
        return v.erreur();
    return fait;
}

QString TexteBilan(const BilanImport& bilan)
{
    QString t;
    if (bilan.casseDifferente)
        t += QStringLiteral("Le fichier a été importé dans la liste existante « %1 ».\n").arg(bilan.table);
    else if (bilan.nouvelleListe)
        t += QStringLiteral("La liste « %1 » a été créée.\n").arg(bilan.table);
    else
        t += QStringLiteral("Le fichier a été importé dans la liste « %1 ».\n").arg(bilan.table);
    t += QStringLiteral("Personnes ajoutées : %1\nDéjà présentes, ignorées : %2")
             .arg(bilan.ajoutees)
             .arg(bilan.doublons);
    if (bilan.refusees > 0)
        t += QStringLiteral("\nRefusées (valeurs invalides) : %1").arg(bilan.refusees);
    if (!bilan.nomsTropLongs.isEmpty())
    {
        // Les noms eux-mêmes sont trop longs pour un message : chacun est écourté.
        constexpr int kNommees = 10;
        QStringList cites;
        for (const QString& nom : bilan.nomsTropLongs.mid(0, kNommees))
            cites << QStringLiteral("« %1 »").arg(nom.size() > 60 ? nom.left(59) + QChar(0x2026) : nom);
        if (bilan.nomsTropLongs.size() > kNommees)
            cites << QStringLiteral("et %1 autres").arg(bilan.nomsTropLongs.size() - kNommees);
        t += QStringLiteral("\nNon importées, nom ou prénom de plus de %1 signes : %2")
                 .arg(principal::kLongueurMaxNom)
                 .arg(cites.join(QStringLiteral(", ")));
    }
    return t;
}

} // namespace echange
