#include "persons/BasesDonnees.h"

#include "persons/DossierProgramme.h"
#include "shared/Journal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <unistd.h>

namespace personnes
{

namespace
{

const QString kCopieCompactee = QStringLiteral("NEBOR2.MDB");
const QString kSauvegarde = QStringLiteral("NEBOR.BAK");
const QString kFormatDate = QStringLiteral("yyyyMMdd-HHmmss-zzz");

// Les champs qui font d'une table une liste de personnes.
const QStringList kChampsPersonne = {QStringLiteral("Nom"), QStringLiteral("Prenom"), QStringLiteral("Date"),
                                     QStringLiteral("heure"), QStringLiteral("sexe")};

// La liste d'une base neuve, telle que l'installation la livre.
const char* const kListeNeuve = R"(CREATE TABLE "Personnelle" (
    Compteur INTEGER PRIMARY KEY AUTOINCREMENT, Nom TEXT, Prenom TEXT, Date TEXT, heure TEXT,
    Noville INTEGER, sexe TEXT, ANNEECHIN TEXT, qualitecosm TEXT, Destin TEXT, NUMMOISCHIN INTEGER,
    TYPEMOISCHIN INTEGER, NUMJOURCHIN INTEGER, TYPEJOURCHIN INTEGER, HEURECHIN INTEGER,
    SECTEURPERSO INTEGER, UNITEDECENIE INTEGER, CORRIGE INTEGER, ZONELIBRE TEXT, Commentaires TEXT,
    Remarque TEXT, DECALAGE REAL, Ville TEXT))";

// Force l'écriture d'un fichier (ou d'un dossier) sur le disque.
bool synchronise(const QString& chemin)
{
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Remplace `cible` par `source` d'un seul coup (rename POSIX), puis synchronise le dossier.
bool remplaceAtomiquement(const QString& source, const QString& cible)
{
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(cible).constData()) != 0)
        return false;
    synchronise(QFileInfo(cible).absolutePath());
    return true;
}

// Copie entière et synchronisée, mise en place d'un coup : `cible` est l'ancienne ou la
// nouvelle, jamais un morceau.
bool copieEntiere(const QString& source, const QString& cible)
{
    const QString provisoire = cible + QStringLiteral(".nouvelle");
    QFile::remove(provisoire);
    if (QFile::copy(source, provisoire) && synchronise(provisoire) && remplaceAtomiquement(provisoire, cible))
        return true;
    QFile::remove(provisoire);
    return false;
}

// Un second nom pour un fichier, sans le récrire (lien physique ; copie quand le système
// de fichiers n'en a pas).
bool garde(const QString& source, const QString& nom)
{
    if (::link(QFile::encodeName(source).constData(), QFile::encodeName(nom).constData()) == 0 ||
        copieEntiere(source, nom))
    {
        synchronise(QFileInfo(nom).absolutePath());
        return true;
    }
    return false;
}

// Un nom libre du dossier : `prefixe` + date + `suffixe`.
QString nomDate(const QString& dossier, const QString& prefixe, const QDateTime& date, const QString& suffixe)
{
    const QString base = QDir(dossier).filePath(prefixe + date.toString(kFormatDate));
    QString nom = base + suffixe;
    for (int n = 2; QFileInfo::exists(nom); ++n)
        nom = base + QStringLiteral("-%1").arg(n) + suffixe;
    return nom;
}

QString texteDate(const QString& fichier)
{
    return QFileInfo(fichier).lastModified().toString(QStringLiteral("dd/MM/yyyy à HH:mm"));
}

// Ce qu'on sait d'un fichier de personnes, sans y rien écrire.
struct EtatFichier
{
    enum Etat
    {
        Absent,
        Sain,
        Abime,
        Verrouille
    } etat = Absent;
    int personnes = 0;
    QString detail;
};

// La vérification d'une base : integrity_check lit chaque page, contrôle la structure des arbres,
// le format des lignes et les pages libres, et recoupe chaque liste avec son index d'ordre.
enum class Verification
{
    Complete,
    Aucune // base déjà vérifiée telle quelle : on ne regarde que si ses listes ont des personnes
};

EtatFichier examineOuverte(const plateforme::BaseDonnees& base, Verification verification);

EtatFichier examine(const QString& chemin, Verification verification = Verification::Complete)
{
    EtatFichier e;
    if (!QFileInfo(chemin).isFile())
        return e;
    plateforme::BaseDonnees base;
    if (auto ouverte = base.ouvre(chemin, plateforme::BaseDonnees::Mode::LectureSeule); !ouverte)
    {
        const bool verrou = ouverte.erreur().message == plateforme::BaseDonnees::messageVerrouillee(chemin);
        e.etat = verrou ? EtatFichier::Verrouille : EtatFichier::Abime;
        e.detail = ouverte.erreur().detail;
        // Un fichier vide n'est pas abîmé : c'est une base sans rien.
        if (!verrou && QFileInfo(chemin).size() == 0)
            e.etat = EtatFichier::Sain;
        return e;
    }
    return examineOuverte(base, verification);
}

