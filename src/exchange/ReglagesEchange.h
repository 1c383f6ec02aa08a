#pragma once

#include "exchange/ClientFtp.h"
#include "exchange/EchangeInternet.h"
#include "platform/settings/MagasinReglages.h"

#include <QHash>
#include <QString>
#include <optional>

// Réglages de l'échange par le serveur. Le serveur, le port, l'utilisateur et les identifications
// vont dans le fichier des réglages ; les mots de passe jamais : ils vont au coffre.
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

struct ReglagesEchange
{
    QString serveur; // vide tant que l'utilisateur ne l'a pas donné
    int port = 21;
    QString utilisateur;
    bool nonChiffre = false;
    int delaiSecondes = 60;     // chaque attente du serveur
    int vitesseMinimale = 1024; // octets par seconde, tenus pendant le délai
    int dureeMaxSecondes = 600; // une opération entière
    QString Identification;
    QString CodeAcces;
    QString AmiIdentification;
    QString AmiCodeAcces;

    static ReglagesEchange lis(const plateforme::MagasinReglages& magasin);
    void ecris(plateforme::MagasinReglages& magasin) const;

    ParametresFtp parametres(const CoffreSecrets& coffre) const;
    IdentificationEchange compte(const CoffreSecrets& coffre) const;
    IdentificationEchange ami(const CoffreSecrets& coffre) const;
};

} // namespace echange
