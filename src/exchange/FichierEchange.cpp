#include "exchange/FichierEchange.h"

#include "calendar/DecalageLieu.h"
#include "persons/BasesDonnees.h"
#include "persons/Personne.h"
#include "shared/Journal.h"
#include "shared/Texte.h"
#include "shared/ValeurDate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>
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
    Qualite,
    Entier,
    Decalage
};

// Les bornes d'un champ sont celles de ce que le programme y écrit lui-même : un fichier qu'il a
// exporté se réimporte toujours en entier.
constexpr qint64 kEntierMax = 2147483647;
// Libellés d'un pilier (ANNEECHIN, Remarque) et nom de destin (Destin), tirés de la table des
// soixante couples : aucun n'atteint quarante signes.
constexpr qint64 kLongueurMaxLibelle = 100;
// La ville se tape dans une zone d'une ligne sans autre limite que celle de Qt.
constexpr qint64 kLongueurMaxLigne = 32767;
// Le commentaire n'a pas de limite dans le programme : seule la taille du fichier le borne.
constexpr qint64 kLongueurMaxCommentaire = kTailleMaxFichier;
// NUMMOISCHIN et NUMJOURCHIN : numéro du couple de l'année et de l'heure dans le cycle de
// soixante ; 0 ou vide quand le thème n'a jamais été dressé.
constexpr qint64 kNumeroCycleMax = 60;
// SECTEURPERSO et HEURECHIN : branche terrestre ; 0 ou vide quand le thème n'a jamais été dressé.
constexpr qint64 kBrancheMax = 12;

// Les colonnes de la fiche d'une personne, dans l'ordre de la table, avec la règle qui valide
// chaque valeur lue d'un fichier. Compteur n'y est pas : c'est la liste qui le donne.
struct Colonne
{
    const char* nom;
    const char* type;
    Regle regle;
    qint64 min = 0;
    qint64 max = 0; // longueur maximale pour un texte, en signes
};