EtatFichier examineOuverte(const plateforme::BaseDonnees& base, Verification verification)
{
    EtatFichier e;
    QSqlQuery q(base.connexion());
    if (verification == Verification::Complete && (!q.exec(QStringLiteral("PRAGMA integrity_check")) ||
                                                   !q.next() || q.value(0).toString() != QLatin1String("ok")))
    {
        e.etat = EtatFichier::Abime;
        e.detail = q.lastError().isValid() ? q.lastError().text() : q.value(0).toString();
        return e;
    }
    e.etat = EtatFichier::Sain;
    for (const QString& table : base.tables())
    {
        if (!EstTablePersonnes(base, table))
            continue;
        // Compter les lignes lit tout le fichier : sans vérification, on ne sait que si la liste
        // en a (`personnes` compte alors les listes non vides).
        const QString sql = verification == Verification::Complete
                                ? QStringLiteral("SELECT count(*) FROM %1")
                                : QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)");
        QSqlQuery compte(base.connexion());
        if (!compte.exec(sql.arg(plateforme::BaseDonnees::cite(table))) || !compte.next())
        {
            e.etat = EtatFichier::Abime;
            e.detail = compte.lastError().text();
            return e;
        }
        e.personnes += compte.value(0).toInt();
    }
    return e;
}

// Vrai quand la base n'a pas changé depuis sa dernière sauvegarde, faite juste après sa
// vérification : même taille, même en-tête (SQLite y compte chaque écriture validée) et rien
// écrit dans la base depuis la copie. Sans relire les fichiers : le démarrage ne grandit pas
// avec la base.
bool inchangeeDepuis(const QString& base, const QString& sauvegarde)
{
    const QFileInfo b(base), s(sauvegarde);
    if (!b.isFile() || !s.isFile() || b.size() != s.size() || b.lastModified() > s.lastModified())
        return false;
    constexpr qint64 kEnTete = 100;
    QFile fb(base), fs(sauvegarde);
    if (!fb.open(QIODevice::ReadOnly) || !fs.open(QIODevice::ReadOnly))
        return false;
    const QByteArray enTete = fb.read(kEnTete);
    return enTete.size() == kEnTete && enTete == fs.read(kEnTete);
}

// Part des pages libres au-delà de laquelle la base est compactée : en deçà, SQLite les
// réutilise pour les personnes ajoutées et recopier toute la base ne gagne presque rien.
constexpr double kPartPagesLibres = 0.25;

bool compactageUtile(const plateforme::BaseDonnees& base)
{
    QSqlQuery q(base.connexion());
    if (!q.exec(QStringLiteral(
            "SELECT freelist_count, page_count FROM pragma_freelist_count, pragma_page_count")) ||
        !q.next())
        return false;
    const qint64 libres = q.value(0).toLongLong();
    const qint64 pages = q.value(1).toLongLong();
    return libres > 0 && libres >= kPartPagesLibres * pages;
}

// Une sauvegarde saine, la plus récente ; avec au moins une personne quand on le demande.
struct Sauvegarde
{
    QString chemin;
    int personnes = 0;
};

std::optional<Sauvegarde> derniereSaine(const QString& repertoireAppli, bool avecPersonnes)
{
    for (const QString& chemin : Sauvegardes(repertoireAppli))
    {
        const EtatFichier e = examine(chemin);
        if (e.etat == EtatFichier::Sain && (!avecPersonnes || e.personnes > 0))
            return Sauvegarde{chemin, e.personnes};
    }
    return std::nullopt;
}

// Les fichiers qui accompagnent une base SQLite (journal d'une écriture en cours).
QStringList compagnons(const QString& base)
{
    return {base + QStringLiteral("-journal"), base + QStringLiteral("-wal"), base + QStringLiteral("-shm")};
}

// Met `source` (une sauvegarde, ou rien pour une base neuve) à la place de la base ; la base
// d'avant, si elle existe, est gardée telle quelle sous le nom `ecartee`, avec son journal.
Resultat<void> remplaceBase(const QString& base, const QString& source, const QString& ecartee)
{
    const QString provisoire = base + QStringLiteral(".restauration");
    QFile::remove(provisoire);
    if (source.isEmpty())
    {
        plateforme::BaseDonnees neuve;
        if (auto creee = neuve.ouvreOuCree(provisoire); !creee)
            return creee;
        if (auto fait = neuve.execute(QString::fromUtf8(kListeNeuve)); !fait)
            return fait;
    }
    else if (!QFile::copy(source, provisoire))
        return faitErreur(QStringLiteral("La sauvegarde n'a pas pu être copiée."), source);
    if (!synchronise(provisoire))
        return faitErreur(QStringLiteral("La sauvegarde n'a pas pu être copiée."), provisoire);
    if (QFileInfo::exists(base) && !garde(base, ecartee))
        return faitErreur(QStringLiteral("La base actuelle n'a pas pu être mise à part."), ecartee);
    // Le journal de l'ancienne base ne doit pas s'appliquer à la nouvelle.
    for (const QString& journal : compagnons(base))
        if (QFileInfo::exists(journal))
            std::rename(QFile::encodeName(journal).constData(),
                        QFile::encodeName(ecartee + journal.mid(base.size())).constData());
    if (!remplaceAtomiquement(provisoire, base))
        return faitErreur(QStringLiteral("La sauvegarde n'a pas pu être remise en place."), base);
    return {};
}

