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

// Un listage plus long est celui d'un serveur hostile.
constexpr qint64 kTailleMaxListe = 4 * 1024 * 1024;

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
    // Un serveur qui se tait ou qui envoie au compte-gouttes : trop lent pendant le délai, c'est
    // un échec ; et l'opération entière a sa durée limite.
    setopt(c, CURLOPT_LOW_SPEED_LIMIT, long(std::max(1, p.vitesseMinimale)));
    setopt(c, CURLOPT_LOW_SPEED_TIME, delai);
    setopt(c, CURLOPT_TIMEOUT, long(std::max(1, p.dureeMaxSecondes)));
    setopt(c, CURLOPT_NOSIGNAL, 1L);
    setopt(c, CURLOPT_NOPROGRESS, 0L);
    setopt(c, CURLOPT_XFERINFOFUNCTION, progression);
    setopt(c, CURLOPT_XFERINFODATA, &t);
    setopt(c, CURLOPT_WRITEFUNCTION, ecrit);
    setopt(c, CURLOPT_WRITEDATA, &t);
}

// Ce qui s'est passé, dit à l'utilisateur en français ; l'anglais de libcurl et la réponse du
// serveur vont au journal.
QString messageCurl(CURLcode code)
{
    switch (code)
    {
    case CURLE_ABORTED_BY_CALLBACK:
        return QStringLiteral("Le transfert a été interrompu.");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("L'adresse du serveur d'échange est introuvable : vérifiez-la, ainsi que la "
                              "connexion à Internet.");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Le serveur d'échange ne répond pas : il est arrêté ou injoignable.");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("Le serveur d'échange est trop lent ou ne répond plus : le transfert a été "
                              "abandonné.");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("Le serveur d'échange a refusé l'utilisateur ou le mot de passe.");
    case CURLE_REMOTE_ACCESS_DENIED:
        return QStringLiteral("Le serveur d'échange refuse l'accès à ce dossier ou à ce fichier.");
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return QStringLiteral("Le fichier ou le dossier demandé n'existe pas sur le serveur d'échange.");
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("Le serveur d'échange n'accepte pas les connexions chiffrées.");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("La connexion chiffrée au serveur d'échange a échoué : son certificat n'a pas "
                              "pu être vérifié.");
    case CURLE_UPLOAD_FAILED:
        return QStringLiteral("Le serveur d'échange a refusé l'envoi du fichier.");
    case CURLE_FTP_COULDNT_RETR_FILE:
        return QStringLiteral("Le serveur d'échange n'a pas pu transmettre le fichier.");
    case CURLE_WRITE_ERROR:
        return QStringLiteral("Le fichier reçu n'a pas pu être écrit sur le disque.");
    case CURLE_READ_ERROR:
        return QStringLiteral("Le fichier à envoyer n'a pas pu être lu.");
    case CURLE_FILESIZE_EXCEEDED:
        return QStringLiteral("Le fichier proposé par le serveur d'échange est trop gros.");
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return QStringLiteral("La connexion au serveur d'échange a été coupée, ou sa réponse est "
                              "incompréhensible.");
    default:
        return QStringLiteral("L'échange avec le serveur a échoué (erreur %1).").arg(int(code));
    }
}

// Le message d'un échec de libcurl, et sa cause quand la suite en dépend.
Erreur echecCurl(const Poignee& p, CURLcode code, const Transfert& t, ClientFtp::Cause& cause,
                 const QString& messageTropGros)
{
    long reponse = 0;
    p.curl->easy_getinfo(p.c, CURLINFO_RESPONSE_CODE, &reponse);
    const QString detail = QStringLiteral("curl %1 (%2), réponse du serveur %3")
                               .arg(QString::number(int(code)),
                                    QString::fromUtf8(p.curl->easy_strerror(code)), QString::number(reponse));
    if (*t.interrompu)
        cause = ClientFtp::Cause::Interrompue;
    else if (t.tropGros || code == CURLE_FILESIZE_EXCEEDED)
        cause = ClientFtp::Cause::TropGros;
    else if (code == CURLE_REMOTE_FILE_NOT_FOUND)
        cause = ClientFtp::Cause::Absent;
    else
        cause = ClientFtp::Cause::Autre;
    return faitErreur(cause == ClientFtp::Cause::TropGros ? messageTropGros : messageCurl(code), detail);
}

const QString kCurlAbsente = QStringLiteral("La bibliothèque de transfert (libcurl) est introuvable : "
                                            "l'échange par Internet est impossible sur cet ordinateur.");

} // namespace

Resultat<QStringList> ClientFtp::liste(const QStringList& dossier)
{
    interrompu_ = false;
    cause_ = Cause::Autre;
    Poignee p;
    if (!p.c)
        return faitErreur(kCurlAbsente);
    QByteArray reponse;
    Transfert t{&laissePasser_, &interrompu_, &reponse, nullptr, 0, kTailleMaxListe, false};
    const QByteArray adresse = url(dossier, true);
    prepare(p, parametres_, adresse, t);
    p.curl->easy_setopt(p.c, CURLOPT_DIRLISTONLY, 1L);
    const CURLcode code = p.curl->easy_perform(p.c);
    if (code != CURLE_OK)
        return echecCurl(
            p, code, t, cause_,
            QStringLiteral("Le serveur d'échange a envoyé une liste de fichiers démesurée (plus de "
                           "%1 Mo) : elle a été refusée.")
                .arg(kTailleMaxListe / (1024 * 1024)));
    cause_ = Cause::Aucune;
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
    cause_ = Cause::Autre;
    QFile f(fichierLocal);
    if (!f.open(QIODevice::ReadOnly))
        return faitErreur(QStringLiteral("Le fichier à envoyer n'a pas pu être lu."),
                          fichierLocal + QStringLiteral(" : ") + f.errorString());
    Poignee p;
    if (!p.c)
        return faitErreur(kCurlAbsente);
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
        return echecCurl(p, code, t, cause_, messageCurl(code));
    cause_ = Cause::Aucune;
    return {};
}

Resultat<void> ClientFtp::recupere(const QStringList& cheminDistant, const QString& fichierLocal,
                                   qint64 tailleMax)
{
    interrompu_ = false;
    cause_ = Cause::Autre;
    const QString provisoire = fichierLocal + QStringLiteral(".partiel");
    QFile f(provisoire);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return faitErreur(QStringLiteral("Le fichier reçu n'a pas pu être écrit sur le disque."),
                          provisoire + QStringLiteral(" : ") + f.errorString());
    Poignee p;
    if (!p.c)
        return faitErreur(kCurlAbsente);
    Transfert t{&laissePasser_, &interrompu_, nullptr, &f, 0, tailleMax, false};
    const QByteArray adresse = url(cheminDistant, false);
    prepare(p, parametres_, adresse, t);
    p.curl->easy_setopt(p.c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(tailleMax));
    const CURLcode code = p.curl->easy_perform(p.c);
    f.close();
    if (code != CURLE_OK)
    {
        QFile::remove(provisoire);
        return echecCurl(p, code, t, cause_,
                         QStringLiteral("Le fichier proposé par le serveur d'échange est trop gros."));
    }
    if (std::rename(QFile::encodeName(provisoire).constData(), QFile::encodeName(fichierLocal).constData()) !=
        0)
    {
        QFile::remove(provisoire);
        return faitErreur(QStringLiteral("Le fichier reçu n'a pas pu être écrit sur le disque."),
                          QStringLiteral("renommage vers ") + fichierLocal);
    }
    cause_ = Cause::Aucune;
    return {};
}

} // namespace echange