constexpr Colonne kColonnes[] = {
    {"Nom", "TEXT", Regle::Texte, 0, personnes::kLongueurMaxNom},
    {"Prenom", "TEXT", Regle::Texte, 0, personnes::kLongueurMaxNom},
    {"Date", "TEXT", Regle::Date},
    {"heure", "TEXT", Regle::Heure},
    {"Noville", "INTEGER", Regle::Entier, 0, kEntierMax},
    {"sexe", "TEXT", Regle::Sexe},
    {"ANNEECHIN", "TEXT", Regle::Texte, 0, kLongueurMaxLibelle},
    {"qualitecosm", "TEXT", Regle::Qualite},
    {"Destin", "TEXT", Regle::Texte, 0, kLongueurMaxLibelle},
    {"NUMMOISCHIN", "INTEGER", Regle::Entier, 0, kNumeroCycleMax},
    // Ni écrits ni lus par le programme, seulement transportés : tout entier passe.
    {"TYPEMOISCHIN", "INTEGER", Regle::Entier, -kEntierMax - 1, kEntierMax},
    {"NUMJOURCHIN", "INTEGER", Regle::Entier, 0, kNumeroCycleMax},
    {"TYPEJOURCHIN", "INTEGER", Regle::Entier, -kEntierMax - 1, kEntierMax},
    {"HEURECHIN", "INTEGER", Regle::Entier, 0, kBrancheMax},
    {"SECTEURPERSO", "INTEGER", Regle::Entier, 0, kBrancheMax},
    // Numéro du pays dans la liste des pays ; 0 ou vide : la France.
    {"UNITEDECENIE", "INTEGER", Regle::Entier, 0, kEntierMax},
    // 1 ou 0 ; -1, le vrai des anciennes listes, se lit aussi.
    {"CORRIGE", "INTEGER", Regle::Entier, -1, 1},
    // Première lettre de la zone choisie, « A » sans zone.
    {"ZONELIBRE", "TEXT", Regle::Texte, 0, 1},
    {"Commentaires", "TEXT", Regle::Texte, 0, kLongueurMaxCommentaire},
    {"Remarque", "TEXT", Regle::Texte, 0, kLongueurMaxLibelle},
    {"DECALAGE", "REAL", Regle::Decalage},
    {"Ville", "TEXT", Regle::Texte, 0, kLongueurMaxLigne},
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

// Une valeur venue d'un fichier, citée dans une raison de refus : courte, quoi qu'elle soit.
QString extrait(const QString& t)
{
    return t.size() > 20 ? t.left(19) + QChar(0x2026) : t;
}

// Une valeur lue d'un fichier, validée selon sa colonne : la valeur à écrire, ou la raison du
// refus de la personne.
Resultat<QVariant> valide(const Colonne& c, const QVariant& v)
{
    const QString champ = QStringLiteral("« %1 »").arg(QLatin1String(c.nom));
    if (v.isNull())
    {
        if (c.regle == Regle::Date)
            return faitErreur(QStringLiteral("date de naissance absente"));
        return QVariant();
    }
    if (v.typeId() == QMetaType::QByteArray)
        return faitErreur(champ + QStringLiteral(" contient des données binaires"));
    const QString t = v.toString();
    switch (c.regle)
    {
    case Regle::Texte:
        for (const QChar ch : t)
            if (ch.category() == QChar::Other_Control && ch != QLatin1Char('\n') && ch != QLatin1Char('\r') &&
                ch != QLatin1Char('\t'))
                return faitErreur(champ + QStringLiteral(" contient un signe de contrôle"));
        if (t.size() > c.max)
            return faitErreur(champ + QStringLiteral(" dépasse %1 signes").arg(c.max));
        return QVariant(t);
    case Regle::Date:
    {
        static const QRegularExpression forme(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
        const auto m = forme.match(t);
        const int a = m.captured(1).toInt(), mo = m.captured(2).toInt(), j = m.captured(3).toInt();
        if (!m.hasMatch() || a < calendrier::kAnneeMinimale || a > calendrier::kAnneeMaximale ||
            !ValeurDate::dateValide(a, mo, j))
            return faitErreur(QStringLiteral("date de naissance « %1 » invalide").arg(extrait(t)));
        return QVariant(t);
    }
    case Regle::Heure:
    {
        static const QRegularExpression forme(QStringLiteral("^([01]\\d|2[0-3]):[0-5]\\d$"));
        if (t.isEmpty())
            return QVariant();
        if (!forme.match(t).hasMatch())
            return faitErreur(QStringLiteral("heure de naissance « %1 » invalide").arg(extrait(t)));
        return QVariant(t);
    }
    case Regle::Sexe:
    {
        const QString s = t.trimmed().toUpper();
        if (s.isEmpty())
            return QVariant();
        if (s != QLatin1String("M") && s != QLatin1String("F"))
            return faitErreur(QStringLiteral("sexe « %1 » invalide (M ou F)").arg(extrait(t)));
        return QVariant(s);
    }
    case Regle::Qualite:
        if (t.isEmpty())
            return QVariant();
        if (t != QLatin1String("C") && t != QLatin1String("I"))
            return faitErreur(champ + QStringLiteral(" vaut « %1 » (C ou I)").arg(extrait(t)));
        return QVariant(t);
    case Regle::Entier:
    {
        bool ok = false;
        const qlonglong n = t.trimmed().toLongLong(&ok);
        if (!ok)
            return faitErreur(champ + QStringLiteral(" n'est pas un nombre entier (« %1 »)").arg(extrait(t)));
        if (n < c.min || n > c.max)
            return faitErreur(champ +
                              QStringLiteral(" vaut %1, hors de %2 à %3").arg(n).arg(c.min).arg(c.max));
        return QVariant(n);
    }
    case Regle::Decalage:
    {
        bool ok = false;
        const double x = t.trimmed().toDouble(&ok);
        if (!ok || !texte::DecalageLisible(x))
            return faitErreur(
                champ + QStringLiteral(" vaut « %1 », pas un décalage de -24 à 24 heures").arg(extrait(t)));
        return QVariant(x);
    }
    }
    return faitErreur(champ);
}

Erreur erreurFichier(const QString& detail)
{
    return faitErreur(QStringLiteral("Ce fichier n'est pas un fichier d'échange de Kelan lisible ; "
                                     "rien n'a été importé."),
                      detail);
}

QByteArray empreinteFichier(const QString& chemin)
{
    QFile f(chemin);
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (f.open(QIODevice::ReadOnly))
        h.addData(&f);
    return h.result();
}

// Connexion à un fichier reçu, mode défensif, schéma non fiable, aucun module de table
// virtuelle, valeurs bornées. En lecture, elle est immuable (aucune écriture, aucun fichier
// « -shm » ou « -wal » créé) et ne sert qu'à lire la table `export` par une liste de colonnes
// écrite ici ; en écriture, elle ne s'ouvre que sur la copie privée du fichier, pour y défaire un
// journal ou y reporter un WAL.
class FichierLu
{
public:
    enum class Acces
    {
        Immuable,
        CopiePrivee
    };

    ~FichierLu()
    {
        if (db_)
            sqlite3_close_v2(db_);
    }

    Resultat<void> ouvre(const QString& chemin, Acces acces = Acces::Immuable)
    {
        const bool immuable = acces == Acces::Immuable;
        const QByteArray uri = QUrl::fromLocalFile(QFileInfo(chemin).absoluteFilePath()).toEncoded() +
                               (immuable ? "?immutable=1" : "");
        const int drapeaux =
            (immuable ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(uri.constData(), &db_, drapeaux, nullptr) != SQLITE_OK)
            return erreurFichier(QStringLiteral("ouverture : ") + message());
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        // Une table virtuelle (FTS…) se lirait par son module : sans module, rien ne la lit.
        sqlite3_drop_modules(db_, nullptr);
        // Une valeur ne peut dépasser le fichier ; lue en UTF-8, un texte UTF-16 grandit au plus
        // de moitié. Chaque champ est borné ensuite, en signes, par sa propre règle.
        sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, int(2 * kTailleMaxFichier));
        sqlite3_limit(db_, SQLITE_LIMIT_ATTACHED, 0);
        if (sqlite3_exec(db_, "PRAGMA trusted_schema = OFF", nullptr, nullptr, nullptr) != SQLITE_OK)
            return erreurFichier(QStringLiteral("PRAGMA trusted_schema : ") + message());
        if (immuable && sqlite3_exec(db_, "PRAGMA query_only = ON", nullptr, nullptr, nullptr) != SQLITE_OK)
            return erreurFichier(QStringLiteral("PRAGMA query_only : ") + message());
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

// Ce qu'une écriture laisse à côté d'une base SQLite et qui en fait partie : le journal d'une
// transaction inachevée, ou les lignes validées d'une base en WAL pas encore reportées.
const char* const kFichiersAcote[] = {"-journal", "-wal"};

// Un fichier reçu se lit depuis une copie privée, dans un dossier temporaire : un journal laissé
// à côté y est défait (le fichier redevient tel qu'avant l'écriture inachevée), un WAL y est
// reporté dans la base. Lu sur place, en immuable, le fichier donnerait la moitié d'une
// transaction ou perdrait ses dernières lignes ; ouvert en écriture, il se réparerait en écrivant
// à côté de l'original.
struct CopiePrivee
{
    QString chemin;
    bool ecritureDefaite = false;
};

Resultat<CopiePrivee> copiePrivee(const QString& chemin, const QString& atelier)
{
    // SQLite cherche le journal à côté de la base qu'un lien désigne : la copie fait de même.
    const QString original = QFileInfo(chemin).canonicalFilePath();
    if (original.isEmpty())
        return erreurFichier(QStringLiteral("absent : ") + chemin);
    CopiePrivee copie{QDir(atelier).filePath(QStringLiteral("echange.tex"))};
    auto copieUn = [&](const QString& source, const QString& cible) -> Resultat<void>
    {
        if (QFileInfo(source).size() > kTailleMaxFichier)
            return faitErreur(
                QStringLiteral("Ce fichier d'échange est trop gros (plus de %1 Mo) ; rien n'a été importé.")
                    .arg(kTailleMaxFichier / (1024 * 1024)),
                source);
        // La copie garde les droits de l'original : lue seule, SQLite ne pourrait pas la réparer.
        if (!QFile::copy(source, cible) ||
            !QFile::setPermissions(cible, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return faitErreur(QStringLiteral("Ce fichier d'échange n'a pas pu être copié dans le dossier "
                                             "temporaire pour être lu ; rien n'a été importé."),
                              source + QStringLiteral(" → ") + cible);
        return {};
    };
    if (auto c = copieUn(original, copie.chemin); !c)
        return c.erreur();
    bool acote = false, journal = false;
    for (const char* suffixe : kFichiersAcote)
    {
        const QString source = original + QLatin1String(suffixe);
        if (!QFileInfo(source).isFile())
            continue;
        if (auto c = copieUn(source, copie.chemin + QLatin1String(suffixe)); !c)
            return c.erreur();
        acote = true;
        journal = journal || QLatin1String(suffixe) == QLatin1String("-journal");
    }
    if (!acote)
        return copie;

    const QByteArray avant = journal ? empreinteFichier(copie.chemin) : QByteArray();
    {
        FichierLu f;
        if (auto o = f.ouvre(copie.chemin, FichierLu::Acces::CopiePrivee); !o)
            return o.erreur();
        // La première lecture défait un journal chaud ou relit le WAL ; le retour au journal
        // ordinaire reporte le WAL dans la base et l'ôte.
        QString mode;
        for (const QString& sql : {QStringLiteral("SELECT count(*) FROM main.sqlite_schema"),
                                   QStringLiteral("PRAGMA main.journal_mode = DELETE")})
            if (auto r = f.lis(sql,
                               [&](const QVariantList& l)
                               {
                                   mode = l.value(0).toString();
                                   return false;
                               });
                !r)
                return r.erreur();
        if (mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
            return erreurFichier(QStringLiteral("journal_mode : ") + mode);
    }
    for (const char* suffixe : kFichiersAcote)
        if (QFileInfo::exists(copie.chemin + QLatin1String(suffixe)))
            return faitErreur(QStringLiteral("Ce fichier d'échange est accompagné d'un journal qui ne se "
                                             "relit pas ; rien n'a été importé."),
                              copie.chemin + QLatin1String(suffixe));
    copie.ecritureDefaite = journal && empreinteFichier(copie.chemin) != avant;
    return copie;
}

// Les lignes validées d'un fichier : une valeur par colonne de kColonnes présente dans le fichier.
struct ContenuFichier
{
    bool ecritureDefaite = false; // voir CopiePrivee
    QList<int> colonnes;          // indices dans kColonnes
    QList<QVariantList> lignes;
    QList<PersonneRefusee> refusees;
};

// « Prénom Nom » d'une ligne telle que le fichier la donne, pour nommer une personne refusée.
QString nomDeLaLigne(const ContenuFichier& contenu, const QVariantList& ligne)
{
    QString nom, prenom;
    for (int k = 0; k < ligne.size(); ++k)
    {
        const QLatin1String colonne(kColonnes[contenu.colonnes[k]].nom);
        const QString t =
            ligne[k].typeId() == QMetaType::QByteArray ? QString() : ligne[k].toString().trimmed();
        if (colonne == QLatin1String("Nom"))
            nom = t;
        else if (colonne == QLatin1String("Prenom"))
            prenom = t;
    }
    return (prenom + QLatin1Char(' ') + nom).trimmed();
}

Resultat<ContenuFichier> litFichier(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (!info.isFile())
        return erreurFichier(QStringLiteral("absent : ") + chemin);
    const QTemporaryDir atelier;
    if (!atelier.isValid())
        return faitErreur(QStringLiteral("Aucun dossier temporaire ne permet de lire ce fichier d'échange ; "
                                         "rien n'a été importé."),
                          atelier.errorString());
    auto copie = copiePrivee(chemin, atelier.path());
    if (!copie)
        return copie.erreur();
    FichierLu f;
    if (auto o = f.ouvre(copie->chemin); !o)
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
    // Une vraie table nommée `export` : ni une vue, ni une table virtuelle (FTS…), que rien ne
    // doit lire. Le catalogue le dit sans ouvrir la table.
    QString genre;
    if (auto r = f.lis(QStringLiteral("PRAGMA main.table_list(\"export\")"),
                       [&](const QVariantList& l)
                       {
                           genre = l.value(2).toString();
                           return false;
                       });
        !r)
        return r.erreur();
    if (genre != QLatin1String("table"))
        return erreurFichier(QStringLiteral("pas de table export (%1)").arg(genre));
    QSet<QString> presentes;
    if (auto r = f.lis(QStringLiteral("PRAGMA main.table_info(\"export\")"),
                       [&](const QVariantList& l)
                       {
                           presentes.insert(l.value(1).toString().toUpper());
                           return true;
                       });
        !r)
        return r.erreur();
    for (const QString& requise : kColonnesRequises)
        if (!presentes.contains(requise.toUpper()))
            return erreurFichier(QStringLiteral("colonne manquante : ") + requise);

    ContenuFichier contenu;
    contenu.ecritureDefaite = copie->ecritureDefaite;
    QStringList lues;
    for (int i = 0; i < kNbColonnes; ++i)
        if (presentes.contains(nomColonne(i).toUpper()))
        {
            contenu.colonnes << i;
            lues << nomColonne(i);
        }
    int nombre = 0;
    if (auto r = f.lis(QStringLiteral("SELECT count(*) FROM main.\"export\""),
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
    const QString sql = QStringLiteral("SELECT %1 FROM main.\"export\" ORDER BY rowid").arg(listeCitee(lues));
    int rang = 0;
    auto r = f.lis(
        sql,
        [&](const QVariantList& l)
        {
            ++rang;
            QVariantList propre;
            propre.reserve(l.size());
            for (int k = 0; k < l.size(); ++k)
            {
                auto v = valide(kColonnes[contenu.colonnes[k]], l[k]);
                if (!v)
                {
                    contenu.refusees << PersonneRefusee{rang, nomDeLaLigne(contenu, l), v.erreur().message};
                    return rang < kLignesMaxFichier;
                }
                propre << std::move(v).valeur();
            }
            contenu.lignes << std::move(propre);
            return rang < kLignesMaxFichier;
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
        // Une liste créée dans une base à jour a son index d'ordre, comme celles que la mise à jour
        // du schéma a indexées.
        if (auto indexee = personnes::IndexeListe(personnes, bilan.table); !indexee)
            return faitErreur(
                QStringLiteral("La base des personnes a refusé l'import ; rien n'a été importé."),
                indexee.erreur().detail);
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

// Les personnes refusées, chacune nommée avec sa raison ; les noms sont écourtés et la liste
// s'arrête aux vingt premières, pour tenir dans un message.
QString texteRefusees(const QList<PersonneRefusee>& refusees)
{
    if (refusees.isEmpty())
        return {};
    constexpr int kNommees = 20;
    QString t = QStringLiteral("\nNon importées : %1").arg(refusees.size());
    for (const PersonneRefusee& p : refusees.mid(0, kNommees))
    {
        const QString nom =
            p.nom.isEmpty()
                ? QStringLiteral("sans nom")
                : QStringLiteral("« %1 »").arg(p.nom.size() > 60 ? p.nom.left(59) + QChar(0x2026) : p.nom);
        t += QStringLiteral("\n – %1 (ligne %2) : %3").arg(nom, QString::number(p.ligne), p.raison);
    }
    if (refusees.size() > kNommees)
        t += QStringLiteral("\n – et %1 autres").arg(refusees.size() - kNommees);
    return t;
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

void NettoieFichiersProvisoires(const QString& dossier)
{
    // Le nom provisoire d'un export (« .Liste.tex. » et six signes), et les journaux de SQLite.
    static const QRegularExpression provisoire(
        QStringLiteral("^\\..+\\.tex\\.[A-Za-z0-9]{6}(-journal|-wal|-shm)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QDir d(dossier);
    for (const QString& nom : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (provisoire.match(nom).hasMatch() && !QFile::remove(d.filePath(nom)))
            qCWarning(journal::echange, "Export interrompu : %s n'a pas pu être ôté",
                      qPrintable(d.filePath(nom)));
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
    NettoieFichiersProvisoires(dossier);

    // Un nom provisoire caché à côté du fichier final : le renommage est alors atomique.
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
    bilan.ecritureDefaite = contenu->ecritureDefaite;
    bilan.refusees = contenu->refusees;
    bilan.table = personnes.tableCatalogue(*nom);
    bilan.nouvelleListe = bilan.table.isEmpty();
    if (bilan.nouvelleListe)
    {
        bilan.table = *nom;
        // Une nouvelle liste sans une seule personne valable ne serait qu'une liste vide.
        if (contenu->lignes.isEmpty())
            return faitErreur(QStringLiteral("Ce fichier d'échange ne contient aucune personne valable ; "
                                             "rien n'a été importé.") +
                                  texteRefusees(bilan.refusees),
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
    if (bilan.ecritureDefaite)
        t += QStringLiteral("\nCe fichier a été copié pendant qu'un programme l'écrivait : il a été lu tel "
                            "qu'il était avant cette écriture inachevée.");
    return t + texteRefusees(bilan.refusees);
}

} // namespace echange