// Nouvelle sauvegarde : la précédente « NEBOR.BAK » garde un nom daté, la base devient
// « NEBOR.BAK », et seules les générations les plus récentes restent.
bool sauvegarde(const QString& repertoireAppli, const QString& base)
{
    const QString derniere = ResousFichier(repertoireAppli, kSauvegarde);
    const QString provisoire = derniere + QStringLiteral(".nouvelle");
    if (!QFile::copy(base, provisoire) || !synchronise(provisoire))
        return false;
    if (QFileInfo::exists(derniere) &&
        !garde(derniere, nomDate(repertoireAppli, QStringLiteral("NEBOR-"),
                                 QFileInfo(derniere).lastModified(), QStringLiteral(".BAK"))))
        return false;
    if (!remplaceAtomiquement(provisoire, derniere))
        return false;
    const QStringList toutes = Sauvegardes(repertoireAppli);
    for (qsizetype n = kGenerationsSauvegarde; n < toutes.size(); ++n)
        QFile::remove(toutes[n]);
    return true;
}

// Un journal non vide : une écriture en cours, ou interrompue par un arrêt net.
bool journalPresent(const QString& base)
{
    const QStringList journaux = compagnons(base);
    return std::any_of(journaux.begin(), journaux.end(),
                       [](const QString& journal) { return QFileInfo(journal).size() > 0; });
}

// Kelan tient seul la base pendant qu'il la vérifie, la sauvegarde et la remplace : personne
// d'autre n'y lit ni n'y écrit, et rien de ce qu'un autre programme écrirait ne se perd dans
// un fichier remplacé. Le verrou exclusif de SQLite, gardé jusqu'à la fermeture, le garantit.
enum class Prise
{
    Tenue,       // Kelan seul tient la base
    Ailleurs,    // un autre programme la lit ou y écrit en ce moment
    Verrouillee, // un autre programme la tient au point qu'on ne peut même pas la lire
    Illisible    // ce n'est pas une base lisible : l'examen dira si elle est abîmée
};

Prise prendsLaBase(plateforme::BaseDonnees& tenue, const QString& chemin, QString& detail)
{
    // L'ouverture lit le fichier : une écriture interrompue par un arrêt net est annulée là
    // (SQLite applique le journal), ce qui n'est possible que si personne d'autre ne la tient.
    if (auto ouverte = tenue.ouvre(chemin); !ouverte)
    {
        detail = ouverte.erreur().detail;
        return ouverte.erreur().message == plateforme::BaseDonnees::messageVerrouillee(chemin)
                   ? Prise::Verrouillee
                   : Prise::Illisible;
    }
    // Sans attendre : un autre programme au milieu d'une écriture la garderait aussi longtemps
    // qu'il veut.
    for (const char* sql : {"PRAGMA busy_timeout = 0", "PRAGMA locking_mode = EXCLUSIVE"})
        if (auto fait = tenue.execute(QString::fromLatin1(sql)); !fait)
        {
            detail = fait.erreur().detail;
            tenue.ferme();
            return Prise::Illisible;
        }
    // Le verrou exclusif reste acquis après la transaction, jusqu'à la fermeture.
    for (const char* sql : {"BEGIN EXCLUSIVE", "COMMIT"})
        if (auto fait = tenue.execute(QString::fromLatin1(sql)); !fait)
        {
            detail = fait.erreur().detail;
            tenue.ferme();
            return Prise::Ailleurs;
        }
    return Prise::Tenue;
}

// Les personnes de la sauvegarde (liste et Compteur) qui ne sont plus dans la base sans que
// Kelan les ait supprimées : celles qu'il a supprimées sont notées dans la base, dans la même
// transaction que leur suppression. Une personne ajoutée depuis ne compense pas une disparue.
Resultat<int> disparuesDepuis(plateforme::BaseDonnees& base, const QString& sauvegarde)
{
    plateforme::BaseDonnees copie;
    if (auto ouverte = copie.ouvre(sauvegarde, plateforme::BaseDonnees::Mode::LectureSeule); !ouverte)
        return ouverte.erreur();
    QStringList listes;
    for (const QString& table : copie.tables())
        if (EstTablePersonnes(copie, table) &&
            copie.champs(table).contains(QStringLiteral("Compteur"), Qt::CaseInsensitive))
            listes << table;
    copie.ferme();

    if (auto fait = base.execute(QStringLiteral("ATTACH DATABASE ? AS sauvegarde"), {sauvegarde}); !fait)
        return fait.erreur();
    const bool notees = !base.tableCatalogue(kTableSuppressions).isEmpty();
    int disparues = 0;
    std::optional<Erreur> erreur;
    for (const QString& liste : listes)
    {
        QString sql = QStringLiteral("SELECT count(*) FROM sauvegarde.%1 AS s WHERE s.Compteur IS NOT NULL")
                          .arg(plateforme::BaseDonnees::cite(liste));
        // Le nom de la liste tel que la base l'écrit aujourd'hui (la casse a pu changer).
        const QString actuelle = base.tableCatalogue(liste);
        if (!actuelle.isEmpty() && EstTablePersonnes(base, actuelle))
            sql +=
                QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM main.%1 AS b WHERE b.Compteur = s.Compteur)")
                    .arg(plateforme::BaseDonnees::cite(actuelle));
        QSqlQuery q(base.connexion());
        q.prepare(notees
                      ? sql + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM main.%1 AS k WHERE k.Liste = ? "
                                             "AND k.Compteur = s.Compteur)")
                                  .arg(plateforme::BaseDonnees::cite(kTableSuppressions))
                      : sql);
        if (notees)
            q.addBindValue(actuelle.isEmpty() ? liste : actuelle);
        if (!q.exec() || !q.next())
        {
            erreur = Erreur{QStringLiteral("La sauvegarde n'a pas pu être comparée à la base."),
                            q.lastError().text()};
            break;
        }
        disparues += q.value(0).toInt();
    }
    if (auto fait = base.execute(QStringLiteral("DETACH DATABASE sauvegarde")); !fait)
        qCWarning(journal::personnes, "Comparaison à la sauvegarde : %s", qPrintable(fait.erreur().detail));
    if (erreur)
        return *erreur;
    return disparues;
}

