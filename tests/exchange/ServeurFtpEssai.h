#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

// Un serveur FTP d'essai sur 127.0.0.1, démarré et arrêté par le test, avec un compte jetable
// dont la racine est un dossier temporaire.
class ServeurFtpEssai
{
public:
    static inline const QString kUtilisateur = QStringLiteral("essai");
    static inline const QString kMotDePasse = QStringLiteral("jetable-42");

    explicit ServeurFtpEssai(const QStringList& options = {})
    {
        const QString script = QStringLiteral(KELAN_SOURCES "/tests/exchange/serveur_ftp.py");
        processus_.start(QStringLiteral("/usr/bin/python3"),
                         QStringList{script, racine.path(), kUtilisateur, kMotDePasse} + options);
        if (processus_.waitForReadyRead(15000))
            port = processus_.readLine().trimmed().toInt();
    }
    ~ServeurFtpEssai()
    {
        reprend();
        processus_.kill();
        processus_.waitForFinished(5000);
    }

    bool pret() const { return port > 0; }
    // Le serveur se tait (arrêté net), puis reprend.
    void suspend() { ::kill(pid_t(processus_.processId()), SIGSTOP); }
    void reprend() { ::kill(pid_t(processus_.processId()), SIGCONT); }

    QString chemin(const QString& relatif) const { return QDir(racine.path()).filePath(relatif); }

    QTemporaryDir racine;
    int port = 0;

private:
    QProcess processus_;
};
