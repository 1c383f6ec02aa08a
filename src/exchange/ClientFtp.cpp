#include "exchange/ClientFtp.h"

#include "exchange/BibliothequeCurl.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cstdio>
#include <memory>

namespace echange
{

namespace
{

// Une connexion libcurl ; `c` est nul quand libcurl manque ou ne l'a pas créée.
struct Poignee
{
    Poignee() : curl(ChargeCurl()), c(curl ? curl->easy_init() : nullptr) {}
    ~Poignee()
    {
        if (c)
            curl->easy_cleanup(c);
    }
    Poignee(const Poignee&) = delete;
    Poignee& operator=(const Poignee&) = delete;
    const BibliothequeCurl* curl;
    CURL* c;
};

struct Transfert
{
    std::function<bool()>* laissePasser = nullptr;
    bool* interrompu = nullptr;
    QByteArray* memoire = nullptr; // réponse gardée en mémoire (liste)
    QFile* fichier = nullptr;      // ou écrite dans un fichier
    qint64 recus = 0;
    qint64 tailleMax = -1;
    bool tropGros = false;
};

size_t ecrit(char* donnees, size_t taille, size_t n, void* utilisateur)
{
    auto* t = static_cast<Transfert*>(utilisateur);
    const qint64 octets = qint64(taille * n);
    t->recus += octets;
    if (t->tailleMax >= 0 && t->recus > t->tailleMax)
    {
        t->tropGros = true;
        return 0; // interrompt le transfert
    }
    if (t->memoire)
    {
        t->memoire->append(donnees, octets);
        return size_t(octets);
    }
    return t->fichier->write(donnees, octets) == octets ? size_t(octets) : 0;
}

size_t lit(char* donnees, size_t taille, size_t n, void* utilisateur)
{
    auto* f = static_cast<QFile*>(utilisateur);
    const qint64 lus = f->read(donnees, qint64(taille * n));
    return lus < 0 ? CURL_READFUNC_ABORT : size_t(lus);
}

int progression(void* utilisateur, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* t = static_cast<Transfert*>(utilisateur);
    if (t->laissePasser && *t->laissePasser && !(*t->laissePasser)())
    {
        *t->interrompu = true;
        return 1;
    }
    return 0;
}

} // namespace

ClientFtp::ClientFtp(ParametresFtp parametres, std::function<bool()> laissePasser)
    : parametres_(std::move(parametres)), laissePasser_(std::move(laissePasser))
{
}

bool ClientFtp::serveurValable(const QString& serveur)
{
    if (serveur.isEmpty() || serveur.size() > 253)
        return false;
    for (const QChar c : serveur)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') ||
              c == QLatin1Char('_')) ||
            c.unicode() > 127)
            return false;
    return true;
}

QByteArray ClientFtp::url(const QStringList& segments, bool dossier) const
{
    QByteArray u =
        "ftp://" + parametres_.serveur.toLatin1() + ':' + QByteArray::number(parametres_.port) + '/';
    QByteArrayList parties;
    for (const QString& s : segments)
        parties << QUrl::toPercentEncoding(s);
    u += parties.join('/');
    if (dossier && !segments.isEmpty())
        u += '/';
    return u;
}