// La nouvelle sauvegarde aura toutes les personnes de la base : les suppressions notées depuis
// la précédente ne servent plus.
void oublieLesSuppressions(plateforme::BaseDonnees& base)
{
    if (base.tableCatalogue(kTableSuppressions).isEmpty())
        return;
    if (auto fait = base.execute(
            QStringLiteral("DELETE FROM %1").arg(plateforme::BaseDonnees::cite(kTableSuppressions)));
        !fait)
        qCWarning(journal::personnes, "Suppressions notées : %s", qPrintable(fait.erreur().detail));
}

bool estEcrivable(const QString& chemin)
{
    const QFileInfo f(chemin);
    return f.isWritable() && f.permissions().testFlag(QFile::WriteOwner);
}

void echecCompactage(plateforme::Dialogues& dialogues, const QString& detail)
{
    qCWarning(journal::personnes, "Compactage : %s", qPrintable(detail));
    dialogues.message(QStringLiteral("La base des personnes n'a pas pu être compactée ni sauvegardée "
                                     "(le disque est peut-être plein).\r"
                                     "Elle est conservée telle quelle, ainsi que ses sauvegardes."),
                      plateforme::Boutons::Ok, QStringLiteral("Avertissement"));
}

const QString kTitre = QStringLiteral("ATTENTION");

// Base abîmée : restauration de la dernière sauvegarde saine, ou base neuve, ou arrêt.
Resultat<AccesPersonnes> soigneBaseAbimee(const QString& repertoireAppli, const QString& base,
                                          const QString& detail, plateforme::Dialogues& dialogues)
{
    qCWarning(journal::personnes, "Base des personnes abîmée : %s", qPrintable(detail));
    const QString ecartee = nomDate(repertoireAppli, QStringLiteral("Nebor-abimee-"),
                                    QDateTime::currentDateTime(), QStringLiteral(".MDB"));
    const QString nomEcartee = QFileInfo(ecartee).fileName();
    QString texte = QStringLiteral("La base des personnes « %1 » est endommagée : une partie de son "
                                   "contenu est illisible.\rKelan n'y écrira rien.\r")
                        .arg(QFileInfo(base).fileName());
    const std::optional<Sauvegarde> saine = derniereSaine(repertoireAppli, false);
    QString source;
    if (saine)
    {
        texte += QStringLiteral("Voulez-vous restaurer sa sauvegarde « %1 » du %2 (%3 personnes) ?\r"
                                "Oui : restaurer la sauvegarde ; Non : commencer une nouvelle base vide ; "
                                "Annuler : quitter Kelan.\r")
                     .arg(QFileInfo(saine->chemin).fileName(), texteDate(saine->chemin))
                     .arg(saine->personnes);
        const plateforme::Reponse r = dialogues.message(
            texte +
                QStringLiteral("Le fichier endommagé sera gardé à part sous le nom « %1 ».").arg(nomEcartee),
            plateforme::Boutons::OuiNonAnnuler, kTitre);
        if (r == plateforme::Reponse::Annuler)
            return faitErreur(QStringLiteral("Kelan s'arrête sans toucher à la base endommagée."), base);
        if (r == plateforme::Reponse::Oui)
            source = saine->chemin;
    }
    else if (dialogues.message(
                 texte + QStringLiteral("Aucune sauvegarde saine n'existe. Voulez-vous commencer "
                                        "une nouvelle base vide ?\r(Non : quitter Kelan.)\r"
                                        "Le fichier endommagé sera gardé à part sous le nom « %1 ».")
                             .arg(nomEcartee),
                 plateforme::Boutons::OuiNon, kTitre) != plateforme::Reponse::Oui)
        return faitErreur(QStringLiteral("Kelan s'arrête sans toucher à la base endommagée."), base);
    if (auto fait = remplaceBase(base, source, ecartee); !fait)
        return fait.erreur();
    return AccesPersonnes::Ecriture;
}

// La version du schéma que la base dit avoir. Une base écrite par une version plus récente de
// Kelan est refusée : celle-ci pourrait la lire de travers, ou l'abîmer en y écrivant.
Resultat<int> versionSchema(const plateforme::BaseDonnees& personnes)
{
    const QString nom = QFileInfo(personnes.chemin()).fileName();
    QSqlQuery q(personnes.connexion());
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return faitErreur(QStringLiteral("La base des personnes « %1 » ne peut pas être lue.").arg(nom),
                          q.lastError().text());
    const int version = q.value(0).toInt();
    if (version > kVersionSchemaPersonnes)
        return faitErreur(
            QStringLiteral("La base des personnes « %1 » a été mise à jour par une version plus "
                           "récente de Kelan, que celle-ci ne sait pas lire.\r"
                           "Kelan s'arrête sans rien y changer : ouvrez-la avec la version "
                           "qui l'a mise à jour, ou une plus récente.")
                .arg(nom),
            QStringLiteral("%1 : schéma %2, cette version lit jusqu'au schéma %3")
                .arg(personnes.chemin())
                .arg(version)
                .arg(kVersionSchemaPersonnes));
    return version;
}

} // namespace

