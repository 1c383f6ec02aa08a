#include "drawing/Documents.h"

#include "platform/page/Peintre.h"
#include "shared/Journal.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <QtDebug>

namespace dessin
{

namespace
{
// Un nom de fichier tient en 255 octets (UTF-8) sur les systèmes de fichiers usuels ; un
// caractère chinois ou vietnamien en prend trois ou plus. On garde de la marge.
constexpr qsizetype kOctetsMaxNom = 200;

// Raccourcit un nom trop long entre deux caractères entiers (jamais au milieu d'une lettre et
// de ses accents), et y ajoute une empreinte du nom entier : deux noms longs qui ne diffèrent
// que par la fin ne partagent pas leur dossier.
QString Raccourcit(const QString& nom)
{
    if (nom.toUtf8().size() <= kOctetsMaxNom)
        return nom;
    const QString empreinte =
        QStringLiteral("~") +
        QString::fromLatin1(QCryptographicHash::hash(nom.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    const qsizetype place = kOctetsMaxNom - empreinte.size();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, nom);
    qsizetype coupure = 0;
    qsizetype octets = 0;
    for (qsizetype debut = 0, fin = graphemes.toNextBoundary(); fin > 0;
         debut = fin, fin = graphemes.toNextBoundary())
    {
        octets += nom.mid(debut, fin - debut).toUtf8().size();
        if (octets > place)
            break;
        coupure = fin;
    }
    return nom.left(coupure).trimmed() + empreinte;
}

bool EstAdresseWeb(const QString& DocName)
{
    return DocName.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
           DocName.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

bool EstCaractereInterdit(QChar c)
{
    return c.category() == QChar::Other_Control || QStringLiteral("/\\<>:\"|?*").contains(c);
}
} // namespace

bool BureauLitLesPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // Sans moyen de le demander, on laisse le bureau essayer.
    if (xdgMime.isEmpty())
        return true;
    QProcess question;
    question.start(xdgMime,
                   {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
    if (!question.waitForFinished(3000))
    {
        question.kill();
        question.waitForFinished(1000);
        return true;
    }
    return !question.readAllStandardOutput().trimmed().isEmpty();
}

void StartDoc(plateforme::Dialogues& dialogues, const QString& DocName, const QString& TypeDoc,
              const std::function<bool(const QUrl&)>& ouvreUrl,
              const std::function<bool(const QString&)>& ouvrePdf)
{
    const bool web = EstAdresseWeb(DocName);
    if (!web && !QFileInfo::exists(DocName))
    {
        // Le document livré manque : c'est lui qu'il faut remettre, pas le programme qui le lit.
        dialogues.message(
            QStringLiteral("Le document « %1 » est introuvable.\rRéinstallez Kelan pour le retrouver.")
                .arg(QFileInfo(DocName).fileName()));
        return;
    }
    const QUrl url = web ? QUrl(DocName) : QUrl::fromLocalFile(QFileInfo(DocName).absoluteFilePath());
    const bool pdf = !web && DocName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) && ouvrePdf;
    // Sans lecteur au bureau, le PDF s'ouvre dans Kelan plutôt que de n'ouvrir rien.
    if (pdf && !ouvreUrl && !BureauLitLesPdf() && ouvrePdf(url.toLocalFile()))
        return;
    bool ouvert = ouvreUrl ? ouvreUrl(url) : QDesktopServices::openUrl(url);
    if (!ouvert && pdf)
        ouvert = ouvrePdf(url.toLocalFile());
    if (!ouvert)
        dialogues.message(QStringLiteral("Aucun programme n'est associé à ce type de document.\rInstallez un "
                                         "programme de ce type : ") +
                          TypeDoc.left(1).toLower() + TypeDoc.mid(1) + QLatin1Char('.'));
}

Resultat<QString> NomDossierPersonne(const QString& nom)
{
    QString sur;
    for (QChar c : nom)
        sur += EstCaractereInterdit(c) ? QChar('_') : c;
    sur = Raccourcit(sur.trimmed());
    if (sur.isEmpty() || sur == QStringLiteral(".") || sur == QStringLiteral(".."))
        return Erreur{QStringLiteral("Le nom de la personne ne peut pas servir de nom de dossier."),
                      QStringLiteral("nom de dossier refusé : « %1 »").arg(nom)};
    return sur;
}

Resultat<QString> SauvePdfDossier(const page::ControlePage& planche, const QString& RepertoireAppli,
                                  const QString& dossier, const QString& fichier)
{
    auto echec = [&](const QString& detail) -> Resultat<QString>
    {
        qCWarning(journal::dessin).noquote() << "Copie PDF non écrite :" << detail;
        return Erreur{QStringLiteral("La copie PDF n'a pas pu être écrite."), detail};
    };
    const Resultat<QString> nomSur = NomDossierPersonne(dossier);
    if (!nomSur)
        return echec(nomSur.erreur().detail);
    const Resultat<QString> fichierSur = NomDossierPersonne(fichier);
    if (!fichierSur)
        return echec(fichierSur.erreur().detail);

    const QDir racine(QDir(RepertoireAppli).filePath(QStringLiteral("Dossiers")));
    if (!racine.mkpath(nomSur.valeur()))
        return echec(QStringLiteral("dossier non créé : %1").arg(racine.filePath(nomSur.valeur())));
    // Le dossier ne doit pas sortir de « Dossiers », même par un lien.
    const QString base = QFileInfo(racine.path()).canonicalFilePath();
    const QString cible = QFileInfo(racine.filePath(nomSur.valeur())).canonicalFilePath();
    if (base.isEmpty() || !cible.startsWith(base + QLatin1Char('/')))
        return echec(QStringLiteral("dossier hors de « Dossiers » : %1").arg(cible));

    const QString chemin = QDir(cible).filePath(fichierSur.valeur());
    const Resultat<void> ecrit = page::EcritPdf(planche.document(), chemin);
    if (!ecrit)
        return echec(ecrit.erreur().detail);
    return chemin;
}

} // namespace dessin
