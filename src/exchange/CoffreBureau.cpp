#include "exchange/CoffreBureau.h"

#include "shared/Journal.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace echange
{

namespace
{

const QString kService = QStringLiteral("Kelan");
constexpr int kDelaiCoffreMs = 5000;

struct Issue
{
    bool finie = false;
    QKeychain::Error erreur = QKeychain::OtherError;
    QString texte;
};

// Lance une tâche du coffre et l'attend, sans dépasser le délai ; la tâche se détruit seule.
std::shared_ptr<Issue> attends(QKeychain::Job* job)
{
    auto issue = std::make_shared<Issue>();
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop boucle;
    QObject::connect(job, &QKeychain::Job::finished, &boucle,
                     [issue, &boucle](QKeychain::Job* j)
                     {
                         issue->finie = true;
                         issue->erreur = j->error();
                         if (auto* lecture = qobject_cast<QKeychain::ReadPasswordJob*>(j))
                             issue->texte = lecture->textData();
                         boucle.quit();
                     });
    QTimer::singleShot(kDelaiCoffreMs, &boucle, &QEventLoop::quit);
    job->start();
    if (!issue->finie)
        boucle.exec();
    return issue;
}

} // namespace

QString CoffreBureau::lis(const QString& cle) const
{
    if (seance_.contains(cle) || !disponible_)
        return seance_.value(cle);
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(cle);
    const auto issue = attends(job);
    if (!issue->finie || (issue->erreur != QKeychain::NoError && issue->erreur != QKeychain::EntryNotFound))
    {
        qCWarning(journal::echange,
                  "Coffre du bureau indisponible : mots de passe gardés le temps de la séance");
        disponible_ = false;
    }
    if (issue->finie && issue->erreur == QKeychain::NoError)
        seance_.insert(cle, issue->texte);
    return seance_.value(cle);
}

void CoffreBureau::garde(const QString& cle, const QString& valeur)
{
    seance_.insert(cle, valeur);
    if (!disponible_)
        return;
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(cle);
    job->setTextData(valeur);
    const auto issue = attends(job);
    if (!issue->finie || issue->erreur != QKeychain::NoError)
    {
        qCWarning(journal::echange,
                  "Coffre du bureau indisponible : mots de passe gardés le temps de la séance");
        disponible_ = false;
    }
}

} // namespace echange