QStringList Sauvegardes(const QString& repertoireAppli)
{
    QStringList toutes;
    const QString derniere = ResousFichier(repertoireAppli, kSauvegarde);
    if (QFileInfo(derniere).isFile())
        toutes << derniere;
    const QDir dossier(repertoireAppli);
    QStringList datees =
        dossier.entryList({QStringLiteral("NEBOR-*.BAK")}, QDir::Files, QDir::Name | QDir::Reversed);
    for (const QString& nom : datees)
        toutes << dossier.filePath(nom);
    return toutes;
}

Resultat<void> NoteSuppression(plateforme::BaseDonnees& personnes, const QString& liste,
                               const QVariant& compteur)
{
    if (compteur.isNull())
        return {};
    const QString table = plateforme::BaseDonnees::cite(kTableSuppressions);
    if (auto fait = personnes.execute(
            QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Liste TEXT NOT NULL, Compteur INTEGER NOT NULL)")
                .arg(table));
        !fait)
        return fait;
    return personnes.execute(QStringLiteral("INSERT INTO %1 (Liste, Compteur) VALUES (?, ?)").arg(table),
                             {liste, compteur});
}

bool EstTablePersonnes(const plateforme::BaseDonnees& base, const QString& table)
{
    if (table.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive) || base.estVue(table))
        return false;
    const QStringList champs = base.champs(table);
    return std::all_of(kChampsPersonne.begin(), kChampsPersonne.end(),
                       [&](const QString& c) { return champs.contains(c, Qt::CaseInsensitive); });
}

