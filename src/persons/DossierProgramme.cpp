/*
 * Finds the program's data folder, fills a per-user folder from the installed data when needed,
 * and reserves that folder with a system lock. TrouveRepertoireAppli uses the current folder if it
 * holds the reference base. Otherwise it copies the installed files into the user folder through
 * copieEntiere, matching existing names with ResousFichier regardless of case.
 * VerrouDossier::prends checks that the folder is writable and has free space before taking an
 * exclusive lock. The lock lasts as long as the returned object.
 */
#include "persons/DossierProgramme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace personnes
{

QString ResousFichier(const QString& dossier, const QString& nom)
{
    const QDir d(dossier);
    if (d.exists(nom))
        return d.filePath(nom);
    // The exact name is tried first. The scan includes hidden files and returns the first
    // case-insensitive match in entryList order.
    for (const QString& present : d.entryList(QDir::Files | QDir::Hidden))
        if (present.compare(nom, Qt::CaseInsensitive) == 0)
            return d.filePath(present);
    // With no match, the path still uses `nom` as given, so callers get a path where the file can
    // be created.
    return d.filePath(nom);
}

namespace
{

QString avecSeparateur(QString dossier)
{
    // Only a missing slash is added: "/a/b" gives "/a/b/", and "/a/b/" stays unchanged.
    if (!dossier.endsWith(QLatin1Char('/')))
        dossier += QLatin1Char('/');
    return dossier;
}

// Copie un fichier par un fichier provisoire renommé ensuite : jamais de copie à moitié faite.
bool copieEntiere(const QString& source, const QString& cible)
{
    const QString provisoire = cible + QStringLiteral(".copie");
    // A leftover ".copie" file is removed first because QFile::copy does not overwrite an existing
    // file.
    QFile::remove(provisoire);
    if (!QFile::copy(source, provisoire))
        return false;
    // Installed files may be read-only, so the copy is made writable by its owner only.
    QFile::setPermissions(provisoire,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // QFile::rename fails when the target exists, so the old target must go first.
    QFile::remove(cible);
    return QFile::rename(provisoire, cible);
}

} // namespace

Resultat<QString> TrouveRepertoireAppli(const QString& dossierCourant, const QString& dossierUtilisateur,
                                        const QString& donneesInstallees)
{
    // Going through ResousFichier lets a differently cased "KELAN.DLG" count, and isFile rejects a
    // folder with that name.
    if (QFileInfo(ResousFichier(dossierCourant, kBaseReference)).isFile())
        return avecSeparateur(dossierCourant);

    const QDir installees(donneesInstallees);
    if (!installees.exists(kBaseReference))
        return faitErreur(QStringLiteral("Les fichiers de données de Kelan sont introuvables.\r"
                                         "Réinstallez le programme."),
                          donneesInstallees);
    if (!QDir().mkpath(dossierUtilisateur))
        return faitErreur(
            QStringLiteral("Impossible de créer le dossier de données « %1 ».").arg(dossierUtilisateur));

    // Les fichiers de l'utilisateur (personnes, pays avec ses villes) ne sont jamais écrasés ;
    // la base de référence, que le programme n'écrit jamais, suit la version installée.
    for (const QString& nom : installees.entryList(QDir::Files))
    {
        const QString source = installees.filePath(nom);
        const QString cible = ResousFichier(dossierUtilisateur, nom);
        const bool present = QFileInfo::exists(cible);
        const bool reference = nom.compare(kBaseReference, Qt::CaseInsensitive) == 0;
        // A user file that already exists is kept unless it is the reference base and the
        // installed one is newer. Absent files are always copied. A failure stops the loop, and
        // files copied before it stay in place.
        if (present && !(reference && QFileInfo(source).lastModified() > QFileInfo(cible).lastModified()))
            continue;
        if (!copieEntiere(source, cible))
            return faitErreur(QStringLiteral("Impossible de préparer le fichier de données « %1 ».").arg(nom),
                              cible);
    }
    QDir(dossierUtilisateur).mkpath(QStringLiteral("Dossiers"));
    return avecSeparateur(dossierUtilisateur);
}

Resultat<std::unique_ptr<VerrouDossier>>
VerrouDossier::prends(const QString& repertoireAppli, const std::function<qint64(const QString&)>& placeLibre)
{
    // Chaque cause a son message : un dossier en lecture seule ou un disque plein ne se
    // réparent pas comme un programme déjà ouvert.
    const QFileInfo dossier(repertoireAppli);
    const QStorageInfo volume(repertoireAppli);
    if (!dossier.isWritable() || !dossier.permissions().testFlag(QFile::WriteOwner) || volume.isReadOnly())
        return faitErreur(
            QStringLiteral("Le dossier de données « %1 » est en lecture seule : Kelan ne peut pas "
                           "y enregistrer vos personnes.\r"
                           "Rendez-le accessible en écriture, ou lancez Kelan depuis un autre dossier.")
                .arg(repertoireAppli),
            repertoireAppli);
    // A negative measure means the free space is unknown and skips the check. For example, 524288
    // free bytes is below 1048576 and fails.
    const qint64 libre = placeLibre ? placeLibre(repertoireAppli) : volume.bytesAvailable();
    if (libre >= 0 && libre < kPlaceMinimale)
        return faitErreur(QStringLiteral("Le disque du dossier de données « %1 » est plein.\r"
                                         "Libérez de la place, puis relancez Kelan.")
                              .arg(repertoireAppli),
                          QStringLiteral("%1 octets libres").arg(libre));
    const QByteArray fichier =
        QFile::encodeName(QDir(repertoireAppli).filePath(QStringLiteral(".kelan.verrou")));
    // O_CLOEXEC keeps child processes from inheriting the descriptor, and with it the lock.
    const int descripteur = ::open(fichier.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descripteur < 0)
        return faitErreur(
            QStringLiteral("Impossible de réserver le dossier de données « %1 ».").arg(repertoireAppli),
            QString::fromLocal8Bit(fichier));
    // LOCK_NB makes the call return at once instead of waiting. errno is read before close, which
    // may change it, and EWOULDBLOCK means another process holds the lock.
    if (::flock(descripteur, LOCK_EX | LOCK_NB) != 0)
    {
        const bool tenu = errno == EWOULDBLOCK;
        ::close(descripteur);
        if (tenu)
            return faitErreur(
                QStringLiteral("Kelan est déjà ouvert sur ce dossier de données.\r"
                               "Fermez l'autre fenêtre de Kelan avant d'en ouvrir une nouvelle."),
                repertoireAppli);
        return faitErreur(
            QStringLiteral("Impossible de réserver le dossier de données « %1 ».").arg(repertoireAppli),
            QString::fromLocal8Bit(fichier));
    }
    // The object now owns the descriptor, and its destructor closes it.
    return std::unique_ptr<VerrouDossier>(new VerrouDossier(descripteur));
}

VerrouDossier::~VerrouDossier()
{
    // Fermer le fichier rend le verrou.
    ::close(descripteur_);
}

} // namespace personnes
