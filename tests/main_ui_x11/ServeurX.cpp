/*
 * Runs a private Xvfb as a child process, learns the display number it picks, and runs helper
 * programs against that display; the destructor stops it. demarre must succeed first, since ecran_
 * stays empty until then.
 */
#include "main_ui_x11/ServeurX.h"

#include <csignal>
#include <sys/prctl.h>

ServeurX::~ServeurX()
{
    // Nothing to stop if the server never started or has already exited.
    if (xvfb_.state() == QProcess::NotRunning)
        return;
    xvfb_.terminate();
    // SIGTERM first, up to 5 seconds to exit, then a hard kill.
    if (!xvfb_.waitForFinished(5000))
        xvfb_.kill();
}

QString ServeurX::demarre()
{
    // Xvfb écrit le numéro d'écran qu'il a pris sur sa sortie quand il accepte les connexions.
    xvfb_.setProgram(QStringLiteral("Xvfb"));
    // -displayfd 1 makes Xvfb pick a free display and write its number to standard output;
    // -nolisten tcp leaves only local connections.
    xvfb_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
    xvfb_.setProcessChannelMode(QProcess::SeparateChannels);
    // Le serveur meurt avec le programme d'essai, même arrêté net.
    xvfb_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    xvfb_.start();
    if (!xvfb_.waitForStarted(10000))
        return QStringLiteral("Xvfb ne démarre pas : %1").arg(xvfb_.errorString());
    QByteArray lu;
    // Output is gathered until a newline arrives or 20 s pass silently; "42\n" trims to 42, giving
    // ":42".
    while (!lu.contains('\n') && xvfb_.waitForReadyRead(20000))
        lu += xvfb_.readAllStandardOutput();
    bool nombre = false;
    const int numero = lu.trimmed().toInt(&nombre);
    if (!nombre)
        return QStringLiteral("Xvfb n'a pas donné son numéro d'écran : %1")
            .arg(QString::fromLocal8Bit(xvfb_.readAllStandardError()));
    ecran_ = ':' + QByteArray::number(numero);
    return {};
}

QString ServeurX::execute(const QString& programme, const QStringList& arguments, bool* ok) const
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(ecran_));
    p.setProcessEnvironment(env);
    p.start(programme, arguments);
    const bool fini = p.waitForStarted(10000) && p.waitForFinished(30000);
    // True only when started, finished within 30 s, exited normally and returned code 0.
    if (ok)
        *ok = fini && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // Standard output comes first, then standard error.
    return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
}