Resultat<AccesPersonnes> compact_bdd(const QString& repertoireAppli, plateforme::Dialogues& dialogues,
                                     const std::function<bool(EtapeCompactage)>& continuer)
{
    plateforme::SablierPortee sablier(dialogues);
    auto etapeFaite = [&](EtapeCompactage e) { return !continuer || continuer(e); };

    const QString base = ResousFichier(repertoireAppli, kBasePersonnes);
    const QString copie = ResousFichier(repertoireAppli, kCopieCompactee);

    // Restes d'un démarrage interrompu.
    QFile::remove(copie);
    QFile::remove(ResousFichier(repertoireAppli, kSauvegarde) + QStringLiteral(".nouvelle"));
    QFile::remove(base + QStringLiteral(".restauration"));

    // Un fichier que l'utilisateur a mis en lecture seule n'est ni compacté ni remplacé.
    if (QFileInfo(base).isFile() && !estEcrivable(base))
    {
        if (examine(base).etat == EtatFichier::Verrouille)
            return faitErreur(plateforme::BaseDonnees::messageVerrouillee(base), base);
        dialogues.message(
            QStringLiteral("La base des personnes « %1 » est en lecture seule.\r"
                           "Elle est ouverte pour la consultation : rien ne peut y être ajouté, "
                           "modifié ni supprimé.")
                .arg(QFileInfo(base).fileName()),
            plateforme::Boutons::Ok, QStringLiteral("Avertissement"));
        return AccesPersonnes::LectureSeule;
    }

    // Un journal laissé par un arrêt net n'est une écriture interrompue que si personne ne tient
    // la base : sinon c'est celle, en cours, d'un autre programme.
    const bool journal = journalPresent(base);
    plateforme::BaseDonnees tenue;
    if (QFileInfo(base).isFile())
    {
        QString detail;
        switch (prendsLaBase(tenue, base, detail))
        {
        case Prise::Tenue:
            // Rien ne s'écrit dans une base d'une version plus récente, ni sauvegarde ni copie.
            if (const Resultat<int> version = versionSchema(tenue); !version)
                return version.erreur();
            break;
        case Prise::Ailleurs:
            // Rien ne se compacte ni ne se remplace sous un autre programme : ce sera pour un
            // prochain démarrage.
            qCWarning(journal::personnes,
                      "Compactage remis : la base des personnes est ouverte ailleurs (%s)",
                      qPrintable(detail));
            return AccesPersonnes::Ecriture;
        case Prise::Verrouillee:
            return faitErreur(plateforme::BaseDonnees::messageVerrouillee(base), detail);
        case Prise::Illisible:
            break;
        }
    }
    if (journal && tenue.ouverte())
        dialogues.message(
            QStringLiteral("Kelan s'est arrêté pendant une écriture dans la base des personnes.\r"
                           "L'écriture inachevée a été annulée ; tout ce qui était enregistré "
                           "avant elle est intact."),
            plateforme::Boutons::Ok, QStringLiteral("Avertissement"));

    // Une base qui n'a pas changé depuis sa dernière sauvegarde n'est ni revérifiée ni
    // sauvegardée à nouveau.
    const QString derniere = ResousFichier(repertoireAppli, kSauvegarde);
    const bool dejaSauvegardee = inchangeeDepuis(base, derniere);
    const Verification verification = dejaSauvegardee ? Verification::Aucune : Verification::Complete;
    const EtatFichier etat =
        tenue.ouverte() ? examineOuverte(tenue, verification) : examine(base, verification);
    if (etat.etat == EtatFichier::Verrouille)
        return faitErreur(plateforme::BaseDonnees::messageVerrouillee(base), etat.detail);
    if (etat.etat == EtatFichier::Abime)
        return soigneBaseAbimee(repertoireAppli, base, etat.detail, dialogues);

    // Absente ou vide alors qu'une sauvegarde a des personnes : la restaurer ?
    if (etat.etat == EtatFichier::Absent || etat.personnes == 0)
    {
        const std::optional<Sauvegarde> pleine = derniereSaine(repertoireAppli, true);
        if (!pleine)
        {
            if (etat.etat == EtatFichier::Absent)
                return faitErreur(QStringLiteral("La base des personnes « %1 » est introuvable, et aucune "
                                                 "sauvegarde ne peut la remplacer.")
                                      .arg(QFileInfo(base).fileName()),
                                  base);
        }
        else
        {
            const QString question =
                QStringLiteral("La base des personnes « %1 » est %2, alors que sa sauvegarde « %3 » du %4 "
                               "contient %5 personnes.\rVoulez-vous restaurer cette sauvegarde ?")
                    .arg(QFileInfo(base).fileName(),
                         etat.etat == EtatFichier::Absent ? QStringLiteral("absente")
                                                          : QStringLiteral("vide"),
                         QFileInfo(pleine->chemin).fileName(), texteDate(pleine->chemin))
                    .arg(pleine->personnes);
            if (dialogues.message(question, plateforme::Boutons::OuiNon, kTitre) == plateforme::Reponse::Oui)
            {
                const QString ecartee = nomDate(repertoireAppli, QStringLiteral("Nebor-vide-"),
                                                QDateTime::currentDateTime(), QStringLiteral(".MDB"));
                if (auto fait = remplaceBase(base, pleine->chemin, ecartee); !fait)
                    return fait.erreur();
                return AccesPersonnes::Ecriture;
            }
            if (etat.etat == EtatFichier::Absent)
                return faitErreur(QStringLiteral("La base des personnes « %1 » est introuvable.")
                                      .arg(QFileInfo(base).fileName()),
                                  base);
            // La base vide reste, et la sauvegarde aussi : pas de compactage cette fois.
            return AccesPersonnes::Ecriture;
        }
    }
    if (!etapeFaite(EtapeCompactage::Verification))
        return AccesPersonnes::Ecriture;
    // Une base vide que rien ne tient : rien à compacter ni à sauvegarder qui ne se lise.
    if (!tenue.ouverte())
        return AccesPersonnes::Ecriture;

    // Des personnes de la dernière sauvegarde ont disparu sans que Kelan les supprime : la
    // sauvegarde n'est remplacée qu'avec l'accord de l'utilisateur.
    if (!dejaSauvegardee && examine(derniere).etat == EtatFichier::Sain)
    {
        const Resultat<int> disparues = disparuesDepuis(tenue, derniere);
        if (!disparues)
            qCWarning(journal::personnes, "%s", qPrintable(disparues.erreur().detail));
        if (!disparues || *disparues > 0)
        {
            const QString question =
                (disparues
                     ? (*disparues == 1
                            ? QStringLiteral("%1 personne de la dernière sauvegarde du %2 n'est plus dans la "
                                             "base des personnes, sans avoir été supprimée dans Kelan.")
                            : QStringLiteral("%1 personnes de la dernière sauvegarde du %2 ne sont plus dans "
                                             "la base des personnes, sans avoir été supprimées dans Kelan."))
                           .arg(*disparues)
                           .arg(texteDate(derniere))
                     : QStringLiteral("La base des personnes n'a pas pu être comparée à sa dernière "
                                      "sauvegarde du %1.")
                           .arg(texteDate(derniere))) +
                QStringLiteral("\rVoulez-vous que la base actuelle devienne la dernière sauvegarde ?\r"
                               "(Non : la sauvegarde reste telle quelle.)");
            if (dialogues.message(question, plateforme::Boutons::OuiNon, QStringLiteral("Question")) !=
                plateforme::Reponse::Oui)
                return AccesPersonnes::Ecriture;
        }
    }
    if (!dejaSauvegardee)
        oublieLesSuppressions(tenue);

    // La copie compactée est écrite et vérifiée avant que rien ne change ; elle ne prend la place
    // de la base qu'une fois la sauvegarde faite.
    const bool compactee = compactageUtile(tenue);
    if (compactee)
    {
        if (auto fait = tenue.execute(QStringLiteral("VACUUM INTO ?"), {copie}); !fait)
        {
            QFile::remove(copie);
            echecCompactage(dialogues, fait.erreur().detail);
            return AccesPersonnes::Ecriture;
        }
        if (!synchronise(copie) || examine(copie).etat != EtatFichier::Sain)
        {
            QFile::remove(copie);
            echecCompactage(dialogues, QStringLiteral("copie compactée illisible"));
            return AccesPersonnes::Ecriture;
        }
        if (!etapeFaite(EtapeCompactage::Compactage))
            return AccesPersonnes::Ecriture;
    }

    // La nouvelle sauvegarde (la base d'avant ce compactage) est complète avant de prendre la place
    // de la précédente, qui devient une génération datée.
    if (!dejaSauvegardee)
    {
        if (!sauvegarde(repertoireAppli, base))
        {
            QFile::remove(derniere + QStringLiteral(".nouvelle"));
            QFile::remove(copie);
            echecCompactage(dialogues, QStringLiteral("sauvegarde impossible"));
            return AccesPersonnes::Ecriture;
        }
        if (!etapeFaite(EtapeCompactage::Sauvegarde))
            return AccesPersonnes::Ecriture;
    }

    if (!compactee)
        return AccesPersonnes::Ecriture;
    if (!remplaceAtomiquement(copie, base))
    {
        QFile::remove(copie);
        echecCompactage(dialogues, QStringLiteral("remplacement impossible"));
        return AccesPersonnes::Ecriture;
    }
    etapeFaite(EtapeCompactage::Remplacement);
    return AccesPersonnes::Ecriture;
}