namespace
{

// Réglages communs de chaque opération : identifiants hors de l'adresse, chiffrement, délais.
void prepare(const Poignee& poignee, const ParametresFtp& p, const QByteArray& adresse, Transfert& t)
{
    const auto setopt = poignee.curl->easy_setopt;
    CURL* c = poignee.c;
    setopt(c, CURLOPT_URL, adresse.constData());
    setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    const QByteArray u = p.utilisateur.toUtf8(), m = p.motDePasse.toUtf8();
    setopt(c, CURLOPT_USERNAME, u.constData());
    setopt(c, CURLOPT_PASSWORD, m.constData());
    setopt(c, CURLOPT_USE_SSL, long(p.nonChiffre ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const long delai = std::max(1, p.delaiSecondes);
    setopt(c, CURLOPT_CONNECTTIMEOUT, delai);
    setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, delai);
    setopt(c, CURLOPT_ACCEPTTIMEOUT_MS, delai * 1000);
    // Un serveur qui se tait en plein transfert : rien reçu pendant le délai, c'est un échec.
    setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    setopt(c, CURLOPT_LOW_SPEED_TIME, delai);
    setopt(c, CURLOPT_NOSIGNAL, 1L);
    setopt(c, CURLOPT_NOPROGRESS, 0L);
    setopt(c, CURLOPT_XFERINFOFUNCTION, progression);
    setopt(c, CURLOPT_XFERINFODATA, &t);
    setopt(c, CURLOPT_WRITEFUNCTION, ecrit);
    setopt(c, CURLOPT_WRITEDATA, &t);
}

Erreur erreurCurl(const Poignee& p, CURLcode code)
{
    long reponse = 0;
    p.curl->easy_getinfo(p.c, CURLINFO_RESPONSE_CODE, &reponse);
    return faitErreur(
        QStringLiteral("%1:%2").arg(reponse).arg(QString::fromUtf8(p.curl->easy_strerror(code))),
        QStringLiteral("curl %1").arg(int(code)));
}

} // namespace

Resultat<QStringList> ClientFtp::liste(const QStringList& dossier)
{
    interrompu_ = false;
    Poignee p;
    if (!p.c)
        return faitErreur(QStringLiteral("0:curl"));
    QByteArray reponse;
    Transfert t{&laissePasser_, &interrompu_, &reponse, nullptr, 0, 4 * 1024 * 1024, false};
    const QByteArray adresse = url(dossier, true);
    prepare(p, parametres_, adresse, t);
    p.curl->easy_setopt(p.c, CURLOPT_DIRLISTONLY, 1L);
    const CURLcode code = p.curl->easy_perform(p.c);
    if (code != CURLE_OK)
        return erreurCurl(p, code);
    QStringList noms;
    for (const QByteArray& ligne : reponse.split('\n'))
    {
        const QString nom = QString::fromUtf8(ligne).remove(QLatin1Char('\r'));
        if (!nom.isEmpty())
            noms << nom;
    }
    return noms;
}

Resultat<void> ClientFtp::envoie(const QString& fichierLocal, const QStringList& cheminDistant)
{
    interrompu_ = false;
    QFile f(fichierLocal);
    if (!f.open(QIODevice::ReadOnly))
        return faitErreur(QStringLiteral("0:") + f.errorString(), fichierLocal);
    Poignee p;
    if (!p.c)
        return faitErreur(QStringLiteral("0:curl"));
    Transfert t{&laissePasser_, &interrompu_, nullptr, nullptr, 0, -1, false};
    const QByteArray adresse = url(cheminDistant, false);
    prepare(p, parametres_, adresse, t);
    p.curl->easy_setopt(p.c, CURLOPT_UPLOAD, 1L);
    p.curl->easy_setopt(p.c, CURLOPT_READFUNCTION, lit);
    p.curl->easy_setopt(p.c, CURLOPT_READDATA, &f);
    p.curl->easy_setopt(p.c, CURLOPT_INFILESIZE_LARGE, curl_off_t(f.size()));
    p.curl->easy_setopt(p.c, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR));
    const CURLcode code = p.curl->easy_perform(p.c);
    if (code != CURLE_OK)
        return erreurCurl(p, code);
    return {};
}

Resultat<void> ClientFtp::recupere(const QStringList& cheminDistant, const QString& fichierLocal,
                                   qint64 tailleMax)
{
    interrompu_ = false;
    const QString provisoire = fichierLocal + QStringLiteral(".partiel");
    QFile f(provisoire);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return faitErreur(QStringLiteral("0:") + f.errorString(), provisoire);
    Poignee p;
    if (!p.c)
        return faitErreur(QStringLiteral("0:curl"));
    Transfert t{&laissePasser_, &interrompu_, nullptr, &f, 0, tailleMax, false};
    const QByteArray adresse = url(cheminDistant, false);
    prepare(p, parametres_, adresse, t);
    p.curl->easy_setopt(p.c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(tailleMax));
    const CURLcode code = p.curl->easy_perform(p.c);
    f.close();
    if (code != CURLE_OK)
    {
        QFile::remove(provisoire);
        if (t.tropGros || code == CURLE_FILESIZE_EXCEEDED)
            return faitErreur(QStringLiteral("0:fichier trop gros"), QStringLiteral("trop gros"));
        return erreurCurl(p, code);
    }
    if (std::rename(QFile::encodeName(provisoire).constData(), QFile::encodeName(fichierLocal).constData()) !=
        0)
    {
        QFile::remove(provisoire);
        return faitErreur(QStringLiteral("0:renommage"), fichierLocal);
    }
    return {};
}

} // namespace echange
