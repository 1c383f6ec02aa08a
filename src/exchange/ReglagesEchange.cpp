#include "exchange/ReglagesEchange.h"

#include "persons/Configuration.h"

namespace echange
{

namespace
{
const QString kSection = QStringLiteral("Echange");
}

ReglagesEchange ReglagesEchange::lis(const plateforme::MagasinReglages& m)
{
    auto valeur = [&](const char* cle)
    { return m.lis(personnes::kApplicationReglages, kSection, QString::fromLatin1(cle)); };
    ReglagesEchange r;
    r.serveur = valeur("ServeurFtp");
    bool ok = false;
    const int port = valeur("PortFtp").toInt(&ok);
    r.port = ok && port > 0 && port < 65536 ? port : 21;
    r.utilisateur = valeur("UtilisateurFtp");
    r.nonChiffre = valeur("FtpNonChiffre") == QLatin1String("1");
    // Un réglage absent ou hors de ses bornes garde sa valeur par défaut.
    auto entier = [&](const char* cle, int min, int max, int& champ)
    {
        const int v = valeur(cle).toInt(&ok);
        if (ok && v >= min && v <= max)
            champ = v;
    };
    entier("DelaiFtp", 1, 600, r.delaiSecondes);
    entier("VitesseMinFtp", 1, 1024 * 1024, r.vitesseMinimale);
    entier("DureeMaxFtp", 1, 24 * 3600, r.dureeMaxSecondes);
    r.Identification = valeur("Identification");
    r.CodeAcces = valeur("CodeAcces");
    r.AmiIdentification = valeur("AmiIdentification");
    r.AmiCodeAcces = valeur("AmiCodeAcces");
    return r;
}

void ReglagesEchange::ecris(plateforme::MagasinReglages& m) const
{
    m.ecris(personnes::kApplicationReglages, kSection,
            {{"ServeurFtp", serveur},
             {"PortFtp", QString::number(port)},
             {"UtilisateurFtp", utilisateur},
             {"FtpNonChiffre", nonChiffre ? QStringLiteral("1") : QStringLiteral("0")},
             {"DelaiFtp", QString::number(delaiSecondes)},
             {"VitesseMinFtp", QString::number(vitesseMinimale)},
             {"DureeMaxFtp", QString::number(dureeMaxSecondes)},
             {"Identification", Identification},
             {"CodeAcces", CodeAcces},
             {"AmiIdentification", AmiIdentification},
             {"AmiCodeAcces", AmiCodeAcces}});
}

ParametresFtp ReglagesEchange::parametres(const CoffreSecrets& coffre) const
{
    ParametresFtp p;
    p.serveur = serveur;
    p.port = port;
    p.utilisateur = utilisateur;
    p.motDePasse = coffre.lis(kSecretServeur);
    p.nonChiffre = nonChiffre;
    p.delaiSecondes = delaiSecondes;
    p.vitesseMinimale = vitesseMinimale;
    p.dureeMaxSecondes = dureeMaxSecondes;
    return p;
}

IdentificationEchange ReglagesEchange::compte(const CoffreSecrets& coffre) const
{
    return {Identification, CodeAcces, coffre.lis(kSecretCompte)};
}

IdentificationEchange ReglagesEchange::ami(const CoffreSecrets& coffre) const
{
    return {AmiIdentification, AmiCodeAcces, coffre.lis(kSecretAmi)};
}

} // namespace echange