Resultat<void> IndexeListe(plateforme::BaseDonnees& personnes, const QString& table)
{
    const QString index = table + QStringLiteral(" (ordre)");
    if (!personnes.champs(table).contains(QStringLiteral("Compteur"), Qt::CaseInsensitive) ||
        personnes.estIndex(index))
        return {};
    return personnes.execute(
        QStringLiteral("CREATE INDEX %1 ON %2 (Compteur)")
            .arg(plateforme::BaseDonnees::cite(index), plateforme::BaseDonnees::cite(table)));
}

namespace
{

// Les listes des premières versions n'avaient ni DECALAGE ni Ville ; une liste qui a déjà Ville ne
// reçoit que DECALAGE, et une qui a DECALAGE reste telle quelle.
Resultat<void> ajouteDecalageEtVille(plateforme::BaseDonnees& personnes, const QString& table)
{
    const QStringList champs = personnes.champs(table);
    if (champs.contains(QStringLiteral("DECALAGE"), Qt::CaseInsensitive))
        return {};
    const QString t = plateforme::BaseDonnees::cite(table);
    if (auto fait = personnes.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN DECALAGE REAL").arg(t));
        !fait)
        return fait;
    if (champs.contains(QStringLiteral("Ville"), Qt::CaseInsensitive))
        return {};
    return personnes.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN Ville TEXT").arg(t));
}

// Une étape de mise à jour du schéma, appliquée à chaque liste : l'étape n mène de la version
// n - 1 à la version n. Une base d'avant la numérotation (version 0) peut mêler des listes de
// plusieurs âges : chaque étape regarde ce que chaque liste a déjà.
struct EtapeSchema
{
    Resultat<void> (*metAJourListe)(plateforme::BaseDonnees&, const QString& table);
    // Sans elle, la base se lit encore (plus lentement) : son échec n'empêche pas l'ouverture, et
    // l'ouverture suivante la reprend.
    bool facultative;
};

const EtapeSchema kEtapesSchema[] = {
    {ajouteDecalageEtVille, false}, // 1 : les champs des anciennes listes
    {IndexeListe, true},            // 2 : l'index d'ordre de chaque liste
};
static_assert(std::size(kEtapesSchema) == kVersionSchemaPersonnes);

// Une étape et la version qu'elle donne, ensemble ou pas du tout.
Resultat<void> appliqueEtape(plateforme::BaseDonnees& personnes, const EtapeSchema& etape, int version)
{
    if (auto ok = personnes.commenceTransaction(); !ok)
        return ok;
    for (const QString& table : personnes.tables())
    {
        // Les vues et les tables qui ne sont pas des listes ne sont pas touchées.
        if (!EstTablePersonnes(personnes, table))
            continue;
        if (auto fait = etape.metAJourListe(personnes, table); !fait)
        {
            personnes.annuleTransaction();
            return fait;
        }
    }
    if (auto fait = personnes.execute(QStringLiteral("PRAGMA user_version = %1").arg(version)); !fait)
    {
        personnes.annuleTransaction();
        return fait;
    }
    return personnes.valideTransaction();
}

// Mène la base de sa version à celle de ce programme, étape par étape.
Resultat<void> metAJourSchema(plateforme::BaseDonnees& personnes, int version)
{
    for (int suivante = version + 1; suivante <= kVersionSchemaPersonnes; ++suivante)
    {
        const EtapeSchema& etape = kEtapesSchema[suivante - 1];
        if (auto fait = appliqueEtape(personnes, etape, suivante); !fait)
        {
            if (!etape.facultative)
                return fait;
            qCWarning(journal::personnes, "Base des personnes laissée au schéma %d : %s", suivante - 1,
                      qPrintable(fait.erreur().detail));
            return {};
        }
    }
    return {};
}

} // namespace

namespace
{

Resultat<void> ouvreTable(plateforme::Recordset& r, plateforme::BaseDonnees& base, const QString& table,
                          plateforme::Recordset::Lecture lecture = plateforme::Recordset::Lecture::Entiere)
{
    auto ouvert = plateforme::Recordset::ouvre(base, table, lecture);
    if (!ouvert)
        return ouvert.erreur();
    r = std::move(ouvert).valeur();
    return {};
}

} // namespace

