#pragma once

#include "exchange/ClientFtp.h"
#include "exchange/EchangeInternet.h"
#include "shared/Reglages.h"

#include <QHash>
#include <QString>

// L'échange par le serveur : le serveur, le port, l'utilisateur et les identifications sont des
// réglages du programme (Reglages, écrits par le tableau des réglages) ; les mots de passe jamais :
// ils vont au coffre.
namespace echange
{

// Les mots de passe (celui du serveur, ceux des deux comptes d'échange). Sans coffre du bureau,
// ils ne vivent que le temps d'une séance du programme : demandés une fois, jamais écrits.
class CoffreSecrets
{
public:
    virtual ~CoffreSecrets() = default;
    virtual QString lis(const QString& cle) const = 0;
    virtual void garde(const QString& cle, const QString& valeur) = 0;
};

class CoffreSeance : public CoffreSecrets
{
public:
    QString lis(const QString& cle) const override { return secrets_.value(cle); }
    void garde(const QString& cle, const QString& valeur) override { secrets_.insert(cle, valeur); }

private:
    QHash<QString, QString> secrets_;
};

inline const QString kSecretServeur = QStringLiteral("ServeurFtp");
inline const QString kSecretCompte = QStringLiteral("Password");
inline const QString kSecretAmi = QStringLiteral("AmiPassword");

// La connexion au serveur d'échange : ses réglages et son mot de passe.
ParametresFtp ParametresServeur(const Reglages& reglages, const CoffreSecrets& coffre);
// Le compte d'échange de l'utilisateur, et celui de l'ami dont il importe les thèmes.
IdentificationEchange CompteEchange(const Reglages& reglages, const CoffreSecrets& coffre);
IdentificationEchange CompteAmi(const Reglages& reglages, const CoffreSecrets& coffre);

} // namespace echange