Resultat<void> Open_Bdd(plateforme::ControlesDonnees& c, const QString& repertoireAppli, AccesPersonnes acces)
{
    if (auto ok = c.reference.ouvre(ResousFichier(repertoireAppli, kBaseReference),
                                    plateforme::BaseDonnees::Mode::Reference);
        !ok)
        return ok;
    if (auto ok = c.personnes.ouvre(ResousFichier(repertoireAppli, kBasePersonnes),
                                    acces == AccesPersonnes::LectureSeule
                                        ? plateforme::BaseDonnees::Mode::LectureSeule
                                        : plateforme::BaseDonnees::Mode::Ecriture);
        !ok)
        return ok;
    const Resultat<int> version = versionSchema(c.personnes);
    if (!version)
        return version.erreur();
    if (auto ok = c.listePays.ouvre(ResousFichier(repertoireAppli, kListePays)); !ok)
        return ok;

    const std::pair<plateforme::Recordset*, const char*> reference[] = {
        {&c.Arbre, "ARBRES"},
        {&c.ELEMENTS, "ELEMENTS"},
        {&c.HEXAGRAMMES, "HEXAGRAMMES"},
        {&c.ASTRES, "ASTRES"},
        {&c.PRIMAIRES, "14Astres"},
        {&c.ASTRESTRONC, "AstresTronc"},
        {&c.ASTRESBRANCHE, "AstresBranche"},
        {&c.ASTREMENSUEL, "AstresMesuels"},
        {&c.ASTREHORAIRE, "AstresHoraires"},
        {&c.ASTRESMIRACLE, "AstresMiracle"},
        {&c.ASTRETUAN, "AstreTuan"},
        {&c.ASTRELINHTINH, "LinhThinC"},
        {&c.ASTRESGROUPE, "RQU_Groupe"},
        {&c.GROUPES, "GROUPES"},
        {&c.TYPEDISPO, "TYPEDISPO"},
        {&c.SelectionAstres, "SelectionAstres"},
        {&c.CONFIGURATION, "CONFIG"},
        {&c.SECTEUR, "SECTEUR"},
        {&c.ASPECTS, "ASPECTS"},
    };
    // Chaque table de référence n'est lue qu'au premier usage : le Yi King, les textes des astres
    // et la plupart des autres ne servent qu'une fois un thème ou une fenêtre ouverts.
    for (const auto& [recordset, table] : reference)
        if (auto ok = ouvreTable(*recordset, c.reference, QString::fromLatin1(table),
                                 plateforme::Recordset::Lecture::Differee);
            !ok)
            return ok;
    if (auto ok = ouvreTable(c.ListePays, c.listePays, QStringLiteral("ListePays")); !ok)
        return ok;
    if (acces == AccesPersonnes::LectureSeule)
        return {};
    return metAJourSchema(c.personnes, *version);
}

QString FichierPays(const QString& repertoireAppli, const QString& NomPays)
{
    const QString nom = NomPays.trimmed();
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String("..") ||
        nom.contains(QLatin1Char('/')) || nom.contains(QLatin1Char('\\')))
        return {};
    for (QChar ch : nom)
        if (ch.category() == QChar::Other_Control)
            return {};
    return ResousFichier(repertoireAppli, nom + QStringLiteral(".pys"));
}

namespace
{

Resultat<void> ouvrePays(plateforme::BaseDonnees& base, plateforme::Recordset& periodes,
                         plateforme::Recordset& villes, QString& nomOuvert, const QString& repertoireAppli,
                         const QString& NomPays)
{
    const QString fichier = FichierPays(repertoireAppli, NomPays);
    if (fichier.isEmpty())
        return faitErreur(QStringLiteral("Le nom de pays « %1 » n'est pas valide.").arg(NomPays));
    if (auto ok = base.ouvre(fichier); !ok)
        return ok;
    if (auto ok = ouvreTable(periodes, base, QStringLiteral("DECALAGE")); !ok)
        return ok;
    if (auto ok = ouvreTable(villes, base, NomPays.trimmed()); !ok)
        return ok;
    nomOuvert = NomPays.trimmed();
    return {};
}

void fermePays(plateforme::BaseDonnees& base, plateforme::Recordset& periodes, plateforme::Recordset& villes,
               QString& nomOuvert)
{
    periodes = {};
    villes = {};
    base.ferme();
    nomOuvert.clear();
}

} // namespace

Resultat<void> Open_Bdd_Pays(plateforme::ControlesDonnees& c, const QString& repertoireAppli,
                             const QString& NomPays)
{
    close_Pays(c);
    return ouvrePays(c.paysNaissance, c.CORRDATE, c.VillesNaissance, c.NomPaysNaissance, repertoireAppli,
                     NomPays);
}

Resultat<void> Open_Bdd_Pays_Etude(plateforme::ControlesDonnees& c, const QString& repertoireAppli,
                                   const QString& NomPays)
{
    close_Pays_Etude(c);
    return ouvrePays(c.paysEtude, c.CORRDATE2, c.VillesEtude, c.NomPaysEtude, repertoireAppli, NomPays);
}

void close_Pays(plateforme::ControlesDonnees& c)
{
    fermePays(c.paysNaissance, c.CORRDATE, c.VillesNaissance, c.NomPaysNaissance);
}

void close_Pays_Etude(plateforme::ControlesDonnees& c)
{
    fermePays(c.paysEtude, c.CORRDATE2, c.VillesEtude, c.NomPaysEtude);
}

void close_Bdd(plateforme::ControlesDonnees& c)
{
    for (plateforme::Recordset* r :
         {&c.Arbre,        &c.PERSONNE,      &c.ELEMENTS,        &c.HEXAGRAMMES,   &c.ListePays,
          &c.ASTRES,       &c.PRIMAIRES,     &c.ASTRESTRONC,     &c.ASTRESBRANCHE, &c.ASTREMENSUEL,
          &c.ASTREHORAIRE, &c.ASTRESMIRACLE, &c.ASTRETUAN,       &c.ASTRELINHTINH, &c.ASTRESGROUPE,
          &c.GROUPES,      &c.TYPEDISPO,     &c.SelectionAstres, &c.CONFIGURATION, &c.SECTEUR,
          &c.ASPECTS})
        *r = {};
    close_Pays(c);
    close_Pays_Etude(c);
    c.reference.ferme();
    c.personnes.ferme();
    c.listePays.ferme();
}

} // namespace personnes
